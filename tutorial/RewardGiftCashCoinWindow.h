#pragma once
// The coins or cash found in a gift collected on the landing page. Closing it pays the new balance in (when
// the answer carries one) and reports the gift's id once, so the page takes the gift away.

#include <cstdint>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/graphics/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Observer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/Domain/Gift/GiftSewers.h"
#include "shell/navigation/InstantWindow.h"

class SubPageRewardGiftCashCoinCompleteView : public InstantWindow {
public:
    static constexpr std::string_view OPEN_ANIMATION = "OpenRewardWindowCurrency";

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ui::Text> _textTitle, _textReward;
    engine::Color _coinColour, _cashColour;
    engine::Ref<engine::GameObject> _coinIcon, _cashIcon;
    engine::Ref<engine::ui::Button> _buttonClose;

    void Bind(engine::rx::Observer<uint64_t> collecetSubject, GiftSewerReward giftReward);
    // Reports the gift even when the window is closed some other way than its button.
    engine::Routine Close() override;

protected:
    void Build() override;

private:
    engine::rx::Observer<uint64_t> _collectSubject;
    GiftSewerReward _giftReward;
    bool _isBound = false;
    bool _isCollected = false;
};
