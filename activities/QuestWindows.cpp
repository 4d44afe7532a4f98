/*
 * Runs the quest popups from the loot sheet to the reward and on to the next quest. The sheet
 * draws progress from the quest log, and its claim button opens a reward window chosen by the kind
 * of reward. That window subscribes to log updates first and then reports the quest as ended, so
 * the reply finds a listener. The reply's state decides what follows: a new quest can be accepted
 * by dismissing the window, and an ongoing one opens the sheet again. During the quest tutorial
 * the coin and token windows hold the end report back.
 */
#include "activities/QuestWindows.h"

#include "activities/CraftingQuestTexts.h"
#include "activities/CraftingQuestTransitions.h"
#include "activities/LogBookRewardWindows.h"
#include "engine/tween/Tweens.h"
#include "foundation/CommonSoundType.h"
#include "foundation/CompositeFormat.h"
#include "foundation/Listen.h"
#include "foundation/QmDebugger.h"
#include "foundation/SoundPlayer.h"
#include "foundation/StringExtension.h"
#include "net/EventCenter.h"
#include "net/Factory/AvatarSetFactory.h"
#include "net/Factory/FurnitureFactory.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "social/RewardShare.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/HavePointHeaderCurrencyViewModel.h"
#include "world/HeaderTopGroupAView.h"
#include "world/WorldHeader.h"
#include "world/hud/CurrencyView.h"

namespace {

namespace ui = Kit::ui;
const auto& Q = CraftingQuestTexts.quest;

void Play(Sound::CommonSoundType sound) {
    if (auto* player = Sound::SoundPlayer::Instance()) player->PlayCommonSound(sound);
}

void SetLine(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Reads the log from the world header at the moment of the call. A missing header or model gives
// null, which callers must test.
std::shared_ptr<const ::QuestLog> CurrentLog() {
    auto* header = WorldHeader();
    const auto& model = header ? header->CurrentQuestLog() : nullptr;
    return model ? model->QuestLog : nullptr;
}

// Without a socket the state change is dropped silently, and no update event should be expected to
// follow.
void SendState(::QuestLog_QuestLogState state) {
    if (auto* socket = SocketHandler::Instance()) socket->QuestLogStateChange(state);
}

void JoinEnv(uint64_t envId, ::Direction direction) {
    if (auto* socket = SocketHandler::Instance()) socket->JoinRoomTypeEnv(envId, false, direction);
}

// The player stands in the quest's own room: a world page is up and its room is that environment.
bool InQuestRoom(const ::Quest& quest) {
    // The page check comes first because there may be a world object with no room page up. The
    // room type is compared as well as the key, since a room of another kind could carry the same
    // number.
    auto* world = GameController::Instance();
    if (!world || !world->GameWorldHomePageViewData()) return false;
    const auto& room = world->CurrentEnvironment();
    return room && room->RoomType == Networks::Factory::EnumRoomType::Env && room->RoomKey == quest.env_id();
}

}  // namespace

// ---- loot cells

void QuestLootItemView::Bind(const ::Loot* loot) {
    // Null means an empty cell. Everything is hidden and the count cleared, because the same cells
    // are filled again at the next update and would otherwise keep an earlier loot.
    if (!loot) {
        engine::SetShown(_cellGroup, false);
        SetLine(_textCount, "");
        engine::SetShown(_imageLoot, false);
        engine::SetShown(_completeMark, false);
        engine::SetShown(_tick, false);
        return;
    }
    engine::SetShown(_cellGroup, true);
    engine::SetShown(_imageLoot, true);
    const int32_t collected = loot->quest_log_loot_count();
    const int32_t needed = loot->quest_loot_count();
    if (_imageLoot) {
        _imageLoot->SetSprite(SpriteLoader::Instance().LoadLootItemSpriteTrim(loot->loot_path()));
        // Black tints the sprite into a silhouette until the first piece is collected; white shows
        // it in its own colours.
        _imageLoot->SetColor(collected > 0 ? engine::Color::White() : engine::Color::Black());
    }
    // With 3 needed, 0 collected shows white, 1 or 2 red, and 3 green with the mark and the tick.
    const bool done = collected == needed;
    engine::SetShown(_completeMark, done);
    engine::SetShown(_tick, done);
    if (done) {
        SetLine(_textCount, Utils::Format(Q.lootDone, Q.green, collected, needed));
    } else {
        SetLine(_textCount, Utils::Format(Q.lootOpen, collected > 0 ? Q.red : Q.white, collected, needed));
    }
}

// Fills the cells in order from loots[first]; cells past the end get null and hide. With two
// loots, three cells and `first` 0, the third cell is empty. The pointers go into the vector, but
// Bind keeps none of them, so the vector need not outlive the call.
void QuestLootItemRowView::SetData(const std::vector<::Loot>& loots, size_t first) {
    for (size_t i = 0; i < rowCellViews.size(); ++i) {
        if (!rowCellViews[i]) continue;
        rowCellViews[i]->Bind(first + i < loots.size() ? &loots[first + i] : nullptr);
    }
}

// ---- the quest sheet

void SubPageQuestDetailView::Build() {
    auto window = Kit::LandscapeWindow(*this, 1000, 620).Title(Q.detailTitle);
    auto body = window.Body();
    auto top = ui::Row(body, "Top")
                   .Spacing(Kit::Theme::Gap)
                   .Prefer(-1, 90)
                   .Align(engine::ui::TextAnchor::MiddleCenter);
    _imageMob = ui::Picture(top, "_imageMob").Preserve().Prefer(84, 84).Decor().component();
    auto notification = ui::Picture(top, "_imageNotification")
                            .Colour(Kit::Theme::Warning)
                            .Prefer(28, 28)
                            .Decor()
                            .Shown(false);
    _imageNotification = notification.component();
    // Built without interaction; UpdateView enables it once the quest is complete.
    _buttonQuestion =
        Kit::Secondary(top, "_buttonQuestion").Size(60, 60).Label(Q.question).Interactable(false);
    _textDetail =
        ui::Text(body, "_textDetail").Wrap(true).Style(Kit::Text::SmallLabel).Prefer(-1, 70).component();
    auto loots = ui::Row(body, "_lootRow")
                     .Spacing(Kit::Theme::Gap)
                     .Prefer(-1, 110)
                     .Align(engine::ui::TextAnchor::MiddleCenter);
    // The row component gets its cells from the loop below in display order, which is the order
    // SetData fills them in.
    _lootRow = loots.gameObject()->AddComponent<QuestLootItemRowView>();
    for (int i = 0; i < 3; ++i) {
        auto cell = ui::Column(loots, "LootCell" + std::to_string(i))
                        .Spacing(4)
                        .Prefer(150, 106)
                        .Align(engine::ui::TextAnchor::MiddleCenter);
        auto* view = cell.gameObject()->AddComponent<QuestLootItemView>();
        view->_cellGroup = cell.gameObject();
        view->_imageLoot = ui::Picture(cell, "_imageLoot").Preserve().Prefer(64, 64).Decor().component();
        auto marks =
            ui::Row(cell, "Marks").Spacing(4).Prefer(150, 36).Align(engine::ui::TextAnchor::MiddleCenter);
        view->_textCount =
            ui::Text(marks, "_textCount").Rich().Style(Kit::Text::Label).Prefer(90, 32).component();
        view->_completeMark =
            ui::Picture(marks, "_completeMark").Colour(Kit::Theme::Gauge).Prefer(16, 16).Decor().gameObject();
        view->_tick = ui::Text(marks, "_tick")
                          .Value("\u2713")
                          .Size(Kit::Theme::BodySize)
                          .Colour(Kit::Theme::Gauge)
                          .Prefer(24, 32)
                          .gameObject();
        _lootRow->rowCellViews.emplace_back(view);
    }
    auto progress = ui::Row(body, "Progress")
                        .Spacing(Kit::Theme::Gap)
                        .Prefer(-1, 36)
                        .Align(engine::ui::TextAnchor::MiddleCenter);
    // Two bars of equal size share this place. UpdateView shows one and hides the other, so the
    // row keeps its width when the quest becomes complete.
    auto ongoing = ui::Panel(progress, "_ongoingBar").Prefer(360, 22).Fill(Kit::Theme::GaugeTrack);
    _ongoingBar = ongoing.gameObject();
    _imageFillOngoing = Kit::GaugeBar(ongoing, "_imageFillOngoing").component();
    _completeBar =
        ui::Panel(progress, "_completeBar").Prefer(360, 22).Fill(Kit::Theme::Gauge).Shown(false).gameObject();
    _textProgress = ui::Text(progress, "_textProgress").Style(Kit::Text::Label).Prefer(120, 32).component();
    auto buttons = Kit::ButtonRow(body);
    _buttonGoNow = Kit::Secondary(buttons, "_buttonGoNow")
                       .Label(Q.goNow)
                       .OnClick(this, &SubPageQuestDetailView::OnGoNow);
    _buttonGetReward = Kit::Primary(buttons, "_buttonGetReward")
                           .Label(Q.claim)
                           .Shown(false)
                           .OnClick(this, &SubPageQuestDetailView::OnClaim);
    _buttonClose = Kit::Close(window, "_buttonClose");
}

// Keeps the part before the first underscore, so "wolf_01" gives "wolf"; a path without one is
// used whole. Variants of a mob thus share one icon.
std::string SubPageQuestDetailView::MobIconName(const std::string& mobPath) {
    const auto cut = mobPath.find('_');
    return cut == std::string::npos ? mobPath : mobPath.substr(0, cut);
}

// Adds up the loots before dividing, so a loot with more pieces weighs more: 2 of 3 and 1 of 1
// give 3 of 4, or 0.75. The sums are doubles, which avoids an integer division that would drop the
// fraction.
double SubPageQuestDetailView::Ratio(const ::Quest& quest) {
    double needed = 0, collected = 0;
    for (const auto& loot : quest.loots()) {
        needed += loot.quest_loot_count();
        collected += loot.quest_log_loot_count();
    }
    // Nothing to collect counts as collected, as an empty log-book group counts as complete.
    return needed > 0 ? collected / needed : 1.0;
}

// Shares the log and does not copy it. A null model is accepted and takes the path without a quest
// in UpdateView.
void SubPageQuestDetailView::Bind(const std::shared_ptr<QuestLogModel>& questLogModel) {
    _questLog = questLogModel ? questLogModel->QuestLog : nullptr;
    UpdateView();
}

void SubPageQuestDetailView::UpdateView() {
    // The blink loops without end, so the old one must be stopped before a redraw; otherwise two
    // sequences would fade the same icon.
    _blink.Kill();
    _listLoot.clear();
    // Without a quest there is nothing to measure: the loot list is already empty, the detail line
    // is cleared and the remaining widgets are not touched.
    if (!_questLog || !_questLog->has_quest()) {
        SetLine(_textDetail, "");
        return;
    }
    const auto& quest = _questLog->quest();
    _listLoot.assign(quest.loots().begin(), quest.loots().end());
    SetLine(_textDetail, Q.sheet);
    if (_imageMob)
        _imageMob->SetSprite(
            SpriteLoader::Instance().LoadQuestMobIconThumbnail(MobIconName(quest.mob().mob_path())));
    // Summed again for the text, which needs both figures while Ratio returns just their quotient.
    double needed = 0, collected = 0;
    for (const auto& loot : _listLoot) {
        needed += loot.quest_loot_count();
        collected += loot.quest_log_loot_count();
    }
    SetLine(_textProgress, Utils::Format(Q.progress, collected, needed));
    const double ratio = Ratio(quest);
    // This one flag drives the bars, the claim button, the notification and the question button,
    // so they change together.
    const bool complete = ratio >= 1;
    engine::SetShown(_ongoingBar, !complete);
    engine::SetShown(_completeBar, complete);
    engine::SetShown(_buttonGetReward, complete);
    engine::SetShown(_imageNotification, complete);
    if (_buttonQuestion) _buttonQuestion->SetInteractable(complete);
    if (complete && _imageNotification) {
        // A blink that was stopped midway may have left the icon half faded, so it is made opaque
        // before the new fade starts from it.
        auto opaque = _imageNotification->color();
        opaque.a = 1;
        _imageNotification->SetColor(opaque);
        // Fades out for 0.2 s and back in for 0.2 s, so one round takes 0.4 s; -1 repeats it
        // without end. The link ties the sequence to this window, and OnDestroy kills it as well.
        auto blink = engine::tween::NewSequence();
        blink.Append(engine::tween::Fade(_imageNotification.Get(), 0, 0.2f))
            .Append(engine::tween::Fade(_imageNotification.Get(), 1, 0.2f))
            .SetLoops(-1)
            .SetLink(this);
        _blink = blink;
    } else if (_imageFillOngoing) {
        // A ratio of 0.75 fills three quarters of the bar.
        _imageFillOngoing->SetFillAmount(static_cast<float>(ratio));
    }
    if (_lootRow) _lootRow->SetData(_listLoot, 0);
    const bool ongoing = _questLog->quest_log_state() == ::QuestLog::ONGOING;
    // The offer to travel makes sense just for an ongoing quest whose room the player has not
    // reached yet.
    engine::SetShown(_buttonGoNow, ongoing && !InQuestRoom(quest));
}

// The sheet closes first, so the reward window opens in its place and not on top of it. A log that
// fails the check below therefore still closes the sheet.
void SubPageQuestDetailView::OnClaim() {
    Windows::CloseTop();
    // The header's log, not this window's copy: the claim is for the quest as it is now.
    const auto log = CurrentLog();
    // The log may have moved on since the sheet was drawn, so a claim goes ahead just for a real
    // quest still in the REWARD state.
    if (!log || log->quest_log_id() == 0 || !log->has_quest() || log->quest_log_state() != ::QuestLog::REWARD)
        return;
    // Avatar and furniture items share one window, which reads the item from the log itself; coins
    // and tokens are passed as amounts. A log with no reward set opens nothing.
    switch (log->reward_case()) {
        case ::QuestLog::kAvatar:
        case ::QuestLog::kFurni:
            Windows::Open<SubPageQuestCompleteAvatarRewardTransition>();
            break;
        case ::QuestLog::kCoin:
            Windows::Open<SubPageQuestCompleteCoinTransition>(int32_t{log->coin()});
            break;
        case ::QuestLog::kToken:
            Windows::Open<SubPageQuestRewardTokenTransition>(int64_t{log->token()});
            break;
        default:
            break;
    }
}

// An ongoing quest leads to the room where its loot is found; in another state the player is taken
// to the npc's room instead.
void SubPageQuestDetailView::OnGoNow() {
    Windows::CloseTop();
    if (!_questLog || !_questLog->has_quest()) return;
    const auto& quest = _questLog->quest();
    if (_questLog->quest_log_state() != ::QuestLog::ONGOING) {
        JoinEnv(quest.npc().env_id(), ::STOP);
    } else {
        JoinEnv(quest.env_id(), ::RIGHT);
    }
}

// Stops the endless blink before the icon it fades goes away with the window.
void SubPageQuestDetailView::OnDestroy() {
    _blink.Kill();
}

// ---- help and the tutorial notice

void SubPageQuestHelpView::Build() {
    auto window = Kit::Window(*this, 560, 400).Title(Q.helpTitle).Text(Q.help);
    auto buttons = Kit::ButtonRow(window.Body());
    _buttonGoNow =
        Kit::Primary(buttons, "_buttonGoNow").Label(Q.goNow).OnClick(this, &SubPageQuestHelpView::OnGoNow);
    _buttonClose = Kit::Close(window, "_buttonClose");
}

void SubPageQuestHelpView::Bind(const std::shared_ptr<QuestLogModel>& questLogModel) {
    _questLog = questLogModel ? questLogModel->QuestLog : nullptr;
}

// Without a quest there is no room to go to, but the header's quest button is still hidden and the
// window still closes.
void SubPageQuestHelpView::OnGoNow() {
    if (_questLog && _questLog->has_quest()) JoinEnv(_questLog->quest().npc().env_id(), ::STOP);
    if (auto* header = WorldHeader()) header->HideButtonQuest();
    Windows::CloseTop();
}

void SubPageQuestNeedDoTutorialView::Build() {
    auto window = Kit::Window(*this, 560, 380).Title(Q.needTutorialTitle).Text(Q.needTutorial);
    auto buttons = Kit::ButtonRow(window.Body());
    // The destination is the fixed tutorial forest, so this window needs no quest log and no Bind.
    _buttonGoNow = Kit::Primary(buttons, "_buttonGoNow").Label(Q.goNow).OnClick(this, [] {
        Windows::CloseTop();
        if (auto* socket = SocketHandler::Instance())
            socket->JoinRoomTypeTutorial(Domain::Enums::TutorialEnv::FOREST_ENV, ::STOP);
    });
    _buttonClose = Kit::Close(window, "_buttonClose");
}

// ---- the reward windows

void QuestRewardWindow::Listen() {
    // Subscribes once, however often Bind runs; a second subscription would handle one update
    // twice and could close two windows. The call inside is written with :: because this method
    // hides the free function of the same name.
    if (_listeners.empty())
        _listeners.push_back(::Listen(QMGameEvent::GAME_QUEST_UPDATE_LOG_RESULT, this,
                                      &QuestRewardWindow::ListenerQuestLogUpdate));
}

// Reports the quest as ended unless `skip` is set. Call Listen before it, since the server's reply
// is what moves the window on.
void QuestRewardWindow::Finish(bool skip) {
    if (!skip) SendState(::QuestLog::END);
}

// Takes the next step from the state in the reply. A usual run is: END goes out, a NEW log comes
// back and the window may be dismissed, Dismiss sends ONGOING, and the ONGOING log that follows
// replaces this window with the sheet.
void QuestRewardWindow::ListenerQuestLogUpdate(const QuestLogModel& model) {
    // Kept for Dismiss, which needs to know later whether a new quest is waiting to be accepted.
    _newQuestLogModel = model.QuestLog;
    // Comes before the early returns, so the loading overlay is lifted whatever the state is.
    LoadingShortTransition::EndLoading();
    const auto& log = _newQuestLogModel;
    // The log still stands at the reward, so the window goes on waiting for a later update.
    if (log && log->has_quest() && log->quest_log_state() == ::QuestLog::REWARD) return;
    if (log && log->has_quest() && log->quest_log_state() == ::QuestLog::ONGOING) {
        Windows::CloseTop();
        Windows::Open<SubPageQuestDetailTransition>();
        return;
    }
    // Reached with no log, no quest, or a state other than the two above, such as NEW; the player
    // may now leave.
    ShowDismiss();
}

// Tries three ways out in order: the quest tutorial, accepting a new quest, and a plain close. The
// tutorial comes first, so it closes the window without sending a state.
void QuestRewardWindow::Dismiss() {
    if (_tutorialDismiss && TutorialController::DoingQuestTutorial()) {
        Windows::CloseTop();
        auto* tutorial = TutorialController::Instance();
        // Moves the tutorial on just from the step that waits for this window; in another step it
        // is left where it is.
        if (tutorial && tutorial->CurrentTutorialState() ==
                            Domain::Enums::TutorialState::T0_10_FOREST_ShowQuestRewardWindow)
            tutorial->SetCurrentTutorialState(Domain::Enums::TutorialState::T0_11_FOREST_HighlightMenuUprage);
        return;
    }
    // The window stays open behind the loading overlay after accepting. The ONGOING reply reaches
    // ListenerQuestLogUpdate, which lifts the overlay, closes this window and opens the sheet.
    if (_newQuestLogModel && _newQuestLogModel->has_quest() &&
        _newQuestLogModel->quest_log_state() == ::QuestLog::NEW) {
        LoadingShortTransition::StartLoading(true);
        SendState(::QuestLog::ONGOING);
        return;
    }
    Windows::CloseTop();
}

// The common lower part of the token and coin windows. It sets _textDetail and _buttonClose itself
// and returns the amount text, because the two windows keep that in fields of their own.
engine::Ref<engine::ui::Text> QuestRewardWindow::BuildReward(
    ui::ColumnNode body, const char* detail, float detailHeight, std::string amountName,
    const engine::ui::build::TextStyle& amountStyle) {
    _textDetail = ui::Text(body, "_textDetail")
                      .Rich()
                      .Wrap(true)
                      .Value(detail)
                      .Style(Kit::Text::Label)
                      .Prefer(-1, detailHeight)
                      .component();
    auto amount = ui::Text(body, std::move(amountName)).Style(amountStyle).Prefer(-1, 70).component();
    auto buttons = Kit::ButtonRow(body);
    _buttonClose = Kit::Primary(buttons, "_buttonClose").Label(Q.next).OnClick(this, [this] { Dismiss(); });
    return amount;
}

void QuestRewardWindow::OnDestroy() {
    // Ends the subscription with the window, so a later log update cannot close or open windows on
    // its behalf.
    _listeners.clear();
}

void SubPageQuestRewardTokenView::Build() {
    auto window = Kit::Window(*this, 600, 480).Title(Q.rewardTitle);
    auto body = window.Body();
    _textToken = BuildReward(body, Q.tokenTemplate, 150, "_textToken", Kit::Text::Figure);
}

// Fills the amount, then subscribes and reports the end. A tokenValue of 0 still appears in the
// amount line, although the detail line keeps its template.
void SubPageQuestRewardTokenView::Bind(int64_t tokenValue) {
    // Lets Dismiss take its tutorial path for this window.
    _tutorialDismiss = true;
    // A reward of 0 keeps the template's words.
    if (tokenValue > 0) SetLine(_textDetail, Utils::Format(Q.tokenDetail, tokenValue));
    SetLine(_textToken, Utils::Format(Q.amount, tokenValue));
    Play(Sound::CommonSoundType::Coin_Splash_Reward);
    // Read once, so the button and Finish agree. In the tutorial no END is sent and so no reply
    // would bring the button up: it is shown at once. Outside it the button stays hidden until the
    // log update arrives.
    const bool tutorial = TutorialController::DoingQuestTutorial();
    engine::SetShown(_buttonClose, tutorial);
    Listen();
    Finish(tutorial);
}

void SubPageQuestCompleteCoinView::Build() {
    auto window = Kit::Window(*this, 600, 500).Title(Q.rewardTitle);
    auto body = window.Body();
    auto tab = ui::Panel(body, "GoldTab").Prefer(520, 36);
    _goldTabNodeFactory = tab.gameObject()->AddComponent<NodeFactory>();
    // The tab is described here as a template, and the node factory supplies the instance. The
    // balance callback in Bind looks the CurrencyView up on that instance and not on a stored
    // field.
    _goldTabNodeFactory->_template = engine::Template("GoldTab", [](engine::GameObject& root) {
        auto row = ui::Row(ui::Wrap(root).Anchor(ui::Fill), "Row")
                       .Anchor(ui::Fill)
                       .Align(engine::ui::TextAnchor::MiddleRight);
        root.AddComponent<CurrencyView>()->_currencyText = Kit::CoinLabel(row, "Balance").component();
    });
    _textCoinReward = BuildReward(body, Q.coinDetail, 110, "_textCoinReward", Kit::Text::Prize);
}

void SubPageQuestCompleteCoinView::Bind(int32_t questRewardCoin) {
    _tutorialDismiss = true;
    SetLine(_textCoinReward, Utils::StringExtension::ToMoneyTypeB(questRewardCoin));
    auto* world = GameController::Instance();
    if (world && world->CurrencyViewModel) {
        // The callback holds a Ref and tests it, so a balance that changes after the window is
        // gone is ignored.
        engine::Ref<SubPageQuestCompleteCoinView> self(this);
        // Following the balance, instead of reading it once, keeps the tab right when the reward
        // is credited while the window is open.
        _gold.Set(world->CurrencyViewModel->goldCount.Subscribe([self](const int64_t& coins) {
            auto* node = self && self->_goldTabNodeFactory ? self->_goldTabNodeFactory->Instance() : nullptr;
            if (auto* view = node ? node->GetComponent<CurrencyView>() : nullptr) view->SetCurrency(coins);
        }));
    }
    Play(Sound::CommonSoundType::Coin_Splash_Reward);
    // Either tutorial shows the button at once, but END is held back just for the quest tutorial.
    // In the other one the report still goes out below.
    engine::SetShown(_buttonClose,
                     TutorialController::DoingTutorial() || TutorialController::DoingQuestTutorial());
    Listen();
    Finish(TutorialController::DoingQuestTutorial());
}

// Stops the balance updates and then calls the base, which must run too because it drops the log
// subscription.
void SubPageQuestCompleteCoinView::OnDestroy() {
    _gold.Dispose();
    QuestRewardWindow::OnDestroy();
}

// Lays out its own body instead of using BuildReward, as it shows a picture and a name and has a
// share button beside the one that dismisses.
void SubPageQuestCompleteAvatarRewardView::Build() {
    auto window = Kit::Window(*this, 600, 620).Title(Q.rewardTitle);
    auto body = window.Body();
    _imageItem = ui::Picture(body, "_imageItem").Preserve().Prefer(160, 160).Decor().component();
    _textName = ui::Text(body, "_textName").Bold().Style(Kit::Text::Heading).Prefer(-1, 40).component();
    _textDetail =
        ui::Text(body, "_textDetail").Wrap(true).Style(Kit::Text::Caption).Prefer(-1, 90).component();
    auto buttons = Kit::ButtonRow(body);
    _buttonShare = Kit::Secondary(buttons, "_buttonShare")
                       .Label(Q.share)
                       .OnClick(this, &SubPageQuestCompleteAvatarRewardView::OnShare);
    _buttonComplete =
        Kit::Primary(buttons, "_buttonComplete").Label(Q.complete).OnClick(this, [this] { Dismiss(); });
    animator = AddRewardOpeningAnimator(*gameObject());
}

void SubPageQuestCompleteAvatarRewardView::Bind(const std::shared_ptr<QuestLogModel>& questLogModel) {
    const auto log = questLogModel ? questLogModel->QuestLog : nullptr;
    // Any log without an avatar is read as furniture. If that is unset too, protobuf returns a
    // default message, and the name and description become empty.
    if (log && log->has_avatar()) {
        SetLine(_textName, log->avatar().avatar_name());
        SetLine(_textDetail, log->avatar().avatar_description());
    } else if (log) {
        SetLine(_textName, log->furni().furni_name());
        SetLine(_textDetail, log->furni().furni_description());
    }
    // The item comes from the server: one that does not convert leaves the picture empty.
    try {
        // The text branch above can do without a has_furni test, but the picture branch cannot:
        // converting a default message would ask for a sprite of an item that does not exist.
        if (log && log->has_avatar()) {
            if (auto item = Networks::Factory::AvatarSetFactory::ConvertToAvatarItem(&log->avatar());
                item && _imageItem)
                _imageItem->SetSprite(SpriteLoader::DrawnPart(
                    SpriteLoader::Instance().LoadAvatarItem(item->ItemType(), item->ResourceName(), false)));
        } else if (log && log->has_furni()) {
            if (auto furniture = Networks::Factory::FurnitureFactory::ToFurnitureData(&log->furni());
                furniture && _imageItem)
                _imageItem->SetSprite(SpriteLoader::Instance().LoadFurnitureItem(
                    furniture->ItemType(), furniture->FurnitureThumbnailPath()));
        }
    } catch (const std::exception& error) {
        // The error is logged and goes no further, so the steps below still run and the quest is
        // still reported as ended.
        QmDebugger::LogError(std::string("quest reward item: ") + error.what());
    }
    Play(Sound::CommonSoundType::Caught_A_Fish);
    if (animator) animator->Play(OPEN_REWARD_ANIMATION);
    // Disabled before END goes out, so the window cannot be dismissed while the reply is awaited.
    if (_buttonComplete) _buttonComplete->SetInteractable(false);
    Listen();
    if (auto* header = WorldHeader()) header->HideButtonQuest();
    // Goes up before END is sent; ListenerQuestLogUpdate takes it down when the reply arrives.
    LoadingShortTransition::StartLoading(true);
    // Unlike the coin and token windows, this one reports the end during the quest tutorial as
    // well.
    Finish(false);
}

// The file name, subject and text come from the fixed quest texts; the item's name is not part of
// them. The source value marks the invite link as coming from a quest reward.
void SubPageQuestCompleteAvatarRewardView::OnShare() {
    Social::RewardShare share{::Request_ReferralLink_Source_SHARE_REWARD_QUEST, Q.questFile, Q.questSubject,
                              Q.questText};
    share.SubjectAfter = "  ";
    Social::ShareReward(*this, std::move(share));
}
