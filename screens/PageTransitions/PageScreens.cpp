#include "screens/PageTransitions/PageScreens.h"

#include <string>

#include "characters/AvatarView.h"
#include "characters/OtherCharacterController.h"
#include "engine/core/Scene.h"
#include "net/Domain/World/JoinRoomWorld.h"
#include "net/Domain/World/World.h"
#include "screens/PageTransitions/GameWorldLostPageTransition.h"
#include "screens/PageTransitions/RoomEffects.h"
#include "screens/PageTransitions/StartupPageTransitions.h"
#include "screens/PageTransitions/TownCharacters.h"
#include "screens/PageTransitions/WorldPageTransition.h"
#include "shell/ContentBundleManager.h"
#include "shell/FurnitureActionLoader.h"
#include "world/WorldObject.h"
#include "world/page/WorldEditorScripts.h"

namespace PageTransitions {

namespace {

enum class Overlay { Nothing, Short, Long };

// The page's template: one object named after the page, holding its view.
template <class Page, class View>
void Register(std::string_view folder, int64_t pageId, Overlay overlay) {
    RegisterViewScreen<Page, View>(folder, {{}, pageId, overlay == Overlay::Long, overlay == Overlay::Short});
}

// What sets one world page apart from another in its template.
enum class Room { Town, Forest, Home };

// The room's width in world units: the right wall stands there.
constexpr float RoomWidth = 14.4f;

// One crafting furniture of the greenhouse: the upgrade it shows, whether it is static, where it stands
// under the home's item root, and its template when there is no crafting level.
struct GreenHouseCraft {
    ::Craft_CraftEffectType effect;
    bool isStatic;
    engine::Vector3 position;
    const char* defaultPath;
};
constexpr GreenHouseCraft GreenHouseCrafts[] = {
    {::Craft::PLANT_POT, false, {0.4f, 0.0f, 0.0f}, "Workbench"},
    {::Craft::PLANT_WATER, false, {4.0f, 0.0f, 0.0f}, "Workbench"},
    {::Craft::PLANT_PEST, true, {4.6f, 0.0f, 0.0f}, "Workbench"},
};

engine::Transform* Child(const char* name, engine::Transform* parent) {
    return engine::Scene::Current()->CreateObject(name, parent)->transform();
}

// Another player's character, spawned from the pool by the page.
engine::Template OtherUserTemplate() {
    return engine::Template("OtherUser", [](engine::GameObject& root) {
        auto* look = root.AddComponent<AvatarView>();
        look->BuildStandardParts(root.scene()->CreateObject("Avatar", root.transform())->transform());
        root.AddComponent<OtherCharacterController>()->AvatarView = look;
    });
}

// The page view takes each part it has a field for.
template <class View>
void GiveParts(View& view, Room room, WorldEditorScripts* editor, engine::Transform* users,
               engine::Transform* land, engine::Transform* background) {
    if constexpr (requires { view.WorldEditorScripts = editor; }) view.WorldEditorScripts = editor;
    if constexpr (requires { view.UserGroupTransform = users; }) view.UserGroupTransform = users;
    if constexpr (requires { view.OtherUserTemplate = engine::Template(); }) {
        view.OtherUserTemplate = OtherUserTemplate();
    }
    if constexpr (requires { view.LootTemplate = engine::Template(); }) {
        view.LootTemplate = ContentBundleManager::LoadTemplateFromContentBundle("resources/mob", "Loot");
    }
    if constexpr (requires { view.EnvironmentTypePage = Domain::World::EnviromentTypeEnum::TheForest; }) {
        if (room == Room::Forest) view.EnvironmentTypePage = Domain::World::EnviromentTypeEnum::TheForest;
    }
    if (room != Room::Home) return;
    view.RoomEnumOfPage = RoomEnum::MyHouse;
    if constexpr (requires { view.LandSpriteGroup = land; }) view.LandSpriteGroup = land;
    if constexpr (requires { view.BackgroundGroup = background; }) view.BackgroundGroup = background;
    if constexpr (requires { view.PotFurnitureTemplate = engine::Template(); }) {
        view.PotFurnitureTemplate = FurnitureActionLoader::Instance().LoadFurnitureObject("Pot");
        view.PotFurnitureBottomTemplate = FurnitureActionLoader::Instance().LoadFurnitureObject("PotBottom");
    }
    if constexpr (requires { view.GreenHouseCraftTemplates.emplace_back(); }) {
        for (const GreenHouseCraft& craft : GreenHouseCrafts) {
            auto& mapping = view.GreenHouseCraftTemplates.emplace_back();
            mapping.CraftEffectTypeMap = craft.effect;
            mapping.IsStaticObject = craft.isStatic;
            mapping.CraftingPosition = craft.position;
            mapping.CraftingTemplateDefaultPath = craft.defaultPath;
        }
    }
}

// The page view, the room's object factory with its roots, walls and camera regions, and the groups the
// page fills.
void BuildWorldPage(engine::GameObject& root, Room room) {
    auto* view = root.AddComponent<GameWorldHomePageView>();
    auto* editor = engine::Scene::Current()->CreateObject("WorldEditorScripts", root.transform())
                       ->AddComponent<WorldEditorScripts>();
    engine::Transform* scripts = editor->transform();
    editor->_itemRootTransform = Child("ItemRoot", scripts);
    engine::Transform* borders = Child("Borders", scripts);
    engine::Transform* left = Child("Left", borders);
    engine::Transform* right = Child("Right", borders);
    right->SetLocalPosition({RoomWidth, 0, 0});
    editor->_bordersTransform = {left, right};
    editor->_regionHandler = Child("Regions", scripts)->gameObject()->AddComponent<RegionHandler>();
    editor->_rootForMob = Child("Mobs", scripts);
    editor->_rootForBoss = Child("Bosses", scripts);
    engine::Transform* users = Child("Users", root.transform());
    engine::Transform* land = Child("LandSpriteGroup", root.transform());
    engine::Transform* background = Child("BackgroundGroup", root.transform());
    GiveParts(*view, room, editor, users, land, background);
}

template <class Page>
void World(std::string_view folder, int64_t pageId, Room room, Overlay overlay = Overlay::Short,
           bool townCharacters = false) {
    ScreenAsset asset{engine::Template(ScreenTemplateName<Page>(),
                                       [room, townCharacters, pageId](engine::GameObject& root) {
                                           BuildWorldPage(root, room);
                                           if (townCharacters) AddTownCharacters(root);
                                           AddRoomEffects(root, pageId);
                                       }),
                      pageId, overlay == Overlay::Long, overlay == Overlay::Short};
    RegisterScreen<Page>(folder, asset);
}

// A furniture of the world's rooms: the look of the furniture action content of that name, acting as
// `kind`.
void RoomFurniture(const char* name, const char* look, Domain::World::ObjectActionType kind) {
    WorldEditorScripts::RegisterWorldTemplate(engine::Template(name, [look, kind](engine::GameObject& root) {
        if (auto content = FurnitureActionLoader::Instance().LoadFurnitureObject(look)) content.Build(root);
        auto* object = root.GetComponent<WorldObject>();
        if (!object) object = root.AddComponent<WorldObject>();
        object->_worldObjectType = Domain::World::WorldObjectType::ItemWithAction;
        object->_objectActionType = kind;
    }));
}

constexpr int64_t Tutorial(int64_t roomKey) {
    return roomKey + TutorialOffset;
}

}  // namespace

void RegisterPageScreens(std::string_view folder) {
    using O = Overlay;
    // The download page draws its own progress; the other start-up pages change behind the short overlay.
    Register<DownloadPageTransition, DownloadPageView>(folder, SkipsWorldBind, O::Nothing);
    Register<GameUILoginPageTransition, GameUILoginPageView>(folder, SkipsWorldBind, O::Short);
    Register<GameWorldLostPageTransition, GameWorldLostPageView>(folder, NoRoom, O::Short);

    // Public rooms carry their room keys, tutorial rooms their key + 100 (the tutorial joins send 3 for
    // the forest and 11 for its monster room), homes are found by name.
    World<GameWorldHomePageTransition>(folder, 1, Room::Town, Overlay::Short, true);
    World<GameWorldShopPageTransition>(folder, 2, Room::Town);
    World<GameWorldTheForestPageTransition>(folder, 3, Room::Forest);
    World<GameWorldTheFishermanWharfPageTransition>(
        folder, static_cast<int64_t>(Domain::World::JoinRoomWorld::ENV_KEY_FISHING_WHARF), Room::Town);
    World<GameWorldTheGreatOceantPageTransition>(folder, 5, Room::Town);
    World<GameWorldTheGreatOcean0001PageTransition>(folder, 6, Room::Town);
    World<GameWorldTheGreatOcean0002PageTransition>(folder, 7, Room::Town);
    World<GameWorldTheGreatOcean0003PageTransition>(folder, 8, Room::Town);
    World<GameWorldTheForestLV_1PageTransition>(folder, 11, Room::Forest);
    World<GameWorldTheForestLV_2PageTransition>(folder, 12, Room::Forest);
    World<GameWorldTheForestLV_3PageTransition>(folder, 13, Room::Forest);
    World<GameWorldTheForestLV_4PageTransition>(folder, 14, Room::Forest);
    World<GameWorldTheForestLV_5PageTransition>(folder, 15, Room::Forest);
    World<GameWorldTheForestLV_6PageTransition>(folder, 16, Room::Forest);
    World<GameWorldTheForestLV_7PageTransition>(folder, 17, Room::Forest);
    World<GameWorldTheForestLV_8PageTransition>(folder, 18, Room::Forest);
    World<GameWorldTheForestLV_9PageTransition>(folder, 19, Room::Forest);
    World<GameWorldTheForestLV_10PageTransition>(folder, 20, Room::Forest);
    World<GameWorldTheForestLV_BOSSPageTransition>(folder, 21, Room::Forest);
    World<GameWorldTutorialShopPageTransition>(folder, Tutorial(1), Room::Town);
    World<GameWorldTutorialTheForestPageTransition>(folder, Tutorial(3), Room::Forest);
    World<GameWorldTutorialTheForestLV_1PageTransition>(folder, Tutorial(11), Room::Forest);
    World<GameWorldMyHomePageTransition>(folder, NoRoom, Room::Home);
    // The long form exists for joins that ask for the long loading page.
    World<GameWorldLongMyHomePageTransition>(folder, NoRoom, Room::Home, O::Long);

    // The rooms' own furniture, by the template name its furniture path starts with.
    using Kind = Domain::World::ObjectActionType;
    RoomFurniture("GreenHouseDoor", "Door", Kind::GreenHouse);
    RoomFurniture("Door", "Door", Kind::Teleport);
    RoomFurniture("Teleporter", "Teleporter", Kind::Teleport);
    RoomFurniture("Ladder", "Ladder", Kind::Climb);
    RoomFurniture("Lamp", "Lamp", Kind::Light);
    RoomFurniture("Bench", "Chair", Kind::Sit);
    RoomFurniture("Chair", "Chair", Kind::Sit);
}

}  // namespace PageTransitions
