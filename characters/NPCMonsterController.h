#pragma once
// A forest monster. For now it keeps its state and the page's object factory and stands at the state's
// position; patrols, attacks, hits and drops come with the monsters.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "net/Domain/NPCMonster/Monster.h"

class WorldEditorScripts;

class NPCMonsterController : public engine::Component {
public:
    static constexpr const char* TemplateTypeName = "NPCMonsterController";
    // Makes the component known to monster templates; once at start-up.
    static void RegisterTemplateType();

    void Bind(const Domain::NPCMonster::MonsterState& monsterState, WorldEditorScripts* worldEditorScripts) {
        _monsterState = monsterState;
        _worldEditorScripts = worldEditorScripts;
        _isBound = true;
        transform()->SetLocalPosition({monsterState.Position.x, monsterState.Position.y, 0});
    }
    bool IsBoss() const { return _isBound && _monsterState.IsBossMonster; }
    bool IsBound() const { return _isBound; }
    const Domain::NPCMonster::MonsterState& MonsterState() const { return _monsterState; }
    WorldEditorScripts* EditorScripts() const { return _worldEditorScripts; }

private:
    Domain::NPCMonster::MonsterState _monsterState{0, {}, 0, {}, Domain::Enums::AvatarDirection::Left, 0, false};
    WorldEditorScripts* _worldEditorScripts = nullptr;
    bool _isBound = false;
};
