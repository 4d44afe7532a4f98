/*
 * Fills a response dispatch table with rows that turn a parsed server message into the client's
 * domain objects, read values derived from them and drop the result, so a fuzzer can run the
 * converters with no client around them. RegisterConverterRows is the way in: it gives each
 * payload kind a row that only walks the message, then has two functions add the rows that
 * convert. Those rows go through RowAdder, so the walk comes first there too. The Read helpers
 * take what a factory made and call the methods that compute something from server numbers. The
 * rows themselves hold no state from one message to the next.
 */
#include "fuzz/ConverterRows.h"

#include <memory>
#include <string_view>
#include <vector>

#include "net/Domain/Avatar/Avatar.h"
#include "net/Domain/Avatar/AvatarItem.h"
#include "net/Domain/Avatar/AvatarSkin.h"
#include "net/Domain/Enums/EnumNames.h"
#include "net/Domain/Home/HomeSetting.h"
#include "net/Domain/House/TileBaseData.h"
#include "net/Domain/Shopping/ConsumeData.h"
#include "net/Factory/AvatarBagFactory.h"
#include "net/Factory/AvatarSetFactory.h"
#include "net/Factory/AvatarStateFactory.h"
#include "net/Factory/ChatFactory.h"
#include "net/Factory/CraftingFactory.h"
#include "net/Factory/CreateAvatarSetFactory.h"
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

namespace {

// Reads every field the way a converter would, so the fuzzer reaches deep into parsed messages.
void ReadDeeply(const google::protobuf::Message& message) {
    // Recursion follows sub-messages only; scalar, string and enum fields are passed over.
    // ListFields reports just the fields that are set, and repeated ones only when they have
    // elements, so an absent sub-message is not entered and the depth is that of the message
    // itself.
    const auto* reflection = message.GetReflection();
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    for (const auto* field : fields) {
        if (field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (field->is_repeated()) {
            for (int i = 0; i < reflection->FieldSize(message, field); ++i) {
                ReadDeeply(reflection->GetRepeatedMessage(message, field, i));
            }
        } else {
            ReadDeeply(reflection->GetMessage(message, field));
        }
    }
}

// Adds converter rows to `table`; each reads its message through before converting it.
auto RowAdder(ResponseDispatchTable& table) {
    // The outer lambda refers to `table`, so it may only be used while that table lives. The
    // stored handler copies `convert` instead and does not touch the table, which lets it run long
    // after the registering function has returned. Whatever `convert` returns is dropped.
    return [&table](Response::PayloadCase kind, std::string_view name, auto convert) {
        table.Register(kind, name, [convert](const Response& r) {
            ReadDeeply(r);
            convert(r);
        });
    };
}

// Every value the world derives from placed furniture, so derived reads face hostile numbers too.
void ReadPlacedFurniture(
    const std::vector<Networks::Factory::FurnitureFactory::EnvironmentFurniturePtr>& furniture) {
    // The reads run over the whole list before the updates below change its first entry. With
    // entries A, B, C those updates are A from A, A from B, A from C, so an update from the object
    // itself is covered as well. An empty list enters neither loop, so front() is never asked of
    // one.
    for (const auto& placed : furniture) {
        (void)placed->FurnitureTemplateNameForEnv();
        (void)placed->FurnitureOrderNumber();
        (void)placed->WorldOrderValue();
        (void)placed->TileLayer();
        (void)placed->CurrentStateIndex();
        (void)placed->CurrentFurnitureStatesType();
        (void)placed->DistanceWithCharacter({1.0f, -2.0f, 0.0f});
        (void)placed->GetPositionPoseOfAction(1);
        (void)placed->FurnitureData()->FurnitureLayerTile();
        (void)Domain::Enums::EnumName(placed->FurnitureData()->ItemType());
    }
    // A later message about placed furniture updates what the room holds.
    for (const auto& placed : furniture) furniture.front()->UpdateEnvironment(*placed);
}

// Shared by the pot_add, pot_update and pot_water rows, the last of which passes a list of one.
void ReadPots(const std::vector<std::shared_ptr<PotModel>>& pots) {
    for (const auto& pot : pots) {
        (void)pot->PlantPathByLevel();
        // A pot can stand without a plant, and the path by max level belongs to the plant, so it
        // is read only where there is one.
        if (pot->CurrentPlant) (void)pot->CurrentPlant->PlantPathByMaxLevel();
    }
}

// Takes the levels of one message together, because a level's lock is worked out against the whole
// list, itself included.
void ReadLevels(const std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>>& levels) {
    // Locks come first: the second loop overwrites the first level. With levels A and B the calls
    // are A and B against {A, B}, then A from A and A from B. Swapping the loops would work out
    // the locks from an A that already took B's values.
    for (const auto& level : levels) level->UpdateLockToOther(levels);
    for (const auto& level : levels) levels.front()->Update(*level);
}

// A craft converted on its own, with the chain of prerequisites behind it.
void ReadCrafts(const google::protobuf::RepeatedPtrField<::CraftLevel>& levels) {
    // Works on the raw protobuf levels, not on the converted ones ReadLevels gets.
    for (const auto& level : levels) {
        // An unset craft() returns protobuf's default instance, not null, so without the test an
        // empty craft would be converted for each level that has none.
        if (level.has_craft()) CraftingFactory::ToCraftingData(&level.craft());
    }
}

// What the avatar views derive from a look: the sprite names of every slot and skin part, and the slot's wire
// category.
void ReadLook(const std::vector<std::shared_ptr<Domain::Avatar::AvatarItem>>& items,
              const std::shared_ptr<Domain::Avatar::AvatarSkin>& skin) {
    using Domain::Enums::EnumName;
    // Callers may pass a list of one whose only item is null, as ReadBags does for an entry
    // without an avatar item; the loop then reads nothing.
    for (const auto& item : items) {
        if (!item) continue;
        (void)EnumName(item->ItemType());
        (void)Networks::Factory::AvatarSetFactory::ConvertToCategory(item->ItemType());
        (void)Domain::Avatar::AvatarItem::IsSame(*item, *items.back());
    }
    // A null skin is a normal argument, for instance from the log_book_reward row. The return ends
    // the whole function, so any read that does not need a skin belongs above it.
    if (!skin) return;
    for (const auto& part :
         Domain::Avatar::AvatarSkin::ToArray(skin->UniqueId(), skin->ResourceName(), skin->SkinName()))
        (void)EnumName(part->SkinType());
}

// One bag entry can stand for clothing, a skin, furniture or a consumable, each behind a pointer
// of its own. The pointers are tested one by one rather than as alternatives, so an entry with
// several set has all of them read.
void ReadBags(const std::vector<Networks::Factory::AvatarBagFactory::AvatarBagPtr>& bags) {
    for (const auto& bag : bags) {
        if (!bag) continue;
        // Needs no test here, since ReadLook accepts a null item and a null skin.
        ReadLook({bag->AvatarItem}, bag->AvatarSkin);
        if (bag->FurnitureItem) (void)Domain::Enums::EnumName(bag->FurnitureItem->ItemType());
        if (bag->ConsumeItem)
            (void)Domain::Shopping::ConsumeTypeMethods::ToShopCollectType(bag->ConsumeItem->ConsumeType());
    }
}

// Rows of the room, furniture, mob, fishing, planting and crafting converters.
void RegisterRoomAndActivityRows(ResponseDispatchTable& table) {
    using namespace Networks::Factory;
    const auto row = RowAdder(table);
    row(Response::kCreateAvatarSet, "create_avatar_set", [](const Response& r) {
        for (const auto& set : CreateAvatarSetFactory::CreateAvatarSetList(r))
            ReadLook(set.AvatarItems, set.AvatarSkin);
    });
    row(Response::kCreateAvatar, "create_avatar",
        [](const Response& r) { CreateAvatarSetFactory::CreateAvatar(r); });
    row(Response::kJoinRoom, "join_room", [](const Response& r) {
        // The converted room type is turned back as well, which runs the mapping in both
        // directions on a type the server chose.
        const auto world = JoinRoomWorldFactory::ToJoinRoomWorld(r);
        (void)JoinRoomWorldFactory::ConvertBackToRoomType(world.RoomType);
        // The room settings are built from the joined world only when it came with a room model; a
        // join without one ends after the type check.
        if (world.EnvRoomModel) (void)Domain::Home::RoomSettingResponse(world);
    });
    row(Response::kLeaveRoom, "leave_room",
        [](const Response& r) { JoinRoomWorldFactory::ToLeaveRoomWorld(r); });
    row(Response::kAvatarStateUpdate, "avatar_state_update",
        [](const Response& r) { AvatarStateFactory::ToAvatarState(r); });
    row(Response::kTeleport, "teleport", [](const Response& r) { TeleportFactory::ToTeleportPort(r); });
    row(Response::kUserAvatarUpdate, "user_avatar_update", [](const Response& r) {
        const auto update = AvatarBagFactory::ToAvatarUserUpdate(r);
        // Despite its plural name, Skins is passed as the one skin ReadLook takes.
        ReadLook(update.Items, update.Skins);
    });
    row(Response::kWorldSearch, "world_search", [](const Response& r) { HomeFactory::ToHomeRoomList(r); });
    row(Response::kRoomFurniAdd, "room_furni_add",
        [](const Response& r) { ReadPlacedFurniture(FurnitureFactory::ToEnvironmentFurniture(r)); });
    row(Response::kRoomFurniClear, "room_furni_clear", [](const Response& r) {
        ReadPlacedFurniture(FurnitureFactory::ToEnvironmentFurnitureFromClearHome(r));
    });
    // Move, state and remove convert to a single piece, wrapped here in a list of one. In
    // ReadPlacedFurniture that piece is then updated from itself only.
    row(Response::kRoomFurniMove, "room_furni_move",
        [](const Response& r) { ReadPlacedFurniture({FurnitureFactory::ToEnvironmentFurnitureUpdate(r)}); });
    row(Response::kRoomFurniState, "room_furni_state", [](const Response& r) {
        ReadPlacedFurniture({FurnitureFactory::ToEnvironmentFurnitureStateUpdate(r)});
    });
    row(Response::kRoomFurniRemove, "room_furni_remove",
        [](const Response& r) { ReadPlacedFurniture({FurnitureFactory::ToEnvironmentFurnitureRemove(r)}); });
    // Shares its converter with env_mob_update below; the flag is the only difference, false for
    // an add and true for an update.
    row(Response::kEnvMobAdd, "env_mob_add",
        [](const Response& r) { MonsterFactory::ToListMonsterState(r, false); });
    row(Response::kEnvMobUpdate, "env_mob_update",
        [](const Response& r) { MonsterFactory::ToListMonsterState(r, true); });
    row(Response::kReferralReward, "referral_reward", [](const Response& r) {
        const auto set = CreateAvatarSetFactory::CreateAvatarSetFromReferralReward(r);
        ReadLook(set.AvatarItems, set.AvatarSkin);
    });
    row(Response::kLogBookReward, "log_book_reward", [](const Response& r) {
        const auto& reward = r.log_book_reward();
        // The three parts of a reward are tested separately, so one message can run all three
        // converters. The single avatar item has no skin to go with it.
        if (reward.has_avatar()) ReadLook({AvatarSetFactory::ConvertToAvatarItem(&reward.avatar())}, nullptr);
        if (reward.has_furni()) FurnitureFactory::ToFurnitureData(&reward.furni());
        if (reward.has_set_of_avatar()) {
            // This converter takes the whole response, unlike the two above, which get their
            // sub-message.
            const auto set = CreateAvatarSetFactory::CreateAvatarSetFromLogBookReward(r);
            ReadLook(set.AvatarItems, set.AvatarSkin);
        }
    });
    row(Response::kFishBaitBuy, "fish_bait_buy",
        [](const Response& r) { FishingFactory::ToFishingBuyBaitResult(r); });
    row(Response::kLogBook, "log_book", [](const Response& r) {
        // A log the player opens again is refreshed from the newer record.
        const auto fishes = FishingFactory::ToFishLogsResult(r);
        // Each log is handed its own fish as the newer record, so old and new are the same object
        // here.
        for (const auto& log : fishes->FishLogs()) log->UpdateToNew(log->Fish);
        const auto plants = PlantingFactory::ToPlantLogsResult(r);
        for (const auto& log : plants->PlantLogs()) {
            // Only the path read needs a plant; a log without one still goes through UpdateToNew,
            // with a null plant.
            if (log->Plant) (void)log->Plant->PlantPathByMaxLevel();
            log->UpdateToNew(log->Plant);
        }
    });
    row(Response::kPotAdd, "pot_add",
        [](const Response& r) { ReadPots(PlantingFactory::ToListPotAdd(r.pot_add().pots())); });
    row(Response::kPotUpdate, "pot_update",
        [](const Response& r) { ReadPots(PlantingFactory::ToListPotAdd(r.pot_update().pots())); });
    row(Response::kPotWater, "pot_water", [](const Response& r) {
        // The address of an unset pot() would be that of protobuf's default instance and never
        // null, so the has_ test is what turns absence into a null pointer for the converter. The
        // converter may answer null in turn, and then nothing is read. Other rows below pass
        // optional sub-messages the same way.
        if (auto pot = PlantingFactory::ToPotModel(r.pot_water().has_pot() ? &r.pot_water().pot() : nullptr))
            ReadPots({pot});
    });
    row(Response::kPotHarvest, "pot_harvest", [](const Response& r) { PlantingFactory::ToPotHarvest(r); });
    row(Response::kCraftLog, "craft_log", [](const Response& r) {
        // The same levels are read twice: once as converted rooms with their locks, then raw, for
        // the craft inside each one.
        ReadLevels(CraftingFactory::ToCraftLogs(r));
        ReadCrafts(r.craft_log().craft_levels());
    });
    row(Response::kCraftLevelPlant, "craft_level_plant", [](const Response& r) {
        ReadLevels(CraftingFactory::ToCraftRooms(r));
        ReadCrafts(r.craft_level_plant().craft_levels());
    });
    row(Response::kCraftLevelBuy, "craft_level_buy", [](const Response& r) {
        const auto& answer = r.craft_level_buy();
        CraftingFactory::ToCraftingLevelData(answer.has_craft_level() ? &answer.craft_level() : nullptr);
    });
}

// Every value the home editor derives from a furniture entry; tile sizes come from the server.
void ReadTiles(const std::vector<Networks::Factory::AvatarBagFactory::AvatarBagPtr>& entries) {
    // Entries that are null or hold no furniture are skipped, so callers can pass a mixed bag or a
    // single result that may be missing.
    for (const auto& entry : entries) {
        if (!entry || !entry->FurnitureItem) continue;
        // The tile lives on the stack, while FutureTileBaseData wants a shared pointer, so a
        // shared copy is made for it below. Its offset mixes signs, 2 and -3, so the derived layer
        // is worked out for a negative coordinate too.
        const Domain::House::TileBaseData tile(entry, 0, nullptr);
        (void)tile.LayerIndex();
        (void)tile.TilePositionFrom({0, 0, 0});
        (void)tile.ReturnRightBottomPosition({1, 1, 0});
        (void)tile.ReturnLeftTopPosition({1, 1, 0});
        (void)tile.TileBaseResourceString();
        (void)Domain::House::FutureTileBaseData(std::make_shared<Domain::House::TileBaseData>(tile),
                                                {2, -3, 0}, 1)
            .TileLayerIndex();
    }
}

// A newer friend record replaces the held one, and the friend's coin action is worked out again.
void ReadFriends(const std::vector<Networks::Factory::FriendFactory::UserFriendPtr>& friends) {
    // Unlike ReadPlacedFurniture, this updates the first friend inside the reading loop. With A
    // and B the order is: read A, A from A, read B, A from B. A's own action and look are
    // therefore read before B's values reach it.
    for (const auto& user : friends) {
        user->RefreshAction();
        ReadLook(user->Avatar.AvatarItems, user->Avatar.AvatarSkin);
        friends.front()->UpdateNewValue(*user);
    }
}

// The icon is asked of each message, whether or not it is an emojicon, so ordinary text goes
// through that lookup too.
void ReadPrivateMessages(const std::vector<Domain::Chat::FriendChatMessage>& messages) {
    for (const auto& message : messages) {
        (void)message.IconResource();
        (void)message.IsEmojicon();
        (void)message.IsUser();
    }
}

// Rows of the combat, reward, login, bag, shop, home and social converters, with the derived reads that face
// server numbers.
void RegisterPlayerAndSocialRows(ResponseDispatchTable& table) {
    using namespace Networks::Factory;
    const auto row = RowAdder(table);
    // Captures nothing, and the rows below copy it. They run after this function has returned, so
    // capturing it by reference would leave them with a dangling one.
    const auto readCombat = [](const CombatDataModel& combat) {
        (void)combat.TotalHp();
        (void)combat.TimeRespawn();
        (void)combat.SecondForCounter();
    };
    row(Response::kLogin, "login", [readCombat](const Response& r) {
        const auto login = LoginFactory::ToLogin(r);
        // A login answer may convert without a profile; the row then ends after the conversion.
        if (login.CurrentUserProfile) {
            readCombat(*login.CurrentUserProfile->CombatDataModel);
            (void)login.CurrentUserProfile->IsLinkedFacebook();
            // The profile is updated from its own combat model, so source and target are the same
            // object.
            login.CurrentUserProfile->UpdateCombatModel(*login.CurrentUserProfile->CombatDataModel);
        }
    });
    row(Response::kUserAdd, "user_add", [](const Response& r) { UserFactory::ToUserAdd(r); });
    row(Response::kUserRemove, "user_remove", [](const Response& r) { UserFactory::ToUserRemove(r); });
    row(Response::kUserUpdate, "user_update", [readCombat](const Response& r) {
        if (r.user_update().has_user())
            readCombat(*UserFactory::ToUserProfileByUser(r.user_update().user())->CombatDataModel);
    });
    row(Response::kQuestLogUpdate, "quest_log_update",
        [](const Response& r) { QuestJobFactory::ToQuestLogModel(r); });
    row(Response::kMobAttack, "mob_attack", [](const Response& r) {
        const auto attack = QuestJobFactory::ToMobAttackModel(r);
        (void)attack.GetMobInGamePosition();
        (void)attack.GetAvatarDirection();
    });
    row(Response::kUserAttack, "user_attack",
        [](const Response& r) { QuestJobFactory::ToPlayerAttackModel(r); });
    row(Response::kUserCombatUpdate, "user_combat_update",
        [readCombat](const Response& r) { readCombat(*QuestJobFactory::ToUserCombatUpModel(r).CombatData); });
    row(Response::kGiftClaim, "gift_claim", [](const Response& r) { GiftFactory::ToGiftSewerReward(r); });
    row(Response::kIdleCoinReward, "idle_coin_reward",
        [](const Response& r) { IdleCoinFactory::ToIdleCoinReward(r); });
    row(Response::kTutorialComplete, "tutorial_complete",
        [](const Response& r) { TutorialFactory::ToTutorialCompleteModel(r); });
    row(Response::kBagList, "bag_list", [](const Response& r) {
        // One response goes through two list converters. ReadTiles reads only those entries of the
        // second list that carry furniture.
        ReadBags(AvatarBagFactory::ToListAvatarBag(r));
        ReadTiles(AvatarBagFactory::ToListFishBag(r));
    });
    row(Response::kAvatarEquip, "avatar_equip", [](const Response& r) {
        const auto& equip = r.avatar_equip();
        // Either side of the swap may be absent and reaches the converter as null.
        AvatarBagFactory::ToAvatarBag(equip.has_equip_bag() ? &equip.equip_bag() : nullptr, 0);
        AvatarBagFactory::ToAvatarBag(equip.has_unequip_bag() ? &equip.unequip_bag() : nullptr, 0);
    });
    row(Response::kAvatarUnequip, "avatar_unequip", [](const Response& r) {
        AvatarBagFactory::ToAvatarBag(r.avatar_unequip().has_bag() ? &r.avatar_unequip().bag() : nullptr, 0);
    });
    row(Response::kBagTrash, "bag_trash", [](const Response& r) {
        AvatarBagFactory::ToAvatarBag(r.bag_trash().has_bag() ? &r.bag_trash().bag() : nullptr, 0);
    });
    row(Response::kHomeClear, "home_clear",
        [](const Response& r) { ReadTiles(AvatarBagFactory::ToUnEquipListAvatarBag(r)); });
    row(Response::kShopList, "shop_list", [](const Response& r) {
        // Each offer is turned into both view models, whatever it sells, so the furniture model
        // also meets offers that are not furniture.
        for (const auto& offer : ShopItemsAvatarFactory::ToListShopItemsAvatar(r)) {
            offer->ToShopItemViewModel();
            offer->ToShopFurnitureItemViewModel();
        }
        for (const auto& offer : ShopItemsAvatarFactory::ToListConsumeShopItemsAvatar(r))
            offer->ToShopConsumeItemViewModel();
    });
    row(Response::kShopBuy, "shop_buy",
        [](const Response& r) { ShopItemsAvatarFactory::ToShopBuyResult(r); });
    row(Response::kHomeSetting, "home_setting", [](const Response& r) {
        // Not const, because UpdateData at the end changes it. The requests before that are built
        // from the setting's own values, as the server sent them.
        auto setting = HomeFactory::ToHomeSetting(r);
        (void)setting.ReturnHomeSettingRequestChangLock();
        (void)setting.ReturnHomeSettingRequestSpawnPosition(setting.SpawnPointPosition);
        (void)setting.ReturnHomeSettingRequestChangeName(setting.HomeName);
        (void)setting.ReturnHomeSettingRequestChangeCategory(setting.HomeCategory);
        setting.UpdateData(setting);
    });
    row(Response::kCreateHomeBuy, "create_home_buy", [](const Response& r) { HomeFactory::ToHomeAdd(r); });
    row(Response::kCreateHomeList, "create_home_list",
        [](const Response& r) { HomeFactory::ToHomeCreateList(r); });
    row(Response::kShortcutList, "shortcut_list",
        [](const Response& r) { HomeFactory::ToHomeShortcutBarList(r); });
    // Equip and unequip each give one bag entry, wrapped in a list of one; ReadTiles passes over
    // it when it is null.
    row(Response::kFurniEquip, "furni_equip",
        [](const Response& r) { ReadTiles({HomeFactory::ConvertEquipFurnitureResult(r).BagEquip}); });
    row(Response::kFurniMove, "furni_move",
        [](const Response& r) { HomeFactory::ConvertMoveFurnitureResult(r); });
    row(Response::kFurniUnequip, "furni_unequip",
        [](const Response& r) { ReadTiles({HomeFactory::ConvertUnEquipFurnitureResult(r).BagUnEquip}); });
    row(Response::kFriendList, "friend_list",
        [](const Response& r) { ReadFriends(FriendFactory::CreateUserFriends(r)); });
    row(Response::kFriendListUpdate, "friend_list_update",
        [](const Response& r) { ReadFriends(FriendFactory::CreateUserFriendsUpdate(r)); });
    row(Response::kFbCoinBatch, "fb_coin_batch",
        [](const Response& r) { FriendFactory::ReturnFacebookFriendCoinBatch(r); });
    row(Response::kChat, "chat", [](const Response& r) {
        // The emoji id is read without first asking whether the message is an emoji, so plain chat
        // text is put through it as well.
        const auto message = ChatFactory::ToChatMessage(r);
        (void)message.EmojiResourceId();
        (void)message.IsEmojiRequest();
    });
    row(Response::kPmRecv, "pm_recv", [](const Response& r) {
        // Without the test an absent message would be converted from protobuf's default instance.
        if (r.pm_recv().has_pm()) ReadPrivateMessages({ChatFactory::ToFriendChatMessage(r.pm_recv().pm())});
    });
    row(Response::kPmList, "pm_list",
        [](const Response& r) { ReadPrivateMessages(ChatFactory::ToPrivateMessages(r).ListMessages); });
}

}  // namespace

namespace fuzz {

void RegisterConverterRows(ResponseDispatchTable& table) {
    // The name must match the oneof in the protocol definition: FindOneofByName returns null for
    // an unknown name, and the loop would then dereference it.
    const auto* payload = Response::descriptor()->FindOneofByName("payload");
    for (int i = 0; i < payload->field_count(); ++i) {
        // The generated PayloadCase values are the field numbers, not positions in the oneof, so
        // the cast needs number() and not `i`. A field at position 2 with number 12 has the case
        // value 12.
        auto kind = static_cast<Response::PayloadCase>(payload->field(i)->number());
        table.Register(kind, payload->field(i)->name(), [](const Response& r) { ReadDeeply(r); });
    }
    // Comes after the general rows, so a kind such as login is registered twice, first with the
    // plain walk and then with its converter. A new payload kind gets the walk by itself, but a
    // conversion only once a row is added in one of these two functions.
    RegisterRoomAndActivityRows(table);
    RegisterPlayerAndSocialRows(table);
}

}  // namespace fuzz
