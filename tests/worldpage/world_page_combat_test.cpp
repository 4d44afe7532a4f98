/*
 * Puts a world page with a monster in front of the own avatar and drives it with the events that
 * server answers turn into, then checks the monster, the avatar's bubble, the drops and the
 * tutorial step. The page has to be bound first: it listens for the events and creates a
 * controller for each monster state added to the shared world. Handlers look up their target by id
 * among the page's objects, so most tests also send an id the page does not show. Many effects
 * come after a delay, so tests run game time to just before or just after it, and some remove the
 * monster or the page in between.
 */
#include <gtest/gtest.h>

#include "tests/worldpage/WorldPageFixture.h"

namespace worldpagetest {
namespace {

// The page, the world and the own avatar come from the base fixture; this class adds the monster
// most tests act on.
class WorldPageCombatTest : public WorldPageTest {
protected:
    // The order matters: the page creates the controller in response to the state being added, so
    // it must be bound by then. The monster starts at x = 2, which the position checks rely on.
    GameWorldHomePageView* ForestWithMonster(uint64_t id = 1, bool boss = false) {
        auto* page = BindPage(RoomEnum::Environment);
        world->NpcMonsterStates.Add(Mob(id, 0, boss, {2, 0}));
        // The lookup inserts an empty entry if the page made no controller, in which case the
        // reference is null and a test fails at its first use.
        monster = page->_npcMonsterObjects[id];
        return page;
    }
    // A tracking reference instead of a plain pointer, because tests destroy the monster or its
    // page and then ask whether it still exists.
    engine::Ref<NPCMonsterController> monster;
};

TEST_F(WorldPageCombatTest, AnAttackPlaysMovesWhenPlacedAndHitsBackOnlyWhileBothStillExist) {
    auto* page = ForestWithMonster();
    // Another room's monster: nothing.
    EventCenter::Broadcast(QMGameEvent::MOB_ATTACK_PLAYER_RESPONSE,
                           MobAttackModel(99, Own, ::Direction::LEFT, 100, 0, 5));
    EXPECT_FALSE(monster->NPCMonsterAnimationController()->MobAttack());

    EventCenter::Broadcast(QMGameEvent::MOB_ATTACK_PLAYER_RESPONSE,
                           MobAttackModel(1, Own, ::Direction::LEFT, -1, 0, 5));
    EXPECT_FLOAT_EQ(monster->transform()->position().x, 2) << "PosX -1 leaves it in place";
    EventCenter::Broadcast(QMGameEvent::MOB_ATTACK_PLAYER_RESPONSE,
                           MobAttackModel(1, Own, ::Direction::LEFT, 350, -120, 4));
    // Positions arrive in hundredths of a unit: 350 becomes 3.5, and -120 becomes -1.2 before the
    // monster's padding above the ground is added.
    EXPECT_FLOAT_EQ(monster->transform()->position().x, 3.5f);
    EXPECT_FLOAT_EQ(monster->transform()->position().y, -1.2f + monster->_paddingWithLand);
    EXPECT_EQ(monster->FacingDirection(), AvatarDirection::Left);
    ASSERT_TRUE(monster->NPCMonsterAnimationController()->MobAttack());
    // The stored attack is the latest one, so the 4 has replaced the 5 of the attack before.
    EXPECT_EQ(monster->NPCMonsterAnimationController()->MobAttack()->AttackToUserHP, 4);
    const auto& hpText = own->CharacterBubbleController->_textHpView;
    ASSERT_TRUE(hpText);
    const std::string before = hpText->text();
    // Both attacks were sent at the same moment, so both delayed hits have landed by now and the
    // text shows the later one.
    Run(0.25f);
    EXPECT_EQ(hpText->text(), "4") << "0.2 s later, each attack's hit points in turn (was " << before << ")";

    // The monster gone during the delay: nothing plays.
    EventCenter::Broadcast(QMGameEvent::MOB_ATTACK_PLAYER_RESPONSE,
                           MobAttackModel(1, Own, ::Direction::LEFT, -1, -1, 3));
    // Only the page's entry is removed; the controller itself still exists. The text staying at 4
    // instead of turning to 3 shows that the delayed hit depends on that entry.
    page->_npcMonsterObjects.erase(1);
    Run(0.25f);
    EXPECT_EQ(hpText->text(), "4");
}

TEST_F(WorldPageCombatTest, APageDestroyedDuringTheHitDelayIsNotTouched) {
    ForestWithMonster();
    EventCenter::Broadcast(QMGameEvent::MOB_ATTACK_PLAYER_RESPONSE,
                           MobAttackModel(1, Own, ::Direction::LEFT, -1, -1, 3));
    // The hit is still 0.2 s away at this point, so it comes due after its page has gone.
    engine::Object::Destroy(pageRoot);
    Run(0.5f);
    // The monster goes with its page, which empties the reference.
    EXPECT_FALSE(monster);
}

TEST_F(WorldPageCombatTest, MonsterUpdatesAndHitsReachOnlyMonstersOnThePage) {
    auto* page = ForestWithMonster();
    // The unknown monster comes first in the list, so the test also shows that skipping it does
    // not stop the update of the one behind it.
    auto stranger = Mob(2, Own);
    stranger->CurrentHp = 1;
    auto update = Mob(1, Own);
    update->CurrentHp = 6;
    EventCenter::Broadcast(QMGameEvent::GAME_ENVIRONMENT_MONSTER_UPDATE_RESULT,
                           std::vector<std::shared_ptr<Domain::NPCMonster::MonsterState>>{stranger, update});
    EXPECT_EQ(monster->CurrentHp(), 6);
    // An update changes monsters that are there but does not create new ones.
    EXPECT_FALSE(page->_npcMonsterObjects.contains(2));
    // The hit points change at once, while the new target is checked only after 0.9 s.
    Run(0.9f);
    EXPECT_TRUE(monster->IsAggro()) << "the update re-targets it";

    EventCenter::Broadcast(QMGameEvent::PLAYER_ATTACK_MOB_RESPONSE_SUB_FOR_MOB, PlayerAttackModel{Own, 1, 3});
    EventCenter::Broadcast(QMGameEvent::PLAYER_ATTACK_MOB_RESPONSE_SUB_FOR_MOB, PlayerAttackModel{Own, 2, 0});
    EXPECT_EQ(monster->CurrentHp(), 3);
    page->ShowMobGetHitAttack(PlayerAttackModel{Own, 1, 3});
    page->ShowMobGetHitAttack(PlayerAttackModel{Own, 9, 3});
    // A single effect for both broadcasts and both direct calls: the unknown ids 2 and 9 add none.
    EXPECT_EQ(monster->HitEffects(), 1);
}

TEST_F(WorldPageCombatTest, TheBossIconShowsOverThePlayerAndThePlayersStillPresent) {
    ForestWithMonster();
    auto* stays = scene.CreateObject("Stays")->AddComponent<OtherCharacterController>();
    stays->CharacterBubbleController = CharacterBubbleController::BuildHeadTop(*stays->gameObject());
    auto* leaves = scene.CreateObject("Leaves")->AddComponent<OtherCharacterController>();
    leaves->CharacterBubbleController = leaves->gameObject()->AddComponent<CharacterBubbleController>();
    engine::Ref<CharacterBubbleController> leftBubble = leaves->CharacterBubbleController;
    world->OtherCharactersController[8] = stays;
    world->OtherCharactersController[9] = leaves;
    // The world's map keeps its entry for player 9 although the object is gone, so the handler
    // meets an entry that leads to nothing.
    engine::Object::DestroyImmediate(leaves->gameObject());

    ::Response_MobBossUpdate boss;
    boss.set_env_mob_id(1);
    // The four ids cover the own avatar, a player who is present, one whose object is gone and one
    // who was never there. The braced list needs a single element type, hence the explicit
    // uint64_t values.
    for (uint64_t id : {Own, uint64_t{8}, uint64_t{9}, uint64_t{40}}) boss.add_user_ids(id);
    EventCenter::Broadcast(QMGameEvent::USER_POKE_MOB_BOSS_HP_UPDATE, boss);
    // The same players again, but for a boss this page does not show. A second icon over a name
    // would make the child counts below 2.
    boss.set_env_mob_id(77);
    EventCenter::Broadcast(QMGameEvent::USER_POKE_MOB_BOSS_HP_UPDATE, boss);
    // One floating icon over each name.
    EXPECT_EQ(own->CharacterBubbleController->_userName->transform()->childCount(), 1);
    EXPECT_EQ(stays->CharacterBubbleController->_userName->transform()->childCount(), 1);
}

TEST_F(WorldPageCombatTest, LifeUpdatesShowTheLifeBarOnlyInTheForestButUpdateEverythingEverywhere) {
    struct Case {
        RoomEnum kind;
        EnviromentTypeEnum env;
        bool lifeBar;
    };
    // The second case has the forest's environment type but is a house, so the life bar depends on
    // the room kind as well as on the environment.
    for (const auto& c : {Case{RoomEnum::Environment, EnviromentTypeEnum::TheForest, true},
                          Case{RoomEnum::MyHouse, EnviromentTypeEnum::TheForest, false},
                          Case{RoomEnum::Environment, EnviromentTypeEnum::TheShoppingStreet, false}}) {
        BindPage(c.kind, c.env);
        // Both combat updates below share this one weapon object, which is how the second can
        // count as bringing no change.
        auto weapon = Level(::Craft::QUEST_WEAPON, 2);
        auto dead = std::make_shared<::CombatDataModel>(0, 5000, weapon, nullptr, nullptr, nullptr, nullptr);
        EventCenter::Broadcast(QMGameEvent::UPDATE_HP_TO_PLAYER_RESPONSE, UserCombatUpdateModel{Own, dead});
        // Outside the forest the text stays empty, though the weapon, the dead look and the
        // profile are still updated.
        EXPECT_EQ(own->CharacterBubbleController->_textHpView->text(), c.lifeBar ? "0" : "");
        EXPECT_EQ(own->AvatarView->WeaponRebuilds(), 1);
        Run(0.5f);  // the own dead look comes after 0.4 s
        EXPECT_TRUE(own->IsShowingDead());
        EXPECT_EQ(world->CurrentUserProfile->CombatDataModel->CurrentHp, 0);
        auto alive = std::make_shared<::CombatDataModel>(9, 0, weapon, nullptr, nullptr, nullptr, nullptr);
        EventCenter::Broadcast(QMGameEvent::UPDATE_HP_TO_PLAYER_RESPONSE, UserCombatUpdateModel{Own, alive});
        EXPECT_FALSE(own->IsShowingDead());
        EXPECT_EQ(own->AvatarView->WeaponRebuilds(), 1) << "the same weapon is not rebuilt";
        EXPECT_EQ(world->CurrentUserProfile->CombatDataModel->CurrentHp, 9);
        // Someone the room does not show: nothing.
        EventCenter::Broadcast(QMGameEvent::UPDATE_HP_TO_PLAYER_RESPONSE, UserCombatUpdateModel{404, dead});
        // The page must be gone before the next case binds its own, or two pages would answer the
        // same broadcasts. The extra frame lets the removal take effect.
        engine::Object::Destroy(pageRoot);
        Step(1);
    }
}

TEST_F(WorldPageCombatTest, ADropFallsAfterAPauseInOrderWithTheTreasureAndTheBossBurst) {
    engine::Template burst("Burst", [](engine::GameObject&) {});
    // The burst template has to be in the world before the drop is broadcast. It builds an empty
    // object, since only its way out of the pool and back is checked.
    world->ParticleSystemObjectTemplates = {burst};
    auto* page = ForestWithMonster(1, /*boss*/ true);
    ::Response_MobDrop drop;
    drop.set_env_mob_id(1);
    for (uint64_t id : {11, 315, 12}) drop.add_loots()->set_loot_id(id);
    drop.mutable_treasure()->set_treasure_id(900);
    EventCenter::Broadcast(QMGameEvent::USER_POKE_MOB_LOOT_DROP, drop);
    auto* root = page->WorldEditorScripts->ItemRootTransform();
    const int before = root->childCount();
    // Together with the next 0.1 s this brackets the pause: nothing has fallen at 0.75 s,
    // everything has at 0.85 s.
    Run(0.75f);
    EXPECT_EQ(root->childCount(), before);
    Run(0.1f);
    // Three loots and one treasure make four new children.
    ASSERT_EQ(root->childCount(), before + 4);
    std::vector<uint64_t> ids;
    // New drops are added behind the children already there, so starting at the old count skips
    // those and reads the drops in the order they fell.
    for (int i = before; i < root->childCount(); ++i) {
        auto* view = root->GetChild(i)->gameObject()->GetComponent<LootObjectView>();
        ids.push_back(view->IsTreasure() ? view->ShownTreasure().treasure_id() : view->ShownLoot().loot_id());
        EXPECT_TRUE(view->IsBoss());
    }
    EXPECT_EQ(ids, (std::vector<uint64_t>{11, 315, 12, 900}));
    // Of the four drops only 315 is registered, because it alone has to be found again when its
    // answer comes.
    ASSERT_EQ(page->_lootObjectsOnEnv->size(), 1u) << "the coin loot is kept by its id";
    // None idle means that the burst is still out in the scene.
    EXPECT_EQ(engine::pool::IdleCount(burst), 0);
    Run(0.85f);
    EXPECT_EQ(engine::pool::IdleCount(burst), 1) << "the burst goes back 0.8 s later";

    // The coin answer reaches the coin drop; an unknown id reaches nothing.
    const std::string coinId = page->_lootObjectsOnEnv->begin()->first;
    ::Response_MobLootCoin coin;
    coin.set_coin_amount(5);
    coin.set_user_coin(105);
    EventCenter::Broadcast(QMGameEvent::USER_POKE_MOB_LOOT_COIN,
                           std::pair<std::string, ::Response_MobLootCoin>{coinId, coin});
    EventCenter::Broadcast(QMGameEvent::USER_POKE_MOB_LOOT_COIN,
                           std::pair<std::string, ::Response_MobLootCoin>{"x", coin});
    EXPECT_TRUE(page->_lootObjectsOnEnv->empty()) << "the coin drop hides on its answer";

    // A coin view added twice under one id is stored once, the later one.
    auto* later = scene.CreateObject("Later")->AddComponent<LootObjectView>();
    // Taking over the old drop's id lets the lookup below prove that the map now leads to this
    // view.
    later->UniqueIdOfObject = coinId;
    page->AddLootCoinToDirctionary(later);
    EXPECT_EQ(page->_lootObjectsOnEnv->size(), 1u);
    EXPECT_EQ(page->_lootObjectsOnEnv->at(coinId).Get(), later);
    page->RemoveLootCoinFromDirctionary(coinId);
    EXPECT_TRUE(page->_lootObjectsOnEnv->empty());
}

TEST_F(WorldPageCombatTest, AMonsterRemovedDuringTheDropPauseDropsNothing) {
    auto* page = ForestWithMonster();
    ::Response_MobDrop drop;
    drop.set_env_mob_id(1);
    drop.add_loots()->set_loot_id(11);
    EventCenter::Broadcast(QMGameEvent::USER_POKE_MOB_LOOT_DROP, drop);
    // The monster itself is one of these children. Destroying it leaves one fewer, and a single
    // drop falling after all would bring the count back to the old number.
    const int before = page->WorldEditorScripts->ItemRootTransform()->childCount();
    engine::Object::Destroy(monster->gameObject());
    // Longer than the pause of about 0.8 s, so a drop would have fallen by now.
    Run(1.0f);
    EXPECT_EQ(page->WorldEditorScripts->ItemRootTransform()->childCount(), before - 1);
}

TEST_F(WorldPageCombatTest, AFireworkIsUsedOnceWithOrWithoutTheHomeEditor) {
    for (auto kind : {RoomEnum::MyHouse, RoomEnum::Environment}) {
        // The list is filled anew in each round because using the firework takes its piece out.
        // Piece 6 has no firework action and must remain.
        world->EnvironmentFurnitureList = {
            Piece(5, {0, 0, 3}, FurnitureItemType::SEATING, FurnitureAction::Firework), Piece(6, {0, 0, 3})};
        world->IsInitEnvHome = true;
        auto* page = BindPage(kind);
        Run(1.0f);
        EventCenter::Broadcast(QMGameEvent::FIREWORK_SHOWING, uint64_t{5});
        // No piece has the id 77, so the list must not lose a second entry.
        EventCenter::Broadcast(QMGameEvent::FIREWORK_SHOWING, uint64_t{77});
        ASSERT_EQ(world->EnvironmentFurnitureList.size(), 1u);
        EXPECT_EQ(world->EnvironmentFurnitureList[0]->RoomFurnitureId(), 6u);
        // Not every kind of page has a tile map controller; the list checks above hold either way.
        if (page->TileMapController) {
            std::vector<std::string> asked;
            for (const auto& call : page->TileMapController->Calls)
                if (call.RoomFurnitureId == 5 || call.RoomFurnitureId == 77) asked.push_back(call.What);
            EXPECT_EQ(asked,
                      (std::vector<std::string>{"ShowActionObjects", "ShowFireworkForFurniture",
                                                "RemoveActionObjectLocationBy", "ShowFireworkForFurniture"}));
        }
        engine::Object::Destroy(pageRoot);
        Step(1);
    }
}

TEST_F(WorldPageCombatTest, TheScriptedTutorialFightPlaysOutAndEndsWithItsPage) {
    InTutorial(true, false, 107);
    auto* page = BindPage(RoomEnum::Environment, EnviromentTypeEnum::TheForest, /*tutorialRoom*/ true);
    // Set before the routine starts, so that the fight begins from the tutorial state it belongs
    // to.
    tutorial->SetCurrentTutorialState(TutorialState::T0_7_FOREST_BeforeKillMobToDropTreasureAndLoot);
    std::vector<int32_t> mobHits;
    // The callback writes into mobHits. The subscription is declared after the vector and is
    // therefore destroyed before it.
    auto hits = EventCenter::Subscribe<PlayerAttackModel>(
        QMGameEvent::PLAYER_ATTACK_MOB_RESPONSE,
        [&](const PlayerAttackModel& m) { mobHits.push_back(m.EnvMobHp); });
    // The tutorial runs the routine, not the page. Its first part runs at once, which is why the
    // monster can be checked without a frame in between.
    tutorial->StartRoutine(page->SpawnFakeMobForTutorial());
    ASSERT_TRUE(page->MobTutorialQuest);
    engine::Ref<NPCMonsterController> plushie = page->MobTutorialQuest;
    EXPECT_FLOAT_EQ(plushie->transform()->position().x, 1.2f);
    EXPECT_EQ(plushie->State()->Monster.MobName, "Plushie");
    // From here the waits add up: the monster targets the avatar by 1.05 s, has attacked by 2.05 s
    // and again by 3.55 s, its state is gone by 4.05 s, and the step moves on by 5.05 s.
    Run(1.05f);
    EXPECT_TRUE(plushie->IsAggro());
    EXPECT_EQ(plushie->AggroTarget(), own->transform());
    Run(1.0f);
    ASSERT_TRUE(plushie->NPCMonsterAnimationController()->MobAttack());
    EXPECT_EQ(plushie->NPCMonsterAnimationController()->MobAttack()->AttackToUserHP, 45);
    Run(1.5f);
    EXPECT_EQ(plushie->NPCMonsterAnimationController()->MobAttack()->AttackToUserHP, 40);
    // The avatar hits twice, leaving the monster first with 5 hit points and then with none.
    EXPECT_EQ(mobHits, (std::vector<int32_t>{5, 0}));
    Run(0.5f);
    EXPECT_EQ(world->NpcMonsterStates.Count(), 0);
    // The monster's state goes first and the step follows later, so this check fails if the two
    // ever happen together.
    EXPECT_EQ(CurrentStep(), 107);
    Run(1.0f);
    EXPECT_EQ(CurrentStep(), 108);
    bool apple = false;
    auto* root = page->WorldEditorScripts->ItemRootTransform();
    // The root can hold other children too, so those without a loot view are passed over.
    for (int i = 0; i < root->childCount(); ++i) {
        auto* view = root->GetChild(i)->gameObject()->GetComponent<LootObjectView>();
        apple = apple || (view && view->ShownLoot().loot_name() == "Green Apple");
    }
    EXPECT_TRUE(apple);
}

TEST_F(WorldPageCombatTest, DestroyingThePageMidFightEndsTheScriptedFight) {
    InTutorial(true, false, 107);
    auto* page = BindPage(RoomEnum::Environment, EnviromentTypeEnum::TheForest, true);
    auto fight = tutorial->StartRoutine(page->SpawnFakeMobForTutorial());
    // By 1.5 s the monster has its target but the fight is far from over, so the page goes while
    // the routine is waiting.
    Run(1.5f);
    engine::Object::Destroy(pageRoot);
    // Longer than what is left of the fight, so a routine that carried on would have reached step
    // 108 by now.
    Run(5.0f);
    // The tutorial that runs the routine still exists, so the fight has to end because its page is
    // gone.
    EXPECT_FALSE(fight.IsRunning());
    EXPECT_EQ(CurrentStep(), 107);
    // The monster's state is taken out near the end of a full fight; one state left shows that
    // this part was not reached.
    EXPECT_EQ(world->NpcMonsterStates.Count(), 1) << "ended where the page went";
}

}  // namespace
}  // namespace worldpagetest
