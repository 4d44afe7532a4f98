// Object templates read from a packed bundle: nested nodes with components built through the component
// factory and instantiated like any template, references to assets and to nodes resolved per instance,
// and faults that fail the load with the template's name and the node's path.
#include <gtest/gtest.h>

#include "engine/assets/ComponentFactory.h"
#include "engine/assets/ContentBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/BundleFixtures.h"

namespace {

using nlohmann::json;
using testsupport::BundleFolder;

// Templates give the kind as a number, so the order matters: the chest's 1 is Golden.
enum class ChestKind { Plain, Golden };

// A game-side component as a template sets it up: references to its own parts, assets, plain values.
class ChestPart : public engine::Component {
public:
    // The template names a node, and the SpriteRenderer on that node is what gets stored.
    engine::Ref<engine::SpriteRenderer> lid;
    engine::GameObject* hinge = nullptr;
    std::vector<engine::Transform*> corners;
    // Holds the template itself; the test makes an object from it with a separate Instantiate
    // call.
    engine::Template effect;
    std::shared_ptr<engine::audio::AudioClip> creak;
    int count = 0;
    ChestKind kind = ChestKind::Plain;
    engine::Color tint;
    std::string label;
    bool lidSetAtAwake = false;

protected:
    // Records whether lid was already resolved at this moment. Looking at lid after Instantiate
    // could not tell whether it was set before or after Awake.
    void Awake() override { lidSetAtAwake = static_cast<bool>(lid); }
};

// Field names must match the keys in the templates, as an unknown key fails the load. The factory
// is shared by the process, so the fixture takes the entry out again after each test.
void RegisterChestPart() {
    engine::ComponentFactory::Register<ChestPart>("ChestPart")
        .Field("lid", &ChestPart::lid)
        .Field("hinge", &ChestPart::hinge)
        .Field("corners", &ChestPart::corners)
        .Field("effect", &ChestPart::effect)
        .Field("creak", &ChestPart::creak)
        .Field("count", &ChestPart::count)
        .Field("kind", &ChestPart::kind)
        .Field("tint", &ChestPart::tint)
        .Field("label", &ChestPart::label);
}

json Ref(const char* asset) {
    return {{"asset", asset}};
}
// The path starts at the template's root, whichever node the component sits on: a component on Lid
// still calls its own node Lid.
json Node(const char* path) {
    return {{"node", path}};
}

// The root carries no name and takes Chest from the file's name. The references cover several
// sorts of target: lid a component, hinge a game object, corners transforms, effect another
// template, creak a sound. Hinge lies two levels down and is inactive, yet must be built and found
// as well.
const json kChest = {
    {"position", {1, 2, 0}},
    {"tag", "Furniture"},
    {"layer", 3},
    {"components",
     {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", Ref("coin")}, {"sortingOrder", 4}}}},
      {{"type", "ChestPart"},
       {"fields",
        {{"lid", Node("Lid")},
         {"hinge", Node("Lid/Hinge")},
         {"corners", {Node(""), Node("Lid")}},
         {"effect", Ref("Spark")},
         {"creak", Ref("click")},
         {"count", 3},
         {"kind", 1},
         {"tint", {1, 0.5, 0.5}},
         {"label", "gold"}}}}}},
    {"children",
     {{{"name", "Lid"},
       {"position", {0, 0.3, 0}},
       {"components",
        {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", Ref("coin")}, {"flipX", true}}}},
         {{"type", "Animator"}, {"fields", {{"controller", Ref("Blink")}}}}}},
       {"children",
        {{{"name", "Hinge"},
          {"active", false},
          {"components",
           {{{"type", "BoxCollider2D"}, {"fields", {{"size", {0.2, 0.1}}, {"isTrigger", true}}}}}}}}}}}}};

class DataTemplateTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterChestPart(); }
    void TearDown() override { engine::ComponentFactory::Unregister("ChestPart"); }

    // Adds the assets the templates refer to into the caller's folder, then packs and opens it.
    // The caller has to write its own templates before this call, or they are left out of the
    // archive.
    std::shared_ptr<engine::ContentBundle> Pack(BundleFolder& folder) {
        folder.Png("coin.png", 8, 8)
            .Wav("click.wav", 100)
            .Json(
                "Blink.animator.json",
                {{"clips", {{{"name", "Idle"}, {"frameTime", 0.1}, {"frames", {"coin"}}}}},
                 {"layers", {{{"name", "Base Layer"}, {"states", {{{"name", "Idle"}, {"clip", "Idle"}}}}}}}})
            .Json(
                "Spark.template.json",
                {{"components",
                  {{{"type", "ParticleSystem"}, {"fields", {{"loop", false}, {"startSize", {0.1, 0.2}}}}}}}});
        std::vector<std::uint8_t> bytes;
        const auto packed = folder.Pack("props", temp.Path() / "props");
        EXPECT_TRUE(engine::ContentBundle::ReadArchiveFile(packed.archive, bytes));
        std::string error;
        auto bundle = engine::ContentBundle::Open(std::move(bytes), &error);
        EXPECT_TRUE(bundle) << error;
        return bundle;
    }

    testing_support::TempFolder temp;
};

TEST_F(DataTemplateTest, NestedNodesAndComponentsInstantiateWithReferencesResolved) {
    BundleFolder folder(temp.Path() / "props-src");
    folder.Json("Chest.template.json", kChest);
    auto bundle = Pack(folder);
    const engine::Template chest = bundle->LoadTemplate("Chest");
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest.name(), "Chest");

    engine::Scene scene;
    // This instance keeps the template's position {1, 2, 0}; the second is given {5, 0, 0} in its
    // place.
    engine::GameObject* first = scene.Instantiate(chest);
    engine::GameObject* second = scene.Instantiate(chest, engine::Vector3{5, 0, 0});

    EXPECT_EQ(first->Name(), "Chest");
    EXPECT_EQ(first->tag, "Furniture");
    EXPECT_EQ(first->layer, 3);
    EXPECT_EQ(first->transform()->localPosition().y, 2);
    EXPECT_EQ(second->transform()->position().x, 5);
    EXPECT_EQ(first->GetComponent<engine::SpriteRenderer>()->sprite(), bundle->LoadSprite("coin"));
    EXPECT_EQ(first->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 4);

    engine::Transform* lid = first->transform()->Find("Lid");
    ASSERT_TRUE(lid);
    EXPECT_FLOAT_EQ(lid->localPosition().y, 0.3f);
    EXPECT_TRUE(lid->gameObject()->GetComponent<engine::SpriteRenderer>()->flipX);
    EXPECT_EQ(lid->gameObject()->GetComponent<engine::Animator>()->runtimeAnimatorController(),
              bundle->LoadAnimatorController("Blink"));
    engine::Transform* hinge = first->transform()->Find("Lid/Hinge");
    ASSERT_TRUE(hinge);
    EXPECT_FALSE(hinge->gameObject()->activeSelf());
    auto* box = hinge->gameObject()->GetComponent<engine::BoxCollider2D>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_FLOAT_EQ(box->size.x, 0.2f);

    // Each instance's references point at its own nodes, set before any Awake ran.
    for (engine::GameObject* chestObject : {first, second}) {
        // Two instances are needed here: references bound to the nodes of one copy would look
        // right on that copy and fail on the other.
        auto* part = chestObject->GetComponent<ChestPart>();
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->lidSetAtAwake);
        EXPECT_EQ(
            part->lid.Get(),
            chestObject->transform()->Find("Lid")->gameObject()->GetComponent<engine::SpriteRenderer>());
        EXPECT_EQ(part->hinge, chestObject->transform()->Find("Lid/Hinge")->gameObject());
        // The list keeps the template's order: the chest's own transform, then the lid's.
        EXPECT_EQ(part->corners, (std::vector<engine::Transform*>{chestObject->transform(),
                                                                  chestObject->transform()->Find("Lid")}));
        EXPECT_EQ(part->creak, bundle->LoadAudioClip("click"));
        EXPECT_EQ(part->count, 3);
        EXPECT_EQ(part->kind, ChestKind::Golden);
        EXPECT_EQ(part->tint.g, 0.5f);
        EXPECT_EQ(part->label, "gold");
        ASSERT_TRUE(part->effect);
        // The field leads to the same template the bundle hands out by name, not to a second one.
        EXPECT_EQ(part->effect.Identity(), bundle->LoadTemplate("Spark").Identity());
    }

    // A template reached through a field instantiates like the rest.
    engine::GameObject* spark = scene.Instantiate(first->GetComponent<ChestPart>()->effect);
    auto* particles = spark->GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(particles);
    EXPECT_FALSE(particles->loop);
    // The pair {0.1, 0.2} in the template is read as a range, so 0.2 is its upper end.
    EXPECT_FLOAT_EQ(particles->startSize.max, 0.2f);
}

// The faulty templates share one bundle, which still packs and opens. Their faults come out when
// each is loaded, and one bad template does not keep the next from being tried.
TEST_F(DataTemplateTest, FaultsFailTheLoadWithTemplateNameAndNodePath) {
    // Puts the components on a child named Lid, so that the errors have to show a path below the
    // root, such as UnknownType/Lid.
    auto lidWith = [](json components) {
        return json{{"children", {{{"name", "Lid"}, {"components", std::move(components)}}}}};
    };
    auto part = [](json fields) { return json{{{"type", "ChestPart"}, {"fields", std::move(fields)}}}; };
    struct Case {
        const char* name;
        json source;
        // A part of the message, not the whole; the template's name is looked for separately.
        std::string error;
    };
    // A case's name is also its template's name and so the first step of the node path.
    // NodeWithoutComponent points lid at a node that exists but carries no SpriteRenderer.
    // OutOfRange gives 5000000000 to an int, which with 32 bits ends at 2147483647. NamelessChild
    // has no name to print, so its path ends in a question mark.
    const Case cases[] = {
        {"UnknownType", lidWith({{{"type", "Nope"}}}),
         R"(node "UnknownType/Lid": unknown component type "Nope")"},
        {"UnknownField", lidWith({{{"type", "SpriteRenderer"}, {"fields", {{"sprit", Ref("coin")}}}}}),
         R"(node "UnknownField/Lid": SpriteRenderer: unknown field "sprit")"},
        {"WrongValue", lidWith({{{"type", "SpriteRenderer"}, {"fields", {{"flipX", 3}}}}}),
         R"(field "flipX": expected true or false, got 3)"},
        {"MissingAsset", lidWith({{{"type", "SpriteRenderer"}, {"fields", {{"sprite", Ref("nope")}}}}}),
         R"(no sprite "nope" in bundle "props")"},
        {"MissingNode", lidWith(part({{"hinge", Node("Lid/Nowhere")}})), R"(no node "Lid/Nowhere")"},
        {"NodeWithoutComponent", lidWith(part({{"lid", Node("Lid")}})), R"(node "Lid" has no)"},
        {"OutOfRange", lidWith(part({{"count", 5000000000}})),
         R"(field "count": expected a whole number that fits)"},
        {"UnknownKey", {{"postion", {0, 0, 0}}}, R"(node "UnknownKey": "postion": unknown key)"},
        {"NamelessChild",
         {{"children", {json::object()}}},
         R"(node "NamelessChild/?": a child node needs a "name")"},
    };
    BundleFolder folder(temp.Path() / "bad-src");
    for (const auto& c : cases) folder.Json(std::string(c.name) + ".template.json", c.source);
    auto bundle = Pack(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new string for each case, so a message left from the case before cannot satisfy the
        // checks.
        std::string error;
        EXPECT_FALSE(bundle->LoadTemplate(c.name, &error));
        EXPECT_NE(error.find("template \"" + std::string(c.name) + "\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
