/*
 * Builds the models of the navigator and home list windows when each is bound. The own user's
 * windows read the profile at that moment, while the other player's list uses the id and name
 * handed to its transition.
 */
#include "homes/HomeSubPageTransitions.h"

#include <memory>
#include <string>

#include "world/GameController.h"

namespace {

// Returns a new model on each call, with user id 0 when there is no world controller or no
// profile.
std::shared_ptr<SubPageNavigatorSelectViewModel> OwnNavigatorModel() {
    auto* world = GameController::Instance();
    const uint64_t userId =
        world && world->CurrentUserProfile ? world->CurrentUserProfile->UserUniqueId() : 0;
    return std::make_shared<SubPageNavigatorSelectViewModel>(userId);
}

}  // namespace

void SubPageNavigatorSelectTransition::Bind(SubPageNavigatorSelectView& view) {
    view.Bind(OwnNavigatorModel());
}

void SubPageTutorialNavigatorInsideHighlightTransition::Bind(
    SubPageTutorialNavigatorInsideHighlightView& view) {
    view.Bind(OwnNavigatorModel());
}

void SubPageTutorialNavigatorForestInsideHighlightTransition::Bind(
    SubPageTutorialNavigatorForestInsideHighlightView& view) {
    view.Bind(OwnNavigatorModel());
}

void SubPageHomeListWindowTransition::Bind(SubPageHomeListWindowView& view) {
    auto* world = GameController::Instance();
    const auto& profile = world ? world->CurrentUserProfile : nullptr;
    // Without a profile the window is still bound, with id 0 and an empty name.
    view.Bind(std::make_shared<SubPageHomeListWindowViewModel>(
        profile ? profile->UserUniqueId() : 0, profile ? profile->Username() : std::string()));
}

void SubPageOtherUserHomeListWindowTransition::Bind(SubPageOtherUserHomeListWindowView& view) {
    view.Bind(std::make_shared<SubPageHomeListWindowViewModel>(Datum<0>(), Datum<1>()));
}
