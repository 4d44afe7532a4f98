// The object pool on a scene stepped by hand: reuse with the enable hook each time, placement, delayed and
// whole-parent give-backs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/pool/ObjectPool.h"

using namespace engine;

namespace {

// Points at the running fixture's log, and the hooks skip logging while it is null. TearDown
// clears it before the fixture's members are destroyed. The log is declared after the scene and so
// goes first, and a hook running while the scene is torn down must not write to it.
std::vector<std::string>* g_log = nullptr;

// The counts live on the component itself, so they carry over when an instance is reused: a second
// hand-out raises enables to 2 while awakes stays at 1.
class Hooks : public Component {
public:
    int awakes = 0, enables = 0, disables = 0;

protected:
    void Awake() override { ++awakes; }
    void OnEnable() override {
        ++enables;
        // Logs the world x at the moment of the hook, which shows whether placement came before
        // enabling. std::to_string prints six decimals, hence "103.000000".
        if (g_log)
            g_log->push_back("enable " + gameObject()->Name() + " at " +
                             std::to_string(transform()->position().x));
    }
    void OnDisable() override {
        ++disables;
        if (g_log) g_log->push_back("disable " + gameObject()->Name());
    }
};

struct PoolTest : ::testing::Test {
    Scene scene;
    std::vector<std::string> log;
    // The builder sets a scale other than one, so a test can tell a restored scale from a merely
    // default one.
    Template number{"Number", [](GameObject& root) {
                        root.AddComponent<Hooks>();
                        root.transform()->SetLocalScale({2, 2, 1});
                    }};
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
};

TEST_F(PoolTest, ReusedInstanceIsPlacedAndReEnabledWithItsHook) {
    Transform* group = scene.CreateObject("group")->transform();
    group->SetLocalPosition({100, 0, 0});
    // With the parent first, the position is local: x 3 under a group at 100 gives the world x 103
    // seen in the log.
    GameObject* first = pool::Spawn(number, group, Vector3{3, 8, 0});
    auto* hooks = first->GetComponent<Hooks>();
    EXPECT_EQ(first->transform()->localPosition(), (Vector3{3, 8, 0}));
    first->transform()->SetLocalScale({0, 0, 0});  // an animation shrank it

    pool::Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(group->childCount(), 0);
    EXPECT_FALSE(pool::IsSpawned(first));
    EXPECT_EQ(pool::IdleCount(number), 1);
    pool::Despawn(first);  // already back: nothing happens
    EXPECT_EQ(hooks->disables, 1);

    GameObject* again = pool::Spawn(number, group, Vector3{-5, 8, 0});
    EXPECT_EQ(again, first);
    EXPECT_TRUE(pool::IsSpawned(again));
    EXPECT_EQ(hooks->awakes, 1);
    EXPECT_EQ(hooks->enables, 2);
    EXPECT_EQ(again->transform()->parent(), group);
    EXPECT_EQ(again->transform()->localScale(), (Vector3{2, 2, 1}));  // as a fresh one
    // The enable hook already saw the new place.
    EXPECT_EQ(log, (std::vector<std::string>{"enable Number at 103.000000", "disable Number",
                                             "enable Number at 95.000000"}));

    // Copies of a template share its instances; another template has its own.
    Template copy = number;
    GameObject* second = pool::Spawn(copy, nullptr);
    EXPECT_NE(second, first);
    pool::Despawn(second);
    EXPECT_EQ(pool::IdleCount(number), 1);
    Template other("Number", [](GameObject& root) { root.AddComponent<Hooks>(); });
    // The second instance is idle at this point, so a pool shared between templates could hand it
    // out here.
    EXPECT_NE(pool::Spawn(other, nullptr), second);
}

TEST_F(PoolTest, WorldPositionWithOrWithoutParent) {
    Transform* parent = scene.CreateObject("character")->transform();
    parent->SetLocalPosition({10, 10, 0});
    // With the position first, it is in world space whatever the parent. Under a parent at (10,
    // 10, 0) the local position works out as (-9, -8, 0).
    GameObject* puff = pool::Spawn(number, Vector3{1, 2, 0}, parent);
    EXPECT_EQ(puff->transform()->position(), (Vector3{1, 2, 0}));
    EXPECT_EQ(puff->transform()->parent(), parent);
    pool::Despawn(puff);
    GameObject* drop = pool::Spawn(number, Vector3{4, 5, 0});
    EXPECT_EQ(drop, puff);
    EXPECT_EQ(drop->transform()->parent(), nullptr);
    EXPECT_EQ(drop->transform()->position(), (Vector3{4, 5, 0}));
}

TEST_F(PoolTest, DelayedDespawnBelongsToItsOwnHandOut) {
    GameObject* effect = pool::Spawn(number, nullptr);
    pool::Despawn(effect, 1.0f);
    // Quarter steps are exact in binary, so four of them add up to exactly the delay of 1, and two
    // leave it half run.
    scene.Step(0.25f);
    scene.Step(0.25f);
    EXPECT_TRUE(pool::IsSpawned(effect));
    scene.Step(0.25f);
    scene.Step(0.25f);
    EXPECT_FALSE(pool::IsSpawned(effect));

    // Given back early and taken again: the old timer does not take the new hand-out back.
    GameObject* again = pool::Spawn(number, nullptr);
    pool::Despawn(again, 0.5f);
    pool::Despawn(again);
    // The result can be ignored: the template's one idle instance is handed out again, so `again`
    // still points at it. The steps below total 0.6, past the old delay of 0.5.
    pool::Spawn(number, nullptr);
    scene.Step(0.3f);
    scene.Step(0.3f);
    EXPECT_TRUE(pool::IsSpawned(again));
}

TEST_F(PoolTest, DespawnChildrenLastFirstAndDestroysWhatThePoolDidNotMake) {
    Transform* grid = scene.CreateObject("grid")->transform();
    for (const char* name : {"a", "b", "c"}) {
        // The template is a temporary that ends with this statement, so its instance has to remain
        // returnable without it.
        pool::Spawn(Template(name, [](GameObject& root) { root.AddComponent<Hooks>(); }), grid);
    }
    Ref<GameObject> stranger = scene.CreateObject("stranger", grid);
    // Drops the three enable lines from spawning, leaving just the order of the disables to
    // compare.
    log.clear();
    pool::DespawnChildren(grid);
    EXPECT_EQ(log, (std::vector<std::string>{"disable c", "disable b", "disable a"}));
    scene.Step(0.01f);
    EXPECT_FALSE(stranger);
    EXPECT_EQ(grid->childCount(), 0);
}

TEST_F(PoolTest, InstanceDestroyedElsewhereIsForgotten) {
    Transform* page = scene.CreateObject("page")->transform();
    // Held by Ref because the row is destroyed along with its parent page, and a raw pointer would
    // be left dangling.
    Ref<GameObject> row = pool::Spawn(number, page);
    Object::Destroy(page->gameObject());
    scene.Step(0.01f);
    pool::Despawn(row.Get());  // gone: nothing to give back
    EXPECT_EQ(pool::IdleCount(number), 0);
    EXPECT_TRUE(pool::IsSpawned(pool::Spawn(number, nullptr)));
}

}  // namespace
