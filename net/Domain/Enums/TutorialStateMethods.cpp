/*
 * Maps a tutorial step to its room through inclusive ranges that do not overlap; steps 24 and 100
 * match none and fall through to home.
 */
#include "net/Domain/Enums/TutorialStateMethods.h"

namespace Domain::Enums {

TutorialEnv TutorialStateMethods::CovertToTutorialEnv(TutorialState state) {
    const int32_t step = static_cast<int32_t>(state);
    if (step >= 1 && step <= 23) return TutorialEnv::GREENHOUSE_ENV;
    if (step >= 101 && step <= 104) return TutorialEnv::FOREST_ENV;
    if (step >= 105 && step <= 116) return TutorialEnv::FOREST_ENV_MOB;
    return TutorialEnv::HOME_EVN;
}

}  // namespace Domain::Enums
