#pragma once
// The window that follows a collected gift on the landing page, in its least form: what the gift gave and
// one button. Closing it, however it closes, reports the gift's id once, so the page takes the gift away.
// The coin and the item windows proper come with the reward windows.

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Observer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/Domain/Gift/GiftSewers.h"
#include "shell/navigation/Popup.h"

class RewardGiftWindowView : public Popup {
public:
    engine::Ref<engine::ui::Text> _rewardText;
    engine::Ref<engine::ui::Button> _collectButton;

    void Bind(engine::rx::Observer<uint64_t> collectSubject, GiftSewerReward giftReward);
    engine::Routine Open() override;
    engine::Routine Close() override;

    // The line the window shows for a reward.
    static std::string RewardLine(const GiftSewerReward& reward);
    // The window's template: a canvas with a centred panel holding the line and the button.
    static void Build(engine::GameObject& root);

protected:
    void Awake() override;

private:
    engine::rx::Observer<uint64_t> _collectSubject;
    GiftSewerReward _giftReward;
    bool _isBound = false;
    bool _isReported = false;
};
