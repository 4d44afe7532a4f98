/*
 * Copies the idle coin reward and tutorial completion answers field by field into their domain
 * types, after Require has confirmed that the payload is present.
 */
#include "net/Factory/ConversionError.h"
#include "net/Factory/IdleCoinFactory.h"
#include "net/Factory/TutorialFactory.h"

namespace Networks::Factory {

Domain::IdleCoin::IdleCoinReward IdleCoinFactory::ToIdleCoinReward(const Response& response) {
    Require(response.has_idle_coin_reward(), "Response.idle_coin_reward");
    const auto& reward = response.idle_coin_reward();
    // The values are matched by position, so their order must follow that of IdleCoinReward;
    // user_coin comes last.
    return Domain::IdleCoin::IdleCoinReward{reward.idle_coin_sec(), reward.idle_coin_per_interval(),
                                            reward.cumulative_minutes(), reward.bonus(), reward.user_coin()};
}

Domain::Tutorial::TutorialCompleteModel TutorialFactory::ToTutorialCompleteModel(const Response& response) {
    Require(response.has_tutorial_complete(), "Response.tutorial_complete");
    const auto& done = response.tutorial_complete();
    // Filled by position too: the three tutorial values come before the two coin amounts.
    return Domain::Tutorial::TutorialCompleteModel{done.user_tutorial_basic(), done.user_tutorial_quest(),
                                                   done.user_tutorial_fish(), done.coin_amount(),
                                                   done.user_coin()};
}

}  // namespace Networks::Factory
