/*
 * Builds and runs the log-book window, which lists fish and plants by rarity and lets a book's
 * owner claim a reward for each complete group. Build lays out the lists, then Bind subscribes to
 * the reward broadcasts and has Fill turn the world controller's books into cells and group
 * headers, so Build must come first. A claim sends a request and sets a pending flag; the
 * broadcast answer opens a reward window, whose collect button comes back through the click
 * subject to Collect. That marks the book as rewarded and redraws the group's header.
 */
#include "activities/LogBookWindows.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "activities/LogBookTexts.h"
#include "activities/LogBookTransitions.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/CompositeFormat.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/StringExtension.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shop/ShopCells.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;
using Domain::Fishing::FishLog;
using Domain::Plants::PlantLog;
using Kit::Theme;
const auto& T = LogBookTexts.books;

constexpr float CellWidth = 112, CellHeight = 124;
constexpr int CellColumns = 7;
constexpr double SecondsADay = 86400;

// A null book gives an empty list. Null entries are dropped here, which lets OwnedOf and the cell
// loops dereference each log without a test of their own.
std::vector<std::shared_ptr<FishLog>> FishOf(const Domain::Fishing::FishLogResult* book,
                                             ::RarityCategory category) {
    std::vector<std::shared_ptr<FishLog>> logs;
    if (!book) return logs;
    for (const auto& log : book->FishLogs()) {
        if (log && log->Fish.fish_category() == category) logs.push_back(log);
    }
    return logs;
}

// A log without plant data is dropped too, so it is neither drawn nor counted in the group's
// total.
std::vector<std::shared_ptr<PlantLog>> PlantsOf(const Domain::Plants::PlantLogResult* book,
                                                ::RarityCategory category) {
    std::vector<std::shared_ptr<PlantLog>> logs;
    if (!book) return logs;
    for (const auto& log : book->PlantLogs()) {
        if (log && log->Plant && log->Plant->PlantRarityCategory == category) logs.push_back(log);
    }
    return logs;
}

// Serves both fish and plant lists, as either kind of log answers IsOwn. The pointers must not be
// null, which FishOf and PlantsOf ensure.
template <class Logs>
size_t OwnedOf(const Logs& logs) {
    return static_cast<size_t>(std::ranges::count_if(logs, [](const auto& log) { return log->IsOwn(); }));
}

// Seven cells of 112 with six gaps of 8 make a row 832 wide, which fits the 920 that Build gives
// the lists. A wider cell or an eighth column has to be checked against that width.
ui::GridNode CellGrid(ui::Node parent, std::string name) {
    return ui::Grid(parent, std::move(name))
        .Cell(CellWidth, CellHeight)
        .Spacing(8, 8)
        .Columns(CellColumns)
        .FitContent();
}

}  // namespace

// ---- cells

void BookLogItemCell::BuildCell() {
    // Both colours are set before the parts are made because the icon starts out in the unowned
    // tint. BindFace writes to the refs stored below, so Create calls this before a cell is handed
    // out.
    _colorTextHover = Theme::Heading;
    _unownedIconTint = Theme::BookUnownedIcon;
    auto cell = ui::Wrap(*gameObject()).Fill(Theme::Field);
    _ownedBackground = ui::Picture(cell, "OwnedBackground")
                           .Anchor(ui::Fill)
                           .Colour(Theme::BookOwnedCell)
                           .Decor()
                           .Shown(false)
                           .gameObject();
    _imageIcon = ui::Picture(cell, "ImageIcon")
                     .Anchor(ui::Top)
                     .Size(80, 80)
                     .At(0, -6)
                     .Preserve()
                     .Decor()
                     .Colour(_unownedIconTint)
                     .component();
    _textName = ui::Text(cell, "TextName")
                    .Anchor(ui::BottomStretch)
                    .Height(34)
                    .Size(Theme::SmallSize - 6)
                    .Align(engine::ui::TextAnchor::MiddleCenter)
                    .Wrap(true)
                    .component();
    _newMark = ui::Text(cell, "NewMark")
                   .Anchor(ui::TopRight)
                   .Size(44, 20)
                   .Value(T.newMark)
                   .Style(Kit::Text::CellRefusal)
                   .Bold()
                   .Shown(false)
                   .gameObject();
}

// An owned entry gets the background, a name in the heading colour and an untinted icon; the
// others get a white name and a tinted icon. Each property is set in both cases, so a cell that is
// bound again keeps nothing of its earlier log.
void BookLogItemCell::BindFace(const std::string& name, std::shared_ptr<engine::Sprite> icon, bool isOwn,
                               bool isNew) {
    _textName->SetText(name);
    _imageIcon->SetSprite(std::move(icon));
    _ownedBackground->SetActive(isOwn);
    _newMark->SetActive(isNew);
    _textName->SetColor(isOwn ? _colorTextHover : engine::Color::White());
    _imageIcon->SetColor(isOwn ? engine::Color::White() : _unownedIconTint);
}

// Adds the component to a fresh panel under the parent and builds its parts at once, so the
// returned cell is ready to bind.
FishBookLogItemView* FishBookLogItemView::Create(engine::GameObject& parent) {
    auto* view = ui::Panel(parent, "FishBookLogItem").gameObject()->AddComponent<FishBookLogItemView>();
    view->BuildCell();
    return view;
}

void FishBookLogItemView::Bind(const FishLog& fishLog) {
    BindFace(fishLog.Fish.fish_name(),
             SpriteLoader::Instance().LoadFishIconThumbnail(fishLog.Fish.fish_path()), fishLog.IsOwn(),
             fishLog.IsNew);
}

PlantBookLogItemView* PlantBookLogItemView::Create(engine::GameObject& parent) {
    auto* view = ui::Panel(parent, "PlantBookLogItem").gameObject()->AddComponent<PlantBookLogItemView>();
    view->BuildCell();
    // Starts hidden; Bind shows it only for a plant whose end time is set and has not passed.
    auto countdown = ui::Panel(*view->gameObject(), "CountdownGroup")
                         .Anchor(ui::TopLeft)
                         .Size(CellWidth, 20)
                         .Fill(Theme::Veil)
                         .Shown(false);
    view->_countdownGroup = countdown.gameObject();
    view->_textTimer = ui::Text(countdown, "TextTimer")
                           .Anchor(ui::Fill)
                           .Size(Kit::Theme::CellSmallSize)
                           .Colour(Kit::Theme::Accent)
                           .Align(engine::ui::TextAnchor::MiddleCenter)
                           .component();
    return view;
}

void PlantBookLogItemView::Bind(const PlantLog& plantLog) {
    // The countdown of an earlier bind is stopped and its flag cleared before anything else, so
    // that an early return below leaves no old timer running and nothing for OnEnable to start.
    if (_countdown.IsRunning()) StopRoutine(_countdown);
    _ticks = false;
    const auto& plant = plantLog.Plant;
    if (!plant) return;
    BindFace(plant->PlantName, SpriteLoader::Instance().LoadPlantThumbnail(plant->PlantPathByMaxLevel()),
             plantLog.IsOwn(), plantLog.IsNew);

    // Whether it has ended is the shared clock's word; the time left counts on the device clock.
    const int64_t end = plant->EndTime.seconds();
    // Without a world controller the device clock stands in for the shared one.
    auto* world = GameController::Instance();
    const int64_t shared =
        world ? std::chrono::duration_cast<std::chrono::seconds>(world->CurentDateTime().time_since_epoch())
                    .count()
              : Utilities::RuntimeUtils::UnixTimeNowSeconds();
    // An end of 0 stands for no end time and hides the countdown, as does an end before the shared
    // time. An end equal to the shared time still shows it.
    if (end == 0 || end < shared) {
        _textTimer->SetText("");
        _countdownGroup->SetActive(false);
        return;
    }
    _countdownGroup->SetActive(true);
    // The two clocks can differ. With an end at 1000, a shared time of 990 and a device time of
    // 1005, the plant has not ended but the difference is -5, so it is held at 0.
    _remaining = std::max<int64_t>(0, end - Utilities::RuntimeUtils::UnixTimeNowSeconds());
    _textTimer->SetText(ShopTimeLeftText(static_cast<float>(_remaining)));
    // Only a time left of one day or less ticks: 86400 seconds gives exactly 1 and ticks, while
    // 86401 keeps the text set above until the next bind.
    _ticks = static_cast<double>(_remaining) / SecondsADay <= 1;
    // A cell bound while its list or window is inactive starts no routine here; the flag stays set
    // and OnEnable starts it once the cell is shown.
    if (_ticks && gameObject()->activeInHierarchy()) _countdown = StartRoutine(Countdown());
}

// Picks up the countdown that Bind had to leave waiting. The IsRunning test prevents a second
// routine, which would take two seconds off the shared _remaining for each one that passes.
void PlantBookLogItemView::OnEnable() {
    if (_ticks && !_countdown.IsRunning()) _countdown = StartRoutine(Countdown());
}

// Takes one off the stored time for each second waited and does not read a clock again. The loop
// has no exit of its own: at 0 the text stays at zero until the routine is stopped.
engine::Routine PlantBookLogItemView::Countdown() {
    while (true) {
        co_await engine::RealSeconds(1);
        _remaining = std::max<int64_t>(0, _remaining - 1);
        _textTimer->SetText(Utils::StringExtension::ToDateTimeA(static_cast<float>(_remaining)));
    }
}

// ---- the book window

void BookLogsWindow::Build() {
    // The kind of book decides which parts exist: both books give tabs and two lists, a single
    // book gives one list and no tabs. Refs to parts that were not built stay empty, so later code
    // tests _books or the group's own refs before it uses them.
    const char* title =
        _books == Books::Both ? T.allTitle : (_books == Books::Fish ? T.fishTitle : T.plantTitle);
    auto window = Kit::LandscapeWindow(*this, 1000, 600).Title(title);
    auto body = window.Body();
    if (_books == Books::Both) {
        auto tabs = Kit::TabBar(body, "Tabs", {T.greenhouseTab, T.fishingTab});
        greenhouseTab = tabs[0].component();
        fishingTab = tabs[1].component();
        greenhouseCheck = ui::Picture(tabs[0], "Check")
                              .Anchor(ui::TopRight)
                              .Size(18, 18)
                              .Colour(Theme::Online)
                              .Decor()
                              .gameObject();
        fishingCheck = ui::Picture(tabs[1], "Check")
                           .Anchor(ui::TopRight)
                           .Size(18, 18)
                           .Colour(Theme::Online)
                           .Decor()
                           .gameObject();
        // A tab going off is ignored, because the tab going on sets both check marks and both
        // lists by itself. The lists are made further down; the handlers read the members when a
        // tab changes, not now.
        tabs[0].OnChanged(this, [this](bool on) {
            if (!on) return;
            greenhouseCheck->SetActive(true);
            fishingCheck->SetActive(false);
            fishingList->SetActive(false);
            plantingList->SetActive(true);
        });
        tabs[1].OnChanged(this, [this](bool on) {
            if (!on) return;
            greenhouseCheck->SetActive(false);
            fishingCheck->SetActive(true);
            fishingList->SetActive(true);
            plantingList->SetActive(false);
        });
    }
    // The tab bar takes its room from the lists, which are 380 high below it and 450 without it.
    auto lists = ui::Panel(body, "Lists").Prefer(920, _books == Books::Both ? 380 : 450);
    if (_books != Books::Plant) {
        auto scroll = ui::Scroll(lists, "FishingList").Anchor(ui::Fill);
        fishingList = scroll.gameObject();
        auto content = scroll.Content().Spacing(10);
        BuildGroup(content, TrashFish, T.trashGroup);
        BuildGroup(content, CommonFish, T.commonFishGroup);
        BuildGroup(content, RareFish, T.rareFishGroup);
    }
    if (_books != Books::Fish) {
        auto scroll = ui::Scroll(lists, "PlantingList").Anchor(ui::Fill);
        plantingList = scroll.gameObject();
        auto content = scroll.Content().Spacing(10);
        BuildGroup(content, CommonPlant, T.commonPlantGroup);
        BuildGroup(content, RarePlant, T.rarePlantGroup);
        // Seasonal plants get a title and a grid but no progress bar and no claim button, so they
        // take no place in groups and keep their list in a member of its own.
        auto seasonal = ui::Column(content, "GroupSeasonalPlant").Spacing(6).FitContent();
        ui::Text(seasonal, "Title")
            .Value(T.seasonalPlantGroup)
            .Style(Kit::Text::Heading)
            .Align(engine::ui::TextAnchor::MiddleLeft)
            .Prefer(900, 36);
        seasonalList = CellGrid(seasonal, "List").gameObject();
    }
    // The greenhouse book shows first.
    if (_books == Books::Both) {
        fishingCheck->SetActive(false);
        fishingList->SetActive(false);
    }
    closeButton = Kit::Close(window).component();
}

void BookLogsWindow::BuildGroup(engine::GameObject& list, Group index, const char* title) {
    // Read by the group's index, so the order has to follow that of Group: trash, common and rare
    // fish, then common and rare plants. The isPlant test below relies on the same order, with
    // both plant groups at the end.
    static constexpr ::RarityCategory categories[] = {::TRASH, ::COMMON, ::RARE, ::COMMON, ::RARE};
    auto& group = groups[index];
    group.category = categories[index];
    group.isPlant = index >= CommonPlant;
    auto column = ui::Column(list, std::string("Group") + std::to_string(index)).Spacing(6).FitContent();
    auto header = ui::Row(column, "Header")
                      .Spacing(Theme::Gap)
                      .Align(engine::ui::TextAnchor::MiddleLeft)
                      .Prefer(900, 48);
    ui::Text(header, "Title")
        .Value(title)
        .Style(Kit::Text::Heading)
        .Align(engine::ui::TextAnchor::MiddleLeft)
        .Prefer(260, 40);
    auto progress = ui::Row(header, "ProgressGroup")
                        .Spacing(Theme::Gap)
                        .Align(engine::ui::TextAnchor::MiddleLeft)
                        .Prefer(600, 48);
    group.progressGroup = progress.gameObject();
    // Two pictures share this bar: the fill bar for a part of the group and the complete bar for
    // the whole. UpdateGroup shows one and hides the other.
    auto bar = ui::Panel(progress, "Bar").Prefer(300, 28).Fill(Theme::GaugeTrack);
    auto fill = Kit::GaugeBar(bar, "FillBar");
    group.fillBar = fill.component();
    group.fillBarObject = fill.gameObject();
    auto complete =
        ui::Picture(bar, "CompleteBar").Anchor(ui::Fill).Colour(Theme::Gauge).Decor().Shown(false);
    group.completeBar = complete.gameObject();
    group.completeBarImage = complete.component();
    group.progressText = ui::Text(bar, "ProgressText")
                             .Anchor(ui::Fill)
                             .Style(Kit::Text::SmallLabel)
                             .Align(engine::ui::TextAnchor::MiddleCenter)
                             .component();
    // The handler keeps only the index, and Claim looks the group up at the click, so it acts on
    // the group's state at that moment.
    auto claim =
        Kit::Primary(progress, "ButtonClaim").Label(T.claim).Prefer(150, 44).OnClick(this, [this, index] {
            Claim(index);
        });
    claim.LabelText().Style(Kit::Text::SmallLabel);
    group.claimButton = claim.component();
    group.noticeIcon = ui::Picture(claim, "NoticeIcon")
                           .Anchor(ui::TopRight)
                           .Size(20, 20)
                           .Colour(Theme::Warning)
                           .Decor()
                           .Shown(false)
                           .component();
    group.claimedMark = ui::Text(progress, "ClaimedMark")
                            .Value(T.claimed)
                            .Size(Theme::SmallSize)
                            .Bold()
                            .Colour(Theme::Online)
                            .Prefer(150, 44)
                            .Shown(false)
                            .gameObject();
    group.groupList = CellGrid(column, "List").gameObject();
}

// Null for a plant-only window, without a world controller or while no book is stored, so callers
// must test it. The controller owns the book; the pointer is fetched anew at each use and not
// kept.
Domain::Fishing::FishLogResult* BookLogsWindow::FishBook() const {
    auto* world = GameController::Instance();
    return world && _books != Books::Plant ? world->FishLogResult.get() : nullptr;
}

Domain::Plants::PlantLogResult* BookLogsWindow::PlantBook() const {
    auto* world = GameController::Instance();
    return world && _books != Books::Fish ? world->PlantLogResult.get() : nullptr;
}

// Progress and claims are shown only to the owner of the book, found by comparing its owner id
// with the current user's. A missing world, profile or book counts as not the owner.
bool BookLogsWindow::ShowsProgress() const {
    auto* world = GameController::Instance();
    if (!world || !world->CurrentUserProfile) return false;
    const uint64_t own = world->CurrentUserProfile->UserUniqueId();
    // The all-book window asks the fish book for both.
    if (_books == Books::Plant) return PlantBook() && PlantBook()->UserOwnerID == own;
    auto* fish = world->FishLogResult.get();
    return fish && fish->UserOwnerID == own;
}

void BookLogsWindow::Fill() {
    // Cells are appended and earlier ones are not removed, so a second run would list each entry
    // twice. Bind guards against that.
    auto* fish = FishBook();
    auto* plants = PlantBook();
    if (_books != Books::Plant) {
        const std::pair<Group, ::RarityCategory> fishGroups[] = {
            {TrashFish, ::TRASH}, {CommonFish, ::COMMON}, {RareFish, ::RARE}};
        for (const auto& [group, category] : fishGroups) {
            auto logs = FishOf(fish, category);
            if (group == TrashFish) UpdateUIForTrashGroup(logs);
            if (group == CommonFish) UpdateUIForCommonGroup(logs);
            if (group == RareFish) UpdateUIForRareGroup(logs);
            for (const auto& log : logs) FishBookLogItemView::Create(*groups[group].groupList)->Bind(*log);
        }
    }
    if (_books != Books::Fish) {
        auto common = PlantsOf(plants, ::COMMON);
        UpdateUIForPlantCommonGroup(common);
        for (const auto& log : common)
            PlantBookLogItemView::Create(*groups[CommonPlant].groupList)->Bind(*log);
        auto rare = PlantsOf(plants, ::RARE);
        UpdateUIForPlantRareGroup(rare);
        for (const auto& log : rare) PlantBookLogItemView::Create(*groups[RarePlant].groupList)->Bind(*log);
        for (const auto& log : PlantsOf(plants, ::SEASONAL))
            PlantBookLogItemView::Create(*seasonalList)->Bind(*log);
    }
    // Has to follow the group updates, which may just have made a group claimable and started its
    // blinking. In someone else's book both are undone and the header is hidden, leaving only the
    // cells. Groups this window did not build have no header and skip that step.
    const bool own = ShowsProgress();
    for (auto& group : groups) {
        if (group.progressGroup) group.progressGroup->SetActive(own);
        if (!own) {
            group.claimable = false;
            group.blinking.Kill();
        }
    }
    // Both reward windows are given this subject's observer, so their collect buttons arrive here
    // with the category they were opened for.
    _collect.Set(
        _subjectForClickCollectReward.Subscribe([this](::RarityCategory category) { Collect(category); }));
}

// This and the four methods after it add the book's own reward flag to the counts; without a book
// the group counts as not yet claimed.
void BookLogsWindow::UpdateUIForTrashGroup(const std::vector<std::shared_ptr<FishLog>>& logs) {
    auto* book = FishBook();
    UpdateGroup(TrashFish, logs.size(), OwnedOf(logs), book && book->RewardTrash);
}
void BookLogsWindow::UpdateUIForCommonGroup(const std::vector<std::shared_ptr<FishLog>>& logs) {
    auto* book = FishBook();
    UpdateGroup(CommonFish, logs.size(), OwnedOf(logs), book && book->RewardCommon);
}
void BookLogsWindow::UpdateUIForRareGroup(const std::vector<std::shared_ptr<FishLog>>& logs) {
    auto* book = FishBook();
    UpdateGroup(RareFish, logs.size(), OwnedOf(logs), book && book->RewardRare);
}
// The plant book keeps reward flags of its own, apart from the fish book's flags of the same name.
void BookLogsWindow::UpdateUIForPlantCommonGroup(const std::vector<std::shared_ptr<PlantLog>>& logs) {
    auto* book = PlantBook();
    UpdateGroup(CommonPlant, logs.size(), OwnedOf(logs), book && book->RewardCommon);
}
void BookLogsWindow::UpdateUIForPlantRareGroup(const std::vector<std::shared_ptr<PlantLog>>& logs) {
    auto* book = PlantBook();
    UpdateGroup(RarePlant, logs.size(), OwnedOf(logs), book && book->RewardRare);
}

void BookLogsWindow::UpdateGroup(Group index, size_t total, size_t owned, bool claimed) {
    auto& group = groups[index];
    // A group that this window did not build has no text and is left alone.
    if (!group.progressText) return;
    group.progressText->SetText(Utils::Format(T.progress, owned, total));
    // Everything goes back to a neutral state before one of three outcomes is chosen: incomplete,
    // claimed or claimable. Without this, the redraw after a collect would keep the notice icon
    // and its blinking from the claimable state.
    group.noticeIcon->gameObject()->SetActive(false);
    group.claimedMark->SetActive(false);
    group.claimButton->gameObject()->SetActive(true);
    group.blinking.Kill();
    group.claimable = false;
    // With 3 of 12 owned the fill is 0.25 and the button is dead. Since owned is below total,
    // total is at least 1 here and the division is never by zero.
    if (owned < total) {
        group.claimButton->SetInteractable(false);
        group.completeBar->SetActive(false);
        group.fillBarObject->SetActive(true);
        group.fillBar->SetFillAmount(
            static_cast<float>(static_cast<double>(owned) / static_cast<double>(total)));
        return;
    }
    // Complete, an empty group too.
    group.completeBar->SetActive(true);
    group.fillBarObject->SetActive(false);
    // The button gives way to the claimed mark, and claimable stays false from the reset above.
    if (claimed) {
        group.claimButton->gameObject()->SetActive(false);
        group.claimedMark->SetActive(true);
        group.completeBarImage->SetSprite(_endSpriteForTrash);
        group.completeBarImage->SetColor(Theme::BookClaimed);
        return;
    }
    group.completeBarImage->SetSprite(_completeSpriteForTrash);
    group.completeBarImage->SetColor(Theme::Gauge);
    group.claimButton->SetInteractable(true);
    // The only outcome that lets Claim through.
    group.claimable = true;
    group.noticeIcon->gameObject()->SetActive(true);
    group.blinking = engine::tween::NewSequence();
    // Fades out and in again, 0.2 seconds each way, so one blink takes 0.4 seconds. It repeats
    // until it is killed, which the next update of the group, a fill for someone else's book or
    // the window's end does.
    group.blinking.Append(engine::tween::Fade(group.noticeIcon.Get(), 0, 0.2f))
        .Append(engine::tween::Fade(group.noticeIcon.Get(), 1, 0.2f));
    group.blinking.SetLoops(-1).SetLink(this);
}

void BookLogsWindow::Claim(Group index) {
    const auto& group = groups[index];
    // An incomplete, claimed or foreign group sends nothing, whatever state its button is in.
    if (!group.claimable) return;
    LoadingShortTransition::StartLoading(true);
    // The broadcast handlers receive the reward but not its category, so what was asked for is
    // noted before the request goes out. The category travels on to the reward window, and
    // isPlantReward later tells Collect which book to mark.
    _currentCategoryGetReward = group.category;
    isPlantReward = group.isPlant;
    _claimPending = true;
    auto* socket = SocketHandler::Instance();
    if (!socket) return;
    // Fish and plants both have common and rare groups, so the category alone could not tell which
    // request to send.
    if (group.isPlant) {
        socket->SendRequestGetRewardPlantCategory(group.category);
    } else {
        socket->SendRequestGetRewardFishCategory(group.category);
    }
}

// Clears the flag as it answers, so one claim opens one reward window and a second broadcast is
// passed over. It also ends the loading overlay that Claim started, so a handler must call it just
// once for each answer.
bool BookLogsWindow::AnswerAwaited() {
    // Rewards are broadcast: a window that asked for none lets them pass.
    if (!_claimPending) return false;
    _claimPending = false;
    LoadingShortTransition::EndLoading();
    return true;
}

// At least one of the two is null, since the avatar and the furniture broadcasts each pass only
// their own kind.
void BookLogsWindow::OpenItemReward(std::shared_ptr<Domain::Avatar::AvatarItem> avatarItem,
                                    std::shared_ptr<Domain::Environment::FurnitureData> furniture) {
    if (!AnswerAwaited()) return;
    Windows::Open<SubPageFishingCategoryRewardTransition>(_subjectForClickCollectReward.AsObserver(),
                                                          _currentCategoryGetReward, std::move(avatarItem),
                                                          std::move(furniture));
}

void BookLogsWindow::OpenSetReward(Domain::CreateAvatar::CreateAvatarSet set) {
    if (!AnswerAwaited()) return;
    Windows::Open<SubPageLogBookRewardSetTransition>(_subjectForClickCollectReward.AsObserver(),
                                                     _currentCategoryGetReward, std::move(set));
}

void BookLogsWindow::Collect(::RarityCategory category) {
    // In the window with both books the category does not tell fish from plants, so the kind noted
    // at the claim decides. After a claim for rare plants, RARE marks the plant book and leaves
    // the fish book alone.
    const bool plant = _books == Books::Plant || (_books == Books::Both && isPlantReward);
    if (plant) {
        auto* book = PlantBook();
        if (!book) return;
        // There is no progress header for seasonal plants, so the flag is set and nothing is
        // redrawn.
        if (category == ::SEASONAL) {
            book->SetRewardSeasonalTo(true);
        } else if (category == ::RARE) {
            // The flag is set before the redraw because the update reads it back from the book;
            // that is what turns the claim button into the claimed mark. Only the header changes,
            // the cells stay as they are.
            book->SetRewardRareTo(true);
            UpdateUIForPlantRareGroup(PlantsOf(book, ::RARE));
        } else {
            // Any remaining category counts as common for plants, whereas the fish switch below
            // ignores one it does not know.
            book->SetRewardCommonTo(true);
            UpdateUIForPlantCommonGroup(PlantsOf(book, ::COMMON));
        }
        return;
    }
    auto* book = FishBook();
    if (!book) return;
    switch (category) {
        case ::TRASH:
            book->SetRewardTrashTo(true);
            UpdateUIForTrashGroup(FishOf(book, ::TRASH));
            break;
        case ::COMMON:
            book->SetRewardCommonTo(true);
            UpdateUIForCommonGroup(FishOf(book, ::COMMON));
            break;
        case ::RARE:
            book->SetRewardRareTo(true);
            UpdateUIForRareGroup(FishOf(book, ::RARE));
            break;
        default:
            break;
    }
}

void BookLogsWindow::OnDestroy() {
    // The event handlers and the click subscription capture this window, and the blinking fades
    // its icons, so all of them are ended before the base class finishes the teardown.
    _rewardAnswers.clear();
    _collect.Dispose();
    for (auto& group : groups) group.blinking.Kill();
    InstantWindow::OnDestroy();
}

void BookLogsWindow::Bind() {
    // Held subscriptions mark a window that is already bound. Going on would answer each broadcast
    // twice and append all the cells again.
    if (!_rewardAnswers.empty()) return;
    using AvatarItemPtr = std::shared_ptr<Domain::Avatar::AvatarItem>;
    using FurniturePtr = std::shared_ptr<Domain::Environment::FurnitureData>;
    // A claim may be answered with an avatar item, a piece of furniture or a whole set, each as an
    // event of its own. The first to arrive takes the pending flag, whichever kind it is.
    _rewardAnswers.push_back(EventCenter::Subscribe<AvatarItemPtr>(
        QMGameEvent::GAME_BOOKLOG_REWARD_AVATAR_RESULT,
        [this](const AvatarItemPtr& avatarItem) { OpenItemReward(avatarItem, nullptr); }));
    _rewardAnswers.push_back(EventCenter::Subscribe<FurniturePtr>(
        QMGameEvent::GAME_BOOKLOG_REWARD_FURNI_RESULT,
        [this](const FurniturePtr& furniture) { OpenItemReward(nullptr, furniture); }));
    _rewardAnswers.push_back(EventCenter::Subscribe<Domain::CreateAvatar::CreateAvatarSet>(
        QMGameEvent::GAME_BOOKLOG_REWARD_SET_RESULT,
        [this](const Domain::CreateAvatar::CreateAvatarSet& set) { OpenSetReward(set); }));
    Fill();
}
