// Arbitrary server bytes through the frame cutter, the parser and the dispatch table: never a crash, a hang
// or unbounded memory.
#include <cstddef>
#include <cstdint>

#include "engine/core/Scene.h"
#include "net/Factory/AvatarBagFactory.h"
#include "net/Factory/AvatarSetFactory.h"
#include "net/Factory/AvatarStateFactory.h"
#include "net/Factory/CraftingFactory.h"
#include "net/Factory/CreateAvatarSetFactory.h"
#include "net/Factory/FishingFactory.h"
#include "net/Factory/FurnitureFactory.h"
#include "net/Factory/HomeFactory.h"
#include "net/Factory/JoinRoomWorldFactory.h"
#include "net/Factory/MonsterFactory.h"
#include "net/Factory/PlantingFactory.h"
#include "net/Factory/TeleportFactory.h"
#include "net/SocketConnect.h"

namespace {

// Reads every field the way a converter would, so the fuzzer reaches deep into parsed messages.
void ReadDeeply(const google::protobuf::Message& message) {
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

// Every value the world derives from a placed piece, so derived reads face hostile numbers too.
void ReadPieces(const std::vector<Networks::Factory::FurnitureFactory::EnvironmentFurniturePtr>& pieces) {
    for (const auto& piece : pieces) {
        (void)piece->FurnitureTemplateNameForEnv();
        (void)piece->FurnitureOrderNumber();
        (void)piece->WorldOrderValue();
        (void)piece->TileLayer();
        (void)piece->CurrentStateIndex();
        (void)piece->CurrentFurnitureStatesType();
        (void)piece->DistanceWithCharacter({1.0f, -2.0f, 0.0f});
        (void)piece->GetPositionPoseOfAction(1);
        (void)piece->FurnitureData()->FurnitureLayerTile();
    }
}

void ReadPots(const std::vector<std::shared_ptr<PotModel>>& pots) {
    for (const auto& pot : pots) (void)pot->PlantPathByLevel();
}

void ReadLevels(const std::vector<std::shared_ptr<Domain::Environment::CraftingLevelData>>& levels) {
    for (const auto& level : levels) level->UpdateLockToOther(levels);
}

// The converters' rows: each reads the message as its converter does. A conversion failure throws, which the
// dispatch loop catches and drops like any failed message.
void RegisterConverterRows(ResponseDispatchTable& table) {
    using namespace Networks::Factory;
    const auto row = [&table](Response::PayloadCase kind, std::string_view name, auto convert) {
        table.Register(kind, name, [convert](const Response& r) {
            ReadDeeply(r);
            convert(r);
        });
    };
    row(Response::kCreateAvatarSet, "create_avatar_set",
        [](const Response& r) { CreateAvatarSetFactory::CreateAvatarSetList(r); });
    row(Response::kCreateAvatar, "create_avatar",
        [](const Response& r) { CreateAvatarSetFactory::CreateAvatar(r); });
    row(Response::kJoinRoom, "join_room",
        [](const Response& r) { JoinRoomWorldFactory::ToJoinRoomWorld(r); });
    row(Response::kLeaveRoom, "leave_room",
        [](const Response& r) { JoinRoomWorldFactory::ToLeaveRoomWorld(r); });
    row(Response::kAvatarStateUpdate, "avatar_state_update",
        [](const Response& r) { AvatarStateFactory::ToAvatarState(r); });
    row(Response::kTeleport, "teleport", [](const Response& r) { TeleportFactory::ToTeleportPort(r); });
    row(Response::kUserAvatarUpdate, "user_avatar_update",
        [](const Response& r) { AvatarBagFactory::ToAvatarUserUpdate(r); });
    row(Response::kWorldSearch, "world_search", [](const Response& r) { HomeFactory::ToHomeRoomList(r); });
    row(Response::kRoomFurniAdd, "room_furni_add",
        [](const Response& r) { ReadPieces(FurnitureFactory::ToEnvironmentFurniture(r)); });
    row(Response::kRoomFurniClear, "room_furni_clear",
        [](const Response& r) { ReadPieces(FurnitureFactory::ToEnvironmentFurnitureFromClearHome(r)); });
    row(Response::kRoomFurniMove, "room_furni_move",
        [](const Response& r) { ReadPieces({FurnitureFactory::ToEnvironmentFurnitureUpdate(r)}); });
    row(Response::kRoomFurniState, "room_furni_state",
        [](const Response& r) { ReadPieces({FurnitureFactory::ToEnvironmentFurnitureStateUpdate(r)}); });
    row(Response::kRoomFurniRemove, "room_furni_remove",
        [](const Response& r) { ReadPieces({FurnitureFactory::ToEnvironmentFurnitureRemove(r)}); });
    row(Response::kEnvMobAdd, "env_mob_add",
        [](const Response& r) { MonsterFactory::ToListMonsterState(r, false); });
    row(Response::kEnvMobUpdate, "env_mob_update",
        [](const Response& r) { MonsterFactory::ToListMonsterState(r, true); });
    row(Response::kReferralReward, "referral_reward",
        [](const Response& r) { CreateAvatarSetFactory::CreateAvatarSetFromReferralReward(r); });
    row(Response::kLogBookReward, "log_book_reward", [](const Response& r) {
        const auto& reward = r.log_book_reward();
        if (reward.has_avatar()) AvatarSetFactory::ConvertToAvatarItem(&reward.avatar());
        if (reward.has_furni()) FurnitureFactory::ToFurnitureData(&reward.furni());
        if (reward.has_set_of_avatar()) CreateAvatarSetFactory::CreateAvatarSetFromLogBookReward(r);
    });
    row(Response::kFishBaitBuy, "fish_bait_buy",
        [](const Response& r) { FishingFactory::ToFishingBuyBaitResult(r); });
    row(Response::kLogBook, "log_book", [](const Response& r) {
        FishingFactory::ToFishLogsResult(r);
        PlantingFactory::ToPlantLogsResult(r);
    });
    row(Response::kPotAdd, "pot_add",
        [](const Response& r) { ReadPots(PlantingFactory::ToListPotAdd(r.pot_add().pots())); });
    row(Response::kPotUpdate, "pot_update",
        [](const Response& r) { ReadPots(PlantingFactory::ToListPotAdd(r.pot_update().pots())); });
    row(Response::kPotWater, "pot_water", [](const Response& r) {
        if (auto pot = PlantingFactory::ToPotModel(r.pot_water().has_pot() ? &r.pot_water().pot() : nullptr))
            ReadPots({pot});
    });
    row(Response::kPotHarvest, "pot_harvest", [](const Response& r) { PlantingFactory::ToPotHarvest(r); });
    row(Response::kCraftLog, "craft_log",
        [](const Response& r) { ReadLevels(CraftingFactory::ToCraftLogs(r)); });
    row(Response::kCraftLevelPlant, "craft_level_plant",
        [](const Response& r) { ReadLevels(CraftingFactory::ToCraftRooms(r)); });
    row(Response::kCraftLevelBuy, "craft_level_buy", [](const Response& r) {
        const auto& answer = r.craft_level_buy();
        CraftingFactory::ToCraftingLevelData(answer.has_craft_level() ? &answer.craft_level() : nullptr);
    });
}

struct Harness {
    engine::Scene scene;
    SocketConnect* socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
    Harness() {
        const auto* payload = Response::descriptor()->FindOneofByName("payload");
        for (int i = 0; i < payload->field_count(); ++i) {
            auto kind = static_cast<Response::PayloadCase>(payload->field(i)->number());
            socket->Table().Register(kind, payload->field(i)->name(), [](const Response& r) { ReadDeeply(r); });
        }
        RegisterConverterRows(socket->Table());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Harness harness;  // a fresh stream for every input, so each run stands alone
    harness.socket->ReceiveBytes(data, size);
    // Each call takes at most nine messages; an unfinished frame stays pending, so bound the calls.
    for (int i = 0; i < 64 && harness.socket->PendingSize() > 0; ++i) harness.socket->DispatchPending();
    return 0;
}
