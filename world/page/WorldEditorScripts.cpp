/*
 * Makes room objects and monsters by instantiating templates in the current scene, and answers
 * climbing queries from the same room templates. RegisterWorldTemplate and LoadWorldTemplate build
 * their key through WorldTemplatePath, so a room template can be found once it has been registered
 * under its own name. Monster templates come from QuestLoader instead. A missing template or scene
 * gives a null or empty result, and an object that lacks its expected component is destroyed
 * before the method returns null.
 */
#include "world/page/WorldEditorScripts.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "characters/NPCMonsterController.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "foundation/QmDebugger.h"
#include "shell/FurnitureActionLoader.h"
#include "shell/QuestLoader.h"
#include "shell/overlays/LoadingToastTransition.h"
#include "social/ChatManagerView.h"
#include "world/GameController.h"
#include "world/WorldObject.h"
#include "world/WorldTexts.h"
#include "world/effects/LootObjectView.h"

namespace {

// Shared by registering and loading, so both sides must keep using it: a template named "Chair" is
// kept and sought as "WorldTemplates/Chair".
std::string WorldTemplatePath(std::string_view templateName) {
    return std::string(WorldEditorScripts::WorldTemplatesFolder) + "/" + std::string(templateName);
}

std::shared_ptr<engine::Template> LoadWorldTemplate(std::string_view templateName) {
    // An empty name would otherwise ask for the bare folder path "WorldTemplates/".
    if (templateName.empty()) return nullptr;
    // Only the wrong-type error becomes null here; other exceptions pass on to the caller.
    try {
        return engine::Resources::Load<engine::Template>(WorldTemplatePath(templateName));
    } catch (const engine::ResourceTypeError&) {
        // Something else is kept under that name: no object can be made from it.
        return nullptr;
    }
}

// A ladder's climbing data, read from its template's world object. A template is made once to read it;
// what it gave is kept by template, so each climb after the first costs a look-up.
std::optional<GameController::ClimbingTemplate> ClimbingOf(const engine::Template& ladder) {
    // Each entry keeps its template, so the identity it is filed under cannot be taken by another.
    static std::map<const void*, std::pair<engine::Template, std::optional<GameController::ClimbingTemplate>>>
        known;
    if (!ladder) return std::nullopt;
    if (const auto found = known.find(ladder.Identity()); found != known.end()) return found->second.second;
    // Leaving without a scene stores nothing, so a later call with a scene still reads the
    // template.
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return std::nullopt;
    engine::GameObject* made = scene->Instantiate(ladder);
    std::optional<GameController::ClimbingTemplate> climbing;
    // The values are read while the object exists, because `object` points into what is destroyed
    // below.
    if (const WorldObject* object = made->GetComponent<WorldObject>()) {
        climbing = GameController::ClimbingTemplate{object->PositionOfFrame(), object->LadderType,
                                                    object->LadderFurnitureSize()};
    }
    engine::Object::DestroyImmediate(made);
    // An empty result is stored too, so a template without a world object is not made again on
    // each query.
    known.insert_or_assign(ladder.Identity(), std::make_pair(ladder, climbing));
    return climbing;
}

// Home ladders come from the furniture action content by their whole path; the rooms' own ladders are
// built in, by the path's part before its first "-".
std::optional<GameController::ClimbingTemplate> LoadClimbing(const std::string& furniturePath) {
    // Once the furniture content supplies a template its answer is final, even when it holds no
    // climbing data; the room templates are tried only if it supplies none.
    if (auto home = FurnitureActionLoader::Instance().LoadFurnitureObject(furniturePath)) {
        return ClimbingOf(home);
    }
    // "Ladder-2-x" gives "Ladder". Without a "-", find returns npos and substr keeps the whole
    // path.
    const std::string name = furniturePath.substr(0, furniturePath.find('-'));
    if (auto room = LoadWorldTemplate(name)) return ClimbingOf(*room);
    return std::nullopt;
}

}  // namespace

void WorldEditorScripts::RegisterTemplateType() {
    WorldObject::RegisterTemplateType();
    NPCMonsterController::RegisterTemplateType();
    LootObjectView::RegisterTemplateType();
    engine::ComponentFactory::Register<WorldEditorScripts>(TemplateTypeName)
        .Required("_itemRootTransform", &WorldEditorScripts::_itemRootTransform)
        .Field("_bordersTransform", &WorldEditorScripts::_bordersTransform)
        .Required("_regionHandler", &WorldEditorScripts::_regionHandler)
        .Required("_rootForMob", &WorldEditorScripts::_rootForMob)
        .Required("_rootForBoss", &WorldEditorScripts::_rootForBoss);
    // LoadClimbing is local to this source file, so the game controller reaches it only through
    // this hook.
    GameController::LoadClimbingTemplate = &LoadClimbing;
}

void WorldEditorScripts::RegisterWorldTemplate(const engine::Template& furnitureTemplate) {
    // The registry gets its own Template object, so the caller's one need not outlive this call.
    engine::Resources::Register(WorldTemplatePath(furnitureTemplate.name()),
                                std::make_shared<engine::Template>(furnitureTemplate));
}

engine::GameObject* WorldEditorScripts::LoadTemplatesAndInstantiate(std::string_view templateName) {
    const auto found = LoadWorldTemplate(templateName);
    // Two different misses: no resource under the name, or a resource that holds an empty
    // template.
    if (!found || !*found) return nullptr;
    engine::Scene* scene = engine::Scene::Current();
    return scene ? scene->Instantiate(*found) : nullptr;
}

WorldObject* WorldEditorScripts::CreateFurnitureActions(
    const Domain::Environment::EnvironmentFurniture& environmentFurniture, bool isNeedOffset) {
    engine::GameObject* made =
        LoadTemplatesAndInstantiate(environmentFurniture.FurnitureTemplateNameForEnv());
    if (!made) return nullptr;
    made->transform()->SetParent(ItemRootTransform(), false);
    WorldObject* object = made->GetComponent<WorldObject>();
    if (!object) {
        QmDebugger::LogWarning("room template without a world object: " +
                               environmentFurniture.FurnitureTemplateNameForEnv());
        // Already parented to the item root, so it has to go or it would stay in the room with no
        // one holding it.
        engine::Object::Destroy(made);
        return nullptr;
    }
    object->SetUniqueIdOfObject(environmentFurniture, isNeedOffset);
    return object;
}

NPCMonsterController* WorldEditorScripts::CreateNpcMonster(
    const Domain::NPCMonster::MonsterState& monsterState) {
    if (monsterState.IsBossMonster) {
        // Announced before the template is loaded, so the toast and chat line do not depend on the
        // monster being created. The chat view may be absent; the toast is shown either way.
        const std::string text = monsterState.Monster.MobName + std::string(WorldTexts::BossAppeared);
        LoadingToastTransition::Instance()->Show(text);
        if (auto& chat = GameController::Instance()->ChatManagerView) chat->AddSystemMessageToList(text);
    }
    const engine::Template monster =
        QuestLoader::Instance().LoadMonsterTemplates(monsterState.Monster.MobResourceString);
    engine::Scene* scene = engine::Scene::Current();
    if (!monster || !scene) {
        QmDebugger::LogError("monster template missing: " + monsterState.Monster.MobResourceString);
        return nullptr;
    }
    // Bosses and ordinary monsters hang under separate roots; the new object is given its root as
    // it is instantiated.
    engine::Transform* root = monsterState.IsBossMonster ? _rootForBoss.Get() : _rootForMob.Get();
    engine::GameObject* made = scene->Instantiate(monster, engine::Vector3{0, 0, 0}, root);
    made->transform()->SetRotationZ(0);
    NPCMonsterController* controller = made->GetComponent<NPCMonsterController>();
    if (!controller) {
        QmDebugger::LogError("monster template without a controller: " +
                             monsterState.Monster.MobResourceString);
        engine::Object::Destroy(made);
        return nullptr;
    }
    // Binding comes last, once the controller is known to exist, and passes this factory along
    // with the state.
    controller->Bind(monsterState, this);
    return controller;
}
