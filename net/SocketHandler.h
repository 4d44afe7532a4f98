#pragma once
// The request API and the owner of the connection and the login: it connects and logs in, reacts to the
// login answer, keeps the connection alive, joins rooms behind one pending-join guard, reacts to the room
// pushes and greets the player once a run. Every request goes out through the scene's SocketConnect.

#include <chrono>
#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Unit.h"
#include "foundation/HomeModeEnumConverter.h"
#include "foundation/SceneSingleton.h"
#include "net/Domain/Avatar/AvatarBag.h"
#include "net/Domain/Combat/CombatModels.h"
#include "net/Domain/CreateAvatar/CreateAvatar.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/Enums/ShopCollectionType.h"
#include "net/Domain/Fishing/FishLog.h"
#include "net/Domain/Home/HomeRoom.h"
#include "net/Domain/Home/HomeSetting.h"
#include "net/Domain/Plants/PlantLog.h"
#include "net/Domain/UserProfile/UserProfile.h"
#include "net/Domain/World/JoinRoomWorld.h"
#include "net/GameRows.h"
#include "protocol/protocol.pb.h"

class PopupTransition;
class SocketConnect;

namespace Domain::Login {
struct Login;
}

class SocketHandler : public SceneSingleton<SocketHandler> {
public:
    static constexpr std::string_view FullName = "SocketHandler";
    // Delays between putting the overlay up and asking to join; the home's is the single-precision 0.4.
    static constexpr double JOIN_HOME_DELAY_SECONDS = static_cast<double>(0.4f);
    static constexpr double JOIN_ENV_DELAY_SECONDS = 0.5;

    // Opens the connection (an empty address is the built-in server) and asks for a fresh identity token,
    // whose arrival logs in.
    void ConnectServer(const std::string& address);
    // Ends the connection to the game server, when there is one in the scene.
    void DisconnectServer();
    bool SocketConnectState() const;
    // Never logs either token.
    void Login(const std::string& idToken, const std::string& clientVersion);
    void GetServerVersion();
    void SetGameSettingFCM(bool isOn);
    void GetCreateAvatarListSet();
    void FirebaseUserRecord();
    void RequestPing();
    // After a login with an avatar: the look, the friend-room join and the landing page.
    void JoniRoomAfterLogin(const Domain::Login::Login& login);

    void ListenerUserLogin(const Domain::Login::Login& login);
    // The row hands on the whole answer as the generic message, as it does for every listener of it.
    void ListenerGetVersion(const google::protobuf::Message& response);
    void ListenerSendPingPong(const engine::rx::Unit&);
    void ListenerError(int32_t errorPopupId);
    // The starter avatar sets open the avatar chooser.
    void ListenerGetCreateAvatarSet(const std::vector<Domain::CreateAvatar::CreateAvatarSet>& list);

    // The greeting windows after the first world of a run: the referral coins, the invitation, the social
    // friends, then the news. At most once a run, and never before the basic tutorial is done. Each comes
    // once the page under it stands, after the one before it was closed by the player.
    void ShowPopupWhenOpenAppStates();
    void ShowFacebookFriendTab();
    void ShowNewsSubPage();

    // The phone's local time as the login sends it, e.g. 2026-12-18T16:05:09.1234567+07:00.
    static std::string LocalTimeText(std::chrono::system_clock::time_point now);

    // Every guarded join does nothing while another is pending; otherwise it puts an overlay up and asks
    // after a short delay.
    // A tutorial room: the mob forest is room 11, every other environment room 3.
    void JoinRoomTypeTutorial(Domain::Enums::TutorialEnv env, ::Direction direction);
    // The own home for HOME_EVN, the greenhouse for GREENHOUSE_ENV, home 0 otherwise.
    void JoinRoomTypeHome(Domain::Enums::TutorialEnv env);
    void JoinRoomTypeHome(uint64_t id);
    // `isLongLoading` asks for the long-loading home page. Only a real bool picks this one, so an integer
    // furniture id never turns into the flag.
    template <std::same_as<bool> Flag>
    void JoinRoomTypeHome(uint64_t id, Flag isLongLoading) {
        JoinHome(id, isLongLoading);
    }
    // Joins a home through the teleport furniture that leads there.
    void JoinRoomTypeHome(uint64_t homeId, uint64_t destFurnitureId);
    // The sea flag plays no part in the request.
    void JoinRoomTypeEnv(uint64_t id, bool isSea, ::Direction direction);
    // Joins an environment through a teleport furniture: the chat panel and header go, the current page
    // is destroyed, then the overlay comes up.
    void JoinRoomTypeEnv(uint64_t id, uint64_t roomFurnitureId);

    void UserEquipBagItem(uint64_t bagId);
    void UserUnEquipBagItemByItemType(Domain::Enums::ItemType itemType);

    // Furniture drawn in front of the avatars only counts as foreground above this layer.
    static constexpr int32_t LIMIT_OF_SET_SUB_LAYER = 3;

    // One request each, sent at once; no sender waits for its answer.
    void SendChatMessage(const std::string& message);
    void SendMoveLeftDirection(::Direction vertical);
    void SendMoveRightDirection(::Direction vertical);
    void SendMoveNoneDirection(::Direction vertical);
    void SendActionWithFurnitureId(uint64_t roomFurnitureId);
    void SendClickLootToCollect(uint64_t lootId);
    void SendClickLootCoinToCollect(const std::string& uniqueKey, uint64_t lootId);
    void GetShopItemsByCollection(Domain::Enums::ShopCollectionType collection);
    void GetFunritureShopItemsByCollection(Domain::Enums::ShopCollectionType collection);
    // An empty shop list asks for the avatar sets.
    void GetShopSets();
    void GetShopCategoryNews();
    void BuyItemFromShop(uint64_t shopId, int32_t quantity);
    void ChangeUserName(const std::string& newName);
    void QuestLogStateChange(::QuestLog_QuestLogState state);
    // The avatar bag's answer opens the wardrobe.
    void GetUserAvatarBag();
    void GetUserFurnitureBag();
    void GetUserFishBag();
    void TrashingBarItemWithQty(uint64_t bagId, int32_t quantity);
    void TrashingBarCreateHomeWithQty(uint64_t bagId, int32_t quantity);
    void RequestIdleCoinReward();
    // The two advert redeems are one-shot: each shown advert allows one of them.
    void RequestAdsShow() { GameRows::Remembered().IsJustShowAds = true; }
    void RequestRedeemAd();
    void RequestRedeemAdReschedule();
    void SendAddFriendBy(uint64_t userId);
    void SendRemoveFriendBy(uint64_t userId);
    void SendSearchFriendsByName(const std::string& term);
    void SendRequestToGetPmBy(uint64_t friendUserId, int32_t offset);
    void SendPrivateMessageTo(uint64_t friendUserId, const std::string& message);
    void SendRequestToGetListHomeToCreate();
    // The colour only travels for a colour background.
    void SendCreateHomeRequest(uint64_t createHomeId, bool isColorBackground, const std::string& color);
    void SendGetListHomesByConditionRequest(const std::string& homeName, uint64_t userId,
                                            Utils::HomeModeEnum mode,
                                            const std::vector<Domain::Home::HomeCategoryEnum>& categories);
    void SendEnvSearch();
    // The height is the caller's business; the server only needs the tile.
    void SendRequestEquipFurnitureBag(uint64_t bagId, const std::string& uuid, int32_t height,
                                      engine::Vector3Int position, bool isForeground);
    void SendRequestUnEquipFurnitureBag(uint64_t roomFurnitureId, const std::string& uuid);
    void SendRequestMoveFurnitureBag(uint64_t roomFurnitureId, const std::string& uuid, int32_t height,
                                     engine::Vector3Int position, bool isForeground);
    void SendAddHomeToFavouriteList();
    void SendUpdateHomeSetting(const Domain::Home::HomeSettingRequest& setting);
    void SendClearFurnitureOnHomesRequest();
    // The next leave answer compares the owner with the player.
    void SendRemoveHomesRequest(uint64_t ownerId);
    void SendAddHomeToPinList(uint64_t homeId);
    void RequestKickUserFromHome(uint64_t userId);
    void RequestChangeBasicTutorialComplete();
    void RequestChangeQuestTutorialComplete();
    void SendBuyBaitAndFishing(uint64_t baitId);
    void SendFishingReel();
    void SendRequestRushFishCast();
    void SendRequestGetReferralLink(::Request_ReferralLink_Source source);
    void SendRequestGetReferralReward();
    // The friend receives the coin.
    void SendRequestFBCoinSend(uint64_t friendUserId);
    // The friend sent the coin.
    void SendRequestFBCoinRecv(uint64_t friendUserId);
    void SendRequestFBCoinBatch();
    void SendClaimGiftById(uint64_t giftId);
    void SendRequestGetPotCoin();
    void SendRequestBuySeedToPotId(int32_t potIndex);
    void SendRequestWateringToPotId(int32_t potIndex);
    void SendRequestPestToPotId(int32_t potIndex);
    void SendRequestFertiliserToPotId(int32_t potIndex);
    void SendClickLootTreasureToCollect(uint64_t treasureId);
    void SendRequestHarvestToPotId(int32_t potIndex, bool sell);
    void SendRequestClearToPotId(int32_t potIndex);
    void SendRequestGetCraftingLog();
    void SendRequestBuyCraftingFurniture(uint64_t craftingLevelId);
    void SendDebugRequest(const std::string& json, bool toRoom);
    // Remembers which log book was asked for: the answer does not say.
    void SendRequestGetLogBook(Domain::Enums::FurnitureAction action);
    void SendRequestGetRewardFishCategory(::RarityCategory category);
    void SendRequestGetRewardPlantCategory(::RarityCategory category);
    void SendRequestMobAttack(const MobAttackModel& attack);
    void UpdateTutorialStep(Domain::Enums::TutorialState state, bool isQuest);
    // Without a name the referral fields go as given; with one, only for a referring user.
    void CreateAvatarBySetId(int64_t setId, const std::string& userName, uint64_t referralUserId,
                             ::Request_ReferralLink_Source source);

    bool IsJustShowAds() const { return GameRows::Remembered().IsJustShowAds; }
    void SetIsJustShowAds(bool value) { GameRows::Remembered().IsJustShowAds = value; }
    uint64_t HomeDeleteOwnerId() const { return _homeDeleteOwnerId; }
    Domain::Enums::FurnitureAction CurrentFurnitureActionForLogBook() const {
        return GameRows::Remembered().LastLogBookAction;
    }

    static constexpr double TIME_LIMIT_FOR_JOIN_ROOM = 2.0;
    static constexpr std::string_view MY_HOME_STRING_TRANSITION = "GameWorldMyHomePageTransition";
    static constexpr std::string_view MY_HOME_STRING_LONG_TRANSITION = "GameWorldLongMyHomePageTransition";
    static constexpr int JOIN_TIMED_OUT_POPUP_ID = 9;
    // A join whose answer never comes (lost, or dropped as a repeat) gives up after this long, so later
    // joins are not refused for good.
    double JoinRoomTimeoutSeconds = 60.0;

    void ListenerJoinRoomResult(const Domain::World::JoinRoomWorld& room);
    // The server took the player out of a room: the landing page with Kicked, unless a join is pending or
    // the player just deleted their own home.
    void ListenerLeaveRoomResult(const Domain::World::LeaveRoomWorld& room);
    void ListenerUserAddRoomResult(const std::vector<Domain::UserProfile::User>& users);
    void ListenerUserRemoveRoomResult(const std::vector<uint64_t>& userIds);
    // A profile change of the player or of someone in the room; anyone else is ignored.
    void ListenerForUpdateUser(const std::shared_ptr<Domain::UserProfile::UserProfile>& update);
    void ListenerGetBagItems(const std::vector<std::shared_ptr<Domain::Avatar::AvatarBag>>& list);
    void ListenerFishingFishLogResult(const std::shared_ptr<Domain::Fishing::FishLogResult>& result);
    void ListenerPlantingPlantLogResult(const std::shared_ptr<Domain::Plants::PlantLogResult>& result);
    void ListenerAllBookLogResult(const std::pair<std::shared_ptr<Domain::Fishing::FishLogResult>,
                                                  std::shared_ptr<Domain::Plants::PlantLogResult>>& logs);
    // Refusals of joins that did not come from a teleport.
    void ShowPopupError(Networks::Factory::ErrorType errorType);

    // A join was asked for and its answer has not been handled yet.
    bool IsJoiningRoom() const { return _isJoiningRoom; }
    bool IsTeleport() const { return _isTeleport; }
    bool IsFocusLongLoading() const { return _isFocusLongLoading; }

    bool IsShowNewsWhenOpenApp() const { return _isShowNewsWhenOpenApp; }

    // The friends' room (no id), which the sign-in road and a new avatar join.
    void SendJoinFriendRoom();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The scene's transport, when there is one.
    static SocketConnect* FindSocket();
    void SendMessage(const Request& request);
    // What a join put up while it waits; its end, however it comes, takes down that and nothing else.
    enum class JoinCover { None, Short, Fade };
    // Sets the guard, the teleport flag and the join's cover; false when a join is pending already.
    bool BeginJoin(bool isTeleport, JoinCover cover);
    void JoinHome(uint64_t id, bool isLongLoading);
    // The landing page, told why the player is there.
    static void OpenLostPage(Networks::Factory::ErrorType errorType, bool isForce);
    // Queues a window by its asset name; none (logged) when there is no such window.
    static std::shared_ptr<PopupTransition> QueueSubPage(std::string_view transitionName);
    // Closes every window and the short overlay at once; a greeting swept away so is shown again.
    static void CloseEveryWindow();
    // The greetings still to show, the first one showing or next.
    enum class Greeting { CoinReward, Invite, SocialFriends, News };
    // A landing or world page is up and no page change runs.
    static bool PageStands();
    engine::Routine ShowGreetingWhenThePageStands();
    void OnGreetingClosed();
    void DropGreetings();
    // Sends the join after `delay`, unless this component goes first; starts the join's time-out.
    void SendJoinAfter(double delay, Request request);
    // Ends the pending join without an answer; `showTimeout` also ends its overlay and tells the player.
    void ClearJoinGuard(bool showTimeout);
    // Drops a join still waiting for its delay, then ends the guard as above.
    void CancelPendingJoin();
    void EndJoinCover();

    bool _isJoiningRoom = false;
    bool _isTeleport = false;
    bool _isFocusLongLoading = false;
    JoinCover _joinCover = JoinCover::None;
    bool _isShowNewsWhenOpenApp = false;
    std::shared_ptr<Domain::Login::Login> _login;
    uint64_t _homeDeleteOwnerId = 0;
    double _timeForJoinRoom = 0;
    engine::rx::CompositeDisposable _pendingJoins;
    engine::rx::SerialDisposable _joinTimeout;
    std::deque<Greeting> _greetings;
    engine::rx::SerialDisposable _greetingWatch;
    static inline bool _isSweepingWindows = false;
};
