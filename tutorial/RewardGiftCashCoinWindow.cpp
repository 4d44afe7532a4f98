/*
 * Shows the coins or cash of one gift and settles it when the window closes. Bind stores the
 * observer and the reward, dresses the window for the currency and plays the opening state; the
 * button merely closes the window. Close then sets the new balance and sends the gift's id to the
 * observer, guarded by two flags so that this happens once per Bind, and not at all for a window
 * that was never bound.
 */
#include "tutorial/RewardGiftCashCoinWindow.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/graphics/AnimatorController.h"
#include "foundation/CommonSoundType.h"
#include "foundation/QmDebugger.h"
#include "foundation/SoundPlayer.h"
#include "foundation/StringExtension.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "tutorial/TutorialTexts.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;
// The prize, the window's largest word.
constexpr float kPrizeSize = 40;
const auto& T = TutorialRewardTexts;

// One opening state without a clip, so the state holds once played.
constexpr const char* OpeningController = R"({"name": "RewardGiftCashCoin", "layers": [{"name": "Base Layer",
    "default": "Idle", "states": [{"name": "Idle"}, {"name": "OpenRewardWindowCurrency"}]}]})";
// Answers every sprite request with null; the controller above names no clips, so it has no frames
// that need one.
std::shared_ptr<engine::Sprite> NoSprites(std::string_view) {
    return nullptr;
}

}  // namespace

void SubPageRewardGiftCashCoinCompleteView::Build() {
    // Kept as members because Bind picks the amount's colour anew for each gift.
    _coinColour = Kit::Theme::Coin;
    _cashColour = Kit::Theme::Cash;
    auto window = Kit::Window(*this, 560, 400);
    // Gift titles come from the server: plain text, shown as written.
    _textTitle = window.TitleText().component();
    auto reward = ui::Row(window.Body(), "Reward")
                      .Prefer(-1, 80)
                      .Spacing(Kit::Theme::Gap)
                      .Align(engine::ui::TextAnchor::MiddleCenter);
    _coinIcon = ui::Picture(reward, "_coinIcon").Colour(Kit::Theme::Coin).Prefer(48, 48).Decor().gameObject();
    _cashIcon = ui::Picture(reward, "_cashIcon")
                    .Colour(Kit::Theme::Cash)
                    .Prefer(48, 48)
                    .Decor()
                    .Shown(false)
                    .gameObject();
    _textReward = ui::Text(reward, "_textReward")
                      .Size(kPrizeSize)
                      .Bold()
                      .Colour(_coinColour)
                      .Prefer(360, 60)
                      .component();
    auto buttons = Kit::ButtonRow(window.Body());
    // The balance and the report follow in Close, which every way of closing runs.
    _buttonClose =
        Kit::Primary(buttons, "_buttonClose").Label(T.collect).OnClick(this, [] { Windows::CloseTop(); });
    _animator = gameObject()->AddComponent<engine::Animator>();
    _animator->SetController(engine::AnimatorController::FromJson(OpeningController, NoSprites));
}

void SubPageRewardGiftCashCoinCompleteView::Bind(engine::rx::Observer<uint64_t> collecetSubject,
                                                 GiftSewerReward giftReward) {
    _collectSubject = std::move(collecetSubject);
    _giftReward = std::move(giftReward);
    _isBound = true;
    // Cleared on each Bind, so a window used again reports its new gift too.
    _isCollected = false;
    const bool isCash = _giftReward.IsCashReward;
    if (auto* player = Sound::SoundPlayer::Instance())
        player->PlayCommonSound(Sound::CommonSoundType::Coin_Splash_Reward);
    // Both icons are set each time, since an earlier bind may have left the other one showing.
    _coinIcon->SetActive(!isCash);
    _cashIcon->SetActive(isCash);
    _textReward->SetColor(isCash ? _cashColour : _coinColour);
    _textTitle->SetText(Utils::StringExtension::ToUpper(_giftReward.TextCoinReward));
    _textReward->SetText("+" + Utils::StringExtension::ToMoneyTypeB(_giftReward.CoinReward) + " " +
                         (isCash ? T.giftCashWord : T.giftCoinWord));
    // Must name a state of the controller built above, so OPEN_ANIMATION and the JSON have to
    // change together.
    if (_animator) _animator->Play(OPEN_ANIMATION);
}

// Holds no co_await, so it is a plain function that returns the base routine: the settling below
// runs at the call itself, before the closing routine is awaited.
engine::Routine SubPageRewardGiftCashCoinCompleteView::Close() {
    if (_isBound && !_isCollected) {
        // Set before the observer is called, so a second Close, even one made from inside OnNext,
        // cannot report the gift again.
        _isCollected = true;
        // Zero or less means the answer carried no balance; the shown gold is then left alone, but
        // the gift is still reported.
        if (_giftReward.UserCoin > 0) {
            // Comes before the report, so whoever handles the id already finds the new balance.
            if (auto* world = GameController::Instance()) world->GoldValue.SetValue(_giftReward.UserCoin);
        }
        try {
            _collectSubject.OnNext(_giftReward.UniqueID);
        } catch (const std::exception& e) {
            // The page that asked may be gone; the window still closes.
            QmDebugger::Log(e.what());
        }
    }
    return InstantWindow::Close();
}
