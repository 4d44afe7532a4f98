#pragma once
// The answer to finishing a tutorial.

#include "net/Domain/Tutorial/TutorialCompleteModel.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class TutorialFactory {
public:
    static Domain::Tutorial::TutorialCompleteModel ToTutorialCompleteModel(const Response& response);
};

}  // namespace Networks::Factory
