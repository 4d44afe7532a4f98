#pragma once
// The one page component of every world room and home: it places the own avatar, the other players and the
// monsters of the room, furnishes it nearest first, builds a greenhouse's pots and crafting furniture, and
// applies the room's fight, loot and firework events while it lives.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "characters/NPCCharacterController.h"
#include "characters/NPCMonsterController.h"
#include "characters/UserCharacterController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "homes/TilemapController.h"
#include "net/Domain/Combat/CombatModels.h"
#include "net/Domain/Environment/Crafting.h"
#include "net/Domain/Environment/EnvironmentFurniture.h"
#include "net/Domain/NPCMonster/Monster.h"
#include "net/Domain/World/World.h"
#include "protocol/protocol.pb.h"
#include "world/WorldObject.h"
#include "world/effects/LootObjectView.h"
#include "world/page/CraftingMappingData.h"
#include "world/page/IGameWorldHomePageViewModel.h"
#include "world/page/WorldEditorScripts.h"

// The kind of a world page.
enum class RoomEnum : int32_t { Environment = 0, MyHouse = 1, OtherHouse = 2 };

class GameWorldHomePageView : public engine::Component {
public:
    using FurniturePtr = std::shared_ptr<Domain::Environment::EnvironmentFurniture>;
    using CraftingLevelPtr = std::shared_ptr<Domain::Environment::CraftingLevelData>;
    using MonsterPtr = std::shared_ptr<Domain::NPCMonster::MonsterState>;
    using UserPtr = IGameWorldHomePageViewModel::UserPtr;

    static constexpr const char* TemplateTypeName = "GameWorldHomePageView";
    // Makes the page and its template fields known to object templates read from content; once at start-up.
    static void RegisterTemplateType();

    // Template fields, and the page's own state, in this order. A home page is any page but Environment.
    RoomEnum RoomEnumOfPage = RoomEnum::Environment;
    Domain::World::EnviromentTypeEnum EnvironmentTypePage = Domain::World::EnviromentTypeEnum::NONE;
    engine::Ref<::UserCharacterController> UserCharacterController;
    engine::Ref<engine::Transform> UserGroupTransform;
    engine::Template OtherUserTemplate;
    std::map<uint64_t, engine::Ref<engine::GameObject>> _otherUserObjects;
    std::map<uint64_t, engine::Ref<NPCMonsterController>> _npcMonsterObjects;
    std::optional<std::map<std::string, engine::Ref<LootObjectView>>> _lootObjectsOnEnv;
    std::map<uint64_t, engine::Ref<WorldObject>> _worldObjects;
    engine::Ref<::WorldEditorScripts> WorldEditorScripts;
    engine::Template LootTemplate;
    bool IsTutorialEnv = false;
    engine::Ref<Characters::NPCCharacterController> TutorialNPC;
    engine::Ref<engine::Transform> LandSpriteGroup;
    engine::Ref<engine::Transform> BackgroundGroup;
    engine::Ref<engine::SpriteRenderer> BackgroundSpriteColor;
    engine::Template PotFurnitureTemplate;
    engine::Template PotFurnitureBottomTemplate;
    engine::Ref<TilemapController> TileMapController;
    engine::Ref<engine::GameObject> HomeUiObject;
    std::vector<engine::Ref<WorldObject>> _potObjects;
    engine::rx::Disposable _disposableAddUser;
    engine::rx::Disposable _disposableRemoveUser;
    std::vector<CraftingMappingData> GreenHouseCraftTemplates;
    std::vector<engine::Ref<WorldObject>> _listCraftingObject;
    std::vector<CraftingLevelPtr> m_listCraftingDatas;
    bool _isCombatWeapon = false;
    engine::Ref<NPCMonsterController> MobTutorialQuest;
    bool _isHomeBackgroundOrLand = false;

    bool IsHomePage() const { return RoomEnumOfPage != RoomEnum::Environment; }
    bool IsForestEnvironment() const {
        return RoomEnumOfPage == RoomEnum::Environment &&
               EnvironmentTypePage == Domain::World::EnviromentTypeEnum::TheForest;
    }

    // Populates the room from the view model and the world controller, and listens to the room's events.
    void Bind(std::shared_ptr<IGameWorldHomePageViewModel> subPageViewModel);
    const std::shared_ptr<IGameWorldHomePageViewModel>& ViewModel() const { return _viewModel; }

    void AddUser(const UserPtr& user);
    void RemoveUser(const UserPtr& user);
    engine::Routine SetMonsterAggroState(Domain::NPCMonster::MonsterState monsterState);
    engine::Routine RemoveMonsterFromEnv(uint64_t mobId);
    void UpdateTutorialNPCShowIcon();
    void StartTutorialMoveToNextEnv();

    // Fights, loot and fireworks.
    void ListenerUpdateMonster(std::vector<MonsterPtr> list);
    void ListenerUserMobBossPokeUpdateHPResult(::Response_MobBossUpdate mobBossHp);
    void ListenerPlayerAttack(PlayerAttackModel playerAttackModel);
    void ShowMobGetHitAttack(const PlayerAttackModel& model);
    void ListenerMobAttackModelSub(MobAttackModel mobAttackModel);
    void ListenerPlayerUpdateHpAndEffect(UserCombatUpdateModel model);
    void ListenerUserCoinUpdateResult(std::pair<std::string, ::Response_MobLootCoin> result);
    void ListenerMoLootDropUpdateResult(::Response_MobDrop mobDrop);
    void AddLootCoinToDirctionary(LootObjectView* lootObjectView);
    void RemoveLootCoinFromDirctionary(const std::string& uniqueIdLootCoin);
    void ListenerFirework(uint64_t environmentFirework);
    // The quest tutorial's scripted fight; a routine the tutorial controller runs, ending with the page.
    engine::Routine SpawnFakeMobForTutorial();

    // Furniture, pots, crafting and the editor's interface.
    engine::Routine LoadFurnitureAndInitToRoom();
    virtual void LoadFurnitureToWorld(const std::vector<FurniturePtr>& environmentFurnitures);
    engine::Routine AddFurnitureToRoom(std::vector<FurniturePtr> furnitures);
    virtual void UpdateFurnitureToRoom(const FurniturePtr& furniture);
    virtual void UpdateFurnitureStateToRoom(const FurniturePtr& furniture);
    virtual void RemoveFurnitureToRoom(const FurniturePtr& roomFurniture);
    void AddEnvironmentFurnitureToWorldObject(uint64_t roomFurnitureId, WorldObject* gObject);
    void RemoveEnvironmentFurnitureToWorldObject(uint64_t roomFurnitureId);
    const std::vector<CraftingLevelPtr>& ListCraftingDatas();
    virtual void UpdateCraftingFurnitureOnRoom(const std::vector<CraftingLevelPtr>& craftingLevelDatas);
    void RefreshCraftingFurnitureGreenHouse(bool isInitCraftingFurniture);
    // Ends at once outside a Plants home. Started by the world or tutorial controller on themselves, it
    // holds the page by reference and ends when the page is gone.
    virtual engine::Routine RefreshPotsOnGreenHouse(bool needInitPotAgain);
    engine::Routine UpdatePotObjects(bool needInit);
    virtual void ShowEditUI(bool isFishMode);
    virtual void HideEditUI();

protected:
    void OnDestroy() override;

private:
    void AddListeners();
    void RemoveListeners();
    void ApplyTutorialCorrections();
    void ResumeTutorial();
    void PlaceMonster(const MonsterPtr& state, bool mayBeTutorialMonster);
    NPCMonsterController* MonsterOnPage(uint64_t id) const;
    void CreateCraftingFromMapping();
    WorldObject* InstantiateCrafting(const engine::Template& templ, engine::Vector3 localPosition);
    engine::Transform* ItemRoot() const;
    engine::Routine LootDrop(::Response_MobDrop mobDrop);
    static engine::Routine HitReactionLater(engine::Ref<GameWorldHomePageView> page,
                                            engine::Ref<NPCMonsterController> monster);
    static engine::Routine RunPotRefresh(engine::Ref<GameWorldHomePageView> page, bool needInit);

    std::shared_ptr<IGameWorldHomePageViewModel> _viewModel;
    engine::rx::CompositeDisposable _monsterSubscriptions;
    bool _listening = false;
};
