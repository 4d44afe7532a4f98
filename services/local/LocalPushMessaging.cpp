/*
 * A request the script does not end is answered at once with the switch or the current token; the
 * two Receive methods feed the events.
 */
#include "services/local/LocalPushMessaging.h"

namespace services {

void LocalPushMessaging::RequestPermission(Continuation<bool> done) {
    if (_script.EndsEarly(PushCall::Permission, done)) return;
    Deliver(done, Outcome<bool>::Succeeded(PermissionGranted));
}

void LocalPushMessaging::GetToken(Continuation<std::string> done) {
    if (_script.EndsEarly(PushCall::Token, done)) return;
    Deliver(done, Outcome<std::string>::Succeeded(_token));
}

void LocalPushMessaging::ScriptNext(PushCall call, OutcomeKind ending, std::string message) {
    _script.Push(call, ending, std::move(message));
}

void LocalPushMessaging::ReceiveToken(std::string token) {
    // Stored before the event is raised, so a listener that asks for the token again gets the new
    // one.
    _token = token;
    _tokenReceived.Raise(std::move(token));
}

void LocalPushMessaging::ReceiveMessage(PushMessage message) {
    _messageReceived.Raise(std::move(message));
}

}  // namespace services
