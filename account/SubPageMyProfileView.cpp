/*
 * Shows the player's profile and runs the account links and the name change from it. Build lays
 * out the parts, Bind fills them from the world controller and the current profile, and Open and
 * Close bracket the time in which server answers are heard. A tap on a link or on yes only starts
 * a request; the page changes when the answer reaches one of the two listeners. Both listeners
 * finish a success with UpdateChangeUsernameGroup, which decides anew whether the name may be
 * edited, and RefreshLayout, which arranges the page again at the end of the frame.
 */
#include "account/SubPageMyProfileView.h"

#include "account/SettingSubPageTransitions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/CompositeFormat.h"
#include "foundation/StringExtension.h"
#include "net/CloudServiceHandler.h"
#include "net/QMGameEvent.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitLandscape.h"
#include "social/SocialSubPageTransitions.h"
#include "startup/UsernameRule.h"
#include "world/GameController.h"

using Networks::Factory::ErrorType;

namespace {

namespace ui = Kit::ui;
using Kit::Theme;

// Greys a button (no taps, a used look on its face, label and icon) or gives it back its own face.
void Grey(engine::ui::Button& button, bool grey, engine::Color face, engine::GameObject* icon = nullptr) {
    // IsGreyed reads this flag back, so it is what marks a button as used; the colours only follow
    // it.
    button.SetInteractable(!grey);
    ui::ButtonNode(*button.gameObject(), &button).Face(grey ? Theme::Secondary : face);
    if (auto* label = button.gameObject()->GetComponentInChildren<engine::ui::Text>(true))
        label->SetColor(grey ? Theme::Muted : Theme::Label);
    if (icon) {
        if (auto* image = icon->GetComponent<engine::ui::Image>())
            image->SetColor(grey ? Theme::Muted : Theme::Label);
    }
}

ui::TextNode Caption(ui::Node parent, const char* name, const char* text) {
    return ui::Text(parent, name).Value(text).Style(Kit::Text::Caption).Size(160, 30);
}

// A point line: its caption over the game's own coloured count.
engine::ui::Text* PointLine(ui::Node parent, const char* name, const char* caption) {
    auto column = ui::Column(parent, name).Spacing(4).Size(180, 70);
    Caption(column, "Caption", caption);
    // Rich text is needed because the point formats carry colour tags, which would otherwise show
    // as plain characters.
    return ui::Text(column, "Value").Style(Kit::Text::Body).Rich().Size(180, 36);
}

// An account's link icon, at the left of its button, clear of the label.
engine::GameObject* LinkIcon(ui::Node button, const char* name, bool shown = true) {
    return ui::Picture(button, name)
        .Anchor(ui::Left)
        .Size(40, 40)
        .At(30, 0)
        .Colour(Theme::Label)
        .Decor()
        .Shown(shown)
        .gameObject();
}

// A button that links the account: the provider's face, its label kept clear of the icon on its left.
template <class Owner>
ui::ButtonNode LinkButton(ui::Node links, const char* name, engine::Color face, float width,
                          const char* label, Owner* owner, void (Owner::*method)(),
                          engine::Ref<engine::ui::Text>& labelText) {
    auto button = Kit::Brand(links, name, face).Size(width, 80).Label(label).OnClick(owner, method);
    // The label's left inset of 80 clears the icon, whose offset of 30 and width of 40 add up to
    // 70. The label is handed back through labelText so that the caller can reword it once the
    // account is linked.
    labelText = button.LabelText().Inset(80, 4, 12, 4).Style(Kit::Text::SmallLabel);
    return button;
}

}  // namespace

std::string SubPageMyProfileView::ShownName(const std::string& username) {
    // Lengths are UTF-16 units, not bytes of the string. A name of 24 units is shown whole; one of
    // 25 is cut to 21 plus three dots, 24 again, so a cut name is no longer than the longest whole
    // one.
    if (UsernameRule::Utf16Units(username) <= NAME_SHOWN_WHOLE_UNITS) return username;
    return UsernameRule::FirstUnits(username, NAME_CUT_UNITS) + AccountTexts.myProfile.ellipsis;
}

void SubPageMyProfileView::Build() {
    const auto& T = AccountTexts.myProfile;
    using V = SubPageMyProfileView;
    auto window = Kit::LandscapeWindow(*this, 1040, 600).Title(T.title);
    auto body = window.Body();
    // Despite its name this holds the body's layout group, which UpdateCanvas switches off and on
    // to arrange the page again.
    _mainUIRectTransform = body.component();

    auto top = ui::Row(body, "Top").Spacing(Theme::Gap).Height(300);
    // The avatar on the left, the VIP mark under it.
    auto left = ui::Column(top, "AvatarColumn").Spacing(12).Size(220, 300);
    // Only a layout rectangle: the figure drawn in it is taller than the group, so a fill here would show
    // as a box behind its middle.
    auto avatarGroup = ui::Panel(left, "AvatarGroup")
                           .Size(_avatarGroupSizeWithoutSubPhoto.x, _avatarGroupSizeWithoutSubPhoto.y);
    _rectTransformOfAvatarGroup = avatarGroup.rectTransform();
    auto holder = ui::Panel(avatarGroup, "AvatarFullViewNode").Anchor(ui::Fill);
    _avatarFullViewNode = holder.gameObject()->AddComponent<NodeFactory>();
    // The template has to be in place before Bind asks the factory for its instance.
    _avatarFullViewNode->_template = AvatarProfileFullView::ProfileTemplate();
    _vipMarkObject = ui::Text(left, "VipMark")
                         .Value(T.vip)
                         .Style(Kit::Text::Title)
                         .Bold()
                         .Size(120, 40)
                         .Shown(false)
                         .gameObject();

    // The name, what can be done with it, the balances and the points.
    auto details = ui::Column(top, "Details").Spacing(10).Size(720, 300);
    _textUsername = ui::Text(details, "TextUsername").Style(Kit::Text::Title).Bold().Size(720, 44);
    auto nameGroup = ui::Column(details, "GroupActionWithUsername").Size(720, 80);
    _groupAcitonWithUsername = nameGroup.gameObject();
    auto change = ui::Row(nameGroup, "GroupChangeUsername").Spacing(Theme::Gap).Size(720, 76);
    _textNoteUsername = ui::Text(change, "TextNoteUsername").Style(Kit::Text::SmallLabel).Size(420, 60);
    _groupChangeUsername = change.gameObject();
    auto edit = Kit::Secondary(change, "ButtonEditName").Label(T.editName).OnClick(this, &V::OnEditName);
    _buttonEditName = edit;
    _textUsernameOfButton = edit.LabelText();
    // This row and the change row share one 80 high group, and each is 76 high, so just one of
    // them may be shown at a time. Its own width works out at 380 + 150 + 150 + 2 * 12 = 704 of
    // 720.
    auto editing = ui::Row(nameGroup, "GroupEditUsername").Spacing(12).Size(720, 76).Shown(false);
    _groupEditUsername = editing.gameObject();
    _usernameInputField = Kit::TextField(editing, "UsernameInputField").Size(380, 72).Placeholder(T.nameHint);
    _buttonNo = Kit::Secondary(editing, "ButtonNo").Size(150, 72).Label(T.no).OnClick(this, &V::OnNo);
    _buttonYes = Kit::Primary(editing, "ButtonYes").Size(150, 72).Label(T.yes).OnClick(this, &V::OnYes);

    auto balances = ui::Row(details, "Balances").Spacing(40).Size(720, 40);
    _coinPointText = Kit::CoinLabel(balances, "CoinPoint");
    auto cash = ui::Row(balances, "CashPoint").Spacing(8).FitContent(true);
    Caption(cash, "Caption", T.cash).Size(80, 30);
    _cashPointText = ui::Text(cash, "Amount").Style(Kit::Text::Body).Size(160, 36);
    auto points = ui::Row(details, "Points").Spacing(Theme::Gap).Size(720, 70);
    _questPoint = PointLine(points, "QuestPoint", T.quests);
    _fishingPoint = PointLine(points, "FishingPoint", T.fishing);
    _plantingPoint = PointLine(points, "PlantingPoint", T.planting);

    // The two links and the settings.
    auto links = ui::Row(body, "Links").Spacing(Theme::Gap).Size(960, 90);
    auto facebook = LinkButton(links, "ButtonFacebookLink", Theme::Facebook, 330, T.connectFacebook, this,
                               &V::OnFacebookLink, _textFacebookLink);
    _buttonFacebookLink = facebook;
    _iconGFacebookLink = LinkIcon(facebook, "IconFacebookLink");
    auto bonus = ui::Panel(facebook, "BonusFacebookLink")
                     .Anchor(ui::TopRight)
                     .Size(90, 34)
                     .At(10, 14)
                     .Fill(Theme::Coin);
    _bonusFacebookLinkObject = bonus.gameObject();
    _textFacebookLinkBonus = ui::Text(bonus, "TextFacebookLinkBonus")
                                 .Anchor(ui::Fill)
                                 .Size(Theme::SmallSize)
                                 .Bold()
                                 .Colour(Theme::Apple);
    auto google = LinkButton(links, "ButtonGoogleAppleLink", Theme::Google, 360, T.connectGoogle, this,
                             &V::OnGoogleAppleLink, _textGoogleAppleLink);
    _buttonGoogleAppleLink = google;
    _iconGoogleAppleLink = LinkIcon(google, "IconGoogleLink");
    // Both icons sit in the same place on the button, so one of them stays hidden.
    _iconGameCenterLink = LinkIcon(google, "IconGameCenterLink", false);
    _buttonGameSetting = Kit::Secondary(links, "ButtonGameSetting")
                             .Size(200, 80)
                             .Label(T.gameSetting)
                             .OnClick(this, &V::OnGameSetting);
    _buttonClose = Kit::Close(window);
}

void SubPageMyProfileView::Bind(std::shared_ptr<ISubPageChangeUsernameViewModel> viewModel) {
    const auto& T = AccountTexts.myProfile;
    _viewModel = std::move(viewModel);
    auto* world = GameController::Instance();
    const auto profile = world->CurrentUserProfile;
    // Without a profile the page keeps the state Build gave it. The name buttons then do nothing,
    // as _nameButtonsBound is still false.
    if (!profile) return;

    _textUsername->SetText(ShownName(profile->Username()));
    // Set once: the page shows the balances and points as they were when it opened.
    _coinPointText->SetText(Utils::StringExtension::ToMoneyTypeB(world->GoldValue.Value()));
    _cashPointText->SetText(Utils::StringExtension::ToMoneyTypeB(world->CashValue.Value()));
    // With 12 points of 50 the line reads 12/50, the 12 in the colour of its format.
    _questPoint->SetText(
        Utils::Format(QUEST_POINT_STRING_FORMAT, profile->QuestPoint, world->TotalQuestOnGame));
    _fishingPoint->SetText(
        Utils::Format(FISHING_POINT_STRING_FORMAT, profile->FishPoint, world->TotalFishOnGame));
    _plantingPoint->SetText(
        Utils::Format(PLANTING_POINT_STRING_FORMAT, profile->PlantingPoint, world->TotalPlantOnGame));
    _textFacebookLinkBonus->SetText(Utils::Format(T.bonusFormat, world->FacebookBonusCoin));

    ShowGoogleLinked(world->IsLinkGoogle.Value());
    _iconGoogleAppleLink->SetActive(true);
    _iconGameCenterLink->SetActive(false);

    engine::Ref<SubPageMyProfileView> self(this);
    // The subscription hangs on the profile's own property, so a shared pointer captured in it
    // would let the profile keep itself alive.
    std::weak_ptr<Domain::UserProfile::UserProfile> watched = profile;
    // The delivered address is not used; the profile is asked whether it is linked. The handler
    // only ever switches to the linked look, never back.
    ui::BindWhileAlive(profile->FacebookUrl.AsObservable(), this, [self, watched] {
        const auto current = watched.lock();
        if (self && current && current->IsLinkedFacebook()) self->ShowFacebookLinked();
    });

    // If the factory gives no instance, the page opens without the figure and AvatarFullView stays
    // null.
    if (auto* picture = _avatarFullViewNode->Instance()) {
        _avatarFullView = picture->GetComponent<AvatarProfileFullView>();
        if (_avatarFullView) _avatarFullView->Bind(world->AvatarViewModel);
    }
    // The taller group, 80 instead of 73, needs both a linked account and the setting that shows
    // its picture.
    ApplyAvatarGroupSize(profile->IsLinkedFacebook() && world->IsShowFacebookPic.Value());
    UpdateChangeUsernameGroup();

    // The mark takes room in the avatar column, so showing or hiding it calls for a new layout.
    ui::BindWhileAlive(profile->IsVipUser().AsObservable(), this, [self](const bool& vip) {
        if (!self) return;
        self->_vipMarkObject->SetActive(vip);
        self->RefreshLayout();
    });
}

engine::Routine SubPageMyProfileView::Open() {
    using Link = std::tuple<int32_t, std::string, std::string>;
    using Change = std::pair<ErrorType, std::string>;
    // Open is not a coroutine itself: it subscribes as soon as it is called and then hands back
    // the base class's routine. Both handlers capture the bare page pointer, so the subscriptions
    // must not outlast the page.
    _linkListener =
        EventCenter::Subscribe<Link>(QMGameEvent::GAME_SETTING_LINK_RESULT,
                                     [this](const Link& result) { ListenerGameSettingLinkResult(result); });
    _usernameListener = EventCenter::Subscribe<Change>(
        QMGameEvent::GAME_SETTING_CHANGE_USERNAME_RESULT,
        [this](const Change& result) { ListenerGameSettingChangeUsernameResult(result); });
    return InstantWindow::Open();
}

engine::Routine SubPageMyProfileView::Close() {
    // Listening stops before the closing routine is even handed out, so an answer that arrives
    // during the closing no longer reaches the page.
    _linkListener.Dispose();
    _usernameListener.Dispose();
    return InstantWindow::Close();
}

void SubPageMyProfileView::ShowFacebookLinked() {
    // The bonus tag goes together with the greying, as it advertises coins for a link that is now
    // made.
    Grey(*_buttonFacebookLink, true, Theme::Facebook, _iconGFacebookLink.Get());
    _textFacebookLink->SetText(AccountTexts.myProfile.connectedFacebook);
    _bonusFacebookLinkObject->SetActive(false);
}

void SubPageMyProfileView::ShowGoogleLinked(bool linked) {
    const auto& T = AccountTexts.myProfile;
    Grey(*_buttonGoogleAppleLink, linked, Theme::Google, _iconGoogleAppleLink.Get());
    _textGoogleAppleLink->SetText(linked ? T.connectedGoogle : T.connectGoogle);
}

void SubPageMyProfileView::ApplyAvatarGroupSize(bool withSubPhoto) {
    const engine::Vector2 size =
        withSubPhoto ? _avatarGroupSizeWithSubPhoto : _avatarGroupSizeWithoutSubPhoto;
    // Sized as the column lays it out too.
    ui::Wrap(*_rectTransformOfAvatarGroup->gameObject()).Size(size.x, size.y);
}

// Picks one of three states. If the profile is missing or allows no change, the whole group is
// hidden. If a change is allowed but no account is linked, the edit button is greyed beside a
// warning note. With either account linked the button works and the note says the change can be
// made once. Every call also returns to the change row, so an answer that arrives while a name is
// being typed closes the editing row.
void SubPageMyProfileView::UpdateChangeUsernameGroup() {
    const auto& T = AccountTexts.myProfile;
    auto* world = GameController::Instance();
    const auto profile = world->CurrentUserProfile;
    // Cleared first, so that the early return below leaves the three name buttons without effect.
    _nameButtonsBound = false;
    if (!profile || !profile->UsernameAllowChange().Value()) {
        _groupAcitonWithUsername->SetActive(false);
        return;
    }
    _groupAcitonWithUsername->SetActive(true);
    _groupChangeUsername->SetActive(true);
    _groupEditUsername->SetActive(false);
    const bool linked = profile->IsLinkedFacebook() || world->IsLinkGoogle.Value();
    _textNoteUsername->SetText(linked ? T.noteOnce : T.noteConnect);
    _textNoteUsername->SetColor(linked ? Theme::Label : Theme::Warning);
    _textNoteUsername->SetOutline(true, linked ? Theme::Outline : Theme::WarningOutline);
    Grey(*_buttonEditName, !linked, Theme::Secondary);
    _nameButtonsBound = linked;
}

void SubPageMyProfileView::OnEditName() {
    // The handlers stay attached to their buttons all the time; this flag is what switches them on
    // and off.
    if (!_nameButtonsBound) return;
    _groupChangeUsername->SetActive(false);
    _groupEditUsername->SetActive(true);
}

void SubPageMyProfileView::OnNo() {
    if (!_nameButtonsBound) return;
    _groupChangeUsername->SetActive(true);
    _groupEditUsername->SetActive(false);
    // The typed text is dropped, so the next edit starts from an empty field.
    _usernameInputField->SetText("");
}

void SubPageMyProfileView::OnYes() {
    if (!_nameButtonsBound) return;
    const std::string name = _usernameInputField->text();
    // A wrong length is answered on the spot and no request is made; the editing row stays open
    // with the text in it.
    if (!UsernameRule::IsAllowedLength(name)) {
        UsernameRule::AskWrongLength(this);
        return;
    }
    // The shown name is left alone here and changes only when the server's answer arrives.
    if (_viewModel) _viewModel->UpdateUsername(name);
}

void SubPageMyProfileView::OnGameSetting() {
    // The profile closes first, as CloseTop acts on whatever window is on top at that moment.
    Windows::CloseTop();
    Windows::Open<PageTransitions::SubPage::SubPageSettingTransition>();
}

void SubPageMyProfileView::OnFacebookLink() {
    const auto profile = GameController::Instance()->CurrentUserProfile;
    // An account already linked starts neither the overlay nor a request. A missing profile does
    // not stop the link.
    if (profile && profile->IsLinkedFacebook()) return;
    LoadingShortTransition::StartLoading(true);
    auto* cloud = CloudServiceHandler::Instance();
    // Run by the services, so it goes on when the page closes meanwhile.
    cloud->StartRoutine(cloud->LinkFacebookAccount());
}

void SubPageMyProfileView::OnGoogleAppleLink() {
    LoadingShortTransition::StartLoading(true);
    CloudServiceHandler::Instance()->LinkGooglePlayAccount();
}

void SubPageMyProfileView::FacebookConnected(int64_t goldResult) {
    auto* world = GameController::Instance();
    ShowFacebookLinked();
    // The value is the new balance, not an amount to add: 1500 sets the balance to 1500. Zero or
    // less leaves it as it was.
    if (goldResult > 0) world->GoldValue.SetValue(goldResult);
    if (world->IsShowFacebookPic.Value()) ApplyAvatarGroupSize(true);
    Windows::Open<SubPageBonusFacebookLinkTransition>();
}

void SubPageMyProfileView::ListenerGameSettingLinkResult(
    const std::tuple<int32_t, std::string, std::string>& result) {
    const auto& [userCoin, socialId, pictureAddress] = result;
    auto* world = GameController::Instance();
    LoadingShortTransition::EndLoading();
    if (userCoin != 0) {
        // The server tells a social link by its coins; 0 is the game-services link whatever was pressed.
        if (const auto profile = world->CurrentUserProfile) {
            // The id is stored before the address, because setting the address runs the handler
            // from Bind at once, and that one asks the profile about its link.
            profile->FacebookUid = socialId;
            profile->FacebookUrl.SetValue(pictureAddress);
        }
        // Any value other than 0 comes this way, a negative one too, though that leaves the
        // balance untouched.
        FacebookConnected(userCoin);
    } else {
        ShowGoogleLinked(true);
        // This has to be set before UpdateChangeUsernameGroup below, which reads it to decide
        // whether the edit button works.
        world->IsLinkGoogle.SetValue(true);
    }
    // A link ends two levels of the overlay; an end with none left does no harm.
    LoadingShortTransition::EndLoading();
    // A first link of either kind unlocks the name change, so the group is worked out again while
    // the page is open.
    UpdateChangeUsernameGroup();
    RefreshLayout();
}

void SubPageMyProfileView::ListenerGameSettingChangeUsernameResult(
    const std::pair<ErrorType, std::string>& result) {
    // After a refusal the old name and the editing row stay as they are, so the player can try
    // another name.
    if (result.first != ErrorType::None) {
        UsernameRule::AskRefused(result.first, this);
        return;
    }
    _textUsername->SetText(ShownName(result.second));
    LoadingShortTransition::EndLoading();
    // The accepted name is applied before the group is worked out again, since that step reads the
    // current profile.
    UsernameRule::ApplyAccepted(result.second);
    UpdateChangeUsernameGroup();
    RefreshLayout();
}

void SubPageMyProfileView::RefreshLayout() {
    // A page that is not active in the hierarchy starts no routine.
    if (gameObject()->activeInHierarchy()) StartRoutine(UpdateCanvas());
}

engine::Routine SubPageMyProfileView::UpdateCanvas() {
    // Waiting for the end of the frame lets all parts shown or hidden in this frame count in one
    // layout.
    co_await engine::EndOfFrame();
    engine::ui::Canvas::ForceUpdateCanvases();
    // The page may have gone during the wait, so the reference is tested again before use.
    if (!_mainUIRectTransform) co_return;
    // Switching the layout group off and on makes it arrange its children anew.
    _mainUIRectTransform->SetEnabled(false);
    _mainUIRectTransform->SetEnabled(true);
}
