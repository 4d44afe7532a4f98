// The two home rows and their shared looks.
#include <array>

#include "foundation/StringExtension.h"
#include "homes/HomeRowLooks.h"
#include "homes/HomeSubPageTransitions.h"
#include "homes/MyHomeItemListView.h"
#include "homes/NavigatorTexts.h"
#include "homes/SubPageHomeInfoViewModel.h"
#include "homes/WorldHomeItemListView.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;

// The row's parts left to right: the player count on its background, the name, the lock, the info button.
struct RowParts {
    ui::ButtonNode button;
    ui::PictureNode countBackground;
    ui::TextNode count;
    ui::TextNode name;
    engine::GameObject* lock;
    ui::ButtonNode info;
};

// The button fills the cell and holds all the other parts, including the info button, which has a
// click handler of its own. Preferred widths, gaps and padding add up to 56 + 380 + 70 + 40 + 3 *
// 10 + 2 * 8 = 592 of the 600, and the flexible name takes what is left.
RowParts BuildRow(engine::GameObject& root) {
    const auto& T = NavigatorTexts.cells;
    auto cell = ui::Wrap(root).Size(600, HomeRowLooks::ROW_HEIGHT);
    auto button = ui::Button(cell, "HomeButton").Anchor(ui::Fill).Inset(0, 2, 0, 2).Face(Kit::Theme::Field);
    auto row = ui::Row(button, "Parts")
                   .Anchor(ui::Fill)
                   .Pad(8, 2, 8, 2)
                   .Spacing(10)
                   .Align(engine::ui::TextAnchor::MiddleLeft);
    // Face 0 is only a starting colour; ShowHome sets the one that fits the player count.
    auto countBackground =
        ui::Picture(row, "CountBackground").Prefer(56, 34).Colour(HomeRowLooks::CountFace(0));
    auto count = ui::Text(countBackground, "CountText").Anchor(ui::Fill).Style(Kit::Text::SmallLabel);
    auto name = ui::Text(row, "NameText")
                    .Style(Kit::Text::Detail)
                    .Align(engine::ui::TextAnchor::MiddleLeft)
                    .Prefer(380, 40)
                    .Flexible(1, 0);
    auto lock = ui::Text(row, "LockGroup")
                    .Value(T.locked)
                    .Size(Kit::Theme::CellTitleSize)
                    .Colour(Kit::Theme::Refusal)
                    .Prefer(70, 40);
    auto info = Kit::Secondary(row, "InfoButton").Label(T.info).Prefer(40, 36);
    return {button, countBackground, count, name, lock.gameObject(), info};
}

}  // namespace

// Wraps any index into the four faces, so it cannot read outside the array: 5 gives face 1, and -1
// becomes the largest size_t, which gives face 3.
engine::Color HomeRowLooks::CountFace(int index) {
    static constexpr std::array<engine::Color, 4> Faces = {Kit::Theme::Secondary, Kit::Theme::Primary,
                                                           Kit::Theme::WarningOutline, Kit::Theme::Warning};
    return Faces[static_cast<size_t>(index) % Faces.size()];
}

// Has to run before ShowHome, which uses the component pointers stored here without checking them.
void HomeRowCell::Build(engine::GameObject& root, const char* identifier) {
    cellIdentifier = identifier;
    auto parts = BuildRow(root);
    _homeButton = parts.button.OnClick(this, &HomeRowCell::OnClickHome);
    // This is the image on the row's button, which ShowHome recolours to mark a pinned home.
    _background = parts.button->gameObject()->GetComponent<engine::ui::Image>();
    _countBackground = parts.countBackground.component();
    _countText = parts.count.component();
    _nameText = parts.name.component();
    _lockGroup = parts.lock;
    _infoButton = parts.info.OnClick(this, &HomeRowCell::OnClickInfo);
}

// Called on every Bind, and a row may be bound many times. The flag keeps the pin listener
// registered just once, so one event is not handled repeatedly, while the click callback is
// replaced each time.
void HomeRowCell::Listen(std::function<void()> onClick) {
    if (!_listening) {
        _listening = true;
        EventCenter::AddListener(QMGameEvent::GAME_HOME_PIN_RESULT, this,
                                 &HomeRowCell::ListenerHomePinResult);
    }
    _onClick = std::move(onClick);
}

void HomeRowCell::ShowHome(int32_t users, int32_t capacity, const std::string& description, bool locked,
                           bool pinned) {
    _countText->SetText(std::to_string(users));
    _nameText->SetText(Utils::StringExtension::ToShortHomeDescription(description));
    // The index is kept as well as used, and the same CountFace lookup turns it into the colour.
    _countSpriteIndex = HomeRowLooks::CountSpriteIndex(users, capacity);
    _countBackground->SetColor(HomeRowLooks::CountFace(_countSpriteIndex));
    _showsPinned = pinned;
    _background->SetColor(pinned ? Kit::Theme::TitleArt : Kit::Theme::Field);
    _lockGroup->SetActive(locked);
}

// The event centre was given a pointer to this row, so the listener has to go before the row does.
// A row that was never bound has nothing to remove.
void HomeRowCell::OnDestroy() {
    if (_listening)
        EventCenter::RemoveListener(QMGameEvent::GAME_HOME_PIN_RESULT, this,
                                    &HomeRowCell::ListenerHomePinResult);
}

// ---- a public home

engine::Template WorldHomeItemListView::CellTemplate() {
    return engine::Template(CELL_IDENTIFIER, [](engine::GameObject& root) {
        root.AddComponent<WorldHomeItemListView>()->Build(root, CELL_IDENTIFIER);
    });
}

// With a null view model the row still listens and takes the new callback, but keeps its previous
// look, and its click handlers return at once.
void WorldHomeItemListView::Bind(std::shared_ptr<WorldHomeItemListViewModel> viewModel,
                                 std::function<void()> onClick) {
    Listen(std::move(onClick));
    _viewModel = std::move(viewModel);
    if (!_viewModel) return;
    // The last argument is fixed at false, so a public home does not get the pinned face even when
    // its view model says it is pinned.
    ShowHome(_viewModel->UserCount, _viewModel->MaxUserCount, _viewModel->HomeDescription, _viewModel->IsLock,
             false);
}

// The view model handles the click first and the caller's callback runs last. Without a
// GameController the navigator tab is left as it was, but the callback still runs.
void WorldHomeItemListView::OnClickHome() {
    if (!_viewModel) return;
    _viewModel->OnClickHome();
    if (auto* world = GameController::Instance())
        world->NavigatorTabIndex = Domain::Enums::NavigatorTabEnum::HOME;
    if (_onClick) _onClick();
}

// The final false marks the home as not the player's own; MyHomeItemListView passes !_isOther in
// that place.
void WorldHomeItemListView::OnClickInfo() {
    if (!_viewModel) return;
    const auto& home = *_viewModel;
    Windows::Open<SubPageHomeInfoTransition>(std::make_shared<SubPageHomeInfoViewModel>(
        home.WorldHomeId, home.HomeCategoryEnum, home.FavouriteUserCount, home.Username, home.HomeDescription,
        home.IsPin, false));
}

// Each bound row hears every pin result, whichever home it concerns. For {7, true} the row of home
// 7 becomes pinned and the rest become unpinned, so one pin replaces another; for {7, false} all
// end up unpinned.
void WorldHomeItemListView::ListenerHomePinResult(const std::pair<uint64_t, bool>& pin) {
    if (_viewModel) _viewModel->SetPin(pin.first == _viewModel->WorldHomeId && pin.second);
}

// ---- one of a player's homes

engine::Template MyHomeItemListView::CellTemplate() {
    return engine::Template(CELL_IDENTIFIER, [](engine::GameObject& root) {
        root.AddComponent<MyHomeItemListView>()->Build(root, CELL_IDENTIFIER);
    });
}

// isOther says that the homes belong to another player, whose name then comes from otherUsername.
// Such rows do not show the pinned face.
void MyHomeItemListView::Bind(MyHomeItemPtr viewModel, std::function<void()> onClick, bool isOther,
                              std::string otherUsername) {
    Listen(std::move(onClick));
    _viewModel = std::move(viewModel);
    _isOther = isOther;
    _otherUsername = std::move(otherUsername);
    if (!_viewModel) return;
    ShowHome(_viewModel->UserCount(), _viewModel->MaxUserCount(), _viewModel->HomeDescription(),
             _viewModel->IsLock(), !_isOther && _viewModel->IsPin());
}

void MyHomeItemListView::OnClickHome() {
    if (!_viewModel) return;
    // Unlike a public home's row, this one leaves the navigator's tab alone.
    _viewModel->OnClickHome();
    if (_onClick) _onClick();
}

void MyHomeItemListView::OnClickInfo() {
    if (!_viewModel) return;
    std::string owner = _otherUsername;
    // For the player's own home the name is read from the profile at the moment of the click, not
    // at Bind. It stays empty if there is no GameController or no profile yet.
    if (!_isOther) {
        auto* world = GameController::Instance();
        owner = world && world->CurrentUserProfile ? world->CurrentUserProfile->Username() : std::string();
    }
    const auto& home = *_viewModel;
    Windows::Open<SubPageHomeInfoTransition>(std::make_shared<SubPageHomeInfoViewModel>(
        home.MyHomeId(), home.HomeCategoryEnum(), home.FavouriteUserCount(), owner, home.HomeDescription(),
        home.IsPin(), !_isOther));
}

// Follows the same rule as the public rows: a result for another home clears this one's pin.
void MyHomeItemListView::ListenerHomePinResult(const std::pair<uint64_t, bool>& pin) {
    if (_viewModel) _viewModel->SetPin(pin.first == _viewModel->MyHomeId() && pin.second);
}
