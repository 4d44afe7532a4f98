// Tweens on a scene stepped by hand: eases, moves and fades reaching their ends on the frame clock, loops,
// sequences, delayed calls, kill and the tie to the target's life.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using namespace engine;
namespace tw = engine::tween;

namespace {

// Steps a scene by hand with chosen deltas, so the elapsed time at each check is known and the
// value a tween should have written can be worked out from its ease. Tweens are made through the
// `tw` functions, configured by chained setters and advanced by `scene.Step`; the tests then read
// the target, or a log filled by callbacks. Callbacks and setters capture test locals by
// reference, so those locals must outlive the steps that run them. `Picture` supplies the colour
// and fill interfaces that transform tweens do not touch.
struct TweenTest : ::testing::Test {
    Scene scene;
    Transform* Thing(const char* name = "o") { return scene.CreateObject(name)->transform(); }
    void Steps(int n, float delta) {
        for (int i = 0; i < n; ++i) scene.Step(delta);
    }
};

// Stands in for an image: a component with a colour and a fill.
class Picture : public Component, public tw::IColorTarget, public tw::IFillTarget {
public:
    Color color = Color::White();
    float fill = 0;
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    float GetFillAmount() const override { return fill; }
    void SetFillAmount(float v) override { fill = v; }
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (tw::Ease e : {tw::Ease::Unset, tw::Ease::Linear, tw::Ease::InSine, tw::Ease::OutSine,
                       tw::Ease::InOutSine, tw::Ease::InQuad, tw::Ease::OutQuad, tw::Ease::InOutQuad,
                       tw::Ease::InBack, tw::Ease::OutBack, tw::Ease::InExpo, tw::Ease::OutExpo,
                       tw::Ease::InBounce, tw::Ease::OutBounce, tw::Ease::InOutBounce}) {
        EXPECT_FLOAT_EQ(tw::Evaluate(e, 0), 0) << static_cast<int>(e);
        EXPECT_FLOAT_EQ(tw::Evaluate(e, 1), 1) << static_cast<int>(e);
        // Points just inside the ends catch a curve that returns exact values at 0 and 1 but jumps
        // right beside them.
        EXPECT_NEAR(tw::Evaluate(e, 0.0001f), 0, 0.01) << static_cast<int>(e);
        EXPECT_NEAR(tw::Evaluate(e, 0.9999f), 1, 0.01) << static_cast<int>(e);
    }
    EXPECT_FLOAT_EQ(tw::Evaluate(tw::Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(tw::Evaluate(tw::Ease::Unset, 0.5f), tw::Evaluate(tw::kDefaultEase, 0.5f));
    EXPECT_GT(tw::Evaluate(tw::Ease::OutBack, 0.8f), 1.0f);  // overshoots
    EXPECT_FLOAT_EQ(tw::Evaluate(tw::Ease::InOutSine, 0.5f), 0.5f);
}

TEST_F(TweenTest, MoveStartsNextFrameAndReachesItsEnd) {
    Transform* t = Thing();
    t->SetLocalPosition({1, 2, 3});
    bool done = false;
    // `move` is a handle kept for the checks after the end; the scene's steps, not the handle,
    // drive the tween.
    tw::Tween move = tw::MoveLocalY(t, 12, 1.0f).SetEase(tw::Ease::Linear).OnComplete([&] { done = true; });
    t->SetLocalPosition({5, 2, 3});  // the start is read when it starts moving
    // The first step already counts its whole delta: y goes from 2 to 12, so a quarter of the way
    // is 2 + 10 * 0.25 = 4.5.
    scene.Step(0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 4.5f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 5);  // the other axes stay
    Steps(3, 0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 12);
    EXPECT_TRUE(done);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(move.IsComplete());
}

TEST_F(TweenTest, FadeFillAndValuesThroughTheirTargets) {
    auto* picture = scene.CreateObject("image")->AddComponent<Picture>();
    tw::Fade(picture, 0, 0.5f).SetEase(tw::Ease::Linear);
    tw::FillAmount(picture, 1, 0.5f).SetEase(tw::Ease::Linear);
    std::vector<float> values;
    // This form has no target and no getter, just a range and a setter.
    tw::To(0, 1, 0.5f, [&](float v) { values.push_back(v); }).SetEase(tw::Ease::Linear);
    scene.Step(0.25f);
    EXPECT_FLOAT_EQ(picture->color.a, 0.5f);
    EXPECT_FLOAT_EQ(picture->color.r, 1);
    EXPECT_FLOAT_EQ(picture->fill, 0.5f);
    scene.Step(0.25f);
    EXPECT_FLOAT_EQ(picture->color.a, 0);
    // Exactly two entries: the setter runs once per step, at 0.25 / 0.5 and at the end, and not
    // when the tween is created.
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(TweenTest, KilledWithItsOwnerOrTargetWithoutCallbacks) {
    GameObject* view = scene.CreateObject("view");
    // The label is a child of the view, so destroying the view also takes away the target of
    // `move`.
    Transform* label = scene.CreateObject("label", view->transform())->transform();
    int callbacks = 0;
    tw::Tween move =
        tw::MoveLocalX(label, 10, 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    // A delayed call has no target whose life could end it, so the link ties it to the view.
    tw::Tween call = tw::DelayedCall(0.5f, [&] { ++callbacks; }).SetLink(view);
    scene.Step(0.1f);
    Object::Destroy(view);
    scene.Step(0.1f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(call.IsActive());
    // Another second takes the clock past both the 0.5 s call and the 1 s move, so a survivor
    // would have raised the count.
    Steps(10, 0.1f);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    Transform* a = Thing("a");
    Transform* b = Thing("b");
    int completed = 0;
    tw::Tween ta = tw::MoveLocalX(a, 10, 1).OnComplete([&] { ++completed; });
    tw::Tween tb = tw::MoveLocalX(b, 10, 1).OnComplete([&] { ++completed; });
    scene.Step(0.1f);
    ta.Kill();
    // Passing true puts the value at its end and runs OnComplete; the plain kill above leaves the
    // value where it was and reports nothing.
    tb.Kill(true);
    EXPECT_LT(a->localPosition().x, 10);
    EXPECT_FLOAT_EQ(b->localPosition().x, 10);
    EXPECT_EQ(completed, 1);
    Steps(10, 0.1f);
    EXPECT_EQ(completed, 1);

    tw::MoveLocalX(a, 0, 1);
    tw::ScaleY(a, 2, 1);
    // The count covers both tweens just made on `a`, whatever property they drive; the one killed
    // earlier is not counted again.
    EXPECT_EQ(tw::KillTweensOf(a), 2);
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless) {
    Transform* r = Thing("restart");
    Transform* y = Thing("yoyo");
    Transform* e = Thing("endless");
    int restartDone = 0;
    tw::MoveLocalX(r, 10, 1).SetEase(tw::Ease::Linear).SetLoops(2).OnComplete([&] { ++restartDone; });
    tw::MoveLocalX(y, 10, 1).SetEase(tw::Ease::Linear).SetLoops(2, tw::LoopType::Yoyo);
    tw::Tween endless = tw::MoveLocalX(e, 10, 1).SetEase(tw::Ease::Linear).SetLoops(-1, tw::LoopType::Yoyo);
    Steps(6, 0.25f);  // 1.5 s
    EXPECT_FLOAT_EQ(r->localPosition().x, 5);
    EXPECT_FLOAT_EQ(y->localPosition().x, 5);
    // At 1.5 s both loop types read 5, so they cannot be told apart. At 1.75 s the restarted run
    // is at 7.5 while the yoyo is on its way back at 2.5.
    scene.Step(0.25f);
    EXPECT_FLOAT_EQ(r->localPosition().x, 7.5f);
    EXPECT_FLOAT_EQ(y->localPosition().x, 2.5f);
    scene.Step(0.25f);
    EXPECT_FLOAT_EQ(r->localPosition().x, 10);
    EXPECT_FLOAT_EQ(y->localPosition().x, 0);
    // Completion is reported once after the last loop, not at the end of each run.
    EXPECT_EQ(restartDone, 1);
    Steps(4, 0.25f);  // 3 s: the endless one is at its far end again
    EXPECT_FLOAT_EQ(e->localPosition().x, 10);
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, SequenceAppendsJoinsAndInsertsAtTheirTimes) {
    Transform* t = Thing();
    Transform* u = Thing("u");
    std::vector<std::string> log;
    tw::Sequence seq = tw::NewSequence();
    seq.Append(tw::MoveLocalX(t, 10, 1).SetEase(tw::Ease::Linear))
        .Join(tw::MoveLocalX(u, -10, 1).SetEase(tw::Ease::Linear))
        .AppendInterval(0.5f)
        .Append(tw::MoveLocalY(t, 4, 0.5f).SetEase(tw::Ease::Linear))  // starts from where the first left it
        .InsertCallback(1.25f, [&] { log.push_back("insert@" + std::to_string(Time::time())); })
        .AppendCallback([&] { log.push_back("end"); })
        .OnComplete([&] { log.push_back("complete"); });
    // The move and its joined partner fill 0 to 1, the interval runs to 1.5 and the last move to
    // 2.0. The callback inserted at 1.25 adds no length.
    EXPECT_DOUBLE_EQ(seq.Duration(), 2.0);
    Steps(4, 0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 10);
    EXPECT_FLOAT_EQ(u->localPosition().x, -10);
    EXPECT_TRUE(log.empty());
    scene.Step(0.25f);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "insert@" + std::to_string(1.25));
    EXPECT_FLOAT_EQ(t->localPosition().y, 0);
    // Now at 1.75 s, halfway through the 0.5 s move that began at 1.5, so y is 2.
    Steps(2, 0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 10);
    scene.Step(0.25f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 4);
    EXPECT_EQ(log, (std::vector<std::string>{log[0], "end", "complete"}));
}

TEST_F(TweenTest, SequenceOfTwoTweensOnOneValueShowsTheLaterOne) {
    // A flash: up to 0.8, hold, back to 0.
    float blend = 0;
    // The start value is read through the getter, which lets the second tween begin from the 0.8
    // left by the first.
    auto get = [&] { return blend; };
    auto set = [&](float v) { blend = v; };
    tw::Sequence flash = tw::NewSequence();
    flash.Append(tw::To(get, set, 0.8f, 0.1f).SetEase(tw::Ease::Linear))
        .AppendInterval(0.2f)
        .Append(tw::To(get, set, 0, 0.1f).SetEase(tw::Ease::Linear))
        .SetLoops(2);
    scene.Step(0.1f);
    EXPECT_FLOAT_EQ(blend, 0.8f);
    // At 0.35 s the second tween, begun at 0.3, is half done: 0.8 * 0.5 = 0.4. One run lasts 0.4
    // s.
    scene.Step(0.25f);
    EXPECT_NEAR(blend, 0.4f, 1e-5);
    scene.Step(0.05f);
    EXPECT_NEAR(blend, 0, 1e-5);
    scene.Step(0.05f);  // second run from the start values
    EXPECT_NEAR(blend, 0.4f, 1e-5);
}

TEST_F(TweenTest, DelayedCallsOnScaledOrRealTimeAndKillCancels) {
    std::vector<std::string> fired;
    tw::DelayedCall(1, [&] { fired.push_back("scaled"); });
    tw::DelayedCall(
        1, [&] { fired.push_back("real"); }, true);
    tw::Tween cancelled = tw::DelayedCall(0.5f, [&] { fired.push_back("cancelled"); });
    scene.Step(0.25f);
    cancelled.Kill();
    Time::SetTimeScale(0);
    // With the scale at 0, the real-time call goes from 0.25 to 1.25 s and fires, while the scaled
    // one stays at 0.25 and needs the three later steps to reach 1.
    Steps(4, 0.25f);
    EXPECT_EQ(fired, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    Steps(3, 0.25f);
    EXPECT_EQ(fired, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(TweenTest, FixedUpdateModeMovesOnFixedSteps) {
    Transform* t = Thing();
    tw::MoveLocalX(t, 1, 0.1f).SetEase(tw::Ease::Linear).SetUpdate(tw::UpdateType::Fixed);
    scene.Step(0.01f);  // no fixed step yet
    EXPECT_FLOAT_EQ(t->localPosition().x, 0);
    // The 0.01 left from the step before counts: 0.06 s makes three fixed steps, so 0.06 / 0.1 =
    // 0.6.
    scene.Step(0.05f);  // three fixed steps of 0.02
    EXPECT_NEAR(t->localPosition().x, 0.6f, 1e-5);
}

TEST_F(TweenTest, ShakeEndsWhereItStartedAndJumpLandsOnItsEnd) {
    // A fixed seed makes the shake's random offsets the same on each run.
    Random::InitState(7);
    Transform* t = Thing();
    t->SetLocalPosition({3, 4, 0});
    tw::ShakePosition(t, 0.5f, 3, 40, 90, true);
    scene.Step(0.1f);
    EXPECT_GT(Vector3::Distance(t->localPosition(), {3, 4, 0}), 0);
    EXPECT_LE(Vector3::Distance(t->localPosition(), {3, 4, 0}), 3.0f + 1e-4f);
    Steps(4, 0.1f);
    EXPECT_EQ(t->localPosition(), (Vector3{3, 4, 0}));

    GameObject* ui = scene.CreateObject("bar");
    RectTransform* rect = ui->MakeRect();
    float highest = 0;
    // Start and end are the same point, so whatever height is seen comes from the jump itself,
    // which peaks at 15 halfway, after 0.25 s.
    tw::JumpAnchored(rect, {0, 0}, 15, 1, 0.5f).OnUpdate([&] {
        highest = std::max(highest, rect->anchoredPosition.y);
    });
    Steps(5, 0.05f);
    EXPECT_NEAR(highest, 15, 1e-4);
    Steps(5, 0.05f);
    EXPECT_EQ(rect->anchoredPosition, (Vector2{0, 0}));
}

TEST_F(TweenTest, CallbackErrorKillsOnlyThatTween) {
    std::vector<std::string> errors;
    LogHook previous = SetErrorLogHook([&](std::string_view m) { errors.emplace_back(m); });
    Transform* t = Thing();
    tw::Tween bad = tw::To(0, 1, 1, [](float) { throw std::runtime_error("bad step"); });
    tw::MoveLocalX(t, 1, 0.2f).SetEase(tw::Ease::Linear);
    Steps(2, 0.1f);
    // The hook writes to a local vector, so the previous one goes back before the ASSERT below,
    // which can leave the test early.
    SetErrorLogHook(previous);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_FLOAT_EQ(t->localPosition().x, 1);
    // Two steps ran but one error was logged: the tween was dead before it could throw a second
    // time.
    ASSERT_EQ(errors.size(), 1u);
}

}  // namespace
