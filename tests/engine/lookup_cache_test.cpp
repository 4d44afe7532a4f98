// The answers the engine keeps instead of working them out per call: an object's active state in the
// hierarchy, a component's cast to a kind, a transform's rectangle form. Each must follow every change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Two interfaces beside Component, as the layout kinds are.
struct Sized {
    virtual ~Sized() = default;
    virtual int width() const = 0;
};
struct Named {
    virtual ~Named() = default;
    std::string label = "named";
};
// In the usual object layouts Sized sits behind Named here but directly behind Component in
// OnlySized, so the pointer step from Component to Sized differs, and an answer kept for one class
// would be wrong for the other.
class Both : public Component, public Named, public Sized {
public:
    int width() const override { return 7; }
};
class OnlySized : public Component, public Sized {
public:
    int width() const override { return 3; }
};
class Plain : public Component {};
// Has Both's interfaces only by inheritance, so a cast to Both has to accept a derived class and
// not just an exact match.
class Deeper : public Both {};

// Counts what it sees of its object's state at each hook.
class Watcher : public Component {
public:
    std::function<void()> onEnable;

protected:
    void OnEnable() override {
        // The test assigns the hook after AddComponent returns, and calling an empty std::function
        // would throw.
        if (onEnable) onEnable();
    }
};

TEST(LookupCacheTest, ActiveInHierarchyFollowsEveryChange) {
    Scene scene;
    GameObject* root = scene.CreateObject("root");
    GameObject* middle = scene.CreateObject("middle", root->transform());
    GameObject* leaf = scene.CreateObject("leaf", middle->transform());
    GameObject* off = scene.CreateObject("off");
    off->SetActive(false);

    const std::pair<const char*, std::function<void()>> steps[] = {
        {"as made", [] {}},
        {"root off", [&] { root->SetActive(false); }},
        {"root on", [&] { root->SetActive(true); }},
        {"middle off", [&] { middle->SetActive(false); }},
        {"leaf under an inactive root",
         [&] {
             // With middle still off, leaf would be inactive before and after the move; turning it
             // on first makes SetParent itself the change that switches leaf off.
             middle->SetActive(true);
             leaf->transform()->SetParent(off->transform());
         }},
        {"inactive root on", [&] { off->SetActive(true); }},
        {"back under root, root off",
         [&] {
             // The switch now has to pass through middle to reach leaf. Root stays off for the
             // last step, where leaf becomes active by leaving the tree.
             leaf->transform()->SetParent(middle->transform());
             root->SetActive(false);
         }},
        {"to the scene root", [&] { leaf->transform()->SetParent(nullptr); }},
    };
    // The reference answer, worked out anew from activeSelf up the parent chain; an object with no
    // parent depends on its own flag alone.
    auto walk = [](const GameObject* o) {
        for (; o; o = o->parent()) {
            if (!o->activeSelf()) return false;
        }
        return true;
    };
    for (const auto& [name, change] : steps) {
        SCOPED_TRACE(name);
        change();
        for (GameObject* o : {root, middle, leaf, off})
            EXPECT_EQ(o->activeInHierarchy(), walk(o)) << o->Name();
    }
}

TEST(LookupCacheTest, ATemplateTreeIsInactiveWhileBuiltAndActiveAfter) {
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    ASSERT_TRUE(parent->activeInHierarchy());
    // Starts true so that the test fails if the build function never runs.
    bool seenWhileBuilt = true;
    Template templ("made", [&](GameObject& made) {
        GameObject* child = scene.CreateObject("child", made.transform());
        seenWhileBuilt = child->activeInHierarchy() || made.activeInHierarchy();
    });
    GameObject* made = scene.Instantiate(templ, parent->transform());
    EXPECT_FALSE(seenWhileBuilt);
    EXPECT_TRUE(made->activeInHierarchy());
    // child was created while the tree was inactive, so a false kept from then would show here.
    EXPECT_TRUE(made->transform()->GetChild(0)->gameObject()->activeInHierarchy());
}

TEST(LookupCacheTest, AnEnableHookSeesItsObjectActive) {
    Scene scene;
    GameObject* parent = scene.CreateObject("parent");
    parent->SetActive(false);
    GameObject* child = scene.CreateObject("child", parent->transform());
    // An answer kept from this read is out of date once the parent is switched on, and the hook
    // must not see it.
    EXPECT_FALSE(child->activeInHierarchy());
    bool seen = false;
    child->AddComponent<Watcher>()->onEnable = [&] { seen = child->activeInHierarchy(); };
    parent->SetActive(true);
    EXPECT_TRUE(seen);
}

TEST(LookupCacheTest, ComponentCastGivesDynamicCastsAnswerEveryTime) {
    Scene scene;
    GameObject* o = scene.CreateObject("o");
    // A braced list is evaluated left to right, so the components are added in this order; the
    // GetComponent check at the end relies on Both coming first.
    Component* kinds[] = {o->AddComponent<Both>(), o->AddComponent<OnlySized>(), o->AddComponent<Plain>(),
                          o->AddComponent<Deeper>(), o->transform()};
    for (int round = 0; round < 3; ++round) {  // the first round fills the kept answers
        for (Component* c : kinds) {
            EXPECT_EQ(ComponentCast<Sized>(c), dynamic_cast<Sized*>(c));
            EXPECT_EQ(ComponentCast<Named>(c), dynamic_cast<Named*>(c));
            EXPECT_EQ(ComponentCast<Both>(c), dynamic_cast<Both*>(c));
            EXPECT_EQ(ComponentCast<const Sized>(static_cast<const Component*>(c)),
                      dynamic_cast<const Sized*>(c));
        }
    }
    EXPECT_EQ(ComponentCast<Sized>(static_cast<Component*>(nullptr)), nullptr);
    EXPECT_EQ(ComponentCast<Sized>(kinds[0])->width(), 7);
    EXPECT_EQ(ComponentCast<Named>(kinds[3])->label, "named");
    int widths = 0;
    // Both, OnlySized and Deeper give 7, 3 and 7; Plain and the transform are not Sized and must
    // be passed over.
    o->ForEachComponent<Sized>([&widths](Sized* s) { widths += s->width(); });
    EXPECT_EQ(widths, 7 + 3 + 7);
    EXPECT_EQ(o->GetComponent<Sized>(), dynamic_cast<Sized*>(kinds[0]));
}

TEST(LookupCacheTest, AsRectAnswersAsDynamicCast) {
    Scene scene;
    GameObject* plain = scene.CreateObject("plain");
    GameObject* ui = scene.CreateObject("ui");
    RectTransform* rect = ui->MakeRect();
    EXPECT_EQ(AsRect(plain->transform()), nullptr);
    EXPECT_EQ(AsRect(ui->transform()), rect);
    EXPECT_EQ(AsRect(static_cast<Transform*>(nullptr)), nullptr);
    GameObject* copy = scene.Instantiate(Template::CopyOf(*ui));
    EXPECT_EQ(AsRect(copy->transform()), dynamic_cast<RectTransform*>(copy->transform()));
    // The comparison above would also hold with null on both sides, so this makes sure the copy
    // really has a rectangle form.
    EXPECT_NE(AsRect(copy->transform()), nullptr);
}

// Counts its updates.
class Ticker : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// Components that update nothing are left out of the update list, so switching them changes no list; the
// ones that do update must still start and stop with every switch around them.
TEST(LookupCacheTest, UpdatesFollowSwitchesBesideQuietComponents) {
    Scene scene;
    GameObject* row = scene.CreateObject("row");
    auto* quiet = row->AddComponent<Plain>();
    GameObject* child = scene.CreateObject("child", row->transform());
    auto* ticker = child->AddComponent<Ticker>();
    scene.Step(0.016f);
    scene.Step(0.016f);  // the quiet one has shown it updates nothing
    // Later counts are measured from here, so the test does not depend on which of the two steps
    // gave the first update.
    const int before = ticker->updates;
    quiet->SetEnabled(false);
    scene.Step(0.016f);
    EXPECT_EQ(ticker->updates, before + 1);
    row->SetActive(false);
    scene.Step(0.016f);
    EXPECT_EQ(ticker->updates, before + 1);
    quiet->SetEnabled(true);
    row->SetActive(true);
    scene.Step(0.016f);
    EXPECT_EQ(ticker->updates, before + 2);
    // With the ticker off, switching the quiet component off and on must not bring the ticker's
    // updates back.
    ticker->SetEnabled(false);
    quiet->SetEnabled(false);
    quiet->SetEnabled(true);
    scene.Step(0.016f);
    EXPECT_EQ(ticker->updates, before + 2);
    // Added while the other ticker is off; both then get two steps, which takes ticker from before
    // + 2 to before + 4 and late from 0 to 2.
    auto* late = child->AddComponent<Ticker>();
    ticker->SetEnabled(true);
    scene.Step(0.016f);
    scene.Step(0.016f);
    EXPECT_EQ(ticker->updates, before + 4);
    EXPECT_EQ(late->updates, 2);
}

}  // namespace
