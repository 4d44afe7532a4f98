// Sprite particles on a scene stepped in sixteenths of a second, and the two-point line, checked through
// the quads they hand to the drawing path.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 16;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << actual;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << actual;
}

struct ParticlesTest : ::testing::Test {
    Scene scene;
    GameObject* object = scene.CreateObject("Sparkles");
    ParticleSystem* particles = nullptr;

    void SetUp() override {
        Random::InitState(7);
        object->SetActive(false);
        particles = object->AddComponent<ParticleSystem>();
        particles->loop = false;
        particles->duration = 1;
        particles->rateOverTime = 8;
        particles->startLifetime = 0.5f;
        particles->startSpeed = 2;
        particles->coneAngle = 0;
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) scene.Step(kStep);
    }
};

}  // namespace

TEST_F(ParticlesTest, PlaysOneCycleThenLivesOutItsParticlesAndStops) {
    object->SetActive(true);  // plays on awake
    EXPECT_TRUE(particles->isPlaying());
    Steps(8);  // half a second at 8 a second: 4 out, none old enough to die
    EXPECT_EQ(particles->particleCount(), 4u);
    for (const auto& p : particles->particles()) {
        EXPECT_FLOAT_EQ(p.position.y, 2 * p.age);  // straight up at 2 units a second
        EXPECT_FLOAT_EQ(p.position.x, 0);
    }
    Steps(8);  // the cycle ends at 1 s: 8 emitted in all, those of the first half second gone
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(particles->particleCount(), 4u);
    Steps(8);
    EXPECT_EQ(particles->particleCount(), 0u);
    EXPECT_FALSE(particles->isPlaying());

    // Stop leaves the particles out to die unless asked to clear; disabling empties the system.
    particles->Play();
    Steps(4);
    particles->Stop();
    EXPECT_FALSE(particles->isPlaying());
    EXPECT_EQ(particles->particleCount(), 2u);
    Steps(2);
    EXPECT_EQ(particles->particleCount(), 2u);
    object->SetActive(false);
    EXPECT_EQ(particles->particleCount(), 0u);
    particles->playOnAwake = false;
    object->SetActive(true);
    EXPECT_FALSE(particles->isPlaying());
}

TEST_F(ParticlesTest, LoopingBurstsStayUnderTheCapAndDrawWhereTheySimulate) {
    particles->playOnAwake = false;
    particles->loop = true;
    particles->duration = 0.5f;
    particles->rateOverTime = 0;
    particles->bursts = {{0, 3}};
    particles->startLifetime = 5;
    particles->maxParticles = 5;
    object->SetActive(true);
    particles->Play();
    Steps(15);  // bursts at 0 and 0.5 s; the second is cut to the cap
    EXPECT_EQ(particles->particleCount(), 5u);
    Steps(1);  // 1 s: the third burst finds no room
    EXPECT_EQ(particles->particleCount(), 5u);

    // An 8 × 4 picture 0.2 wide is drawn 0.2 × 0.1 around each particle, tinted halfway through its life.
    const auto texture = Texture2D::Create(8, 4);
    particles->sprite = Sprite::Create(texture, {0, 0, 8, 4}, {0.5f, 0.5f}, 100);
    particles->startSize = 0.2f;
    particles->startLifetime = 1;
    particles->startColor = {1, 1, 1, 1};
    particles->endColor = {1, 0, 0, 0};
    particles->Stop(true);
    particles->Emit(1);
    particles->Simulate(0.5f);
    object->transform()->SetLocalPosition({3, 0, 0});
    DrawList list;
    particles->EmitQuads(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].texture, texture.get());
    ExpectNear(list[0].corners[0], {3 - 0.1f, 1 - 0.05f, 0});  // it moved with the object
    ExpectNear(list[0].corners[2], {3 + 0.1f, 1 + 0.05f, 0});
    EXPECT_EQ(list[0].color, Color(1, 0.5f, 0.5f, 0.5f));

    // Simulated in the world, a particle stays where it was emitted when the object moves on.
    particles->simulationSpace = ParticleSystem::SimulationSpace::World;
    particles->Clear();
    particles->Emit(1);
    object->transform()->SetLocalPosition({-2, 0, 0});
    list.clear();
    particles->EmitQuads(list);
    ASSERT_EQ(list.size(), 1u);
    ExpectNear(list[0].corners[0], {3 - 0.1f, -0.05f, 0});

    Object::Destroy(texture.get());
    list.clear();
    particles->EmitQuads(list);
    EXPECT_TRUE(list.empty());
}

TEST(LineRendererTest, TwoPointsMakeAStripThatRepeatsAndScrollsTheMaterialsTexture) {
    Scene scene;
    auto* line = scene.CreateObject("Beam")->AddComponent<LineRenderer>();
    line->SetPosition(0, {0, 0, 10});
    line->SetPosition(1, {2, 0, 10});
    line->startWidth = 0.2f;
    line->endWidth = 0.4f;
    line->startColor = {1, 1, 1, 1};
    line->endColor = {1, 1, 1, 0};

    DrawList list;
    line->EmitQuads(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].texture, nullptr);
    ExpectNear(list[0].corners[0], {0, -0.1f, 0});
    ExpectNear(list[0].corners[1], {2, -0.2f, 0});
    ExpectNear(list[0].corners[2], {2, 0.2f, 0});
    ExpectNear(list[0].corners[3], {0, 0.1f, 0});
    EXPECT_EQ(list[0].corners[0].z, 10);
    EXPECT_EQ(list[0].color, Color(1, 1, 1, 0.5f));

    // u from -0.25 to 2.25: a quarter repeat, two whole ones and a quarter, each its own quad.
    const auto texture = Texture2D::Create(16, 4);
    auto material = std::make_shared<Material>();
    material->SetTexture(properties::kMainTex, texture);
    material->SetTextureScale(properties::kMainTex, {2.5f, 1});
    material->SetTextureOffset(properties::kMainTex, {-0.25f, 0});
    line->SetSharedMaterial(material);
    list.clear();
    line->EmitQuads(list);
    ASSERT_EQ(list.size(), 4u);
    const Rect sources[] = {{12, 0, 4, 4}, {0, 0, 16, 4}, {0, 0, 16, 4}, {0, 0, 4, 4}};
    const float starts[] = {0, 0.2f, 1.0f, 1.8f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list[i].texture, texture.get());
        EXPECT_EQ(list[i].source, sources[i]) << i;
        EXPECT_NEAR(list[i].corners[0].x, starts[i], 1e-5f) << i;
        EXPECT_NEAR(list[i].corners[1].x, i < 3 ? starts[i + 1] : 2.0f, 1e-5f) << i;
    }

    // In the object's own space the points follow the object.
    line->useWorldSpace = false;
    line->SetSharedMaterial(nullptr);
    line->transform()->SetLocalPosition({1, 1, 0});
    list.clear();
    line->EmitQuads(list);
    ASSERT_EQ(list.size(), 1u);
    ExpectNear(list[0].corners[0], {1, 0.9f, 0});

    line->SetPositionCount(0);
    list.clear();
    line->EmitQuads(list);
    EXPECT_TRUE(list.empty());
    EXPECT_THROW(line->SetPosition(2, {}), std::out_of_range);
}
