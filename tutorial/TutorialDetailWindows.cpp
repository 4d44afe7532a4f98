/*
 * Builds the coin reward window of the basic tutorial and a plain sheet for a tutorial in
 * progress. Both windows lay out their widgets in Build and are filled by Bind. The reward window
 * owns a RewardBalanceTab: its Build prepares a template and a factory, Follow subscribes to the
 * world's balance, and the node is made when it is first asked for. Bind must come after Build,
 * since it uses the button and texts made there without testing them.
 */
#include "tutorial/TutorialDetailWindows.h"

#include "engine/ui/Canvas.h"
#include "foundation/CommonSoundType.h"
#include "foundation/SoundPlayer.h"
#include "foundation/StringExtension.h"
#include "net/SocketHandler.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialTexts.h"
#include "world/GameController.h"
#include "world/HavePointHeaderCurrencyViewModel.h"
#include "world/HeaderTopGroupAView.h"
#include "world/hud/CurrencyView.h"

namespace {

namespace ui = Kit::ui;
// The prize, the window's largest word.
constexpr float kPrizeSize = 40;
const auto& T = TutorialRewardTexts;

}  // namespace

void RewardBalanceTab::Build(ui::Node parent) {
    const char* name = _cash ? "CashTab" : "CoinTab";
    const char* label = _cash ? T.cash : T.coins;
    const engine::Color colour = _cash ? Kit::Theme::Cash : Kit::Theme::Coin;
    auto holder = ui::Panel(parent, name).Prefer(220, 40).Fill(Kit::Theme::Field);
    _factory = holder.gameObject()->AddComponent<NodeFactory>();
    // The factory makes the node later, after Build has returned, so the label and colour are
    // captured by value. The label is a pointer to a string constant, which lives as long as the
    // program.
    _factory->_template = engine::Template(name, [label, colour](engine::GameObject& root) {
        auto row = ui::Row(ui::Wrap(root).Anchor(ui::Fill), "Row")
                       .Anchor(ui::Fill)
                       .Spacing(8)
                       .Align(engine::ui::TextAnchor::MiddleCenter);
        ui::Text(row, "Label").Value(label).Style(Kit::Text::Caption).Prefer(80, 30);
        auto amount =
            ui::Text(row, "Amount").Size(Kit::Theme::BodySize).Bold().Colour(colour).Prefer(110, 38);
        root.AddComponent<CurrencyView>()->_currencyText = amount.component();
    });
}

namespace {

// Null before Build, when there is no factory, and when the factory has no node to give.
CurrencyView* TabOf(const engine::Ref<NodeFactory>& factory) {
    auto* node = factory ? factory->Instance() : nullptr;
    return node ? node->GetComponent<CurrencyView>() : nullptr;
}

}  // namespace

CurrencyView* RewardBalanceTab::Tab() {
    // Looked up again when the handle is empty, so the tab is not searched for on every call.
    if (!_tab) _tab = TabOf(_factory);
    return _tab.Get();
}

void RewardBalanceTab::Follow() {
    auto* world = GameController::Instance();
    if (!world || !world->CurrencyViewModel) return;
    const auto& balance = _cash ? world->CurrencyViewModel->cashCount : world->CurrencyViewModel->goldCount;
    // Held by the factory, not the window: once the window is gone, a balance finds no tab.
    _subscription.Set(balance.Subscribe([factory = _factory](const int64_t& value) {
        if (auto* tab = TabOf(factory)) tab->SetCurrency(value);
    }));
}

// ---- the basic tutorial's reward

void SubPageTutorialDetailRewardView::Build() {
    auto window = Kit::Window(*this, 560, 460).Title(T.rewardTitle).Text(T.rewardMessage);
    _coinTab.Build(window.Body());
    auto reward = ui::Row(window.Body(), "Reward").Prefer(-1, 56).Align(engine::ui::TextAnchor::MiddleCenter);
    _textCoinReward = Kit::CoinLabel(reward, "_textCoinReward").Size(kPrizeSize).component();
    auto buttons = Kit::ButtonRow(window.Body());
    // Stays hidden until Bind, so the reward can't be collected from a window that has no amount
    // yet.
    _buttonClose = Kit::Primary(buttons, "_buttonClose")
                       .Label(T.collect)
                       .Shown(false)
                       .OnClick(this, &SubPageTutorialDetailRewardView::OnClickClose);
}

void SubPageTutorialDetailRewardView::Bind(int32_t rewardCoin, int64_t userCoin) {
    _buttonClose->gameObject()->SetActive(true);
    _coinTab.Follow();
    // Without a world the balance and the header are left alone, but the amount is still written
    // and the button still shown.
    auto* world = GameController::Instance();
    if (world) world->GoldValue.SetValue(userCoin);
    if (auto* tutorial = TutorialController::Instance()) tutorial->StoreCurrencyBeforeDoTutorial();
    _closeJoinsGreenHouse = true;
    if (world && world->HeaderTopGroupAView) world->HeaderTopGroupAView->HideButtonTutorial();
    if (auto* player = Sound::SoundPlayer::Instance())
        player->PlayCommonSound(Sound::CommonSoundType::Coin_Splash_Reward);
    _textCoinReward->SetText(Utils::StringExtension::ToMoneyTypeB(rewardCoin));
}

void SubPageTutorialDetailRewardView::OnClickClose() {
    Windows::CloseTop();
    if (!_closeJoinsGreenHouse) return;
    auto* world = GameController::Instance();
    auto* socket = SocketHandler::Instance();
    // The join needs the socket and a loaded profile, which holds the greenhouse's id; if either
    // is missing the click just closes the window.
    if (socket && world && world->CurrentUserProfile)
        socket->JoinRoomTypeHome(world->CurrentUserProfile->GreenHouseId, false);
}

void SubPageTutorialDetailRewardView::OnDestroy() {
    // The balance belongs to the world and outlives this window, so the subscription has to be
    // ended here.
    _coinTab.Dispose();
}

// ---- the detail sheet

void SubPageTutorialDetailView::Build() {
    auto window = Kit::Window(*this, 560, 460).Title(T.detailTitle);
    _buttonClose = Kit::Close(window, "_buttonClose");
    auto ongoing = ui::Row(window.Body(), "_ongoingGroup")
                       .Prefer(-1, 40)
                       .Align(engine::ui::TextAnchor::MiddleCenter)
                       .Shown(false);
    _ongoingGroup = ongoing.gameObject();
    ui::Text(ongoing, "OngoingText")
        .Value(T.ongoing)
        .Size(Kit::Theme::SmallSize)
        .Bold()
        .Colour(Kit::Theme::Ongoing)
        .Prefer(200, 36);
    _imageQuestIcon =
        ui::Picture(window.Body(), "_imageQuestIcon").Preserve().Prefer(96, 96).Decor().component();
    _textDetail = window.BodyText().component();
    auto buttons = Kit::ButtonRow(window.Body());
    _buttonComplete = Kit::Primary(buttons, "_buttonComplete")
                          .Label(T.complete)
                          .OnClick(this, &SubPageTutorialDetailView::ClickNextAction);
}

void SubPageTutorialDetailView::Bind() {
    ShowUIForTutorialOngoing();
}

void SubPageTutorialDetailView::ClickNextAction() {
    // Closes the sheet without touching the tutorial's state.
    Windows::CloseTop();
}

void SubPageTutorialDetailView::ShowUIForTutorialOngoing() {
    _ongoingGroup->SetActive(true);
    _textDetail->SetText("");
    // The sheet asks for the icon of no name: a tutorial detail was never written for it. Without a picture
    // the icon stays hidden rather than showing a blank plate.
    auto icon = SpriteLoader::Instance().LoadTutorialIconThumbnail("");
    // The test comes before the move on the next line, which may leave icon empty.
    _imageQuestIcon->gameObject()->SetActive(icon != nullptr);
    _imageQuestIcon->SetSprite(std::move(icon));
    // The native size comes from the sprite, so it is asked for when there is one.
    if (_imageQuestIcon->sprite()) _imageQuestIcon->SetNativeSize();
    // Lays the sheet out at once, so the new text and icon size hold in this frame.
    engine::ui::Canvas::ForceUpdateCanvases();
}
