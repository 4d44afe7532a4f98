/*
 * Shows the homes on offer and carries a purchase from the list to the server. The list window
 * asks for offers shortly after it opens, keeps each answer as shared objects, and fills one of
 * two row kinds depending on whether the offer is a colour home. A row's buy button opens the
 * confirmation with that same shared offer, so the colour the row wrote into it is the one
 * previewed and sent. The confirmation then sends the create request and, if the balance was too
 * low, shows how much is missing. Rows are reused by the list, so each Bind has to undo what the
 * previous offer left behind.
 */
#include "homes/SubPageHomeCreateWindowView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/rx/Timers.h"
#include "foundation/Listen.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/StringExtension.h"
#include "homes/HomeSubPageTransitions.h"
#include "homes/NavigatorTexts.h"
#include "net/EventCenter.h"
#include "net/Factory/HomeFactory.h"
#include "net/Factory/NumberConversion.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/SpriteLoader.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shell/ui/KitListNote.h"
#include "shop/NotEnoughCurrencyNotice.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;
using Domain::Home::HomeCreateResponse;

// The fixed parts of a row take 170 for the picture, 290 for the info column and 150 for the buy
// button, which with two gaps of 16 makes 642 before padding. The info column is the flexible one
// and takes what is left.
constexpr float RowWidth = 680;

// The price as a coin or a cash amount beside its icon; both groups made, one shown at a time.
HomePriceParts BuildPrice(ui::Node parent) {
    auto row = ui::Row(parent, "Price").Spacing(12).Align(engine::ui::TextAnchor::MiddleLeft).Prefer(260, 36);
    HomePriceParts parts;
    auto coin = ui::Row(row, "CoinGroup").Spacing(8).FitContent(true);
    parts._coinGroup = coin.gameObject();
    parts._coinIcon =
        ui::Picture(coin, "CoinIcon").Size(28, 28).Colour(Kit::Theme::Coin).Decor().gameObject();
    parts._coinText = ui::Text(coin, "CoinText").Style(Kit::Text::Amount).component();
    auto cash = ui::Row(row, "CashGroup").Spacing(8).FitContent(true);
    parts._cashGroup = cash.gameObject();
    parts._cashIcon =
        ui::Picture(cash, "CashIcon").Size(28, 28).Colour(Kit::Theme::Cash).Decor().gameObject();
    parts._cashText =
        ui::Text(cash, "CashText").Size(Kit::Theme::BodySize).Colour(Kit::Theme::Cash).component();
    return parts;
}

// A white square the four-corner gradient is drawn over: the colour previews.
std::shared_ptr<engine::Sprite> PlainSprite() {
    // Each call makes a new texture and sprite, so previews share no picture.
    constexpr int Side = 4;
    auto texture = engine::Texture2D::Create(Side, Side, "HomeColourPreview");
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) texture->SetPixel(x, y, engine::Color::White());
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, Side, Side}, {0.5f, 0.5f});
}

ui::PictureNode ColourPreview(ui::Node parent, std::string name) {
    auto preview = ui::Picture(parent, std::move(name)).Sprite(PlainSprite());
    // Every preview needs a material of its own: the corner colours are material properties, and
    // with a shared one, picking a colour in one row would repaint the others.
    preview->SetMaterial(std::make_shared<engine::Material>(std::string(engine::shaders::kGradient)));
    return preview;
}

// Gives all four corners the same colour, so the gradient comes out as a flat fill. An image
// without a material is left as it is.
void SetCorners(engine::ui::Image& preview, engine::Color colour) {
    auto material = preview.material();
    if (!material) return;
    material->SetColor(engine::properties::kTopLeftColor, colour);
    material->SetColor(engine::properties::kTopRightColor, colour);
    material->SetColor(engine::properties::kBottomLeftColor, colour);
    material->SetColor(engine::properties::kBottomRightColor, colour);
    preview.SetVerticesDirty();
}

// The chosen colour of a colour home; white until one is picked, or when the text is no colour.
engine::Color ChosenColour(const HomeCreateResponse& offer) {
    if (!offer.ColorString) return engine::Color::White();
    return Networks::Factory::HomeFactory::ParseHtmlColor(*offer.ColorString)
        .value_or(engine::Color::White());
}

// The name and price column of a row.
ui::ColumnNode InfoColumn(ui::Node row, engine::Ref<engine::ui::Text>& name, HomePriceParts& price) {
    // Fills the caller's name and price references and returns the column, so that each row kind
    // can add its own third line. The height of 132 is exactly the tallest case: name 40, price
    // 36, picker button 44 and two gaps of 6.
    auto info = ui::Column(row, "Info")
                    .Spacing(6)
                    .Align(engine::ui::TextAnchor::MiddleLeft)
                    .Prefer(290, 132)
                    .Flexible(1, 0);
    // Offer names come from the server: plain text.
    name = ui::Text(info, "NameText")
               .Style(Kit::Text::Heading)
               .Align(engine::ui::TextAnchor::MiddleLeft)
               .Prefer(290, 40)
               .component();
    price = BuildPrice(info);
    return info;
}

// Hands the background panel back through face as well as returning the row of parts, because the
// colour row hangs its picker on the panel, outside the row's layout.
ui::RowNode RowFace(engine::GameObject& root, ui::Box& face) {
    auto cell = ui::Wrap(root).Size(RowWidth, SubPageHomeCreateWindowView::CELL_HEIGHT);
    face = ui::Panel(cell, "Face").Anchor(ui::Fill).Inset(0, 4, 0, 4).Fill(Kit::Theme::Field);
    return ui::Row(face, "Parts")
        .Anchor(ui::Fill)
        .Pad(12, 6, 12, 6)
        .Spacing(16)
        .Align(engine::ui::TextAnchor::MiddleLeft);
}

// A row that has not been bound has no offer, and its button then opens nothing. The pointer
// itself is passed on, not a copy of the offer.
void OpenConfirmation(const HomeOffer& offer) {
    if (offer) Windows::Open<SubPageHomeCreateWindowConfirmTransition>(offer);
}

}  // namespace

// Sets both groups on every call, one on and one off, and blanks the unused text. A reused row
// that last showed cash would otherwise keep its cash amount beside the new coin price.
void HomePriceParts::Show(const HomeCreateResponse& offer) const {
    const std::string amount = Utils::StringExtension::ToMoneyTypeA(offer.CreateHomeCurrencyAmount());
    const bool cash = offer.IsCash();
    _coinText->SetText(cash ? std::string() : amount);
    _cashText->SetText(cash ? amount : std::string());
    _cashIcon->SetActive(cash);
    _cashGroup->SetActive(cash);
    _coinIcon->SetActive(!cash);
    _coinGroup->SetActive(!cash);
}

// ---- a ready-made home

engine::Template CreateHomeListView::CellTemplate() {
    return engine::Template(CELL_IDENTIFIER, [](engine::GameObject& root) {
        root.AddComponent<CreateHomeListView>()->Build(root);
    });
}

void CreateHomeListView::Build(engine::GameObject& root) {
    // Must be the identifier that GetCellView passes with this template. The two row kinds need
    // different ones, since a row of the wrong kind would fail the cast there.
    cellIdentifier = CELL_IDENTIFIER;
    // Only a starting value for the reference RowFace overwrites; this row kind has no further use
    // for the panel.
    ui::Box face(root);
    auto row = RowFace(root, face);
    _thumbnail = ui::Picture(row, "Thumbnail").Prefer(170, 128).Preserve().component();
    auto info = InfoColumn(row, _nameText, _price);
    auto limit =
        ui::Row(info, "TimeLimitGroup").Spacing(8).Align(engine::ui::TextAnchor::MiddleLeft).Prefer(290, 32);
    _timeLimitGroup = limit.gameObject();
    _timeLimitText = ui::Text(limit, "TimeLimitText")
                         .Style(Kit::Text::Refusal)
                         .Align(engine::ui::TextAnchor::MiddleLeft)
                         .Prefer(290, 32)
                         .component();
    _buyButton = Kit::Primary(row, "BuyButton")
                     .Label(NavigatorTexts.create.buy)
                     .Prefer(150, 64)
                     .OnClick(this, &CreateHomeListView::OnBuy);
}

void CreateHomeListView::Bind(HomeOffer offer) {
    _offer = std::move(offer);
    // Stops the previous offer's countdown before anything can return early. Otherwise a reused
    // row with no offer or no time limit would go on ticking and could disable its button.
    _countdown.Set(engine::rx::Disposable::Empty());
    if (!_offer) return;
    _price.Show(*_offer);
    _nameText->SetText(_offer->CreateHomeName());
    _thumbnail->SetSprite(SpriteLoader::Instance().LoadHomeListCreateThumbnail(_offer->CreateHomePath()));
    // Tick may have switched the button off for an earlier offer shown in this row.
    _buyButton->SetInteractable(true);
    const auto& end = _offer->EndTime();
    // A missing end time and one of zero seconds both mean an offer without a limit.
    if (!end || end->seconds() == 0) {
        _timeLimitText->SetText(std::string());
        _timeLimitGroup->SetActive(false);
        return;
    }
    _timeLimitGroup->SetActive(true);
    // The subtraction saturates, so an extreme end time cannot wrap round, and an end already past
    // becomes 0 on the next line.
    const int64_t left = Networks::Factory::SaturatingSubtract64(
        end->seconds(), Utilities::RuntimeUtils::UnixTimeNowSeconds());
    // A float holds whole seconds exactly up to 16,777,216. Only offers with a day or less left
    // are counted down, so the steps of one second stay exact.
    _remaining = static_cast<float>(std::max<int64_t>(left, 0));
    // Exactly one day left still gets the ticking clock; only more than that is shown in days.
    // With 86,400 seconds to a day, 216,000 seconds is 2.5 days and reads "2 Days Left", while
    // 302,400 is 3.5 and reads "4 Days Left". No timer runs in this case, so the text stays until
    // the row is bound again.
    if (left > ONE_DAY_SECONDS) {
        // Whole days, ties to the even count (the default rounding of nearbyint).
        const double days = std::nearbyint(static_cast<double>(left) / static_cast<double>(ONE_DAY_SECONDS));
        _timeLimitText->SetText(std::to_string(static_cast<int64_t>(days)) + NavigatorTexts.create.daysLeft);
        return;
    }
    _timeLimitText->SetText(Utils::StringExtension::ToDateTimeA(_remaining));
    // The timer's callback checks this reference before use, so a tick that comes after the row is
    // gone does nothing.
    engine::Ref<CreateHomeListView> self(this);
    _countdown.Set(engine::rx::Interval(1.0).Subscribe([self](long long) {
        if (self) self->Tick();
    }));
}

// The button goes off on the tick that would fall below zero, not on the one that reaches it. With
// 2 seconds left the ticks show 1, then 0, and the third disables the button and holds the text at
// 0. Later ticks repeat that last step.
void CreateHomeListView::Tick() {
    _remaining -= 1;
    if (_remaining < 0) {
        _buyButton->SetInteractable(false);
        _remaining = 0;
    }
    _timeLimitText->SetText(Utils::StringExtension::ToDateTimeA(_remaining));
}

void CreateHomeListView::OnBuy() {
    // Checks the state again, so that a press on an offer whose time has run out opens no
    // confirmation.
    if (_buyButton->IsInteractable()) OpenConfirmation(_offer);
}

void CreateHomeListView::OnDestroy() {
    _countdown.Dispose();
}

// ---- a plain home in a colour

engine::Template CreateHomeColorListView::CellTemplate() {
    return engine::Template(CELL_IDENTIFIER, [](engine::GameObject& root) {
        root.AddComponent<CreateHomeColorListView>()->Build(root);
    });
}

void CreateHomeColorListView::Build(engine::GameObject& root) {
    const auto& T = NavigatorTexts.create;
    cellIdentifier = CELL_IDENTIFIER;
    // Here the panel is used after RowFace has set it: it becomes the parent of the picker.
    ui::Box face(root);
    auto row = RowFace(root, face);
    _preview = ColourPreview(row, "Preview").Prefer(170, 128).component();
    auto info = InfoColumn(row, _nameText, _price);
    _pickerButton = Kit::Secondary(info, "PickerButton")
                        .Label(T.pickColour)
                        .Prefer(150, 44)
                        .OnClick(this, &CreateHomeColorListView::OnPicker);
    _buyButton = Kit::Primary(row, "BuyButton")
                     .Label(T.buy)
                     .Prefer(150, 64)
                     .OnClick(this, &CreateHomeColorListView::OnBuy);
    // The picker lies over the row's right part while it is shown.
    auto holder = ui::Panel(face, "ColorPickerObject")
                      .Anchor(ui::Right)
                      .Size(360, 136)
                      .At(-6, 0)
                      .Fill(Kit::Theme::Panel);
    _colorPickerObject = holder.gameObject();
    _colorPicker = ui::ColorPicker(holder, "ColorPicker")
                       .Anchor(ui::Left)
                       .Size(284, 128)
                       .At(4, 0)
                       .Fill(Kit::Theme::Backdrop)
                       .Draggable(false)
                       .OnChanged(this, [this](const engine::Color& colour) { OnColorChange(colour); })
                       .component();
    _closePickerButton = Kit::Secondary(holder, "ClosePickerButton")
                             .Label(T.closePicker)
                             .Anchor(ui::Right)
                             .Size(60, 60)
                             .At(-6, 0)
                             .OnClick(this, &CreateHomeColorListView::OnClosePicker);
    // Starts hidden; OnPicker and OnClosePicker keep this object and _isShowPicker in step from
    // here on.
    _colorPickerObject->SetActive(false);
}

void CreateHomeColorListView::Bind(HomeOffer offer, engine::rx::Subject<bool> scrollSwitch) {
    // A row bound again with its picker open would leave the list unable to scroll.
    if (_isShowPicker) OnClosePicker();
    // The new values are stored only after an open picker has been closed, because closing
    // announces itself on the scroll switch of the previous binding.
    _offer = std::move(offer);
    _scrollSwitch = std::move(scrollSwitch);
    if (!_offer) return;
    _price.Show(*_offer);
    _nameText->SetText(_offer->CreateHomeName());
    _colorPicker->draggable = false;
    // Sets the picker without raising its change event; the call below then applies white once, to
    // the preview and to the offer. Binding therefore resets the offer's colour, even if one had
    // been picked before.
    _colorPicker->SetColorWithoutNotify(engine::Color::White());
    OnColorChange(engine::Color::White());
}

// Runs for each change in the picker and once from Bind. Writing into the shared offer is what
// carries the colour to the confirmation, which is given no colour separately.
void CreateHomeColorListView::OnColorChange(engine::Color colour) {
    SetCorners(*_preview, colour);
    if (_offer) _offer->SetColorString(colour);
}

void CreateHomeColorListView::OnPicker() {
    // Works as a toggle: a second press hides the picker again. The list hears the opposite of the
    // picker's state, so it cannot scroll vertically while the picker is open.
    _isShowPicker = !_isShowPicker;
    _colorPickerObject->SetActive(_isShowPicker);
    _scrollSwitch.OnNext(!_isShowPicker);
}

// Always ends closed with scrolling on, whatever the state was, which is why Bind can use it for
// clean-up.
void CreateHomeColorListView::OnClosePicker() {
    _colorPickerObject->SetActive(false);
    _isShowPicker = false;
    _scrollSwitch.OnNext(true);
}

void CreateHomeColorListView::OnBuy() {
    // Colour rows have no countdown, so there is no button state to check first.
    OpenConfirmation(_offer);
}

// ---- the window of offers

void SubPageHomeCreateWindowView::Build() {
    const auto& T = NavigatorTexts.create;
    auto window = Kit::LandscapeWindow(*this, 780, 580).Title(T.title);
    auto area = ui::Panel(window.Body(), "ListArea").Prefer(RowWidth + 20, 420).Flexible(1, 1);
    auto listGroup = ui::Panel(area, "ListGroup").Anchor(ui::Fill);
    // The list and the loading note share one area and are shown in turn: the note from Bind until
    // an answer arrives, the list afterwards.
    _listGroup = listGroup.gameObject();
    _list = ui::List(listGroup, "OfferList").Anchor(ui::Fill).component();
    _loadingGroup = Kit::ListNote(area, "LoadingGroup", T.loading);
    _cancelButton = Kit::Close(window);
    // Both templates must exist before the first reload, since GetCellView takes its rows from
    // them.
    _pictureCell = CreateHomeListView::CellTemplate();
    _colorCell = CreateHomeColorListView::CellTemplate();
}

void SubPageHomeCreateWindowView::Bind() {
    // Drops the subscriptions of an earlier Bind, so that binding again does not make each handler
    // run twice.
    _subscriptions.Clear();
    _listGroup->SetActive(false);
    _loadingGroup->SetActive(true);
    _list->SetDataSource(this);
    _subscriptions.Add(
        _list->CellViewVisibilityChangedAsObservable().Subscribe([](engine::ui::ListCellView* const& cell) {
            if (cell && cell->active()) cell->transform()->SetLocalPosition({0, 0, 0});
        }));
    // The handler below keeps its own reference to the list and tests it, so a late scroll message
    // does nothing once the list is gone.
    engine::Ref<engine::ui::ListView> list = _list;
    _subscriptions.Add(_scrollSwitch.Subscribe([list](bool on) {
        if (auto* scroll = list ? list->scrollRect() : nullptr) scroll->vertical = on;
    }));
    // Registered once and kept over repeated binds; a second registration would handle each answer
    // twice.
    if (_listeners.empty()) {
        _listeners.push_back(Listen(QMGameEvent::GAME_GET_LIST_CREATE_HOME_RESULT, this,
                                    &SubPageHomeCreateWindowView::ListenerGetListCreateHome));
    }
    // The request waits for the window to show: a routine only runs on an active window.
    _askOnOpen = true;
    // A window already on screen asks now; otherwise Open finds the flag set and asks.
    if (gameObject()->activeInHierarchy()) Ask();
}

void SubPageHomeCreateWindowView::Ask() {
    // Cleared before the routine starts, so Bind and Open together send one request, not two.
    _askOnOpen = false;
    StartRoutine(RequestOffers());
}

engine::Routine SubPageHomeCreateWindowView::Open() {
    // The base window opens first, so it is active by the time the request routine starts.
    co_await InstantWindow::Open();
    if (_askOnOpen) Ask();
}

engine::Routine SubPageHomeCreateWindowView::RequestOffers() {
    co_await engine::Seconds(REQUEST_DELAY_SECONDS);
    if (auto* socket = SocketHandler::Instance()) socket->SendRequestToGetListHomeToCreate();
}

// Each offer is copied into an object of its own. An open confirmation therefore keeps a valid
// offer even when a newer answer clears this list.
void SubPageHomeCreateWindowView::ListenerGetListCreateHome(const std::vector<HomeCreateResponse>& offers) {
    _listGroup->SetActive(true);
    _loadingGroup->SetActive(false);
    _offers.clear();
    for (const auto& offer : offers) _offers.push_back(std::make_shared<HomeCreateResponse>(offer));
    if (_offers.empty()) {
        // A later empty answer must not leave the rows of offers it replaced.
        _list->ClearAll();
        return;
    }
    // Reloads from the start of the list, so new offers are seen from the top.
    _list->ReloadData(0);
}

int SubPageHomeCreateWindowView::GetNumberOfCells(engine::ui::ListView&) {
    return static_cast<int>(_offers.size());
}

float SubPageHomeCreateWindowView::GetCellViewSize(engine::ui::ListView&, int) {
    return CELL_HEIGHT;
}

// Picks the row kind for each offer and binds it on every request, since the row may last have
// shown another offer. An index outside the current offers, or a row of an unexpected type, gives
// null.
engine::ui::ListCellView* SubPageHomeCreateWindowView::GetCellView(engine::ui::ListView& list, int dataIndex,
                                                                   int) {
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= _offers.size()) return nullptr;
    const auto& offer = _offers[static_cast<size_t>(dataIndex)];
    if (offer->IsColorBackground()) {
        auto* cell = dynamic_cast<CreateHomeColorListView*>(
            list.GetCellView(_colorCell, CreateHomeColorListView::CELL_IDENTIFIER));
        // All colour rows get the same switch, the one Bind subscribed to, so any of them can stop
        // the list scrolling.
        if (cell) cell->Bind(offer, _scrollSwitch);
        return cell;
    }
    auto* cell = dynamic_cast<CreateHomeListView*>(
        list.GetCellView(_pictureCell, CreateHomeListView::CELL_IDENTIFIER));
    if (cell) cell->Bind(offer);
    return cell;
}

void SubPageHomeCreateWindowView::OnDestroy() {
    _subscriptions.Dispose();
    _listeners.clear();
}

// ---- the confirmation

void SubPageHomeCreateWindowConfirmView::Build() {
    const auto& T = NavigatorTexts.create;
    auto window = Kit::LandscapeWindow(*this, 600, 480).Title(T.confirmTitle);
    auto body = window.Body();
    auto pictures = ui::Panel(body, "Pictures").Prefer(220, 150);
    // This picture and the colour preview fill the same panel, and Bind leaves just one of them
    // active.
    _thumbnail = ui::Picture(pictures, "Thumbnail").Anchor(ui::Fill).Preserve().component();
    _colorPreview = ColourPreview(pictures, "ColorPreview").Anchor(ui::Fill).component();
    _nameText = ui::Text(body, "NameText").Style(Kit::Text::Heading).Prefer(520, 40).component();
    auto price = ui::Row(body, "PriceLine").Align(engine::ui::TextAnchor::MiddleCenter).Prefer(520, 40);
    _price = BuildPrice(price);
    auto buttons = Kit::ButtonRow(body);
    _cancelButton =
        Kit::Secondary(buttons, "ButtonCancel").Label(T.cancel).OnClick(this, [] { Windows::CloseTop(); });
    _buyButton = Kit::Primary(buttons, "ButtonBuy")
                     .Label(T.buy)
                     .OnClick(this, &SubPageHomeCreateWindowConfirmView::OnBuy);
    Kit::Close(window);
}

void SubPageHomeCreateWindowConfirmView::Bind(HomeOffer offer) {
    // Keeps the row's own offer object, so the colour read below is the one last picked there.
    _offer = std::move(offer);
    if (!_offer) return;
    _price.Show(*_offer);
    _nameText->SetText(_offer->CreateHomeName());
    const bool colour = _offer->IsColorBackground();
    _colorPreview->gameObject()->SetActive(colour);
    _thumbnail->gameObject()->SetActive(!colour);
    if (colour) {
        SetCorners(*_colorPreview, ChosenColour(*_offer));
    } else {
        _thumbnail->SetSprite(SpriteLoader::Instance().LoadHomeListCreateThumbnail(_offer->CreateHomePath()));
    }
}

void SubPageHomeCreateWindowConfirmView::OnBuy() {
    auto* socket = SocketHandler::Instance();
    // Both checks come before the loading screen starts, so it is not raised when no request can
    // be sent.
    if (!_offer || !socket) return;
    LoadingShortTransition::StartLoading(true);
    const bool colour = _offer->IsColorBackground();
    // A colour home never touched is still white.
    const std::string colourText = colour ? _offer->ColorString.value_or("FFFFFF") : std::string();
    // The colour text is empty for a ready-made home, and the flag before it tells the two cases
    // apart.
    socket->SendCreateHomeRequest(_offer->CreateHomeId(), colour, colourText);
}

engine::Routine SubPageHomeCreateWindowConfirmView::Open() {
    // Listens before the window finishes opening, so the handler is in place by the time the buy
    // button can be used. Close empties the list, so opening again registers anew.
    if (_listeners.empty()) {
        _listeners.push_back(Listen(QMGameEvent::GAME_CREATE_HOME_BY_ID_RESULT, this,
                                    &SubPageHomeCreateWindowConfirmView::ListenerCreateHomeResult));
    }
    co_await InstantWindow::Open();
}

engine::Routine SubPageHomeCreateWindowConfirmView::Close() {
    // Stops listening before the closing routine runs, so a result that arrives during it is no
    // longer handled here. The later OnDestroy just clears an empty list.
    OnDestroy();
    co_await InstantWindow::Close();
}

void SubPageHomeCreateWindowConfirmView::ListenerCreateHomeResult(
    const Domain::Home::HomeAddResponse& result) {
    // Comes before every early return, so the loading screen that OnBuy started ends on success
    // and on refusal alike.
    LoadingShortTransition::EndLoading();
    if (result.IsSuccess || !_offer) return;
    auto* world = GameController::Instance();
    if (!world) return;
    using Networks::Factory::ErrorType;
    using Networks::Factory::SaturatingSubtract64;
    // Computed in 64 bits; the notice holds what it shows to a positive 32-bit amount.
    const int64_t price = _offer->CreateHomeCurrencyAmount();
    // The notice gets the missing amount, not the price: a price of 500 with 120 coins held
    // reports 380. The second argument is false for coins and true for cash. Other errors bring up
    // no notice from here.
    if (result.Error == ErrorType::InsufficientCoin) {
        NotEnoughCurrencyNotice::Show(SaturatingSubtract64(price, world->GoldValue.Value()), false);
    } else if (result.Error == ErrorType::InsufficientCash) {
        NotEnoughCurrencyNotice::Show(SaturatingSubtract64(price, world->CashValue.Value()), true);
    }
}

void SubPageHomeCreateWindowConfirmView::OnDestroy() {
    _listeners.clear();
}
