/*
 * Connects incoming server messages to the client: RegisterGameRows gives the dispatch table a
 * handler per payload kind, and most handlers convert the payload with a factory and broadcast the
 * result as a named event. A few act on the world through PresentController, by setting balances,
 * queuing avatar actions or starting a movement routine; that part is skipped while no controller
 * is present. Remembered holds one program-wide record, which the log book row reads and the
 * advert row writes. A failed Require leaves a handler before its event is raised.
 */
#include "net/GameRows.h"

#include <google/protobuf/descriptor.h>

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "characters/CharacterAction.h"
#include "engine/core/Scene.h"
#include "engine/rx/Unit.h"
#include "net/EventCenter.h"
#include "net/Factory/AvatarBagFactory.h"
#include "net/Factory/AvatarSetFactory.h"
#include "net/Factory/AvatarStateFactory.h"
#include "net/Factory/ChatFactory.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/CraftingFactory.h"
#include "net/Factory/CreateAvatarSetFactory.h"
#include "net/Factory/ErrorFactory.h"
#include "net/Factory/FishingFactory.h"
#include "net/Factory/FriendFactory.h"
#include "net/Factory/FurnitureFactory.h"
#include "net/Factory/GiftFactory.h"
#include "net/Factory/HomeFactory.h"
#include "net/Factory/IdleCoinFactory.h"
#include "net/Factory/JoinRoomWorldFactory.h"
#include "net/Factory/LoginFactory.h"
#include "net/Factory/MonsterFactory.h"
#include "net/Factory/PlantingFactory.h"
#include "net/Factory/QuestJobFactory.h"
#include "net/Factory/ShopItemsAvatarFactory.h"
#include "net/Factory/TeleportFactory.h"
#include "net/Factory/TutorialFactory.h"
#include "net/Factory/UserFactory.h"
#include "net/FakeResponse.h"
#include "net/QMGameEvent.h"
#include "net/SocketConnect.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "social/ChatManagerView.h"
#include "world/GameController.h"

namespace GameRows {

// Created on the first call and kept for the life of the program. Callers get a reference, so a
// change made through it is seen by later callers.
RequestMemory& Remembered() {
    static RequestMemory memory;
    return memory;
}

namespace {

using namespace Networks::Factory;
using Domain::Enums::AvatarAction;
using Domain::Enums::AvatarDirection;
using Domain::Enums::FurnitureAction;

// The argument types of an event are the ones deduced here. Rows that write int64_t{...} or a full
// std::pair type pin them down; changing such an expression changes the types Broadcast is called
// with.
template <class... Ts>
void Raise(std::string_view name, const Ts&... args) {
    EventCenter::Broadcast(name, args...);
}

// The world controller as it stands; never made on demand, since a row must not bring one into being.
// Rows run for every message and the search walks the whole scene, so the last one found is kept while it
// is alive, active and in the current scene; the handle reads as empty once the controller is destroyed.
GameController* PresentController() {
    static engine::Ref<GameController> found;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    // An empty handle fails the first test below, so gameObject() is not called on a destroyed
    // controller.
    GameController* controller = found.Get();
    if (controller && controller->gameObject()->scene() == scene &&
        controller->gameObject()->activeInHierarchy())
        return controller;
    // Also reached after a scene change or when the kept controller is inactive. Finding none
    // stores an empty handle, so the next call searches again.
    found = scene->FindObjectOfType<GameController>();
    return found.Get();
}

void Enqueue(GameController& controller, AvatarAction action, uint64_t userId,
             std::shared_ptr<::UserCombatUpdateModel> combat = nullptr) {
    // The queued action carries zero positions and the Stop direction; besides the action itself,
    // combat data is the one thing a caller can add. The entry is shared as const, so its holders
    // cannot alter it through this pointer.
    auto entry = std::make_shared<const Characters::CharacterAction>(
        engine::Vector2{0, 0}, engine::Vector2{0, 0}, AvatarDirection::Stop, action, nullptr, nullptr,
        std::move(combat));
    controller.EnqueueToAvatarAction(std::move(entry), userId);
}

// Runs in three steps: balances on the controller, then an optional toast, then the event. The
// event goes out without a controller too, and without a quest log its model holds none.
void QuestLogUpdate(const Response& r) {
    const auto& q = r.quest_log_update();
    GameController* controller = PresentController();
    if (controller) {
        // An unset number reads as 0 in protobuf, so only amounts from 1 up replace the value
        // shown.
        if (q.user_craft_token() >= 1) controller->CraftingTokenValue.SetValue(q.user_craft_token());
        if (q.user_coin() >= 1) controller->GoldValue.SetValue(q.user_coin());
    }
    if (q.has_quest_log()) {
        const auto& log = q.quest_log();
        std::string toast;
        // Progress is shown for the loot named by loot_id while the quest is ONGOING: an entry
        // with 3 of 10 named Wood gives "3/10 Wood". An id that matches no entry leaves the toast
        // empty, and nothing is shown.
        if (q.loot_id() != 0 && log.quest_log_state() == ::QuestLog::ONGOING) {
            // Fails the row before its event is raised; the balances above have been applied by
            // then.
            Require(log.has_quest(), "quest of the quest log");
            for (const auto& loot : log.quest().loots()) {
                if (loot.loot_id() != q.loot_id()) continue;
                toast = std::to_string(loot.quest_log_loot_count()) + "/" +
                        std::to_string(loot.quest_loot_count()) + " " + loot.loot_name();
                break;
            }
        } else if (log.quest_log_state() == ::QuestLog::REWARD) {
            toast = "Quest Completed!";
        }
        if (!toast.empty()) {
            // The overlay may not exist, in which case the toast is dropped and the event still
            // follows.
            if (auto* toasts = LoadingToastTransition::Instance())
                toasts->Show(std::move(toast), 0.6f, 0.2f, 0.6f);
        }
    }
    Raise(QMGameEvent::GAME_QUEST_UPDATE_LOG_RESULT, QuestJobFactory::ToQuestLogModel(r));
}

// One payload can raise two events: the first for the trashed bag, the second with
// create_home_bags when that list has entries.
void BagTrash(const Response& r) {
    const auto& trash = r.bag_trash();
    const int64_t coin = trash.user_coin();
    auto bag = trash.has_bag() ? AvatarBagFactory::ToAvatarBag(&trash.bag(), 0) : nullptr;
    // A bag that is present with a UniqueId other than 0 is passed on whole; otherwise just the
    // payload's bag_id goes out, under the other event name. Both pairs carry user_coin second.
    if (bag && bag->UniqueId != 0) {
        Raise(QMGameEvent::GAME_TRASHING_BAG_ITEM_RESULT, std::pair{bag, coin});
    } else {
        Raise(QMGameEvent::GAME_TRASHING_ALL_BAG_ITEM_RESULT, std::pair{trash.bag_id(), coin});
    }
    std::vector<AvatarBagFactory::AvatarBagPtr> homeBags;
    for (const auto& entry : trash.create_home_bags())
        homeBags.push_back(AvatarBagFactory::ToAvatarBag(&entry, 0));
    // The kHomeClear row raises the same event, so its listeners are reached from both places.
    if (!homeBags.empty()) Raise(QMGameEvent::GAME_EDIT_HOME_REMOVE_ALL_FURNITURE_RESULT, homeBags);
}

// The kind of book is settled by the answer's furni_action or by the action noted in Remembered;
// either one is enough. Fish is tested before plant, so the order of the branches decides when the
// two differ. With neither, the same payload is converted twice, and both books go out as one
// pair.
void LogBook(const Response& r) {
    const auto action = r.log_book().furni_action();
    const auto remembered = Remembered().LastLogBookAction;
    if (action == ::Furni::FISH_LOG || remembered == FurnitureAction::FishLog) {
        Raise(QMGameEvent::GAME_FISHING_FISH_LOG_RESULT, FishingFactory::ToFishLogsResult(r));
    } else if (action == ::Furni::PLANT_LOG || remembered == FurnitureAction::PlantLog) {
        Raise(QMGameEvent::GAME_PLANTING_PLANT_LOG_RESULT, PlantingFactory::ToPlantLogsResult(r));
    } else {
        Raise(QMGameEvent::GAME_ALL_BOOK_LOG_RESULT,
              std::pair{FishingFactory::ToFishLogsResult(r), PlantingFactory::ToPlantLogsResult(r)});
    }
}

// Another player's effect relayed by the server: only the two boss-hit effects act, on the own avatar.
void Debugger(const Response& r) {
    const std::string& data = r.debugger().data();
    // The length is checked before parsing, so an oversized text costs no parsing work.
    if (data.size() > MAX_DEBUGGER_DATA) return;
    FakeResponse fake;
    {
        // With exceptions off, bad JSON yields a discarded value, which is not an object and so
        // ends the row on the next line.
        auto json = nlohmann::json::parse(data, nullptr, /*allow_exceptions=*/false);
        if (!json.is_object()) return;
        auto member = json.find("TypeResponse");
        if (member == json.end() || !member->is_string()) return;
        // The text is copied out here, as the JSON value is gone at the end of this block.
        fake.TypeResponse = member->get<std::string>();
    }
    // Set in both accepted branches; any other text returns, so it is not read unset.
    AvatarAction action;
    if (*fake.TypeResponse == "HitByBoss") {
        action = AvatarAction::SpecAttackHit;
    } else if (*fake.TypeResponse == "EndHitByBoss") {
        action = AvatarAction::ComeBackNormal;
    } else {
        return;
    }
    GameController* controller = PresentController();
    // The own user id comes from the profile, so without one there is nobody to queue the action
    // for.
    if (!controller || !controller->CurrentUserProfile) return;
    Enqueue(*controller, action, controller->CurrentUserProfile->UserUniqueId());
}

// The event is raised for refusals as well, so listeners learn of both outcomes; the balance is
// taken over only without an error.
void FishBaitBuy(const Response& r) {
    const auto& buy = r.fish_bait_buy();
    if (buy.error() == ::NONE) {
        if (GameController* controller = PresentController()) {
            // currency_type says which balance currency_post_balance belongs to; anything but CASH
            // is counted as gold.
            if (buy.currency_type() == ::CASH) {
                controller->CashValue.SetValue(buy.currency_post_balance());
            } else {
                controller->GoldValue.SetValue(buy.currency_post_balance());
            }
        }
    }
    Raise(QMGameEvent::GAME_FISHING_BUY_BAIT_RESULT, FishingFactory::ToFishingBuyBaitResult(r));
}

// The message replaces the whole set of boosters: an empty list clears ActiveBoosters and turns
// the VIP flag off. Without a controller the update is dropped, not kept for later.
void BoosterUpdate(const Response& r) {
    GameController* controller = PresentController();
    if (!controller) return;
    std::vector<::IAPType> boosters;
    bool isVip = false;
    // Protobuf iterates a repeated enum field as int, hence the cast to IAPType for the list and
    // the plain comparison for the VIP booster.
    for (int value : r.booster_update().active_boosters()) {
        boosters.push_back(static_cast<::IAPType>(value));
        isVip = isVip || value == ::BOOSTER_VIP;
    }
    controller->ActiveBoosters = std::move(boosters);
    if (controller->CurrentUserProfile) controller->CurrentUserProfile->IsVipUser().SetValue(isVip);
}

}  // namespace

// The movement row keeps a reference to socket, so socket must live as long as the handlers in
// table.
void RegisterGameRows(ResponseDispatchTable& table, SocketConnect& socket) {
    const auto* payload = Response::descriptor()->FindOneofByName("payload");
    // A payload case has the number of its field, so the row's name can be looked up from kind
    // alone: kPong finds the field pong. PAYLOAD_NOT_SET has the number 0, which no field has, so
    // it cannot be registered this way.
    auto add = [&](Response::PayloadCase kind, ResponseDispatchTable::Handler handler) {
        // Descriptor names live as long as the program.
        const auto* field = payload->containing_type()->FindFieldByNumber(static_cast<int>(kind));
        table.Register(kind, field->name(), std::move(handler));
    };
    using E = QMGameEvent;
    using R = const Response&;

    // Sign-in, account and diagnostics.
    add(Response::kVersion, [](R r) { Raise<google::protobuf::Message>(E::GAME_VERSION, r); });
    add(Response::kPong, [](R r) {
        // An absent timestamp would read as 0 seconds and pass for a real time.
        Require(r.pong().has_client_timestamp(), "client_timestamp of the pong");
        Raise(E::GAME_PING_PONG, int64_t{r.pong().client_timestamp().seconds()});
    });
    add(Response::kLogin, [](R r) { Raise(E::GAME_USER_LOGIN, LoginFactory::ToLogin(r)); });
    add(Response::kCreateAvatarSet,
        [](R r) { Raise(E::GAME_GET_CREATEAVATAR_SET, CreateAvatarSetFactory::CreateAvatarSetList(r)); });
    add(Response::kCreateAvatar,
        [](R r) { Raise(E::GAME_CREATEAVATAR_RESULT, CreateAvatarSetFactory::CreateAvatar(r)); });
    add(Response::kUserAvatarUpdate,
        [](R r) { Raise(E::USER_AVATAR_UPDATE_ITEMS, AvatarBagFactory::ToAvatarUserUpdate(r)); });
    add(Response::kFirebaseUserRecord, [](R r) {
        const auto& record = r.firebase_user_record();
        Raise(E::GAME_SETTING_LINK_RESULT,
              std::tuple<int32_t, std::string, std::string>{record.user_coin(), record.user_facebook_uid(),
                                                            record.facebook_picture_url()});
    });
    add(Response::kUserNameChange, [](R r) {
        const auto& change = r.user_name_change();
        // The error is looked at only when success is false, so an error value sent along with a
        // success cannot turn it into a refusal.
        ErrorType outcome =
            change.success() ? ErrorType::None : ErrorFactory::ConvertToErrorType(change.error());
        Raise(E::GAME_SETTING_CHANGE_USERNAME_RESULT,
              std::pair<ErrorType, std::string>{outcome, change.user_name()});
    });
    add(Response::kUserUpdate, [](R r) {
        Require(r.user_update().has_user(), "user of the user update");
        Raise(E::GAME_SETTING_UPDATE_USER_RESULT, UserFactory::ToUserProfileByUser(r.user_update().user()));
    });
    add(Response::kColliderDebug, [](R r) { Raise(E::GAME_DEBUG_COLLIDERS, r); });
    add(Response::kDebugger, Debugger);

    // Room presence and movement.
    add(Response::kJoinRoom,
        [](R r) { Raise(E::GAME_JOINROOM_RESULT, JoinRoomWorldFactory::ToJoinRoomWorld(r)); });
    add(Response::kLeaveRoom,
        [](R r) { Raise(E::GAME_LEAVEROOM_RESULT, JoinRoomWorldFactory::ToLeaveRoomWorld(r)); });
    add(Response::kUserAdd, [](R r) { Raise(E::GAME_USERADD_RESULT, UserFactory::ToUserAdd(r)); });
    add(Response::kUserRemove, [](R r) { Raise(E::GAME_USERLEAVE_RESULT, UserFactory::ToUserRemove(r)); });
    add(Response::kChat, [](R r) {
        GameController* controller = PresentController();
        // Without a controller the line is dropped before it is converted.
        if (!controller) return;
        auto message = ChatFactory::ToChatMessage(r);
        if (controller->ChatManagerView) controller->ChatManagerView->ListenerOfUserChat(message);
    });
    // The row keeps its list of states from one message to the next: movement is most of a room's traffic.
    add(Response::kAvatarStateUpdate,
        [&socket, states = std::vector<Domain::Avatar::AvatarState>()](R r) mutable {
            GameController* controller = PresentController();
            if (!controller) return;
            AvatarStateFactory::ToAvatarState(r, states);
            // A true result ends the row with the list still in its hands, ready for the next
            // message; otherwise the states are handed over to a routine that may run past this
            // call.
            if (controller->TryUserMovementNow(states)) return;
            socket.StartRoutine(controller->ListenerUserMovement(std::move(states)));
            // A moved-from vector has unspecified contents, so the list is set to empty before the
            // next message uses it.
            states = {};
        });
    add(Response::kTeleport,
        [](R r) { Raise(E::GAME_FURNITURE_TELEPORT_RESULT, TeleportFactory::ToTeleportPort(r)); });
    add(Response::kFireworks,
        [](R r) { Raise(E::FIREWORK_SHOWING, uint64_t{r.fireworks().room_furni_id()}); });

    // Shop and bag.
    add(Response::kShopList,
        [](R r) { Raise(E::GAME_GET_SHOPPING_ITEMS, ShopItemsAvatarFactory::ToListShopItemsAvatar(r)); });
    add(Response::kShopNewCategory, [](R r) {
        std::vector<int64_t> ids;
        for (uint64_t id : r.shop_new_category().category_ids()) ids.push_back(static_cast<int64_t>(id));
        Raise(E::GAME_GET_NEW_SHOPPING_CATEGORY, ids);
    });
    add(Response::kShopBuy,
        [](R r) { Raise(E::GAME_BUY_SHOPPING_ITEMS_RESULT, ShopItemsAvatarFactory::ToShopBuyResult(r)); });
    add(Response::kAvatarEquip, [](R r) {
        const auto& equip = r.avatar_equip();
        // Either side may be absent, and its half of the pair is then none: equipped first,
        // unequipped second.
        auto equipped =
            equip.has_equip_bag() ? AvatarBagFactory::ToAvatarBag(&equip.equip_bag(), 0) : nullptr;
        auto unequipped =
            equip.has_unequip_bag() ? AvatarBagFactory::ToAvatarBag(&equip.unequip_bag(), 0) : nullptr;
        Raise(E::USER_AVATAR_EQUIP_ITEM, std::pair{equipped, unequipped});
    });
    add(Response::kAvatarUnequip, [](R r) {
        const auto& unequip = r.avatar_unequip();
        auto bag = unequip.has_bag() ? AvatarBagFactory::ToAvatarBag(&unequip.bag(), 0) : nullptr;
        Raise(E::USER_AVATAR_UNEQUIP_ITEM, bag);
    });
    add(Response::kBagList, [](R r) {
        switch (r.bag_list().asset_type()) {
            case ::AVATAR:
                Raise(E::GAME_GET_USER_AVATAR_BAG, AvatarBagFactory::ToListAvatarBag(r));
                break;
            case ::FURNI:
                Raise(E::GAME_GET_USER_FURNITURE_BAG, AvatarBagFactory::ToListAvatarBag(r));
                break;
            // Any asset type other than AVATAR and FURNI is read as the fish bag.
            default:
                Raise(E::GAME_GET_USER_FISH_BAG, AvatarBagFactory::ToListFishBag(r));
                break;
        }
    });
    add(Response::kBagTrash, BagTrash);

    // Homes and furniture.
    add(Response::kCreateHomeList,
        [](R r) { Raise(E::GAME_GET_LIST_CREATE_HOME_RESULT, HomeFactory::ToHomeCreateList(r)); });
    add(Response::kCreateHomeBuy,
        [](R r) { Raise(E::GAME_CREATE_HOME_BY_ID_RESULT, HomeFactory::ToHomeAdd(r)); });
    add(Response::kWorldSearch, [](R r) {
        auto rooms = HomeFactory::ToHomeRoomList(r);
        // An empty result goes out as a home search whatever the room type: no rooms for ENV still
        // raises GAME_GET_LIST_HOME_BY_WORLD_SEARCH.
        bool env = !rooms.empty() && r.world_search().room_type() == ::RoomKey::ENV;
        Raise(env ? E::GAME_GET_LIST_ENV_BY_WORLD_SEARCH : E::GAME_GET_LIST_HOME_BY_WORLD_SEARCH, rooms);
    });
    add(Response::kHomeSetting,
        [](R r) { Raise(E::GAME_JOIN_HOME_SETTING_RESULT, HomeFactory::ToHomeSetting(r)); });
    add(Response::kFurniEquip, [](R r) {
        Raise(E::GAME_EDIT_HOME_EQUIP_FURNITURE_RESULT, HomeFactory::ConvertEquipFurnitureResult(r));
    });
    add(Response::kFurniUnequip, [](R r) {
        Raise(E::GAME_EDIT_HOME_UNEQUIP_FURNITURE_RESULT, HomeFactory::ConvertUnEquipFurnitureResult(r));
    });
    add(Response::kFurniMove, [](R r) {
        Raise(E::GAME_EDIT_HOME_MOVE_FURNITURE_RESULT, HomeFactory::ConvertMoveFurnitureResult(r));
    });
    add(Response::kRoomFurniAdd, [](R r) {
        Raise(E::GAME_ENVIRONMENT_FURNITURE_ADD_RESULT, FurnitureFactory::ToEnvironmentFurniture(r));
    });
    add(Response::kRoomFurniRemove, [](R r) {
        Raise(E::GAME_ENVIRONMENT_FURNITURE_REMOVE_RESULT, FurnitureFactory::ToEnvironmentFurnitureRemove(r));
    });
    add(Response::kRoomFurniMove, [](R r) {
        Raise(E::GAME_ENVIRONMENT_FURNITURE_UPDATE_RESULT, FurnitureFactory::ToEnvironmentFurnitureUpdate(r));
    });
    add(Response::kRoomFurniState, [](R r) {
        Raise(E::GAME_ENVIRONMENT_FURNITURE_STATE_UPDATE_RESULT,
              FurnitureFactory::ToEnvironmentFurnitureStateUpdate(r));
    });
    add(Response::kRoomFurniClear, [](R r) {
        Raise(E::GAME_EDIT_HOME_CLEAR_HOME_RESULT, FurnitureFactory::ToEnvironmentFurnitureFromClearHome(r));
    });
    add(Response::kShortcutList,
        [](R r) { Raise(E::GAME_GET_LIST_SHORTCUT_BAR_HOME_RESULT, HomeFactory::ToHomeShortcutBarList(r)); });
    add(Response::kFavorite, [](R r) {
        Raise(E::GAME_HOME_FAVOURITE_RESULT,
              std::pair<int32_t, bool>{r.favorite().count(), r.favorite().on()});
    });
    add(Response::kHomeClear, [](R r) {
        Raise(E::GAME_EDIT_HOME_REMOVE_ALL_FURNITURE_RESULT, AvatarBagFactory::ToUnEquipListAvatarBag(r));
    });
    add(Response::kHomeDelete, [](R) { Raise(E::GAME_EDIT_HOME_DELETE_HOME_RESULT); });
    add(Response::kHomePin, [](R r) {
        Raise(E::GAME_HOME_PIN_RESULT,
              std::pair<uint64_t, bool>{r.home_pin().home_id(), r.home_pin().home_pin()});
    });

    // Friends, messages and referrals.
    add(Response::kFriendList, [](R r) {
        // Converted before the list type is looked at, so an incomplete friend fails the row even
        // for a type that is then ignored.
        auto friends = FriendFactory::CreateUserFriends(r);
        switch (r.friend_list().friend_list_type()) {
            case ::FRIEND:
                Raise(E::GAME_ALL_FRIEND_LIST, friends);
                break;
            case ::FACEBOOK:
                Raise(E::GAME_ALL_FACEBOOK_FRIEND_LIST, friends);
                break;
            case ::SEARCH:
                Raise(E::GAME_FRIEND_LIST_SEARCH, friends);
                break;
            default:
                break;
        }
    });
    add(Response::kFriendAdd, [](R r) {
        Raise(E::GAME_ADD_FRIEND_RESULT,
              std::pair<bool, int64_t>{r.friend_add().success(),
                                       static_cast<int64_t>(r.friend_add().friend_user_id())});
    });
    add(Response::kFriendRemove,
        [](R r) { Raise(E::GAME_REMOVE_FRIEND_RESULT, uint64_t{r.friend_remove().friend_user_id()}); });
    add(Response::kFriendListUpdate, [](R r) {
        // Here the conversion sits inside the cases: a type without a case, SEARCH among them, is
        // dropped unread.
        switch (r.friend_list_update().friend_list_type()) {
            case ::FRIEND:
                Raise(E::GAME_UPDATE_ALL_FRIEND_LIST, FriendFactory::CreateUserFriendsUpdate(r));
                break;
            case ::FACEBOOK:
                Raise(E::GAME_UPDATE_ALL_FACEBOOK_FRIEND_LIST, FriendFactory::CreateUserFriendsUpdate(r));
                break;
            default:
                break;
        }
    });
    add(Response::kPmList,
        [](R r) { Raise(E::GAME_PRIVATE_MESSAGE_LIST, ChatFactory::ToPrivateMessages(r)); });
    add(Response::kPmRecv, [](R r) {
        // An absent pm reads as a default message, which has no date, so the check in
        // ToFriendChatMessage catches it.
        Raise(E::GAME_PRIVATE_MESSAGE_RECEIVER, ChatFactory::ToFriendChatMessage(r.pm_recv().pm()));
    });
    add(Response::kReferralLink,
        [](R r) { Raise(E::GAME_GET_REFERRAL_LINK, r.referral_link().short_link()); });
    add(Response::kReferralReward, [](R r) {
        Raise(E::GAME_GET_REFERRAL_REWARD, CreateAvatarSetFactory::CreateAvatarSetFromReferralReward(r));
    });
    add(Response::kFbCoinRecv, [](R r) { Raise(E::GAME_RECV_FB_COIN_RESULT, r.fb_coin_recv()); });
    add(Response::kFbCoinBatch, [](R r) {
        Raise(E::GAME_RECV_BATCH_FB_COIN_RESULT, FriendFactory::ReturnFacebookFriendCoinBatch(r));
    });

    // Quests, monsters and combat.
    add(Response::kQuestLogUpdate, QuestLogUpdate);
    add(Response::kEnvMobAdd, [](R r) {
        // The flag picks the payload that is read, so it has to match the row: false for
        // env_mob_add, true for env_mob_update.
        Raise(E::GAME_ENVIRONMENT_MONSTER_ADD_RESULT,
              MonsterFactory::ToListMonsterState(r, /*isUpdate=*/false));
    });
    add(Response::kEnvMobRemove,
        [](R r) { Raise(E::GAME_ENVIRONMENT_MONSTER_REMOVE_RESULT, r.env_mob_remove()); });
    add(Response::kEnvMobUpdate, [](R r) {
        Raise(E::GAME_ENVIRONMENT_MONSTER_UPDATE_RESULT,
              MonsterFactory::ToListMonsterState(r, /*isUpdate=*/true));
    });
    add(Response::kMobLootCoin, [](R r) {
        Raise(E::USER_POKE_MOB_LOOT_COIN,
              std::pair<std::string, ::Response_MobLootCoin>{r.mob_loot_coin().uuid(), r.mob_loot_coin()});
    });
    add(Response::kMobBossUpdate, [](R r) { Raise(E::USER_POKE_MOB_BOSS_HP_UPDATE, r.mob_boss_update()); });
    add(Response::kMobAttack,
        [](R r) { Raise(E::MOB_ATTACK_PLAYER_RESPONSE, QuestJobFactory::ToMobAttackModel(r)); });
    add(Response::kUserCombatUpdate, [](R r) {
        // Converted ahead of the controller check, so a payload without its combat state fails
        // even when no controller is present.
        auto model = std::make_shared<::UserCombatUpdateModel>(QuestJobFactory::ToUserCombatUpModel(r));
        GameController* controller = PresentController();
        if (!controller) return;
        // Read before the move below: arguments are evaluated in no fixed order, so taking the id
        // from model inside the call could reach a pointer already emptied.
        const uint64_t userId = model->UserUniqueId;
        Enqueue(*controller, AvatarAction::CombatData, userId, std::move(model));
    });
    add(Response::kUserAttack,
        [](R r) { Raise(E::PLAYER_ATTACK_MOB_RESPONSE, QuestJobFactory::ToPlayerAttackModel(r)); });
    add(Response::kMobDrop, [](R r) { Raise(E::USER_POKE_MOB_LOOT_DROP, r.mob_drop()); });

    // Rewards, adverts and tutorials.
    add(Response::kNewsUpdate, [](R) {});
    add(Response::kIdleCoinStart,
        [](R r) { Raise(E::GAME_IDLE_COIN_START, int32_t{r.idle_coin_start().seconds()}); });
    add(Response::kIdleCoinEnd, [](R) { Raise(E::GAME_IDLE_COIN_END, engine::rx::Unit{}); });
    add(Response::kIdleCoinReward,
        [](R r) { Raise(E::GAME_IDLE_COIN_REWARD, IdleCoinFactory::ToIdleCoinReward(r)); });
    add(Response::kAdShow, [](R) {
        // Set before the event, so a listener that asks Remembered already finds it true.
        Remembered().IsJustShowAds = true;
        Raise(E::GAME_ADS_SHOW, false);
    });
    add(Response::kAdRedeem, [](R r) { Raise(E::GAME_ADS_SHOW_REWARD, r.ad_redeem()); });
    add(Response::kTutorialComplete,
        [](R r) { Raise(E::GAME_TUTORIAL_UPDATE_LOG_RESULT, TutorialFactory::ToTutorialCompleteModel(r)); });
    add(Response::kBoosterUpdate, BoosterUpdate);
    add(Response::kGiftClaim,
        [](R r) { Raise(E::GAME_GET_REWARD_GIFT_ON_SERWERS, GiftFactory::ToGiftSewerReward(r)); });

    // Fishing and pots.
    add(Response::kFishBaitBuy, FishBaitBuy);
    add(Response::kFishStateUpdate,
        [](R r) { Raise(E::GAME_FISHING_FISH_STATE_UPDATE, r.fish_state_update()); });
    add(Response::kFishCastUpdate,
        [](R r) { Raise(E::GAME_FISHING_FISH_CAST_UPDATE, r.fish_cast_update().fish_cast()); });
    add(Response::kFishCastRush,
        [](R r) { Raise(E::GAME_FISHING_FISH_CAST_RUSH_RESULT, r.fish_cast_rush()); });
    add(Response::kPotSeedCoin,
        [](R r) { Raise(E::POT_SEED_COIN_RESPONSE, int32_t{r.pot_seed_coin().coin_amount()}); });
    add(Response::kPotSeedBuy, [](R r) { Raise(E::BUY_SEED_RESULT, r.pot_seed_buy()); });
    add(Response::kUserFertilizer, [](R r) {
        Raise(E::USER_COUNT_FERTILIZER_RESPONSE, int32_t{r.user_fertilizer().user_fertilizer()});
    });
    add(Response::kPotAdd,
        [](R r) { Raise(E::POTS_ADD_RESPONSE, PlantingFactory::ToListPotAdd(r.pot_add().pots())); });
    // Pots added and pots updated go through the same conversion; the event name alone tells them
    // apart.
    add(Response::kPotUpdate,
        [](R r) { Raise(E::POTS_UPDATE_RESPONSE, PlantingFactory::ToListPotAdd(r.pot_update().pots())); });
    add(Response::kPotRemove,
        [](R r) { Raise(E::POT_REMOVE_RESPONSE, int32_t{r.pot_remove().pot_index()}); });
    add(Response::kPotWater, [](R r) {
        // ToPotModel gives none just for a null pointer, and the address of an absent pot's
        // default message is not null; without this check an empty pot would go out.
        Require(r.pot_water().has_pot(), "pot of the watering");
        Raise(E::POT_WATERING_RESPONSE, PlantingFactory::ToPotModel(&r.pot_water().pot()));
    });
    add(Response::kPotPest, [](R r) {
        Require(r.pot_pest().has_pot(), "pot of the pest");
        Raise(E::POT_PEST_RESPONSE, PlantingFactory::ToPotModel(&r.pot_pest().pot()));
    });
    add(Response::kPotFertilizer, [](R r) {
        const auto& answer = r.pot_fertilizer();
        // A refusal ends the row with its own event and does not need a pot. On success the pot
        // goes out first, then the fertiliser count, under the same event the kUserFertilizer row
        // uses.
        if (!answer.success()) {
            Raise(E::POT_FERTILIZER_FAIL_RESPONSE, engine::rx::Unit{});
            return;
        }
        Require(answer.has_pot(), "pot of the fertiliser answer");
        Raise(E::POT_FERTILIZER_RESPONSE, PlantingFactory::ToPotModel(&answer.pot()));
        Raise(E::USER_COUNT_FERTILIZER_RESPONSE, int32_t{answer.user_fertilizer()});
    });
    add(Response::kPotHarvest, [](R r) { Raise(E::POT_HARVEST_RESPONSE, PlantingFactory::ToPotHarvest(r)); });
    add(Response::kPotRemoveDead,
        [](R r) { Raise(E::POT_REMOVE_DEAD_RESPONSE, int32_t{r.pot_remove_dead().pot_index()}); });

    // Crafting and log books.
    add(Response::kCraftLog, [](R r) { Raise(E::CRAFTING_LOG_FURNITURE, CraftingFactory::ToCraftLogs(r)); });
    add(Response::kCraftLevelBuy, [](R r) {
        const auto& buy = r.craft_level_buy();
        // The success flag is all that is read of a refusal, which is reported as
        // InsufficientCraftToken.
        if (!buy.success()) {
            Raise(E::CRAFTING_UPDATE_FURNITURE,
                  Domain::Environment::CraftingBuyResult(ErrorType::InsufficientCraftToken));
            return;
        }
        // A success without a level is accepted: the result then holds none beside the new token
        // balance.
        auto level =
            buy.has_craft_level() ? CraftingFactory::ToCraftingLevelData(&buy.craft_level()) : nullptr;
        Raise(E::CRAFTING_UPDATE_FURNITURE,
              Domain::Environment::CraftingBuyResult(std::move(level), buy.user_craft_token(), nullptr));
    });
    add(Response::kCraftLevelPlant,
        [](R r) { Raise(E::CRAFTING_LEVEL_PLANTS_FURNITURE, CraftingFactory::ToCraftRooms(r)); });
    add(Response::kLogBook, LogBook);
    add(Response::kLogBookReward, [](R r) {
        const auto& reward = r.log_book_reward();
        // The reward is a oneof, so at most one of the three events is raised; an answer with none
        // raises nothing.
        switch (reward.reward_case()) {
            case ::Response_LogBookReward::kAvatar:
                Raise(E::GAME_BOOKLOG_REWARD_AVATAR_RESULT,
                      AvatarSetFactory::ConvertToAvatarItem(&reward.avatar()));
                break;
            case ::Response_LogBookReward::kFurni:
                Raise(E::GAME_BOOKLOG_REWARD_FURNI_RESULT,
                      FurnitureFactory::ToFurnitureData(&reward.furni()));
                break;
            case ::Response_LogBookReward::kSetOfAvatar:
                Raise(E::GAME_BOOKLOG_REWARD_SET_RESULT,
                      CreateAvatarSetFactory::CreateAvatarSetFromLogBookReward(r));
                break;
            default:
                break;
        }
    });
}

}  // namespace GameRows
