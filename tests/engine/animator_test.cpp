// Animators on a scene stepped by hand in sixteenths of a second (exact in floats): state timing,
// transitions on triggers, bools and exit times, events calling named methods at their time, and the
// content format's refusals.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/AnimationEventReceiver.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 16;

// Idle loops over two frames (1/8 s); Attack plays 4 frames (1/4 s) once and goes back to Idle; Run
// follows the bool.
constexpr const char* kKnight = R"({
  "name": "Knight",
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "IsRunning", "type": "bool"}],
  "clips": [
    {"name": "idle", "frameTime": 0.0625, "loop": true, "frames": ["idle_0", "idle_1"],
     "events": [{"time": 0, "function": "Step", "string": "idle"}]},
    {"name": "attack", "frameTime": 0.0625, "frames": ["hit_0", "hit_1", "hit_2", "hit_3"],
     "events": [{"time": 0.1875, "function": "ShowAnimationMobHit", "int": 7},
                {"time": 0.125, "function": "Swing"}, {"time": 0.25, "function": "Step", "string": "end"}]},
    {"name": "run", "frameTime": 0.0625, "loop": true, "tracks": [{"path": "Body", "frames": ["run_0"]}]}
  ],
  "layers": [{"name": "Base Layer", "default": "Idle", "states": [
      {"name": "Idle", "clip": "idle",
       "transitions": [{"to": "Run", "conditions": [{"bool": "IsRunning"}]}]},
      {"name": "Attack", "clip": "attack", "transitions": [{"to": "Idle", "exitTime": 1}]},
      {"name": "Run", "clip": "run", "speed": 2,
       "transitions": [{"to": "Idle", "conditions": [{"bool": "IsRunning", "value": false}]}]},
      {"name": "Dead"}],
    "anyState": [{"to": "Attack", "conditions": [{"trigger": "Attack"}]}]}]
})";

std::shared_ptr<Sprite> AnySprite(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    auto& sprite = sprites[std::string(name)];
    if (!sprite) sprite = Sprite::Create({0, 0, 4, 4}, {0.5f, 0}, 100, std::string(name));
    return sprite;
}

// Records the events it has methods for, with the frame they came in.
class Knight : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> heard;
    Animator* playOnHit = nullptr;

    bool ReceiveAnimationEvent(const AnimationEvent& event) override {
        current = &event;
        return CallAnimationMethod(
            *this, event, {{"ShowAnimationMobHit", &Knight::ShowAnimationMobHit}, {"Step", &Knight::Step}});
    }

private:
    void ShowAnimationMobHit() {
        heard.push_back("hit " + std::to_string(current->intParameter) + " @" +
                        std::to_string(Time::frameCount()));
        if (playOnHit) playOnHit->Play("Dead");
    }
    void Step() {
        heard.push_back("step " + current->stringParameter + " @" + std::to_string(Time::frameCount()));
    }

    const AnimationEvent* current = nullptr;
};

struct AnimatorTest : ::testing::Test {
    Scene scene;
    GameObject* object = scene.CreateObject("Knight");
    Animator* animator = object->AddComponent<Animator>();
    std::vector<std::string> errors;
    LogHook previous;

    void SetUp() override {
        previous = SetErrorLogHook([this](std::string_view line) { errors.emplace_back(line); });
        animator->SetController(AnimatorController::FromJson(kKnight, AnySprite));
    }
    void TearDown() override { SetErrorLogHook(previous); }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) scene.Step(kStep);
    }
    float Normalized() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

}  // namespace

TEST_F(AnimatorTest, StatesKeepTheirTimeAndFollowTriggersBoolsAndExitTimes) {
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    Steps(3);  // 3/16 s into a loop of 2/16
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.5f);
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 0.125f);
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Idle"));
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FALSE(info.IsName("Attack"));

    // A trigger takes effect in the frame it is set, is consumed, and the clip runs from its start.
    animator->SetTrigger("Attack");
    Steps(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Attack");
    EXPECT_FLOAT_EQ(Normalized(), 0);
    Steps(2);
    EXPECT_FLOAT_EQ(Normalized(), 0.5f);
    Steps(2);  // reaches its end, then leaves at the exit time
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    Steps(2);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");  // the trigger was used up

    // The bool holds the run state, at twice the speed, until it is cleared.
    animator->SetBool("IsRunning", true);
    EXPECT_TRUE(animator->GetBool("IsRunning"));
    Steps(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Run");
    Steps(1);
    EXPECT_FLOAT_EQ(Normalized(), 2.0f);  // 1/16 s at speed 2 over one frame of 1/16
    animator->SetBool("IsRunning", false);
    Steps(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");

    // Play starts a state at once from a given time; again without a time it goes on.
    EXPECT_TRUE(animator->Play("Attack", 0, 0.5f));
    EXPECT_EQ(animator->GetCurrentStateName(), "Attack");
    EXPECT_FLOAT_EQ(Normalized(), 0.5f);
    Steps(1);
    EXPECT_TRUE(animator->Play("Attack"));
    EXPECT_FLOAT_EQ(Normalized(), 0.75f);
    EXPECT_TRUE(animator->Play("Attack", -1, 0));
    EXPECT_FLOAT_EQ(Normalized(), 0);

    // A state without a clip lasts a second; a disabled animator stands still.
    animator->Play("Dead");
    Steps(4);
    EXPECT_FLOAT_EQ(Normalized(), 0.25f);
    animator->SetEnabled(false);
    Steps(4);
    EXPECT_FLOAT_EQ(Normalized(), 0.25f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Dead");
    animator->SetEnabled(true);
    Steps(4);
    EXPECT_FLOAT_EQ(Normalized(), 0.5f);

    // Names that are not there change nothing and say so once each.
    errors.clear();
    EXPECT_FALSE(animator->Play("Fly"));
    animator->SetTrigger("IsRunning");
    animator->SetBool("Jump", true);
    EXPECT_EQ(animator->GetCurrentStateName(), "Dead");
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(3).fullPathHash, 0);
    EXPECT_EQ(animator->GetCurrentStateName(7), "");
}

TEST_F(AnimatorTest, EventsCallNamedMethodsOfTheObjectsComponentsAtTheirTime) {
    Knight* knight = object->AddComponent<Knight>();
    Steps(1);  // frame 1: the idle clip's event at 0 fires on entry
    Steps(2);  // frame 2 ends on 2/16 s, where the loop comes round to 0 again
    EXPECT_EQ(knight->heard, (std::vector<std::string>{"step idle @1", "step idle @2"}));
    knight->heard.clear();

    animator->Play("Attack", 0, 0);  // frame 4 runs 1/16, frame 5 2/16 (Swing), frame 6 3/16 (the hit)
    Steps(3);
    EXPECT_EQ(knight->heard, std::vector<std::string>{"hit 7 @6"});
    ASSERT_EQ(errors.size(), 1u);  // nothing on the object has a method "Swing"
    EXPECT_NE(errors[0].find("Swing"), std::string::npos);

    // A step that ends on an event fires it, once; a long step fires every pass of a loop it crosses.
    knight->heard.clear();
    animator->Play("Attack", 0, 0);
    animator->Advance(0.1875f);
    animator->Advance(0.0625f);  // to the end, and on to Idle
    EXPECT_EQ(knight->heard, (std::vector<std::string>{"hit 7 @6", "step end @6"}));
    animator->Advance(0.25f);  // Idle at 0, 2/16 and 4/16
    EXPECT_EQ(knight->heard.size(), 5u);

    // A handler that plays another state stops the rest of the old clip's events.
    knight->heard.clear();
    errors.clear();
    knight->playOnHit = animator;
    animator->Play("Attack", 0, 0.5f);  // from 2/16: the swing at 2/16 is due first, then the hit
    animator->Advance(0.125f);          // and the end, which the hit's handler cuts off
    EXPECT_EQ(knight->heard, std::vector<std::string>{"hit 7 @6"});
    EXPECT_EQ(animator->GetCurrentStateName(), "Dead");
    EXPECT_EQ(errors.size(), 1u);  // the swing
}

TEST_F(AnimatorTest, FramesGoToTheSpriteRenderersTheirTracksName) {
    auto* own = object->AddComponent<SpriteRenderer>();
    GameObject* body = scene.CreateObject("Body", object->transform());
    auto* bodyRenderer = body->AddComponent<SpriteRenderer>();
    // A frame a sixteenth of a second: idle_1, then idle_0 as the loop comes round, then idle_1.
    for (const char* frame : {"idle_1", "idle_0", "idle_1"}) {
        Steps(1);
        EXPECT_EQ(own->sprite(), AnySprite(frame)) << frame;
        EXPECT_EQ(bodyRenderer->sprite(), nullptr);
    }
    animator->SetTrigger("Attack");
    Steps(1);  // entered at 0 this frame
    EXPECT_EQ(own->sprite(), AnySprite("hit_0"));
    Steps(3);
    EXPECT_EQ(own->sprite(), AnySprite("hit_3"));
    animator->SetBool("IsRunning", true);
    animator->Play("Run");
    Steps(1);
    EXPECT_EQ(bodyRenderer->sprite(), AnySprite("run_0"));
    EXPECT_EQ(own->sprite(), AnySprite("hit_3"));  // the run clip has no track for the object itself
}

TEST(AnimatorControllerTest, ContentMistakesAreRefusedWhenLoaded) {
    struct Case {
        const char* json;
        const char* names;
    };
    const Case cases[] = {
        {"{", "text"},
        {R"({"layers": []})", "no layers"},
        {R"({"layers": [{"name": "L", "states": []}]})", "no states"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "clip": "none"}]}]})", "no clip \"none\""},
        {R"({"clips": [{"name": "c", "frames": ["ghost"]}], "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
         "no sprite \"ghost\""},
        {R"({"clips": [{"name": "c", "frameTime": 0, "frames": ["a"]}], "layers": []})", "frameTime"},
        {R"({"clips": [{"name": "c"}], "layers": []})", "no frames"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})", "twice"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]}]})",
         "no state \"B\""},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
         "neither"},
        {R"({"parameters": [{"name": "Go", "type": "bool"}], "layers": [{"name": "L", "states": [{"name": "A",
            "transitions": [{"to": "A", "conditions": [{"trigger": "Go"}]}]}]}]})",
         "no trigger \"Go\""},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "speed": -1}]}]})", "speed"},
        {R"({"layers": [{"name": "L", "default": "Z", "states": [{"name": "A"}]}]})", "default state \"Z\""},
    };
    for (const Case& c : cases) {
        try {
            AnimatorController::FromJson(
                c.json, [](std::string_view name) { return name == "ghost" ? nullptr : AnySprite(name); });
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
}
