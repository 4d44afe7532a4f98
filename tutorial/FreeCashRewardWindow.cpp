/*
 * Shows the cash a reward paid, with a running balance tab above it. Build makes the widgets and
 * keeps references to them; Bind then writes the amount through those references, so it needs
 * Build to have run. Bind also starts the balance tab following, and OnDestroy ends that.
 */
#include "tutorial/FreeCashRewardWindow.h"

#include <string>

#include "foundation/CommonSoundType.h"
#include "foundation/CompositeFormat.h"
#include "foundation/SoundPlayer.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "tutorial/TutorialDetailWindows.h"
#include "tutorial/TutorialTexts.h"

namespace {
namespace ui = Kit::ui;
// The prize, the window's largest word.
constexpr float kPrizeSize = 44;
const auto& T = TutorialRewardTexts;
}  // namespace

void SubPageFreeCashRewardView::Build() {
    auto window = Kit::Window(*this, 600, 500).Title(T.freeCashTitle);
    _cashTab.Build(window.Body());
    _textCashBonus = ui::Text(window.Body(), "_textCashBonus")
                         .Size(kPrizeSize)
                         .Bold()
                         .Colour(Kit::Theme::Cash)
                         .Prefer(-1, 60)
                         .component();
    _textMessage = window.BodyText().Rich().component();
    auto buttons = Kit::ButtonRow(window.Body());
    _buttonClose =
        Kit::Primary(buttons, "_buttonClose").Label(T.close).OnClick(this, [] { Windows::CloseTop(); });
}

void SubPageFreeCashRewardView::Bind(int32_t cashBonus) {
    _cashTab.Follow();
    _textCashBonus->SetText("+" + std::to_string(cashBonus));
    // Without a sound player the window still fills in, only silently.
    if (auto* player = Sound::SoundPlayer::Instance())
        player->PlayCommonSound(Sound::CommonSoundType::Coin_Splash_Reward);
    // The amount appears twice: 50 gives "+50" in large type and again inside this sentence.
    _textMessage->SetText(Utils::Format(T.FORMAT_FREECASH_REWARD_STRING, cashBonus));
}

void SubPageFreeCashRewardView::OnDestroy() {
    _cashTab.Dispose();
}
