/*
 * Lets a new player pick a gender, browse the starter sets and confirm a name, then sends them
 * into the game. Bind wears the first set, and SelectGender and Arrow both end in WearSetToAvatar,
 * which records the set id that OnConfirm later sends. The result comes back through
 * ListenerCreateAvatarResult, which either shows a pop-up and leaves the window open or closes it
 * and calls EnterGame. The _wearing flag ties these together: until a set has been worn there is
 * nothing to confirm.
 */
#include "shop/SubPageChooseAvatarView.h"

#include "foundation/Listen.h"
#include "foundation/RuntimeUtils.h"
#include "foundation/Utf16.h"
#include "net/CloudServiceHandler.h"
#include "net/Domain/Enums/TutorialStateMethods.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "services/Registry.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "shop/AvatarPreviewComposer.h"
#include "shop/ShopTexts.h"
#include "startup/GameWorldLostPageTransition.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"

namespace {

namespace ui = Kit::ui;
using Networks::Factory::ErrorType;

// Ids passed to Kit::ClosingPopup. The refused one serves both the length check in OnConfirm and a
// NameInvalid answer.
constexpr int POPUP_NAME_REFUSED = 3;
constexpr int POPUP_NAME_TAKEN = 18;
constexpr int POPUP_NAME_PROFANITY = 20;
constexpr int POPUP_UNEXPECTED = 0;

// Returns the button and hands its label back through text, because SetTextColor recolours the
// label on every change of gender.
ButtonLongPress* GenderButton(ui::Node parent, std::string name, const char* label, engine::ui::Text** text) {
    auto face = ui::Picture(parent, std::move(name)).Colour(Kit::Theme::Field).Prefer(200, 64);
    *text = ui::Text(face, "Label").Anchor(ui::Fill).Value(label).Style(Kit::Text::Button).component();
    return face.gameObject()->AddComponent<ButtonLongPress>();
}

}  // namespace

// Each list keeps the order of the incoming sets, and that is the order the arrows browse in.
std::shared_ptr<SubPageChooseAvatarViewModel> SubPageChooseAvatarViewModel::Split(const SetList& sets) {
    SetList male, female;
    for (const auto& set : sets) (set.IsMaleSet ? male : female).push_back(set);
    return std::make_shared<SubPageChooseAvatarViewModel>(std::move(male), std::move(female));
}

void SubPageChooseAvatarView::Build() {
    const auto& T = WardrobeTexts;
    auto window = Kit::Window(*this, 760, 606).Title(T.chooseTitle);
    _canvas = Kit::Canvas(*gameObject(), Kit::Reference::Landscape);
    SetPopupCanvas(_canvas.Get());
    auto body = window.Body();
    _mainUIRectTransform = window.rectTransform();
    auto genders = ui::Row(body, "Genders")
                       .Spacing(Kit::Theme::Gap)
                       .Align(engine::ui::TextAnchor::MiddleCenter)
                       .Prefer(680, 70);
    // GenderButton writes through a raw pointer, so the labels pass through these locals before
    // the members take them.
    engine::ui::Text* male = nullptr;
    engine::ui::Text* female = nullptr;
    _buttonMale = GenderButton(genders, "ButtonMale", T.male, &male);
    _buttonFemale = GenderButton(genders, "ButtonFemale", T.female, &female);
    _textMale = male;
    _textFemale = female;
    auto sets = ui::Row(body, "Sets")
                    .Spacing(Kit::Theme::Gap)
                    .Align(engine::ui::TextAnchor::MiddleCenter)
                    .Prefer(680, 136);
    _buttonArrowLeft =
        Kit::Secondary(sets, "ButtonArrowLeft").Label(T.left).Prefer(80, 76).OnClick(this, [this] {
            Arrow(-1);
        });
    // The set as worn: drawn here while the own character, whose camera would show it, does not exist yet.
    auto stage = ui::Panel(sets, "Preview").Fill(Kit::Theme::Field).Prefer(120, 132);
    _previewStage = stage.gameObject();
    _preview = gameObject()->AddComponent<AvatarPreviewComposer>();
    // The slots have to exist before Bind, which draws the first set straight away.
    _preview->BuildSlots(ui::Panel(stage, "Avatar").Anchor(ui::Fill).Inset(6));
    _preview->effectGroup = ui::Panel(*gameObject(), "EffectGroup").Shown(true).gameObject();
    _preview->renderTexture = engine::Texture2D::Create(128, 128, "StarterPreviewRender");
    _textSetName = ui::Text(sets, "SetName").Style(Kit::Text::Heading).Prefer(300, 60).component();
    _buttonArrowRight =
        Kit::Secondary(sets, "ButtonArrowRight").Label(T.right).Prefer(80, 76).OnClick(this, [this] {
            Arrow(1);
        });
    _nameField = Kit::TextField(body, "NameField").Placeholder(T.namePlaceholder).component();
    auto buttons = Kit::ButtonRow(body);
    _buttonConfirm = Kit::Primary(buttons, "ButtonConfirm")
                         .Label(T.confirm)
                         .OnClick(this, &SubPageChooseAvatarView::OnConfirm);
}

void SubPageChooseAvatarView::Bind(std::shared_ptr<ISubPageChooseAvatarViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    if (!_viewModel) return;
    _subscriptions.Clear();
    auto* world = GameController::Instance();
    // Fetched before SelectGender, because that wears the first set on this avatar at once.
    _avatarViewModel = world ? world->AvatarViewModel : nullptr;
    if (world && world->CurrentUserProfile) _nameField->SetText(world->CurrentUserProfile->Username());
    // Female first only when there is no male set at all.
    SelectGender(!_viewModel->ListSetMale().empty() || _viewModel->ListSetFemale().empty());
    // An anonymous player is not asked for a name; OnConfirm skips the length check and sends an
    // empty one.
    if (IsAnonymous()) _nameField->gameObject()->SetActive(false);

    engine::Ref<SubPageChooseAvatarView> self(this);
    if (world) {
        _subscriptions.Add(world->KeyBoardHeight.Subscribe([self](const float& height) {
            if (!self || !self->_mainUIRectTransform || !self->_canvas) return;
            // The height is divided by the canvas scale and halved, so the window rises by half
            // the keyboard: a height of 600 at scale 2 moves it up 150. A scale of 0 leaves it in
            // place instead of dividing by zero.
            const float scale = self->_canvas->scaleFactor();
            self->_mainUIRectTransform->anchoredPosition = {0, scale > 0 ? height / scale * 0.5f : 0};
        }));
    }
    _subscriptions.Add(_buttonMale->OnClickEvent().Subscribe([self](const engine::rx::Unit&) {
        if (self) self->SelectGender(true);
    }));
    _subscriptions.Add(_buttonFemale->OnClickEvent().Subscribe([self](const engine::rx::Unit&) {
        if (self) self->SelectGender(false);
    }));
}

// Uses _viewModel unchecked, so callers test it first, as Arrow does.
const ISubPageChooseAvatarViewModel::SetList& SubPageChooseAvatarView::Selected() const {
    return _isMaleSelect ? _viewModel->ListSetMale() : _viewModel->ListSetFemale();
}

// A gender without sets can be neither chosen nor browsed.
void SubPageChooseAvatarView::SelectGender(bool male) {
    if (!_viewModel) return;
    const auto& list = male ? _viewModel->ListSetMale() : _viewModel->ListSetFemale();
    if (list.empty()) {
        // With a set already worn, tapping the empty gender changes nothing: gender, set and
        // colours all stay.
        if (_wearing) return;
        // Only with no set worn, as when both lists are empty, is the gender taken without a set.
        // The labels then still get their colours, and OnConfirm stays blocked.
        _isMaleSelect = male;
        SetTextColor();
        return;
    }
    _isMaleSelect = male;
    // The two lists may differ in length, so an index from one must not carry over to the other.
    // Tapping the current gender also starts again from its first set.
    _currentIndexOfSet = 0;
    WearSetToAvatar(list.front());
    SetTextColor();
}

void SubPageChooseAvatarView::Arrow(int step) {
    if (!_viewModel) return;
    const auto& list = Selected();
    if (list.empty()) return;
    // Signed on purpose, so that stepping left from 0 gives -1 and can be caught below.
    const int32_t count = static_cast<int32_t>(list.size());
    int32_t index = _currentIndexOfSet + step;
    // Wraps at both ends: with 3 sets, left from 0 gives 2, and right from 2 gives 3, which
    // becomes 0. This holds for steps of one, which is what the two buttons send.
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    _currentIndexOfSet = index;
    WearSetToAvatar(list[static_cast<size_t>(index)]);
}

void SubPageChooseAvatarView::WearSetToAvatar(const Domain::CreateAvatar::CreateAvatarSet& set) {
    // Without a world there is no avatar to dress, yet the id, the name and the preview below
    // still follow the set.
    if (_avatarViewModel) {
        _avatarViewModel->SetItemAndSkinWith(&set.AvatarItems, set.AvatarSkin);
    }
    // This id is what OnConfirm sends, so it has to change together with the look on screen.
    _currentSetID = set.UniqueID;
    _wearing = true;
    if (_textSetName) _textSetName->SetText(set.SetName);
    if (_avatarViewModel) _avatarViewModel->ResetToOriginItem();
    DrawPreview(set);
}

// The same chain of checks guards the camera object in Open and Close, so a true result means
// there is a camera for them to switch on.
bool SubPageChooseAvatarView::HasOwnCharacterView() {
    auto* world = GameController::Instance();
    return world && world->UserCharacterController && world->UserCharacterController->CameraRenderObject;
}

// A quick browse must not leave pieces of an earlier set, so the previous drawing stops first.
void SubPageChooseAvatarView::DrawPreview(const Domain::CreateAvatar::CreateAvatarSet& set) {
    if (!_preview || !_previewStage) return;
    const bool own = HasOwnCharacterView();
    // Decided anew for each set, so the stage disappears as soon as the own character can show the
    // look itself.
    _previewStage->SetActive(!own);
    if (own) return;
    _preview->Stop();
    _preview->SetOwnLook(set.AvatarItems, set.AvatarSkin);
    _preview->StartInitItems(set.AvatarItems, set.AvatarSkin);
}

// Sets both labels every time, so the one that loses the selection also returns to its off
// colours.
void SubPageChooseAvatarView::SetTextColor() {
    _textMale->SetColor(_isMaleSelect ? _maleTextColorOn : _maleTextColorOff);
    _textFemale->SetColor(_isMaleSelect ? _femaleTextColorOff : _femaleTextColorOn);
    _textMale->SetOutline(true, _isMaleSelect ? _maleOutlineTextColorOn : _maleOutlineTextColorOff);
    _textFemale->SetOutline(true, _isMaleSelect ? _femaleOutlineTextColorOff : _femaleOutlineTextColorOn);
}

// A missing service or user counts as not anonymous, and the player then has to give a name.
bool SubPageChooseAvatarView::IsAnonymous() {
    auto* cloud = CloudServiceHandler::Instance();
    return cloud && cloud->User() && cloud->User()->IsAnonymous;
}

void SubPageChooseAvatarView::OnConfirm() {
    // Nothing to create while no set is worn.
    if (!_wearing) return;
    const bool anonymous = IsAnonymous();
    const std::string name = _nameField->text();
    // Counted in UTF-16 units and not in the bytes of the string: an accented letter that takes
    // two bytes in UTF-8 counts as one.
    const size_t length = Utils::Utf16::Length(name);
    // Both limits are inclusive. The check comes before StartLoading, so a refused name never
    // raises the loading screen.
    if (!anonymous && (name.empty() || length < MinName || length > MaxName)) {
        Kit::ClosingPopup(POPUP_NAME_REFUSED);
        return;
    }
    const uint64_t referralUserId = Utilities::RuntimeUtils::GetReferralLinkUserId();
    const auto source = Utilities::RuntimeUtils::GetReferralLinkSource();
    LoadingShortTransition::StartLoading(true);
    if (auto* socket = SocketHandler::Instance())
        socket->CreateAvatarBySetId(_currentSetID, anonymous ? std::string() : name, referralUserId, source);
}

void SubPageChooseAvatarView::ListenerCreateAvatarResult(Domain::CreateAvatar::CreateAvatar result) {
    if (!result.IsSuccess) {
        // The confirm's level ends here, once; the pop-up's answer only closes the pop-up.
        LoadingShortTransition::EndLoading();
        // Stays in force for every reason without a case of its own. The window and its text are
        // left as they are, so the player can correct the name and confirm again.
        int popup = POPUP_UNEXPECTED;
        switch (result.ErrorReason) {
            case ErrorType::NameTaken:
                popup = POPUP_NAME_TAKEN;
                break;
            case ErrorType::NameInvalid:
                popup = POPUP_NAME_REFUSED;
                break;
            case ErrorType::NameProfanity:
                popup = POPUP_NAME_PROFANITY;
                break;
            default:
                break;
        }
        Kit::ClosingPopup(popup);
        return;
    }
    auto* world = GameController::Instance();
    // The name is taken from the answer and not from the field, since an anonymous player sent
    // none.
    if (world) world->SetNameAndGender(result.Username, _isMaleSelect);
    _nameField->SetText("");
    Windows::CloseTop();
    services::Registry::Social().LogAppEvent("fb_mobile_complete_registration", 1.0,
                                             {{"fb_registration_method", RegistrationMethod()}});
    EnterGame();
}

// The first match decides: an account linked to both Facebook and Google is reported as
// "Facebook". With no link found, or no world to ask, the result is "Anonymous".
std::string SubPageChooseAvatarView::RegistrationMethod() {
    if (IsAnonymous()) return "Anonymous";
    auto* world = GameController::Instance();
    if (!world) return "Anonymous";
    if (world->CurrentUserProfile && world->CurrentUserProfile->IsLinkedFacebook()) return "Facebook";
    if (world->IsLinkGoogle.Value()) return "GooglePlay";
    if (world->IsLinkGameCenter.Value()) return "GameCenter";
    return "Anonymous";
}

// The three roads into the game after a new avatar; the friend-room join leaves before either home join,
// which waits its own delay.
void SubPageChooseAvatarView::EnterGame() {
    auto* world = GameController::Instance();
    auto* socket = SocketHandler::Instance();
    if (!world || !socket) return;
    // Without a house there is no home to join, so the lost-world page is shown instead.
    if (world->MyHouseId == 0) {
        static engine::FoundRef<PageRouter> found;
        if (auto* router = found.Get()) {
            auto page = router->GetTransition("GameWorldLostPageTransition");
            // Only BindData needs the concrete type; the transition itself runs on the page as it
            // was found.
            if (auto lost = std::dynamic_pointer_cast<PageTransitions::GameWorldLostPageTransition>(page))
                lost->BindData(ErrorType::None);
            if (page) router->StartRoutine(router->Transition(page, false));
        }
    } else if (TutorialController::DoingTutorial()) {
        if (auto* tutorial = TutorialController::Instance()) {
            // The stored state is made current first, and the same state then picks the room to
            // join.
            const auto state = tutorial->StoredTutorialState;
            tutorial->SetCurrentTutorialState(state);
            socket->JoinRoomTypeHome(Domain::Enums::TutorialStateMethods::CovertToTutorialEnv(state));
        }
    } else if (world->CurrentUserProfile) {
        socket->JoinRoomTypeHome(world->CurrentUserProfile->GreenHouseId);
    }
    // Sent on all three roads, whichever branch was taken above.
    socket->SendJoinFriendRoom();
}

engine::Routine SubPageChooseAvatarView::Open() {
    // Close drops the listener, so each new opening registers it again; the check keeps a repeated
    // Open from adding a second one.
    if (_listeners.empty()) {
        _listeners.push_back(Listen(QMGameEvent::GAME_CREATEAVATAR_RESULT, this,
                                    &SubPageChooseAvatarView::ListenerCreateAvatarResult));
    }
    auto* world = GameController::Instance();
    if (world && world->UserCharacterController && world->UserCharacterController->CameraRenderObject)
        world->UserCharacterController->CameraRenderObject->SetActive(true);
    co_await InstantWindow::Open();
}

engine::Routine SubPageChooseAvatarView::Close() {
    // From here on a late result is no longer handled, so it cannot close another window or enter
    // the game twice.
    _listeners.clear();
    auto* world = GameController::Instance();
    if (world && world->UserCharacterController && world->UserCharacterController->CameraRenderObject)
        world->UserCharacterController->CameraRenderObject->SetActive(false);
    if (_preview) _preview->Stop();
    co_await InstantWindow::Close();
}

void SubPageChooseAvatarView::OnDestroy() {
    // Releases the keyboard and gender subscriptions, which Close leaves in place.
    _subscriptions.Dispose();
    _listeners.clear();
}
