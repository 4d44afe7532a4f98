// Home settings and their requests, colours, templates, purchases, the shortcut bar, furniture answers,
// environment neighbours and the home editor's tile records.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "net/Domain/House/TileBaseData.h"
#include "net/Factory/ConversionError.h"
#include "net/Factory/HomeFactory.h"
#include "shell/SpriteLoader.h"
#include "tests/net/WireRecords.h"

using Domain::Home::HomeCategoryEnum;
using Networks::Factory::ConversionError;
using Networks::Factory::EnumHouseType;
using Networks::Factory::ErrorType;
using Networks::Factory::HomeFactory;

namespace {

// An accepted answer with the home fully filled in. Tests take a fresh copy and change single
// fields, so a different result can be traced to that change. Coordinates are in wire form:
// pixels, with y growing downwards.
Response HomeAnswer() {
    Response response;
    auto& setting = *response.mutable_home_setting();
    setting.set_success(true);
    auto& home = *setting.mutable_home();
    home.set_home_id(600);
    home.set_home_name("Burrow");
    home.set_home_category(::Home::PARTY);
    home.set_home_lock(true);
    home.set_home_color("FF8000");
    home.set_home_spawn_x(320);
    home.set_home_spawn_y(-48);
    *home.mutable_user() = wire::UserRecord(5);
    home.set_in_bag(true);
    home.set_max_fish(12);
    home.set_max_x(1600);
    home.set_min_y(-240);
    home.set_max_y(440);
    home.set_max_user_size(25);
    home.set_create_home_function(::CreateHome::FISH);
    return response;
}

// Builds a bag entry that holds 2 pieces of one seating item. Size, server layer and the optional
// fish are the inputs that vary, because the tile records derive their cells, layer and picture
// from them.
std::shared_ptr<Domain::Avatar::AvatarBag> FurnitureBag(
    engine::Vector2Int size, int32_t layer, std::shared_ptr<Domain::Environment::FishBag> fish = nullptr) {
    auto kind = std::make_shared<Domain::Environment::FurnitureData>(
        3, "Sofa", "sofas/red", false, "", size, Domain::Enums::FurnitureAction::None, 0, "Sofa-1",
        Domain::Enums::FurnitureItemType::SEATING, false, 0, layer, 0, std::move(fish), false, false);
    return std::make_shared<Domain::Avatar::AvatarBag>(9, google::protobuf::Timestamp(), 2, 0, true, kind,
                                                       false, nullptr);
}

}  // namespace

// Two unit systems meet in one record. Bounds are divided by 100 and their y is negated, while the
// spawn point keeps the numbers from the wire.
TEST(HomeFactoryTest, SettingsTakeBoundsInWorldUnitsAndTheSpawnInPixels) {
    const auto setting = HomeFactory::ToHomeSetting(HomeAnswer());
    EXPECT_EQ(setting.ErrorType(), ErrorType::None);
    EXPECT_EQ(setting.HomeId(), 600u);
    EXPECT_EQ(setting.HomeName, "Burrow");
    EXPECT_EQ(setting.HomeCategory, HomeCategoryEnum::PARTY);
    EXPECT_EQ(setting.MaxUserSize(), 25);
    EXPECT_FLOAT_EQ(setting.MaxXSize(), 16.0f);
    // The sign flips but the names are not swapped: max_y 440 becomes -4.4 and min_y -240 becomes
    // 2.4. MaxYSize is therefore the smaller number of the two, which matters to code that clamps
    // between them.
    EXPECT_FLOAT_EQ(setting.MaxYSize(), -4.4f);
    EXPECT_FLOAT_EQ(setting.MinYSize(), 2.4f);
    // The fish limit is a count held in a float, so it is not divided by 100 as the bounds are.
    EXPECT_FLOAT_EQ(setting.MaxFishSize(), 12.0f);
    ASSERT_TRUE(setting.OwnUser());
    EXPECT_EQ(setting.OwnUser()->UserUniqueId(), 5u);
    EXPECT_TRUE(setting.HomeLock);
    // The y of -48 arrives unflipped and unscaled. Converting it here as well would break the
    // round trip through the spawn request further down.
    EXPECT_EQ(setting.SpawnPointPosition, engine::Vector2Int(320, -48));
    EXPECT_TRUE(setting.IsHomeInsideFurniture());
    EXPECT_EQ(setting.HouseType(), EnumHouseType::Fish);
    EXPECT_TRUE(setting.IsColorHome);
    // FF8000 splits into the bytes 255, 128 and 0, giving 1, 128/255 and 0. Six digits carry no
    // alpha, so it becomes 1.
    EXPECT_EQ(setting.HomeColor(), engine::Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
}

TEST(HomeFactoryTest, RefusedOrIncompleteSettings) {
    Response response = HomeAnswer();
    // The home message stays filled in, so the defaults expected below show that a refused answer
    // is not read for its home, even when one was sent.
    response.mutable_home_setting()->set_success(false);
    response.mutable_home_setting()->set_error(::NAME_PROFANITY);
    const auto refused = HomeFactory::ToHomeSetting(response);
    EXPECT_EQ(refused.ErrorType(), ErrorType::NameProfanity);
    EXPECT_EQ(refused.HomeId(), 0u);
    EXPECT_EQ(refused.HomeName, "");
    // A refused record still has a category. PERSONALSPACE is the default here, so callers have to
    // look at ErrorType before they trust this field.
    EXPECT_EQ(refused.HomeCategory, HomeCategoryEnum::PERSONALSPACE);
    EXPECT_FALSE(refused.OwnUser());
    EXPECT_EQ(refused.HomeColor(), engine::Color::Clear());
    EXPECT_EQ(refused.HouseType(), EnumHouseType::None);

    // Assigning a fresh answer restores success, since the strict checks apply to accepted
    // answers. An accepted home without its owner throws instead of giving a half-filled record.
    response = HomeAnswer();
    response.mutable_home_setting()->mutable_home()->clear_user();
    EXPECT_THROW(HomeFactory::ToHomeSetting(response), ConversionError);
    response.mutable_home_setting()->clear_home();
    EXPECT_THROW(HomeFactory::ToHomeSetting(response), ConversionError);
}

// The wire text has no leading hash sign. Lengths of 3, 4, 6 and 8 hex digits parse, and other
// text gives the clear colour without throwing.
TEST(HomeFactoryTest, HomeColourParsesHtmlHexAndFailsToTransparentBlack) {
    struct Case {
        const char* text;
        bool colorHome;
        engine::Color color;
    };
    // In the short forms each digit is doubled, so the final 8 of 0F08 reads as 88 hex, which is
    // 136. In the long form the last two digits are the alpha: 80 hex is 128. A wrong length such
    // as 5 or 9, or a letter outside the hex range, gives the clear colour.
    const Case cases[] = {
        {"FFFFFF", true, engine::Color(1, 1, 1, 1)},
        {"00ff0080", true, engine::Color(0, 1, 0, 128.0f / 255.0f)},
        {"F00", true, engine::Color(1, 0, 0, 1)},
        {"0F08", true, engine::Color(0, 1, 0, 136.0f / 255.0f)},
        {"", false, engine::Color::Clear()},
        {"GGGGGG", true, engine::Color::Clear()},
        {"#FFFFFF", true, engine::Color::Clear()},
        {"red", true, engine::Color::Clear()},
        {"FFFFF", true, engine::Color::Clear()},
        {"FFFFFFFFF", true, engine::Color::Clear()},
    };
    for (const Case& c : cases) {
        Response response = HomeAnswer();
        response.mutable_home_setting()->mutable_home()->set_home_color(c.text);
        const auto setting = HomeFactory::ToHomeSetting(response);
        // IsColorHome tells whether any text was sent, not whether it parsed. GGGGGG therefore
        // counts as a colour home although its colour is clear, and the empty string alone in this
        // table does not.
        EXPECT_EQ(setting.IsColorHome, c.colorHome) << c.text;
        EXPECT_EQ(setting.HomeColor(), c.color) << c.text;
    }
}

// A request is a separate object that starts from the current values and changes one of them. The
// setting itself changes when the server's answer is passed to UpdateData.
TEST(HomeFactoryTest, RequestsChangeOneValueAndTheSpawnRoundTrips) {
    auto setting = HomeFactory::ToHomeSetting(HomeAnswer());
    // The lock request takes no argument because it inverts the current state: the fixture is
    // locked, so the request asks for unlocked.
    const auto lock = setting.ReturnHomeSettingRequestChangLock();
    EXPECT_FALSE(lock.HomeLock);
    EXPECT_TRUE(setting.HomeLock);  // the record stays locked
    EXPECT_EQ(lock.HomeName, "Burrow");
    EXPECT_EQ(lock.SpawnPointPosition, engine::Vector2Int(320, -48));

    const auto name = setting.ReturnHomeSettingRequestChangeName("Den");
    EXPECT_EQ(name.HomeName, "Den");
    EXPECT_EQ(name.HomeCategory, HomeCategoryEnum::PARTY);
    EXPECT_TRUE(name.HomeLock);
    const auto category = setting.ReturnHomeSettingRequestChangeCategory(HomeCategoryEnum::TRADING);
    EXPECT_EQ(category.HomeCategory, HomeCategoryEnum::TRADING);
    EXPECT_EQ(category.HomeName, "Burrow");

    // The spawn point goes out as pixels with y down and comes back the same.
    const auto spawn = setting.ReturnHomeSettingRequestSpawnPosition(engine::Vector2Int(-8, 1200));
    // Plays the server's part by copying the requested spawn into a new answer. The y of 1200 must
    // pass through both directions without a sign change.
    Response answer = HomeAnswer();
    auto& home = *answer.mutable_home_setting()->mutable_home();
    home.set_home_spawn_x(spawn.SpawnPointPosition.x);
    home.set_home_spawn_y(spawn.SpawnPointPosition.y);
    home.set_home_name("Renamed");
    home.set_home_lock(false);
    // A bound that differs from the stored one, to show that UpdateData leaves the size alone. If
    // it were copied, MaxXSize would become 99.99.
    home.set_max_x(9999);
    setting.UpdateData(HomeFactory::ToHomeSetting(answer));
    EXPECT_EQ(setting.SpawnPointPosition, engine::Vector2Int(-8, 1200));
    EXPECT_EQ(setting.HomeName, "Renamed");
    EXPECT_FALSE(setting.HomeLock);
    EXPECT_FLOAT_EQ(setting.MaxXSize(), 16.0f);  // only the four settable values are copied
}

TEST(HomeFactoryTest, TemplatesPurchasesAndHouseTypes) {
    Response list;
    // This template has no path and the next one has. The path decides IsColorBackground: without
    // a picture the home is drawn with a plain colour.
    auto* plain = list.mutable_create_home_list()->add_create_homes();
    plain->set_create_home_id(1);
    plain->set_create_home_name("Plain");
    plain->set_create_home_currency_type(::CASH);
    plain->set_create_home_currency_amount(50);
    plain->mutable_create_home_end_date_time()->set_seconds(1900000000);
    auto* art = list.mutable_create_home_list()->add_create_homes();
    art->set_create_home_id(2);
    art->set_create_home_path("castle");
    auto homes = HomeFactory::ToHomeCreateList(list);
    ASSERT_EQ(homes.size(), 2u);
    EXPECT_TRUE(homes[0].IsColorBackground());
    EXPECT_TRUE(homes[0].IsCash());
    EXPECT_EQ(homes[0].CreateHomeCurrencyAmount(), 50);
    EXPECT_EQ(homes[0].EndTime()->seconds(), 1900000000);
    EXPECT_FALSE(homes[0].ColorString);
    EXPECT_FALSE(homes[1].IsColorBackground());
    // The second template was sent without an end date. That is a valid state and gives a null
    // EndTime, so callers must test the pointer before reading seconds from it.
    EXPECT_FALSE(homes[1].EndTime());
    // Channels are rounded to bytes: 0.5 times 255 is 127.5, which becomes 128 or 80 hex. The
    // alpha of 0.2 is dropped, as the text holds six digits.
    homes[0].SetColorString(engine::Color(1.0f, 0.5f, 0.0f, 0.2f));
    EXPECT_EQ(homes[0].ColorString, "FF8000");
    // Channels outside 0 to 1 are clamped, so 2.0 gives FF and -1.0 gives 00. The third value
    // separates rounding from truncation: 0.0313 times 255 is about 7.98 and must give 08, not 07.
    homes[0].SetColorString(engine::Color(2.0f, -1.0f, 0.0313f, 1.0f));
    EXPECT_EQ(homes[0].ColorString, "FF0008");

    Response buy;
    auto& answer = *buy.mutable_create_home_buy();
    // Unlike a refused home setting, a refused purchase keeps its other fields. The home id, the
    // balance and the currency are still read, so the balance can be shown after a failure.
    answer.set_success(false);
    answer.set_error(::INSUFFICIENT_COIN);
    answer.set_home_id(9);
    answer.set_currency_post_balance(5);
    answer.set_create_home_currency_type(::CASH);
    const auto bought = HomeFactory::ToHomeAdd(buy);
    EXPECT_FALSE(bought.IsSuccess);
    EXPECT_EQ(bought.Error, ErrorType::InsufficientCoin);
    EXPECT_EQ(bought.HomeId, 9u);
    EXPECT_EQ(bought.CurrencyValue, 5);
    EXPECT_TRUE(bought.IsCash);

    struct Case {
        int wire;
        EnumHouseType type;
    };
    // Wire number 3 stands for a function this client does not know. It maps to None instead of
    // throwing, so a newer server value does not make the home unreadable.
    for (const Case& c : {Case{0, EnumHouseType::None}, Case{1, EnumHouseType::Fish},
                          Case{2, EnumHouseType::Plants}, Case{3, EnumHouseType::None}}) {
        EXPECT_EQ(HomeFactory::ConvertToHouseType(static_cast<::CreateHome_CreateHomeFunction>(c.wire)),
                  c.type);
    }
}

// The wire sends a sparse map from slot index to item id. The result has a fixed eight entries,
// with 0 in the slots the map does not mention.
TEST(HomeFactoryTest, ShortcutBarHasEightSlots) {
    Response response;
    auto& shortcuts = *response.mutable_shortcut_list()->mutable_shortcuts();
    shortcuts[2] = 900;
    EXPECT_EQ(HomeFactory::ToHomeShortcutBarList(response),
              (std::array<uint64_t, 8>{0, 0, 900, 0, 0, 0, 0, 0}));
    // Keys 0 and 7 are the two ends of the valid range, which guards against an off-by-one in the
    // bounds check.
    shortcuts[0] = 1;
    shortcuts[7] = 7;
    EXPECT_EQ(HomeFactory::ToHomeShortcutBarList(response),
              (std::array<uint64_t, 8>{1, 0, 900, 0, 0, 0, 0, 7}));
    // 8 is the first index past the end. The negative keys check that the lower bound is tested
    // too, since a negative key converted to an unsigned index would point far outside the array.
    for (int32_t key : {8, -1, std::numeric_limits<int32_t>::min()}) {
        // Each round works on its own copy, so one bad key is present at a time. The valid keys
        // are still there, which shows that a single bad key rejects the whole list.
        Response bad = response;
        (*bad.mutable_shortcut_list()->mutable_shortcuts())[key] = 3;
        EXPECT_THROW(HomeFactory::ToHomeShortcutBarList(bad), std::out_of_range) << key;
    }
}

// The uuid ties an answer to the action that asked for it, so it has to come back whether the
// action was allowed or not. The bag entry is optional and may be null.
TEST(HomeFactoryTest, FurnitureAnswersEchoTheirIdAndKeepOnlyFurnitureEntries) {
    Response equip;
    equip.mutable_furni_equip()->set_can_place(true);
    equip.mutable_furni_equip()->set_uuid("place-1");
    auto& bag = *equip.mutable_furni_equip()->mutable_equip_bag();
    bag.set_bag_id(4);
    bag.set_bag_qty(6);
    *bag.mutable_furni() = wire::FurniRecord(8);
    *bag.mutable_shop() = ::Shop();
    const auto placed = HomeFactory::ConvertEquipFurnitureResult(equip);
    EXPECT_TRUE(placed.CanPlace);
    EXPECT_EQ(placed.Uuid, "place-1");
    ASSERT_TRUE(placed.BagEquip);
    EXPECT_EQ(placed.BagEquip->BagAmount, 6);
    // The amount lives in two places, the bag entry and the observable count on its furniture
    // item. Both have to start from the same bag_qty of 6.
    EXPECT_EQ(placed.BagEquip->FurnitureItem->ItemCount.Value(), 6);
    EXPECT_TRUE(placed.BagEquip->TrashAllow());
    EXPECT_FALSE(placed.BagEquip->SoldInShop());  // never read from a placement answer
    EXPECT_FALSE(placed.BagEquip->ShopItem());

    *bag.mutable_avatar() = wire::AvatarRecord(3, ::Category::HAT);
    // An entry that carries an avatar item is no furniture, so the pointer is null and no
    // exception is thrown.
    EXPECT_EQ(HomeFactory::ConvertEquipFurnitureResult(equip).BagEquip, nullptr);
    // Clearing the field ends the use of the bag reference taken above. An answer without an entry
    // gives the same null as one of the wrong kind.
    equip.mutable_furni_equip()->clear_equip_bag();
    EXPECT_EQ(HomeFactory::ConvertEquipFurnitureResult(equip).BagEquip, nullptr);

    Response move;
    // The permission flag is left unset. Protobuf reads an unset bool as false, so the move counts
    // as refused while the uuid is still returned.
    move.mutable_furni_move()->set_uuid("move-2");
    const auto moved = HomeFactory::ConvertMoveFurnitureResult(move);
    EXPECT_FALSE(moved.CanMove);
    EXPECT_EQ(moved.Uuid, "move-2");

    Response unequip;
    unequip.mutable_furni_unequip()->set_can_unplace(true);
    unequip.mutable_furni_unequip()->set_uuid("take-3");
    *unequip.mutable_furni_unequip()->mutable_bag()->mutable_furni() = wire::FurniRecord(8);
    const auto removed = HomeFactory::ConvertUnEquipFurnitureResult(unequip);
    EXPECT_TRUE(removed.CanUnPlace);
    EXPECT_EQ(removed.Uuid, "take-3");
    EXPECT_TRUE(removed.BagUnEquip);
}

// The neighbours come from the environment model, while the weather follows from the key of the
// joined room itself.
TEST(RoomSettingResponseTest, NeighboursSpawnsAndWeather) {
    Domain::World::JoinRoomWorld join;
    join.RoomType = Networks::Factory::EnumRoomType::Env;
    join.RoomKey = 16;
    ::EnvRoomModel model;
    // The model's RoomKey holds a room type, not a number. Both neighbour ids are paired with it,
    // so Tutorial turns into ENV_TUTORIAL on the left id.
    model.RoomKey = Networks::Factory::EnumRoomType::Tutorial;
    model.RoomIdLeft = 15;
    model.RoomIdRight = 17;
    model.SpawnLeftX = 40;
    model.SpawnLeftY = 600;
    model.SpawnRightX = 3800;
    // Spawn y is negated on the way in, so 600 becomes -600. The smallest int32 has no positive
    // counterpart and negating it would overflow, so the result is held at the largest int32.
    model.SpawnRightY = std::numeric_limits<int32_t>::min();
    join.EnvRoomModel = model;
    const Domain::Home::RoomSettingResponse setting(join);
    EXPECT_EQ(setting.RoomLeftId.id(), 15u);
    EXPECT_EQ(setting.RoomLeftId.room_type(), ::RoomKey::ENV_TUTORIAL);
    EXPECT_EQ(setting.RoomRightId.id(), 17u);
    EXPECT_EQ(setting.RoomSpawnLeftX, 40);
    EXPECT_EQ(setting.RoomSpawnLeftY, -600);
    EXPECT_EQ(setting.RoomSpawnRightX, 3800);
    EXPECT_EQ(setting.RoomSpawnRightY, std::numeric_limits<int32_t>::max());

    using Domain::Home::EnvEffect;
    struct Case {
        uint64_t room;
        EnvEffect effect;
    };
    // The rooms sit at the edges of the bands: 13 to 14 leaf, 15 to 17 rain, 18 to 20 fog, 21 gas.
    // Rooms 12 and 22 lie just outside and check that the effect falls back to NORMAL.
    for (const Case& c : {Case{12, EnvEffect::NORMAL}, Case{13, EnvEffect::LEAF}, Case{14, EnvEffect::LEAF},
                          Case{15, EnvEffect::RAIN}, Case{17, EnvEffect::RAIN}, Case{18, EnvEffect::FOG},
                          Case{20, EnvEffect::FOG}, Case{21, EnvEffect::GAS}, Case{22, EnvEffect::NORMAL}}) {
        join.RoomKey = c.room;
        EXPECT_EQ(Domain::Home::RoomSettingResponse(join).ShowEnvEffect, c.effect) << c.room;
    }
    // The model is optional in the join data, but this record cannot be built without it, so its
    // absence throws.
    join.EnvRoomModel.reset();
    EXPECT_THROW(Domain::Home::RoomSettingResponse{join}, ConversionError);
}

TEST(TileBaseDataTest, CellsCornersAndLayers) {
    const Domain::House::TileBaseData tile(FurnitureBag({2, 3}, 4), 0, nullptr);
    EXPECT_EQ(tile.Width(), 2);
    EXPECT_EQ(tile.Height(), 3);
    // Cells are listed column by column: x stays at 5 while y runs from 1 to 3, then x moves to 6.
    // The z of the origin is copied to each cell.
    EXPECT_EQ(
        tile.TilePositionFrom({5, 1, 2}),
        (std::vector<engine::Vector3Int>{{5, 1, 2}, {5, 2, 2}, {5, 3, 2}, {6, 1, 2}, {6, 2, 2}, {6, 3, 2}}));
    // The corners lie one past the last cell, not on it. With width 2 and height 3 from (5, 1),
    // the right edge is x 7 and the top edge is y 4.
    EXPECT_EQ(tile.ReturnRightBottomPosition({5, 1, 2}), engine::Vector3Int(7, 1, 2));
    EXPECT_EQ(tile.ReturnLeftTopPosition({5, 1, 2}), engine::Vector3Int(5, 4, 2));
    EXPECT_EQ(tile.TileBaseResourceString(), "Sofa-1");

    using Domain::Environment::FurnitureLayer;
    struct Case {
        int32_t serverLayer;
        FurnitureLayer layer;
        int32_t index;
    };
    // Layers 2, 3 and 4 have their own meaning. Number 9 is unknown and falls back to the
    // background with index 1, so the index is not simply the server's number.
    for (const Case& c : {Case{2, FurnitureLayer::Block, 2}, Case{3, FurnitureLayer::Decor, 3},
                          Case{4, FurnitureLayer::Furniture, 4}, Case{1, FurnitureLayer::Background, 1},
                          Case{9, FurnitureLayer::Background, 1}}) {
        const Domain::House::TileBaseData layered(FurnitureBag({1, 1}, c.serverLayer), 0, nullptr);
        EXPECT_EQ(layered.FurnitureLayer(), c.layer) << c.serverLayer;
        EXPECT_EQ(layered.LayerIndex(), c.index) << c.serverLayer;
    }
    // The server layer 3 would make this Decor. A fish in the furniture data takes precedence: it
    // moves the tile to the Fish layer with index 6 and replaces the resource string with the
    // fish's path.
    const Domain::House::TileBaseData fish(
        FurnitureBag({1, 1}, 3, std::make_shared<Domain::Environment::FishBag>(1, "Carp", "carp_01")), 0,
        nullptr);
    EXPECT_EQ(fish.FurnitureLayer(), FurnitureLayer::Fish);
    EXPECT_EQ(fish.LayerIndex(), 6);
    EXPECT_EQ(fish.TileBaseResourceString(), "carp_01");

    EXPECT_EQ(Domain::House::FutureTileBaseData(nullptr, {1, 2, 5}, 5).TileLayerIndex(), 3);
    // The bag is a precondition of the tile record. A null one is refused in the constructor, so
    // later calls such as Width need not check for it.
    EXPECT_THROW(Domain::House::TileBaseData(nullptr, 0, nullptr), std::invalid_argument);
}

// Sizes come from the server and decide how many cells are allocated, so each side is held to 0 to
// 1024 on its own.
TEST(TileBaseDataTest, ServerSizesAreHeldToWhatAHomeCanHold) {
    struct Case {
        engine::Vector2Int size;
        int32_t width;
        int32_t height;
    };
    const int32_t max = std::numeric_limits<int32_t>::max();
    // 1024 is kept and 1025 is cut, which fixes the limit as inclusive. A negative side becomes 0
    // without touching the other one, so {-3, 2} gives width 0 and height 2.
    for (const Case& c : {Case{{0, 5}, 0, 5}, Case{{-3, 2}, 0, 2}, Case{{4, -1}, 4, 0},
                          Case{{max, max}, 1024, 1024}, Case{{1024, 1}, 1024, 1}, Case{{1025, 1}, 1024, 1}}) {
        const Domain::House::TileBaseData tile(FurnitureBag(c.size, 4), 0, nullptr);
        EXPECT_EQ(tile.Width(), c.width) << c.size.x;
        EXPECT_EQ(tile.Height(), c.height) << c.size.y;
        // A side of 0 gives an empty list. The largest case gives 1024 times 1024, or 1,048,576
        // cells, where the raw sizes would ask for more than memory can hold.
        EXPECT_EQ(tile.TilePositionFrom({0, 0, 0}).size(), static_cast<size_t>(c.width) * c.height);
    }
    // Corners near the edge of the cell range stay in range.
    const Domain::House::TileBaseData huge(FurnitureBag({max, max}, 4), 0, nullptr);
    // Adding the width of 1024 to this x would overflow a signed int. The sum stops at the largest
    // int32 instead of wrapping to a negative cell.
    EXPECT_EQ(huge.ReturnRightBottomPosition({max - 1, 0, 0}).x, max);
    EXPECT_EQ(huge.TilePositionFrom({max, max, 0}).back(), engine::Vector3Int(max, max, 0));
}

TEST(TileBaseDataTest, HeldAmountAndPicture) {
    // Stands in for the global sprite loader from its construction to its destruction. It is
    // declared before the tiles, so it is destroyed after them and stays registered for the calls
    // below.
    struct RecordingLoader : SpriteLoader {
        RecordingLoader() { SpriteLoader::SetInstance(this); }
        ~RecordingLoader() override { SpriteLoader::SetInstance(nullptr); }
        std::shared_ptr<engine::Sprite> LoadFurnitureItem(Domain::Enums::FurnitureItemType type,
                                                          std::string_view path) override {
            // Writes the item type as a number in front of the path, so one string shows both
            // which method was called and with what arguments.
            calls.push_back(std::to_string(static_cast<int>(type)) + ":" + std::string(path));
            return nullptr;
        }
        std::shared_ptr<engine::Sprite> LoadFishIconThumbnail(std::string_view path) override {
            calls.push_back("fish:" + std::string(path));
            return nullptr;
        }
        std::vector<std::string> calls;
    } loader;

    Domain::House::TileBaseData tile(FurnitureBag({1, 1}, 4), 0, nullptr);
    std::vector<int32_t> seen;
    // Subscribing reports the current value at once. That is why the 2 from the fixture is seen
    // before the 5.
    tile.AvatarBag()->FurnitureItem->ItemCount.Subscribe([&](int32_t n) { seen.push_back(n); });
    // Has to update the bag entry and the observable count together, otherwise the amount shown
    // and the amount held would drift apart.
    tile.SetItemCount(5);
    EXPECT_EQ(tile.AvatarBag()->BagAmount, 5);
    EXPECT_EQ(seen, (std::vector<int32_t>{2, 5}));

    tile.ReturnTileSprite();
    const Domain::House::TileBaseData fish(
        FurnitureBag({1, 1}, 3, std::make_shared<Domain::Environment::FishBag>(1, "Carp", "carp_01")), 0,
        nullptr);
    fish.ReturnTileSprite();
    // Furniture is loaded by its type and path, sofas/red, and not by the resource string Sofa-1.
    // A tile with a fish takes the thumbnail call instead, although its furniture data has the
    // same path.
    EXPECT_EQ(loader.calls, (std::vector<std::string>{"18:sofas/red", "fish:carp_01"}));
}
