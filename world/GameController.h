#pragma once
// The world controller: the scene-wide holder of the signed-in player's state and the current room's, the
// shared clock, and the handlers that turn the server's room, error and furniture events into changes of
// that state and of the world page. Almost every subsystem reads and writes its public fields directly.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/AvatarViewModel.h"
#include "characters/UserCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "foundation/SceneSingleton.h"
#include "homes/WorldBannerItemListViewModel.h"
#include "net/Domain/Avatar/Avatar.h"
#include "net/Domain/Avatar/AvatarBag.h"
#include "net/Domain/AvatarState/TeleportPort.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/Enums/ShopCollectionType.h"
#include "net/Domain/Environment/Crafting.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"
#include "net/Domain/Fishing/FishLog.h"
#include "net/Domain/Friend/UserFriend.h"
#include "net/Domain/Gift/GiftSewers.h"
#include "net/Domain/Home/HomeRoom.h"
#include "net/Domain/Home/HomeSetting.h"
#include "net/Domain/Login/Login.h"
#include "net/Domain/NPCMonster/Monster.h"
#include "net/Domain/Plants/PlantLog.h"
#include "net/Domain/Plants/PotModel.h"
#include "net/Domain/UserProfile/UserProfile.h"
#include "net/Domain/World/JoinRoomWorld.h"
#include "net/Factory/ErrorType.h"
#include "protocol/protocol.pb.h"
#include "shop/ShopFurnitureTabType.h"
#include "world/HeaderTopGroupAView.h"
#include "world/page/IGameWorldHomePageViewModel.h"

// The avatar, friend, pot and crafting events.
#include <functional>

#include "characters/CharacterAction.h"
#include "characters/OtherCharacterController.h"
#include "net/Domain/Avatar/AvatarState.h"

class ChatManagerView;
class CombatEffectController;
class EffectCameraController;
class GameWorldHomePageView;
class HavePointHeaderCurrencyViewModel;
class LoadingFadeView;
class OtherCharacterController;

class GameController : public SceneSingleton<GameController> {
public:
    static constexpr std::string_view FullName = "GameController";

    static constexpr int32_t INIT_LAYER_ORDER_OF_BUBBLE = 100;
    static constexpr std::string_view LOGIN_USERNAME_KEY = "LoginUsername";
    static constexpr std::string_view LOGIN_IS_MALE_KEY = "LoginIsMale";
    static constexpr std::string_view IS_LOGINED = "IsLoginedV0.2.1";
    static constexpr std::string_view BUY_SEED_FORMAT_STRING = "Your seed is planted!";
    // The forest's world id.
    static constexpr uint64_t RadezodiWoodsEnvID = 3;
    // Head-bubble orders above this start again from INIT_LAYER_ORDER_OF_BUBBLE.
    static constexpr int32_t MAX_LAYER_ORDER_OF_BUBBLE = 30000;
    // The version this client reports; the remote settings compare it with theirs.
    static inline std::string ApplicationVersion = "1.0.0";

    using FurniturePtr = std::shared_ptr<Domain::Environment::EnvironmentFurniture>;
    using MonsterPtr = std::shared_ptr<Domain::NPCMonster::MonsterState>;
    using AvatarBagPtr = std::shared_ptr<Domain::Avatar::AvatarBag>;

    // The last joined world room or home; none before the first join.
    const std::optional<Domain::World::JoinRoomWorld>& CurrentEnvironment() const {
        return _currentEnvironment;
    }
    // The last login answer; none before the first.
    const std::optional<Domain::Login::Login>& LoginData() const { return _loginData; }

    // Outcome of the last room join, or Kicked after the server took the player out of a room.
    Networks::Factory::ErrorType ErrorType = Networks::Factory::ErrorType::None;
    // Furniture of the current room as the server reported it.
    std::vector<std::shared_ptr<Domain::Environment::EnvironmentFurniture>> EnvironmentFurnitureList;
    // One entry per greenhouse pot position, indexed by pot index.
    std::vector<std::shared_ptr<PotModel>> ListPotModels;
    // The last crafting levels of the greenhouse furniture.
    std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>> ListCraftingDatas;
    // The last fish and plant log books; none before the first.
    std::shared_ptr<Domain::Fishing::FishLogResult> FishLogResult;
    std::shared_ptr<Domain::Plants::PlantLogResult> PlantLogResult;

    // The shared clock: the phone's UTC now plus ServerTimeDifference whole seconds, read afresh each time.
    std::chrono::system_clock::time_point CurentDateTime() const;
    // Server clock minus phone clock, in seconds; taken at login.
    int64_t ServerTimeDifference = 0;
    // The application's version text, compared with the remote version.
    std::string GameVersion;

    // The own player: a placeholder from the start on, replaced by StoreLoginData.
    std::shared_ptr<Domain::UserProfile::UserProfile> CurrentUserProfile;
    // True while a door effect plays (a world sprite button's open or teleport-back effect).
    bool IsMovingFloors = false;
    // The view model every world page binds; made at start on the own look.
    std::shared_ptr<IGameWorldHomePageViewModel> PageViewModel;
    // The header bar, wired in the scene; empty where no header is shown.
    engine::Ref<::HeaderTopGroupAView> HeaderTopGroupAView;
    // Pooled effects; entry 0 is the burst of a boss's drop.
    std::vector<engine::Template> ParticleSystemObjectTemplates;
    // The world chat panel, wired in the scene; empty where no chat is shown.
    engine::Ref<::ChatManagerView> ChatManagerView;
    // The scene's full-screen camera layers (weather overlays, the critical-hit blink), wired in the scene.
    engine::Ref<::EffectCameraController> EffectCameraController;
    // The fights' projectiles, shakes and critical hits, wired in the scene.
    engine::Ref<::CombatEffectController> CombatEffectControllerScript;
    // The fade overlay, wired in the scene.
    engine::Ref<LoadingFadeView> LoadingFadeViewBehaviour;
    // The play and edit cameras and the objects moved to pan them, wired in the scene.
    engine::Ref<engine::GameObject> GamePlayCamera;
    engine::Ref<engine::GameObject> GameEditCamera;
    engine::Ref<engine::GameObject> GamePlayCameraObjectForMoving;
    engine::Ref<engine::GameObject> GameEditCameraObjectForMoving;
    engine::Ref<engine::Camera> CameraForPlayMode;
    engine::Ref<engine::Camera> CameraForEditMode;
    // Resource names of the placeholder avatar's skin and eyes.
    std::string DefaultResourceSkin = "Default";
    std::string DefaultResourceEye = "Round";

    // Written by the login converter on an accepted login.
    uint64_t MyHouseId = 0;
    int32_t FacebookBonusCoin = 0;
    int32_t FbCoin = 0;
    int32_t ReferralRewardForFriend = 0;
    // How many friend coin gifts the player may collect a day.
    int32_t FbCoinRecvDailyLimit = 0;
    int64_t ReferralCountMax = 0;
    std::vector<::IAPType> ActiveBoosters;
    int32_t CashNeedForFishRush = 0;
    int32_t TotalPlantOnGame = 0;
    int32_t TotalFishOnGame = 0;
    int32_t TotalQuestOnGame = 0;
    int32_t PotFertilizerMinute = 0;
    std::vector<GiftSewers> GiftsSerwers;

    // Written by the login and the sign-in flow.
    bool CreateAvatarState = false;
    bool UserFcmOn = false;
    // The game server address typed on the title page.
    std::string SocketIp;
    bool NeedShowUpdatePopup = false;
    bool FocusUserToShowUpdatePopup = false;
    // Remote content size in megabytes.
    float ServerContentBundleSize = 0;
    // The player is signed in with the platform identity; written by the cloud-services wrapper.
    engine::rx::ReactiveProperty<bool> IsSignedInIdentity{false};
    int32_t ReferralRewardCoinAmount = 0;
    int32_t UserReferralCount = 0;
    bool RewardReferralStatue = false;
    std::vector<::Bait> ListBait;

    // Balances; every answer that changes one writes the new total.
    engine::rx::ReactiveProperty<int64_t> GoldValue{0};
    engine::rx::ReactiveProperty<int32_t> CashValue{0};
    engine::rx::ReactiveProperty<int32_t> CraftingTokenValue{0};

    // Settings of the current home, and neighbours and spawn points of the current world room; both dropped
    // at every join.
    std::optional<Domain::Home::HomeSettingResponse> HomeSettingResponse;
    std::optional<Domain::Home::RoomSettingResponse> RoomLeftRightSetting;
    // The other players in the room, and their profiles, by user id.
    std::map<uint64_t, engine::Ref<OtherCharacterController>> OtherCharactersController;
    std::map<uint64_t, std::shared_ptr<Domain::UserProfile::UserProfile>> OtherCharactersUserProfile;
    // The monsters of the current room; the world page draws one per entry.
    engine::rx::ReactiveCollection<MonsterPtr> NpcMonsterStates;
    // The world banners of the navigator; built at login.
    std::vector<std::shared_ptr<WorldBannerItemListViewModel>> ListWorldViewModels;
    Domain::Enums::NavigatorTabEnum NavigatorTabIndex = Domain::Enums::NavigatorTabEnum::WORLD;
    std::vector<Domain::Home::HomeCategoryEnum> CategoryHome;
    int32_t TypeHome = 0;
    float CurrentPositionOnHomeList = 0;
    float CurrentPositionOnMyHomeList = 0;
    // The cached world page of the current room, or none.
    GameWorldHomePageView* GameWorldHomePageViewData() const;
    // Caches the current page's world page when none is cached.
    void TryToGetGameWorldHomePageView();

    // The own look that the world page and the page router draw; made empty at start.
    std::shared_ptr<::AvatarViewModel> AvatarViewModel;
    // The header's currencies; made at start.
    std::shared_ptr<HavePointHeaderCurrencyViewModel> CurrencyViewModel;
    // The own avatar of the page shown now; written by the page router when a page holding it is created.
    engine::Ref<::UserCharacterController> UserCharacterController;
    // The furniture list was empty when the last batch came, so the world page loads the whole list.
    bool IsInitEnvHome = false;
    // The content is ready; cleared by a restart of the game.
    bool IsDownloadAssetComplete = false;
    // The stored profile-photo switch, copied in by the page router.
    engine::rx::ReactiveProperty<bool> IsShowFacebookPic{false};
    engine::rx::ReactiveProperty<bool> IsLinkGoogle{false};
    engine::rx::ReactiveProperty<bool> IsLinkGameCenter{false};
    // Fires after the social-network friend list changed.
    engine::rx::Subject<engine::rx::Unit> UpdateFacebookFriendListSubject;
    engine::rx::Subject<Domain::Friend::FacebookFriendCoinBatch> FacebookFriendCoinBatchSubject;
    // The friend list opens on each value.
    const engine::rx::Subject<bool>& SubjectForOpenFriendList() const { return _subjectForOpenFriendList; }

    int32_t UserFertilizerCount = 0;
    int32_t CoinForBuySeed = 0;
    Domain::Environment::CraftingFurnitureTypeEnum CraftingFurnitureTypeEnumSelect =
        Domain::Environment::CraftingFurnitureTypeEnum::NONE;
    ::Craft_CraftEffectType CraftEffectTypeSelect = ::Craft::PLANT_WATER;

    // The chat keyboard is open; taps on the world are ignored meanwhile.
    bool IsKeyShowing = false;
    engine::rx::ReactiveProperty<float> KeyBoardHeight{0.0f};
    bool IsShortChatLogShowing = false;
    // A drag is in progress.
    bool IsDragging = false;
    // A world sprite took the current tap.
    bool IsClickToSprite = false;
    engine::rx::ReactiveProperty<bool> IsEditFishMode{false};
    engine::rx::ReactiveProperty<bool> IsNightProperty{false};
    // The long-press button that owns the current press.
    int32_t HashCodeForClick = 0;
    Domain::Enums::ShopCollectionType FurnitureShopCollectionDefault = Domain::Enums::ShopCollectionType::SET;
    ShopFurnitureTabType FurnitureShopTabDefault = ShopFurnitureTabType::NEW;

    bool IsEditMode() const { return _isEditMode; }
    engine::rx::Observable<bool> EditModeChangeObservable() const { return _subjectEditModeChange; }
    // Enters home edit mode; on a world room only the flag changes.
    void ShowBagAndEditUI(bool isFishMode);
    void HideBagAndEditUI();

    // Binds the header bar and then the chat panel.
    virtual void Bind();
    // Puts the world views back as a fresh start shows them; called by the game's restart.
    virtual void ResetViews();
    // Forgets the room that was left: stops the world page's and this controller's routines and drops the
    // cached page and the room settings.
    virtual void ResetViewWhenJoinRoom();
    // Head-bubble canvas orders start again from 100; any drag or sprite tap is forgotten.
    virtual void ResetCanvasOrder();
    // The next sorting order for a head-bubble canvas: 101 to 30001, then 101 again.
    int32_t GetCanvasOrder();
    // The content is ready: the header bar and the chat panel may show.
    virtual void DownloadComplete();
    // Content still to download in megabytes, to two places; never below 0.
    double NeedDownloadAssetSize() const;

    // Slides the chat panel in or out; `isKeepStatus` remembers `isShowing` first.
    void SetStatusOfChatView(bool isShowing, bool isKeepStatus);
    void SetStatusOfTopView(bool isShowing);
    // Locks world taps for `resetTime` seconds; a tap while locked does not extend it.
    void ClickedOnSprite(float resetTime);

    void StoreLoginData(const Domain::Login::Login& loginData,
                        const std::shared_ptr<Domain::UserProfile::UserProfile>& userProfile,
                        int32_t questPoint, int32_t fishPoint, int32_t plantingPoint);
    void SetNameAndGender(const std::string& username, bool isMale);
    void ClearLoginData(bool isDestroy);
    bool CheckIsLogined() const;

    // Counts room joins and restarts. Routines started for one room compare it with the value they were
    // started with and drop what they would apply once it moved on.
    uint64_t JoinGeneration() const { return _joinGeneration; }

    // Asks the server to put on or take off an avatar item; the answer closes the overlay opened here.
    void EquipItemOrSkinByBagId(uint64_t bagId);
    void UnEquipItemOrSkin(Domain::Enums::ItemType itemType);

    // Room, error and furniture events.
    void ListenerJoinRoomResult(const Domain::World::JoinRoomWorld& room);
    void ListenerError(int32_t errorPopupId);
    void ListenerWarning(int32_t errorPopupId);
    void ListenerTeleportResult(const Domain::AvatarState::TeleportPort& teleportPort);
    void ListenerJoinHomeSettingResult(const Domain::Home::HomeSettingResponse& result);
    void ListenerRoomLeftRightResponse(const Domain::Home::RoomSettingResponse& result);
    void ListenerAddEnvironmentFurniture(const std::vector<FurniturePtr>& list);
    void ListenerEnvironmentFurnitureUpdateResult(const FurniturePtr& item);
    void ListenerEnvironmentFurnitureStateUpdateResult(const FurniturePtr& item);
    void ListenerEnvironmentFurnitureRemoveResult(const FurniturePtr& roomFurniture);
    void ListenerAddMonster(const std::vector<MonsterPtr>& list);
    void ListenerRemoveMonster(const ::Response_EnvMobRemove& mobRemove);
    void ListenerUserAvatarUpdateItems(const Domain::Avatar::AvatarUserUpdate& update);
    void ListenerUserEquipItem(const std::pair<AvatarBagPtr, AvatarBagPtr>& bags);
    void ListenerUserUnEquipItem(const AvatarBagPtr& bag);
    void ListenerPingPong(int64_t seconds);
    void ListenerGetListEnvResult(const std::vector<Domain::Home::HomeRoom>& listEnv);

    std::vector<std::shared_ptr<Domain::Friend::UserFriend>> UserFriendList;
    // The social friends, ending with the invitation entry.
    std::vector<std::shared_ptr<Domain::Friend::UserFriend>> UserFacebookFriendList;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Adds (or removes) the listeners of the room, error and furniture events.
    void AddRoomListeners();
    void RemoveRoomListeners();
    // The current page's world page; none without a page instance. Runs for every furniture and movement
    // message, so what it found is kept while it is active under the same page, and a page without one is
    // searched again only once something there may have appeared.
    GameWorldHomePageView* TakeGameWorldHomePageView();
    bool HasCurrentPageInstance() const;
    engine::Routine ClearClickToSprite(float resetTime);

    std::optional<Domain::Login::Login> _loginData;
    engine::Ref<GameWorldHomePageView> _gameWorldHomePageView;
    engine::Ref<engine::GameObject> _gameWorldHomePageViewPage;  // the page instance it was looked for in
    uint64_t _gameWorldHomePageViewVersion = 0;                  // the scene's findable version then
    engine::rx::Subject<bool> _subjectForOpenFriendList;
    engine::rx::Subject<bool> _subjectEditModeChange;
    bool _isEditMode = false;
    bool _isShowingOfChatView = false;
    bool _isShowingPopupError = false;
    engine::RoutineHandle _clickToSpriteRoutine;
    uint64_t _joinGeneration = 0;
    // The error and warning pop-ups' answers; they live as long as the controller.
    engine::rx::CompositeDisposable _popupAnswers;

public:
    // Social friends whose coin gift was collected today.
    int32_t CurrentFBFriendCollectedGift() const;

private:
    std::optional<Domain::World::JoinRoomWorld> _currentEnvironment;
    int32_t _currentCanvasOrder = 100;

    // Avatar, friend, pot and crafting events.
public:
    // The ladder of a climbing furniture's template: one offset per climbing frame (world units), the side
    // the ladder is climbed from, and its size.
    enum class LadderType : int32_t { LEFT_SIDE = 0, RIGHT_SIDE = 1, VERTICAL_TOP = 2, VERTICAL_BOTTOM = 3 };
    struct ClimbingTemplate {
        std::vector<engine::Vector2> PositionOfFrame;
        GameController::LadderType LadderType = GameController::LadderType::LEFT_SIDE;
        engine::Vector2 LadderFurnitureSize;
    };
    // The climbing template of a furniture path, or none; filled by the furniture action loader.
    static inline std::function<std::optional<ClimbingTemplate>(const std::string& furniturePath)>
        LoadClimbingTemplate;

    // Turns each state into the actions of its character; run by the connection, so a join does not stop it.
    engine::Routine ListenerUserMovement(std::vector<Domain::Avatar::AvatarState> avatarStates);
    // The same at once, when it would not wait: the page is shown and, for a state of the own player, the
    // own avatar is there. False, having done nothing, otherwise. Most movement arrives so, and a routine
    // for each message would cost more than the message's other handling.
    bool TryUserMovementNow(const std::vector<Domain::Avatar::AvatarState>& avatarStates);
    // Movement messages that had to wait take turns in arrival order, so a later one never overtakes an
    // earlier one still waiting for the page or the own avatar.
    uint64_t MovementTicketNext = 0;
    uint64_t MovementTicketServing = 0;
    // Appends to the queue of that user's character; dropped when the room shows none.
    void EnqueueToAvatarAction(Characters::CharacterActionEntry characterAction, uint64_t userId);
    void AddedOtherUser(std::shared_ptr<Domain::UserProfile::UserProfile> userProfile,
                        engine::Ref<::OtherCharacterController> otherCharacterController);
    void RemoveOtherUser(uint64_t userUniqueId);
    bool CheckUserExistOrNot(uint64_t uniqueId) const;
    std::shared_ptr<Domain::UserProfile::UserProfile> GetOtherUserProfileById(uint64_t userUniqueId) const;
    ::OtherCharacterController* GetOtherCharacterById(uint64_t userUniqueId) const;

    void ListenerFriendList(std::vector<std::shared_ptr<Domain::Friend::UserFriend>> friends);
    void ListenerUpdateFriendList(std::vector<std::shared_ptr<Domain::Friend::UserFriend>> friends);
    void ListenerRemoveFriendList(uint64_t userFriendId);
    void ListenerFacebookFriendList(std::vector<std::shared_ptr<Domain::Friend::UserFriend>> friends);
    void ListenerUpdateFacebookFriendList(std::vector<std::shared_ptr<Domain::Friend::UserFriend>> friends);
    void ListenerFbCoinBatch(Domain::Friend::FacebookFriendCoinBatch batch);
    void ListenerForAddFriendResult(std::pair<bool, int64_t> result);
    // The social network's record of a purchase paid with cash.
    void LogSpendCreditsEvent(const std::string& itemName, uint64_t itemId,
                              Domain::Enums::ItemObjectType itemObjectType, double totalValue);

    // A pot from the server replaces the slot of its index; an index outside the slots is logged and dropped.
    void ListenerForPotAdd(std::vector<std::shared_ptr<::PotModel>> pots);
    void ListenerForPotUpdate(std::vector<std::shared_ptr<::PotModel>> pots);
    // Empties the slot of that index.
    void ListenerForPotRemove(int32_t potIndexReset);
    void ListenerUserCountFertilizer(int32_t count);
    // Opens the reward window of a harvest; a coin or token payout also takes the server's balances.
    void ListenerForPotHarvest(const PotHarvest& harvest);
    // Ends the purchase's wait and window, then shows the toast and balance, or the coin shortage.
    void ListenerForBuySeed(const ::Response_PotSeedBuy& answer);
    // Opens the crafting window the request asked for: the tutorial's, all lines, or the selected line.
    void ListenerCraftingDataLogResult(
        std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>> levels);
    // Keeps the greenhouse crafting levels and shows them on the world page once there is one.
    void ListenerCraftingDataLevelPlantResult(
        std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>> levels);

    // Adds the listeners of the avatar, friend, pot and crafting events; RemoveCharacterAndSocialListeners
    // takes the same ones off.
    void AddCharacterAndSocialListeners();
    void RemoveCharacterAndSocialListeners();

private:
    // Appends the actions of one state to its character's queue (the owner is found and live).
    void EnqueueState(const Domain::Avatar::AvatarState& state, bool isOwn,
                      CharacterActionQueueState& owner) const;

    std::shared_ptr<Domain::Friend::UserFriend> InviteFriendEntry() const;
    // Puts `pot` into the slot of `index`; false (logged) when there is no such slot.
    bool StorePot(int32_t index, std::shared_ptr<::PotModel> pot, std::string_view event);
    engine::Routine RefreshPotsOfWorldPage();
    engine::Routine ShowCraftingLevelsOnWorldPage(
        std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>> levels);
    void UpdateFriendNotification();
};
