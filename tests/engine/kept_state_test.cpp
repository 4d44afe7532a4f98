// What the engine keeps between frames instead of working it out again (world placements, rectangles,
// the drawing order, the update lists, a graphic's canvas) must follow every change that moves it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Turns the object's transform into a RectTransform and sets its anchors, size and place. The
// pivot is left as MakeRect gives it. The rectangle is returned so a caller can go on in the same
// statement, as Leaf1 does to set its pivot.
RectTransform* Rect_(GameObject* o, Vector2 min, Vector2 max, Vector2 size, Vector2 at = {}) {
    RectTransform* r = o->MakeRect();
    r->anchorMin = min;
    r->anchorMax = max;
    r->sizeDelta = size;
    r->anchoredPosition = at;
    return r;
}

// World
// ├ PanelA (stretched, inset 10)
// │  └ Mid (a plain transform)
// │     └ Leaf1
// └ PanelB (centred, 100 x 50)
//    └ Leaf2 (stretched, inset 5)
struct Tree {
    Scene& scene;
    GameObject *world, *panelA, *mid, *leaf1, *panelB, *leaf2;
    explicit Tree(Scene& s) : scene(s) {
        world = scene.CreateObject("World");
        Rect_(world, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300});
        world->transform()->SetLocalPosition({50, 20, 0});
        panelA = scene.CreateObject("PanelA", world->transform());
        // With anchors at the parent's corners, sizeDelta is added to the parent's size: 400 x 300
        // with {-20, -20} gives 380 x 280, which is the inset of 10 on each side.
        Rect_(panelA, {0, 0}, {1, 1}, {-20, -20});
        mid = scene.CreateObject("Mid", panelA->transform());
        mid->transform()->SetLocalPosition({5, 5, 0});
        leaf1 = scene.CreateObject("Leaf1", mid->transform());
        Rect_(leaf1, {0, 0}, {1, 0.5f}, {-4, 10}, {3, 2})->pivot = {0, 0};
        panelB = scene.CreateObject("PanelB", world->transform());
        Rect_(panelB, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {60, -30});
        leaf2 = scene.CreateObject("Leaf2", panelB->transform());
        Rect_(leaf2, {0, 0}, {1, 1}, {-10, -10});
    }
    // Null for an object with a plain transform, as Mid has until MakeRect is called on it, so the
    // cases use this for the two panels only.
    RectTransform* R(GameObject* o) const { return dynamic_cast<RectTransform*>(o->transform()); }
};

// Reads every placement below `o`, so each is kept.
void ReadAll(const GameObject& o) {
    (void)o.transform()->position();
    // The cast is null for a plain transform such as Mid, which has no corners to read.
    if (auto* r = dynamic_cast<const RectTransform*>(o.transform())) (void)r->GetWorldCorners();
    for (auto& c : o.children()) ReadAll(*c);
}

// The kept placements of `kept` against those of a fresh copy, which has nothing kept yet.
void ExpectSame(const GameObject& kept, const GameObject& fresh, const std::string& where) {
    // Compares within a thousandth, since the two sides can reach the same place through different
    // float arithmetic and differ in the last digits.
    auto near = [&](Vector3 a, Vector3 b, const std::string& what) {
        EXPECT_NEAR(a.x, b.x, 1e-3) << where << " " << what;
        EXPECT_NEAR(a.y, b.y, 1e-3) << where << " " << what;
        EXPECT_NEAR(a.z, b.z, 1e-3) << where << " " << what;
    };
    const std::string path = where + "/" + kept.Name();
    near(kept.transform()->position(), fresh.transform()->position(), path + " position");
    // The position alone would miss a stale rotation or scale, because turning an object about its
    // own origin leaves that origin where it was. A point off the origin shows it: a
    // counterclockwise quarter turn takes the offset (7, -3) to (3, 7).
    near(kept.transform()->TransformPoint({7, -3, 0}), fresh.transform()->TransformPoint({7, -3, 0}),
         path + " point");
    auto* a = dynamic_cast<const RectTransform*>(kept.transform());
    auto* b = dynamic_cast<const RectTransform*>(fresh.transform());
    // Both must be rectangles or neither, so that testing `a` alone below is enough before `b` is
    // dereferenced. A failed ASSERT leaves only this call of the recursion; the siblings are still
    // compared.
    ASSERT_EQ(a != nullptr, b != nullptr) << path;
    if (a) {
        EXPECT_EQ(a->rect(), b->rect()) << path;
        auto ca = a->GetWorldCorners(), cb = b->GetWorldCorners();
        for (size_t i = 0; i < 4; ++i) near(ca[i], cb[i], path + " corner " + std::to_string(i));
    }
    // Must hold before the loop, which indexes the fresh copy's children by the kept object's
    // count.
    ASSERT_EQ(kept.children().size(), fresh.children().size()) << path;
    for (size_t i = 0; i < kept.children().size(); ++i)
        ExpectSame(*kept.children()[i], *fresh.children()[i], path);
}

// Each case gets a scene of its own and runs in a fixed order: build the tree, read all placements
// so they are kept, make one change, then copy the changed tree and compare. Without the first
// read nothing would be kept before the change, and a missed update would go unseen.
TEST(KeptPlacement, FollowsEveryChangeThatMovesIt) {
    struct Case {
        const char* name;
        std::function<void(Tree&)> change;
    };
    const Case cases[] = {
        {"root moved",
         [](Tree& t) {
             t.world->transform()->SetLocalPosition({-7, 3, 0});
         }},
        {"root scaled, as a canvas is",
         [](Tree& t) {
             t.world->transform()->SetLocalScale({2, 2, 1});
         }},
        {"root turned", [](Tree& t) { t.world->transform()->SetLocalRotationZ(30); }},
        {"panel resized",
         [](Tree& t) {
             t.R(t.panelA)->sizeDelta = {-40, 0};
         }},
        {"panel anchors",
         [](Tree& t) {
             t.R(t.panelA)->anchorMin = {0.25f, 0};
             t.R(t.panelA)->anchorMax = {1, 0.75f};
         }},
        {"panel pivot",
         [](Tree& t) {
             t.R(t.panelB)->pivot = {0, 1};
         }},
        {"panel anchored position",
         [](Tree& t) {
             t.R(t.panelB)->anchoredPosition += {-5, 7};
         }},
        {"panel turned", [](Tree& t) { t.panelB->transform()->SetLocalRotationZ(90); }},
        {"panel offsets",
         [](Tree& t) {
             t.R(t.panelA)->SetOffsetMin({5, 15});
         }},
        {"panel sized on its anchors",
         [](Tree& t) { t.R(t.panelB)->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150); }},
        {"panel set from an edge",
         [](Tree& t) { t.R(t.panelB)->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40); }},
        {"plain middle made a rectangle", [](Tree& t) { t.mid->MakeRect(); }},
        {"leaf moved, keeping its world place",
         [](Tree& t) { t.leaf1->transform()->SetParent(t.panelB->transform(), true); }},
        {"leaf moved, keeping its local place",
         [](Tree& t) { t.leaf1->transform()->SetParent(t.panelB->transform(), false); }},
        {"panel moved under the other",
         [](Tree& t) { t.panelB->transform()->SetParent(t.mid->transform()); }},
        {"leaf placed in world space",
         [](Tree& t) {
             // Given in world space, so the leaf's own local values have to be worked out back
             // through PanelB and World, both of which are offset.
             t.leaf2->transform()->SetPosition({1, 2, 0});
         }},
        {"changed while switched off",
         [](Tree& t) {
             // The panel and its ancestor both change while the panel's subtree is inactive.
             // Placements kept before the switch-off must not come back with it.
             t.panelA->SetActive(false);
             t.R(t.panelA)->sizeDelta = {0, 0};
             t.world->transform()->SetLocalPosition({0, 0, 0});
             t.panelA->SetActive(true);
         }},
        {"sibling destroyed",
         [](Tree& t) {
             // Leaf1 leaves PanelA first, so it outlives its old ancestors and must be placed from
             // PanelB alone.
             t.leaf1->transform()->SetParent(t.panelB->transform(), false);
             Object::DestroyImmediate(t.panelA);
         }},
    };
    for (const Case& c : cases) {
        Scene scene;
        Tree tree(scene);
        ReadAll(*tree.world);
        c.change(tree);
        // Copied after the change, so the copy carries the new local values. It has no parent,
        // like World itself, so the world placements of the two can be compared directly.
        GameObject* copy = scene.Instantiate(Template::CopyOf(*tree.world));
        ExpectSame(*tree.world, *copy, c.name);
    }
}

// Asks for the sorted list again and reduces it to object names, first drawn first.
std::vector<std::string> Drawn(const Scene& scene) {
    std::vector<std::string> names;
    for (const DrawItem& item : SortedRenderers(scene)) names.push_back(item.renderer->gameObject()->Name());
    return names;
}

// a (0), b (1), group g (2) holding g1 (-5) and g2 (5), then c (3); all on the default layer.
struct Sprites {
    Scene scene;
    GameObject *a, *b, *g, *g1, *g2, *c;
    SortingGroup* group;
    // Without a parent the object is a root of the scene. Objects with equal orders are told apart
    // by creation, so the order of the Add calls matters.
    GameObject* Add(const char* name, int order, GameObject* parent = nullptr) {
        GameObject* o = scene.CreateObject(name, parent ? parent->transform() : nullptr);
        o->AddComponent<SpriteRenderer>()->SetSortingOrder(order);
        return o;
    }
    Sprites() {
        a = Add("a", 0);
        b = Add("b", 1);
        // Has a group but no sprite of its own, so "g" never appears among the drawn names.
        g = scene.CreateObject("g");
        group = g->AddComponent<SortingGroup>();
        group->SetSortingOrder(2);
        g1 = Add("g1", -5, g);
        g2 = Add("g2", 5, g);
        c = Add("c", 3);
    }
    SpriteRenderer* R(GameObject* o) const { return o->GetComponent<SpriteRenderer>(); }
};

TEST(KeptDrawOrder, SortsAgainAfterEveryChangeOfAKey) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void(Sprites&)> change;
        Names expected;
    };
    // Unchanged, the order is a (0), b (1), the group (2), c (3). The -5 and 5 of g1 and g2 count
    // only inside the group. Once the group is off or gone they count against the rest, giving g1
    // (-5), a, b, c (3), g2 (5). Moving `a` into the group puts its 0 between -5 and 5.
    const Case cases[] = {
        {"nothing", [](Sprites&) {}, {"a", "b", "g1", "g2", "c"}},
        {"order", [](Sprites& s) { s.R(s.a)->SetSortingOrder(4); }, {"b", "g1", "g2", "c", "a"}},
        {"layer",
         [](Sprites& s) { s.R(s.b)->SetSortingLayerName("Environment"); },
         {"a", "g1", "g2", "c", "b"}},
        {"group's order", [](Sprites& s) { s.group->SetSortingOrder(10); }, {"a", "b", "c", "g1", "g2"}},
        {"group's layer", [](Sprites& s) { s.group->SetSortingLayerID(1); }, {"a", "b", "c", "g1", "g2"}},
        {"group switched off", [](Sprites& s) { s.group->SetEnabled(false); }, {"g1", "a", "b", "c", "g2"}},
        {"group destroyed",
         [](Sprites& s) {
             // Destroy leaves the removal to the step that follows, unlike DestroyImmediate, so
             // the scene is stepped by zero seconds before the order is read.
             Object::Destroy(s.group);
             s.scene.Step(0);
         },
         {"g1", "a", "b", "c", "g2"}},
        {"group switched off while its object is off",
         [](Sprites& s) {
             // The group is disabled while its object is inactive, so the sprites must already
             // sort on their own when the object returns.
             s.g->SetActive(false);
             s.group->SetEnabled(false);
             s.g->SetActive(true);
         },
         {"g1", "a", "b", "c", "g2"}},
        {"out of the group",
         [](Sprites& s) { s.g2->transform()->SetParent(nullptr); },
         {"a", "b", "g1", "c", "g2"}},
        {"into the group",
         [](Sprites& s) { s.a->transform()->SetParent(s.g->transform()); },
         {"b", "g1", "a", "g2", "c"}},
        {"under a new group",
         [](Sprites& s) {
             // The new group's 10 decides the place, so `a` is drawn after c (3) although its own
             // order is still 0.
             GameObject* h = s.scene.CreateObject("h");
             h->AddComponent<SortingGroup>()->SetSortingOrder(10);
             s.a->transform()->SetParent(h->transform());
         },
         {"b", "g1", "g2", "c", "a"}},
        {"switched off", [](Sprites& s) { s.c->SetActive(false); }, {"a", "b", "g1", "g2"}},
        {"switched off and on",
         [](Sprites& s) {
             // Sorting between the two switches makes the kept list one without b, so switching b
             // on has to put it back at its place.
             s.R(s.b)->SetEnabled(false);
             (void)SortedRenderers(s.scene);
             s.R(s.b)->SetEnabled(true);
         },
         {"a", "b", "g1", "g2", "c"}},
        {"destroyed",
         [](Sprites& s) {
             Object::DestroyImmediate(s.b);
             Object::DestroyImmediate(s.g1);
         },
         {"a", "g2", "c"}},
        {"a new one ties with the group by creation",
         [](Sprites& s) { s.Add("d", 2); },
         {"a", "b", "g1", "g2", "d", "c"}},
    };
    for (const Case& c : cases) {
        Sprites s;
        (void)SortedRenderers(s.scene);  // kept from here on
        c.change(s);
        EXPECT_EQ(Drawn(s.scene), c.expected) << c.name;
    }
}

TEST(KeptDrawOrder, ManyChangesAtOnceSortFully) {
    Sprites s;
    std::vector<SpriteRenderer*> many;
    // The orders fall from 100 to 61, so n39 is drawn first among these. The second loop raises
    // them from 100 to 139, which reverses all forty at once.
    for (int i = 0; i < 40; ++i)
        many.push_back(s.Add(("n" + std::to_string(i)).c_str(), 100 - i)->GetComponent<SpriteRenderer>());
    (void)SortedRenderers(s.scene);
    for (int i = 0; i < 40; ++i) many[static_cast<size_t>(i)]->SetSortingOrder(100 + i);
    const auto names = Drawn(s.scene);
    // Five sprites from the fixture and the forty added here. It also guards the iterator and
    // index arithmetic below.
    ASSERT_EQ(names.size(), 45u);
    EXPECT_EQ((std::vector<std::string>(names.begin(), names.begin() + 5)),
              (std::vector<std::string>{"a", "b", "g1", "g2", "c"}));
    for (int i = 0; i < 40; ++i) EXPECT_EQ(names[static_cast<size_t>(5 + i)], "n" + std::to_string(i));
}

// Where Ticker writes its object's name. It is dereferenced unchecked, so it must point at a live
// log whenever a scene holding a Ticker is stepped.
std::vector<std::string>* g_updates = nullptr;

class Ticker : public Component {
protected:
    void Update() override { g_updates->push_back(gameObject()->Name()); }
};

TEST(KeptUpdateList, FollowsOrderSwitchesAndNewcomers) {
    std::vector<std::string> log;
    g_updates = &log;
    Scene scene;
    GameObject* p = scene.CreateObject("p");
    p->AddComponent<Ticker>();
    GameObject* q = scene.CreateObject("q");
    q->AddComponent<Ticker>();
    GameObject* quiet = scene.CreateObject("quiet");
    quiet->AddComponent<SortingGroup>();  // overrides no update
    // Runs one frame and returns a copy of what it logged, so the log can be cleared for the next.
    auto frame = [&] {
        log.clear();
        scene.Step(0.02f);
        return log;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(frame(), (Names{"p", "q"}));
    EXPECT_EQ(frame(), (Names{"p", "q"}));
    q->transform()->SetAsFirstSibling();
    EXPECT_EQ(frame(), (Names{"q", "p"}));
    // A parent updates before its children, so the order stays q, p although p is no longer a
    // root.
    p->transform()->SetParent(q->transform());
    EXPECT_EQ(frame(), (Names{"q", "p"}));
    // Switching off the object silences p below it as well, whereas disabling only q's Ticker
    // further down leaves p updating.
    q->SetActive(false);
    EXPECT_EQ(frame(), Names{});
    q->SetActive(true);
    EXPECT_EQ(frame(), (Names{"q", "p"}));
    q->GetComponent<Ticker>()->SetEnabled(false);
    EXPECT_EQ(frame(), (Names{"p"}));
    GameObject* r = scene.CreateObject("r", quiet->transform());
    r->AddComponent<Ticker>();
    q->GetComponent<Ticker>()->SetEnabled(true);
    EXPECT_EQ(frame(), (Names{"q", "p", "r"}));  // r starts and updates in its first frame
    // p is a child of q and goes with it, which leaves only r.
    Object::DestroyImmediate(q);
    EXPECT_EQ(frame(), (Names{"r"}));
    // The log is local to this test, so the pointer must not outlive it.
    g_updates = nullptr;
}

TEST(KeptCanvas, AGraphicsCanvasAndScaleFollowTheHierarchy) {
    struct Case {
        const char* name;
        std::function<void(Scene&, ui::Canvas* a, ui::Canvas* b, GameObject* panel, ui::Text* label)> change;
        const char* canvas;  // the label's canvas afterwards; "" for none
        // What the label's pixelsPerUnit must be afterwards; 1 when it has no canvas.
        float scale;
    };
    const Case cases[] = {
        {"nothing", [](Scene&, ui::Canvas*, ui::Canvas*, GameObject*, ui::Text*) {}, "A", 1},
        {"label moved to the other canvas",
         [](Scene&, ui::Canvas*, ui::Canvas* b, GameObject*, ui::Text* l) {
             l->transform()->SetParent(b->transform());
         },
         "B", 2},
        {"panel moved to the other canvas",
         [](Scene&, ui::Canvas*, ui::Canvas* b, GameObject* p, ui::Text*) {
             // The label itself is untouched here: the change happens at its parent and must still
             // reach it.
             p->transform()->SetParent(b->transform());
         },
         "B", 2},
        {"root canvas rescaled",
         [](Scene&, ui::Canvas* a, ui::Canvas*, GameObject*, ui::Text*) { a->constantScaleFactor = 3; }, "A",
         3},
        {"nested canvas added",
         [](Scene&, ui::Canvas*, ui::Canvas*, GameObject* p, ui::Text*) { p->AddComponent<ui::Canvas>(); },
         "Panel", 1},
        {"nested canvas added, then its root moved under the other",
         [](Scene&, ui::Canvas* a, ui::Canvas* b, GameObject* p, ui::Text*) {
             // The label's canvas is now the nearest one, Panel, but the scale comes from the
             // root. Moving A under B therefore changes the scale from 1 to 2 while the canvas
             // stays the same.
             p->AddComponent<ui::Canvas>();
             a->transform()->SetParent(b->transform());
         },
         "Panel", 2},
        {"root canvas switched off",
         [](Scene&, ui::Canvas* a, ui::Canvas*, GameObject*, ui::Text*) { a->SetEnabled(false); }, "", 1},
        {"root canvas destroyed",
         [](Scene&, ui::Canvas* a, ui::Canvas*, GameObject*, ui::Text*) { Object::DestroyImmediate(a); }, "",
         1},
    };
    for (const Case& c : cases) {
        Screen::SetSize(400, 300);
        Scene scene;
        GameObject* ao = scene.CreateObject("A");
        auto* a = ao->AddComponent<ui::Canvas>();
        GameObject* bo = scene.CreateObject("B");
        auto* b = bo->AddComponent<ui::Canvas>();
        // Differs from A's scale of 1, so the scale shows which root the label follows.
        b->constantScaleFactor = 2;
        GameObject* panel = scene.CreateObject("Panel", ao->transform());
        panel->MakeRect();
        auto* label = scene.CreateObject("Label", panel->transform())->AddComponent<ui::Text>();
        label->SetText("hello");
        (void)label->layout();  // keeps the canvas and the scale
        c.change(scene, a, b, panel, label);
        // Null once the root canvas is disabled or destroyed, which the cases expect as an empty
        // name.
        ui::Canvas* found = label->canvas();
        EXPECT_EQ(found ? found->gameObject()->Name() : "", c.canvas) << c.name;
        EXPECT_EQ(label->pixelsPerUnit(), c.scale) << c.name;
        if (found) {
            EXPECT_EQ(found->scaleFactor(), c.scale) << c.name;
            // A nested canvas is not its own root: for Panel this goes up to A, or to B once A has
            // moved under it.
            EXPECT_EQ(found->rootCanvas()->isRootCanvas(), true) << c.name;
        }
    }
}

}  // namespace
