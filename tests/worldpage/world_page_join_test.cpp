/*
 * Shows a forest room through the page router, then checks that it is populated from the view
 * model, follows later user changes and gives everything back when the next page replaces it.
 * SetUp registers a page whose template builds the view in code, and Show runs the router's
 * transition until it ends. World state is filled before the first Show, because the new view
 * reads it on binding. Pool and listener counts reveal whether the old page was released.
 */
#include <gtest/gtest.h>

#include "shell/navigation/PageRouter.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/TransitionLoader.h"
#include "tests/worldpage/WorldPageFixture.h"
#include "world/page/WorldPageTransition.h"

namespace worldpagetest {
namespace {

// Part of the registration path. SetUp and TearDown must build the same path from it, or the page
// would stay registered.
constexpr std::string_view Folder = "Test/WorldPagePages";

// A forest room as a page template carries it, shown by the page router and bound with the world
// controller's page view model, as every world page is.
class ForestPage final : public PageTransitions::WorldPageTransition {};

class WorldPageJoinTest : public WorldPageTest {
protected:
    void SetUp() override {
        WorldPageTest::SetUp();
        // The builder lambda takes its own copy of the template, so it does not depend on the
        // fixture. It runs for each page instance, not here.
        engine::Template other = otherTemplate;
        page = std::make_shared<ForestPage>();
        ApplyScreenAsset(
            *page, "ForestPage",
            {engine::Template(
                 "Forest",
                 [other](engine::GameObject& root) {
                     // The scene is looked up when the instance is built, so the objects land in
                     // the scene current at that moment.
                     auto* scene = engine::Scene::Current();
                     auto* view = root.AddComponent<GameWorldHomePageView>();
                     view->EnvironmentTypePage = EnviromentTypeEnum::TheForest;
                     auto* avatar = scene->CreateObject("Avatar", root.transform());
                     view->UserCharacterController = avatar->AddComponent<UserCharacterController>();
                     view->UserCharacterController->AvatarView = avatar->AddComponent<AvatarView>();
                     view->UserGroupTransform = scene->CreateObject("Users", root.transform())->transform();
                     // Uses the fixture's template, so the idle counts in the test see the
                     // characters this view returns.
                     view->OtherUserTemplate = other;
                     auto* scripts =
                         scene->CreateObject("Editor", root.transform())->AddComponent<WorldEditorScripts>();
                     scripts->_itemRootTransform =
                         scene->CreateObject("Items", scripts->transform())->transform();
                     view->WorldEditorScripts = scripts;
                 }),
             3, false, false});
        engine::Resources::Register(TransitionLoader::PathOf(Folder, "ForestPage"), page);
    }
    void TearDown() override {
        engine::Resources::Unregister(TransitionLoader::PathOf(Folder, "ForestPage"));
        WorldPageTest::TearDown();
    }
    // Steps at most 400 frames, so a transition that hangs fails the expectation instead of
    // blocking the run. It may return null, which callers must check before using the view.
    GameWorldHomePageView* Show() {
        auto handle = router->StartRoutine(router->Transition(page, true));
        for (int i = 0; i < 400 && handle.IsRunning(); ++i) Step(1);
        EXPECT_FALSE(handle.IsRunning());
        auto* instance = router->CurrentPageTransition()->PageInstance();
        return instance ? instance->GetComponent<GameWorldHomePageView>() : nullptr;
    }
    std::shared_ptr<ForestPage> page;
};

TEST_F(WorldPageJoinTest, ARoomShownByTheRouterIsPopulatedAndReleasedAtTheNextPageChange) {
    auto* users = static_cast<GameWorldHomePageViewModel*>(world->PageViewModel.get());
    world->CurrentUserProfile = Profile(Own);
    // Starts from an empty user list, so the child counts below come from the three users added
    // here alone.
    users->Clear();
    users->AddUser(User(Own, {2, -1}));
    users->AddUser(User(8, {1, -2}));
    users->AddUser(User(9, {4, -2}));
    world->EnvironmentFurnitureList = {Piece(1, {900, 0, 3}), Piece(2, {250, -100, 3})};
    world->NpcMonsterStates.Add(Mob(40));

    auto* view = Show();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ViewModel(), world->PageViewModel);
    EXPECT_FLOAT_EQ(view->UserCharacterController->transform()->position().x, 2);
    // Three users are added but only 8 and 9 get a character in the group. The own user drives
    // UserCharacterController, which has moved to x 2.
    EXPECT_EQ(view->UserGroupTransform->childCount(), 2);
    EXPECT_EQ(view->_worldObjects.size(), 2u);
    std::vector<uint64_t> placed;
    auto* items = view->WorldEditorScripts->ItemRootTransform();
    for (int i = 0; i < items->childCount(); ++i) {
        // Children without a WorldObject are passed over, so only furniture enters the order.
        if (auto* object = items->GetChild(i)->gameObject()->GetComponent<WorldObject>())
            placed.push_back(object->ObjectId());
    }
    EXPECT_EQ(placed, (std::vector<uint64_t>{2, 1})) << "the nearer piece first";
    EXPECT_TRUE(view->_npcMonsterObjects.contains(40));
    EXPECT_EQ(EventCenter::ListenerCount(QMGameEvent::FIREWORK_SHOWING), 1u);

    // Users coming and going follow the view model the connection fills.
    users->AddUser(User(8, {3, -2}));
    EXPECT_EQ(view->UserGroupTransform->childCount(), 2);
    users->RemoveUser(9);
    // The character of user 9 goes to the pool instead of being destroyed, which leaves one idle
    // for reuse.
    EXPECT_EQ(engine::pool::IdleCount(otherTemplate), 1);

    // The next page change releases the room.
    auto* next = Show();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(EventCenter::ListenerCount(QMGameEvent::FIREWORK_SHOWING), 1u) << "only the new page listens";
    // The old page gave its character back, and the new page took one of the two idle ones for user 8.
    EXPECT_EQ(next->UserGroupTransform->childCount(), 1);
    EXPECT_EQ(engine::pool::IdleCount(otherTemplate), 1);
}

}  // namespace
}  // namespace worldpagetest
