// Object lifecycle, handles, look-ups and instantiation on a scene stepped by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TransformPoints.h"

using namespace engine;

namespace {

// Where every Recorder writes its events. SceneTest points it at its own log for the length of one
// test; while it is null, Note drops the event.
std::vector<std::string>* g_log = nullptr;

class Recorder : public Cloneable<Recorder> {
public:
    // Tests with several recorders pass an id to tell them apart; the default yields entries such
    // as "r:awake".
    explicit Recorder(std::string id_ = "r") : id(std::move(id_)) {}
    std::string id;
    int updates = 0;

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override {
        ++updates;
        Note("update");
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* what) {
        if (g_log) g_log->push_back(id + ":" + what);
    }
};

// Adds nothing to Recorder; it exists so that the look-up test can ask for the base type and be
// given a more derived one.
class Derived : public Recorder {
public:
    Derived() = default;
};

struct SceneTest : ::testing::Test {
    Scene scene;
    std::vector<std::string> log;
    void SetUp() override { g_log = &log; }
    // Members are destroyed in reverse order, so log goes before scene. Clearing the pointer first
    // keeps any callback made during the scene's destruction from writing to a dead vector.
    void TearDown() override { g_log = nullptr; }
    // Hands over the events so far and leaves the log empty, so each expectation sees only what
    // happened since the previous Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

TEST_F(SceneTest, LifecycleOfOneObject) {
    GameObject* o = scene.CreateObject("o");
    o->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Log{"r:awake", "r:enable"}));

    // 0.02 s is exactly one fixed step, hence a single "fixed" entry; Start comes before it, in
    // the first step and not in AddComponent.
    scene.Step(0.02f);
    EXPECT_EQ(Take(), (Log{"r:start", "r:fixed", "r:update", "r:late"}));

    o->SetActive(false);
    EXPECT_EQ(Take(), (Log{"r:disable"}));
    scene.Step(0.02f);
    EXPECT_TRUE(Take().empty());

    o->SetActive(true);
    // Destroy only schedules the removal: the log read next holds just the enable from SetActive,
    // and the object still gets one more frame.
    Object::Destroy(o);
    EXPECT_EQ(Take(), (Log{"r:enable"}));
    // A step of zero length has no room for a fixed step but still runs Update and LateUpdate,
    // then removes the object. Start is absent because switching an object off and on does not
    // repeat it.
    scene.Step(0.0f);
    EXPECT_EQ(Take(), (Log{"r:update", "r:late", "r:disable", "r:destroy"}));
}

TEST_F(SceneTest, ParentBeforeChildrenAndInactiveChildWaits) {
    Template templ("root", [](GameObject& root) {
        root.AddComponent<Recorder>("p");
        GameObject* a = root.scene()->CreateObject("a", root.transform());
        a->AddComponent<Recorder>("a");
        GameObject* b = root.scene()->CreateObject("b", root.transform());
        b->AddComponent<Recorder>("b");
        // The object is switched off after its Recorder was added, yet no "b:awake" is logged on
        // instantiation. Awake and OnEnable are therefore held back until the builder has
        // returned, then run parent first.
        b->SetActive(false);
    });
    GameObject* root = scene.Instantiate(templ);
    EXPECT_EQ(Take(), (Log{"p:awake", "p:enable", "a:awake", "a:enable"}));
    // Transform::Find reaches an inactive child, unlike Scene::Find, which passes over inactive
    // objects.
    root->transform()->Find("b")->gameObject()->SetActive(true);
    EXPECT_EQ(Take(), (Log{"b:awake", "b:enable"}));
}

TEST_F(SceneTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        Recorder* spawned = nullptr;
        void Update() override {
            // Spawns once only; without the check each frame would add another Recorder and the
            // second log would hold more than one.
            if (!spawned) {
                spawned = gameObject()->AddComponent<Recorder>("late");
            }
        }
    };
    GameObject* o = scene.CreateObject("o");
    auto* spawner = o->AddComponent<Spawner>();
    // The two steps of 0.005 s add up to less than one fixed step of 0.02 s, so no "fixed" entry
    // appears in either log.
    scene.Step(0.005f);
    EXPECT_EQ(Take(), (Log{"late:awake", "late:enable"}));
    EXPECT_EQ(spawner->spawned->updates, 0);
    scene.Step(0.005f);
    EXPECT_EQ(Take(), (Log{"late:start", "late:update", "late:late"}));
}

TEST_F(SceneTest, DestroyedMeansAbsentThroughEveryHandleAtEndOfFrame) {
    GameObject* o = scene.CreateObject("o");
    GameObject* child = scene.CreateObject("child", o->transform());
    Ref<GameObject> ref = o;
    Ref<Recorder> comp = child->AddComponent<Recorder>();
    // A handle to the base type, made from a handle to the derived one, must turn empty along with
    // it.
    Ref<Component> asBase = comp;

    // Only the parent is destroyed; the child and its Recorder have to go with it for the handles
    // below to become empty.
    Object::Destroy(o);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(comp);
    scene.Step(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(comp.Get(), nullptr);
    EXPECT_TRUE(comp == nullptr);
    EXPECT_TRUE(scene.roots().empty());
}

TEST_F(SceneTest, DestroyWithDelayAndComponentDestroy) {
    GameObject* o = scene.CreateObject("o");
    Ref<GameObject> ref = o;
    Ref<Recorder> rec = o->AddComponent<Recorder>();
    Object::Destroy(rec.Get());
    Object::Destroy(o, 0.5f);
    scene.Step(0.1f);
    EXPECT_FALSE(rec);
    EXPECT_TRUE(ref);
    // One step has used 0.1 s of the 0.5 s delay; four more bring the total to 0.5 s, when the
    // object is due.
    for (int i = 0; i < 4; ++i) scene.Step(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, FindSkipsInactiveAndMatchesDerivedTypes) {
    GameObject* hidden = scene.CreateObject("hidden");
    hidden->AddComponent<Derived>();
    hidden->SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    GameObject* shown = scene.CreateObject("shown");
    auto* d = shown->AddComponent<Derived>();
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), d);
    EXPECT_EQ(shown->GetComponent<Recorder>(), d);
    EXPECT_EQ(scene.Find("hidden"), nullptr);
    EXPECT_EQ(scene.Find("shown"), shown);
}

TEST_F(SceneTest, InstanceIdsAreUniqueAndPrintable) {
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    // std::to_string takes only arithmetic types, so the main check is that this compiles: an id
    // has to be, or convert to, a number.
    EXPECT_FALSE(std::to_string(a->GetInstanceID()).empty());
}

TEST_F(SceneTest, TransformsComposeAndReparentKeepsWorldOrLocal) {
    GameObject* parent = scene.CreateObject("parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* child = scene.CreateObject("child", parent->transform());
    child->transform()->SetLocalPosition({1, 1, 0});
    // The parent's scale applies before its position: x is 10 + 2 × 1 = 12 and y is 0 + 2 × 1 = 2.
    EXPECT_EQ(child->transform()->position(), (Vector3{12, 2, 0}));

    GameObject* other = scene.CreateObject("other");
    // With true the world position is kept. The new parent has no offset or scale, so the local
    // position becomes (12, 2, 0) as well.
    child->transform()->SetParent(other->transform(), true);
    EXPECT_EQ(child->transform()->position(), (Vector3{12, 2, 0}));
    // With false the local numbers are kept instead, so the child moves in the world: x would now
    // be 10 + 2 × 12 = 34.
    child->transform()->SetParent(parent->transform(), false);
    EXPECT_EQ(child->transform()->localPosition(), (Vector3{12, 2, 0}));
    EXPECT_EQ(parent->transform()->GetChild(0), child->transform());
}

TEST_F(SceneTest, PointsTakenBackTogetherLandWhereEachAloneDoes) {
    // A scaled, turned root (as a canvas is), unscaled rect levels, one level squashed flat on x and one
    // scaled unevenly: the shared walk must give the very floats of one point at a time.
    GameObject* root = scene.CreateObject("root");
    root->MakeRect()->sizeDelta = {640, 360};
    root->transform()->SetLocalPosition({320.25f, 180.5f, 0});
    root->transform()->SetLocalScale({0.37f, 0.37f, 1});
    root->transform()->SetLocalRotationZ(12.5f);
    GameObject* panel = scene.CreateObject("panel", root->transform());
    RectTransform* rect = panel->MakeRect();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {-13, -7};
    rect->anchoredPosition = {1.5f, -2.25f};
    GameObject* flat = scene.CreateObject("flat", panel->transform());
    // A scale of 0 cannot be inverted by division, so this level checks that all the ways back
    // treat it alike.
    flat->transform()->SetLocalScale({0, 1, 1});
    GameObject* uneven = scene.CreateObject("uneven", panel->transform());
    uneven->transform()->SetLocalPosition({-3.1f, 7.7f, 2});
    uneven->transform()->SetLocalScale({0.5f, 3, -1});
    GameObject* leaf = scene.CreateObject("leaf", uneven->transform());
    leaf->MakeRect()->sizeDelta = {33, 11};

    const std::vector<Vector3> world = {{0, 0, 0}, {1e-3f, -7.5f, 0}, {911.1f, 402.3f, 5}, {-1e6f, 3e5f, -1}};
    // The levels kept from one walk map points as the walk does.
    std::vector<InverseStep> steps;
    for (GameObject* o : {root, panel, flat, uneven, leaf}) {
        // Both functions change the points in place, so each gets its own copy of the world
        // points.
        std::vector<Vector3> together = world, throughSteps = world;
        InverseTransformPoints(*o->transform(), together);
        InverseStepsOf(*o->transform(), steps);
        InverseTransformPoints(steps, throughSteps);
        for (size_t i = 0; i < world.size(); ++i) {
            EXPECT_EQ(together[i], o->transform()->InverseTransformPoint(world[i]))
                << o->Name() << " point " << i;
            EXPECT_EQ(throughSteps[i], together[i]) << o->Name() << " point " << i;
        }
    }
}

TEST_F(SceneTest, RectTransformAnchorsInParentRect) {
    GameObject* canvas = scene.CreateObject("canvas");
    RectTransform* root = canvas->MakeRect();
    root->sizeDelta = {200, 100};
    GameObject* item = scene.CreateObject("item", canvas->transform());
    RectTransform* rect = item->MakeRect();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0, 0};
    rect->sizeDelta = {-20, 30};
    rect->anchoredPosition = {10, 5};
    // Width is the anchors' span plus sizeDelta, 200 × 1 − 20 = 180; height is 100 × 0 + 30 = 30.
    // With the pivot at the lower left corner the rect starts at (0, 0).
    EXPECT_EQ(rect->rect(), (Rect{0, 0, 180, 30}));
    // The canvas rect is centred on its pivot, so its lower left corner is (-100, -50); adding the
    // anchored position (10, 5) gives (-90, -45).
    EXPECT_EQ(rect->localPosition(), (Vector3{-90, -45, 0}));
}

TEST_F(SceneTest, CopyOfAnObjectClonesTreeAndComponents) {
    GameObject* original = scene.CreateObject("item");
    original->AddComponent<Recorder>("orig");
    GameObject* child = scene.CreateObject("label", original->transform());
    child->transform()->SetLocalPosition({0, 3, 0});
    GameObject* parent = scene.CreateObject("list");
    parent->transform()->SetLocalPosition({100, 0, 0});
    // Discards the original's own awake and enable, so that the next log shows the copy's events
    // alone.
    Take();

    GameObject* copy = scene.Instantiate(Template::CopyOf(*original), parent->transform());
    // The id "orig" shows that the component's fields were copied, and the single pair that only
    // the copy woke.
    EXPECT_EQ(Take(), (Log{"orig:awake", "orig:enable"}));
    ASSERT_NE(copy->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(copy->GetComponent<Recorder>(), original->GetComponent<Recorder>());
    // The label keeps its local (0, 3, 0) under a copy placed in the list at (100, 0, 0).
    EXPECT_EQ(copy->transform()->Find("label")->position(), (Vector3{100, 3, 0}));

    GameObject* placed = scene.Instantiate(Template::CopyOf(*original), Vector3{5, 5, 0}, nullptr);
    EXPECT_EQ(placed->transform()->position(), (Vector3{5, 5, 0}));
}

TEST_F(SceneTest, ResetKeepsPersistentRoots) {
    GameObject* keep = scene.CreateObject("keep");
    keep->persistent = true;
    // Held through a Ref because Reset destroys the object, and a plain pointer could not be
    // tested afterwards.
    Ref<GameObject> gone = scene.CreateObject("gone");
    scene.Reset();
    EXPECT_FALSE(gone);
    // An ASSERT, since the next line indexes the first root and must not run on an empty list.
    ASSERT_EQ(scene.roots().size(), 1u);
    EXPECT_EQ(scene.roots()[0].get(), keep);
}

TEST_F(SceneTest, FixedStepsFitTheFrameAndLongFramesAreCapped) {
    struct Counter : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto* c = scene.CreateObject("o")->AddComponent<Counter>();
    scene.Step(0.05f);  // 2 steps, 0.01 carried
    EXPECT_EQ(c->fixed, 2);
    scene.Step(0.01f);  // carried time makes a third
    EXPECT_EQ(c->fixed, 3);
    scene.Step(10.0f);  // counted as 1/3 s
    // 1/3 s holds 16 whole steps of 0.02 s (16.67 rounded down).
    EXPECT_EQ(c->fixed, 3 + 16);
    // The cap applies to the clock too: the last frame adds 1/3 s, not 10. The sum also needs the
    // clock to start from 0 for this scene, although it is read through a static function.
    EXPECT_NEAR(Time::time(), 0.06 + 1.0 / 3.0, 1e-6);
}

}  // namespace

namespace {

TEST(RandomTest, TheSameSeedGivesTheSameDrawsWithinTheirRanges) {
    engine::Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(engine::Random::Range(0, 5));
    // Seeding again must restart the sequence, so the next 20 draws are compared with the first 20
    // in order.
    engine::Random::InitState(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::Random::Range(0, 5), first[static_cast<size_t>(i)]);
    // Whole-number ranges leave out their upper end, so 5 is never drawn; the float range below
    // may return either end.
    for (int v : first) EXPECT_TRUE(v >= 0 && v < 5);
    EXPECT_EQ(engine::Random::Range(3, 3), 3);  // an empty range gives its start
    float f = engine::Random::Range(1.0f, 2.0f);
    EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
}

}  // namespace
