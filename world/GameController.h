#pragma once
// The world controller: the scene-wide holder of the signed-in player's state and the current room's. This
// declares the state that holds the server's room, furniture, pot, crafting, log-book, login, gift and friend
// records and the shared clock; the rest of the controller, its start-up and its handlers come with the
// world runtime.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/AvatarViewModel.h"
#include "characters/UserCharacterController.h"
#include "engine/core/Object.h"
#include "foundation/SceneSingleton.h"
#include "net/Domain/Environment/Crafting.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"
#include "net/Domain/Fishing/FishLog.h"
#include "net/Domain/Friend/UserFriend.h"
#include "net/Domain/Gift/GiftSewers.h"
#include "net/Domain/Plants/PlantLog.h"
#include "net/Domain/Plants/PotModel.h"
#include "net/Domain/UserProfile/UserProfile.h"
#include "net/Domain/World/JoinRoomWorld.h"
#include "net/Factory/ErrorType.h"
#include "protocol/protocol.pb.h"
#include "world/HeaderTopGroupAView.h"
#include "world/IGameWorldHomePageViewModel.h"

// The avatar, friend, pot and crafting events.
#include <functional>
#include <map>
#include <utility>

#include "characters/CharacterAction.h"
#include "characters/OtherCharacterController.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "net/Domain/Avatar/AvatarState.h"

class GameController : public SceneSingleton<GameController> {
public:
    static constexpr std::string_view FullName = "GameController";

    // The last joined world room or home; none before the first join.
    const std::optional<Domain::World::JoinRoomWorld>& CurrentEnvironment() const {
        return _currentEnvironment;
    }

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

    // The own player; none before the login data is stored.
    std::shared_ptr<Domain::UserProfile::UserProfile> CurrentUserProfile;
    // True while a door effect plays (a world sprite button's open or teleport-back effect).
    bool IsMovingFloors = false;
    // The view model every world page binds; none until the world page builds one.
    std::shared_ptr<IGameWorldHomePageViewModel> PageViewModel;
    // The header bar, wired in the scene; empty where no header is shown.
    engine::Ref<::HeaderTopGroupAView> HeaderTopGroupAView;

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

    // The own look that the world page and the page router draw; none before the login stores it.
    std::shared_ptr<::AvatarViewModel> AvatarViewModel;
    // The own avatar of the page shown now; written by the page router when a page holding it is created.
    engine::Ref<::UserCharacterController> UserCharacterController;
    // The furniture list was empty when the last batch came, so the world page loads the whole list.
    bool IsInitEnvHome = false;
    // The content is ready; cleared by a restart of the game.
    bool IsDownloadAssetComplete = false;
    // The stored profile-photo switch, copied in by the page router.
    bool IsShowFacebookPic = true;
    // A drag is in progress.
    bool IsDragging = false;
    // A world sprite took the current tap.
    bool IsClickToSprite = false;

    // Binds the header bar and the chat panel; neither is wired yet, so nothing binds.
    virtual void Bind();
    // Puts the world views back as a fresh start shows them.
    virtual void ResetViews();
    // Head-bubble canvas orders start again from 100; any drag or sprite tap is forgotten.
    virtual void ResetCanvasOrder();
    // The next sorting order for a head-bubble canvas.
    int32_t GetCanvasOrder() { return ++_currentCanvasOrder; }
    // The content is ready: the header bar and the chat panel may show.
    virtual void DownloadComplete();

    std::vector<std::shared_ptr<Domain::Friend::UserFriend>> UserFriendList;
    // The social friends, ending with the invitation entry.
    std::vector<std::shared_ptr<Domain::Friend::UserFriend>> UserFacebookFriendList;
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

    // The other players shown in the room and their profiles, kept in step.
    std::map<uint64_t, engine::Ref<::OtherCharacterController>> OtherCharactersController;
    std::map<uint64_t, std::shared_ptr<Domain::UserProfile::UserProfile>> OtherCharactersUserProfile;

    // Turns each state into the actions of its character; run by the connection, so a join does not stop it.
    engine::Routine ListenerUserMovement(std::vector<Domain::Avatar::AvatarState> avatarStates);
    // Appends to the queue of that user's character; dropped when the room shows none.
    void EnqueueToAvatarAction(Characters::CharacterActionEntry characterAction, uint64_t userId);
    void AddedOtherUser(std::shared_ptr<Domain::UserProfile::UserProfile> userProfile,
                        engine::Ref<::OtherCharacterController> otherCharacterController);
    void RemoveOtherUser(uint64_t userUniqueId);
    bool CheckUserExistOrNot(uint64_t uniqueId) const;
    std::shared_ptr<Domain::UserProfile::UserProfile> GetOtherUserProfileById(uint64_t userUniqueId) const;
    ::OtherCharacterController* GetOtherCharacterById(uint64_t userUniqueId) const;

    // Fires after the social friend list changed.
    engine::rx::Subject<engine::rx::Unit> UpdateFacebookFriendListSubject;
    // Fires with each coin-collection answer, after the social list was rebuilt from it.
    engine::rx::Subject<Domain::Friend::FacebookFriendCoinBatch> FacebookFriendCoinBatchSubject;
    // The skin art of placeholder avatars, such as the invitation entry's.
    std::string DefaultResourceSkin;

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
    // The dot on the chat panel's friend button: some friend has an unread message or asks to be a friend.
    bool IsShowingFriendNotification() const { return _isShowingFriendNotification; }

    // A pot from the server replaces the slot of its index; an index outside the slots is logged and dropped.
    void ListenerForPotAdd(std::vector<std::shared_ptr<::PotModel>> pots);
    void ListenerForPotUpdate(std::vector<std::shared_ptr<::PotModel>> pots);
    // Empties the slot of that index.
    void ListenerForPotRemove(int32_t potIndexReset);

    // Adds the listeners of the avatar, friend, pot and crafting events; RemoveCharacterAndSocialListeners
    // takes the same ones off.
    void AddCharacterAndSocialListeners();
    void RemoveCharacterAndSocialListeners();

private:
    // The room join a movement state belongs to; a state of an earlier join is dropped.
    uint64_t MovementJoinGeneration() const { return _movementJoinGeneration; }
    void AdvanceMovementJoinGeneration(Domain::World::JoinRoomWorld room);
    // Appends the actions of one state to its character's queue (the owner is found and live).
    void EnqueueState(const Domain::Avatar::AvatarState& state, bool isOwn,
                      CharacterActionQueueState& owner) const;

    std::shared_ptr<Domain::Friend::UserFriend> InviteFriendEntry() const;
    // Puts `pot` into the slot of `index`; false (logged) when there is no such slot.
    bool StorePot(int32_t index, std::shared_ptr<::PotModel> pot, std::string_view event);
    void UpdateFriendNotification();

    uint64_t _movementJoinGeneration = 0;
    bool _isShowingFriendNotification = false;
};
