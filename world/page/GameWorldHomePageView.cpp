/*
 * Fills one page of the world from shared state and keeps it in step. Bind places the users and
 * monsters already present and subscribes to later changes; the event listeners then pass combat,
 * loot and firework results to whoever they concern. Monsters are looked up by id after each wait,
 * because they may have left meanwhile. Routines started on the page end with it in OnDestroy,
 * while the hit reaction and the scripted tutorial fight run on other controllers and therefore
 * hold the page by reference.
 */
#include "world/page/GameWorldHomePageView.h"

#include <algorithm>
#include <exception>
#include <string>
#include <tuple>

#include "engine/assets/ComponentFactory.h"
#include "engine/pool/ObjectPool.h"
#include "foundation/QmDebugger.h"
#include "net/Domain/Enums/EnumNames.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "tutorial/TutorialController.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

using Domain::Enums::TutorialState;

namespace {

GameController* World() {
    return GameController::Instance();
}

// False as well when the world controller or the current profile is absent, so a true result lets
// the caller use both without a check.
bool IsPlayer(uint64_t userId) {
    auto* world = World();
    return world && world->CurrentUserProfile && world->CurrentUserProfile->UserUniqueId() == userId;
}

void SetStep(int32_t step) {
    if (auto* tutorial = TutorialController::Instance())
        tutorial->SetCurrentTutorialState(static_cast<TutorialState>(step));
}

// Gives 0 when there is no tutorial controller; SetStep does nothing in that case.
int32_t CurrentStep() {
    auto* tutorial = TutorialController::Instance();
    return tutorial ? static_cast<int32_t>(tutorial->CurrentTutorialState()) : 0;
}

// The life, weapons, profile and dead or alive look of one character after a combat update.
template <class Character>
void ApplyCombat(Character& character, const UserCombatUpdateModel& model,
                 Domain::UserProfile::UserProfile* profile, bool showLifeBar) {
    // The caller must have checked CombatData, since it is dereferenced here at once.
    const auto& combat = *model.CombatData;
    if (character.AvatarView) character.AvatarView->UpdateWeaponAndShield(model.CombatData);
    // The profile may be null, for a character whose profile the world controller does not hold;
    // its looks are still updated.
    if (profile) profile->UpdateCombatModel(combat);
    if (showLifeBar && character.CharacterBubbleController)
        character.CharacterBubbleController->ShowPlayerHP(combat.CurrentHp, combat.TotalHp());
    if (combat.IsDead()) {
        character.ShowingDeadStatus(combat.SecondForCounter());
    } else {
        character.ShowAliveStatus(false);
    }
}

}  // namespace

void GameWorldHomePageView::RegisterTemplateType() {
    engine::ComponentFactory::Register<GameWorldHomePageView>(TemplateTypeName)
        .Field("RoomEnumOfPage", &GameWorldHomePageView::RoomEnumOfPage)
        .Field("EnvironmentTypePage", &GameWorldHomePageView::EnvironmentTypePage)
        .Required("UserCharacterController", &GameWorldHomePageView::UserCharacterController)
        .Required("UserGroupTransform", &GameWorldHomePageView::UserGroupTransform)
        .Required("OtherUserTemplate", &GameWorldHomePageView::OtherUserTemplate)
        .Required("WorldEditorScripts", &GameWorldHomePageView::WorldEditorScripts)
        .Required("LootTemplate", &GameWorldHomePageView::LootTemplate)
        .Field("IsTutorialEnv", &GameWorldHomePageView::IsTutorialEnv)
        .Field("TutorialNPC", &GameWorldHomePageView::TutorialNPC)
        .Field("LandSpriteGroup", &GameWorldHomePageView::LandSpriteGroup)
        .Field("BackgroundGroup", &GameWorldHomePageView::BackgroundGroup)
        .Field("BackgroundSpriteColor", &GameWorldHomePageView::BackgroundSpriteColor)
        .Field("PotFurnitureTemplate", &GameWorldHomePageView::PotFurnitureTemplate)
        .Field("PotFurnitureBottomTemplate", &GameWorldHomePageView::PotFurnitureBottomTemplate)
        .Field("TileMapController", &GameWorldHomePageView::TileMapController)
        .Field("HomeUiObject", &GameWorldHomePageView::HomeUiObject);
}

void GameWorldHomePageView::Bind(std::shared_ptr<IGameWorldHomePageViewModel> subPageViewModel) {
    _viewModel = std::move(subPageViewModel);
    // The loot map exists only from here on; the loot methods ignore calls made before it.
    _lootObjectsOnEnv.emplace();
    auto* world = World();
    if (world) {
        world->SetStatusOfChatView(true, true);
        world->SetStatusOfTopView(true);
    }
    if (_viewModel) {
        const auto& users = _viewModel->Users();
        // Users already in the collection raise no add event, so they are placed by hand before
        // the subscription takes over. The monsters below are handled the same way.
        for (int i = 0; i < users.Count(); ++i) AddUser(users[i]);
        _disposableAddUser = users.ObserveAdd().Subscribe(
            [this](const engine::rx::CollectionAddEvent<UserPtr>& added) { AddUser(added.Value); });
        _disposableRemoveUser = users.ObserveRemove().Subscribe(
            [this](const engine::rx::CollectionRemoveEvent<UserPtr>& removed) { RemoveUser(removed.Value); });
        _disposableAddUser.AddTo(this);
        _disposableRemoveUser.AddTo(this);
    }
    if (world) {
        const auto& monsters = world->NpcMonsterStates;
        // Passing false keeps a monster that was here before the page from being taken for the
        // tutorial's; only one added later can become MobTutorialQuest.
        for (int i = 0; i < monsters.Count(); ++i) PlaceMonster(monsters[i], false);
        monsters.ObserveAdd()
            .Subscribe([this](const engine::rx::CollectionAddEvent<MonsterPtr>& added) {
                PlaceMonster(added.Value, true);
            })
            .AddTo(_monsterSubscriptions);
        monsters.ObserveRemove()
            .Subscribe([this](const engine::rx::CollectionRemoveEvent<MonsterPtr>& removed) {
                // A removed monster stays on the page for a moment, so the work goes to a routine;
                // ids unknown to this page start none.
                if (removed.Value && MonsterOnPage(removed.Value->UniqueId))
                    StartRoutine(RemoveMonsterFromEnv(removed.Value->UniqueId));
            })
            .AddTo(_monsterSubscriptions);
    }
    if (IsHomePage() && TileMapController) TileMapController->Bind(this);
    StartRoutine(LoadFurnitureAndInitToRoom());
    AddListeners();
    // Comes last, when users and monsters are placed and the listeners are added, since it may
    // change the tutorial step. Furniture may still be loading in its routine.
    ApplyTutorialCorrections();
}

// Moves a player who joins in the middle of the tutorial to a step that can be played from here.
// The first part applies to the basic tutorial on any page, the rest only to a tutorial
// environment during the quest tutorial.
void GameWorldHomePageView::ApplyTutorialCorrections() {
    if (TutorialController::DoingTutorial()) {
        const auto step = static_cast<TutorialState>(CurrentStep());
        QmDebugger::Log("Join Env with CurrentTutorialState : " + Domain::Enums::EnumName(step));
        const int32_t value = CurrentStep();
        // Steps 11 to 13 start over at 11, so a player who left at 12 does 11 again. The value was
        // read before either change, so at most one of the two lines applies.
        if (value >= 11 && value <= 13) SetStep(11);
        if (value == 24) SetStep(25);
    }
    if (!IsTutorialEnv || !TutorialController::DoingQuestTutorial()) return;
    if (auto* world = World(); world && world->HeaderTopGroupAView)
        world->HeaderTopGroupAView->UpdateUIHeader(false);
    // A step still in the basic range means the quest has not begun, so it starts at 101.
    if (CurrentStep() <= TutorialController::LAST_BASIC_STEP) SetStep(101);
    // Read again, because the line above may have changed it; 101 matches no case and stays.
    switch (CurrentStep()) {
        case 102:
        case 103:
        case 104:
            UpdateTutorialNPCShowIcon();
            break;
        case 105:
            SetStep(106);
            break;
        case 108:
            SetStep(109);
            break;
        case 116:
            // On the home page step 116 leads back to step 1; elsewhere it stays as it is.
            if (IsHomePage()) SetStep(1);
            break;
        default:
            break;
    }
}

// Takes up the stored step unless it lies behind the current one: stored 12 with current 11 gives
// 12, stored 10 with current 11 leaves 11. Equal steps are set again.
void GameWorldHomePageView::ResumeTutorial() {
    auto* tutorial = TutorialController::Instance();
    if (!tutorial || !TutorialController::DoingTutorial()) return;
    if (tutorial->StoredTutorialState >= tutorial->CurrentTutorialState())
        tutorial->SetCurrentTutorialState(tutorial->StoredTutorialState);
}

// Shows one user. The player's own character is already part of the page and is only placed and
// bound, while another user gets an object from the pool that is recorded under the user's id.
void GameWorldHomePageView::AddUser(const UserPtr& user) {
    _isCombatWeapon = IsForestEnvironment();
    if (!user || !user->UserProfile) return;
    const bool isOcean = EnvironmentTypePage == Domain::World::EnviromentTypeEnum::TheGreatOcean;
    auto* world = World();
    const uint64_t userId = user->UserProfile->UserUniqueId();
    // A match proves that the world controller and its current profile exist, so this branch uses
    // them unchecked.
    if (IsPlayer(userId)) {
        const auto& combat = user->UserProfile->CombatDataModel;
        if (UserCharacterController) UserCharacterController->SetPositionSpawn(*user, isOcean);
        // Copied to the shared profile before the controller check, so the profile gets the new
        // combat data even on a page without a player character.
        world->CurrentUserProfile->CombatDataModel = combat;
        if (!UserCharacterController) return;
        if (UserCharacterController->AvatarView)
            UserCharacterController->AvatarView->Bind(world->AvatarViewModel, _isCombatWeapon, combat);
        if (combat && combat->IsDead()) {
            UserCharacterController->ShowingDeadStatus(combat->SecondForCounter());
        } else {
            UserCharacterController->ShowAliveStatus(true);
        }
        return;
    }
    // The same user can be added twice. The earlier object goes back to the pool first;
    // overwriting the entry alone would leave a second character standing with nothing to remove
    // it.
    if (auto found = _otherUserObjects.find(userId); found != _otherUserObjects.end()) {
        if (found->second) engine::pool::Despawn(found->second.Get());
        _otherUserObjects.erase(found);
    }
    if (!OtherUserTemplate) {
        QmDebugger::LogWarning("No character template for other users on this page");
        return;
    }
    // A user without an avatar state appears at the origin, and is bound below with the direction
    // Stop.
    const engine::Vector2 at = user->AvatarState ? user->AvatarState->Position : engine::Vector2{};
    engine::GameObject* object =
        engine::pool::Spawn(OtherUserTemplate, engine::Vector3{at.x, at.y, 0},
                            UserGroupTransform ? UserGroupTransform.Get() : transform());
    if (!object) return;
    // Recorded before the controller is looked up, so RemoveUser and OnDestroy can return the
    // object to the pool even if it has no controller.
    _otherUserObjects[userId] = object;
    auto* controller = object->GetComponentInChildren<OtherCharacterController>(true);
    if (!controller) return;
    controller->SetEnabled(true);
    controller->Bind(
        *user, user->AvatarState ? user->AvatarState->WalkingDirection : Domain::Enums::AvatarDirection::Stop,
        isOcean, _isCombatWeapon);
    // Combat updates, status icons and aggro find other players through the world controller, not
    // through this page's map, so the new character is reported there.
    if (world) world->AddedOtherUser(user->UserProfile, engine::Ref<OtherCharacterController>(controller));
}

// Clears only this page's entry and object; the world controller's maps are not touched here. A
// user without an entry is ignored.
void GameWorldHomePageView::RemoveUser(const UserPtr& user) {
    if (!user || !user->UserProfile) return;
    auto found = _otherUserObjects.find(user->UserProfile->UserUniqueId());
    if (found == _otherUserObjects.end()) return;
    if (found->second) engine::pool::Despawn(found->second.Get());
    _otherUserObjects.erase(found);
}

// Null means either an unknown id or an entry whose monster has been destroyed, so callers need a
// single check. The pointer should not be kept across a wait; ask again instead.
NPCMonsterController* GameWorldHomePageView::MonsterOnPage(uint64_t id) const {
    auto found = _npcMonsterObjects.find(id);
    return found == _npcMonsterObjects.end() ? nullptr : found->second.Get();
}

// Creates the monster for a state and records it under the state's id. A monster already there
// under that id is destroyed and replaced, so there is at most one for each id.
void GameWorldHomePageView::PlaceMonster(const MonsterPtr& state, bool mayBeTutorialMonster) {
    if (!state) return;
    if (auto found = _npcMonsterObjects.find(state->UniqueId); found != _npcMonsterObjects.end()) {
        if (found->second) engine::Object::Destroy(found->second->gameObject());
        _npcMonsterObjects.erase(found);
    }
    if (!WorldEditorScripts) {
        QmDebugger::LogWarning("No editor scripts on this page to create monster " + state->Monster.MobName);
        return;
    }
    NPCMonsterController* monster = WorldEditorScripts->CreateNpcMonster(*state);
    if (!monster) return;
    // During the quest tutorial each newly added monster takes this place, so the last one counts.
    // The scripted fight reaches its monster through it.
    if (mayBeTutorialMonster && TutorialController::DoingQuestTutorial()) MobTutorialQuest = monster;
    _npcMonsterObjects[state->UniqueId] = monster;
    // The routine gets its own copy of the state, so later changes to the shared one do not reach
    // it while it waits.
    StartRoutine(SetMonsterAggroState(*state));
}

// Takes a monster away in two stages: DeSpawn after 1 second and destruction 0.4 seconds later,
// 1.4 seconds in all. Its entry stays until the end, so a loot drop that arrives together with the
// removal and waits 0.8 seconds still finds the monster.
engine::Routine GameWorldHomePageView::RemoveMonsterFromEnv(uint64_t mobId) {
    co_await engine::Seconds(1);
    if (auto* monster = MonsterOnPage(mobId)) monster->DeSpawn();
    co_await engine::Seconds(0.4);
    // Looked up again, because the monster may have been destroyed or replaced during the wait.
    if (auto* monster = MonsterOnPage(mobId)) {
        engine::Object::Destroy(monster->gameObject());
        _npcMonsterObjects.erase(mobId);
    }
}

// Points a monster at the user it is after, once 0.8 seconds have passed. The target's character
// may not exist yet, so the routine polls for it, and it looks the monster up again before
// touching it.
engine::Routine GameWorldHomePageView::SetMonsterAggroState(Domain::NPCMonster::MonsterState monsterState) {
    const uint64_t mobId = monsterState.UniqueId;
    co_await engine::Seconds(0.8);
    NPCMonsterController* monster = MonsterOnPage(mobId);
    if (!monster) co_return;
    // User id 0 stands for no target, so any earlier aggro is cleared.
    if (monsterState.AggroUserId == 0) {
        monster->SetAggroStatus(false, nullptr, 0);
        co_return;
    }
    // Kept in two forms: SetAggroStatus is given the signed id, while the lookups use the unsigned
    // one.
    const int64_t target = monsterState.AggroUserId;
    const auto targetId = static_cast<uint64_t>(target);
    if (IsPlayer(targetId)) {
        while (!World() || !World()->UserCharacterController) co_await engine::Seconds(0.1);
        // The polling above has no limit, so by now the monster may be gone and is looked up anew.
        if (auto* still = MonsterOnPage(mobId))
            still->SetAggroStatus(true, World()->UserCharacterController->transform(), target);
        co_return;
    }
    auto* world = World();
    // No entry at all means that the user is not here, and the routine gives up. An entry with an
    // empty reference means that the character is still expected.
    if (!world || !world->OtherCharactersController.contains(targetId)) co_return;
    QmDebugger::Log("SetMonsterAggroState : set to other");
    // Another player's character may still be on its way: up to 50 looks, 0.1 s apart.
    for (int polls = 0; polls < 50; ++polls) {
        world = World();
        if (!world || !world->OtherCharactersController.contains(targetId)) co_return;
        // Found at the first look, this costs no extra time; never found, the loop ends after 50
        // waits of 0.1 seconds, about 5 seconds.
        if (world->OtherCharactersController.at(targetId)) break;
        co_await engine::Seconds(0.1);
    }
    world = World();
    if (!world) co_return;
    auto entry = world->OtherCharactersController.find(targetId);
    if (entry == world->OtherCharactersController.end()) co_return;
    auto* still = MonsterOnPage(mobId);
    // After a loop that ran out the reference can still be empty; the monster then keeps the aggro
    // it had.
    if (still && entry->second) still->SetAggroStatus(true, entry->second->transform(), target);
}

void GameWorldHomePageView::UpdateTutorialNPCShowIcon() {
    if (TutorialNPC) TutorialNPC->ShowQuestIconForTutorial();
}

void GameWorldHomePageView::StartTutorialMoveToNextEnv() {
    if (!IsTutorialEnv || !UserCharacterController) return;
    StartRoutine(UserCharacterController->ProcessWalkingActionByPosition(7.65f, 10.85f));
}

// Each listener added here needs its counterpart in RemoveListeners, with the same event and
// method, or the event centre would go on calling a page that is gone.
void GameWorldHomePageView::AddListeners() {
    using E = QMGameEvent;
    using P = GameWorldHomePageView;
    EventCenter::AddListener(E::USER_POKE_MOB_BOSS_HP_UPDATE, this,
                             &P::ListenerUserMobBossPokeUpdateHPResult);
    EventCenter::AddListener(E::USER_POKE_MOB_LOOT_COIN, this, &P::ListenerUserCoinUpdateResult);
    EventCenter::AddListener(E::USER_POKE_MOB_LOOT_DROP, this, &P::ListenerMoLootDropUpdateResult);
    EventCenter::AddListener(E::GAME_ENVIRONMENT_MONSTER_UPDATE_RESULT, this, &P::ListenerUpdateMonster);
    EventCenter::AddListener(E::UPDATE_HP_TO_PLAYER_RESPONSE, this, &P::ListenerPlayerUpdateHpAndEffect);
    EventCenter::AddListener(E::MOB_ATTACK_PLAYER_RESPONSE, this, &P::ListenerMobAttackModelSub);
    EventCenter::AddListener(E::PLAYER_ATTACK_MOB_RESPONSE_SUB_FOR_MOB, this, &P::ListenerPlayerAttack);
    EventCenter::AddListener(E::FIREWORK_SHOWING, this, &P::ListenerFirework);
    _listening = true;
}

void GameWorldHomePageView::RemoveListeners() {
    // The flag makes a second call, or one before Bind has added the listeners, do nothing.
    if (!_listening) return;
    _listening = false;
    using E = QMGameEvent;
    using P = GameWorldHomePageView;
    EventCenter::RemoveListener(E::USER_POKE_MOB_LOOT_DROP, this, &P::ListenerMoLootDropUpdateResult);
    EventCenter::RemoveListener(E::USER_POKE_MOB_BOSS_HP_UPDATE, this,
                                &P::ListenerUserMobBossPokeUpdateHPResult);
    EventCenter::RemoveListener(E::USER_POKE_MOB_LOOT_COIN, this, &P::ListenerUserCoinUpdateResult);
    EventCenter::RemoveListener(E::GAME_ENVIRONMENT_MONSTER_UPDATE_RESULT, this, &P::ListenerUpdateMonster);
    EventCenter::RemoveListener(E::FIREWORK_SHOWING, this, &P::ListenerFirework);
    EventCenter::RemoveListener(E::MOB_ATTACK_PLAYER_RESPONSE, this, &P::ListenerMobAttackModelSub);
    EventCenter::RemoveListener(E::PLAYER_ATTACK_MOB_RESPONSE_SUB_FOR_MOB, this, &P::ListenerPlayerAttack);
    EventCenter::RemoveListener(E::UPDATE_HP_TO_PLAYER_RESPONSE, this, &P::ListenerPlayerUpdateHpAndEffect);
}

void GameWorldHomePageView::OnDestroy() {
    // Routines end first, so none of them runs on while the page's objects are being given back.
    StopAllRoutines();
    _disposableAddUser.Dispose();
    _disposableRemoveUser.Dispose();
    for (auto& [id, object] : _otherUserObjects) {
        // Other users' objects belong to the pool and are returned to it. An empty reference is
        // one whose object is already gone.
        if (object) engine::pool::Despawn(object.Get());
    }
    _otherUserObjects.clear();
    RemoveListeners();
    _monsterSubscriptions.Dispose();
}

// Fights and loot.

void GameWorldHomePageView::ListenerUpdateMonster(std::vector<MonsterPtr> list) {
    for (const auto& state : list) {
        if (!state) continue;
        auto* monster = MonsterOnPage(state->UniqueId);
        if (!monster) continue;
        // The new hit points show at once, the aggro only after the routine's 0.8 seconds. States
        // of monsters that are not on this page are skipped.
        StartRoutine(SetMonsterAggroState(*state));
        monster->UpdateHPToMob(state->CurrentHp);
    }
}

void GameWorldHomePageView::ListenerUserMobBossPokeUpdateHPResult(::Response_MobBossUpdate mobBossHp) {
    // The icons belong to a fight on this page, so an update about a monster elsewhere is dropped.
    if (!MonsterOnPage(mobBossHp.env_mob_id())) return;
    auto* world = World();
    if (!world) return;
    for (const uint64_t userId : mobBossHp.user_ids()) {
        // The player has no entry to look up among the other characters and is handled apart; a
        // listed user who has no character here is passed over.
        if (IsPlayer(userId)) {
            if (world->UserCharacterController && world->UserCharacterController->CharacterBubbleController)
                world->UserCharacterController->CharacterBubbleController->ShowStatusIcon("StatusIcon_0001");
            continue;
        }
        auto other = world->OtherCharactersController.find(userId);
        if (other != world->OtherCharactersController.end() && other->second &&
            other->second->CharacterBubbleController)
            other->second->CharacterBubbleController->ShowStatusIcon("StatusIcon_0001");
    }
}

void GameWorldHomePageView::ListenerPlayerAttack(PlayerAttackModel playerAttackModel) {
    if (auto* monster = MonsterOnPage(playerAttackModel.EnvMobIdGetAttack))
        monster->UpdateHPToMob(playerAttackModel.EnvMobHp);
}

// Plays the effect only; the hit points arrive through ListenerPlayerAttack.
void GameWorldHomePageView::ShowMobGetHitAttack(const PlayerAttackModel& model) {
    if (auto* monster = MonsterOnPage(model.EnvMobIdGetAttack)) monster->ShowPlayerHitMobEffect();
}

void GameWorldHomePageView::ListenerMobAttackModelSub(MobAttackModel mobAttackModel) {
    auto* monster = MonsterOnPage(mobAttackModel.EnvMobId);
    if (!monster) return;
    monster->PlayAttackAnimation(mobAttackModel);
    // A coordinate of -1 means that no position was sent: with either one at -1 the monster
    // attacks from where it stands. The scripted fight sends -1 for both.
    if (mobAttackModel.PosX != -1 && mobAttackModel.PosY != -1)
        monster->UpdateMobPosition(mobAttackModel.GetMobInGamePosition(),
                                   mobAttackModel.GetAvatarDirection());
    // Timed on the world controller so that a page change does not cut it short, yet it holds the page and
    // the monster by reference: a page or a monster gone meanwhile plays nothing.
    if (auto* world = World())
        world->StartRoutine(HitReactionLater(engine::Ref<GameWorldHomePageView>(this),
                                             engine::Ref<NPCMonsterController>(monster)));
}

engine::Routine GameWorldHomePageView::HitReactionLater(engine::Ref<GameWorldHomePageView> page,
                                                        engine::Ref<NPCMonsterController> monster) {
    // Real time, so the reaction also comes when the game's clock is stopped.
    co_await engine::RealSeconds(0.2);
    if (!page || !monster || !monster->State()) co_return;
    // Another monster may have been placed under the same id during the wait; the reaction belongs
    // only to the one that attacked.
    if (page->MonsterOnPage(monster->State()->UniqueId) != monster.Get()) co_return;
    if (auto* animation = monster->NPCMonsterAnimationController()) animation->ShowAnimationByTiming();
}

void GameWorldHomePageView::ListenerPlayerUpdateHpAndEffect(UserCombatUpdateModel model) {
    auto* world = World();
    if (!world || !model.CombatData) return;
    // The life bar is shown in the forest only; weapons, profile and the dead or alive look are
    // updated on every page.
    const bool showLifeBar = IsForestEnvironment();
    if (world->UserCharacterController && IsPlayer(model.UserUniqueId)) {
        ApplyCombat(*world->UserCharacterController, model, world->CurrentUserProfile.get(), showLifeBar);
        return;
    }
    auto other = world->OtherCharactersController.find(model.UserUniqueId);
    if (other == world->OtherCharactersController.end() || !other->second) return;
    // The character is required but the profile is not: without one, null is passed and only the
    // character changes.
    auto profile = world->OtherCharactersUserProfile.find(model.UserUniqueId);
    ApplyCombat(*other->second, model,
                profile == world->OtherCharactersUserProfile.end() ? nullptr : profile->second.get(),
                showLifeBar);
}

void GameWorldHomePageView::ListenerUserCoinUpdateResult(
    std::pair<std::string, ::Response_MobLootCoin> result) {
    if (!_lootObjectsOnEnv) return;
    // Finds the loot by the id under which AddLootCoinToDirctionary stored it. Loot that has been
    // removed meanwhile shows no coins.
    auto found = _lootObjectsOnEnv->find(result.first);
    if (found == _lootObjectsOnEnv->end() || !found->second) return;
    found->second->ShowCoinEffect(result.second.coin_amount(), result.second.user_coin());
}

void GameWorldHomePageView::ListenerMoLootDropUpdateResult(::Response_MobDrop mobDrop) {
    StartRoutine(LootDrop(std::move(mobDrop)));
}

// Takes the message by value, because the routine outlives the call that started it. The monster
// is looked up after the wait, and if it is gone the loot is only logged.
engine::Routine GameWorldHomePageView::LootDrop(::Response_MobDrop mobDrop) {
    co_await engine::Seconds(0.8);
    NPCMonsterController* monster = MonsterOnPage(mobDrop.env_mob_id());
    if (!monster) {
        QmDebugger::LogWarning("Monster removed can't show loot item ");
        co_return;
    }
    // A failure ends the rest of this drop with a warning: if the second of three loots throws,
    // the third, the treasure and the boss effect are left out, and the page goes on.
    try {
        const int32_t count = mobDrop.loots_size();
        for (int32_t i = 0; i < count; ++i) monster->ShowLoot(LootTemplate, mobDrop.loots(i), this, i, count);
        if (mobDrop.has_treasure()) monster->ShowTreasure(LootTemplate, mobDrop.treasure(), this);
        if (monster->IsBoss()) {
            auto* world = World();
            // Caught just below, after the loot and treasure have been shown, so a boss without an
            // effect template costs only the burst.
            if (!world || world->ParticleSystemObjectTemplates.empty() ||
                !world->ParticleSystemObjectTemplates[0])
                throw std::runtime_error("no boss drop effect");
            engine::Vector3 at = monster->transform()->position();
            at.y += 0.2f;
            engine::GameObject* burst =
                engine::pool::Spawn(world->ParticleSystemObjectTemplates[0], at, nullptr);
            // Goes back to the pool 0.8 seconds after it appears.
            engine::pool::Despawn(burst, 0.8f);
        }
    } catch (const std::exception& failure) {
        QmDebugger::LogWarning(std::string("Monster can't show loot item because : ") + failure.what());
    }
}

void GameWorldHomePageView::AddLootCoinToDirctionary(LootObjectView* lootObjectView) {
    if (!lootObjectView || !_lootObjectsOnEnv) return;
    // Emplace keeps an existing entry, so the old one is erased first and the newest object wins.
    _lootObjectsOnEnv->erase(lootObjectView->UniqueIdOfObject);
    _lootObjectsOnEnv->emplace(lootObjectView->UniqueIdOfObject, lootObjectView);
}

void GameWorldHomePageView::RemoveLootCoinFromDirctionary(const std::string& uniqueIdLootCoin) {
    if (_lootObjectsOnEnv) _lootObjectsOnEnv->erase(uniqueIdLootCoin);
}

void GameWorldHomePageView::ListenerFirework(uint64_t environmentFirework) {
    // Shown before the furniture is removed below, while the firework still stands in the room.
    if (TileMapController) TileMapController->ShowFireworkForFurniture(environmentFirework);
    auto* world = World();
    if (!world) return;
    auto& list = world->EnvironmentFurnitureList;
    auto found = std::find_if(list.begin(), list.end(), [&](const FurniturePtr& furniture) {
        return furniture && furniture->RoomFurnitureId() == environmentFirework;
    });
    if (found == list.end()) return;
    // The pointer is copied to keep the furniture alive through its removal. The list is then
    // searched again, because the iterator cannot be relied on if the removal changes the list.
    const FurniturePtr furniture = *found;
    RemoveFurnitureToRoom(furniture);
    // Used once: the world controller forgets it too.
    if (auto again = std::find(list.begin(), list.end(), furniture); again != list.end()) list.erase(again);
}

namespace {

// The scripted fight holds the page by reference: it runs on the tutorial controller, and a page change in
// the middle of it must end it rather than leave it touching a page that is gone.
engine::Routine FakeFight(engine::Ref<GameWorldHomePageView> page) {
    if (!page || !page->IsTutorialEnv) co_return;
    auto* world = GameController::Instance();
    if (!world) co_return;
    // Without a profile the player's id is 0 throughout the fight.
    const uint64_t playerId = world->CurrentUserProfile ? world->CurrentUserProfile->UserUniqueId() : 0;
    Domain::NPCMonster::Monster plushie(0, "Plushie", "Mob0003", 0.6f, 10, 1.5f, 0.32f);
    auto state = std::make_shared<Domain::NPCMonster::MonsterState>(
        0, plushie, 10, engine::Vector2{1.2f, 0}, Domain::Enums::AvatarDirection::Right, 0, false);
    // The page observes this list, so the addition makes PlaceMonster create the monster and, in
    // the quest tutorial, store it as MobTutorialQuest.
    world->NpcMonsterStates.Add(state);
    co_await engine::Seconds(1);
    if (!page) co_return;
    if (page->MobTutorialQuest) {
        engine::Transform* own =
            world->UserCharacterController ? world->UserCharacterController->transform() : nullptr;
        page->MobTutorialQuest->SetAggroStatus(true, own, static_cast<int64_t>(playerId));
    }
    co_await engine::Seconds(1);
    // Two exchanges of blows: the first leaves the player at 45 and the monster at 5, the second
    // 40 and 0. They start 2 and 3.5 seconds into the fight, and the script moves on at 4.
    for (const auto& [userHp, mobHp, wait] : {std::tuple{45, 5, 1.5}, std::tuple{40, 0, 0.5}}) {
        if (!page) co_return;
        // Sent as ordinary events, so the page reacts through the same listener as in a real
        // fight.
        EventCenter::Broadcast(QMGameEvent::MOB_ATTACK_PLAYER_RESPONSE,
                               MobAttackModel(0, playerId, ::Direction::LEFT, -1, -1, userHp));
        EventCenter::Broadcast(QMGameEvent::PLAYER_ATTACK_MOB_RESPONSE,
                               PlayerAttackModel{playerId, 0, mobHp});
        co_await engine::Seconds(wait);
    }
    if (!page) co_return;
    world = GameController::Instance();
    // Found by identity instead of a remembered index, since monsters may have come or gone during
    // the fight.
    for (int i = 0; world && i < world->NpcMonsterStates.Count(); ++i) {
        if (world->NpcMonsterStates[i] == state) {
            world->NpcMonsterStates.RemoveAt(i);
            break;
        }
    }
    // The removal above destroys the monster only after 1.4 seconds, so after this 1 second it is
    // still there to drop the apple. A longer wait here could find it gone.
    co_await engine::Seconds(1);
    if (!page) co_return;
    SetStep(static_cast<int32_t>(TutorialState::T0_8_FOREST_AfterKillMobTreasureWaitingClickLoot));
    ::Loot loot;
    loot.set_loot_id(4);
    loot.set_loot_name("Green Apple");
    loot.set_loot_path("LootApple_0001");
    // Checked once more, since the step change just above may have had effects on the page.
    if (!page || !page->MobTutorialQuest) co_return;
    try {
        page->MobTutorialQuest->ShowLoot(page->LootTemplate, loot, page.Get(), 1, 1);
    } catch (const std::exception& failure) {
        QmDebugger::LogWarning(std::string("Monster can't show loot item because : ") + failure.what());
    }
}

}  // namespace

// Hands over a reference instead of this, so the routine can outlast the page and notice that it
// is gone. Nothing happens until the caller starts the routine.
engine::Routine GameWorldHomePageView::SpawnFakeMobForTutorial() {
    return FakeFight(engine::Ref<GameWorldHomePageView>(this));
}
