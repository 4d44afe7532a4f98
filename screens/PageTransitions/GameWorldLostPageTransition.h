#pragma once
// The landing page, shown while no room is joined or after a failed join. Its opener hands it the join's
// outcome; the outcomes a player must be told about come up as a numbered message over the page.

#include <optional>

#include "net/Factory/ErrorType.h"
#include "screens/ScreenTransition.h"
#include "shell/navigation/PageTransition.h"
#include "shell/startup/GameWorldLostPageView.h"

namespace PageTransitions {

class GameWorldLostPageTransition final
    : public ScreenTransition<PageTransition, GameWorldLostPageView, ScreenLoad::Clears,
                              Networks::Factory::ErrorType> {
public:
    // The common pop-up shown for an outcome; none for the outcomes that need no word.
    static std::optional<int> PopupFor(Networks::Factory::ErrorType errorType);

protected:
    void Bind(GameWorldLostPageView& view) override;
};

}  // namespace PageTransitions
