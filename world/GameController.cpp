/*
 * Keeps the state of the running game and answers the server's messages about it. Start hooks the
 * listener table to EventCenter and makes empty models; from then on messages reach the Listener
 * methods, which update the kept lists and models or hand the change to the world page, found
 * through TakeGameWorldHomePageView. That lookup can give null between rooms, so its callers test
 * the result. Login data, edit mode, the canvas order and the header and chat positions are also
 * managed here. Equip requests just ask the server, and the look changes when the answer comes.
 */
#include "world/GameController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "foundation/Culture.h"
#include "foundation/QmDebugger.h"
#include "foundation/StoredSettings.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "shell/SpriteCache.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/CommonPopupFormatter.h"
#include "shell/overlays/CommonPopupTransition.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "shell/ui/Kit.h"
#include "social/ChatManagerView.h"
#include "tutorial/TutorialController.h"
#include "world/HavePointHeaderCurrencyViewModel.h"
#include "world/page/GameWorldHomePageView.h"
#include "world/page/GameWorldHomePageViewModel.h"

namespace {

using Domain::Enums::TutorialState;
using Networks::Factory::EnumRoomType;

constexpr float CHAT_SHOWN_Y = -240.0f;
constexpr float CHAT_HIDDEN_Y = -800.0f;
constexpr float CHAT_SLIDE_SECONDS = 0.1f;

// Looked up, never made: a router made here would restart the game on its first frame. Kept, since it is
// asked for every movement and furniture message.
PageRouter* FindRouter() {
    static engine::FoundRef<PageRouter> router;
    return router.Get();
}

engine::GameObject* CurrentPageInstance() {
    PageRouter* router = FindRouter();
    if (!router) return nullptr;
    // Read where it is held: a copy of the handle would count a reference up and down for every message.
    const PageTransition* page = router->CurrentPageTransition().get();
    return page ? page->PageInstance() : nullptr;
}

// Moves the tutorial on from `from` to `to` while the basic tutorial runs.
void AdvanceTutorial(TutorialState from, TutorialState to) {
    if (!TutorialController::DoingTutorial()) return;
    auto* tutorial = TutorialController::Instance();
    // The step must be exactly from, so a repeated answer, or one that comes during another step,
    // moves nothing.
    if (tutorial && tutorial->CurrentTutorialState() == from) tutorial->SetCurrentTutorialState(to);
}

// The connection pop-up says what went wrong: a server that never answered the connect is no lost
// connection. Asked when the window is made, so a later opening (the loading watchdog's) reads the
// transport as it is then.
class ConnectionFailureFormatter : public CommonPopupFormatterBase {
public:
    static constexpr const char* ConnectFailedTitle = "Couldn't connect";
    static constexpr const char* ConnectFailedBody = "Couldn't reach the game server. The game will restart.";

    explicit ConnectionFailureFormatter(engine::Ref<SocketConnect> socket) : _socket(std::move(socket)) {}
    std::string GetTitleText(const PopupConfigs& config) const override {
        return ConnectFailed() ? ConnectFailedTitle : config.TitleText;
    }
    std::string GetBodyText(const PopupConfigs& config) const override {
        return ConnectFailed() ? ConnectFailedBody : config.BodyText;
    }

private:
    // Both tests are needed: after a failed first try the socket may have connected since, and the
    // pop-up's own text is right again. With no socket at hand the own text is used too.
    bool ConnectFailed() const { return _socket && _socket->ConnectFailed() && !_socket->IsConnected(); }
    engine::Ref<SocketConnect> _socket;
};

// The item must not be null, so callers test that first. An item without furniture data counts as
// neither kind.
bool IsLandOrBackground(const GameController::FurniturePtr& item) {
    using Domain::Enums::FurnitureItemType;
    const auto& data = item->FurnitureData();
    return data &&
           (data->ItemType() == FurnitureItemType::LAND || data->ItemType() == FurnitureItemType::BACKGROUND);
}

}  // namespace

std::chrono::system_clock::time_point GameController::CurentDateTime() const {
    // The offset comes from the server's clock; held within two centuries so the sum stays in the clock's
    // range whatever the server sent.
    constexpr int64_t kLimit = int64_t{200} * 365 * 24 * 60 * 60;
    // The limit is 6,307,200,000 seconds, more than a 32-bit int holds, hence the int64_t in its
    // first factor. An offset of 7,000,000,000 is cut to the limit, while -3600 passes and puts
    // the game's clock an hour behind the device's.
    const int64_t offset = ServerTimeDifference < -kLimit
                               ? -kLimit
                               : (ServerTimeDifference > kLimit ? kLimit : ServerTimeDifference);
    return Utils::Culture::UtcNow() + std::chrono::seconds(offset);
}

int32_t GameController::CurrentFBFriendCollectedGift() const {
    int32_t collected = 0;
    for (const auto& entry : UserFacebookFriendList) {
        if (entry && entry->IsCollectedGift()) ++collected;
    }
    return collected;
}

void GameController::Start() {
    GameVersion = ApplicationVersion;
    UserFriendList.clear();
    UserFacebookFriendList.clear();
    AddRoomListeners();
    AddCharacterAndSocialListeners();

    // Inside this class the plain name means the member, so the leading colons are needed to reach
    // the type. The model starts without items but must exist before PageViewModel below, which is
    // given the same one.
    AvatarViewModel = std::make_shared<::AvatarViewModel>(std::vector<::AvatarViewModel::ItemPtr>{}, nullptr);
    KeyBoardHeight.SetValue(0.0f);

    // The combat model keeps whole seconds, so the 10 ms death time reads as alive.
    auto combat = std::make_shared<::CombatDataModel>(10, 10, nullptr, nullptr, nullptr, nullptr, nullptr);
    namespace Stored = Utilities::StoredSettings;
    // Until StoreLoginData brings the server's profile, the game runs on one with id 0 and the
    // name and gender kept on the device.
    CurrentUserProfile = std::make_shared<Domain::UserProfile::UserProfile>(
        0, Stored::LoginUsername.Get(), Stored::LoginIsMale.Get() != 0, Domain::Enums::UserPermission::Normal,
        false, "", "", false, 0, 0, 0, 0, std::move(combat));

    PageViewModel = std::make_shared<GameWorldHomePageViewModel>(AvatarViewModel);
    OtherCharactersController.clear();
    OtherCharactersUserProfile.clear();
    NpcMonsterStates = engine::rx::ReactiveCollection<MonsterPtr>();
    CurrencyViewModel = std::make_shared<HavePointHeaderCurrencyViewModel>(gameObject());
    SpriteCache::Instance().Clear();
}

void GameController::OnDestroy() {
    // The listeners are registered with this object's address, so they must go before it does.
    RemoveRoomListeners();
    RemoveCharacterAndSocialListeners();
    _popupAnswers.Dispose();
}

// In the order the listeners are added at start; each is removed with the same key and handler.
#define QM_ROOM_LISTENERS(X)                                                                         \
    X(GAME_ERROR, ListenerError)                                                                     \
    X(GAME_WARNING, ListenerWarning)                                                                 \
    X(GAME_FURNITURE_TELEPORT_RESULT, ListenerTeleportResult)                                        \
    X(GAME_JOIN_HOME_SETTING_RESULT, ListenerJoinHomeSettingResult)                                  \
    X(GAME_JOINROOM_RESULT, ListenerJoinRoomResult)                                                  \
    X(GAME_ENVIRONMENT_FURNITURE_ADD_RESULT, ListenerAddEnvironmentFurniture)                        \
    X(GAME_ENVIRONMENT_FURNITURE_UPDATE_RESULT, ListenerEnvironmentFurnitureUpdateResult)            \
    X(GAME_ENVIRONMENT_FURNITURE_STATE_UPDATE_RESULT, ListenerEnvironmentFurnitureStateUpdateResult) \
    X(GAME_ENVIRONMENT_FURNITURE_REMOVE_RESULT, ListenerEnvironmentFurnitureRemoveResult)            \
    X(GAME_ENVIRONMENT_MONSTER_ADD_RESULT, ListenerAddMonster)                                       \
    X(GAME_ENVIRONMENT_MONSTER_REMOVE_RESULT, ListenerRemoveMonster)                                 \
    X(USER_AVATAR_UPDATE_ITEMS, ListenerUserAvatarUpdateItems)                                       \
    X(USER_AVATAR_UNEQUIP_ITEM, ListenerUserUnEquipItem)                                             \
    X(USER_AVATAR_EQUIP_ITEM, ListenerUserEquipItem)                                                 \
    X(GAME_PING_PONG, ListenerPingPong)                                                              \
    X(GAME_GET_LIST_ENV_BY_WORLD_SEARCH, ListenerGetListEnvResult)                                   \
    X(ENV_FEATURE_LEFT_RIGHT_NEXT_ENV_ID, ListenerRoomLeftRightResponse)

void GameController::AddRoomListeners() {
// The row GAME_ERROR, ListenerError becomes a call of AddListener with QMGameEvent::GAME_ERROR,
// this object and &GameController::ListenerError. A new message needs one row in the table, and
// adding and removing then stay in step.
#define QM_ADD(key, handler) EventCenter::AddListener(QMGameEvent::key, this, &GameController::handler);
    QM_ROOM_LISTENERS(QM_ADD)
#undef QM_ADD
}

void GameController::RemoveRoomListeners() {
#define QM_REMOVE(key, handler) EventCenter::RemoveListener(QMGameEvent::key, this, &GameController::handler);
    QM_ROOM_LISTENERS(QM_REMOVE)
#undef QM_REMOVE
}
#undef QM_ROOM_LISTENERS

// ---- Shared services

double GameController::NeedDownloadAssetSize() const {
    // A difference of 12.3456 becomes 1234.56, is rounded to 1235 and comes back as 12.35.
    const float difference = ServerContentBundleSize - Utilities::StoredSettings::BundleSize.Get();
    // Written this way round so that a NaN also gives 0; the test difference <= 0 would let it
    // through. A device that holds more than the server offers gives 0 as well.
    if (!(difference > 0)) return 0;
    // Two places, ties to even under the default rounding mode.
    return std::nearbyint(static_cast<double>(difference) * 100.0) / 100.0;
}

int32_t GameController::GetCanvasOrder() {
    // The test is on the last order given out, before the step up. Orders therefore run from
    // INIT_LAYER_ORDER_OF_BUBBLE + 1 to MAX_LAYER_ORDER_OF_BUBBLE + 1 and then start over.
    if (_currentCanvasOrder > MAX_LAYER_ORDER_OF_BUBBLE) _currentCanvasOrder = INIT_LAYER_ORDER_OF_BUBBLE;
    return ++_currentCanvasOrder;
}

void GameController::ResetCanvasOrder() {
    _currentCanvasOrder = INIT_LAYER_ORDER_OF_BUBBLE;
    IsDragging = false;
    IsClickToSprite = false;
}

void GameController::SetStatusOfChatView(bool isShowing, bool isKeepStatus) {
    // isKeepStatus decides if the choice is remembered. Edit mode hides the chat without
    // remembering, and HideBagAndEditUI then brings back what was there before: a shown chat
    // returns, a hidden one stays hidden.
    if (isKeepStatus) _isShowingOfChatView = isShowing;
    if (ChatManagerView)
        engine::tween::MoveLocalY(ChatManagerView->transform(), isShowing ? CHAT_SHOWN_Y : CHAT_HIDDEN_Y,
                                  CHAT_SLIDE_SECONDS);
}

void GameController::SetStatusOfTopView(bool isShowing) {
    if (HeaderTopGroupAView)
        HeaderTopGroupAView->transform()->SetLocalScale(isShowing ? engine::Vector3::One()
                                                                  : engine::Vector3{});
    // A screen canvas sets its own scale every frame, so the header's canvas is switched off as well.
    if (auto* canvas =
            HeaderTopGroupAView ? HeaderTopGroupAView->GetComponent<engine::ui::Canvas>() : nullptr)
        canvas->SetEnabled(isShowing);
}

void GameController::Bind() {
    if (HeaderTopGroupAView) HeaderTopGroupAView->Bind();
    if (ChatManagerView) ChatManagerView->Bind();
}

void GameController::DownloadComplete() {
    // The objects are switched on before AddEventsOfSpamming runs, so the chat view is no longer
    // switched off when its events are hooked up.
    if (HeaderTopGroupAView) HeaderTopGroupAView->gameObject()->SetActive(true);
    if (ChatManagerView) ChatManagerView->gameObject()->SetActive(true);
    IsDownloadAssetComplete = true;
    if (ChatManagerView) {
        ChatManagerView->isSpammingLock.SetValue(false);
        ChatManagerView->AddEventsOfSpamming();
    }
}

void GameController::ClickedOnSprite(float resetTime) {
    // While the flag is up, further taps neither restart nor lengthen the wait.
    if (IsClickToSprite) return;
    // ResetCanvasOrder can lower the flag while the routine still waits. With a reset time of 1, a
    // tap at 0, a reset at 0.4 and a new tap at 0.5, the old routine would lower the new flag at
    // 1.0 instead of 1.5.
    if (_clickToSpriteRoutine.IsRunning()) StopRoutine(_clickToSpriteRoutine);
    IsClickToSprite = true;
    _clickToSpriteRoutine = StartRoutine(ClearClickToSprite(resetTime));
}

engine::Routine GameController::ClearClickToSprite(float resetTime) {
    co_await engine::Seconds(resetTime);
    IsClickToSprite = false;
}

// ---- Edit mode

void GameController::ShowBagAndEditUI(bool isFishMode) {
    _isEditMode = true;
    // The flag is set first, so an observer that reads it sees the new mode.
    _subjectEditModeChange.OnNext(true);
    GameWorldHomePageView* page = TakeGameWorldHomePageView();
    // In an Environment room the mode is still announced, but the bars stay and no edit UI opens.
    if (page && page->RoomEnumOfPage != RoomEnum::Environment) {
        SetStatusOfChatView(false, false);
        SetStatusOfTopView(false);
        page->ShowEditUI(isFishMode);
    }
}

void GameController::HideBagAndEditUI() {
    _isEditMode = false;
    _subjectEditModeChange.OnNext(false);
    GameWorldHomePageView* page = TakeGameWorldHomePageView();
    if (page && page->RoomEnumOfPage != RoomEnum::Environment) page->HideEditUI();
    SetStatusOfTopView(true);
    SetStatusOfChatView(_isShowingOfChatView, true);
}

// ---- Login data

void GameController::StoreLoginData(const Domain::Login::Login& loginData,
                                    const std::shared_ptr<Domain::UserProfile::UserProfile>& userProfile,
                                    int32_t /*questPoint*/, int32_t /*fishPoint*/,
                                    int32_t /*plantingPoint*/) {
    namespace Stored = Utilities::StoredSettings;
    _loginData = loginData;
    // Without a profile the login still counts, and the name, gender and profile from before are
    // kept.
    if (userProfile) {
        Stored::LoginUsername.Set(userProfile->Username());
        Stored::LoginIsMale.Set(userProfile->IsMale() ? 1 : 0);
        // A new profile is built because it mixes two sources: the right to change the name comes
        // from loginData, the rest from userProfile. Code that still holds the old
        // CurrentUserProfile pointer does not see the new values.
        CurrentUserProfile = std::make_shared<Domain::UserProfile::UserProfile>(
            userProfile->UserUniqueId(), userProfile->Username(), userProfile->IsMale(),
            userProfile->UserPermission(), loginData.UserNameAllowChange, userProfile->FacebookUid,
            userProfile->FacebookUrl.Value(), userProfile->IsVipUser().Value(), userProfile->GreenHouseId,
            userProfile->QuestPoint, userProfile->FishPoint, userProfile->PlantingPoint,
            userProfile->CombatDataModel);
    }
    Stored::IsLogined.Set(1);
}

void GameController::SetNameAndGender(const std::string& username, bool isMale) {
    namespace Stored = Utilities::StoredSettings;
    // Written to the device as well, since Start builds its first profile from these two settings.
    Stored::LoginUsername.Set(username);
    Stored::LoginIsMale.Set(isMale ? 1 : 0);
    if (CurrentUserProfile) CurrentUserProfile->SetNameAndGender(username, isMale);
}

void GameController::ClearLoginData(bool isDestroy) {
    namespace Stored = Utilities::StoredSettings;
    // With isDestroy set the two link properties keep their values, so their observers are not
    // called.
    if (!isDestroy) {
        IsLinkGoogle.SetValue(false);
        IsLinkGameCenter.SetValue(false);
    }
    Stored::LoginUsername.Delete();
    Stored::IsLogined.Delete();
    Stored::LoginIsMale.Delete();
}

bool GameController::CheckIsLogined() const {
    return Utilities::StoredSettings::IsLogined.Get() != 0;
}

// ---- Resets and the world page

void GameController::ResetViewWhenJoinRoom() {
    // Must come before the handle is cleared below, or the old page's routines could no longer be
    // reached from here.
    if (_gameWorldHomePageView) _gameWorldHomePageView->StopAllRoutines();
    StopAllRoutines();
    _gameWorldHomePageView = nullptr;
    HomeSettingResponse.reset();
    RoomLeftRightSetting.reset();
}

void GameController::ResetViews() {
    // A restart leaves every room behind.
    ++_joinGeneration;
    if (GameEditCamera) GameEditCamera->SetActive(false);
    if (GamePlayCamera) GamePlayCamera->SetActive(true);
    IsEditFishMode.SetValue(false);
    // Remembered this time, so a later HideBagAndEditUI does not bring the chat back after a
    // restart.
    SetStatusOfChatView(false, true);
    SetStatusOfTopView(false);
    _isEditMode = false;
    _subjectEditModeChange.OnNext(false);
    if (HeaderTopGroupAView) HeaderTopGroupAView->ResetViews();
}

GameWorldHomePageView* GameController::GameWorldHomePageViewData() const {
    return _gameWorldHomePageView.Get();
}

bool GameController::HasCurrentPageInstance() const {
    return CurrentPageInstance() != nullptr;
}

void GameController::TryToGetGameWorldHomePageView() {
    if (_gameWorldHomePageView) return;
    if (auto* instance = CurrentPageInstance())
        _gameWorldHomePageView = instance->GetComponentInChildren<GameWorldHomePageView>();
}

// Handlers ask for the world view on many messages, so the result of the search is kept with the
// page it was made for. It is reused as long as the page is the same and the view is active.
GameWorldHomePageView* GameController::TakeGameWorldHomePageView() {
    engine::GameObject* instance = CurrentPageInstance();
    if (!instance) {
        _gameWorldHomePageView = nullptr;
        _gameWorldHomePageViewPage = nullptr;
        return nullptr;
    }
    const uint64_t version = instance->scene()->findableVersion();
    if (_gameWorldHomePageViewPage.Get() == instance) {
        GameWorldHomePageView* kept = _gameWorldHomePageView.Get();
        if (kept && kept->gameObject()->activeInHierarchy()) return kept;
        // A search that found nothing is kept too, until the scene's version moves. After a miss
        // at version 7, calls at 7 return null at once and the first call at 8 searches again.
        if (!kept && _gameWorldHomePageViewVersion == version) return nullptr;
    }
    _gameWorldHomePageView = instance->GetComponentInChildren<GameWorldHomePageView>();
    _gameWorldHomePageViewPage = instance;
    _gameWorldHomePageViewVersion = version;
    return _gameWorldHomePageView.Get();
}

// ---- Room, error and warning events

void GameController::ListenerJoinRoomResult(const Domain::World::JoinRoomWorld& room) {
    // A refused join keeps the player where they were, so what runs for that room stays valid.
    if (room.RoomType != EnumRoomType::None) ++_joinGeneration;
    // Other room types count as a join but leave the kept room and its monsters alone.
    if (room.RoomType != EnumRoomType::Env && room.RoomType != EnumRoomType::Home) return;
    _currentEnvironment = room;
    // The old room's monsters go before ListenerAddMonster adds those of the new room.
    NpcMonsterStates.Clear();
    if (HeaderTopGroupAView)
        HeaderTopGroupAView->ListenerQuestLogUpdate(HeaderTopGroupAView->CurrentQuestLog());
}

void GameController::ListenerError(int32_t errorPopupId) {
    // One error window at a time: a further error is dropped, not queued, because the answer to
    // the first restarts the game anyway.
    if (_isShowingPopupError) return;
    auto* popups = PopupController::Instance();
    if (!popups) {
        QmDebugger::LogError("No window stack to show error pop-up " + std::to_string(errorPopupId));
        return;
    }
    // Raised after the test for a window stack, or an error that could not be shown would block
    // later ones.
    _isShowingPopupError = true;
    // Just the connection error gets the formatter, and it must be set before the pop-up is asked
    // for below, as the text is read when the window is made.
    if (errorPopupId == SocketConnect::GAME_ERROR_CONNECTION) {
        if (auto transition = popups->GetCommonPopupTransition(errorPopupId)) {
            engine::Scene* current = scene();
            transition->SetFormatter(std::make_shared<ConnectionFailureFormatter>(
                current ? current->FindObjectOfType<SocketConnect>() : nullptr));
        }
    }
    // The callbacks test this handle before touching the controller, which may be gone when the
    // answer comes.
    engine::Ref<GameController> self(this);
    // A window dropped unanswered, or one that cannot open, must not leave the flag up: the next error
    // (a lost connection) would then never be shown.
    popups->ObservableCommonPopupSelectButton(errorPopupId)
        .Subscribe(
            [self](CommonPopup::SelectType) {
                if (!self) return;
                self->_isShowingPopupError = false;
                if (auto* router = FindRouter()) router->RestartGame();
            },
            [self](std::exception_ptr error) {
                QmDebugger::LogError("Error pop-up failed: " + engine::DescribeError(error));
                if (self) self->_isShowingPopupError = false;
            },
            [self] {
                if (self) self->_isShowingPopupError = false;
            })
        .AddTo(_popupAnswers);
}

void GameController::ListenerWarning(int32_t errorPopupId) {
    auto* popups = PopupController::Instance();
    if (!popups) {
        QmDebugger::LogError("No window stack to show warning pop-up " + std::to_string(errorPopupId));
        return;
    }
    // Closing comes first, or the warning would be closed with the rest.
    popups->CloseAllImmediately();
    Kit::ClosingPopup(errorPopupId);
}

void GameController::ListenerTeleportResult(const Domain::AvatarState::TeleportPort& teleportPort) {
    // Key and type must both match, since the type decides below how the key is used. A teleport
    // within the present room needs no join.
    if (_currentEnvironment && _currentEnvironment->RoomKey == teleportPort.RoomKey &&
        _currentEnvironment->RoomType == teleportPort.RoomType)
        return;
    auto* socket = SocketHandler::Instance();
    if (!socket) return;
    if (teleportPort.RoomType == EnumRoomType::Home) {
        socket->JoinRoomTypeHome(teleportPort.RoomKey, teleportPort.FurnitureSourceId);
    } else if (teleportPort.RoomType == EnumRoomType::Env) {
        socket->JoinRoomTypeEnv(teleportPort.RoomKey, teleportPort.FurnitureSourceId);
    }
}

void GameController::ListenerJoinHomeSettingResult(const Domain::Home::HomeSettingResponse& result) {
    // A refusal (a rename the server turned down) carries no home: the kept record stays as it was.
    if (result.ErrorType() != Networks::Factory::ErrorType::None) return;
    HomeSettingResponse = result;
}

void GameController::ListenerRoomLeftRightResponse(const Domain::Home::RoomSettingResponse& result) {
    RoomLeftRightSetting = result;
}

void GameController::ListenerPingPong(int64_t /*seconds*/) {}

// ---- Furniture

void GameController::ListenerAddEnvironmentFurniture(const std::vector<FurniturePtr>& list) {
    // Read before the list grows, as it would be false afterwards. With 40 items first and 2
    // later, the 40 are just stored for the page's own load, and the 2 are stored and placed here.
    const bool first = EnvironmentFurnitureList.empty();
    if (first) IsInitEnvHome = true;
    AdvanceTutorial(TutorialState::T25_HOME_ShowHighlightEditIcon,
                    TutorialState::T26_HOME_ShowRichmanBeginEquipAvatar);
    for (const auto& item : list) {
        // Nulls are dropped because ListenerEnvironmentFurnitureUpdateResult reads the id of the
        // stored entries without a test.
        if (item) EnvironmentFurnitureList.push_back(item);
    }
    // The first batch and batches between rooms are placed by the world page itself when it loads.
    if (first || !HasCurrentPageInstance()) return;
    if (auto* page = TakeGameWorldHomePageView()) page->LoadFurnitureToWorld(list);
}

void GameController::ListenerEnvironmentFurnitureUpdateResult(const FurniturePtr& item) {
    if (!item || IsLandOrBackground(item) || !HasCurrentPageInstance()) return;
    GameWorldHomePageView* page = TakeGameWorldHomePageView();
    for (const auto& stored : EnvironmentFurnitureList) {
        // The update must name a piece already in the list; an unknown id changes nothing.
        if (stored->RoomFurnitureId() != item->RoomFurnitureId()) continue;
        if (page) {
            // The stored object is changed in place, so other holders of the pointer see it.
            // Record and room change together: without a page neither does.
            stored->UpdateEnvironment(*item);
            page->UpdateFurnitureToRoom(item);
        }
        return;
    }
}

void GameController::ListenerEnvironmentFurnitureStateUpdateResult(const FurniturePtr& item) {
    if (!item || IsLandOrBackground(item) || !HasCurrentPageInstance()) return;
    if (auto* page = TakeGameWorldHomePageView()) page->UpdateFurnitureStateToRoom(item);
}

void GameController::ListenerEnvironmentFurnitureRemoveResult(const FurniturePtr& roomFurniture) {
    if (!roomFurniture || !HasCurrentPageInstance()) return;
    if (auto* page = TakeGameWorldHomePageView()) page->RemoveFurnitureToRoom(roomFurniture);
}

// ---- Monsters

void GameController::ListenerAddMonster(const std::vector<MonsterPtr>& list) {
    for (const auto& monster : list) {
        // Nulls are kept out because ListenerRemoveMonster reads an entry's id without a test.
        if (monster) NpcMonsterStates.Add(monster);
    }
}

void GameController::ListenerRemoveMonster(const ::Response_EnvMobRemove& mobRemove) {
    for (int i = 0; i < NpcMonsterStates.Count(); ++i) {
        const MonsterPtr monster = NpcMonsterStates[i];
        if (monster->UniqueId != mobRemove.env_mob_id()) continue;
        // Just bosses are announced, and for a boss a reason other than KILL or FLEE leaves the
        // text empty and shows nothing. A killed boss named Ogre gives Ogre Boss is killed! in the
        // toast and in the chat.
        if (monster->IsBossMonster) {
            std::string text;
            if (mobRemove.reason() == ::Response_EnvMobRemove::KILL) {
                text = monster->Monster.MobName + " Boss is killed!";
            } else if (mobRemove.reason() == ::Response_EnvMobRemove::FLEE) {
                text = monster->Monster.MobName + " Boss has fled!";
            }
            if (!text.empty()) {
                if (auto* toast = LoadingToastTransition::Instance()) toast->Show(text);
                if (ChatManagerView) ChatManagerView->AddSystemMessageToList(text);
            }
        }
        // Removal comes after the announcement and the loop ends at once, so the shifted positions
        // are not walked.
        NpcMonsterStates.RemoveAt(i);
        return;
    }
}

// ---- Own equipment

void GameController::EquipItemOrSkinByBagId(uint64_t bagId) {
    LoadingShortTransition::StartLoading(true);
    if (auto* socket = SocketHandler::Instance()) socket->UserEquipBagItem(bagId);
}

void GameController::UnEquipItemOrSkin(Domain::Enums::ItemType itemType) {
    LoadingShortTransition::StartLoading(true);
    if (auto* socket = SocketHandler::Instance()) socket->UserUnEquipBagItemByItemType(itemType);
}

void GameController::ListenerUserAvatarUpdateItems(const Domain::Avatar::AvatarUserUpdate& update) {
    // The own look changes through the equip answers; only players in the room are redrawn here.
    if (CurrentUserProfile && update.UserUniqueId == CurrentUserProfile->UserUniqueId()) return;
    auto* other = GetOtherCharacterById(update.UserUniqueId);
    if (!other || !other->AvatarView) return;
    other->AvatarView->UpdateAvatarViewModel(update.Items, update.Skins);
}

void GameController::ListenerUserEquipItem(const std::pair<AvatarBagPtr, AvatarBagPtr>& bags) {
    // Ended before the tests below, so an answer without an item cannot leave the loading up.
    LoadingShortTransition::EndLoading();
    const AvatarBagPtr& worn = bags.first;
    if (!worn || !AvatarViewModel) {
        QmDebugger::LogError("Equip answer without the item put on");
        return;
    }
    // Skins and items are changed separately in the model, so IsSkin decides which of the two
    // pointers is read.
    if (worn->IsSkin) {
        AvatarViewModel->ChangeAvatarSkin(worn->AvatarSkin);
    } else {
        AvatarViewModel->ChangeEquipItem(worn->AvatarItem);
    }
    // Putting on a skin also completes the step.
    AdvanceTutorial(TutorialState::T28_HOME_HighlightMenuAvatarInside,
                    TutorialState::T29_HOME_CompleteTutorial);
}

void GameController::ListenerUserUnEquipItem(const AvatarBagPtr& bag) {
    LoadingShortTransition::EndLoading();
    if (!bag || !AvatarViewModel) return;
    if (bag->IsSkin) {
        // A null skin takes the present one off; an item has to be named.
        AvatarViewModel->ChangeAvatarSkin(nullptr);
    } else {
        AvatarViewModel->ChangeUnEquipItem(bag->AvatarItem);
    }
}

// ---- World list

void GameController::ListenerGetListEnvResult(const std::vector<Domain::Home::HomeRoom>& listEnv) {
    for (const auto& banner : ListWorldViewModels) {
        if (banner) banner->SetOnlineUserCount(0);
    }
    // A world missing from the server's list keeps a count of 0, and if it is listed twice the
    // first entry counts.
    for (const auto& banner : ListWorldViewModels) {
        if (!banner) continue;
        const uint64_t worldId = banner->World.UniqueID;
        int64_t count = 0;
        for (const auto& room : listEnv) {
            if (room.HomeRoomId == worldId) {
                count = room.Count;
                break;
            }
        }
        // This world's banner also speaks for the quest rooms: with 12 players of its own and
        // quest rooms of 3 and 4, it shows 19.
        if (worldId == RadezodiWoodsEnvID) {
            for (const auto& room : listEnv) {
                if (room.EnvFeature == ::RoomModel::QUEST) count += room.Count;
            }
        }
        // Counts come from the server; a sum past the banner's range shows the largest it can.
        banner->SetOnlineUserCount(static_cast<int32_t>(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX)));
    }
}
