#include "fuzz/PlayerRequests.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "net/Domain/Combat/CombatModels.h"
#include "net/Domain/Enums/DomainEnums.h"
#include "net/Domain/Enums/ShopCollectionType.h"
#include "net/Domain/Home/HomeRoom.h"
#include "net/Domain/Home/HomeSetting.h"
#include "net/SocketHandler.h"

namespace fuzz {

namespace {

// The arguments a view would pass: ids and counts of any size, short texts, and enum values the game names.
struct Arguments {
    Choices& choices;

    uint64_t Id() { return choices.Bits(1); }
    int32_t Count() { return static_cast<int32_t>(static_cast<uint32_t>(choices.Bits(1))); }
    bool Flag() { return choices.Pick(2, 0) == 1; }
    std::string Text() { return choices.Bytes(64, "hello"); }
    template <class Enum>
    Enum Named(uint32_t count) {
        return static_cast<Enum>(choices.Pick(count, 0));
    }
    // A value of a wire enum, taken from the schema so that only named values are sent.
    template <class Enum>
    Enum Wire(const google::protobuf::EnumDescriptor* type) {
        return static_cast<Enum>(
            type->value(static_cast<int>(choices.Pick(type->value_count(), 0)))->number());
    }
    ::Direction Facing() { return Wire<::Direction>(::Direction_descriptor()); }
    engine::Vector3Int Tile() { return {Count() % 512, Count() % 512, 0}; }
};

using Sender = std::function<void(SocketHandler&, Arguments&)>;

const std::vector<Sender>& Senders() {
    using namespace Domain::Enums;
    using Domain::Home::HomeCategoryEnum;
    static const std::vector<Sender> senders = {
        [](SocketHandler& h, Arguments& a) { h.SendChatMessage(a.Text()); },
        [](SocketHandler& h, Arguments& a) { h.SendMoveLeftDirection(a.Facing()); },
        [](SocketHandler& h, Arguments& a) { h.SendMoveRightDirection(a.Facing()); },
        [](SocketHandler& h, Arguments& a) { h.SendMoveNoneDirection(a.Facing()); },
        [](SocketHandler& h, Arguments& a) { h.SendActionWithFurnitureId(a.Id()); },
        [](SocketHandler& h, Arguments& a) { h.SendClickLootToCollect(a.Id()); },
        [](SocketHandler& h, Arguments& a) { h.SendClickLootCoinToCollect(a.Text(), a.Id()); },
        [](SocketHandler& h, Arguments& a) { h.GetShopItemsByCollection(a.Named<ShopCollectionType>(11)); },
        [](SocketHandler& h, Arguments& a) {
            h.GetFunritureShopItemsByCollection(a.Named<ShopCollectionType>(11));
        },
        [](SocketHandler& h, Arguments&) { h.GetShopSets(); },
        [](SocketHandler& h, Arguments&) { h.GetShopCategoryNews(); },
        [](SocketHandler& h, Arguments& a) { h.BuyItemFromShop(a.Id(), a.Count()); },
        [](SocketHandler& h, Arguments& a) { h.ChangeUserName(a.Text()); },
        [](SocketHandler& h, Arguments& a) {
            h.QuestLogStateChange(a.Wire<::QuestLog_QuestLogState>(::QuestLog_QuestLogState_descriptor()));
        },
        [](SocketHandler& h, Arguments&) { h.GetUserAvatarBag(); },
        [](SocketHandler& h, Arguments&) { h.GetUserFurnitureBag(); },
        [](SocketHandler& h, Arguments&) { h.GetUserFishBag(); },
        [](SocketHandler& h, Arguments& a) { h.TrashingBarItemWithQty(a.Id(), a.Count()); },
        [](SocketHandler& h, Arguments& a) { h.TrashingBarCreateHomeWithQty(a.Id(), a.Count()); },
        [](SocketHandler& h, Arguments&) { h.RequestIdleCoinReward(); },
        [](SocketHandler& h, Arguments&) { h.RequestAdsShow(); },
        [](SocketHandler& h, Arguments&) { h.RequestRedeemAd(); },
        [](SocketHandler& h, Arguments&) { h.RequestRedeemAdReschedule(); },
        [](SocketHandler& h, Arguments& a) { h.SendAddFriendBy(a.Id()); },
        [](SocketHandler& h, Arguments& a) { h.SendRemoveFriendBy(a.Id()); },
        [](SocketHandler& h, Arguments& a) { h.SendSearchFriendsByName(a.Text()); },
        [](SocketHandler& h, Arguments& a) { h.SendRequestToGetPmBy(a.Id(), a.Count()); },
        [](SocketHandler& h, Arguments& a) { h.SendPrivateMessageTo(a.Id(), a.Text()); },
        [](SocketHandler& h, Arguments&) { h.SendRequestToGetListHomeToCreate(); },
        [](SocketHandler& h, Arguments& a) { h.SendCreateHomeRequest(a.Id(), a.Flag(), a.Text()); },
        [](SocketHandler& h, Arguments& a) {
            std::vector<HomeCategoryEnum> categories;
            for (uint32_t n = a.choices.Pick(4, 1); n > 0; --n)
                categories.push_back(a.Named<HomeCategoryEnum>(8));
            h.SendGetListHomesByConditionRequest(a.Text(), a.Id(), a.Named<Utils::HomeModeEnum>(5),
                                                 categories);
        },
        [](SocketHandler& h, Arguments&) { h.SendEnvSearch(); },
        [](SocketHandler& h, Arguments& a) {
            h.SendRequestEquipFurnitureBag(a.Id(), a.Text(), a.Count(), a.Tile(), a.Flag());
        },
        [](SocketHandler& h, Arguments& a) { h.SendRequestUnEquipFurnitureBag(a.Id(), a.Text()); },
        [](SocketHandler& h, Arguments& a) {
            h.SendRequestMoveFurnitureBag(a.Id(), a.Text(), a.Count(), a.Tile(), a.Flag());
        },
        [](SocketHandler& h, Arguments&) { h.SendAddHomeToFavouriteList(); },
        [](SocketHandler& h, Arguments& a) {
            Domain::Home::HomeSettingRequest setting;
            setting.HomeName = a.Text();
            setting.HomeCategory = a.Named<HomeCategoryEnum>(8);
            setting.HomeLock = a.Flag();
            setting.SpawnPointPosition = {a.Count() % 4096, a.Count() % 4096};
            h.SendUpdateHomeSetting(setting);
        },
        [](SocketHandler& h, Arguments&) { h.SendClearFurnitureOnHomesRequest(); },
        [](SocketHandler& h, Arguments& a) { h.SendAddHomeToPinList(a.Id()); },
        [](SocketHandler& h, Arguments& a) { h.RequestKickUserFromHome(a.Id()); },
        [](SocketHandler& h, Arguments&) { h.RequestChangeBasicTutorialComplete(); },
        [](SocketHandler& h, Arguments&) { h.RequestChangeQuestTutorialComplete(); },
        [](SocketHandler& h, Arguments& a) { h.SendBuyBaitAndFishing(a.Id()); },
        [](SocketHandler& h, Arguments&) { h.SendFishingReel(); },
        [](SocketHandler& h, Arguments&) { h.SendRequestRushFishCast(); },
        [](SocketHandler& h, Arguments& a) {
            h.SendRequestGetReferralLink(
                a.Wire<::Request_ReferralLink_Source>(::Request_ReferralLink_Source_descriptor()));
        },
        [](SocketHandler& h, Arguments&) { h.SendRequestGetReferralReward(); },
        [](SocketHandler& h, Arguments& a) { h.SendRequestFBCoinSend(a.Id()); },
        [](SocketHandler& h, Arguments& a) { h.SendRequestFBCoinRecv(a.Id()); },
        [](SocketHandler& h, Arguments&) { h.SendRequestFBCoinBatch(); },
        [](SocketHandler& h, Arguments& a) { h.SendClaimGiftById(a.Id()); },
        [](SocketHandler& h, Arguments&) { h.SendRequestGetPotCoin(); },
        [](SocketHandler& h, Arguments& a) { h.SendRequestBuySeedToPotId(a.Count()); },
        [](SocketHandler& h, Arguments& a) { h.SendRequestWateringToPotId(a.Count()); },
        [](SocketHandler& h, Arguments& a) { h.SendRequestPestToPotId(a.Count()); },
        [](SocketHandler& h, Arguments& a) { h.SendRequestFertiliserToPotId(a.Count()); },
        [](SocketHandler& h, Arguments& a) { h.SendClickLootTreasureToCollect(a.Id()); },
        [](SocketHandler& h, Arguments& a) { h.SendRequestHarvestToPotId(a.Count(), a.Flag()); },
        [](SocketHandler& h, Arguments& a) { h.SendRequestClearToPotId(a.Count()); },
        [](SocketHandler& h, Arguments&) { h.SendRequestGetCraftingLog(); },
        [](SocketHandler& h, Arguments& a) { h.SendRequestBuyCraftingFurniture(a.Id()); },
        [](SocketHandler& h, Arguments& a) { h.SendDebugRequest(a.Text(), a.Flag()); },
        [](SocketHandler& h, Arguments& a) { h.SendRequestGetLogBook(a.Named<FurnitureAction>(13)); },
        [](SocketHandler& h, Arguments& a) {
            h.SendRequestGetRewardFishCategory(a.Wire<::RarityCategory>(::RarityCategory_descriptor()));
        },
        [](SocketHandler& h, Arguments& a) {
            h.SendRequestGetRewardPlantCategory(a.Wire<::RarityCategory>(::RarityCategory_descriptor()));
        },
        [](SocketHandler& h, Arguments& a) {
            h.SendRequestMobAttack(MobAttackModel(a.Id(), a.Id(), a.Named<AvatarDirection>(5),
                                                  {static_cast<float>(a.Count() % 100000) / 100, 0, 0},
                                                  a.Count()));
        },
        [](SocketHandler& h, Arguments& a) { h.UpdateTutorialStep(a.Named<TutorialState>(117), a.Flag()); },
        [](SocketHandler& h, Arguments& a) {
            h.CreateAvatarBySetId(
                static_cast<int64_t>(a.Id()), a.Text(), a.Id(),
                a.Wire<::Request_ReferralLink_Source>(::Request_ReferralLink_Source_descriptor()));
        },
        // From here on, each leaves the request API waiting for an answer that the discarding peer never
        // gives (the home being deleted, then the joins, which also put up an overlay).
        [](SocketHandler& h, Arguments& a) { h.SendRemoveHomesRequest(a.Id()); },
        [](SocketHandler& h, Arguments& a) { h.JoinRoomTypeEnv(a.Id() % 32, a.Flag(), a.Facing()); },
        [](SocketHandler& h, Arguments& a) { h.JoinRoomTypeEnv(a.Id() % 32, a.Id()); },
        [](SocketHandler& h, Arguments& a) { h.JoinRoomTypeHome(a.Id()); },
        [](SocketHandler& h, Arguments& a) { h.JoinRoomTypeHome(a.Id(), a.Flag()); },
        [](SocketHandler& h, Arguments& a) { h.JoinRoomTypeHome(a.Id(), a.Id()); },
        [](SocketHandler& h, Arguments& a) { h.JoinRoomTypeHome(a.Named<TutorialEnv>(5)); },
        [](SocketHandler& h, Arguments& a) { h.JoinRoomTypeTutorial(a.Named<TutorialEnv>(5), a.Facing()); },
    };
    return senders;
}

// How many senders at the end of the list leave an answer waiting.
constexpr size_t kWaiting = 8;

}  // namespace

bool SendPlayerRequest(Choices& choices) {
    auto* handler = SocketHandler::Instance();
    const auto& senders = Senders();
    Arguments arguments{choices};
    const size_t which = choices.Pick(static_cast<uint32_t>(senders.size()), 0);
    if (!handler) return false;
    senders[which](*handler, arguments);
    return which >= senders.size() - kWaiting;
}

}  // namespace fuzz
