#pragma once
// The object factory of one room: the roots its furniture and borders hang under, its camera regions, and
// the creation of its furniture and monsters. For now furniture and monsters are plain objects placed from
// their records; the built-in templates come with the world objects.

#include <memory>
#include <string>
#include <vector>

#include "characters/NPCMonsterController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"
#include "net/Domain/NPCMonster/Monster.h"
#include "world/RegionCamera.h"
#include "world/WorldObject.h"

class WorldEditorScripts : public engine::Cloneable<WorldEditorScripts> {
public:
    engine::Ref<engine::Transform> ItemRootTransform;
    std::vector<engine::Ref<engine::Transform>> BordersTransform;
    engine::Ref<::RegionHandler> RegionHandler;

    // The room object of a furniture, or none when its template does not load.
    WorldObject* CreateFurnitureActions(const std::shared_ptr<Domain::Environment::EnvironmentFurniture>& furniture,
                                        bool /*isNeedOffset*/) {
        if (!furniture) return nullptr;
        engine::GameObject* object =
            engine::Scene::Current()->CreateObject(furniture->FurnitureTemplateNameForEnv(), ItemRootTransform.Get());
        object->transform()->SetPosition({furniture->FurniturePosition.x / 100.0f,
                                          furniture->FurniturePosition.y / 100.0f,
                                          furniture->FurniturePosition.z / 100.0f});
        auto* worldObject = object->AddComponent<WorldObject>();
        worldObject->_objectId = furniture->RoomFurnitureId();
        return worldObject;
    }
    // The monster of a state, bound to it; none when its template does not load.
    NPCMonsterController* CreateNpcMonster(const Domain::NPCMonster::MonsterState& state) {
        engine::GameObject* object =
            engine::Scene::Current()->CreateObject(state.Monster.MobName, ItemRootTransform.Get());
        object->AddComponent<NPCMonsterAnimationController>();
        auto* monster = object->AddComponent<NPCMonsterController>();
        monster->Bind(state, this);
        return monster;
    }
};
