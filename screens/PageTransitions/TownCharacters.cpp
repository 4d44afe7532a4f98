#include "screens/PageTransitions/TownCharacters.h"

#include <string>
#include <utility>
#include <vector>

#include "characters/AvatarView.h"
#include "characters/CharacterBubbleController.h"
#include "characters/NPCCharacterController.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "shell/ContentBundleManager.h"

namespace PageTransitions {

namespace {

using Characters::NpcActionType;
using Characters::NPCCharacterController;
using Characters::NpcMovement;
using Characters::NPCTYPE;

// The park's ground row, where arriving players stand (room pixel y 960, growing downwards).
constexpr float GroundY = -9.6f;

// Half an avatar sprite (80 pixels at 100 per unit) above a character's point puts its feet there.
constexpr float AvatarFeetOffset = 0.4f;

// The quest and fishing button's pictures over a town character's head, from the quest content.
void GiveQuestLooks(CharacterBubbleController& headTop) {
    const auto picture = [](const char* name) {
        return ContentBundleManager::LoadSpriteFromContentBundle("ui/quest", name);
    };
    headTop._spriteQuestNew = picture("Quest_New");
    headTop._spriteQuestOngoing = picture("Quest_Ongoing");
    headTop._spriteQuestEnd = picture("Quest_End");
    headTop._spriteQuestReward = picture("Quest_Reward");
    headTop._spriteQuestBackgroundOngoing = picture("QuestBackground_Ongoing");
    headTop._spriteQuestBackgroundReward = picture("QuestBackground_Reward");
}

// A town character, `shownName` over its head, dressed in the placeholder content's starter items.
NPCCharacterController* Character(engine::GameObject& parent, const char* name, const char* shownName,
                                  float x, bool tapOnItself, float y = GroundY) {
    engine::Scene& scene = *parent.scene();
    engine::GameObject* o = scene.CreateObject(name, parent.transform());
    o->transform()->SetLocalPosition({x, y, 0});
    // Only the fisherman stands without a body: a body would hand his collider's presses to him.
    engine::Rigidbody2D* body = nullptr;
    if (tapOnItself) {
        body = o->AddComponent<engine::Rigidbody2D>();
        body->bodyType = engine::BodyType2D::Kinematic;
        body->gravityScale = 0;
    }
    engine::GameObject* avatar = scene.CreateObject("Avatar", o->transform());
    avatar->transform()->SetLocalPosition({0, AvatarFeetOffset, 0});
    o->AddComponent<engine::SortingGroup>()->SetSortingLayerName("OtherAvatar");
    // The shopkeepers answer their own taps; the fisherman's falls through to the character taps.
    engine::GameObject* tapArea = tapOnItself ? o : scene.CreateObject("TapArea", o->transform());
    // The character taps find the town's people by this tag (the fisherman's slot window among them).
    tapArea->tag = "NPC";
    auto* tapBox = tapArea->AddComponent<engine::BoxCollider2D>();
    tapBox->size = {0.6f, 0.8f};
    tapBox->offset = {0, AvatarFeetOffset};
    auto* look = o->AddComponent<AvatarView>();
    look->BuildStandardParts(avatar->transform());
    CharacterBubbleController* headTop = CharacterBubbleController::BuildHeadTop(*o);
    headTop->_isNpcHardCode = true;
    headTop->_npcName = shownName;
    GiveQuestLooks(*headTop);
    auto* npc = o->AddComponent<NPCCharacterController>();
    npc->AvatarTransform = avatar->transform();
    npc->AvatarView = look;
    npc->CharacterBubbleController = headTop;
    npc->RigidBody2DOfCharacter = body;
    // Resource ids of the placeholder content's items ("Hair-Short", "Cloth-Shirt", split shoes
    // "ShoeLeft-01").
    npc->_hairResourceID = "Short";
    npc->_clothResourceID = "Shirt";
    npc->_pantsResourceID = "Jeans";
    npc->_eyeResourceID = "Round";
    npc->_shoeResourceID = "01";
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

// The fisherman, whose head icon sells the bait; he sits where the room's players can reach him.
NPCCharacterController* Fisherman(engine::GameObject& group, float x) {
    auto* fisherman = Character(group, "Fisherman", "Fisherman Gil", x, false);
    fisherman->NpcUniqueId = 2;
    fisherman->_npcType = NPCTYPE::FISHNPC;
    fisherman->_hatResourceID = "Hood";
    return fisherman;
}

void AddParkCharacters(engine::GameObject& group) {
    // She keeps to the stretch a player arriving at the spawn point sees, with her quest icon clear of the
    // header's left column: nearer the park's left edge the column covers the icon and takes its taps.
    auto* guide = Character(group, "QuestNpc", "Elder Wren", 4.6f, true);
    // The id the server's quests name her by.
    guide->NpcUniqueId = QuestGiverNpcId;
    guide->_npcType = NPCTYPE::QUESTNPC;
    guide->WalkSpeed = 0.6f;
    guide->_movement = {Point(1, 4.6f, 20, "Good morning!"), Point(2, 5.6f, 40, "Fine day for a walk."),
                        Point(3, 4.9f, 60, "")};

    Fisherman(group, 8.6f);

    auto* furniture = Character(group, "FurnitureShopkeeper", "Carpenter Bo", 10.4f, true);
    furniture->_npcType = NPCTYPE::JOBNPC;
    furniture->_npcAction.NpcActionType = NpcActionType::FUR;

    auto* tailor = Character(group, "AvatarShopkeeper", "Tailor Ines", 12.2f, true);
    tailor->_npcType = NPCTYPE::JOBNPC;
    tailor->_npcAction.NpcActionType = NpcActionType::SHOP;
    tailor->_hatResourceID = "Cap";
    furniture->_accessoriesResourceID = "Glasses";
}

}  // namespace

void AddTownCharacters(engine::GameObject& page, int64_t pageId) {
    if (pageId != ParkPageId && pageId != WharfPageId) return;
    engine::GameObject* group = page.scene()->CreateObject("TownCharacters", page.transform());
    if (pageId == ParkPageId) {
        AddParkCharacters(*group);
    } else {
        // The wharf's one character, a little right of where players arrive from the help window's GO NOW.
        Fisherman(*group, 9.0f);
    }
}

NPCCharacterController* AddTutorialGuide(engine::GameObject& page) {
    // The tutorial forest's ground is row 0, where the scripted walk and the scripted monster stand. She
    // waits between the player's arrival and the clearing's way out; her quest icon is the tutorial's.
    auto* girl = Character(page, "TutorialNPC", "Red Hooded Girl", 9.3f, true, 0);
    girl->_npcType = NPCTYPE::QUESTNPC;
    girl->_hatResourceID = "Hood";
    return girl;
}

}  // namespace PageTransitions
