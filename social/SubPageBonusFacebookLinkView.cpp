/*
 * Lays out a small window with one amount line and one button, then fills in the amount as a
 * separate step. Build creates the text that Bind writes to, so it has to run first. The figure is
 * read from the game controller once, at bind time, and is not followed afterwards.
 */
#include "social/SubPageBonusFacebookLinkView.h"

#include <string>

#include "foundation/CommonSoundType.h"
#include "foundation/SoundPlayer.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "social/FriendTexts.h"
#include "world/GameController.h"

namespace {
namespace ui = Kit::ui;
using Kit::Theme;
using Social::FriendTexts;
}  // namespace

void SubPageBonusFacebookLinkView::Build() {
    auto window =
        Kit::LandscapeWindow(*this, 520, 400).Title(FriendTexts.bonusTitle).Text(FriendTexts.bonusText);
    auto row =
        ui::Row(window.Body(), "Bonus").Spacing(12).Size(440, 60).Align(engine::ui::TextAnchor::MiddleCenter);
    _textCoinBonus = Kit::CoinLabel(row, "TextCoinBonus").Size(Theme::TitleSize).Bold().component();
    auto buttons = Kit::ButtonRow(window.Body());
    _buttonClose = Kit::Primary(buttons, "ButtonClose")
                       .Label(FriendTexts.ok)
                       .OnClick(this, [] { Windows::CloseTop(); })
                       .component();
}

void SubPageBonusFacebookLinkView::Bind() {
    // Without a game controller the text is "+0"; a bonus of 5000 reads "+5000".
    auto* world = GameController::Instance();
    // Plain digits: no grouping separator.
    _textCoinBonus->SetText(std::string("+") + std::to_string(world ? world->FacebookBonusCoin : 0));
    if (auto* sound = Sound::SoundPlayer::Instance())
        sound->PlayCommonSound(Sound::CommonSoundType::Coin_Splash_Reward);
}
