// World objects and gifts in a scene with the window stack, a pixel camera (100 pixels to the unit) and
// the client connected to the scripted game server: placement from furniture records, taps through the
// pointer, lights and states, and the gift claim.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

#include "activities/PlantingPotTransitions.h"
#include "engine/graphics/AnimatorController.h"
#include "engine/graphics/Texture2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "net/EventCenter.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shell/navigation/TransitionController.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "tests/support/PixelScene.h"
#include "tests/support/PopupStackScene.h"
#include "tests/support/ScriptedGameServer.h"
#include "world/GameController.h"
#include "world/GiftObject.h"
#include "world/HeaderTopGroupAView.h"
#include "world/WorldObject.h"
#include "world/page/WorldObjectState.h"

namespace {

using Domain::Enums::FurnitureAction;
using Domain::Enums::FurnitureStatesType;
using Domain::Environment::EnvironmentFurniture;
using Domain::Environment::EnvironmentFurnitureStates;
using Kind = Domain::World::ObjectActionType;
using Type = Domain::World::WorldObjectType;

// Builds furniture and gift objects by hand in a live scene, feeds them records or pointer taps,
// and checks the results: transforms, sorting, sprites, animator states, opened windows and the
// requests that reach the server. SetUp joins client and server and installs a player who has
// finished the tutorial; the tests then vary single pieces of that state. Traffic is read by
// draining it up to a marker, so a test looks after one tap before judging the next. Time is moved
// by stepping the scene, mostly in frames of 0.02 s. OwnId is the player's id: a home whose owner
// carries it is the player's own.
constexpr uint64_t OwnId = 501;

// Builds one placed-furniture record. The id and the action go both into the furniture definition
// and into the placed record, so the two cannot disagree in a test. Positions are in pixels, and a
// stateId of 0 matches no entry in the state lists used here, which the tests read as off or
// closed.
EnvironmentFurniture Furniture(uint64_t id, std::string path, engine::Vector3Int pixels,
                               FurnitureAction action = FurnitureAction::None, bool front = false,
                               uint64_t stateId = 0, std::vector<EnvironmentFurnitureStates> states = {}) {
    // The path is moved into the definition, and the sorting order of room furniture is later read
    // from its end, so tests choose an order by choosing a path such as "Bush-1".
    auto data = std::make_shared<Domain::Environment::FurnitureData>(
        id, "Item", "", false, "", engine::Vector2Int{1, 1}, action, 0, std::move(path),
        Domain::Enums::FurnitureItemType::LIGHTING, false, 0, 0, 0, nullptr, false, false);
    return EnvironmentFurniture(id, std::move(data), pixels, action, {}, 1, stateId, std::move(states),
                                front);
}

// The texture is never filled, because the tests tell sprites apart by name alone.
std::shared_ptr<engine::Sprite> Picture(const char* name) {
    return engine::Sprite::Create(engine::Texture2D::Create(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f}, 100.0f, name);
}

// A controller with the state names the world objects play. It has no transitions, so an animator
// stays in the state it was last put in; tests use this by playing "Idle" and checking later
// whether something else was started.
std::shared_ptr<const engine::AnimatorController> StateMachine() {
    return engine::AnimatorController::FromJson(
        R"({"layers": [{"name": "Base", "default": "Idle", "states": [
            {"name": "Idle"}, {"name": "Play"}, {"name": "Open_State"}, {"name": "Close_State"},
            {"name": "OpenIdle_State"}, {"name": "CloseIdle_State"}, {"name": "Lv1"}, {"name": "Lv2"}]}]})",
        [](std::string_view) { return nullptr; });
}

// Shared fixture for furniture and gifts. The raw pointers below refer to components created in
// the scene and do not own them.
class WorldObjectTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    void SetUp() override {
        // Listeners left by an earlier test would otherwise still receive this test's events;
        // TearDown clears them again for the next one.
        EventCenter::ResetForTests();
        // The harvest test opens these windows by tapping a pot, so they have to be registered
        // before any tap.
        RegisterPlantingPotSubPages(Folder);
        scene.CreateObject("TransitionController")->AddComponent<TransitionController>();
        // At 100 pixels to the unit, the view of 400 by 300 pixels puts world (2, 1.5) at its
        // centre, pixel (200, 150), where the tests tap.
        testsupport::AddPixelCamera(scene, 400, 300);
        socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with the pointers below still null.
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
        world = GameController::Instance();
        // The controller starts on its first frame with a placeholder player, replaced here.
        scene.Step(0.02f);
        header = scene.CreateObject("Header")->AddComponent<HeaderTopGroupAView>();
        // Starts every test with the tutorial flags set. Passing false for them makes crafting and
        // greenhouse taps send nothing.
        header->SetCurrentTutorialLog(true, true, true);
        world->HeaderTopGroupAView = header;
        // Ownership of a home is judged against this profile, so it shares OwnId with
        // HomeOf(OwnId).
        world->CurrentUserProfile = Profile(OwnId);
        toast = LoadingToastTransition::Instance();
        toastText = scene.CreateObject("ToastText")->AddComponent<engine::ui::Text>();
        toast->_toastText = toastText;
    }
    void TearDown() override { EventCenter::ResetForTests(); }

    static std::shared_ptr<Domain::UserProfile::UserProfile> Profile(uint64_t id) {
        return std::make_shared<Domain::UserProfile::UserProfile>(id, "Wren", true,
                                                                  Domain::Enums::UserPermission::Normal, true,
                                                                  "", "", false, 0, 0, 0, 0, nullptr);
    }
    // Replaces the current home with one owned by the given user. Only the owner differs between
    // calls, so a changed tap result comes from ownership.
    void HomeOf(uint64_t owner) {
        world->HomeSettingResponse.emplace(7, "Home", Domain::Home::HomeCategoryEnum{}, 10, 10.0f, 3.0f, 0.0f,
                                           0.0f, Profile(owner), false, engine::Vector2Int{}, engine::Color{},
                                           false, false, Networks::Factory::EnumHouseType::Plants);
    }

    // A tappable object at world (2, 1.5), which is screen pixel (200, 150): a one-unit box, its sprite,
    // and a flash overlay on a child.
    WorldObject* Object(Kind kind, Type type = Type::ItemWithAction) {
        engine::GameObject* o = scene.CreateObject("Object");
        o->transform()->SetPosition({2, 1.5f, 0});
        o->AddComponent<engine::BoxCollider2D>();
        auto* main = o->AddComponent<engine::SpriteRenderer>();
        // An order of 7 differs from the numbers in the paths used here, so a test can tell a kept
        // template order from one read out of a record.
        main->SetSortingOrder(7);
        auto* blink = scene.CreateObject("Blink", o->transform())->AddComponent<engine::SpriteRenderer>();
        // The overlay starts hidden, so finding it active after a tap shows that the flash turned
        // it on.
        blink->gameObject()->SetActive(false);
        auto* object = o->AddComponent<WorldObject>();
        object->_worldObjectType = type;
        object->_objectActionType = kind;
        object->_spriteRenderer = main;
        object->_spriteRendererBlink = blink;
        // The size is in pixels and agrees with the one-unit box: 100 pixels at 100 to the unit.
        // Placement uses this field and not the sprite, which is why tests can set it freely.
        object->_spriteSize = {100, 100};
        return object;
    }

    // Taps at the object's screen point and lets the sprite-tap lock run out.
    void Tap() {
        TapAt({200, 150});
        Settle();
    }
    // Runs 20 frames of 0.02 s, 0.4 s in all. That outlasts the 0.2 s sprite-tap lock used below
    // and the gift flash, so the next tap starts from rest.
    void Settle() {
        for (int i = 0; i < 20; ++i) scene.Step(0.02f);
    }
    // What the server reads next, up to a marker sent now: empty when the tap sent nothing.
    std::string SentSinceLastLook() {
        // The marker travels over the same connection as real requests, so whatever arrives before
        // it was sent earlier. Its id must not be used by furniture in a test, or that furniture's
        // own action would end the look too early.
        SocketHandler::Instance()->SendActionWithFurnitureId(999999);
        std::string sent;
        while (auto request = server.NextRequest()) {
            if (request->has_action() && request->action().room_furni_id() == 999999) break;
            // Requests are joined without a separator, so a tap that sent its action twice would
            // give a longer string and fail the comparison.
            sent += request->ShortDebugString();
        }
        return sent;
    }
    // Lists the open windows by asset name in the order the popup list holds them.
    std::vector<std::string> Windows() const {
        std::vector<std::string> names;
        for (const auto& entry : controller->PopupList()) names.push_back(entry.PopupTransition->AssetName());
        return names;
    }

    // As a member of the derived class, the server is constructed after the PopupStackScene base
    // and destroyed before it.
    testsupport::ScriptedGameServer server;
    SocketConnect* socket = nullptr;
    GameController* world = nullptr;
    HeaderTopGroupAView* header = nullptr;
    LoadingToastTransition* toast = nullptr;
    engine::ui::Text* toastText = nullptr;
};

TEST_F(WorldObjectTest, RoomAndHomeObjectsStandWhereTheirRecordsSayAndSortByTheTable) {
    WorldObject* lamp = Object(Kind::Light);
    lamp->_spriteSize = {64, 80};
    // The order is the number after the last dash, so "Lamp-3-12" gives 12 and not 3. In a room
    // the picture's half width is added to x and its full height taken from y: (1234 + 32) / 100 =
    // 12.66 and (-500 - 80) / 100 = -5.8. The record's z becomes 150 / 100 = 1.5.
    lamp->SetUniqueIdOfObject(Furniture(5, "Lamp-3-12", {1234, -500, 150}), true);
    EXPECT_EQ(lamp->ObjectId(), 5u);
    EXPECT_EQ(lamp->_spriteRenderer->sortingOrder(), 12);
    const auto at = lamp->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, 12.66f);
    EXPECT_FLOAT_EQ(at.y, -5.8f);
    EXPECT_FLOAT_EQ(at.z, 1.5f);

    // A teleport keeps the order its template drew it with.
    WorldObject* door = Object(Kind::Teleport);
    door->SetUniqueIdOfObject(Furniture(6, "Door-4", {0, 0, 0}), false);
    EXPECT_EQ(door->_spriteRenderer->sortingOrder(), 7);

    // Halves go to the even neighbour at the second decimal: 0.125 and 0.375 are exact in binary.
    WorldObject* narrow = Object(Kind::None);
    narrow->_spriteSize = {25, 0};
    // Half of 25 is 12.5 pixels, or 0.125 units, which rounds down to 0.12. With x at 25 the sum
    // is 37.5 pixels, or 0.375, which rounds up to 0.38. Rounding halves upwards would give 0.13
    // in the first case.
    narrow->SetUniqueIdOfObject(Furniture(7, "Bush-1", {0, 0, 0}), true);
    EXPECT_FLOAT_EQ(narrow->transform()->localPosition().x, 0.12f);
    narrow->SetUniqueIdOfObject(Furniture(7, "Bush-1", {25, 0, 0}), true);
    EXPECT_FLOAT_EQ(narrow->transform()->localPosition().x, 0.38f);

    struct Row {
        int z;
        bool front;
        const char* layer;
        int order;
    };
    // In a home the order follows z as 10 + 5 * z and stops at 35: z 2 gives 20, z 4 gives 30, and
    // both 5 and 6 give 35. The front flag picks the layer and leaves the order alone, as the two
    // rows with z 6 show.
    const Row rows[] = {{2, false, "Environment", 20},   {3, true, "EnvironmentTop", 25},
                        {4, true, "EnvironmentTop", 30}, {5, false, "Environment", 35},
                        {6, false, "Environment", 35},   {6, true, "EnvironmentTop", 35}};
    WorldObject* seat = Object(Kind::Sit);
    seat->_spriteSize = {40, 60};
    for (const Row& row : rows) {
        // The same object is placed again for each row, so a placement has to overwrite the layer
        // and order left by the one before.
        seat->SetUniqueIdOfObjectForHome(
            Furniture(8, "Chair", {330, -200, row.z}, FurnitureAction::Sit, row.front));
        EXPECT_EQ(seat->_spriteRenderer->sortingLayerName(), row.layer) << row.z;
        EXPECT_EQ(seat->_spriteRenderer->sortingOrder(), row.order) << row.z;
    }
    // Unlike in a room, x takes no half width: 330 / 100 = 3.3, while y is (-200 - 60) / 100 =
    // -2.6. The last row's z of 6 went into sorting, and the transform's z is 0.
    const auto home = seat->transform()->localPosition();
    // Hung from the record's top edge by the picture's height.
    EXPECT_FLOAT_EQ(home.x, 3.3f);
    EXPECT_FLOAT_EQ(home.y, -2.6f);
    EXPECT_FLOAT_EQ(home.z, 0.0f);
}

// Puts one obstacle at a time between the tap and the object, removes it again, and expects no
// request. The closing tap with no obstacle shows that the point does hit the object, without
// which the empty results would prove nothing.
TEST_F(WorldObjectTest, IgnoredTapsSendNothing) {
    WorldObject* seat = Object(Kind::Sit);
    seat->SetUniqueIdOfObject(Furniture(41, "Chair-1", {200, 150, 0}), false);
    // Placement has just moved the object to (2.5, 0.5), since (200 + 50) / 100 and (150 - 100) /
    // 100. Its one-unit box would then miss the tap at (2, 1.5), so it is put back.
    seat->transform()->SetPosition({2, 1.5f, 0});
    // Declared outside the table because one lambda creates the window and another destroys it.
    engine::ui::Canvas* canvas = nullptr;
    struct Row {
        const char* what;
        std::function<void()> before;
        std::function<void()> tap;
        std::function<void()> after;
    };
    auto plainTap = [&] { TapAt({200, 150}); };
    const Row rows[] = {
        {"keyboard shown", [&] { world->IsKeyShowing = true; }, plainTap,
         [&] { world->IsKeyShowing = false; }},
        {"edit mode", [&] { world->ShowBagAndEditUI(false); }, plainTap, [&] { world->HideBagAndEditUI(); }},
        {"sprite-tap lock", [&] { world->ClickedOnSprite(0.2f); }, plainTap, [] {}},
        {"over the interface",
         [&] {
             canvas = scene.CreateObject("Window")->AddComponent<engine::ui::Canvas>();
             canvas->gameObject()->AddComponent<engine::ui::Image>();
         },
         plainTap, [&] { engine::Object::DestroyImmediate(canvas->gameObject()); }},
        {"not an action object", [&] { seat->_worldObjectType = Type::ItemOnly; }, plainTap,
         [&] { seat->_worldObjectType = Type::ItemWithAction; }},
        {"held past the press window", [] {},
         [&] {
             input.Press({200, 150});
             // Holds for 30 frames, 0.6 s, before the release, which is too long to count as a
             // tap.
             for (int i = 0; i < 30; ++i) scene.Step(0.02f);
             input.ReleaseAt({200, 150});
             scene.Step(0.02f);
         },
         [] {}},
    };
    for (const Row& row : rows) {
        row.before();
        row.tap();
        // The obstacle is lifted before the frames of Settle run, so a tap that was merely
        // postponed would still be sent and be caught here.
        row.after();
        Settle();
        EXPECT_EQ(SentSinceLastLook(), "") << row.what;
    }
    // Without any of them the same tap sends the furniture's action and flashes the object.
    Tap();
    EXPECT_EQ(SentSinceLastLook(), "action { room_furni_id: 41 }");
}

// Reuses one object and changes its kind between taps, so the differing answers come from the
// kind, the home's owner and the tutorial flags.
TEST_F(WorldObjectTest, EachKindAnswersItsTap) {
    HomeOf(OwnId);
    WorldObject* object = Object(Kind::CraftingUpgrade);
    // The object's own default effect is what the tap copies into the controller's selection,
    // checked below together with the request.
    object->CraftingEffectTypeDefault = ::Craft::PLANT_POT;
    object->SetUniqueIdOfObject(Furniture(41, "Workbench-1", {200, 150, 0}), false);
    object->transform()->SetPosition({2, 1.5f, 0});

    // Crafting: the own home asks for the crafting log with the furniture's upgrade selected.
    Tap();
    EXPECT_EQ(SentSinceLastLook(), "craft_log { }");
    EXPECT_EQ(world->CraftEffectTypeSelect, ::Craft::PLANT_POT);
    EXPECT_EQ(world->CraftingFurnitureTypeEnumSelect, Domain::Environment::CraftingFurnitureTypeEnum::NONE);
    HomeOf(OwnId + 1);
    Tap();
    EXPECT_EQ(SentSinceLastLook(), "") << "someone else's home";
    HomeOf(OwnId);
    header->SetCurrentTutorialLog(false, false, false);
    Tap();
    EXPECT_EQ(SentSinceLastLook(), "") << "during the tutorial";
    header->SetCurrentTutorialLog(true, true, true);

    // The greenhouse door before the basic tutorial shows the toast and sends nothing; after it, the action.
    object->_objectActionType = Kind::GreenHouse;
    header->SetCurrentTutorialLog(false, false, false);
    Tap();
    EXPECT_EQ(SentSinceLastLook(), "");
    EXPECT_EQ(toastText->text(), "Please complete tutorial before this door!");
    header->SetCurrentTutorialLog(true, true, true);
    Tap();
    EXPECT_EQ(SentSinceLastLook(), "action { room_furni_id: 41 }");

    // Any other kind flashes and sends the action.
    object->_objectActionType = Kind::Teleport;
    // Taps without settling, because the overlay must be seen while the flash is still running.
    TapAt({200, 150});
    EXPECT_TRUE(object->_spriteRendererBlink->gameObject()->activeSelf());
    EXPECT_EQ(object->_spriteRendererBlink->sortingOrder(), object->_spriteRenderer->sortingOrder() + 1);
    Settle();
    EXPECT_FALSE(object->_spriteRendererBlink->gameObject()->activeSelf()) << "the flash ends hidden";
    EXPECT_EQ(SentSinceLastLook(), "action { room_furni_id: 41 }");
}

// The window follows the state of the pot in the controller's list at the model's index, and not
// the state of the model passed in. The passed model is GROW in every row, yet index 3 opens the
// seed window because the listed pot is NONE.
TEST_F(WorldObjectTest, AHarvestTapOpensTheWindowOfThePotsState) {
    HomeOf(OwnId);
    world->ListPotModels.clear();
    for (int i = 0; i < 16; ++i) world->ListPotModels.push_back(std::make_shared<PotModel>(i));
    world->ListPotModels[3]->PotStateEnum = PotStateEnum::NONE;
    world->ListPotModels[4]->PotStateEnum = PotStateEnum::GROW;
    WorldObject* pot = Object(Kind::HarvestPlant);

    struct Row {
        int index;
        std::vector<std::string> windows;
    };
    const Row rows[] = {{3, {"SubPagePlantingBuySeedsTransition"}},
                        {4, {"SubPagePlantingHarvestDetailTransition"}},
                        // The server's index has no pot among the slots: nothing opens.
                        {20, {}}};
    for (const Row& row : rows) {
        auto model = std::make_shared<PotModel>(row.index);
        model->PotStateEnum = PotStateEnum::GROW;
        pot->UpdatePotStateBy(model, 16);
        // Put back under the tap point, so the result does not depend on where the object stood
        // after the update.
        pot->transform()->SetPosition({2, 1.5f, 0});
        Tap();
        EXPECT_EQ(Windows(), row.windows) << row.index;
        // Closes one window per pass and lets it finish before the next. The list must be empty
        // before the next row, or its windows would be counted with the new ones.
        while (!controller->PopupList().empty()) {
            controller->CloseStartAsRoutine();
            Settle();
        }
    }
    // The windows keep their data after closing. The seed window was given the slot index; the
    // detail window was given the listed model itself, since this compares pointers and the passed
    // model is a different object.
    EXPECT_EQ(controller->GetTransition<SubPagePlantingBuySeedsTransition>()->Datum<0>(), 3);
    EXPECT_EQ(controller->GetTransition<SubPagePlantingHarvestDetailTransition>()->Datum<0>(),
              world->ListPotModels[4]);
}

TEST_F(WorldObjectTest, LightsAndStatesChangeOnlyWhenTheyShould) {
    WorldObject* lamp = Object(Kind::Light);
    // Picture 0 is the off look, and the record's state at position n shows picture n + 1: 71
    // would show "warm", 72 shows "bright", and 73 would need a fourth picture. A state id of 0
    // shows "off".
    lamp->_spriteLightAnimation = {Picture("off"), Picture("warm"), Picture("bright")};
    const std::vector<EnvironmentFurnitureStates> states{
        {71, FurnitureStatesType::Light}, {72, FurnitureStatesType::Flash}, {73, FurnitureStatesType::Light}};
    auto shown = [&] {
        return lamp->_spriteRenderer->sprite() ? lamp->_spriteRenderer->sprite()->Name() : std::string();
    };

    lamp->SetUniqueIdOfObjectForHome(
        Furniture(9, "Lamp", {0, 0, 2}, FurnitureAction::State, false, 72, states));
    EXPECT_EQ(shown(), "bright");
    EXPECT_EQ(lamp->_spriteRendererBlink->sprite()->Name(), "off");
    // The third state points past the three looks (index 3): nothing changes at all.
    lamp->UpdateStateOfObjectForHome(
        Furniture(9, "Lamp", {0, 0, 2}, FurnitureAction::State, false, 73, states));
    EXPECT_EQ(shown(), "bright");
    lamp->UpdateStateOfObjectForHome(
        Furniture(9, "Lamp", {0, 0, 2}, FurnitureAction::State, false, 0, states));
    EXPECT_EQ(shown(), "off");
    // A state change of another action does nothing to a lamp.
    lamp->UpdateStateOfObjectForHome(
        Furniture(9, "Lamp", {0, 0, 2}, FurnitureAction::Sit, false, 71, states));
    EXPECT_EQ(shown(), "off");

    // An animated lamp: equal states in a row play nothing twice, and the extra sprite sorts above.
    auto* state = lamp->gameObject()->AddComponent<WorldObjectState>();
    auto* animator = lamp->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(StateMachine());
    auto* glow = scene.CreateObject("Glow", lamp->transform())->AddComponent<engine::SpriteRenderer>();
    state->_isAnimaitonState = true;
    state->_animatorOfStateChange = animator;
    state->_furnitureRenderer = lamp->_spriteRenderer;
    // The number is an offset above the furniture's own order: z 4 gives 30, and 30 + 3 = 33 for
    // the glow.
    state->_orderSprites = {{3, glow}};
    lamp->_worldObjectState = state;
    lamp->_isAnimationLight = true;

    // Placing a lamp that is already on goes straight to the idle open state, while a later update
    // to off plays the closing one.
    lamp->SetUniqueIdOfObjectForHome(
        Furniture(9, "Lamp", {0, 0, 4}, FurnitureAction::State, true, 71, states));
    EXPECT_EQ(animator->GetCurrentStateName(), "OpenIdle_State");
    EXPECT_EQ(glow->sortingLayerName(), "EnvironmentTop");
    EXPECT_EQ(glow->sortingOrder(), 33);
    // "Idle" serves as a marker here: 72 is another on state, so replaying the open animation
    // would replace it.
    animator->Play("Idle");
    lamp->UpdateStateOfObjectForHome(
        Furniture(9, "Lamp", {0, 0, 4}, FurnitureAction::State, true, 72, states));
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle") << "already on";
    lamp->UpdateStateOfObjectForHome(
        Furniture(9, "Lamp", {0, 0, 4}, FurnitureAction::State, true, 0, states));
    EXPECT_EQ(animator->GetCurrentStateName(), "Close_State");
    animator->Play("Idle");
    lamp->UpdateStateOfObjectForHome(
        Furniture(9, "Lamp", {0, 0, 4}, FurnitureAction::State, true, 0, states));
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle") << "already off";
}

// With the animation flag left unset, the state component switches two lists of objects. Both
// objects start active, so even the first row needs the dark one to be hidden. The second round
// catches a switch that works only once.
TEST_F(WorldObjectTest, APlainLightStateShowsOneSetOfObjectsAndHidesTheOther) {
    WorldObject* lamp = Object(Kind::Light);
    const std::vector<EnvironmentFurnitureStates> states{{71, FurnitureStatesType::Light}};
    auto* state = lamp->gameObject()->AddComponent<WorldObjectState>();
    auto* glow = scene.CreateObject("Glow", lamp->transform());
    auto* dark = scene.CreateObject("Dark", lamp->transform());
    state->ObjectsShowWhenOn = {engine::Ref<engine::GameObject>(glow)};
    state->ObjectsShowWhenOff = {engine::Ref<engine::GameObject>(dark)};
    state->_furnitureRenderer = lamp->_spriteRenderer;
    lamp->_worldObjectState = state;
    lamp->_isAnimationLight = true;

    struct Row {
        uint64_t stateId;
        bool on;
    };
    // On, off, on and off again: each time only its own objects show.
    for (const Row row : {Row{71, true}, Row{0, false}, Row{71, true}, Row{0, false}}) {
        SCOPED_TRACE(row.stateId);
        lamp->UpdateStateOfObjectForHome(
            Furniture(9, "Lamp", {0, 0, 2}, FurnitureAction::State, false, row.stateId, states));
        EXPECT_EQ(glow->activeSelf(), row.on);
        EXPECT_EQ(dark->activeSelf(), !row.on);
    }
}

// Playback starts after a random delay and stops immediately when edit mode opens, so the checks
// wait before expecting "Play" and do not wait before expecting "Idle".
TEST_F(WorldObjectTest, AnimatedHomeFurniturePlaysOutsideEditModeOnly) {
    WorldObject* fan = Object(Kind::None);
    auto* animator = fan->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(StateMachine());
    fan->_animatorForAnimationFurniture = animator;
    auto waitOutTheRandomStart = [&] {
        // 55 frames of 0.02 s make 1.1 s, meant to outlast the longest random delay.
        for (int i = 0; i < 55; ++i) scene.Step(0.02f);
    };

    fan->SetUniqueIdOfObjectForHome(Furniture(4, "Fan", {0, 0, 2}));
    waitOutTheRandomStart();
    EXPECT_EQ(animator->GetCurrentStateName(), "Play");
    world->ShowBagAndEditUI(false);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_FALSE(fan->IsPlayingAnimation());
    world->HideBagAndEditUI();
    waitOutTheRandomStart();
    EXPECT_EQ(animator->GetCurrentStateName(), "Play");

    // Placed again while editing, it stays still, and a start still waiting is not played in edit mode.
    world->ShowBagAndEditUI(false);
    fan->SetUniqueIdOfObjectForHome(Furniture(4, "Fan", {0, 0, 2}));
    // Leaving edit mode queues a start, and entering again before a frame has run leaves it
    // pending. The wait then lets its time pass during edit mode, where it must not play.
    world->HideBagAndEditUI();
    world->ShowBagAndEditUI(false);
    waitOutTheRandomStart();
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    world->HideBagAndEditUI();
}

TEST_F(WorldObjectTest, DoorsOpenAndCloseByTheirState) {
    WorldObject* door = Object(Kind::GreenHouse);
    auto* opened = scene.CreateObject("Opened", door->transform())->AddComponent<engine::SpriteRenderer>();
    // The open look starts disabled, so the first update has to swap both renderers: the child on
    // and the tapped object's own off.
    opened->SetEnabled(false);
    door->_spriteRendererAnimation = {opened};
    const std::vector<EnvironmentFurnitureStates> states{{81, FurnitureStatesType::Open}};

    door->UpdateStateOfObjectForHome(
        Furniture(3, "Door", {}, FurnitureAction::GreenHouse, false, 81, states));
    EXPECT_TRUE(opened->enabled());
    EXPECT_FALSE(door->_spriteRenderer->enabled()) << "the closed look is on the tapped object itself";
    // 40 frames make 0.8 s, past the greenhouse door's closing time. The teleport case below waits
    // just as long and must still be open.
    for (int i = 0; i < 40; ++i) scene.Step(0.02f);
    EXPECT_FALSE(opened->enabled()) << "the greenhouse door shuts itself 0.6 s later";
    EXPECT_TRUE(door->_spriteRenderer->enabled());

    door->_objectActionType = Kind::Teleport;
    door->UpdateStateOfObjectForHome(Furniture(3, "Door", {}, FurnitureAction::Teleport, false, 81, states));
    for (int i = 0; i < 40; ++i) scene.Step(0.02f);
    EXPECT_TRUE(opened->enabled()) << "a teleport stays open until it is closed";
    door->UpdateStateOfObjectForHome(Furniture(3, "Door", {}, FurnitureAction::Teleport, false, 0, states));
    EXPECT_FALSE(opened->enabled());
    EXPECT_TRUE(door->_spriteRenderer->enabled());
}

// The label takes the name from the crafting data, puts a line break where its space is, and adds
// the level. The animation names are counted from level 1, so level 1 means "Lv1", and higher
// levels than there are names stay on the last.
TEST_F(WorldObjectTest, CraftingFurnitureShowsItsLevel) {
    WorldObject* still = Object(Kind::CraftingUpgrade);
    still->_textLevelOfFurniture = scene.CreateObject("Level")->AddComponent<engine::ui::Text>();
    auto* animator = still->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(StateMachine());
    still->_craftingFurnitureAnimator = animator;
    still->_craftingFurnitureAnimationLevelStrings = {"Lv1", "Lv2"};
    auto level = [](int current) {
        auto data = std::make_shared<Domain::Environment::CraftingData>(
            1, "Strengthener Vapour", "", Domain::Environment::CraftingFurnitureTypeEnum::GREENHOUSE,
            ::Craft::PLANT_WATER, 0, nullptr);
        return std::make_shared<Domain::Environment::CraftingLevelData>(1, current, 6.0, 0.0, 10, "Still", "",
                                                                        data, false, 5);
    };
    still->UpdateCraftingState(::Craft::PLANT_WATER, level(3));
    EXPECT_EQ(still->_textLevelOfFurniture->text(), "Strengthener\nVapour\n<color=#855915>Lv 3</color>");
    EXPECT_EQ(animator->GetCurrentStateName(), "Lv2") << "past the last name the last one plays";
    // Returned to "Idle" so that an animation started for level 0 would show. The label is still
    // written for that level; passing no level data empties it.
    animator->Play("Idle");
    still->UpdateCraftingState(::Craft::PLANT_WATER, level(0));
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle") << "no level animation below level 1";
    EXPECT_EQ(still->_textLevelOfFurniture->text(), "Strengthener\nVapour\n<color=#855915>Lv 0</color>");
    still->UpdateCraftingState(::Craft::PLANT_WATER, nullptr);
    EXPECT_EQ(still->_textLevelOfFurniture->text(), "");
}

// ---- Gifts

TEST_F(WorldObjectTest, AuthoringSizesTheObjectFromItsFirstLightAndNamesTheBlinkOverlay) {
    // Sizing starts from the first light picture, 32 by 48 pixels: the box becomes 0.32 by 0.48
    // units, with its offset at half that size, 0.24 upwards.
    WorldObject* object = Object(Kind::Light);
    object->gameObject()->SetName("Lamp");
    object->_spriteLightAnimation = {
        engine::Sprite::Create(engine::Texture2D::Create(32, 48), {0, 0, 32, 48}, {0, 0}, 100.0f, "LampOn"),
        Picture("LampOff")};
    object->InitDataByTemplateName();
    auto* box = object->gameObject()->GetComponent<engine::BoxCollider2D>();
    EXPECT_EQ(object->_spriteRendererBlink->gameObject()->Name(), "Lamp-Blink");
    EXPECT_EQ(object->_spriteRenderer->sprite()->Name(), "LampOn");
    EXPECT_EQ(object->_spriteRendererBlink->sprite()->Name(), "LampOn");
    EXPECT_FLOAT_EQ(box->size.x, 0.32f);
    EXPECT_FLOAT_EQ(box->size.y, 0.48f);
    EXPECT_FLOAT_EQ(box->offset.y, 0.24f);

    // This step makes the size four times larger: 32 * 4 = 128 pixels wide and 48 * 4 = 192 high.
    // The box follows with a height of 1.92 and a sideways offset of 0.64, half of 1.28.
    object->UpdateTemplateValue();
    EXPECT_FLOAT_EQ(object->_spriteSize.x, 128.0f);
    EXPECT_FLOAT_EQ(box->size.y, 1.92f);
    EXPECT_FLOAT_EQ(box->offset.x, 0.64f);

    // Without a light sprite there is nothing to size from, and the template stays as it was.
    WorldObject* plain = Object(Kind::Sit);
    plain->InitDataByTemplateName();
    EXPECT_FLOAT_EQ(plain->_spriteSize.x, 100.0f);
    EXPECT_EQ(plain->_spriteRendererBlink->gameObject()->Name(), "Blink");
}

class GiftObjectTest : public WorldObjectTest {
protected:
    // Creates a gift at pixel (200, 150). Gift positions are just divided by 100, with no shift
    // for the picture's size, so it lands under the tap point at (2, 1.5) without being moved
    // back. Without an overlay the flash falls to the gift's own sprite.
    GiftObject* Gift(bool withOverlay) {
        engine::GameObject* o = scene.CreateObject("Gift");
        o->AddComponent<engine::BoxCollider2D>();
        auto* gift = o->AddComponent<GiftObject>();
        gift->_spriteRenderer = o->AddComponent<engine::SpriteRenderer>();
        if (withOverlay) {
            gift->_spriteRendererBlink =
                scene.CreateObject("Blink", o->transform())->AddComponent<engine::SpriteRenderer>();
        }
        gift->SetUniqueIdToGift(77, {200, 150});
        return gift;
    }
};

TEST_F(GiftObjectTest, AQuickTapClaimsTheGiftOnceAndAHeldOrEditModeTapDoesNot) {
    GiftObject* gift = Gift(false);
    const auto at = gift->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    EXPECT_FLOAT_EQ(at.y, 1.5f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);

    TapAt({200, 150});
    // Looks partway through the flash, while the alpha is still below 1. Settle then runs it to
    // its end, where full opacity must be restored.
    scene.Step(0.1f);
    EXPECT_LT(gift->_spriteRenderer->color().a, 1.0f) << "the gift flashes";
    Settle();
    EXPECT_FLOAT_EQ(gift->_spriteRenderer->color().a, 1.0f);
    EXPECT_EQ(SentSinceLastLook(), "gift_claim { gift_id: 77 }");

    input.Press({200, 150});
    for (int i = 0; i < 30; ++i) scene.Step(0.02f);
    input.ReleaseAt({200, 150});
    Settle();
    EXPECT_EQ(SentSinceLastLook(), "") << "held for 0.6 s";

    world->ShowBagAndEditUI(false);
    Tap();
    world->HideBagAndEditUI();
    EXPECT_EQ(SentSinceLastLook(), "") << "edit mode";
}

// Without an overlay the own sprite fades from 1 to 0.2 in 0.2 s and back in another 0.2 s; the
// tolerance allows for stepping exactly to the turning point. With an overlay the own alpha stays
// untouched, and the overlay is drawn one order above the gift, 4 + 1 = 5.
TEST_F(GiftObjectTest, TheFlashFadesTheOwnSpriteOrTheOverlay) {
    GiftObject* plain = Gift(false);
    plain->PlayFlashAnimation();
    scene.Step(0.2f);
    EXPECT_NEAR(plain->_spriteRenderer->color().a, 0.2f, 0.01f);
    scene.Step(0.2f);
    EXPECT_NEAR(plain->_spriteRenderer->color().a, 1.0f, 0.01f);

    GiftObject* boxed = Gift(true);
    boxed->_spriteRenderer->SetSortingOrder(4);
    boxed->PlayFlashAnimation();
    EXPECT_EQ(boxed->_spriteRendererBlink->sortingOrder(), 5);
    EXPECT_TRUE(boxed->_spriteRendererBlink->gameObject()->activeSelf());
    // One step of 0.35 s carries the overlay past the end of its flash, after which its object is
    // switched off.
    scene.Step(0.35f);
    EXPECT_FALSE(boxed->_spriteRendererBlink->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(boxed->_spriteRenderer->color().a, 1.0f) << "the gift's own sprite stays";
}

}  // namespace
