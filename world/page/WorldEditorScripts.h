#pragma once
// The object factory of a world page: it creates the room's furniture from the templates built into the
// game and the room's monsters from their content, under the roots the page template gives it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"
#include "net/Domain/NPCMonster/Monster.h"
#include "world/RegionCamera.h"

namespace Characters {
class NPCMonsterController;
}
using Characters::NPCMonsterController;
class WorldObject;

class WorldEditorScripts : public engine::Component {
public:
    static constexpr const char* TemplateTypeName = "WorldEditorScripts";
    // The built-in folder that holds the templates of the rooms' furniture, by template name.
    static constexpr std::string_view WorldTemplatesFolder = "WorldTemplates";

    // Registers this component and the world objects with content, and lets climbing read ladders from
    // their templates; once at start-up.
    static void RegisterTemplateType();
    // Keeps a furniture template under the built-in folder by its template name.
    static void RegisterWorldTemplate(const engine::Template& furnitureTemplate);

    // Set in the page template.
    engine::Ref<engine::Transform> _itemRootTransform;
    std::vector<engine::Ref<engine::Transform>> _bordersTransform;
    engine::Ref<::RegionHandler> _regionHandler;
    engine::Ref<engine::Transform> _rootForMob;
    engine::Ref<engine::Transform> _rootForBoss;

    // Parent of room furniture and loot.
    engine::Transform* ItemRootTransform() const { return _itemRootTransform.Get(); }
    // The room's side walls; the last is the right wall.
    const std::vector<engine::Ref<engine::Transform>>& BordersTransform() const { return _bordersTransform; }
    ::RegionHandler* RegionHandler() const { return _regionHandler.Get(); }

    // A new object from the built-in template of that name; none for an empty name or when no template is
    // registered there.
    engine::GameObject* LoadTemplatesAndInstantiate(std::string_view templateName);
    // One room object under the item root, placed from its record; none when its template is missing.
    WorldObject* CreateFurnitureActions(const Domain::Environment::EnvironmentFurniture& environmentFurniture,
                                        bool isNeedOffset);
    // One monster under its root, bound to its state; none (logged) when its template does not load.
    NPCMonsterController* CreateNpcMonster(const Domain::NPCMonster::MonsterState& monsterState);
};
