#pragma once
// Operations on tutorial steps.

#include "net/Domain/Enums/DomainEnums.h"

namespace Domain::Enums {

class TutorialStateMethods {
public:
    // The room a step runs in: 1 to 23 the greenhouse, 101 to 104 the quiet forest, 105 to 116 the forest
    // with monsters, anything else (NONE and the home steps included) the home. Never NONE.
    static TutorialEnv CovertToTutorialEnv(TutorialState state);
};

}  // namespace Domain::Enums
