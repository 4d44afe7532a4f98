/*
 * Sets up the landing page's stage when no template supplied one, then dresses it from the world
 * controller's state. Bind connects the page to what changes while it is up: the look's equip
 * streams redress the standing figure, and the event bus brings the answers to gift claims and
 * name changes. A gift's id ties together the world controller's list, the map of placed objects
 * and the collect subject. An answered claim strikes the id from the list; the object goes at once
 * on a failure, or when a reward window reports it collected. OnDestroy ends the listeners and
 * subscriptions.
 */
#include "startup/GameWorldLostPageView.h"

#include <exception>
#include <string>
#include <vector>

#include "activities/LogBookTransitions.h"
#include "characters/AvatarView.h"
#include "characters/CharacterBubbleController.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "foundation/QmDebugger.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/FurnitureActionLoader.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/TransitionController.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "social/ChatManagerView.h"
#include "startup/StartupTexts.h"
#include "tutorial/RewardTransitions.h"
#include "world/GameController.h"
#include "world/GiftObject.h"
#include "world/page/GameWorldHomePageViewModel.h"

namespace {

using Networks::Factory::ErrorType;

constexpr int32_t POPUP_GIFT_CLAIM_FAILED = 40;

// Where the figure's feet stand on the page, in world units; the camera's slide puts it left of the
// middle with the gifts to its right.
constexpr engine::Vector3 StandPosition{0, -1.2f, 0};

// A character's parts as the page router and the world look for them: the mirrored body node, the
// paper-doll and the head-top display.
engine::GameObject* Character(engine::GameObject& parent, const char* name) {
    // The "Avatar" child has to exist before the callers go on, since they look it up by that name
    // for AvatarTransform. AvatarView and the bubble controller sit on the outer object, not on
    // that child.
    engine::GameObject* o = parent.scene()->CreateObject(name, parent.transform());
    o->transform()->SetLocalPosition(StandPosition);
    parent.scene()->CreateObject("Avatar", o->transform());
    o->AddComponent<AvatarView>();
    o->AddComponent<CharacterBubbleController>();
    return o;
}

}  // namespace

void GameWorldLostPageView::Awake() {
    // ItemTransform doubles as the mark of a finished page. A template that sets it keeps its own
    // parts; one that leaves it empty gets the whole built stage, whatever else it has set.
    if (!ItemTransform) BuildPage();
}

void GameWorldLostPageView::BuildPage() {
    namespace ui = Kit::ui;
    using Kit::Theme;
    engine::GameObject& root = *gameObject();
    engine::Scene& scene = *root.scene();
    engine::GameObject* stage = scene.CreateObject("Stage", root.transform());
    ItemTransform = scene.CreateObject("Gifts", stage->transform())->transform();

    // The own character is the camera's target and draws nothing here.
    engine::GameObject* own = Character(*stage, "UserCharacter");
    // The leading :: is needed: inside this class the plain name finds the member
    // UserCharacterController, not the type.
    auto* user = own->AddComponent<::UserCharacterController>();
    user->AvatarTransform = own->transform()->Find("Avatar");
    user->CharacterBubbleController = own->GetComponent<CharacterBubbleController>();
    UserCharacterController = user;

    engine::GameObject* standing = Character(*stage, "StandingCharacter");
    // BuildStandardParts is called for this figure alone, which is why it has a body to show and
    // the own character beside it has none.
    standing->GetComponent<AvatarView>()->BuildStandardParts(standing->transform()->Find("Avatar"));
    auto* npc = standing->AddComponent<Characters::NPCCharacterController>();
    npc->AvatarTransform = standing->transform()->Find("Avatar");
    npc->CharacterBubbleController = standing->GetComponent<CharacterBubbleController>();
    NpcCharacterController = npc;

    // The word on how to go on, over the lower part of the screen, clear of the header at the top.
    engine::GameObject* overlay = scene.CreateObject("LandingCanvas", root.transform());
    Kit::Canvas(*overlay, Kit::Reference::Landscape, 0.5f, 0, false);
    auto hint = ui::Picture(*overlay, "HintPanel")
                    .Anchor(ui::Bottom)
                    .Size(640, 110)
                    .At(0, 115)
                    .Colour(Theme::Veil)
                    .Decor();
    HintText =
        ui::Text(hint, "HintText").Size(600, 90).Style(Kit::Text::Label).Value(StartupTexts.landing.hint);
}

std::shared_ptr<IAvatarViewModel> GameWorldLostPageView::AvatarViewModelOf(
    const IGameWorldHomePageViewModel* viewModel) const {
    // A dynamic_cast of a null pointer gives null, so a page bound without a view model falls
    // through to the world controller's look, as does one whose own avatar model is not made yet.
    // The result can still be null when neither has one.
    if (const auto* page = dynamic_cast<const GameWorldHomePageViewModel*>(viewModel)) {
        if (page->AvatarViewModel()) return page->AvatarViewModel();
    }
    auto* world = GameController::Instance();
    return world ? world->AvatarViewModel : nullptr;
}

void GameWorldLostPageView::Bind(std::shared_ptr<IGameWorldHomePageViewModel> subPageViewModel,
                                 ErrorType errorType) {
    _viewModel = std::move(subPageViewModel);
    _errorType = errorType;
    // Drops what an earlier Bind subscribed before new entries are added; otherwise one change of
    // look would redress the figure twice and an old look would still be followed.
    _subscriptions.Clear();
    auto* world = GameController::Instance();

    engine::ui::TouchScreenKeyboard::SetHeight(0);
    if (world && world->ChatManagerView) world->ChatManagerView->ResetKeyboardHeight();
    if (world) {
        world->SetStatusOfChatView(false, true);
        world->SetStatusOfTopView(true);
    }
    // The greeting windows of a run; the handler itself sees to showing them at most once.
    if (auto* socket = SocketHandler::Instance()) socket->ShowPopupWhenOpenAppStates();

    auto* router = PageRouter::Instance();
    // Router, region camera and current camera may each be missing; the slide is then left out and
    // the rest of the page binds as usual.
    if (auto* regionCamera = router ? router->RegionCamera() : nullptr) {
        if (auto* camera = regionCamera->CurrentCamera())
            engine::tween::MoveLocalX(camera->transform(), CameraSlideLocalX, CameraSlideSeconds);
    }

    // With no look to be had, neither character is dressed and nothing is followed, but the gifts
    // and both listeners below are still set up.
    const std::shared_ptr<IAvatarViewModel> look = AvatarViewModelOf(_viewModel.get());
    if (look) {
        if (UserCharacterController) {
            if (auto* avatar =
                    UserCharacterController->gameObject()->GetComponentInChildren<AvatarView>(true))
                avatar->Bind(look, false, nullptr);
        }
        UpdateCharacterMoving(*look);
        ShowPlayerOnStandingCharacter(*look);

        // The figure follows every change of the player's look while the page is up.
        engine::Ref<GameWorldLostPageView> self = this;
        // The callback is held by the model's own streams, so a shared pointer in it could keep
        // the model alive through itself. The weak one is locked for the length of each call, and
        // a look that is gone is ignored.
        std::weak_ptr<IAvatarViewModel> watched = look;
        // The generic parameter lets one callback serve all three streams whatever they emit. The
        // emitted value is not read: the figure is redressed from the model's full list and skin.
        auto follow = [self, watched](const auto&) {
            auto model = watched.lock();
            if (self && model) self->UpdateCharacterMoving(*model);
        };
        _subscriptions.Add(look->AvatarItemEquipObservable().Subscribe(follow));
        _subscriptions.Add(look->AvatarItemUnEquipObservable().Subscribe(follow));
        _subscriptions.Add(look->AvatarSkinEquipObservable().Subscribe(follow));
    }

    _giftListener = EventCenter::Subscribe<GiftSewerReward>(
        QMGameEvent::GAME_GET_REWARD_GIFT_ON_SERWERS,
        [this](const GiftSewerReward& reward) { ListenerGameGiftSewerReward(reward); });
    _usernameListener = EventCenter::Subscribe<std::pair<ErrorType, std::string>>(
        QMGameEvent::GAME_SETTING_CHANGE_USERNAME_RESULT,
        [this](const std::pair<ErrorType, std::string>& result) {
            ListenerGameSettingChangeUsernameResult(result);
        });

    ShowGiftsWhenLogin();

    // A reward window sends the id back through this subject. An unknown id, or one whose object
    // is already gone, does nothing, so a repeated report does no harm.
    _subscriptions.Add(_collectRewardSubject.Subscribe([this](const uint64_t& giftId) {
        const auto found = _dictionaryGifts.find(giftId);
        if (found != _dictionaryGifts.end() && found->second) engine::Object::Destroy(found->second.Get());
    }));
}

void GameWorldLostPageView::UpdateCharacterMoving(const IAvatarViewModel& model) {
    // Reached from Bind and from every look change, so a page without a figure, or a figure
    // without its AvatarView, is passed over.
    if (!NpcCharacterController || !NpcCharacterController->AvatarView) return;
    NpcCharacterController->AvatarView->UpdateAvatarViewModel(model.AvatarItemList(), model.AvatarSkin());
}

void GameWorldLostPageView::ShowPlayerOnStandingCharacter(const IAvatarViewModel& model) {
    if (!NpcCharacterController) return;
    auto* world = GameController::Instance();
    // Stays null without a world controller or a profile; the head-top display is then handed a
    // null profile and the label an empty name.
    const auto profile = world ? world->CurrentUserProfile : nullptr;
    // The head-top display shows the player as the world controller holds them, whatever look the page
    // was handed.
    const IAvatarViewModel& held = world && world->AvatarViewModel ? *world->AvatarViewModel : model;
    Domain::Avatar::Avatar look;
    look.AvatarSkin = held.AvatarSkin();
    look.AvatarItems = held.AvatarItemList();
    if (NpcCharacterController->CharacterBubbleController) {
        NpcCharacterController->CharacterBubbleController->SetUsernameAndAvatar(
            NpcCharacterController->AvatarTransform.Get(),
            Domain::UserProfile::User{profile, std::move(look), std::nullopt, {}, {}, {}}, false);
    }
    // The head-top display does not draw names yet; the figure's own label does.
    NpcCharacterController->UpdateUsername(profile ? profile->Username() : std::string());
}

// Works from the world controller's list as it stands now. Claims already answered have been
// struck from it, so a page opened later does not place those gifts again.
void GameWorldLostPageView::ShowGiftsWhenLogin() {
    auto* world = GameController::Instance();
    if (!world || !ItemTransform) return;
    for (const GiftSewers& gift : world->GiftsSerwers) {
        const engine::Template giftTemplate =
            FurnitureActionLoader::Instance().LoadFurnitureObject(gift.GiftPath);
        // A gift whose template did not load gets no object and no map entry, yet keeps its place
        // in the world controller's list.
        if (!giftTemplate) continue;
        engine::GameObject* placed = scene()->Instantiate(giftTemplate, ItemTransform.Get());
        // An object without a gift component is still placed and recorded; it gets the warning,
        // but neither its id nor its position.
        if (auto* giftObject = placed->GetComponentInChildren<GiftObject>(true))
            giftObject->SetUniqueIdToGift(gift.UniqueID, gift.GiftPoistion);
        else
            QmDebugger::LogWarning("The gift template " + gift.GiftPath + " has no gift component");
        // If an id comes twice, the entry points to the object placed last, and later lookups by
        // id reach that one.
        _dictionaryGifts.insert_or_assign(gift.UniqueID, engine::Ref<engine::GameObject>(placed));
    }
}

// The gift leaves the world controller's list whether the claim succeeded or failed. Without a
// world controller that step is skipped and the player is still told the outcome.
void GameWorldLostPageView::ListenerGameGiftSewerReward(const GiftSewerReward& giftSewerReward) {
    if (auto* world = GameController::Instance()) {
        auto& gifts = world->GiftsSerwers;
        for (size_t i = 0; i < gifts.size(); ++i)
            QmDebugger::Log("Position " + std::to_string(i) + " is gift " +
                            std::to_string(gifts[i].UniqueID));
        // Removes the first match only and stops there, because the erase shifts the later entries
        // down. With ids 5, 7, 9 and an answer for 7, i stops at 1 and 5, 9 remain.
        for (size_t i = 0; i < gifts.size(); ++i) {
            if (gifts[i].UniqueID != giftSewerReward.UniqueID) continue;
            QmDebugger::Log("Position Will Remove : " + std::to_string(i));
            gifts.erase(gifts.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }

    // On success the placed object stays where it is until the reward window reports the id as
    // collected; only a failed claim destroys it here.
    if (giftSewerReward.IsSuccess) {
        OpenRewardWindow(giftSewerReward);
        return;
    }
    const auto found = _dictionaryGifts.find(giftSewerReward.UniqueID);
    if (found != _dictionaryGifts.end() && found->second) engine::Object::Destroy(found->second.Get());
    auto* popups = PopupController::Instance();
    if (!popups) return;
    // Whichever button is chosen, the message just closes. The subscription is tied to this page
    // and ends with it.
    popups->ObservableCommonPopupSelectButton(POPUP_GIFT_CLAIM_FAILED)
        .Subscribe([](CommonPopup::SelectType) { Windows::CloseTop(); },
                   [](std::exception_ptr error) { QmDebugger::Log(engine::DescribeError(error)); })
        .AddTo(this);
}

void GameWorldLostPageView::OpenRewardWindow(const GiftSewerReward& reward) {
    auto* popups = PopupController::Instance();
    auto* queue = TransitionController::Instance();
    if (!popups || !queue) return;
    // Generic because the two reward windows are different types; each has to accept the same
    // BindData arguments. Capturing by reference is fine as the lambda is run only within this
    // call.
    auto open = [&](auto window) {
        if (!window) {
            QmDebugger::LogError("No reward window for gift " + std::to_string(reward.UniqueID));
            return;
        }
        // The data goes in before the window is queued, so it is there when the window comes to
        // open.
        window->BindData(_collectRewardSubject.AsObserver(), reward);
        queue->Transition(window);
    };
    if (reward.IsCoinReward())
        open(popups->GetTransition<SubPageRewardCoinTransition>());
    else
        open(popups->GetTransition<SubPageRewardFurnitureOrAvatarTransition>());
}

void GameWorldLostPageView::ListenerGameSettingChangeUsernameResult(
    const std::pair<ErrorType, std::string>& result) {
    // A refused name change leaves the label as it was; telling the player why is not this page's
    // part.
    if (result.first != ErrorType::None || !NpcCharacterController) return;
    NpcCharacterController->UpdateUsername(result.second);
}

void GameWorldLostPageView::OnDestroy() {
    // Both listeners capture a plain this, so they have to end with the page, or a later event
    // would call into a destroyed object.
    _giftListener.Dispose();
    _usernameListener.Dispose();
    _subscriptions.Dispose();
}
