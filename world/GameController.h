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
};
