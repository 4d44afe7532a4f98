#pragma once
// Push messaging on a desktop that receives no pushes: the device token is the configured one (or none),
// the permission answer is a switch, and tests make tokens and messages arrive by hand.

#include <string>

#include "services/Configuration.h"
#include "services/OutcomeScript.h"
#include "services/PushMessaging.h"

namespace services {

enum class PushCall { Permission, Token };

class LocalPushMessaging : public PushMessaging {
public:
    explicit LocalPushMessaging(const Configuration& config) : _token(config.PushToken) {}

    void RequestPermission(Continuation<bool> done) override;
    void GetToken(Continuation<std::string> done) override;
    ServiceEvent<std::string>& TokenReceived() override { return _tokenReceived; }
    ServiceEvent<PushMessage>& MessageReceived() override { return _messageReceived; }

    // What the permission request answers.
    bool PermissionGranted = true;

    // Test switches.
    void ScriptNext(PushCall call, OutcomeKind ending, std::string message = "scripted failure");
    // A new token arrives: it becomes the current one and the event is raised.
    void ReceiveToken(std::string token);
    void ReceiveMessage(PushMessage message);

private:
    std::string _token;
    OutcomeScript<PushCall> _script;
    ServiceEvent<std::string> _tokenReceived;
    ServiceEvent<PushMessage> _messageReceived;
};

}  // namespace services
