/*
 * Builds the fishing windows in code and leads the player through a round: introduction or
 * countdown, choice of bait, waiting for a bite, then a win or lose window that leads back to the
 * countdown or the bait. In each window Build creates the widgets and Bind fills them and
 * registers listeners. Server requests go out through SocketHandler behind a loading overlay, and
 * the answers arrive as game events whose listeners lower the overlay and swap windows. Balances,
 * the bait list and the rush price are shared through GameController. Work that needs an open
 * window, such as a countdown or a window closing itself, is noted in Bind and done in Open.
 */
#include "activities/FishingWindows.h"

#include <algorithm>

#include "activities/ActivityTexts.h"
#include "activities/CharacterSubPageTransitions.h"
#include "activities/FishingTransitions.h"
#include "activities/RewardCard.h"
#include "foundation/CommonSoundType.h"
#include "foundation/CompositeFormat.h"
#include "foundation/Listen.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/SoundPlayer.h"
#include "foundation/StringExtension.h"
#include "foundation/TimeSpanExtension.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/Fishing/FishLog.h"
#include "net/EventCenter.h"
#include "net/Factory/NumberConversion.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitQuestion.h"
#include "shop/NotEnoughCurrencyNotice.h"
#include "social/RewardShare.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

namespace {

namespace ui = Kit::ui;
using Networks::Factory::ErrorType;
const auto& F = ActivityTexts.fishing;

void Play(Sound::CommonSoundType sound) {
    if (auto* player = Sound::SoundPlayer::Instance()) player->PlayCommonSound(sound);
}

// Sends the request and raises the overlay without opening or closing a window, so both the bait
// and the idle window can use it from their book buttons.
void OpenFishBook() {
    if (auto* socket = SocketHandler::Instance())
        socket->SendRequestGetLogBook(Domain::Enums::FurnitureAction::FishLog);
    LoadingShortTransition::StartLoading(true);
}

::FishCast CurrentCast() {
    // Without a world or header this yields a default FishCast, so Continue then decides by the
    // protocol's default state.
    auto* world = GameController::Instance();
    auto* header = world ? world->HeaderTopGroupAView.Get() : nullptr;
    return header ? header->CurrentFishCast() : ::FishCast{};
}

}  // namespace

namespace FishingCycle {

// Shared way out of the win, lose and coin windows. The finished window has to be closed before
// the next one opens, because CloseTop acts on whatever is on top and would otherwise take the new
// window away.
void Continue() {
    Windows::CloseTop();
    if (CurrentCast().fish_cast_state() == ::FishCast_FishCastState_END) {
        Windows::Open<SubPageFishingIdleFishermanTransition>();
    } else {
        Windows::Open<SubPageFishingBuyBaitTransition>();
    }
}

// The look lists hold three categories; SEASONAL, MYSTERY and anything the server adds later read past
// them, so they take the rare colour and their own name.
std::string RarityColour(int category) {
    // Indexes 0 to 2 are valid; a category of 3 or -1 takes the fallback colour instead of reading
    // outside the array.
    if (category >= 0 && category < 3) return F.rarityColours[category];
    return F.otherRarityColour;
}

// Tries the window's own list first, then the protocol's enum name in title case, then "Unknown".
// With three entries in the list, category 1 returns the second entry, while a number the enum
// does not define ends as "Unknown".
std::string RarityName(int category, const std::vector<std::string>& stringsText) {
    if (category >= 0 && static_cast<size_t>(category) < stringsText.size())
        return stringsText[static_cast<size_t>(category)];
    const std::string name = ::RarityCategory_IsValid(category)
                                 ? ::RarityCategory_Name(static_cast<::RarityCategory>(category))
                                 : std::string("Unknown");
    return Utils::StringExtension::ToTitleCase(name);
}

}  // namespace FishingCycle

// ---- fishing detail

void SubPageFishingDetailView::Build() {
    auto window = Kit::Window(*this, 600, 620).Title(F.detailTitle);
    auto body = window.Body();
    fishmanEyeButtonImage = ui::Picture(body, "fishmanEyeButtonImage")
                                .Colour(fishmanEyeButtonSpriteOngoing)
                                .Prefer(96, 96)
                                .Decor()
                                .component();
    chatBoxText = ui::Text(body, "chatBoxText").Wrap(true).Style(Kit::Text::Label).Prefer(-1, 90).component();
    auto reel =
        Kit::Primary(body, "reelItInButton").Size(300, 90).OnClick(this, &SubPageFishingDetailView::OnReel);
    reelItInButton = reel.component();
    reelItInButtonImage = reel.gameObject()->GetComponent<engine::ui::Image>();
    // Two labels fill the same button. The ongoing one carries the moving dots, the complete one
    // starts hidden, and the two state routines swap them by switching their objects on and off.
    buttonTextOngoing = ui::Panel(reel, "buttonTextOngoing").Anchor(ui::Fill).gameObject();
    buttonTextOngoingText = ui::Text(buttonTextOngoing.Get(), "buttonTextOngoingText")
                                .Anchor(ui::Fill)
                                .Style(Kit::Text::Button)
                                .component();
    buttonTextComplete = ui::Panel(reel, "buttonTextComplete").Anchor(ui::Fill).Shown(false).gameObject();
    ui::Text(buttonTextComplete.Get(), "ReadyText").Anchor(ui::Fill).Value(F.ready).Style(Kit::Text::Button);
    // While the fisherman is at sea the player sees what goes with him.
    fishingConsumablesGroup = FishingConsumablesGroupView::Create(*body.gameObject());
    buttonClose = Kit::Close(window, "buttonClose");
}

void SubPageFishingDetailView::Bind() {
    if (fishingConsumablesGroup) {
        for (const auto& slot : {fishingConsumablesGroup->fishingConsumablesBaitView,
                                 fishingConsumablesGroup->fishingConsumablesTackleView,
                                 fishingConsumablesGroup->fishingConsumablesFuelView})
            if (slot) slot->Bind();
    }
    // Bind may run again on the same window; the empty check keeps a second run from registering
    // the listener twice and handling each update twice.
    if (_listeners.empty()) {
        _listeners.push_back(Listen(QMGameEvent::GAME_FISHING_FISH_STATE_UPDATE, this,
                                    &SubPageFishingDetailView::ListenerFishingFishStateUpdate));
    }
    // The waiting routine loops without end, so a running one is stopped first; otherwise two
    // loops would write different dots to the same label.
    if (_ongoing.IsRunning()) StopRoutine(_ongoing);
    // The routine starts here only when the window is already active. If it is not, the flag
    // leaves the start to Open, which runs it once the base opening has finished.
    _waitingPending = !isActiveAndEnabled();
    if (!_waitingPending) _ongoing = StartRoutine(ShowOngoingStep());
}

engine::Routine SubPageFishingDetailView::Open() {
    co_await InstantWindow::Open();
    if (_waitingPending) {
        // Cleared before the start, so the pending request is used up once.
        _waitingPending = false;
        _ongoing = StartRoutine(ShowOngoingStep());
    }
}

void SubPageFishingDetailView::OnDestroy() {
    _listeners.clear();
    InstantWindow::OnDestroy();
}

void SubPageFishingDetailView::OnReel() {
    // The overlay stays until ListenerFishingFishStateUpdate lowers it, which that listener does
    // first for whatever state the server reports.
    LoadingShortTransition::StartLoading(true);
    if (auto* socket = SocketHandler::Instance()) socket->SendFishingReel();
}

// Reads the blink phase back from the button's colour, as the routine keeps it in a local
// variable. A missing image counts as not orange.
bool SubPageFishingDetailView::ReelIsOrange() const {
    return reelItInButtonImage && reelItInButtonImage->color() == reelItInButtonSpriteOrange;
}

// Sets the waiting look, then animates the label. It has no end of its own, so
// OnGetResultStateIsReelIt or a new Bind has to stop it.
engine::Routine SubPageFishingDetailView::ShowOngoingStep() {
    if (chatBoxText) chatBoxText->SetText(F.waiting);
    _fishmanState = "FishmanSitAvatarAnimation";
    if (buttonTextOngoing) buttonTextOngoing->SetActive(true);
    if (buttonTextComplete) buttonTextComplete->SetActive(false);
    if (fishmanEyeButtonImage) fishmanEyeButtonImage->SetColor(fishmanEyeButtonSpriteOngoing);
    // The player cannot reel until the server reports REEL, when ShowCompleteStep makes the button
    // usable again.
    if (reelItInButton) reelItInButton->SetInteractable(false);
    static constexpr const char* dots[] = {"", ".", "..", "..."};
    // The index runs 0, 1, 2, 3 and back to 0, so the label gains up to three dots and then starts
    // again with none, one step every LabelStep.
    for (size_t i = 0;; i = (i + 1) % 4) {
        if (buttonTextOngoingText) buttonTextOngoingText->SetText(Utils::Format(F.catching, dots[i]));
        co_await engine::Seconds(LabelStep);
    }
}

void SubPageFishingDetailView::OnGetResultStateIsReelIt() {
    // The dots loop must end before the ready look replaces the waiting one.
    if (_ongoing.IsRunning()) StopRoutine(_ongoing);
    StartRoutine(ShowCompleteStep());
}

// Counterpart of ShowOngoingStep: undoes its button lock and label choice, then blinks the button.
// Orange comes first and each colour lasts one BlinkStep, so a full cycle takes two.
engine::Routine SubPageFishingDetailView::ShowCompleteStep() {
    if (chatBoxText) chatBoxText->SetText(F.caught);
    _fishmanState = "FishmanSitGotAvatarAnimation";
    if (reelItInButton) reelItInButton->SetInteractable(true);
    if (fishmanEyeButtonImage) fishmanEyeButtonImage->SetColor(fishmanEyeButtonSpriteComplete);
    if (buttonTextOngoing) buttonTextOngoing->SetActive(false);
    if (buttonTextComplete) buttonTextComplete->SetActive(true);
    bool orange = true;
    for (;;) {
        if (reelItInButtonImage)
            reelItInButtonImage->SetColor(orange ? reelItInButtonSpriteOrange : reelItInButtonSpriteBlue);
        co_await engine::Seconds(BlinkStep);
        orange = !orange;
    }
}

void SubPageFishingDetailView::ListenerFishingFishStateUpdate(::Response_FishStateUpdate update) {
    // Lowered before the state is looked at, so a state that the switch ignores still gives the
    // screen back to the player.
    LoadingShortTransition::EndLoading();
    switch (update.fish_state()) {
        case ::Response_FishStateUpdate_FishState_REEL:
            OnGetResultStateIsReelIt();
            break;
        case ::Response_FishStateUpdate_FishState_WIN: {
            // This window is closed before the result opens, since CloseTop would otherwise remove
            // the result window.
            Windows::CloseTop();
            // A win without a fish goes to the regular window, which closes itself.
            std::optional<::Fish> fish;
            // Reading an absent protobuf message field gives a default instance, so without this
            // test a win without a fish would be shown as a blank one.
            if (update.has_fish()) fish = update.fish();
            // A log count of exactly 1 marks a first catch and selects the new-fish window; a
            // count of 2 or more, or 0, goes to the regular one.
            if (fish && fish->fish_log_count() == 1) {
                Windows::Open<SubPageFishingNewRewardShowTransition>(fish);
            } else {
                Windows::Open<SubPageFishingRewardShowTransition>(fish);
            }
            break;
        }
        case ::Response_FishStateUpdate_FishState_LOSE:
            Windows::CloseTop();
            Windows::Open<SubPageFishingLoseShowTransition>();
            break;
        default:
            break;
    }
}

// ---- help

void SubPageFishingHelpView::Build() {
    auto window = Kit::Window(*this, 560, 400).Title(F.helpTitle).Text(F.helpBody);
    auto buttons = Kit::ButtonRow(window.Body());
    buttonGoNow = Kit::Primary(buttons, "buttonGoNow").Label(F.goNow).OnClick(this, [] {
        if (auto* socket = SocketHandler::Instance())
            socket->JoinRoomTypeEnv(FishingWharfRoom, false, ::STOP);
        Windows::CloseTop();
    });
    buttonClose = Kit::Close(window, "buttonClose");
}

// Title and text are fixed in Build, so there is no data to fill in.
void SubPageFishingHelpView::Bind() {}

// ---- fisherman's introduction

SubPageFishermanIntroView::SubPageFishermanIntroView()
    : fisherrmanText{F.introLine1, F.introLine2, F.introLine3} {}

void SubPageFishermanIntroView::Build() {
    SetPopupCanvas(Kit::Canvas(*gameObject(), Kit::Reference::Upright));
    auto box = Kit::Dialogue(*gameObject(), Kit::DialogueLayout::Upright, ActivityTexts.mayor.next,
                             ActivityTexts.mayor.fastForward, _dialogue);
    texts = box.texts;
    buttonFastForward = box.fastForward.OnClick(this, &SubPageFishermanIntroView::OnFastForward);
    buttonNext = box.next.OnClick(this, &SubPageFishermanIntroView::OnNext);
}

void SubPageFishermanIntroView::Bind() {
    // Clears the dialogue and returns to the first line, so a window that is bound again tells the
    // introduction from the start.
    _dialogue.Clear();
    currentIndex = 0;
    _dialogue.Type(fisherrmanText[0], fisherrmanText[0]);
}

void SubPageFishermanIntroView::OnNext() {
    ++currentIndex;
    if (currentIndex >= static_cast<int>(fisherrmanText.size())) {
        Windows::CloseTop();
        Windows::Open<SubPageFishingBuyBaitTransition>();
        return;
    }
    const auto& line = fisherrmanText[static_cast<size_t>(currentIndex)];
    _dialogue.Type(line, line);
}

void SubPageFishermanIntroView::OnFastForward() {
    // OnNext is handed over as the callback, so an advance made through it passes the same
    // end-of-text test as the next button.
    _dialogue.FastForward([this] { OnNext(); });
}

// ---- bait rows

void BaitRowItemView::Bind(const ::Bait& bait, engine::rx::Observer<uint64_t> observer) {
    // The bait and the observer are kept because OnBuy needs the price, currency and id when the
    // button is clicked.
    baitData = bait;
    observerForClickBuy = std::move(observer);
    // Marks the row as holding a bait; DisableView leaves rows without one alone.
    _bound = true;
    // Undoes what DisableView did for an earlier choice, so a row bound again is fully visible and
    // can be bought from.
    _buyLive = true;
    if (canvasGroup) {
        canvasGroup->SetAlpha(1);
        canvasGroup->interactable = true;
    }
    if (imageOfBait) {
        imageOfBait->SetSprite(SpriteLoader::Instance().LoadBaitIconThumbnail(bait.bait_path()));
        // Must follow SetSprite, because the native size is taken from the sprite being shown.
        imageOfBait->SetNativeSize();
    }
    if (baitNameText) baitNameText->SetText(bait.bait_name());
    const std::string price = Utils::StringExtension::ToMoneyTypeB(int64_t{bait.bait_currency_amount()});
    if (baitPriceText) baitPriceText->SetText(price);
    if (baitPriceBoughtText) baitPriceBoughtText->SetText(price);
    // Any currency other than CASH is treated as coins, here for the colour and in OnBuy for the
    // balance, so the two must stay in step.
    const bool cash = bait.bait_currency_type() == ::CASH;
    const engine::Color colour = cash ? colorCurrencyCash : colorCurrencyCoin;
    if (imageOfCurrecy) imageOfCurrecy->SetColor(colour);
    if (imageOfCurrecyBought) imageOfCurrecyBought->SetColor(colour);
    if (baitPriceText) baitPriceText->SetColor(colour);
    // Brings back the buy button and hides the bought mark, the reverse of the swap at the end of
    // OnBuy.
    if (textBought) textBought->gameObject()->SetActive(false);
    if (buttonBuy) buttonBuy->gameObject()->SetActive(true);
}

void BaitRowItemView::OnBuy() {
    // A second lock beside the canvas group, so a row that was ruled out ignores a click even when
    // it has no group.
    if (!_buyLive) return;
    auto* world = GameController::Instance();
    if (!world) return;
    // Held as 64 bits to match the balances it is compared with.
    const int64_t price = baitData.bait_currency_amount();
    if (baitData.bait_currency_type() == ::CASH) {
        // Checked against the local balance before anything is chosen. With a price of 500 and 320
        // held, the notice reports 180 missing and the row stays available.
        if (world->CashValue.Value() < price) {
            NotEnoughCurrencyNotice::Show(
                Networks::Factory::SaturatingSubtract64(price, world->CashValue.Value()), true);
            return;
        }
    } else if (world->GoldValue.Value() < price) {
        NotEnoughCurrencyNotice::Show(
            Networks::Factory::SaturatingSubtract64(price, world->GoldValue.Value()), false);
        return;
    }
    // Nothing is bought yet. The id goes to the window's OnChosen, and the request to the server
    // waits for the begin button.
    observerForClickBuy.OnNext(baitData.bait_id());
    if (textBought) textBought->gameObject()->SetActive(true);
    if (buttonBuy) buttonBuy->gameObject()->SetActive(false);
}

// The id names the bait that was chosen, so the row holding it stays as it is and the others are
// switched off. With baits 4, 5 and 6 and id 5, rows 4 and 6 fade to 0.6 and stop reacting.
void BaitRowItemView::DisableView(uint64_t baitId) {
    if (!_bound || baitData.bait_id() == baitId) return;
    _buyLive = false;
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.6f);
        canvasGroup->interactable = false;
    }
}

// ---- bait window

void SubPageFishingBuyBaitView::Build() {
    auto window = Kit::Window(*this, 640, 600).Title(F.baitTitle);
    auto body = window.Body();
    // The rows are made once, in a fixed number and before the baits are known; Bind later shows
    // as many as it has baits for.
    for (int i = 0; i < RowCount; ++i) {
        auto cell = Kit::ListCell(body, "BaitRow" + std::to_string(i)).Prefer(-1, 110);
        auto* row = cell.gameObject()->AddComponent<BaitRowItemView>();
        row->canvasGroup = Kit::FadeGroup(*cell.gameObject());
        row->imageOfBait = ui::Picture(cell, "imageOfBait").Preserve().Prefer(80, 80).Decor().component();
        row->baitNameText =
            ui::Text(cell, "baitNameText").Style(Kit::Text::Label).Prefer(190, 60).component();
        row->imageOfCurrecy = ui::Picture(cell, "imageOfCurrecy").Prefer(28, 28).Decor().component();
        row->baitPriceText =
            ui::Text(cell, "baitPriceText").Style(Kit::Text::Label).Prefer(100, 60).component();
        row->buttonBuy = Kit::Primary(cell, "buttonBuy")
                             .Size(130, 64)
                             .Label(F.buyBait)
                             .OnClick(row, &BaitRowItemView::OnBuy);
        row->textBought = ui::Text(cell, "textBought")
                              .Value(F.bought)
                              .Style(Kit::Text::Heading)
                              .Prefer(130, 64)
                              .Shown(false)
                              .component();
        // These name the same widgets as the ordinary picture and price, so the writes Bind makes
        // to both pairs land on one picture and one text.
        row->imageOfCurrecyBought = row->imageOfCurrecy;
        row->baitPriceBoughtText = row->baitPriceText;
        // Rows without a bait stay empty.
        cell.gameObject()->SetActive(false);
        baitItemRowViews.emplace_back(row);
    }
    auto buttons = Kit::ButtonRow(body);
    buttonFishBookLog =
        Kit::Secondary(buttons, "buttonFishBookLog").Label(F.fishBook).OnClick(this, [] { OpenFishBook(); });
    auto begin = Kit::Primary(buttons, "buttonBeginFishing")
                     .Label(F.begin)
                     .OnClick(this, &SubPageFishingBuyBaitView::OnBegin);
    buttonBeginFishing = begin.component();
    buttonBeginFishingImage = begin.gameObject()->GetComponent<engine::ui::Image>();
    buttonClose = Kit::Close(window, "buttonClose");
}

void SubPageFishingBuyBaitView::Bind() {
    if (_listeners.empty()) {
        _listeners.push_back(Listen(QMGameEvent::GAME_FISHING_BUY_BAIT_RESULT, this,
                                    &SubPageFishingBuyBaitView::ListenerFishingBuyBaitResult));
    }
    // Each Bind begins with a new subject and no choice. The rows are then given an observer of
    // this subject, so their clicks reach the subscription made below.
    subjectBuyBait.emplace();
    baitIdWillBuy = 0;
    if (buttonBeginFishingImage) buttonBeginFishingImage->SetColor(buttonBeginFishingImageDisable);
    // Locked until OnChosen runs, which keeps the begin button from sending the placeholder id 0.
    if (buttonBeginFishing) buttonBeginFishing->SetInteractable(false);
    auto* world = GameController::Instance();
    // With no world or no baits there is nothing to offer. The window only notes this here and
    // closes in Open, after the opening step, since CloseTop acts on the topmost window.
    _closeWhenShown = !world || world->ListBait.empty();
    if (_closeWhenShown) return;
    // The callback holds a Ref and tests it before use instead of relying on a bare pointer to the
    // window.
    engine::Ref<SubPageFishingBuyBaitView> self(this);
    subjectBuyBait->AsObservable()
        .Subscribe([self](const uint64_t& id) {
            if (self) self->OnChosen(id);
        })
        .AddTo(this);
    // Stops at the shorter of the two lists. With three rows, five baits would show the first
    // three, and two baits would leave the last row hidden.
    for (size_t i = 0; i < baitItemRowViews.size() && i < world->ListBait.size(); ++i) {
        if (!baitItemRowViews[i]) continue;
        baitItemRowViews[i]->gameObject()->SetActive(true);
        baitItemRowViews[i]->Bind(world->ListBait[i], subjectBuyBait->AsObserver());
    }
}

engine::Routine SubPageFishingBuyBaitView::Open() {
    co_await InstantWindow::Open();
    if (_closeWhenShown) Windows::CloseTop();
}

void SubPageFishingBuyBaitView::OnDestroy() {
    _listeners.clear();
    InstantWindow::OnDestroy();
}

void SubPageFishingBuyBaitView::OnChosen(uint64_t baitId) {
    // Settles the choice until the next Bind: the other rows are locked below, and the chosen row
    // replaces its own buy button with the bought mark.
    baitIdWillBuy = baitId;
    if (buttonBeginFishingImage) buttonBeginFishingImage->SetColor(buttonBeginFishingImageEnable);
    if (buttonBeginFishing) buttonBeginFishing->SetInteractable(true);
    for (const auto& row : baitItemRowViews)
        if (row) row->DisableView(baitId);
}

void SubPageFishingBuyBaitView::OnBegin() {
    // Purchase and cast go out as one request. ListenerFishingBuyBaitResult lowers the overlay and
    // decides which window follows.
    LoadingShortTransition::StartLoading(true);
    if (auto* socket = SocketHandler::Instance()) socket->SendBuyBaitAndFishing(baitIdWillBuy);
}

void SubPageFishingBuyBaitView::ListenerFishingBuyBaitResult(FishingBuyBaitResult result) {
    LoadingShortTransition::EndLoading();
    // The bait window closes on every result, before the error is looked at. Success then opens
    // the detail window, a shortage shows a notice, and other errors open nothing.
    Windows::CloseTop();
    auto* world = GameController::Instance();
    if (!world) return;
    // The answer is matched to a price through the id remembered from the choice. If the list no
    // longer holds that bait, the shortage cases show no notice.
    const auto chosen = std::find_if(world->ListBait.begin(), world->ListBait.end(),
                                     [this](const ::Bait& bait) { return bait.bait_id() == baitIdWillBuy; });
    switch (result.Error) {
        case ErrorType::None:
            Windows::Open<SubPageFishingDetailTransition>();
            break;
        case ErrorType::InsufficientCash:
        case ErrorType::InsufficientCoin:
            if (chosen != world->ListBait.end()) {
                // The server names the currency that ran short, and that picks the balance to
                // subtract: with a price of 200 and 150 coins held, the notice reports 50 coins.
                const bool cash = result.Error == ErrorType::InsufficientCash;
                const int64_t held = cash ? world->CashValue.Value() : world->GoldValue.Value();
                NotEnoughCurrencyNotice::Show(
                    Networks::Factory::SaturatingSubtract64(chosen->bait_currency_amount(), held), cash);
            }
            break;
        default:
            break;
    }
}

// ---- idle fisherman

void SubPageFishingIdleFishermanView::Build() {
    auto window = Kit::Window(*this, 600, 520).Title(F.idleTitle);
    auto body = window.Body();
    textTime = ui::Text(body, "textTime").Style(Kit::Text::Figure).Prefer(-1, 80).component();
    auto buttons = Kit::ButtonRow(body);
    buttonFishBookLog =
        Kit::Secondary(buttons, "buttonFishBookLog").Label(F.fishBook).OnClick(this, [] { OpenFishBook(); });
    auto rush = Kit::Primary(buttons, "buttonRush").OnClick(this, [this] {
        auto* world = GameController::Instance();
        // The price is read at the click, so the confirmation shows the current one. The observer
        // leads the answer back to this window's subject, and so to OnRushConfirmed.
        Windows::Open<SubPageRushOngoingTransition>(std::optional(subjectForConfirmRush.AsObserver()),
                                                    world ? world->CashNeedForFishRush : 0);
    });
    buttonRush = rush.component();
    textCashRush = rush.LabelText().component();
    buttonClose = Kit::Close(window, "buttonClose");
    engine::Ref<SubPageFishingIdleFishermanView> self(this);
    // Subscribed in Build and not in Bind, because Bind may run again and each further
    // subscription would send another rush request for a single yes.
    subjectForConfirmRush.AsObservable()
        .Subscribe([self](const engine::rx::Unit&) {
            if (self) self->OnRushConfirmed();
        })
        .AddTo(this);
}

void SubPageFishingIdleFishermanView::Bind(::FishCast cast) {
    if (_listeners.empty()) {
        _listeners.push_back(Listen(QMGameEvent::GAME_FISHING_FISH_CAST_UPDATE, this,
                                    &SubPageFishingIdleFishermanView::ListenerFishCastLogUpdate));
        _listeners.push_back(Listen(QMGameEvent::GAME_FISHING_FISH_CAST_RUSH_RESULT, this,
                                    &SubPageFishingIdleFishermanView::ListenerFishCastRushUpdate));
    }
    // Seconds from now to the cast's time, subtracted with saturation so extreme values cannot
    // wrap around.
    const int64_t remaining = Networks::Factory::SaturatingSubtract64(
        cast.fish_cast_date_time().seconds(), Utilities::RuntimeUtils::UnixTimeNowSeconds());
    if (_countdown.IsRunning()) StopRoutine(_countdown);
    // A time already past counts as zero: an end at 1000 gives 60 when it is 940 now, and 0 when
    // it is 1010. The value is kept as pending, so Open can start the countdown if the window is
    // not active yet.
    _pendingCountdown = std::max<int64_t>(remaining, 0);
    if (isActiveAndEnabled()) {
        _countdown = StartRoutine(CountdownForChangeState(*_pendingCountdown));
        _pendingCountdown.reset();
    }
    auto* world = GameController::Instance();
    if (textCashRush) {
        textCashRush->SetText(Utils::Format(
            F.rush, Utils::StringExtension::ToMoneyTypeB(int64_t{world ? world->CashNeedForFishRush : 0})));
    }
}

engine::Routine SubPageFishingIdleFishermanView::Open() {
    co_await InstantWindow::Open();
    // Holds a value only when Bind ran before the window was active; otherwise the countdown is
    // already running.
    if (_pendingCountdown) {
        _countdown = StartRoutine(CountdownForChangeState(*_pendingCountdown));
        _pendingCountdown.reset();
    }
}

void SubPageFishingIdleFishermanView::OnDestroy() {
    _listeners.clear();
    if (_countdown.IsRunning()) StopRoutine(_countdown);
    InstantWindow::OnDestroy();
}

// Counts by itself, one step for each second waited, without reading the clock again. From 2 it
// shows 2, 1 and 0 and then ends. Reaching zero opens nothing: the window moves on when the server
// reports a NEW cast.
engine::Routine SubPageFishingIdleFishermanView::CountdownForChangeState(int64_t remaining) {
    if (textTime) textTime->SetText(Utils::TimeSpanExtension::ToTimeShortMinuteFormatString(remaining));
    while (remaining > 0) {
        co_await engine::Seconds(1);
        --remaining;
        if (textTime) textTime->SetText(Utils::TimeSpanExtension::ToTimeShortMinuteFormatString(remaining));
    }
}

void SubPageFishingIdleFishermanView::OnRushConfirmed() {
    auto* world = GameController::Instance();
    if (!world) return;
    // Balance and price are read again here, after the confirmation. With a price of 50 and 30
    // held, the notice asks for 20 cash and no request is sent.
    if (world->CashValue.Value() < world->CashNeedForFishRush) {
        NotEnoughCurrencyNotice::Show(
            Networks::Factory::SaturatingSubtract64(world->CashNeedForFishRush, world->CashValue.Value()),
            true);
        return;
    }
    LoadingShortTransition::StartLoading(true);
    if (auto* socket = SocketHandler::Instance()) socket->SendRequestRushFishCast();
}

void SubPageFishingIdleFishermanView::ListenerFishCastLogUpdate(::FishCast cast) {
    // NEW means the fisherman can be sent out again; other states leave the countdown window as it
    // is.
    if (cast.fish_cast_state() != ::FishCast_FishCastState_NEW) return;
    Windows::CloseTop();
    Windows::Open<SubPageFishingBuyBaitTransition>();
}

void SubPageFishingIdleFishermanView::ListenerFishCastRushUpdate(::Response_FishCastRush answer) {
    LoadingShortTransition::EndLoading();
    auto* world = GameController::Instance();
    if (!world) return;
    // The enum's zero value stands for no error.
    if (answer.error() != ::Error{}) {
        // An error although the cash would suffice has another cause, so the shortage notice is
        // skipped and the countdown window stays open.
        if (world->CashValue.Value() >= world->CashNeedForFishRush) return;
        NotEnoughCurrencyNotice::Show(
            Networks::Factory::SaturatingSubtract64(world->CashNeedForFishRush, world->CashValue.Value()),
            true);
        return;
    }
    Windows::CloseTop();
    // The balance is replaced by the server's figure instead of being reduced locally, so both
    // sides agree after the rush.
    world->CashValue.SetValue(answer.user_cash());
    // The header is the object CurrentCast asks, so it is given the new cast before the bait
    // window opens.
    if (auto* header = world->HeaderTopGroupAView.Get())
        header->ListenerFishCastLogUpdate(answer.fish_cast());
    Windows::Open<SubPageFishingBuyBaitTransition>();
}

// ---- rush confirmation

SubPageRushOngoingView::SubPageRushOngoingView() : FORMAT_FOR_RUSH_THE_ACTION(F.rushFormat) {}

void SubPageRushOngoingView::Build() {
    auto window = Kit::Window(*this, 560, 380);
    auto question = Kit::Question(window, "textDetail");
    textDetail = question.detail;
    auto buttons = question.answers;
    buttonNo = Kit::Secondary(buttons, "buttonNo").Label(F.no).OnClick(this, [] { Windows::CloseTop(); });
    buttonYes = Kit::Primary(buttons, "buttonYes").Label(F.yes).OnClick(this, [this] {
        // Closes itself before passing the answer on. The receiver may open a not-enough-cash
        // notice, and a CloseTop made afterwards would remove that notice instead of this window.
        Windows::CloseTop();
        _yes.OnNext(engine::rx::Unit{});
    });
}

void SubPageRushOngoingView::Bind(engine::rx::Observer<engine::rx::Unit> observerForClickYes,
                                  int32_t cashRush) {
    _yes = std::move(observerForClickYes);
    if (textDetail) {
        textDetail->SetText(Utils::Format(FORMAT_FOR_RUSH_THE_ACTION,
                                          Utils::StringExtension::ToMoneyTypeB(int64_t{cashRush})));
    }
}

// ---- fish windows

FishRewardWindow::FishRewardWindow()
    : textColorsString{F.rarityColours[0], F.rarityColours[1], F.rarityColours[2]},
      stringsText{F.rarityNames[0], F.rarityNames[1], F.rarityNames[2]} {}

// Layout shared by both fish windows. The flag selects title, height and whether the card has a
// description, so textDescription stays unset in the regular window.
void FishRewardWindow::BuildCommon(bool withDescription) {
    auto window = Kit::Window(*this, 600, withDescription ? 640 : 580)
                      .Title(withDescription ? F.newFishTitle : F.caughtTitle);
    auto card = RewardCard::Build(window.Body(), "imageFishIcon", withDescription, Kit::Text::Label, 90);
    imageFishIcon = card.picture;
    textName = card.name;
    if (card.description) textDescription = card.description;
    auto buttons = card.buttons;
    buttonShare =
        Kit::Secondary(buttons, "buttonShare").Label(F.share).OnClick(this, &FishRewardWindow::ShareMethod);
    // Closing carries the round on: Continue opens the countdown or the bait window after this one
    // is gone.
    buttonClose = Kit::Primary(buttons, "buttonClose").Label(ActivityTexts.close).OnClick(this, [] {
        FishingCycle::Continue();
    });
}

void FishRewardWindow::Bind(std::optional<::Fish> fish) {
    _fish = std::move(fish);
    // With no fish the rest of Bind is skipped, so there is no sound, no log entry and no text,
    // and Open closes the window.
    _closeWhenShown = !_fish;
    if (!_fish) return;
    Play(Sound::CommonSoundType::Caught_A_Fish);
    // Keeps the local fish log in step with the catch, provided one is present; without it the
    // window still shows the fish.
    if (auto* world = GameController::Instance(); world && world->FishLogResult) {
        auto& log = *world->FishLogResult;
        const auto& logs = log.FishLogs();
        // Entries are matched by fish id, and empty pointers are passed over. A known fish updates
        // its entry and a new one is appended, so a repeated catch adds no second entry.
        const auto entry = std::find_if(logs.begin(), logs.end(), [this](const auto& e) {
            return e && e->Fish.fish_id() == _fish->fish_id();
        });
        if (entry != logs.end()) {
            (*entry)->UpdateToNew(*_fish);
        } else {
            log.AppendFishLog(std::make_shared<Domain::Fishing::FishLog>(*_fish, true));
        }
    }
    // The subclass decides here which texts receive the name and the rarity.
    Fill(*_fish);
}

engine::Routine FishRewardWindow::Open() {
    co_await InstantWindow::Open();
    // Uses CloseTop and not Continue, so a win without a fish ends here without opening the next
    // window.
    if (_closeWhenShown) Windows::CloseTop();
}

void FishRewardWindow::ShareMethod() {
    Social::ShareReward(
        *this, {::Request_ReferralLink_Source_SHARE_FISH_REEL, F.shareFile, F.shareSubject, F.shareText});
}

void SubPageFishingRewardShowView::Build() {
    BuildCommon(false);
}

void SubPageFishingRewardShowView::Fill(const ::Fish& fish) {
    if (imageFishIcon)
        imageFishIcon->SetSprite(SpriteLoader::Instance().LoadFishIconThumbnail(fish.fish_path()));
    if (textName) {
        const int category = fish.fish_category();
        // Name, colour and rarity go into one line. The colour is passed as a format argument, so
        // the format text decides which part it applies to.
        textName->SetText(Utils::Format(F.caughtName, fish.fish_name(), FishingCycle::RarityColour(category),
                                        FishingCycle::RarityName(category, stringsText)));
    }
}

void SubPageFishingNewRewardShowView::Build() {
    BuildCommon(true);
}

void SubPageFishingNewRewardShowView::Fill(const ::Fish& fish) {
    if (imageFishIcon) {
        imageFishIcon->SetEnabled(true);
        imageFishIcon->SetSprite(SpriteLoader::Instance().LoadFishIconThumbnail(fish.fish_path()));
    }
    if (textName) textName->SetText(fish.fish_name());
    const int category = fish.fish_category();
    if (textDescription) {
        // Here the name stands alone and the rarity goes into the description, so this format
        // takes two arguments where the regular window's takes three.
        textDescription->SetText(Utils::Format(F.newFishDescription, FishingCycle::RarityColour(category),
                                               FishingCycle::RarityName(category, stringsText)));
    }
}

// ---- fish lost

void SubPageFishingLoseShowView::Build() {
    auto window = Kit::Window(*this, 560, 380).Title(F.loseTitle).Text(F.loseBody);
    auto buttons = Kit::ButtonRow(window.Body());
    // Trying again does not cast directly; Continue checks the cast state and may lead to the
    // countdown instead of the bait.
    buttonTryAgain = Kit::Primary(buttons, "buttonTryAgain").Label(F.tryAgain).OnClick(this, [] {
        FishingCycle::Continue();
    });
    buttonClose = Kit::Close(window, "buttonClose");
}

void SubPageFishingLoseShowView::Bind() {}

// ---- coin payout

void SubPageFishingCompleteCoinView::Build() {
    auto window = Kit::Window(*this, 560, 420).Title(F.coinTitle);
    textCoinReward = Kit::CoinLabel(window.Body(), "textCoinReward").component();
    goldCount = ui::Text(window.Body(), "goldCount").Style(Kit::Text::Caption).Prefer(-1, 36).component();
    auto buttons = Kit::ButtonRow(window.Body());
    buttonClose = Kit::Primary(buttons, "buttonClose").Label(ActivityTexts.close).OnClick(this, [] {
        FishingCycle::Continue();
    });
}

void SubPageFishingCompleteCoinView::Bind(int32_t coins) {
    // Drops the subscription of an earlier Bind first, so the old one is gone even when there is
    // no world to subscribe to.
    _gold.Set(engine::rx::Disposable{});
    if (auto* world = GameController::Instance()) {
        // The callback captures the label and not the window, and tests it before writing.
        engine::Ref<engine::ui::Text> count = goldCount;
        // This line follows the balance for as long as the subscription lasts, while
        // textCoinReward below shows the fixed payout given to Bind.
        _gold.Set(world->GoldValue.Subscribe([count](const int64_t& gold) {
            if (count) count->SetText(Utils::StringExtension::ToMoneyTypeB(gold));
        }));
    }
    Play(Sound::CommonSoundType::Coin_Splash_Reward);
    if (textCoinReward) textCoinReward->SetText(Utils::StringExtension::ToMoneyTypeB(int64_t{coins}));
}
