/*
 * Shows two tutorial windows that dim the navigator's usual content and leave one target to tap.
 * The homes window asks the server for the player's homes on Bind, then fills its list and
 * uncovers the highlight when the answer arrives. The banner window needs no request: it draws
 * from the worlds the game controller already holds and binds the large banner to the one whose id
 * HighlightedWorldId returns, which a subclass overrides to point elsewhere. In both, Build must
 * run before Bind, which uses the controls it makes.
 */
#include "homes/SubPageTutorialNavigatorHighlightViews.h"

#include "foundation/Listen.h"
#include "homes/HomeRowLooks.h"
#include "homes/MyHomeItemListView.h"
#include "homes/NavigatorTexts.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shell/ui/KitListNote.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;

}  // namespace

// ---- step 23: the own homes

void SubPageTutorialNavigatorMyHomeInsideHighlightView::Build() {
    const auto& T = NavigatorTexts.navigator;
    auto window = Kit::LandscapeWindow(*this, 1040, 600).Title(T.title);
    auto body = window.Body();
    auto area = ui::Panel(body, "TabArea").Prefer(960, 440).Flexible(1, 1);
    _list = ui::List(area, "HomeList").Anchor(ui::Fill).component();
    _loadingGroup = Kit::ListNote(area, "LoadingGroup", T.loading);
    // Over the list, leaving the player only the button that joins the own home.
    auto highlight =
        ui::Panel(area, "HighlightGroup").Anchor(ui::Fill).Fill(Kit::Theme::Dimming).Shown(false);
    // Starts hidden, so the join button cannot be tapped until the list answer has come.
    _highlightGroup = highlight.gameObject();
    auto row = ui::Row(highlight, "MyHome")
                   .Anchor(ui::Top)
                   .Size(900, 60)
                   .At(0, -10)
                   .Fill(Kit::Theme::Field)
                   .Pad(12)
                   .Spacing(Kit::Theme::Gap)
                   .Align(engine::ui::TextAnchor::MiddleLeft);
    _homeNameText = ui::Text(row, "HomeNameText").Style(Kit::Text::Heading).Prefer(600, 44).component();
    _joinMyHomeButton = Kit::Primary(row, "ButtonJoinMyHome")
                            .Label(NavigatorTexts.info.join)
                            .Prefer(200, 48)
                            .OnClick(this, &SubPageTutorialNavigatorMyHomeInsideHighlightView::OnJoinMyHome);
    _cell = MyHomeItemListView::CellTemplate();
}

void SubPageTutorialNavigatorMyHomeInsideHighlightView::Bind() {
    _homeNameText->SetText(HOME_NAME);
    // Subscribes before the request goes out, so the answer cannot be missed. The test keeps a
    // second Bind from adding another listener, which would append each home twice.
    if (_listeners.empty()) {
        _listeners.push_back(
            Listen(QMGameEvent::GAME_GET_LIST_HOME_BY_WORLD_SEARCH, this,
                   &SubPageTutorialNavigatorMyHomeInsideHighlightView::ListenerGetListHomeByWorldSearch));
    }
    // The list calls back into GetNumberOfCells and GetCellView; _homes is filled only when the
    // answer comes.
    _list->SetDataSource(this);
    auto* world = GameController::Instance();
    const uint64_t own = world && world->CurrentUserProfile ? world->CurrentUserProfile->UserUniqueId() : 0;
    if (auto* socket = SocketHandler::Instance())
        socket->SendGetListHomesByConditionRequest("", own, Utils::HomeModeEnum::USER, {});
}

void SubPageTutorialNavigatorMyHomeInsideHighlightView::OnJoinMyHome() {
    // The state is set before the join is sent, so whatever the join leads to finds it already in
    // place.
    if (auto* tutorial = TutorialController::Instance())
        tutorial->SetCurrentTutorialState(Domain::Enums::TutorialState::T23_HOME_JoinMyHome);
    // The target is a fixed tutorial constant and the name on the row is fixed too. Neither comes
    // from _homes, so the button does not depend on what the list holds.
    if (auto* socket = SocketHandler::Instance())
        socket->JoinRoomTypeHome(Domain::Enums::TutorialEnv::HOME_EVN);
}

// An answer without homes also ends the loading note and shows the highlight, so the tutorial can
// go on with an empty list.
void SubPageTutorialNavigatorMyHomeInsideHighlightView::ListenerGetListHomeByWorldSearch(
    const std::vector<Domain::Home::HomeRoom>& homes) {
    _loadingGroup->SetActive(false);
    // Never emptied: a second answer adds to the first.
    for (const auto& home : homes) _homes.push_back(std::make_shared<MyHomeItemListViewModel>(home));
    // Comes after the rows are added, because the list then asks for the new count.
    _list->ReloadData();
    _highlightGroup->SetActive(true);
}

int SubPageTutorialNavigatorMyHomeInsideHighlightView::GetNumberOfCells(engine::ui::ListView&) {
    return static_cast<int>(_homes.size());
}

engine::ui::ListCellView* SubPageTutorialNavigatorMyHomeInsideHighlightView::GetCellView(
    engine::ui::ListView& list, int dataIndex, int) {
    // With 3 homes the indices 0 to 2 are served, while -1 and 3 give null. The sign is tested
    // before the cast, which would turn -1 into a huge number.
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= _homes.size()) return nullptr;
    auto* cell =
        dynamic_cast<MyHomeItemListView*>(list.GetCellView(_cell, MyHomeItemListView::CELL_IDENTIFIER));
    if (!cell) return nullptr;
    // Position and content are set on every call, so nothing depends on what the cell showed
    // before.
    cell->transform()->SetLocalPosition({0, 0, 0});
    cell->Bind(_homes[static_cast<size_t>(dataIndex)], {}, false, "");
    return cell;
}

void SubPageTutorialNavigatorMyHomeInsideHighlightView::OnDestroy() {
    // Dropping the subscriptions is how this window stops listening; no separate removal call is
    // made.
    _listeners.clear();
}

// ---- step 116: the banners

void SubPageTutorialNavigatorInsideHighlightView::Build() {
    const auto& T = NavigatorTexts.navigator;
    auto window = Kit::LandscapeWindow(*this, 1040, 600).Title(T.title);
    auto body = window.Body();
    auto tab = Kit::Secondary(body, "ButtonWorldTab").Label(T.world).Prefer(200, 48);
    _worldTabButton = tab.OnClick(this, &SubPageTutorialNavigatorInsideHighlightView::OnClickWorldTab);
    _worldTabHighlight = ui::Picture(tab, "Highlight")
                             .Anchor(ui::Fill)
                             .Colour(Kit::Theme::Accent)
                             .Decor()
                             .Shown(false)
                             .gameObject();
    auto area = ui::Panel(body, "TabArea").Prefer(960, 420).Flexible(1, 1);
    auto banners = ui::Panel(area, "BannerGroup").Anchor(ui::Fill).Shown(false);
    // Hidden until OnClickWorldTab shows it.
    _bannerGroup = banners.gameObject();
    _bannerContent = WorldBannerItemListView::BuildBannerGrid(*banners.gameObject());
    // The highlighted banner stands over the others, under the dimming that leaves it alone to tap.
    auto highlight = ui::Panel(area, "HighlightGroup").Anchor(ui::Fill).Fill(Kit::Theme::Dimming);
    auto* banner = ui::Panel(highlight, "HighlightedBanner").Anchor(ui::Centre).Size(300, 150).gameObject();
    _highlightedBanner = banner->AddComponent<WorldBannerItemListView>();
    _highlightedBanner->BuildBanner(*banner);
}

void SubPageTutorialNavigatorInsideHighlightView::Bind(
    std::shared_ptr<SubPageNavigatorSelectViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    // Takes the same path as a tap, so the window opens with the tab marked and the banners
    // filled.
    OnClickWorldTab();
}

// Gives 0 when no profile is loaded.
uint64_t SubPageTutorialNavigatorInsideHighlightView::HighlightedWorldId() const {
    auto* world = GameController::Instance();
    return world && world->CurrentUserProfile ? world->CurrentUserProfile->GreenHouseId : 0;
}

void SubPageTutorialNavigatorInsideHighlightView::OnClickWorldTab() {
    _bannerGroup->SetActive(true);
    _worldTabHighlight->SetActive(true);
    WorldBannerItemListView::FillBannerGrid(*_bannerContent, true);
    auto* world = GameController::Instance();
    if (!world) return;
    const uint64_t highlighted = HighlightedWorldId();
    // Empty entries are skipped. The forest variant returns 3 by default, so the entry whose
    // UniqueID is 3 is bound. If no entry matches, the large banner is not bound by this call.
    for (const auto& entry : world->ListWorldViewModels)
        if (entry && entry->World.UniqueID == highlighted) _highlightedBanner->Bind(entry, true);
}

void SubPageTutorialNavigatorInsideHighlightView::OnDestroy() {
    // The model is shared, but its life ends with this window: anyone else still holding it has a
    // disposed model.
    if (_viewModel) _viewModel->Dispose();
}
