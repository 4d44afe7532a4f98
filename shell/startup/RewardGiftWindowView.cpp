/*
 * Shows what a collected gift gave and reports the gift's id when the window closes. Build makes
 * the text and the button, Bind fills them for one gift, and the button only asks for the top
 * window to close. The report is sent from Close, so it does not depend on which route closed the
 * window.
 */
#include "shell/startup/RewardGiftWindowView.h"

#include "foundation/QmDebugger.h"
#include "shell/navigation/Windows.h"
#include "shell/startup/StartupTexts.h"
#include "shell/ui/Kit.h"

void RewardGiftWindowView::Build() {
    const auto& T = StartupTexts.rewardGift;
    auto window = Kit::Window(*this, 560, 360).Title(T.title);
    // Item names come from the server: plain text, shown as written.
    _rewardText = Kit::ui::Text(window.Body(), "RewardText").Size(28).Colour(Kit::Theme::Body).Flexible(1, 1);
    auto buttons = Kit::ButtonRow(window.Body());
    _collectButton =
        Kit::Primary(buttons, "CollectButton").Label(T.collect).OnClick(this, [] { Windows::CloseTop(); });
}

std::string RewardGiftWindowView::RewardLine(const GiftSewerReward& reward) {
    const auto& T = StartupTexts.rewardGift;
    if (reward.IsCoinReward()) {
        // A ready-made text wins over the number; without one, a CoinReward of 50 reads "+50"
        // followed by the cash or coin wording.
        if (!reward.TextCoinReward.empty()) return reward.TextCoinReward;
        return "+" + std::to_string(reward.CoinReward) + (reward.IsCashReward ? T.cash : T.coins);
    }
    if (reward.AvatarItem) return reward.AvatarItem->ItemName();
    if (reward.FurnitureData) return reward.FurnitureData->FurnitureName();
    return {};
}

void RewardGiftWindowView::Bind(engine::rx::Observer<uint64_t> collectSubject, GiftSewerReward giftReward) {
    _collectSubject = std::move(collectSubject);
    _giftReward = std::move(giftReward);
    _isBound = true;
    // Re-arms the report, so a window bound again reports its new gift too.
    _isReported = false;
    if (_rewardText) _rewardText->SetText(RewardLine(_giftReward));
}

engine::Routine RewardGiftWindowView::Close() {
    if (_isBound && !_isReported) {
        // Marked before the call, so a second Close, even one started from inside the observer,
        // sends nothing; a report that throws is not retried.
        _isReported = true;
        try {
            _collectSubject.OnNext(_giftReward.UniqueID);
        } catch (const std::exception& e) {
            // The page that asked may be gone; the window still closes.
            QmDebugger::Log(e.what());
        }
    }
    return InstantWindow::Close();
}
