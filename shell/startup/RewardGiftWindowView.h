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
#include "shell/navigation/InstantWindow.h"

class RewardGiftWindowView : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> _rewardText;
    engine::Ref<engine::ui::Button> _collectButton;

    void Bind(engine::rx::Observer<uint64_t> collectSubject, GiftSewerReward giftReward);
    engine::Routine Close() override;

    // The line the window shows for a reward.
    static std::string RewardLine(const GiftSewerReward& reward);

protected:
    void Build() override;

private:
    engine::rx::Observer<uint64_t> _collectSubject;
    GiftSewerReward _giftReward;
    bool _isBound = false;
    bool _isReported = false;
};
