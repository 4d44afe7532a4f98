#include "screens/PageTransitions/TownCharacters.h"

#include <string>
#include <utility>
#include <vector>

#include "characters/AvatarView.h"
#include "characters/CharacterBubbleController.h"
#include "characters/NPCCharacterController.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace PageTransitions {

namespace {

using Characters::NPCCharacterController;
using Characters::NpcActionType;
using Characters::NpcMovement;
using Characters::NPCTYPE;

// Stands on the town's ground line, in the page's units.
constexpr float GroundY = -1.2f;

NPCCharacterController* Character(engine::GameObject& parent, const char* name, float x, bool tapOnItself) {
    engine::Scene& scene = *parent.scene();
    engine::GameObject* o = scene.CreateObject(name, parent.transform());
    o->transform()->SetLocalPosition({x, GroundY, 0});
    // Only the fisherman stands without a body: a body would hand his collider's presses to him.
    engine::Rigidbody2D* body = nullptr;
    if (tapOnItself) {
        body = o->AddComponent<engine::Rigidbody2D>();
        body->bodyType = engine::BodyType2D::Kinematic;
        body->gravityScale = 0;
    }
    engine::GameObject* avatar = scene.CreateObject("Avatar", o->transform());
    // The shopkeepers answer their own taps; the fisherman's falls through to the character taps.
    engine::GameObject* tapArea = tapOnItself ? o : scene.CreateObject("TapArea", o->transform());
    tapArea->AddComponent<engine::BoxCollider2D>()->size = {0.6f, 1.4f};
    o->AddComponent<AvatarView>();
    auto* npc = o->AddComponent<NPCCharacterController>();
    npc->AvatarTransform = avatar->transform();
    npc->CharacterBubbleController = o->AddComponent<CharacterBubbleController>();
    npc->RigidBody2DOfCharacter = body;
    npc->_hairResourceID = "0001";
    npc->_clothResourceID = "0001";
    npc->_pantsResourceID = "0001";
    npc->_eyeResourceID = "0001";
    npc->_shoeResourceID = "0001";
    return npc;
}

NpcMovement Point(int32_t index, float x, float timeAction, std::string line) {
    NpcMovement point;
    point.Index = index;
    point.Position = {x, GroundY, 0};
    point.TimeAction = timeAction;
    point.PositionMessenger = std::move(line);
    return point;
}

}  // namespace

void AddTownCharacters(engine::GameObject& page) {
    engine::GameObject* group = page.scene()->CreateObject("TownCharacters", page.transform());

    auto* guide = Character(*group, "QuestNpc", 3.0f, true);
    guide->NpcUniqueId = 1;
    guide->_npcType = NPCTYPE::QUESTNPC;
    guide->WalkSpeed = 0.6f;
    guide->_movement = {Point(1, 3.0f, 20, "Good morning!"), Point(2, 5.0f, 40, "Fine day for a walk."),
                        Point(3, 4.0f, 60, "")};

    auto* fisherman = Character(*group, "Fisherman", 8.6f, false);
    fisherman->NpcUniqueId = 2;
    fisherman->_npcType = NPCTYPE::FISHNPC;

    auto* furniture = Character(*group, "FurnitureShopkeeper", 10.4f, true);
    furniture->_npcType = NPCTYPE::JOBNPC;
    furniture->_npcAction.NpcActionType = NpcActionType::FUR;

    auto* tailor = Character(*group, "AvatarShopkeeper", 12.2f, true);
    tailor->_npcType = NPCTYPE::JOBNPC;
    tailor->_npcAction.NpcActionType = NpcActionType::SHOP;
    tailor->_hatResourceID = "0001";
}

}  // namespace PageTransitions
