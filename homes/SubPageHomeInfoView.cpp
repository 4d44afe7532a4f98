/*
 * Builds a home's card, fills it from the bound view model and hands its button presses back to
 * that model. Bind writes the texts and the first pin mark; Open subscribes to pin answers, then
 * sizes the buttons. Pressing pin only sends the request, and the mark changes when the answer
 * arrives. Close drops the subscription, and the next Open makes it again.
 */
#include "homes/SubPageHomeInfoView.h"

#include "engine/ui/Layout.h"
#include "foundation/Listen.h"
#include "homes/NavigatorTexts.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"

namespace {

namespace ui = Kit::ui;

// The category's name; a category the client does not know shows none.
std::string CategoryName(Domain::Home::HomeCategoryEnum category) {
    // A negative value cast to size_t becomes huge, so the one upper bound check rejects both
    // ends: with 5 names, 4 gives the last one, while 5 and -1 give an empty string.
    const auto index = static_cast<size_t>(category);
    const auto& names = Domain::Home::HomeRoom::CATEGORY_NAME_ARRAY;
    return index < names.size() ? std::string(names[index]) : std::string();
}

}  // namespace

void SubPageHomeInfoView::Build() {
    const auto& T = NavigatorTexts.info;
    auto window = Kit::LandscapeWindow(*this, 520, 420).Title(T.title);
    auto body = window.Body();
    // Home names are the players' own words: plain text.
    _nameText = ui::Text(body, "NameText").Style(Kit::Text::Heading).Wrap(true).Prefer(440, 70).component();
    auto category = ui::Row(body, "Category").Spacing(10).Prefer(440, 36);
    _categoryImage =
        ui::Picture(category, "CategoryImage").Prefer(32, 32).Colour(Kit::Theme::Accent).Decor().component();
    _categoryText =
        ui::Text(category, "CategoryText").Style(Kit::Text::SmallLabel).Prefer(380, 36).component();
    _ownerText = ui::Text(body, "OwnerText").Style(Kit::Text::SmallLabel).Prefer(440, 32).component();
    _favouriteText = ui::Text(body, "FavouriteText").Style(Kit::Text::SmallLabel).Prefer(440, 32).component();
    auto buttons = ui::Row(body, "Buttons")
                       .Spacing(Kit::Theme::Gap)
                       .Align(engine::ui::TextAnchor::MiddleCenter)
                       .Prefer(440, 44);
    _joinButton = Kit::Primary(buttons, "JoinButton")
                      .Label(T.join)
                      .Prefer(NORMAL_WIDTH_BUTTON_LET_JOIN.x, NORMAL_WIDTH_BUTTON_LET_JOIN.y)
                      .OnClick(this, [this] {
                          if (_viewModel) _viewModel->OnClickJoinHome();
                      });
    auto pin = Kit::Secondary(buttons, "PinButton")
                   .Label(T.pin)
                   .Prefer(NORMAL_WIDTH_BUTTON_LET_JOIN.x, NORMAL_WIDTH_BUTTON_LET_JOIN.y)
                   .OnClick(this, &SubPageHomeInfoView::OnPin);
    _pinButton = pin;
    _pinImage = ui::Picture(pin, "PinImage").Anchor(ui::Left).Size(20, 20).At(14, 0).Decor().component();
    Kit::Close(window);
}

// Needs Build to have run, as it writes to the widgets. A null model leaves the earlier texts in
// place and makes both buttons do nothing. ShowPinButton takes effect in Open, not here.
void SubPageHomeInfoView::Bind(std::shared_ptr<SubPageHomeInfoViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    if (!_viewModel) return;
    const auto& T = NavigatorTexts.info;
    SetPinSprite(_viewModel->IsPin ? 1 : 0);
    _categoryText->SetText(CategoryName(_viewModel->HomeCategoryEnum));
    _ownerText->SetText(std::string(T.owner) + ": " + _viewModel->UserOwner);
    _favouriteText->SetText(std::string(T.favourites) + ": " +
                            std::to_string(_viewModel->FavouriteUserCount));
    _nameText->SetText(_viewModel->Description);
}

// With pinning, join and pin are 126 wide each; without it the pin button is hidden and join
// widens to 174. The row is rebuilt at once so its layout takes the new width.
engine::Routine SubPageHomeInfoView::ButtonsRoutine() {
    const bool pin = _viewModel && _viewModel->ShowPinButton;
    _pinButton->gameObject()->SetActive(pin);
    const auto size = pin ? NORMAL_WIDTH_BUTTON_LET_JOIN : FULL_WIDTH_BUTTON_LET_JOIN;
    Kit::ui::Wrap(*_joinButton->gameObject()).Size(size.x, size.y);
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(
        static_cast<engine::RectTransform*>(_joinButton->transform()->parent()));
    co_await engine::EndOfFrame();
}

// The view model's IsPin is const, so after an answer the current state lives only in this index,
// until the next Bind resets it.
void SubPageHomeInfoView::SetPinSprite(int index) {
    _pinSpriteIndex = index;
    _pinImage->SetColor(index == 1 ? Kit::Theme::Accent : Kit::Theme::Muted);
}

void SubPageHomeInfoView::OnPin() {
    // Leaves before the overlay starts: without a model no request goes out, so no answer would
    // come to end it.
    if (!_viewModel) return;
    LoadingShortTransition::StartLoading(true);
    _viewModel->OnClickLikeHome();
}

engine::Routine SubPageHomeInfoView::Open() {
    // The check keeps a repeated Open from subscribing twice. Subscribing before the await catches
    // answers that arrive while the window is still opening.
    if (_listeners.empty()) {
        _listeners.push_back(
            Listen(QMGameEvent::GAME_HOME_PIN_RESULT, this, &SubPageHomeInfoView::ListenerHomePinResult));
    }
    co_await InstantWindow::Open();
    if (_viewModel) StartRoutine(ButtonsRoutine());
}

engine::Routine SubPageHomeInfoView::Close() {
    OnDestroy();
    co_await InstantWindow::Close();
}

void SubPageHomeInfoView::ListenerHomePinResult(const std::pair<uint64_t, bool>& pin) {
    LoadingShortTransition::EndLoading();
    // Answers for other homes arrive here too: {7, true} on the card of home 9 leaves its mark
    // alone.
    if (_viewModel && pin.first == _viewModel->HomeId) SetPinSprite(pin.second ? 1 : 0);
}

void SubPageHomeInfoView::OnDestroy() {
    _listeners.clear();
}
