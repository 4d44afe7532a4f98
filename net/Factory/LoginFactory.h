#pragma once
// The login answer: the player's starting state as a Login, and on an accepted login the server's limits and
// counters written into the world controller. Everything the conversion needs is checked before anything is
// written, so a malformed answer leaves the world controller as it was.

#include "net/Domain/Login/Login.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class LoginFactory {
public:
    // Refused only when the outcome is not None and success is false; a refusal writes nothing. An accepted
    // login needs the user with its combat state, the system record with both dates, and the server time.
    static Domain::Login::Login ToLogin(const Response& response);
    // Both dates must be there; a date of 0 seconds or less becomes none.
    static Domain::Login::FeatureSystem ToFeatureSystem(const ::Systeme& system);
};

}  // namespace Networks::Factory
