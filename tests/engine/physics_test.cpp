// 2D physics on a scene stepped by hand, one fixed step (0.02 s) per frame: trigger contacts, point queries,
// a pushed body settling on a floor, and presses under the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

std::vector<std::string>* g_log = nullptr;

void Note(const std::string& line) {
    if (g_log) g_log->push_back(line);
}

class ContactLog : public Component, public TriggerListener2D {
public:
    void OnTriggerEnter(Collider2D& other) override { Write("enter", other); }
    void OnTriggerStay(Collider2D& other) override { Write("stay", other); }
    void OnTriggerExit(Collider2D& other) override { Write("exit", other); }

private:
    void Write(const char* what, Collider2D& other) {
        Note(std::to_string(scene()->time().fixedStepCount) + " " + gameObject()->Name() + " " + what + " " +
             other.gameObject()->Name());
    }
};

class PressLog : public Component, public PressListener2D {
public:
    void OnPressed() override { Note(gameObject()->Name() + " pressed"); }
    void OnReleasedOver() override { Note(gameObject()->Name() + " released"); }
};

struct PhysicsTest : ::testing::Test {
    Scene scene;
    std::vector<std::string> log;
    void SetUp() override { g_log = &log; }
    void TearDown() override { g_log = nullptr; }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    GameObject* Object(const std::string& name, Vector3 position) {
        GameObject* o = scene.CreateObject(name);
        o->transform()->SetPosition(position);
        return o;
    }
    BoxCollider2D* Box(GameObject* o, Vector2 size, bool trigger = false) {
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) scene.Step(0.02f);
    }
};

using Log = std::vector<std::string>;

TEST_F(PhysicsTest, TriggerContactsBetweenTwoMovingBoxes) {
    // Closing at 0.4 a step from 3.1 apart: the unit boxes overlap in step 6 and part in step 11.
    GameObject* a = Object("A", {-1.55f, 0, 0});
    Box(a, {1, 1}, true);
    a->AddComponent<ContactLog>();
    auto* bodyA = a->AddComponent<Rigidbody2D>();
    bodyA->bodyType = BodyType2D::Kinematic;
    bodyA->SetVelocity({10, 0});
    GameObject* b = Object("B", {1.55f, 0, 0});
    Box(b, {1, 1});
    b->AddComponent<ContactLog>();
    auto* bodyB = b->AddComponent<Rigidbody2D>();
    bodyB->bodyType = BodyType2D::Kinematic;
    bodyB->SetVelocity({-10, 0});

    Steps(12);
    Log expected{"6 A enter B", "6 B enter A"};
    for (int step = 7; step <= 10; ++step) {
        expected.push_back(std::to_string(step) + " A stay B");
        expected.push_back(std::to_string(step) + " B stay A");
    }
    expected.insert(expected.end(), {"11 A exit B", "11 B exit A"});
    EXPECT_EQ(Take(), expected);
}

TEST_F(PhysicsTest, TriggerContactsBetweenBodilessTriggers) {
    GameObject* slot = Object("Slot", {0, 0, 0});
    Box(slot, {1, 1}, true);
    slot->AddComponent<ContactLog>();
    GameObject* bubble = Object("Bubble", {5, 0, 0});
    BoxCollider2D* bubbleBox = Box(bubble, {1, 1}, true);
    bubble->AddComponent<ContactLog>();

    Steps(1);
    bubble->transform()->SetPosition({0.5f, 0, 0});
    Steps(2);
    EXPECT_EQ(Take(), (Log{"2 Slot enter Bubble", "2 Bubble enter Slot", "3 Slot stay Bubble",
                           "3 Bubble stay Slot"}));

    // Switching a collider off ends its contacts at once, so counts kept by the listeners stay right.
    bubbleBox->SetEnabled(false);
    EXPECT_EQ(Take(), (Log{"3 Slot exit Bubble", "3 Bubble exit Slot"}));
    Steps(1);
    EXPECT_EQ(Take(), Log{});

    bubbleBox->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Take(), (Log{"5 Slot enter Bubble", "5 Bubble enter Slot"}));

    Object::Destroy(bubble);
    Steps(1);  // the stay comes in the step, the exit when the object goes at the end of the frame
    Steps(1);
    EXPECT_EQ(Take(),
              (Log{"6 Slot stay Bubble", "6 Bubble stay Slot", "6 Slot exit Bubble", "6 Bubble exit Slot"}));
}

TEST_F(PhysicsTest, PointQueryListsEveryColliderFrontFirst) {
    GameObject* wall = Object("Wall", {0, 0, 1});
    Box(wall, {4, 4});
    GameObject* avatar = Object("Avatar", {0.2f, 0, 0});
    avatar->tag = "Player";
    avatar->layer = 5;
    avatar->AddComponent<CircleCollider2D>()->radius = 0.5f;
    // An L whose notch holds the origin: a convex outline would wrongly contain it.
    GameObject* npc = Object("Npc", {0, 0, 0});
    npc->tag = "NPC";
    npc->AddComponent<PolygonCollider2D>()->SetPoints(
        {{-1, -1}, {1, -1}, {1, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}});
    GameObject* slot = Object("Slot", {0, 0, -1});
    Box(slot, {0.5f, 0.5f}, true);
    Box(Object("Off", {0, 0, -2}), {1, 1})->SetEnabled(false);
    Box(Object("Hidden", {0, 0, -2}), {1, 1})->gameObject()->SetActive(false);

    struct Row {
        Vector2 point;
        int layerMask;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        {{0, 0}, Physics2D::AllLayers, {"Slot", "Avatar", "Wall"}},
        {{-0.8f, 0.5f}, Physics2D::AllLayers, {"Npc", "Wall"}},
        {{0, 0}, 1 << 5, {"Avatar"}},
        {{9, 9}, Physics2D::AllLayers, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.point);
        std::vector<std::string> names;
        for (Collider2D* c : Physics2D::OverlapPointAll(row.point, row.layerMask))
            names.push_back(c->gameObject()->Name());
        EXPECT_EQ(names, row.names);
    }
    auto hits = Physics2D::OverlapPointAll({0, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[1]->tag(), "Player");
}

TEST_F(PhysicsTest, PushedBodiesComeToRestOnTheFloor) {
    // Two drops far apart, one with a box and one with a circle, each falling onto its own floor; both rest
    // with their centre 0.1 above the floor's top at y = -0.5.
    struct Drop {
        const char* name;
        float x;
        Rigidbody2D* body = nullptr;
    };
    Drop drops[] = {{"box", 0}, {"circle", 100}};
    for (Drop& drop : drops) {
        Box(Object("Floor", {drop.x, -1, 0}), {20, 1});
        GameObject* loot = Object(drop.name, {drop.x, 1, 0});
        drop.body = loot->AddComponent<Rigidbody2D>();
        if (drop.x == 0) {
            Box(loot, {0.2f, 0.2f});
        } else {
            loot->AddComponent<CircleCollider2D>()->radius = 0.1f;
        }
        auto* pickup = loot->AddComponent<CircleCollider2D>();
        pickup->radius = 0.3f;
        pickup->isTrigger = true;
        loot->AddComponent<ContactLog>();
        // As a drop leaves the pool: asleep, then pushed, which wakes it.
        drop.body->Sleep();
        drop.body->AddForce({40, 120});
        EXPECT_TRUE(drop.body->IsAwake());
    }

    struct Track {
        bool landed = false;
        float highestAfterLanding = -1e9f, lowest = 1e9f;
    } tracks[2];
    for (int frame = 0; frame < 150; ++frame) {
        Steps(1);
        for (int i = 0; i < 2; ++i) {
            float y = drops[i].body->position().y;
            tracks[i].lowest = std::min(tracks[i].lowest, y);
            if (tracks[i].landed) tracks[i].highestAfterLanding = std::max(tracks[i].highestAfterLanding, y);
            tracks[i].landed = tracks[i].landed || y < -0.399f;
        }
    }
    std::vector<Vector2> rests;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(drops[i].name);
        Rigidbody2D* body = drops[i].body;
        ASSERT_TRUE(tracks[i].landed);
        EXPECT_GT(tracks[i].lowest, -0.401f);               // never sank into the floor
        EXPECT_LT(tracks[i].highestAfterLanding, -0.398f);  // and did not bounce
        Vector2 v = body->velocity();
        EXPECT_LT(v.x * v.x + v.y * v.y, 1e-10f);
        EXPECT_EQ(v, Vector2{});
        EXPECT_TRUE(body->IsSleeping());
        EXPECT_GT(body->position().x, drops[i].x + 0.5f);  // flew right before friction stopped it
        rests.push_back(body->position());
    }
    Steps(50);
    EXPECT_EQ(drops[0].body->position(), rests[0]);
    EXPECT_EQ(drops[1].body->position(), rests[1]);

    // The pickup triggers met the floors only, never their own drop's collider.
    auto contacts = Take();
    EXPECT_FALSE(contacts.empty());
    EXPECT_TRUE(std::all_of(contacts.begin(), contacts.end(),
                            [](const std::string& line) { return line.ends_with(" Floor"); }));

    // Pushing a sleeper wakes it; it slides back and settles again.
    Rigidbody2D* box = drops[0].body;
    box->AddForce({-40, 0});
    Steps(1);
    EXPECT_LT(box->position().x, rests[0].x);
    Steps(100);
    EXPECT_TRUE(box->IsSleeping());
    EXPECT_NEAR(box->position().y, -0.4f, 1e-3f);
}

TEST_F(PhysicsTest, ReleaseCountsOnlyOverThePressedCollider) {
    GameObject* door = Object("Door", {0, 0, 0});
    BoxCollider2D* doorBox = Box(door, {1, 1});
    door->AddComponent<PressLog>();
    Box(Object("Label", {0, 0, -1}), {1, 1}, true);  // in front, without a listener: lets presses through
    GameObject* lamp = Object("Lamp", {3, 0, 0});
    Box(lamp, {1, 1});
    lamp->AddComponent<PressLog>();

    struct Row {
        const char* name;
        Vector2 down, up;
        Log expected;
    };
    const Row rows[] = {
        {"released over it", {0, 0}, {0.2f, 0.3f}, {"Door pressed", "Door released"}},
        {"released off everything", {0, 0}, {9, 9}, {"Door pressed"}},
        {"released over another", {0, 0}, {3, 0}, {"Door pressed"}},
        {"pressed on nothing", {9, 9}, {0, 0}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Collider2D* pressed = Physics2D::PointerDown(row.down);
        EXPECT_EQ(pressed, row.expected.empty() ? nullptr : doorBox);
        Physics2D::PointerUp(row.up);
        EXPECT_EQ(Take(), row.expected);
    }

    Physics2D::PointerDown({0, 0});
    doorBox->SetEnabled(false);
    Physics2D::PointerUp({0, 0});
    EXPECT_EQ(Take(), Log{"Door pressed"});
}

}  // namespace

// Colliders keep their world shapes between steps; every change that moves or reshapes one (its object or
// a parent moved, turned or scaled, its offset, size, radius or points) is seen at the next query and step.
TEST_F(PhysicsTest, KeptShapesFollowEveryChange) {
    GameObject* parent = Object("parent", {0, 0, 0});
    GameObject* wall = Object("wall", {0, 0, 0});
    wall->transform()->SetParent(parent->transform());
    BoxCollider2D* box = Box(wall, {2, 2}, true);
    GameObject* ball = Object("ball", {10, 0, 0});
    auto* circle = ball->AddComponent<CircleCollider2D>();
    circle->isTrigger = true;
    GameObject* poly = Object("poly", {-10, 0, 0});
    auto* polygon = poly->AddComponent<PolygonCollider2D>();
    polygon->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    GameObject* probe = Object("probe", {0, 0, 0});
    probe->AddComponent<ContactLog>();
    Box(probe, {0.1f, 0.1f}, true);
    auto hit = [](Collider2D* c, Vector2 at) { return c->OverlapPoint(at); };
    EXPECT_TRUE(hit(box, {0.9f, 0}));
    scene.Step(0.02f);
    Take();
    const struct {
        const char* what;
        std::function<void()> change;
        Collider2D* collider;
        Vector2 inside, outside;
    } cases[] = {
        {"moved",
         [&] {
             wall->transform()->SetPosition({3, 0, 0});
         },
         box,
         {3.9f, 0},
         {0.5f, 0}},
        {"parent moved",
         [&] {
             parent->transform()->SetPosition({0, 5, 0});
         },
         box,
         {3, 5.9f},
         {3, 0}},
        {"size",
         [&] {
             box->size = {4, 2};
         },
         box,
         {4.9f, 5},
         {3, 6.5f}},
        {"turned", [&] { wall->transform()->SetLocalRotationZ(90); }, box, {3, 6.9f}, {4.9f, 5}},
        {"parent scaled",
         [&] {
             parent->transform()->SetLocalScale({2, 1, 1});
         },
         box,
         {7.9f, 5},
         {3, 5}},
        {"offset",
         [&] {
             box->offset = {0, 1};
         },
         box,
         {2.1f, 5},
         {7.9f, 5}},
        {"radius", [&] { circle->radius = 2; }, circle, {11.9f, 0}, {12.1f, 0}},
        {"points",
         [&] {
             polygon->SetPoints({{-3, -1}, {1, -1}, {1, 1}});
         },
         polygon,
         {-12.5f, -0.9f},
         {-10.5f, 0.9f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_TRUE(hit(c.collider, c.inside));
        EXPECT_FALSE(hit(c.collider, c.outside));
    }
    // A trigger contact follows a move made between two steps.
    probe->transform()->SetPosition({11.5f, 0, 0});
    scene.Step(0.02f);
    const std::string step = std::to_string(scene.time().fixedStepCount);
    EXPECT_EQ(Take(), (std::vector<std::string>{step + " probe exit wall", step + " probe enter ball"}));
}

// Each collider keeps its body and listeners between steps; a listener added, switched off or on, a body
// over a parent, or a collider moved under another object is followed at the next step; many pairs
// touching at once (a crowd) each keep reporting.
TEST_F(PhysicsTest, KeptListenersFollowEveryChange) {
    GameObject* a = Object("A", {0, 0, 0});
    Box(a, {1, 1}, true);
    GameObject* b = Object("B", {0.2f, 0, 0});
    Box(b, {1, 1}, true);
    Steps(1);
    EXPECT_EQ(Take(), Log{});  // nobody listens yet
    auto* listener = a->AddComponent<ContactLog>();
    Steps(1);
    EXPECT_EQ(Take(), Log{"2 A stay B"});
    listener->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(Take(), Log{});
    listener->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Take(), Log{"4 A stay B"});
    // B's collider now belongs to a body on a parent that listens too.
    GameObject* holder = Object("Holder", {0, 0, 0});
    holder->AddComponent<ContactLog>();
    holder->AddComponent<Rigidbody2D>()->bodyType = BodyType2D::Kinematic;
    b->transform()->SetParent(holder->transform());
    Steps(1);
    EXPECT_EQ(Take(), (Log{"5 A stay B", "5 Holder stay A"}));

    // A crowd: twenty triggers over one another, every pair staying, step after step.
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 20; ++i) {
        GameObject* o = Object("C" + std::to_string(i), {10 + 0.01f * static_cast<float>(i), 0, 0});
        Box(o, {1, 1}, true);
        crowd.push_back(o);
    }
    crowd[0]->AddComponent<ContactLog>();
    Steps(2);
    Log stays = Take();
    EXPECT_EQ(std::count_if(stays.begin(), stays.end(),
                            [](const std::string& l) { return l.find(" C0 ") != std::string::npos; }),
              38);
}

namespace {

// Switches a collider off when its object first hears of a contact.
class SwitchOffOnContact : public Component, public TriggerListener2D {
public:
    Collider2D* target = nullptr;
    void OnTriggerEnter(Collider2D& other) override { Hear("enter", other); }
    void OnTriggerStay(Collider2D& other) override { Hear("stay", other); }

private:
    void Hear(const char* what, Collider2D& other) {
        Note(gameObject()->Name() + " " + what + " " + other.gameObject()->Name());
        if (target && target->enabled()) target->SetEnabled(false);
    }
};

}  // namespace

TEST_F(PhysicsTest, ContactsEndedByAListenerAreNotReportedLater) {
    // A's contact with B comes first in the step; A's listener switches C off, so C's contacts end at once
    // and the step's later stays with C are left out.
    GameObject* a = Object("A", {0, 0, 0});
    Box(a, {1, 1}, true);
    auto* switcher = a->AddComponent<SwitchOffOnContact>();
    GameObject* b = Object("B", {0.1f, 0, 0});
    Box(b, {1, 1}, true);
    GameObject* c = Object("C", {0.2f, 0, 0});
    BoxCollider2D* cBox = Box(c, {1, 1}, true);
    b->AddComponent<ContactLog>();
    c->AddComponent<ContactLog>();
    Steps(1);
    Take();
    switcher->target = cBox;
    Steps(1);
    EXPECT_EQ(Take(), (Log{"A stay B", "2 C exit A", "2 B exit C", "2 C exit B", "2 B stay A"}));
    Steps(1);
    EXPECT_EQ(Take(), (Log{"A stay B", "3 B stay A"}));
}

TEST_F(PhysicsTest, TriggerContactsStartOnlyWhereTheShapesOverlap) {
    // Each case a unit box A with a listener at (x, 0) and a trigger B beside it, far from the others.
    struct Case {
        const char* what;
        Vector2 at;  // B's place from A's
        float turn;  // B's rotation, degrees
        bool circle, meets;
    };
    const Case cases[] = {
        {"inside", {0, 0}, 0, false, true},
        {"over a corner", {0.9f, 0.9f}, 0, false, true},
        {"edge to edge", {1, 0}, 0, false, false},
        {"corner to corner", {1, 1}, 0, false, false},
        {"apart in y only", {0, 1.5f}, 0, false, false},
        {"a hair over", {0.999f, 0}, 0, false, true},
        {"turned, bounds meet, apart", {1.1f, 0.9f}, 45, false, false},
        {"turned, over", {1.1f, 0.5f}, 45, false, true},
        {"circle over", {0.7f, 0}, 0, true, true},
        {"circle by a corner, apart", {0.75f, 0.75f}, 0, true, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const float x = 100 * static_cast<float>(i);
        GameObject* a = Object("A" + std::to_string(i), {x, 0, 0});
        Box(a, {1, 1}, true);
        a->AddComponent<ContactLog>();
        GameObject* b = Object("B" + std::to_string(i), {x + c.at.x, c.at.y, 0});
        b->transform()->SetRotationZ(c.turn);
        if (c.circle) {
            auto* circle = b->AddComponent<CircleCollider2D>();
            circle->radius = 0.3f;
            circle->isTrigger = true;
        } else {
            Box(b, {1, 1}, true);
        }
    }
    Steps(1);
    const Log log = Take();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const std::string line = "1 A" + std::to_string(i) + " enter B" + std::to_string(i);
        EXPECT_EQ(std::count(log.begin(), log.end(), line), cases[i].meets ? 1 : 0);
    }
    EXPECT_EQ(log.size(), 5u);
}
