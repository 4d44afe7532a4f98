/*
 * Builds a handful of small popups and turns their clicks into socket requests or a close. Build
 * creates the widgets and wires the buttons; Bind then fills them for one opening, and the click
 * handlers act on what Bind stored. The seed window has a longer path: Bind asks the server for
 * the price, the reply event stores it in the GameController, and the buy click compares it with
 * the gold balance. Singletons and bound widgets are tested before use, so a missing one skips
 * that step instead of crashing.
 */
#include "activities/PlantingWindows.h"

#include "activities/ActivityTexts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
#include "foundation/CompositeFormat.h"
#include "foundation/Listen.h"
#include "foundation/StringExtension.h"
#include "net/EventCenter.h"
#include "net/Factory/NumberConversion.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shop/NotEnoughCurrencyNotice.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;
const auto& A = ActivityTexts;

// Rich is on because the callers' templates may carry colour tags; wrapping lets longer translated
// or filled-in sentences run over several lines.
ui::TextNode BodyText(ui::Node parent, std::string name) {
    return ui::Text(parent, std::move(name)).Rich().Wrap(true).Style(Kit::Text::Body).Prefer(-1, 140);
}

}  // namespace

// ---- seed

void SubPagePlantingBuySeedsView::Build() {
    auto window = Kit::Window(*this, 560, 420).Title(A.seeds.title).Text(A.seeds.body);
    coinSeedPriceText = Kit::CoinLabel(window.Body(), "coinSeedPriceText").component();
    auto buttons = Kit::ButtonRow(window.Body());
    buyCoinSeedButton = Kit::Primary(buttons, "buyCoinSeedButton")
                            .Label(A.seeds.buy)
                            .OnClick(this, &SubPagePlantingBuySeedsView::OnBuy);
    closeButton = Kit::Close(window, "closeButton");
}

// The buy button stays disabled from here until the price reply arrives, so a click cannot be
// judged against a price left over from an earlier opening.
void SubPagePlantingBuySeedsView::Bind(int32_t potIndex) {
    _potIndex = potIndex;
    if (buyCoinSeedButton) buyCoinSeedButton->SetInteractable(false);
    // Binding again keeps the one subscription; a second would run the handler twice for one
    // reply. It is made before the request goes out, so the reply cannot come before anyone
    // listens.
    if (_listeners.empty()) {
        _listeners.push_back(Listen(QMGameEvent::POT_SEED_COIN_RESPONSE, this,
                                    &SubPagePlantingBuySeedsView::ListenerForSeedCoin));
    }
    if (auto* socket = SocketHandler::Instance()) socket->SendRequestGetPotCoin();
}

void SubPagePlantingBuySeedsView::OnDestroy() {
    // Ends the subscription with the window, so a price that arrives later is not delivered to a
    // window that is gone.
    _listeners.clear();
    InstantWindow::OnDestroy();
}

// Answers the request sent by Bind. The price goes into the world object, where OnBuy reads it,
// and not into this window; the label is just a display of it.
void SubPagePlantingBuySeedsView::ListenerForSeedCoin(int32_t price) {
    if (buyCoinSeedButton) buyCoinSeedButton->SetInteractable(true);
    if (auto* world = GameController::Instance()) world->CoinForBuySeed = price;
    if (coinSeedPriceText) coinSeedPriceText->SetText(Utils::StringExtension::ToMoneyTypeB(int64_t{price}));
}

// A balance equal to the price is enough. With 120 gold and a price of 200, the notice reports 80
// missing, no request is sent and this window stays open. With 200 gold the request goes out for
// the pot given to Bind.
void SubPagePlantingBuySeedsView::OnBuy() {
    auto* world = GameController::Instance();
    if (!world) return;
    const int64_t balance = world->GoldValue.Value();
    if (balance < world->CoinForBuySeed) {
        // The saturating subtraction holds the shortage at the limit of its type instead of
        // letting it wrap.
        NotEnoughCurrencyNotice::Show(Networks::Factory::SaturatingSubtract64(world->CoinForBuySeed, balance),
                                      false);
        return;
    }
    // The loading overlay goes up before the request, so it already covers the window while the
    // answer is awaited.
    LoadingShortTransition::StartLoading(true);
    if (auto* socket = SocketHandler::Instance()) socket->SendRequestBuySeedToPotId(_potIndex);
}

// ---- fertiliser confirmation

void SubPagePlantingFertiliserConfirmView::Build() {
    auto window = Kit::Window(*this, 600, 440).Title(A.fertiliserConfirm.title);
    textRush = BodyText(window.Body(), "textRush").component();
    auto buttons = Kit::ButtonRow(window.Body());
    confirmButton = Kit::Primary(buttons, "confirmButton")
                        .Label(A.fertiliserConfirm.confirm)
                        .OnClick(this, &SubPagePlantingFertiliserConfirmView::OnConfirm);
    // The close button gets its own handler in place of the standard close, because OnClose may
    // refuse during the tutorial.
    closeButton = Kit::Close(window, "closeButton", this, &SubPagePlantingFertiliserConfirmView::OnClose);
}

// Stores the observer that OnConfirm will notify. The text names the minutes from the world's
// fertiliser setting, or 0 when there is no world.
void SubPagePlantingFertiliserConfirmView::Bind(engine::rx::Observer<engine::rx::Unit> confirm) {
    _confirm = std::move(confirm);
    auto* world = GameController::Instance();
    if (textRush)
        textRush->SetText(Utils::Format(A.fertiliserConfirm.body, world ? world->PotFertilizerMinute : 0));
}

void SubPagePlantingFertiliserConfirmView::OnConfirm() {
    // The observer runs while this window is still up, and CloseTop comes after it. A subscriber
    // should therefore leave this window on top, since CloseTop acts on whatever is there by then.
    _confirm.OnNext(engine::rx::Unit{});
    Windows::CloseTop();
}

void SubPagePlantingFertiliserConfirmView::OnClose() {
    // The tutorial's dose must be given: the window is left only by confirming.
    if (TutorialController::DoingTutorial()) return;
    Windows::CloseTop();
}

// ---- harvest confirmation

void SubPagePlantingHarvestConfirmView::Build() {
    auto window = Kit::Window(*this, 600, 520);
    titleText = window.TitleText().component();
    detailText = BodyText(window.Body(), "detailText").component();
    warningText = ui::Text(window.Body(), "warningText")
                      .Wrap(true)
                      .Style(Kit::Text::Refusal)
                      .Prefer(-1, 70)
                      .component();
    auto buttons = Kit::ButtonRow(window.Body());
    confirmButton = Kit::Primary(buttons, "confirmButton")
                        .Label(A.harvestConfirm.confirm)
                        .OnClick(this, &SubPagePlantingHarvestConfirmView::OnConfirm);
    closeButton = Kit::Close(window, "closeButton");
}

// One window serves both questions: `sell` picks the texts here and is kept for the request in
// OnConfirm. A null pot leaves the texts as they were, and OnConfirm then does nothing.
void SubPagePlantingHarvestConfirmView::Bind(std::shared_ptr<PotModel> pot, bool sell) {
    _pot = std::move(pot);
    _sell = sell;
    if (!_pot) return;
    const auto& T = A.harvestConfirm;
    const auto& plant = _pot->CurrentPlant;
    // A pot without a plant gives an empty name and counts as not rare.
    const std::string name = plant ? plant->PlantName : std::string();
    const bool rare = plant && plant->PlantRarityCategory == ::RARE;
    const char* mark = rare ? T.rareMark : "";
    if (sell) {
        if (warningText) warningText->gameObject()->SetActive(false);
        if (titleText) titleText->SetText(T.sellTitle);
        // A rare plant sells for double: a reward of 150 shows 300, while another plant shows 150.
        // The multiplication saturates, so a huge reward stops at the limit and does not wrap.
        // This price is for display; the request carries just the pot's id and the sell flag.
        const int64_t price = Networks::Factory::SaturatingMultiply(_pot->PotGrowCoinReward, rare ? 2 : 1);
        if (detailText) detailText->SetText(Utils::Format(T.sellDetail, name, mark, price));
    } else {
        // Switched on again explicitly, because an earlier Bind for a sale may have hidden it.
        if (warningText) {
            warningText->gameObject()->SetActive(true);
            warningText->SetText(T.warning);
        }
        if (titleText) titleText->SetText(T.harvestTitle);
        if (detailText) detailText->SetText(Utils::Format(T.harvestDetail, name, mark, _pot->PotGrowLevel));
    }
    // A routine needs an active component. When Bind comes before the window is shown, this is
    // skipped and Open starts the layout pass instead.
    if (isActiveAndEnabled()) StartRoutine(LayoutAtEndOfFrame());
}

engine::Routine SubPagePlantingHarvestConfirmView::Open() {
    co_await InstantWindow::Open();
    StartRoutine(LayoutAtEndOfFrame());
}

// Waits for the end of the frame so that the texts set during it are in place, then forces the
// canvases to rebuild, which fits the layout to the new text.
engine::Routine SubPagePlantingHarvestConfirmView::LayoutAtEndOfFrame() {
    co_await engine::EndOfFrame();
    engine::ui::Canvas::ForceUpdateCanvases();
}

void SubPagePlantingHarvestConfirmView::OnConfirm() {
    if (!_pot) return;
    if (auto* socket = SocketHandler::Instance())
        socket->SendRequestHarvestToPotId(_pot->UniqueIDOfPot, _sell);
    // Closes the whole popup stack and not just this window, as the windows beneath it were opened
    // for a plant that is now being taken.
    if (auto* popups = PopupController::Instance()) popups->CloseAllStartAsRoutine();
}

// ---- no more fertiliser

void SubPagePlantingNoMoreFertiliserView::Build() {
    auto window = Kit::Window(*this, 560, 400).Title(A.noMoreFertiliser.title).Text(A.noMoreFertiliser.body);
    auto buttons = Kit::ButtonRow(window.Body());
    confirmButton = Kit::Primary(buttons, "confirmButton")
                        .Label(A.noMoreFertiliser.confirm)
                        .OnClick(this, &SubPagePlantingNoMoreFertiliserView::OnConfirm);
    closeButton = Kit::Close(window, "closeButton");
}

// Nothing to fill: the title and the body are fixed texts set in Build.
void SubPagePlantingNoMoreFertiliserView::Bind() {}

void SubPagePlantingNoMoreFertiliserView::OnConfirm() {
    // This popup is closed before the room change is requested, so it is not left on top of the
    // move.
    Windows::CloseTop();
    if (auto* socket = SocketHandler::Instance()) socket->JoinRoomTypeEnv(ForestRoom, false, ::STOP);
}

// ---- temperature

void SubPagePlantingTemperatureSettingView::Build() {
    const auto& T = A.temperature;
    auto window = Kit::Window(*this, 600, 560).Title(T.title);
    imageTempIcon = ui::Picture(window.Body(), "imageTempIcon").Preserve().Prefer(96, 96).Decor().component();
    // Coldest first, in the order of the slider's steps.
    static constexpr const char* icons[] = {"Temperature_Cold", "Temperature_Cool", "Temperature_Mild",
                                            "Temperature_Warm", "Temperature_Hot"};
    // Loaded before the slider exists, so its change callback finds the sprites ready. The list
    // and the array must keep the same length and order, because IconIndex is used directly as the
    // index.
    for (size_t i = 0; i < tempSprites.size(); ++i)
        tempSprites[i] = SpriteLoader::Instance().LoadStatusIcon(icons[i]);
    tempText = BodyText(window.Body(), "tempText").component();
    tempSlider = ui::Slider(window.Body(), "tempSlider")
                     .Range(0, 1)
                     .Prefer(-1, 40)
                     .OnChanged(this, [this](float v) { UpdateIcon(v); })
                     .component();
    auto buttons = Kit::ButtonRow(window.Body());
    // The window just gives advice, so confirming closes it and sends nothing.
    confrimButton =
        Kit::Primary(buttons, "confrimButton").Label(T.confirm).OnClick(this, [] { Windows::CloseTop(); });
    closeButton = Kit::Close(window, "closeButton");
}

int SubPagePlantingTemperatureSettingView::IconIndex(float v) {
    if (v <= 0.2f) return 0;
    if (v <= 0.4f) return 1;
    if (v <= 0.6f) return 2;
    if (v <= 0.8f) return 3;
    return 4;
}

// The index is recorded even when there is no image to draw on, so ShownIcon reports the last
// choice either way.
void SubPagePlantingTemperatureSettingView::UpdateIcon(float value) {
    _shownIcon = IconIndex(value);
    if (imageTempIcon) imageTempIcon->SetSprite(tempSprites[static_cast<size_t>(_shownIcon)]);
}

// A null model leaves the window as it was built. Otherwise the text tells the player which way to
// turn the fan, and the slider is moved to the model's temperature.
void SubPagePlantingTemperatureSettingView::Bind(
    std::shared_ptr<SubPagePlantingTemperatureSettingViewModel> model) {
    if (!model) return;
    const auto& T = A.temperature;
    if (tempText) {
        tempText->SetText(Utils::Format(T.body, model->NeedIncreaseFan ? T.increase : T.decrease,
                                        T.normalColour, T.normal));
    }
    if (tempSlider) {
        // The icon follows the slider; a value equal to the slider's own draws it here.
        if (tempSlider->value() == model->TemperatureValue) UpdateIcon(model->TemperatureValue);
        tempSlider->SetValue(model->TemperatureValue);
    }
}

// ---- the mayor on mystery plants

SubPageRichMainIntroMysteryBoxPlantView::SubPageRichMainIntroMysteryBoxPlantView()
    : richManText{A.mayor.line1, A.mayor.line2, A.mayor.line3},
      richManTextBlack{A.mayor.line1, A.mayor.line2, A.mayor.line3} {}

void SubPageRichMainIntroMysteryBoxPlantView::Build() {
    auto root = ui::Wrap(*gameObject());
    SetPopupCanvas(Kit::Canvas(*gameObject(), Kit::Reference::Upright));
    blackBackground = ui::Picture(root, "blackBackground")
                          .Anchor(ui::Fill)
                          .Colour(Kit::Theme::Dimming)
                          .Shown(false)
                          .gameObject();
    auto box =
        Kit::Dialogue(root, Kit::DialogueLayout::Upright, A.mayor.next, A.mayor.fastForward, _dialogue);
    texts = box.texts;
    buttonFastForward =
        box.fastForward.OnClick(this, &SubPageRichMainIntroMysteryBoxPlantView::OnFastForward);
    buttonNext = box.next.OnClick(this, &SubPageRichMainIntroMysteryBoxPlantView::OnNext);
}

// Without a profile the male colour and an empty name are used. The index is not checked here:
// Bind passes 0, and OnNext passes a value it has compared with the number of lines.
std::string SubPageRichMainIntroMysteryBoxPlantView::MainLine(size_t index) const {
    auto* world = GameController::Instance();
    const auto* profile = world ? world->CurrentUserProfile.get() : nullptr;
    const bool male = profile ? profile->IsMale() : true;
    // The lines hold no placeholders today; the name is filled as text, never read as markup.
    return Utils::Format(richManText[index], male ? A.mayor.maleColour : A.mayor.femaleColour,
                         profile ? engine::ui::RichText::NoParse(profile->Username()) : std::string());
}

// No colour is passed, so the name is the first format argument here but the second in MainLine. A
// placeholder for the name needs a different number in the two sets of lines.
std::string SubPageRichMainIntroMysteryBoxPlantView::OutlineLine(size_t index) const {
    auto* world = GameController::Instance();
    const auto* profile = world ? world->CurrentUserProfile.get() : nullptr;
    return Utils::Format(richManTextBlack[index],
                         profile ? engine::ui::RichText::NoParse(profile->Username()) : std::string());
}

// Resets the typing and the index first, so a window bound again starts from the first line.
void SubPageRichMainIntroMysteryBoxPlantView::Bind() {
    _dialogue.Clear();
    _index = 0;
    if (blackBackground) blackBackground->SetActive(false);
    _dialogue.Type(MainLine(0), OutlineLine(0));
}

void SubPageRichMainIntroMysteryBoxPlantView::OnNext() {
    if (buttonNext) buttonNext->gameObject()->SetActive(false);
    ++_index;
    if (_index >= static_cast<int>(richManText.size())) {
        Windows::CloseTop();
        return;
    }
    _dialogue.Type(MainLine(static_cast<size_t>(_index)), OutlineLine(static_cast<size_t>(_index)));
}

void SubPageRichMainIntroMysteryBoxPlantView::OnFastForward() {
    // OnNext is handed over as the continuation, so fast-forwarding passes the same end check and
    // closes the window after the last line.
    _dialogue.FastForward([this] { OnNext(); });
}

// ---- the shortage notice

void NotEnoughCurrencyNoticeView::Build() {
    auto window = Kit::Window(*this, 540, 360);
    titleText = window.TitleText().component();
    detailText = BodyText(window.Body(), "detailText").component();
    auto buttons = Kit::ButtonRow(window.Body());
    closeButton =
        Kit::Primary(buttons, "closeButton").Label(A.notice.close).OnClick(this, [] { Windows::CloseTop(); });
}

// `missing` is the shortage and not the price: 80 short shows 80. `isCash` switches title and body
// together, so the two cannot name different currencies.
void NotEnoughCurrencyNoticeView::Bind(int32_t missing, bool isCash) {
    const auto& T = A.notice;
    if (titleText) titleText->SetText(isCash ? T.cashTitle : T.coinsTitle);
    if (detailText) {
        detailText->SetText(Utils::Format(isCash ? T.cashBody : T.coinsBody,
                                          Utils::StringExtension::ToMoneyTypeB(int64_t{missing})));
    }
}
