// The world's sky: the time of day from the shared clock, the sun and moon windows, the night flag and the
// 30-second cross-fades, the cloud layers; and the weather schedule drawn from the UTC date.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <vector>

#include "characters/UserCharacterController.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/foundation/CultureScope.h"
#include "tests/support/PixelScene.h"
#include "world/DayNightCycle.h"
#include "world/GameController.h"
#include "world/effects/CloudScript.h"
#include "world/effects/EffectCameraController.h"
#include "world/effects/SceneEffects.h"
#include "world/effects/WeatherControllerView.h"
#include "world/page/GameWorldHomePageView.h"

namespace {

// 2027-01-15 08:00:00 UTC, a full hour.
constexpr int64_t kHour = 1800000000 - 1800000000 % 3600;

// Because kHour is a full hour, the arguments are the minute and second the clock shows: At(45, 1)
// is kHour plus 2701 seconds.
int64_t At(int minute, int second = 0) {
    return kHour + minute * 60 + second;
}

// A frame's time is capped at a third of a second, so long waits go by in short frames.
void Advance(engine::Scene& scene, float seconds) {
    // A wait of 1.5 seconds becomes six frames of 0.25, and a remainder gets one shorter frame.
    // The small limit keeps float rounding from adding an almost empty frame at the end.
    for (; seconds > 1e-4f; seconds -= 0.25f) scene.Step(std::min(seconds, 0.25f));
}

// A scene with the world controller, the shared clock stopped where the test puts it and the sky as the
// shell builds it: two backgrounds, stars, a sun and a moon.
class Sky : public ::testing::Test {
protected:
    void SetUp() override {
        // The time of day is static, so a value left by another test would decide how this sky
        // starts. Here -1 means that no clock has been read yet.
        DayNightCycle::timeOfDay = -1;
        world = scene.CreateObject("GameController")->AddComponent<GameController>();
    }
    void TearDown() override { DayNightCycle::timeOfDay = -1; }

    engine::SpriteRenderer* Renderer(const char* name, engine::Transform* parent) {
        return scene.CreateObject(name, parent)->AddComponent<engine::SpriteRenderer>();
    }

    // Builds the sky under one object and keeps its parts in the fixture's fields. The parts are
    // assigned before the first Step, which is when the sky starts. Leaving out the stars or the
    // sun and moon keeps those pointers null, both here and in the cycle.
    DayNightCycle* MakeCycle(bool withStars = true, bool withSunAndMoon = true) {
        auto* object = scene.CreateObject("DayNightCycle");
        cycle = object->AddComponent<DayNightCycle>();
        day = Renderer("Day", object->transform());
        night = Renderer("Night", object->transform());
        cycle->_backgroundRendererDay = day;
        cycle->_backgroundRendererNight = night;
        if (withStars) cycle->_stars = stars = scene.CreateObject("Stars", object->transform());
        if (withSunAndMoon) {
            cycle->Sun = sun = scene.CreateObject("Sun", object->transform());
            cycle->Moon = moon = scene.CreateObject("Moon", object->transform());
        }
        return cycle;
    }

    // The clock stands still until it is set again, whatever the scene steps. A fade can therefore
    // run for thirty seconds of frames while the time of day does not change.
    void ClockAt(int64_t unixSeconds) { culture.StopClockAt(unixSeconds); }

    // Declared before the scene, so it is destroyed after it and the stopped clock outlasts the
    // objects that read it.
    testing_support::CultureScope culture{"en-US"};
    engine::Scene scene;
    GameController* world = nullptr;
    DayNightCycle* cycle = nullptr;
    engine::SpriteRenderer* day = nullptr;
    engine::SpriteRenderer* night = nullptr;
    engine::GameObject* stars = nullptr;
    engine::GameObject* sun = nullptr;
    engine::GameObject* moon = nullptr;
};

// One real hour plays a full day, so clock seconds count 24 times: 15:00 is 900 * 24 = 21600 and
// 15:01 is 21624. Both edges belong to the period that is ending: 21600 is still night and 64800
// is still day.
TEST_F(Sky, NightFallsAfterFortyFiveMinutesAndEndsAfterFifteen) {
    struct Case {
        int minute, second;
        float t;
        bool night;
    };
    const Case cases[] = {
        {15, 0, 21600, true}, {15, 1, 21624, false}, {45, 0, 64800, false},
        {45, 1, 64824, true}, {0, 0, 0, true},
    };
    bool first = true;
    for (const auto& c : cases) {
        // The previous round destroyed the controller, so a new one is made and the time of day is
        // unset again. The first round already has both from the framework.
        if (!first) SetUp();
        first = false;
        ClockAt(At(c.minute, c.second));
        MakeCycle();
        scene.Step(0.1f);
        EXPECT_FLOAT_EQ(DayNightCycle::timeOfDay, c.t) << c.minute << ":" << c.second;
        EXPECT_EQ(world->IsNightProperty.Value(), c.night) << c.minute << ":" << c.second;
        // The cycle goes first because it subscribes to properties of the controller.
        engine::Object::DestroyImmediate(cycle->gameObject());
        engine::Object::DestroyImmediate(world->gameObject());
    }
}

TEST_F(Sky, SunAndMoonFollowTheirWindows) {
    struct Case {
        float t;
        bool keyboard;
        float sunY, moonY;
    };
    // Defaults: down at -2.3, up at 6, so a window's middle is 1.85; the keyboard lifts by 0.5.
    const Case cases[] = {
        {25200 + 24, false, -2.3f + 8.3f * 24 / 3600, -2.3f},  // sunrise starts
        {27000, false, 1.85f, -2.3f},                          // sunrise, middle
        {27000, true, 2.35f, -2.3f},                           // a moving sun is lifted
        {28800, false, 6, -2.3f},                              // sunrise ends
        {40000, true, 6, -2.3f},                               // a sun at rest is not lifted
        {63000, false, 1.85f, -2.3f},                          // sunset, middle
        {70000, false, -2.3f, -2.3f},
        {77400, true, -2.3f, 2.35f},  // moonrise, middle, lifted
        {80000, false, -2.3f, 6},
        {1000, true, -2.3f, 6},        // the moon at rest before 04:00
        {-1, false, -2.3f, 6},         // an unset clock counts as before 04:00
        {16200, false, -2.3f, 1.85f},  // moonset, middle
        {20000, false, -2.3f, -2.3f},
    };
    // Sunrise runs from 25200 to 28800. Its middle, 27000, is half of the 8.3 rise above -2.3,
    // which gives 1.85, or 2.35 with the keyboard's lift of 0.5.
    MakeCycle();
    cycle->_positionWhenKeyboardShow = 0.5f;
    for (const auto& c : cases) {
        DayNightCycle::timeOfDay = c.t;
        cycle->_isShowingKeyBoard = c.keyboard;
        // Called directly, without a scene step, so no update can replace the chosen time with the
        // one from the clock.
        cycle->SunMoonPosition();
        EXPECT_NEAR(sun->transform()->localPosition().y, c.sunY, 1e-4) << c.t;
        EXPECT_NEAR(moon->transform()->localPosition().y, c.moonY, 1e-4) << c.t;
        // The sideways position is the same in all the rows; only the height follows the time.
        EXPECT_FLOAT_EQ(sun->transform()->localPosition().x, 3) << c.t;
    }
    // 04:00 exactly is in no window: both stay where they were.
    sun->transform()->SetLocalPosition({7, 8, 1});
    // These values differ from any height or sideways position the windows give, so a write by the
    // call below would show.
    moon->transform()->SetLocalPosition({9, 10, 1});
    DayNightCycle::timeOfDay = 14400;
    cycle->SunMoonPosition();
    EXPECT_FLOAT_EQ(sun->transform()->localPosition().y, 8);
    EXPECT_FLOAT_EQ(moon->transform()->localPosition().x, 9);
}

TEST_F(Sky, AnUnsetClockStartsBothAtNightAndCloudsThenWait) {
    auto* clouds = scene.CreateObject("Clouds")->AddComponent<CloudScript>();
    auto* cloudDay = Renderer("CloudDay", clouds->transform());
    auto* cloudNight = Renderer("CloudNight", clouds->transform());
    clouds->_backgroundRendererDay = cloudDay;
    clouds->_backgroundRendererNight = cloudNight;
    // The renderers were assigned after the component was added. Switching it off and on lets it
    // start again with them in place.
    clouds->SetEnabled(false);
    clouds->SetEnabled(true);
    // With the cap on frame time these forty frames make about 13 seconds, not 40. No cycle exists
    // yet, so nothing reads the clock and the time of day stays at -1, which the clouds take as
    // night.
    for (int i = 0; i < 40; ++i) scene.Step(1);
    EXPECT_TRUE(clouds->_isNight);
    EXPECT_TRUE(cloudNight->gameObject()->activeSelf());
    EXPECT_FALSE(cloudDay->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(cloudNight->color().a, 1);

    // The sky starts by the time of day it finds, before its first update reads the clock.
    ClockAt(At(0));
    MakeCycle();
    scene.Step(0.1f);
    // Minute 0 gives a time of 0, which is night as well, so the first update agrees with the
    // unset start. A single frame of 0.1 seconds is enough for the final look, so no fade runs at
    // the start.
    EXPECT_TRUE(world->IsNightProperty.Value());
    EXPECT_TRUE(stars->activeSelf());
    EXPECT_TRUE(night->gameObject()->activeSelf());
    EXPECT_FALSE(day->gameObject()->activeSelf());
}

TEST_F(Sky, WithoutStarsTheSkyNeverStartsAndWithoutSunOrMoonItRemovesItself) {
    ClockAt(At(30));
    MakeCycle(/*withStars=*/false);
    // At 43200 the sun would be moved to its top height of 6. Staying at 8 shows that positioning
    // is skipped while the sky has not started.
    sun->transform()->SetLocalPosition({7, 8, 0});
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_FALSE(cycle->_isInit);
    EXPECT_FLOAT_EQ(DayNightCycle::timeOfDay, 43200);  // the clock is still read
    EXPECT_FLOAT_EQ(sun->transform()->localPosition().y, 8);
    EXPECT_FALSE(world->IsNightProperty.Value());

    engine::Object::DestroyImmediate(cycle->gameObject());
    auto* lonely = scene.CreateObject("Lonely")->AddComponent<DayNightCycle>();
    // The raw pointer could not tell that the object is gone; the Ref turns false when it is
    // destroyed.
    engine::Ref<engine::GameObject> object = lonely->gameObject();
    // This component has neither sun nor moon, so starting it makes it remove its own object,
    // which is gone after the next step.
    lonely->StartAndInitTime();
    scene.Step(0.1f);
    EXPECT_FALSE(object);
}

TEST_F(Sky, StartAndInitTimeKeepsOneSubscriptionOfEachKind) {
    MakeCycle();
    int inits = 0;
    // Counts the starts: no frame is stepped in this test, so the three direct calls account for
    // all three.
    auto counting = cycle->ForInitIObservable().Subscribe([&inits](const engine::rx::Unit&) { ++inits; });
    cycle->StartAndInitTime();
    // These copies still refer to the first subscriptions after the cycle has replaced its own
    // handles, so they can report that the old ones were disposed.
    const auto firstKeyboard = cycle->_disposableForKeyboardHeight;
    const auto firstMode = cycle->_disposableForMode;
    cycle->StartAndInitTime();
    cycle->StartAndInitTime();
    EXPECT_EQ(inits, 3);
    EXPECT_TRUE(firstKeyboard.IsDisposed());
    EXPECT_TRUE(firstMode.IsDisposed());
    EXPECT_FALSE(cycle->_disposableForKeyboardHeight.IsDisposed());

    // The keyboard counts as shown only above a height of 10: 11 sets the flag and exactly 10
    // clears it.
    world->KeyBoardHeight.SetValue(11);
    EXPECT_TRUE(cycle->_isShowingKeyBoard);
    world->KeyBoardHeight.SetValue(10);
    EXPECT_FALSE(cycle->_isShowingKeyBoard);

    engine::Object::DestroyImmediate(cycle->gameObject());
    // A second subscription left behind by the repeated starts would still be counted here.
    EXPECT_FALSE(world->KeyBoardHeight.HasObservers());
    counting.Dispose();
}

TEST_F(Sky, NightIsPublishedOnceAndTheFadesEndWithTheStars) {
    ClockAt(At(30));
    // Gives 43200, midday. With the unset value of -1 the sky would start at night and the change
    // below would not happen.
    DayNightCycle::timeOfDay = DayNightCycle::TimeOfDayAt(30, 0);  // as the login leaves it
    MakeCycle();
    std::vector<bool> published;
    auto listening =
        world->IsNightProperty.Subscribe([&published](const bool& v) { published.push_back(v); });
    scene.Step(0.1f);
    EXPECT_FALSE(stars->activeSelf());
    // Subscribing and the first daytime frame together give a single false, so an unchanged value
    // is not published again.
    ASSERT_EQ(published, std::vector<bool>{false});

    ClockAt(At(45, 1));
    // The night flag changes in the first frame past the edge, while the pictures take thirty
    // seconds to follow.
    scene.Step(0.1f);
    EXPECT_EQ(published, (std::vector<bool>{false, true}));
    EXPECT_TRUE(night->gameObject()->activeSelf());
    // On a straight line the alpha is now about 29 / 30, or 0.967, which lies between the limits
    // of 0.9 and 0.983. The stars and the day picture must still be unchanged.
    Advance(scene, 29);
    // On a straight line: an eased fade would be all but done by now.
    EXPECT_GT(night->color().a, 27.0f / 30);
    EXPECT_LT(night->color().a, 29.5f / 30);
    EXPECT_FALSE(stars->activeSelf());
    EXPECT_TRUE(day->gameObject()->activeSelf());
    // This brings the total to about 30.5 seconds, just past the end of the fade. Only then do the
    // stars appear and the day picture go.
    Advance(scene, 1.5f);
    EXPECT_TRUE(stars->activeSelf());
    EXPECT_FALSE(day->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(night->color().a, 1);
    // The end of the fade publishes nothing more.
    EXPECT_EQ(published.size(), 2u);

    // In edit mode the sky's furniture hides, and comes back with the stars at night.
    cycle->StartAndInitTime();
    // The stars were on just before this call, so finding them off shows that edit mode hid them
    // and not the time of day.
    world->ShowBagAndEditUI(false);
    EXPECT_FALSE(sun->activeSelf());
    EXPECT_FALSE(stars->activeSelf());
    world->HideBagAndEditUI();
    EXPECT_TRUE(moon->activeSelf());
    EXPECT_TRUE(stars->activeSelf());
    // The callback writes to a local vector, so it is disconnected before that vector goes away.
    listening.Dispose();
}

// Checks the fade by what reaches the screen, where the other tests look only at flags and alpha
// values.
TEST_F(Sky, DayAndNightDrawDifferentBackgrounds) {
    engine::sdl::OffscreenRenderer renderer(40, 20);
    testsupport::AddPixelCamera(scene, 40, 20);
    const engine::Color32 blue{120, 200, 250, 255}, navy{20, 30, 80, 255};
    auto* dayBackground = testsupport::AddSprite(scene, testsupport::SolidTexture(40, 20, blue), 0, 0);
    auto* nightBackground =
        testsupport::AddSprite(scene, testsupport::SolidTexture(40, 20, navy), 0, 0, "Default", 1);
    auto* object = scene.CreateObject("DayNightCycle");
    cycle = object->AddComponent<DayNightCycle>();
    cycle->_backgroundRendererDay = dayBackground;
    cycle->_backgroundRendererNight = nightBackground;
    // Plain empty objects are enough, but they must be there: without stars the sky does not
    // start, and without a sun or moon it removes itself.
    cycle->_stars = scene.CreateObject("Stars");
    cycle->Sun = scene.CreateObject("Sun");
    cycle->Moon = scene.CreateObject("Moon");

    // Each call renders the scene afresh and reads the middle of the 40 by 20 picture.
    auto pixel = [&] {
        renderer.Render(scene);
        return testsupport::PixelAt(*renderer.Capture(), 20, 10);
    };
    // Allows a difference of 3 per colour channel, since blending and rounding need not give the
    // exact source colour.
    auto near = [](engine::Color32 a, engine::Color32 b) {
        return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
    };
    ClockAt(At(30));
    DayNightCycle::timeOfDay = DayNightCycle::TimeOfDayAt(30, 0);
    scene.Step(0.1f);
    EXPECT_TRUE(near(pixel(), blue));
    ClockAt(At(50));
    // Minute 50 gives 72000, which is night, and 32 seconds is longer than the fade, so only the
    // night picture should remain.
    Advance(scene, 32);
    EXPECT_TRUE(near(pixel(), navy));
}

TEST_F(Sky, TheShellSkyShowsOnlyInARoomAndTheLayersReachTheWorldController) {
    auto* rig = scene.CreateObject("Main Camera");
    // The sky is built two levels below the object with this tag, which the parent check below
    // confirms.
    rig->tag = "MainCamera";
    rig->AddComponent<engine::Camera>();
    const SceneEffectObjects built = BuildSceneEffects(scene, *world);
    ASSERT_TRUE(built.dayNight && built.overlays);
    EXPECT_EQ(world->EffectCameraController.Get(), built.overlays);
    EXPECT_EQ(built.dayNight->gameObject()->transform()->parent()->parent(), rig->transform());
    // The visible parts are reached through the sun's parent, since that group is what gets
    // switched. It comes back in a later frame, so the code that switches it keeps running while
    // the group is hidden.
    engine::GameObject* art = built.dayNight->Sun->transform()->parent()->gameObject();
    scene.Step(0.1f);
    EXPECT_FALSE(art->activeSelf());
    // An avatar off a world page (the landing page's) shows no sky; one on a world page does.
    world->UserCharacterController = scene.CreateObject("Landing")->AddComponent<UserCharacterController>();
    scene.Step(0.1f);
    EXPECT_FALSE(art->activeSelf());
    auto* page = scene.CreateObject("WorldPage");
    page->AddComponent<GameWorldHomePageView>();
    // The avatar is placed below the page object, and that parent is the difference from the
    // landing avatar above.
    world->UserCharacterController =
        scene.CreateObject("Own", page->transform())->AddComponent<UserCharacterController>();
    scene.Step(0.1f);
    EXPECT_TRUE(art->activeSelf());
    engine::Object::Destroy(world->UserCharacterController->gameObject());
    // Two steps leave one frame for the destroy to take effect and another for the sky to notice
    // that the avatar is gone.
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_FALSE(art->activeSelf());
    // Every layer starts hidden.
    for (auto* layer : {built.overlays->_darkOverlay.Get(), built.overlays->_mistObject.Get(),
                        built.overlays->_rainObject.Get(), built.overlays->_leafEffect.Get(),
                        built.overlays->_gasEffect.Get()})
        EXPECT_FALSE(layer->activeSelf()) << layer->Name();
}

// ---- Weather ----

class Weather : public ::testing::Test {
protected:
    // Midnight UTC of a date.
    static int64_t Midnight(int year, int month, int day) {
        std::tm tm{};
        // The tm structure counts years from 1900 and months from 0, so 18 December 2026 is stored
        // as 126, 11 and 18. timegm reads it as UTC, so the machine's time zone does not shift the
        // date.
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        return static_cast<int64_t>(timegm(&tm));
    }

    WeatherControllerView* Make(bool isHour) {
        auto* object = scene.CreateObject("Weather");
        // The object stays inactive while the mode and the particles are set, because the view
        // draws its schedule when it becomes active. Activated earlier, it would draw in the wrong
        // mode.
        object->SetActive(false);
        auto* view = object->AddComponent<WeatherControllerView>();
        view->isHour = isHour;
        view->_particleSystemWeather = particles =
            scene.CreateObject("Rain", object->transform())->AddComponent<engine::ParticleSystem>();
        // With this off, particles that are playing were started by the view or by the test
        // itself.
        particles->playOnAwake = false;
        object->SetActive(true);
        return view;
    }

    testing_support::CultureScope culture{"en-US"};
    engine::Scene scene;
    engine::ParticleSystem* particles = nullptr;
};

TEST_F(Weather, TheSeedIsTheDateWrittenOut) {
    // The day, month and year are joined as decimal digits without leading zeros: 18, 12 and 2026
    // give 18122026, while 5, 1 and 2026 give 512026.
    EXPECT_EQ(WeatherControllerView::DateSeed(18, 12, 2026), 18122026u);
    EXPECT_EQ(WeatherControllerView::DateSeed(5, 1, 2026), 512026u);
    // Without padding two dates can share a seed: 1 November and 11 January both give 1112026. The
    // test uses such a pair to get equal schedules from different days.
    EXPECT_EQ(WeatherControllerView::DateSeed(1, 11, 2026), WeatherControllerView::DateSeed(11, 1, 2026));

    // The same seed gives the same schedule, and the shared random source is left alone.
    engine::Random::InitState(99);
    // The first number after seeding with 99 is kept as a reference. The source is then seeded
    // again, and if the views had used it, the draw at the end would differ.
    const int sharedFirst = engine::Random::Range(0, 1000000);
    engine::Random::InitState(99);
    // The two clocks stand at 01:00 and 02:00, so equal lists also show that the hour does not
    // enter the seed.
    culture.StopClockAt(Midnight(2026, 11, 1) + 3600);
    auto* november = Make(true);
    culture.StopClockAt(Midnight(2026, 1, 11) + 7200);
    auto* january = Make(true);
    EXPECT_EQ(november->_listHourShowEffect, january->_listHourShowEffect);
    EXPECT_EQ(engine::Random::Range(0, 1000000), sharedFirst);
}

TEST_F(Weather, HourModeDrawsTenHoursAndBlockModeSixBlocks) {
    culture.StopClockAt(Midnight(2026, 12, 18));
    auto* hours = Make(true);
    // A set drops duplicates, so ten entries in both the list and the set mean ten different
    // hours.
    const std::set<int> distinct(hours->_listHourShowEffect.begin(), hours->_listHourShowEffect.end());
    EXPECT_EQ(hours->_listHourShowEffect.size(), 10u);
    EXPECT_EQ(distinct.size(), 10u);
    // The set is sorted, so its first and last entries are enough to check the whole range.
    EXPECT_GE(*distinct.begin(), 0);
    EXPECT_LT(*distinct.rbegin(), 24);

    auto* blocks = Make(false);
    const auto& minutes = blocks->_listMinuteShowEffect;
    // Six blocks of five minutes make 30 entries. This is an assert because the loop below reads
    // five entries at a time and relies on the length.
    ASSERT_EQ(minutes.size(), 30u);
    std::set<int> starts;
    for (size_t i = 0; i < minutes.size(); i += 5) {
        // A block starts on a multiple of five and runs on without gaps: a start of 35 gives 35,
        // 36, 37, 38 and 39.
        EXPECT_EQ(minutes[i] % 5, 0);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(minutes[i + static_cast<size_t>(k)], minutes[i] + k);
        starts.insert(minutes[i]);
    }
    EXPECT_EQ(starts.size(), 6u);
    // A start below 60 that is a multiple of five is at most 55, so the last minute of a block
    // cannot pass 59.
    EXPECT_LT(*starts.rbegin(), 60);
}

TEST_F(Weather, AChangeShowsWithinThirtySecondsAndPlaysOnlyOnAChange) {
    const int64_t day = Midnight(2026, 12, 18);
    culture.StopClockAt(day);
    auto* view = Make(false);
    // A reference, not a copy, so it keeps showing the view's own list.
    const auto& minutes = view->_listMinuteShowEffect;
    // Finds the first listed and the first unlisted minute. Both exist, since 30 of the 60 minutes
    // are listed.
    int on = -1, off = -1;
    for (int m = 0; m < 60; ++m) {
        const bool listed = std::find(minutes.begin(), minutes.end(), m) != minutes.end();
        if (listed && on < 0) on = m;
        if (!listed && off < 0) off = m;
    }
    ASSERT_GE(on, 0);
    ASSERT_GE(off, 0);
    // Block mode: the same minutes of any hour.
    culture.StopClockAt(day + 5 * 3600 + off * 60);
    // Switching the object off and on makes the view look at the clock at once and starts its
    // thirty-second wait afresh, so the 29 seconds below count from here.
    view->gameObject()->SetActive(false);
    view->gameObject()->SetActive(true);
    EXPECT_FALSE(view->_isShowingWeather);

    culture.StopClockAt(day + 5 * 3600 + on * 60);
    // The clock already shows a listed minute, but the view has not looked again yet. The next 1.5
    // seconds take it past the thirty-second mark, and it notices the change.
    Advance(scene, 29);
    EXPECT_FALSE(particles->isPlaying());
    Advance(scene, 1.5f);
    EXPECT_TRUE(view->_isShowingWeather);
    EXPECT_TRUE(particles->isPlaying());

    // A disable and re-enable while still due plays nothing anew: the particles keep their run.
    particles->Stop();
    view->gameObject()->SetActive(false);
    view->gameObject()->SetActive(true);
    EXPECT_TRUE(view->_isShowingWeather);
    // The view already counted the weather as showing, so it saw no change and did not call Play.
    // The particles were stopped by hand to make such a call visible.
    EXPECT_FALSE(particles->isPlaying());

    culture.StopClockAt(day + 5 * 3600 + off * 60);
    // Started again by hand, so that their stopping below must come from the view when the weather
    // ends.
    particles->Play();
    Advance(scene, 31);
    EXPECT_FALSE(view->_isShowingWeather);
    EXPECT_FALSE(particles->isPlaying());
}

}  // namespace
