#include "screens/PageTransitions/PageScreens.h"

#include <string>

#include "characters/AvatarView.h"
#include "characters/CharacterAnimatorStates.h"
#include "characters/CharacterBubbleController.h"
#include "characters/NPCCharacterController.h"
#include "characters/OtherCharacterController.h"
#include "characters/UserCharacterController.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/physics/Collider2D.h"
#include "homes/HomeEditorView.h"
#include "homes/TilemapController.h"
#include "net/Domain/World/JoinRoomWorld.h"
#include "net/Domain/World/World.h"
#include "screens/PageTransitions/RoomEffects.h"
#include "screens/PageTransitions/TownCharacters.h"
#include "shell/FurnitureActionLoader.h"
#include "startup/GameWorldLostPageTransition.h"
#include "startup/StartupPageTransitions.h"
#include "world/WorldObject.h"
#include "world/effects/LootTemplates.h"
#include "world/page/WorldEditorScripts.h"
#include "world/page/WorldPageTransition.h"

namespace PageTransitions {

namespace {

enum class Overlay { Nothing, Short, Long };

// The page's template: one object named after the page, holding its view.
template <class Page, class View>
void Register(std::string_view folder, int64_t pageId, Overlay overlay) {
    RegisterViewScreen<Page, View>(folder, {{}, pageId, overlay == Overlay::Long, overlay == Overlay::Short});
}

// What sets one world page apart from another in its template: the part of the world it shows, and
// whether it is a tutorial room.
enum class Room { Park, Street, Wharf, Ocean, Forest, Home };
struct PageKind {
    Room room;
    bool isTutorial = false;
};

Domain::World::EnviromentTypeEnum EnvironmentOf(Room room) {
    using E = Domain::World::EnviromentTypeEnum;
    switch (room) {
        case Room::Park:
            return E::TheParking;
        case Room::Street:
            return E::TheShoppingStreet;
        case Room::Wharf:
            return E::TheFishingWharf;
        case Room::Ocean:
            return E::TheGreatOcean;
        case Room::Forest:
            return E::TheForest;
        case Room::Home:
            break;
    }
    return E::NONE;
}

// The room's width in world units: the right wall stands there.
constexpr float RoomWidth = 14.4f;

// Half an avatar sprite (80 pixels at 100 per unit) above the character's point puts its feet there.
constexpr float AvatarFeetOffset = 0.4f;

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

// A character's paper doll: the six standard parts under its mirrored "Avatar" node, raised so that the
// feet of the 80-pixel sprites stand on the character's point, all sorted together on the character's layer;
// and its animator, beside the paper doll that its attack clip swings the weapon of.
AvatarView* AddPaperDoll(engine::GameObject& character, const char* sortingLayer) {
    engine::GameObject* avatar = character.scene()->CreateObject("Avatar", character.transform());
    avatar->transform()->SetLocalPosition({0, AvatarFeetOffset, 0});
    auto* group = character.AddComponent<engine::SortingGroup>();
    group->SetSortingLayerName(sortingLayer);
    auto* look = character.AddComponent<AvatarView>();
    look->BuildStandardParts(avatar->transform());
    // Where a combat room's weapon and shield hang, in the right and the left hand.
    engine::GameObject* weapon = character.scene()->CreateObject("Weapon", avatar->transform());
    weapon->transform()->SetLocalPosition({0.2f, 0, 0});
    look->_weaponPartTransform = weapon->transform();
    engine::GameObject* shield = character.scene()->CreateObject("Shield", avatar->transform());
    shield->transform()->SetLocalPosition({-0.2f, 0, 0});
    look->_shieldPartTransform = shield->transform();
    character.AddComponent<engine::Animator>()->SetController(Characters::CharacterAnimatorStates());
    character.AddComponent<Characters::CharacterClipEvents>()->_avatarView = look;
    return look;
}

// Another player's character, spawned from the pool by the page. One template for every page: the pool
// keeps what a page gives back by the template's identity, so a fresh one per page would leave the last
// room's characters idle in the pool for good and make new ones at every change of room.
engine::Template OtherUserTemplate() {
    static const engine::Template shared("OtherUser", [](engine::GameObject& root) {
        AvatarView* look = AddPaperDoll(root, "OtherAvatar");
        // The tap area a tap on the player finds by its tag; a trigger, so it pushes nothing and drops
        // (which answer the own avatar's tag only) ignore it. Made before the head-top, whose bubbles
        // have colliders of their own: the controller takes the first one below the character.
        root.tag = "OtherAvatar";
        auto* body = root.AddComponent<engine::BoxCollider2D>();
        body->size = {0.6f, 0.8f};
        body->offset = {0, AvatarFeetOffset};
        body->isTrigger = true;
        auto* controller = root.AddComponent<OtherCharacterController>();
        controller->AvatarTransform = root.transform()->Find("Avatar");
        controller->AvatarView = look;
        controller->CharacterAnimator = root.GetComponent<engine::Animator>();
        controller->CharacterSortingGroup = root.GetComponent<engine::SortingGroup>();
        controller->CharacterBubbleController = CharacterBubbleController::BuildHeadTop(root);
    });
    return shared;
}

// One white pixel, drawn in the colour its renderer is given.
std::shared_ptr<engine::Sprite> PlainSprite() {
    auto texture = engine::Texture2D::Create(1, 1, "Plain");
    texture->SetPixel(0, 0, engine::Color::White());
    texture->Apply();
    return engine::Sprite::Create(std::move(texture), {0, 0, 1, 1}, {0, 0}, 1.0f, "Plain");
}

// The player's own character on the page; the page router takes it for the camera and the name bubble.
UserCharacterController* OwnCharacter(engine::Transform* parent) {
    engine::GameObject* own = engine::Scene::Current()->CreateObject("UserCharacter", parent);
    AvatarView* look = AddPaperDoll(*own, "UserAvatar");
    // The body that drops are picked up by and that taps on the own avatar find, by its tag.
    own->tag = "Player";
    auto* body = own->AddComponent<engine::BoxCollider2D>();
    body->size = {0.6f, 0.8f};
    body->offset = {0, AvatarFeetOffset};
    auto* controller = own->AddComponent<UserCharacterController>();
    controller->AvatarTransform = own->transform()->Find("Avatar");
    controller->AvatarView = look;
    controller->CharacterAnimator = own->GetComponent<engine::Animator>();
    controller->CharacterSortingGroup = own->GetComponent<engine::SortingGroup>();
    controller->CharacterBubbleController = CharacterBubbleController::BuildHeadTop(*own);
    return controller;
}

// The page view, the room's object factory with its roots, walls and camera regions, the own character,
// the groups the page fills and, on a home page, the home editor with its interface and the background.
void BuildWorldPage(engine::GameObject& root, PageKind kind) {
    engine::Scene& scene = *engine::Scene::Current();
    auto* view = root.AddComponent<GameWorldHomePageView>();
    auto* editor =
        scene.CreateObject("WorldEditorScripts", root.transform())->AddComponent<WorldEditorScripts>();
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

    view->EnvironmentTypePage = EnvironmentOf(kind.room);
    view->IsTutorialEnv = kind.isTutorial;
    view->WorldEditorScripts = editor;
    view->UserCharacterController = OwnCharacter(root.transform());
    view->UserGroupTransform = Child("Users", root.transform());
    view->OtherUserTemplate = OtherUserTemplate();
    view->LootTemplate = LootTemplates::Drop();
    if (kind.isTutorial) view->TutorialNPC = AddTutorialGuide(root);
    if (kind.room != Room::Home) return;

    view->RoomEnumOfPage = RoomEnum::MyHouse;
    view->LandSpriteGroup = Child("LandSpriteGroup", root.transform());
    view->BackgroundGroup = Child("BackgroundGroup", root.transform());
    // A plain sprite the home tints and sizes to its own colour and width once its setting is known.
    engine::GameObject* colour = scene.CreateObject("BackgroundSpriteColor", root.transform());
    auto* backdrop = colour->AddComponent<engine::SpriteRenderer>();
    backdrop->SetSprite(PlainSprite());
    backdrop->SetDrawMode(engine::SpriteDrawMode::Sliced);
    backdrop->SetSortingOrder(-100);
    colour->SetActive(false);
    view->BackgroundSpriteColor = backdrop;
    // The home editor keeps the furniture, pots and crafting furniture under the room's item root.
    auto* tiles =
        scene.CreateObject("TileMapController", root.transform())->AddComponent<TilemapController>();
    tiles->itemRootTransform = editor->_itemRootTransform;
    tiles->BuildTileMaps(*root.transform());
    view->TileMapController = tiles;
    engine::GameObject* homeUi = scene.CreateObject("HomeUiObject", root.transform());
    homeUi->SetActive(false);
    view->HomeUiObject = homeUi;
    HomeEditorView::Build(*tiles, *homeUi);
    view->PotFurnitureTemplate = FurnitureActionLoader::Instance().LoadFurnitureObject("Pot");
    view->PotFurnitureBottomTemplate = FurnitureActionLoader::Instance().LoadFurnitureObject("PotBottom");
    for (const GreenHouseCraft& craft : GreenHouseCrafts) {
        auto& mapping = view->GreenHouseCraftTemplates.emplace_back();
        mapping.CraftEffectTypeMap = craft.effect;
        mapping.IsStaticObject = craft.isStatic;
        mapping.CraftingPosition = craft.position;
        mapping.CraftingTemplateDefaultPath = craft.defaultPath;
    }
}

template <class Page>
void World(std::string_view folder, int64_t pageId, PageKind kind, Overlay overlay = Overlay::Short) {
    ScreenAsset asset{engine::Template(ScreenTemplateName<Page>(),
                                       [kind, pageId](engine::GameObject& root) {
                                           BuildWorldPage(root, kind);
                                           // The town carries its guides; every room its weather and sound.
                                           AddTownCharacters(root, pageId);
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
    World<GameWorldHomePageTransition>(folder, 1, {Room::Park});
    World<GameWorldShopPageTransition>(folder, 2, {Room::Street});
    World<GameWorldTheForestPageTransition>(folder, 3, {Room::Forest});
    World<GameWorldTheFishermanWharfPageTransition>(
        folder, static_cast<int64_t>(Domain::World::JoinRoomWorld::ENV_KEY_FISHING_WHARF), {Room::Wharf});
    World<GameWorldTheGreatOceantPageTransition>(folder, 5, {Room::Ocean});
    World<GameWorldTheGreatOcean0001PageTransition>(folder, 6, {Room::Ocean});
    World<GameWorldTheGreatOcean0002PageTransition>(folder, 7, {Room::Ocean});
    World<GameWorldTheGreatOcean0003PageTransition>(folder, 8, {Room::Ocean});
    World<GameWorldTheForestLV_1PageTransition>(folder, 11, {Room::Forest});
    World<GameWorldTheForestLV_2PageTransition>(folder, 12, {Room::Forest});
    World<GameWorldTheForestLV_3PageTransition>(folder, 13, {Room::Forest});
    World<GameWorldTheForestLV_4PageTransition>(folder, 14, {Room::Forest});
    World<GameWorldTheForestLV_5PageTransition>(folder, 15, {Room::Forest});
    World<GameWorldTheForestLV_6PageTransition>(folder, 16, {Room::Forest});
    World<GameWorldTheForestLV_7PageTransition>(folder, 17, {Room::Forest});
    World<GameWorldTheForestLV_8PageTransition>(folder, 18, {Room::Forest});
    World<GameWorldTheForestLV_9PageTransition>(folder, 19, {Room::Forest});
    World<GameWorldTheForestLV_10PageTransition>(folder, 20, {Room::Forest});
    World<GameWorldTheForestLV_BOSSPageTransition>(folder, 21, {Room::Forest});
    World<GameWorldTutorialShopPageTransition>(folder, Tutorial(1), {Room::Street, true});
    World<GameWorldTutorialTheForestPageTransition>(folder, Tutorial(3), {Room::Forest, true});
    World<GameWorldTutorialTheForestLV_1PageTransition>(folder, Tutorial(11), {Room::Forest, true});
    World<GameWorldMyHomePageTransition>(folder, NoRoom, {Room::Home});
    // The long form exists for joins that ask for the long loading page.
    World<GameWorldLongMyHomePageTransition>(folder, NoRoom, {Room::Home}, O::Long);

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
