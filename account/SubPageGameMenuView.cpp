/*
 * Builds the game menu as a grid of buttons, lights its two badges and sends the player on to the
 * chosen place. Build creates the buttons and badges that Bind then switches, so it has to come
 * first. Bind reads the friend lists and log books from the world controller and subscribes to its
 * friend-list subject until OnDestroy. The handlers take one of two roads: some open the next
 * window directly, others send a server request and put up the loading overlay without opening a
 * window themselves.
 */
#include "account/SubPageGameMenuView.h"

#include <algorithm>

#include "account/AccountSubPageTransitions.h"
#include "account/AccountTexts.h"
#include "net/SocketHandler.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "shop/ShopSubPageTransitions.h"
#include "social/SocialSubPageTransitions.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;

// A badge dot in the button's top-right corner, hidden until something waits.
engine::GameObject* Badge(ui::ButtonNode button, const char* name) {
    return ui::Picture(button, name)
        .Anchor(ui::TopRight)
        .Size(24, 24)
        .At(-6, -6)
        .Colour(Kit::Theme::Refusal)
        .Decor()
        .Shown(false);
}

}  // namespace

void SubPageGameMenuView::Build() {
    const auto& T = AccountTexts.gameMenu;
    auto window = Kit::LandscapeWindow(*this, 880, 500).Title(T.title);
    // Three columns take 3 * 240 + 2 * 28 = 776 of the window's 880 width. The eight buttons fill
    // three rows, 3 * 90 + 2 * 24 = 318 of its 500 height, so a ninth still fits but a tenth
    // starts a fourth row.
    auto grid = ui::Grid(window.Body(), "Buttons").Cell(240, 90).Spacing(28, 24).Columns(3).Flexible(1, 1);
    using V = SubPageGameMenuView;
    _buttonMyHome = Kit::Secondary(grid, "ButtonMyHome").Label(T.myHome).OnClick(this, &V::OnMyHome);
    _buttonGoShopping =
        Kit::Primary(grid, "ButtonGoShopping").Label(T.goShopping).OnClick(this, &V::OnGoShopping);
    _buttonFurnitureShop =
        Kit::Primary(grid, "ButtonFurnitureShop").Label(T.furnitureShop).OnClick(this, &V::OnFurnitureShop);
    _buttonLogBook = Kit::Primary(grid, "ButtonLogBook").Label(T.logBook).OnClick(this, &V::OnLogBook);
    _buttonCrafting = Kit::Primary(grid, "ButtonCrafting").Label(T.crafting).OnClick(this, &V::OnCrafting);
    _buttonProfile = Kit::Primary(grid, "ButtonProfile").Label(T.profile).OnClick(this, &V::OnProfile);
    _buttonAvatar = Kit::Primary(grid, "ButtonAvatar").Label(T.avatar).OnClick(this, &V::OnAvatar);
    _buttonMessenger =
        Kit::Primary(grid, "ButtonMessenger").Label(T.messenger).OnClick(this, &V::OnMessenger);
    // The stored button is wrapped as a node again so that the badge can be parented to it.
    _notificationLogBookIcon =
        Badge(ui::ButtonNode(*_buttonLogBook->gameObject(), _buttonLogBook.Get()), "NotificationLogBookIcon");
    _notificationFriendIcon = Badge(ui::ButtonNode(*_buttonMessenger->gameObject(), _buttonMessenger.Get()),
                                    "NotificationFriendIcon");
    _buttonClose = Kit::Close(window);
}

// The subject belongs to the world controller, not to the menu, so the subscription has to be
// ended here.
void SubPageGameMenuView::OnDestroy() {
    _friendOpenFriendListDisposable.Dispose();
}

// Null entries in either list are skipped. An inbound request answers true whatever the flag; the
// coin gifts are looked at only after that and only on demand.
bool SubPageGameMenuView::FriendsWaiting(bool withCoins) {
    const auto* world = GameController::Instance();
    const auto inbound = [](const auto& f) { return f && f->IsInboundFriendRequest; };
    if (std::ranges::any_of(world->UserFriendList, inbound)) return true;
    if (!withCoins) return false;
    return std::ranges::any_of(world->UserFacebookFriendList,
                               [](const auto& f) { return f && (f->CanRecvCoin() || f->CanSendCoin()); });
}

void SubPageGameMenuView::Bind(std::shared_ptr<IAvatarViewModel> avatarViewModel) {
    _avatarViewModel = std::move(avatarViewModel);
    auto* world = GameController::Instance();
    // The first look counts requests alone. A waiting coin gift lights the badge only once the
    // subject below delivers a value.
    _notificationFriendIcon->SetActive(FriendsWaiting(false));

    // Before both log books have come once, the badge keeps the state it was made with.
    if (world->FishLogResult && world->PlantLogResult) {
        const auto isNew = [](const auto& log) { return log && log->IsNew; };
        _notificationLogBookIcon->SetActive(std::ranges::any_of(world->FishLogResult->FishLogs(), isNew) ||
                                            std::ranges::any_of(world->PlantLogResult->PlantLogs(), isNew));
    }

    // The delivered bool is ignored: a value is just the signal to read the lists again. Set drops
    // the subscription held before, so a second Bind does not leave two running.
    engine::Ref<SubPageGameMenuView> self(this);
    _friendOpenFriendListDisposable.Set(world->SubjectForOpenFriendList().Subscribe([self](const bool&) {
        if (self && self->_notificationFriendIcon)
            self->_notificationFriendIcon->SetActive(FriendsWaiting(true));
    }));
}

void SubPageGameMenuView::OnGoShopping() {
    // The menu closes before the shop opens; in the other order CloseTop would meet the shop on
    // top.
    Windows::CloseTop();
    const auto& look = GameController::Instance()->AvatarViewModel;
    // Without a look the shop still opens, with an empty item list and a null skin.
    Windows::Open<SubPageShoppingWindowTransition>(std::make_shared<ShoppingSubPageViewModel>(
        look ? look->AvatarItemList() : std::vector<IAvatarViewModel::ItemPtr>{},
        look ? look->AvatarSkin() : nullptr, Domain::Enums::ShopCollectionType::SET));
}

void SubPageGameMenuView::OnFurnitureShop() {
    Windows::CloseTop();
    Windows::Open<SubPageFurnitureShoppingWindowTransition>(
        std::make_shared<SubPageFurnitureShoppingViewModel>());
}

void SubPageGameMenuView::OnLogBook() {
    // No window is opened here: the request goes out, the overlay covers the wait and the menu
    // closes.
    SocketHandler::Instance()->SendRequestGetLogBook(Domain::Enums::FurnitureAction::None);
    LoadingShortTransition::StartLoading(true);
    Windows::CloseTop();
}

// The crafting window opens over the menu, which stays.
void SubPageGameMenuView::OnCrafting() {
    auto* world = GameController::Instance();
    // Both selections go back to their starting values before the request, so an earlier choice is
    // not carried into this opening.
    world->CraftingFurnitureTypeEnumSelect = Domain::Environment::CraftingFurnitureTypeEnum::NONE;
    world->CraftEffectTypeSelect = ::Craft::PLANT_WATER;
    SocketHandler::Instance()->SendRequestGetCraftingLog();
    LoadingShortTransition::StartLoading(true);
}

void SubPageGameMenuView::OnProfile() {
    Windows::CloseTop();
    Windows::Open<PageTransitions::SubPage::SubPageMyProfileTransition>();
}

void SubPageGameMenuView::OnAvatar() {
    SocketHandler::Instance()->GetUserAvatarBag();
    LoadingShortTransition::StartLoading(true);
    Windows::CloseTop();
}

void SubPageGameMenuView::OnMessenger() {
    Windows::CloseTop();
    // The friend list gets the sending side of the same subject that Bind listens to.
    Windows::Open<SubPageFriendListTransition>(
        GameController::Instance()->SubjectForOpenFriendList().AsObserver());
}
