/*
 * Binds a world page to a view model and world state that the tests fill by hand, with no server,
 * and checks what the page makes of them. Users go in through the view model and monsters through
 * the world's state list; the results are read from the page's object maps, the own character, the
 * tutorial step and the character pool. Game time moves only when a test runs or steps it, so
 * delays are checked just before and just after they end. Tests that bind several pages destroy
 * the page root and step one frame before the next, since the own character and the world outlive
 * a page.
 */
#include <gtest/gtest.h>

#include "tests/worldpage/WorldPageFixture.h"

namespace worldpagetest {
namespace {

// Counts every child of the item root, so the number equals the monsters only as long as the page
// holds no furniture, as in these tests.
int MonstersUnder(const GameWorldHomePageView& page) {
    return static_cast<int>(page.WorldEditorScripts->ItemRootTransform()->childCount());
}

TEST_F(WorldPageTest, UsersAndMonstersArePlacedFollowedAndReleasedWithThePage) {
    // The own user goes in first because it is read back below as the first in the list. These
    // users and the monster exist before the page is bound, so binding itself has to place them;
    // later ones reach the page as changes.
    viewModel->AddUser(User(Own, {3, -1}, /*dead*/ 1000));
    viewModel->AddUser(User(8, {1, -2}));
    viewModel->AddUser(User(9, {4, -2}));
    world->NpcMonsterStates.Add(Mob(50));
    auto* page = BindPage(RoomEnum::Environment);

    // The own character stands where the server put it, bound and dead; nothing is spawned for it.
    EXPECT_FLOAT_EQ(own->transform()->position().x, 3);
    EXPECT_EQ(own->FacingDirection(), AvatarDirection::Left);
    EXPECT_EQ(own->AvatarView->ViewModel(), world->AvatarViewModel);
    EXPECT_TRUE(own->AvatarView->IsCombatWeapon());
    Run(0.5f);  // the own dead look comes after 0.4 s
    EXPECT_TRUE(own->IsShowingDead());
    // Compares the models themselves: the current profile must share the joined user's combat
    // data, not hold an equal copy.
    EXPECT_EQ(world->CurrentUserProfile->CombatDataModel,
              viewModel->Users()[0]->UserProfile->CombatDataModel);
    ASSERT_EQ(page->_otherUserObjects.size(), 2u);
    EXPECT_EQ(page->UserGroupTransform->childCount(), 2);
    auto* eight = page->_otherUserObjects[8]->GetComponent<OtherCharacterController>();
    EXPECT_FLOAT_EQ(eight->transform()->position().x, 1);
    EXPECT_EQ(eight->BoundUser()->UserProfile->UserUniqueId(), 8u);
    EXPECT_EQ(world->GetOtherCharacterById(8), eight);

    // The same id again leaves one character, the new one; a removal gives it back to the pool.
    const engine::GameObject* first = page->_otherUserObjects[8].Get();
    // The pool count below follows from these two calls: the old character of 8 is given back and
    // taken out again, then that of 9 goes back, which leaves one idle.
    viewModel->AddUser(User(8, {5, -2}));
    EXPECT_EQ(page->_otherUserObjects.size(), 2u);
    EXPECT_FLOAT_EQ(page->_otherUserObjects[8]->transform()->position().x, 5);
    viewModel->RemoveUser(9);
    EXPECT_EQ(page->_otherUserObjects.size(), 1u);
    EXPECT_EQ(engine::pool::IdleCount(otherTemplate), 1);
    EXPECT_NE(first, nullptr);

    // A monster whose id the page shows already is replaced.
    EXPECT_EQ(page->_npcMonsterObjects.size(), 1u);
    // Kept for comparing addresses only; the object behind it is not read after the replacement.
    auto* old = page->_npcMonsterObjects[50].Get();
    world->NpcMonsterStates.Add(Mob(50, 0, false, {6, 0}));
    // The replaced monster needs this frame to leave the item root before the children are
    // counted.
    Step(1);
    EXPECT_EQ(page->_npcMonsterObjects.size(), 1u);
    EXPECT_NE(page->_npcMonsterObjects[50].Get(), old);
    EXPECT_EQ(MonstersUnder(*page), 1);

    // Clearing raises nothing.
    viewModel->Clear();
    // The model is empty now, yet player 8 stays on the page. That character is the second one
    // found in the pool after the page is destroyed.
    EXPECT_EQ(page->_otherUserObjects.size(), 1u);

    const std::vector<std::string_view> keys = {QMGameEvent::USER_POKE_MOB_BOSS_HP_UPDATE,
                                                QMGameEvent::USER_POKE_MOB_LOOT_COIN,
                                                QMGameEvent::USER_POKE_MOB_LOOT_DROP,
                                                QMGameEvent::GAME_ENVIRONMENT_MONSTER_UPDATE_RESULT,
                                                QMGameEvent::UPDATE_HP_TO_PLAYER_RESPONSE,
                                                QMGameEvent::MOB_ATTACK_PLAYER_RESPONSE,
                                                QMGameEvent::PLAYER_ATTACK_MOB_RESPONSE_SUB_FOR_MOB,
                                                QMGameEvent::FIREWORK_SHOWING};
    for (auto key : keys) EXPECT_EQ(EventCenter::ListenerCount(key), 1u) << key;

    // Destroy takes effect with the next frame, so the listeners are counted after a step.
    engine::Object::Destroy(pageRoot);
    Step(1);
    for (auto key : keys) EXPECT_EQ(EventCenter::ListenerCount(key), 0u) << key;
    EXPECT_EQ(engine::pool::IdleCount(otherTemplate), 2) << "every other player is back in the pool";
    // Users and monsters that come later reach no page.
    viewModel->AddUser(User(12));
    world->NpcMonsterStates.Add(Mob(51));
    Step(20);
    EXPECT_EQ(engine::pool::IdleCount(otherTemplate), 2);
}

TEST_F(WorldPageTest, CombatWeaponsAndBoatsFollowThePageKind) {
    struct Case {
        RoomEnum kind;
        EnviromentTypeEnum env;
        bool combat, boat;
    };
    // The second row pairs a home with the forest, to show that the page kind overrules the part
    // of the world. It also expects the own character, armed by the first row, to be disarmed
    // again by binding.
    for (const auto& c : {Case{RoomEnum::Environment, EnviromentTypeEnum::TheForest, true, false},
                          Case{RoomEnum::MyHouse, EnviromentTypeEnum::TheForest, false, false},
                          Case{RoomEnum::Environment, EnviromentTypeEnum::TheGreatOcean, false, true},
                          Case{RoomEnum::Environment, EnviromentTypeEnum::TheShoppingStreet, false, false}}) {
        viewModel->Clear();
        viewModel->AddUser(User(Own));
        viewModel->AddUser(User(8));
        auto* page = BindPage(c.kind, c.env);
        auto* other = page->_otherUserObjects[8]->GetComponent<OtherCharacterController>();
        EXPECT_EQ(page->_isCombatWeapon, c.combat);
        EXPECT_EQ(own->AvatarView->IsCombatWeapon(), c.combat);
        EXPECT_EQ(other->IsCombatWeapon(), c.combat);
        EXPECT_EQ(own->IsBoating(), c.boat);
        EXPECT_EQ(other->IsBoating(), c.boat);
        engine::Object::Destroy(pageRoot);
        Step(1);
    }
}

TEST_F(WorldPageTest, BindingCorrectsTheTutorialStepOfTheRoomJoined) {
    struct Case {
        bool basicDone, questDone, tutorialRoom;
        RoomEnum kind;
        int32_t step, expected;
        int questIcons = 0;
    };
    // Rows read from left to right as flags, page kind, step before binding and step after. Step
    // 116 with the quests open shows how the kind decides: in a tutorial home it becomes 1, in a
    // tutorial environment it stays 116.
    const Case cases[] = {
        {false, false, false, RoomEnum::Environment, 11, 11},
        {false, false, false, RoomEnum::Environment, 12, 11},
        {false, false, false, RoomEnum::MyHouse, 13, 11},
        {false, false, false, RoomEnum::MyHouse, 24, 25},
        {true, true, false, RoomEnum::Environment, 12, 12},
        {true, false, true, RoomEnum::Environment, 31, 101},
        {true, false, true, RoomEnum::Environment, 103, 103, 1},
        {true, false, true, RoomEnum::Environment, 105, 106},
        {true, false, true, RoomEnum::Environment, 108, 109},
        {true, false, true, RoomEnum::MyHouse, 116, 1},
        {true, false, true, RoomEnum::Environment, 116, 116},
        {true, false, false, RoomEnum::Environment, 116, 116},
    };
    for (const auto& c : cases) {
        InTutorial(c.basicDone, c.questDone, c.step);
        // With a stored step, binding could replace the row's step before correcting it; the next
        // test covers that case.
        tutorial->StoredTutorialState = TutorialState::NONE;
        // Set to shown for every row, so controls found hidden were hidden by this binding and not
        // by an earlier one.
        header->IsControlsShown = true;
        world->IsInitEnvHome = true;
        auto* page = BindPage(c.kind, EnviromentTypeEnum::TheForest, c.tutorialRoom);
        EXPECT_EQ(CurrentStep(), c.expected) << "from step " << c.step;
        EXPECT_EQ(page->TutorialNPC->QuestIconShows(), c.questIcons) << "from step " << c.step;
        // Controls are hidden only in a tutorial room whose quests are still open.
        EXPECT_EQ(header->IsControlsShown, !(c.tutorialRoom && !c.questDone));
        engine::Object::Destroy(pageRoot);
        Step(1);
    }
}

TEST_F(WorldPageTest, TheFurnishingResumesTheStoredStepBeforeTheCorrections) {
    // Stored 12 is ahead of the current 3: the environment page's furnishing takes 12 while binding, and the
    // correction then sets 11.
    InTutorial(false, false, 3);
    // The table above has the same correction on its own: 12 in an environment page with nothing
    // done becomes 11.
    tutorial->StoredTutorialState = static_cast<TutorialState>(12);
    BindPage(RoomEnum::Environment);
    EXPECT_EQ(CurrentStep(), 11);
}

TEST_F(WorldPageTest, MonstersTurnOnTheirTargetOrCalmDown) {
    auto* page = BindPage(RoomEnum::Environment);
    // This character belongs to no page. It becomes findable only when put into the world's map by
    // hand, which lets the test choose the moment a player appears.
    auto* otherObject = scene.CreateObject("Nine");
    engine::Ref<OtherCharacterController> nine = otherObject->AddComponent<OtherCharacterController>();

    // Nobody: peaceful 0.8 s after creation, not before.
    world->NpcMonsterStates.Add(Mob(1, 0));
    auto* calm = page->_npcMonsterObjects[1].Get();
    // 0.75 s and then 0.85 s, on either side of the 0.8 s delay.
    Run(0.75f);
    EXPECT_EQ(calm->AggroChanges(), 0);
    Run(0.1f);
    EXPECT_EQ(calm->AggroChanges(), 1);
    EXPECT_FALSE(calm->IsAggro());

    // The player: follows the own character once the world controller has it.
    world->UserCharacterController = nullptr;
    world->NpcMonsterStates.Add(Mob(2, Own));
    auto* chaser = page->_npcMonsterObjects[2].Get();
    Run(1.5f);
    EXPECT_FALSE(chaser->IsAggro());
    world->UserCharacterController = own;
    Run(0.15f);
    EXPECT_TRUE(chaser->IsAggro());
    EXPECT_EQ(chaser->AggroTarget(), own->transform());

    // Another player present, appearing within the 50 polls, and never appearing.
    world->OtherCharactersController[9] = nullptr;
    // An entry holding null counts as a player who is not there yet.
    world->NpcMonsterStates.Add(Mob(3, 9));
    world->NpcMonsterStates.Add(Mob(4, 10));
    world->OtherCharactersController[10] = nullptr;
    auto* late = page->_npcMonsterObjects[3].Get();
    auto* never = page->_npcMonsterObjects[4].Get();
    Run(2.0f);
    // Player 9 appears after 2 s, while the monster is still polling. Player 10 is filled in only
    // after 7.2 s, when the polls are used up, so that monster neither attacks nor calms down.
    world->OtherCharactersController[9] = nine;
    Run(0.2f);
    EXPECT_TRUE(late->IsAggro());
    EXPECT_EQ(late->AggroTarget(), nine->transform());
    Run(5.0f);
    EXPECT_EQ(never->AggroChanges(), 0);
    world->OtherCharactersController[10] = nine;
    Run(1.0f);
    EXPECT_EQ(never->AggroChanges(), 0) << "the polls gave up";

    // Removed during the wait: nothing, and no crash.
    world->NpcMonsterStates.Add(Mob(5, 9));
    engine::Object::Destroy(page->_npcMonsterObjects[5]->gameObject());
    Run(1.0f);
    EXPECT_FALSE(page->_npcMonsterObjects[5]);
}

TEST_F(WorldPageTest, ARemovedMonsterFadesAfterASecondAndIsGoneAfterOnePointFour) {
    auto* page = BindPage(RoomEnum::Environment);
    auto state = Mob(1);
    world->NpcMonsterStates.Add(state);
    // Held as a reference that reads as empty after destruction, so the monster's end can be seen
    // from outside.
    engine::Ref<NPCMonsterController> monster = page->_npcMonsterObjects[1];
    world->NpcMonsterStates.RemoveAt(0);
    // The checks fall at 0.95, 1.05, 1.35 and 1.45 s after the removal, so each of the two moments
    // has one just before and one just after it.
    Run(0.95f);
    EXPECT_FALSE(monster->IsDespawning());
    Run(0.1f);
    EXPECT_TRUE(monster->IsDespawning());
    Run(0.3f);
    EXPECT_TRUE(monster);
    Run(0.1f);
    EXPECT_FALSE(monster);
    EXPECT_FALSE(page->_npcMonsterObjects.contains(1));
}

TEST_F(WorldPageTest, TheTutorialWalkRunsOnlyInATutorialRoom) {
    for (bool tutorialRoom : {false, true}) {
        auto* page = BindPage(RoomEnum::Environment, EnviromentTypeEnum::TheForest, tutorialRoom);
        // The own character is shared by both rounds, so it is put back to the origin before each
        // walk.
        own->transform()->SetPosition({0, 0, 0});
        page->StartTutorialMoveToNextEnv();
        Run(8.0f);
        // Eight seconds are enough for the whole walk to 10.85; in an ordinary room the call must
        // leave the character at 0.
        EXPECT_NEAR(own->transform()->position().x, tutorialRoom ? 10.85f : 0, 1e-4);
        engine::Object::Destroy(pageRoot);
        Step(1);
    }
}

}  // namespace
}  // namespace worldpagetest
