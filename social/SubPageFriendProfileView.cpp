/*
 * Shows one user's profile in a window: avatar or social photo, name, VIP mark, point totals, and
 * the buttons for adding, removing, chatting, kicking and visiting. Build lays out the widgets,
 * Bind fills them from a view model and decides which buttons apply, and Open starts the work that
 * needs an active window. Bind leaves that work behind in two members, the photo's address and a
 * layout flag, which Open takes and resets. While the window lives, the friend-list listeners
 * switch between the add and remove buttons as the server's updates arrive.
 */
#include "social/SubPageFriendProfileView.h"

#include <utility>

#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/CompositeFormat.h"
#include "foundation/RuntimeUtils.h"
#include "net/QMGameEvent.h"
#include "shell/SpriteCache.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "social/FriendWindowEvents.h"
#include "social/PendingFriendRequests.h"
#include "startup/UsernameRule.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;
using Kit::Theme;
using Social::FriendTexts;

// The caption is fixed here; the value's text is returned because Bind fills it in for each
// profile.
engine::ui::Text* PointLine(ui::Node parent, const char* name, const char* caption) {
    auto column = ui::Column(parent, name).Spacing(4).Size(160, 64);
    ui::Text(column, "Caption").Value(caption).Style(Kit::Text::Caption).Size(160, 26);
    return ui::Text(column, "Value").Style(Kit::Text::Body).Rich().Size(160, 34);
}

ui::ButtonNode ProfileButton(ui::Node parent, const char* name, const char* label, bool primary = false) {
    auto button = primary ? Kit::Primary(parent, name) : Kit::Secondary(parent, name);
    return button.Label(label).Size(150, 60).Prefer(150, 60);
}

// The result is a plain pointer into the list's shared entries, good only while the list holds
// that entry. Entries without a profile are skipped, and null means the user isn't in the list.
const Domain::Friend::UserFriend* FindIn(const FriendEntries& list, uint64_t id) {
    for (const auto& e : list)
        if (e && e->FriendProfile && e->FriendProfile->UserUniqueId() == id) return e.get();
    return nullptr;
}

}  // namespace

// Lengths are counted in UTF-16 units, not in bytes of the string. A name of exactly
// NAME_SHOWN_WHOLE units is still shown whole; a longer one keeps its first NAME_CUT units, and
// the ellipsis comes on top of those.
std::string SubPageFriendProfileView::ShownName(const std::string& username) {
    if (UsernameRule::Utf16Units(username) <= NAME_SHOWN_WHOLE) return username;
    return UsernameRule::FirstUnits(username, NAME_CUT) + FriendTexts.ellipsis;
}

void SubPageFriendProfileView::Build() {
    auto window = Kit::LandscapeWindow(*this, 900, 560).Title(FriendTexts.profileTitle);
    auto body = window.Body();
    auto top = ui::Row(body, "Top").Spacing(Theme::Gap).Size(820, 300);

    auto picture = ui::Panel(top, "Picture").Size(220, 300).Fill(Theme::Field);
    auto holder = ui::Panel(picture, "AvatarFullViewNode").Anchor(ui::Fill);
    _nodeFactoryAvatarFull = holder.gameObject()->AddComponent<NodeFactory>();
    _nodeFactoryAvatarFull->_template = AvatarProfileFullView::ProfileTemplate();
    // Covers the same area as the avatar holder. It starts hidden, and Bind shows one of the two
    // and hides the other.
    auto photo = ui::Panel(picture, "GroupFacebookPhoto").Anchor(ui::Fill).Shown(false);
    _groupFacebookPhoto = photo.gameObject();
    _imageFacebookPhoto =
        ui::Picture(photo, "ImageFacebookPhoto").Anchor(ui::Fill).Preserve().Decor().component();
    // Part of the photo: the drawn avatar needs no download, so only a photo shows it until it arrives.
    _loadingGroup = ui::Text(photo, "LoadingGroup")
                        .Anchor(ui::Fill)
                        .Value(FriendTexts.loading)
                        .Style(Kit::Text::Caption)
                        .gameObject();

    auto details = ui::Column(top, "Details").Spacing(12).Size(580, 300);
    auto nameRow = ui::Row(details, "NameRow").Spacing(12).Size(580, 44);
    _textName = ui::Text(nameRow, "TextName")
                    .Style(Kit::Text::Title)
                    .Bold()
                    .Size(480, 44)
                    .Align(engine::ui::TextAnchor::MiddleLeft)
                    .component();
    _vipMark = ui::Text(nameRow, "VipMark")
                   .Value(FriendTexts.vip)
                   .Style(Kit::Text::Heading)
                   .Bold()
                   .Size(80, 44)
                   .Shown(false)
                   .gameObject();
    auto points = ui::Row(details, "Points").Spacing(Theme::Gap).Size(580, 70);
    _textQuestPoint = PointLine(points, "QuestPoint", FriendTexts.quests);
    _textFishingPoint = PointLine(points, "FishingPoint", FriendTexts.fishing);
    _textPlantingPoint = PointLine(points, "PlantingPoint", FriendTexts.planting);
    // The friend buttons' group is sized by the kick rule, not by the column: it stands in a room of its own.
    auto room = ui::Panel(details, "FriendButtonsRoom").Size(580, 64);
    auto group = ui::Panel(room, "GroupFriendButtons")
                     .Anchor(ui::Left)
                     .Pivot({0, 0.5f})
                     .SizeDelta(SIZE_DELTA_WITHOUT_KICK_BUTTON);
    _groupFriendButtons = group.rectTransform();
    // The buttons keep their own size, whatever the kick rule makes of the group's rectangle.
    auto friendButtons =
        ui::Row(group, "Buttons").Anchor(ui::Left).Pivot({0, 0.5f}).Spacing(12).FitContent(true);
    // Add, remove and chat get no click handler here, because Bind attaches them anew for each
    // profile. The kick and visit buttons are wired once and read the view model at the moment of
    // the click, so they follow a later Bind by themselves.
    _buttonAdd = ProfileButton(friendButtons, "ButtonAdd", FriendTexts.add, true).component();
    _buttonRemove = ProfileButton(friendButtons, "ButtonRemove", FriendTexts.remove).component();
    _buttonChat = ProfileButton(friendButtons, "ButtonChat", FriendTexts.chat, true).component();
    _buttonKick = ProfileButton(friendButtons, "ButtonKick", FriendTexts.kick)
                      .Shown(false)
                      .OnClick(this,
                               [this] {
                                   if (_viewModel) _viewModel->OnClickKickUser();
                               })
                      .component();
    auto more = ui::Row(details, "MoreButtons").Spacing(12).Size(580, 64);
    _buttonVisitHome = ProfileButton(more, "ButtonVisitHome", FriendTexts.visitHome)
                           .OnClick(this,
                                    [this] {
                                        if (_viewModel) _viewModel->OnClickVisitHome();
                                    })
                           .component();
    // The player's shop is not open to visitors: common pop-up 1 says so.
    _buttonMyShop = ProfileButton(more, "ButtonMyShop", FriendTexts.myShop)
                        .OnClick(this, [] { Kit::ClosingPopup(1); })
                        .component();
    _buttonClose = Kit::Close(window).component();
}

// Add and remove are never shown together: this and ShowRemove each switch on one and off the
// other. A button that is shown but not interactable stands for a request that can't be sent now.
void SubPageFriendProfileView::ShowAdd(bool interactable) {
    _buttonAdd->gameObject()->SetActive(true);
    _buttonAdd->SetInteractable(interactable);
    _buttonRemove->gameObject()->SetActive(false);
}

void SubPageFriendProfileView::ShowRemove() {
    _buttonAdd->gameObject()->SetActive(false);
    _buttonRemove->gameObject()->SetActive(true);
}

void SubPageFriendProfileView::Bind(std::shared_ptr<ISubPageFriendProfileViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    // Without a profile the widgets keep what they showed before, though the new view model is
    // already stored.
    if (!_viewModel || !_viewModel->UserProfile()) return;
    const auto& profile = _viewModel->UserProfile();
    auto* world = GameController::Instance();
    _loadingGroup->SetActive(true);
    // Handlers from an earlier Bind go first; otherwise a click could still reach the previous
    // user's view model. For the player's own profile none are attached again.
    for (auto* d : {&_add, &_remove, &_chat}) d->Dispose();
    // Without a world or a current profile this is false, and the user is treated as somebody
    // else.
    const bool own = world && world->CurrentUserProfile &&
                     world->CurrentUserProfile->UserUniqueId() == profile->UserUniqueId();
    engine::Ref<SubPageFriendProfileView> self(this);
    if (own) {
        // On the player's own profile the add and chat buttons stay in view but can't be pressed.
        _buttonAdd->gameObject()->SetActive(true);
        _buttonRemove->gameObject()->SetActive(false);
        _buttonChat->SetInteractable(false);
        _buttonAdd->SetInteractable(false);
    } else {
        _buttonChat->SetInteractable(true);
        _buttonAdd->SetInteractable(true);
        // The handlers hold their own share of this view model, so they go on acting on the user
        // they were bound for and keep it alive until they are disposed.
        auto model = _viewModel;
        ui::Bind(_buttonAdd, _add).OnClick(this, [model] { model->OnClickAddFriend(); });
        ui::Bind(_buttonRemove, _remove).OnClick(this, [model] { model->OnClickRemoveFriend(); });
        // Only the game-friend list counts; a social friend alone is not a friend here.
        const auto* known = world ? FindIn(world->UserFriendList, profile->UserUniqueId()) : nullptr;
        // An entry in the game list can also be a request still open in either direction; only one
        // with neither flag is an accepted friend. While a request is pending, the add button is
        // shown but disabled.
        if (!known || known->IsInboundFriendRequest || known->IsOutboundFriendRequest) {
            ShowAdd(!_viewModel->IsPendingRequest().Value());
        } else {
            ShowRemove();
        }
        ui::Bind(_buttonChat, _chat).OnClick(this, [model] { model->OnClickChat(); });
    }
    _textName->SetText(ShownName(profile->Username()));
    // The previous profile's subscription ends before the new one starts, so only the user on show
    // can switch the mark.
    _vip.Dispose();
    // The callback can outlive the window, so it goes through a reference that it checks first.
    // Showing or hiding the mark changes the name row, hence the layout flag.
    _vip = profile->IsVipUser().AsObservable().Subscribe([self](const bool& vip) {
        if (!self) return;
        self->_vipMark->SetActive(vip);
        self->_refreshLayout = true;
    });
    // The totals are the second number of each line, after the user's own points; without a world
    // they are shown as 0.
    const int32_t quests = world ? world->TotalQuestOnGame : 0, fish = world ? world->TotalFishOnGame : 0,
                  plants = world ? world->TotalPlantOnGame : 0;
    _textQuestPoint->SetText(Utils::Format(QUEST_POINT_STRING_FORMAT, profile->QuestPoint, quests));
    _textFishingPoint->SetText(Utils::Format(FISHING_POINT_STRING_FORMAT, profile->FishPoint, fish));
    _textPlantingPoint->SetText(Utils::Format(PLANTING_POINT_STRING_FORMAT, profile->PlantingPoint, plants));

    // Kick: not oneself, in a home the player owns, and the user is in the room now. A home's settings
    // are held only while the player stands in a home.
    const bool inOwnHome =
        world && world->HomeSettingResponse && world->HomeSettingResponse->OwnUser() &&
        world->CurrentUserProfile &&
        world->HomeSettingResponse->OwnUser()->UserUniqueId() == world->CurrentUserProfile->UserUniqueId();
    // The world is used here without a check of its own because inOwnHome is true only when it
    // exists, so that test has to stand before the lookup.
    const bool kick =
        !own && inOwnHome && world->OtherCharactersUserProfile.count(profile->UserUniqueId()) > 0;
    _buttonKick->gameObject()->SetActive(kick);
    // The group's rectangle is set on both outcomes, so a window bound again after showing the
    // kick button returns to the narrower setting.
    _groupFriendButtons->sizeDelta = kick ? SIZE_DELTA_WITH_KICK_BUTTON : SIZE_DELTA_WITHOUT_KICK_BUTTON;
    _refreshLayout = true;

    // The photo needs both a linked account and an address; a linked user whose address is still
    // empty gets the drawn avatar.
    if (profile->IsLinkedFacebook() && !profile->FacebookUrl.Value().empty()) {
        _groupFacebookPhoto->SetActive(true);
        _nodeFactoryAvatarFull->gameObject()->SetActive(false);
        // Only noted here. The download is a routine, and Open starts it once the window is
        // active.
        _photoUrl = profile->FacebookUrl.Value();
    } else {
        _groupFacebookPhoto->SetActive(false);
        _nodeFactoryAvatarFull->gameObject()->SetActive(true);
        // The factory may have no instance yet, and then there is nothing to bind.
        if (auto* instance = _nodeFactoryAvatarFull->Instance()) {
            if (auto* full = instance->GetComponent<AvatarProfileFullView>())
                full->Bind(_viewModel->AvatarViewModel());
        }
    }
}

// The address is taken by value so that the routine owns it across its waits; a reference could
// dangle once the caller has moved on. A cached picture is set at once, with no download.
engine::Routine SubPageFriendProfileView::LoadUrltoUi(std::string url) {
    if (auto cached = SpriteCache::Instance().Get(url)) {
        _imageFacebookPhoto->SetSprite(cached);
        _loadingGroup->SetActive(false);
        co_return;
    }
    // The shared loader takes http and https only, caps body, picture and wait, and caches by address.
    co_await Utilities::RuntimeUtils::LoadTextureByUrl(_imageFacebookPhoto, url);
    // Checked again after the wait, since the image may be gone by then. Without a sprite the
    // loading text stays up.
    if (_imageFacebookPhoto && _imageFacebookPhoto->sprite()) _loadingGroup->SetActive(false);
}

engine::Routine SubPageFriendProfileView::UpdateCanvas() {
    // Waits for the frame to end, so that the changes made during it are all in place before the
    // canvases are rebuilt. The window's canvas is looked at after the wait, as it may have gone
    // meanwhile.
    co_await engine::EndOfFrame();
    if (_popupCanvas) engine::ui::Canvas::ForceUpdateCanvases();
}

engine::Routine SubPageFriendProfileView::Open() {
    // Cleared first, so opening the window again doesn't leave two sets of listeners answering
    // each event.
    _listeners.clear();
    Social::FriendWindowEvents::ListenFriendChanges(_listeners, this);
    gameObject()->SetActive(true);
    // Bound before it opened: the routines start now that the window is active.
    if (!_photoUrl.empty()) StartRoutine(LoadUrltoUi(std::exchange(_photoUrl, {})));
    // Both the address and the flag are taken and reset in one step, so a second Open without a
    // new Bind starts neither routine again.
    if (std::exchange(_refreshLayout, false)) StartRoutine(UpdateCanvas());
    co_return;
}

void SubPageFriendProfileView::ListenerUpdateFriendList(const FriendEntries& list) {
    if (!gameObject() || !_viewModel || !_viewModel->UserProfile()) return;
    const auto* entry = FindIn(list, _viewModel->UserProfile()->UserUniqueId());
    // An update that doesn't mention this user leaves the buttons as they are.
    if (!entry) return;
    // Neither flag set means the friendship is accepted, so remove takes the place of add and the
    // view model is told as well.
    if (!entry->IsInboundFriendRequest && !entry->IsOutboundFriendRequest) {
        ShowRemove();
        _viewModel->UpdateToFriend();
    } else {
        // A request the player has sent leaves add disabled; one received from this user leaves it
        // enabled.
        ShowAdd(!entry->IsOutboundFriendRequest);
    }
}

void SubPageFriendProfileView::ListenerRemoveFriendList(uint64_t userId) {
    // One level per removal this client asked for, ended by whichever window hears it first.
    if (Social::PendingFriendRemovals::TakeOne()) LoadingShortTransition::EndLoading();
    // Comes after the loading level is dealt with, because the removal may concern another user
    // than the one on show. For any other user the window stays open and unchanged.
    if (!_viewModel || !_viewModel->UserProfile() || _viewModel->UserProfile()->UserUniqueId() != userId)
        return;
    Windows::CloseTop();
    ShowAdd(true);
}

void SubPageFriendProfileView::OnDestroy() {
    // Listeners and subscriptions are released before the base class tears the window down, so
    // none of them can call into it afterwards.
    _listeners.clear();
    for (auto* d : {&_add, &_remove, &_chat, &_vip}) d->Dispose();
    InstantWindow::OnDestroy();
}
