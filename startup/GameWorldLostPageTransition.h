#pragma once
// The landing page, shown while no room is joined or after a failed join. Its opener hands it the join's
// outcome; the outcomes a player must be told about come up as a numbered message over the page.

#include <optional>

#include "net/Factory/ErrorType.h"
#include "shell/navigation/PageTransition.h"
#include "shell/navigation/ScreenTransition.h"
#include "startup/GameWorldLostPageView.h"

namespace PageTransitions {

class GameWorldLostPageTransition final
    : public ScreenTransition<PageTransition, GameWorldLostPageView, ScreenLoad::Clears> {
public:
    // The outcome the next showing tells; it holds for that one showing.
    void BindData(Networks::Factory::ErrorType errorType) { _errorType = errorType; }

    // The common pop-up shown for an outcome; none for the outcomes that need no word.
    static std::optional<int> PopupFor(Networks::Factory::ErrorType errorType);

protected:
    void Bind(GameWorldLostPageView& view) override;

private:
    // Openers that go by the page's name alone hand nothing in; the showing then tells the world
    // controller's last join outcome, which the connection sets before it opens the page, and clears it.
    Networks::Factory::ErrorType TakeErrorType();

    std::optional<Networks::Factory::ErrorType> _errorType;
    // The page instance last bound and what it was told: a second bind of one showing (a page change
    // overlapping another binds again) tells the same and opens no second message.
    engine::Ref<GameWorldLostPageView> _boundView;
    Networks::Factory::ErrorType _boundErrorType = Networks::Factory::ErrorType::None;
};

}  // namespace PageTransitions
