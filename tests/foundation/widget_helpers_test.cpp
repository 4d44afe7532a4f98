// The widget and world-sprite helpers on a scene stepped by hand, with the recording services for the mail.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/ButtonPressByPointer.h"
#include "foundation/GrayOuter.h"
#include "foundation/OpenHyperlinks.h"
#include "foundation/ReactivePropertyImage.h"
#include "foundation/ReplaceInputLinefeed.h"
#include "foundation/SoundPlayer.h"
#include "foundation/SpriteButton.h"
#include "foundation/SwipeInput.h"
#include "foundation/ToggleGrayout.h"
#include "foundation/ToggleImage.h"
#include "services/Registry.h"
#include "services/SystemDescription.h"
#include "services/recording/RecordingLinkOpener.h"
#include "shell/CommonSeSoundCache.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/UiScene.h"
#include "world/GameController.h"

using namespace engine;
using testsupport::UiScene;

namespace {

struct SpriteButtonTest : ::testing::Test {
    Scene scene;
    GameObject* door = scene.CreateObject("Door");
    SpriteRenderer* sprite = door->AddComponent<SpriteRenderer>();
    BoxCollider2D* collider = door->AddComponent<BoxCollider2D>();
    Utils::SpriteButton* button = door->AddComponent<Utils::SpriteButton>();
};

TEST_F(SpriteButtonTest, APressOnTheColliderPublishesTheObjectsPosition) {
    button->SetCollider2D(2, 3, 0, 1, 2, 0, 0.5f);
    EXPECT_EQ(button->SpriteButtonCollider(), collider);
    EXPECT_EQ(collider->size, (Vector2{1, 2}));
    std::vector<Vector3> taps;
    button->OnSpriteClickObservable().Subscribe([&](Vector3 at) { taps.push_back(at); });
    Physics2D::PointerDown({5, 3});        // beside it
    Physics2D::PointerDown({2.4f, 4.4f});  // inside, thanks to the offset
    EXPECT_EQ(taps, (std::vector<Vector3>{{2, 3, 0}}));
}

TEST_F(SpriteButtonTest, TheDoorEffectHoldsTheFloorsForOneSecond) {
    sprite->SetEnabled(false);
    button->ShowEffectOpen();
    struct Row {
        float at;
        bool moving;
        bool shown;
    };
    const Row rows[] = {{0, true, true},
                        {0.25f, true, true},
                        {0.5f, true, false},
                        {0.75f, true, false},
                        {1.0f, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.at);
        if (row.at > 0) scene.Step(0.25f);
        EXPECT_EQ(GameController::Instance()->IsMovingFloors, row.moving);
        EXPECT_EQ(sprite->enabled(), row.shown);
    }
}

TEST(ButtonPressByPointerTest, APressThatSlidesOffEndsAsARelease) {
    UiScene ui;
    engine::audio::AudioMixer::Instance().SetDevice(std::make_unique<engine::audio::NullAudioDevice>(1000));
    auto* player = Sound::SoundPlayer::Instance();
    CommonSeSoundCache::Instance().Add(
        "Se_Common_0001",
        engine::audio::AudioClip::Create("Se_Common_0001", 1, 1000, std::vector<float>(500, 0.5f)));
    player->SetSoundEffects({{Sound::CommonSoundType::Se_Common_0001}});

    auto* canvas = ui.AddCanvas("Canvas");
    auto* press = ui.AddImage(canvas->transform(), "Button", {0, 0, 100, 100})
                      ->gameObject()
                      ->AddComponent<Utils::ButtonPressByPointer>();
    press->_soundType = Sound::CommonSoundType::Se_Common_0001;
    std::vector<std::string> events;
    press->OnClickDownEvent.Subscribe([&] { events.push_back("down"); });
    press->OnClickUpEvent.Subscribe([&] { events.push_back("up"); });

    ui.input.Press({50, 50});
    ui.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"down"}));
    EXPECT_TRUE(player->SoundManager()->System().IsPlaying("Se", "common"));
    ui.input.MoveTo({200, 50});
    ui.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));  // left it
    ui.input.Release();
    ui.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "up"}));  // lifted

    engine::audio::AudioMixer::Instance().SetDevice(nullptr);
}

TEST(SwipeInputTest, OneSwipePerTouchPastAQuarterOfTheScreenWithinTheTimeOut) {
    struct Case {
        Vector2 start, end;
        int frames;  // of 0.1 s between the touch's start and its end
        bool widthReference;
        Vector2 swipe;
    };
    // A 400 x 300 screen: a quarter of the width is 100 pixels, of the height 75.
    const Case cases[] = {
        {{100, 100}, {201, 110}, 2, true, {1, 0}},
        {{300, 100}, {150, 60}, 2, true, {-1, 0}},
        {{100, 50}, {90, 260}, 2, true, {0, 1}},  // screen y grows upwards
        {{100, 250}, {100, 100}, 2, true, {0, -1}},
        {{100, 100}, {200, 100}, 2, true, {0, 0}},   // not more than a quarter
        {{100, 100}, {220, 220}, 2, true, {0, 1}},   // equal moves count as vertical
        {{100, 100}, {190, 100}, 2, false, {1, 0}},  // against the height
        {{100, 100}, {300, 100}, 6, true, {0, 0}},   // too slow
        {{100, 100}, {300, 100}, 4, true, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end << " in " << c.frames << " frames");
        UiScene ui;
        auto* swipe = ui.scene.CreateObject("Swipe")->AddComponent<Utils::SwipeInput>();
        swipe->widthReference = c.widthReference;
        std::vector<Vector2> heard;
        swipe->OnSwipe.Subscribe([&](Vector2 d) { heard.push_back(d); });
        ui.input.Press(c.start);
        ui.Frame(0.1f);
        for (int i = 1; i < c.frames; ++i) ui.Frame(0.1f);
        ui.input.ReleaseAt(c.end);
        ui.Frame(0.1f);
        EXPECT_EQ(swipe->Direction(), c.swipe);
        EXPECT_EQ(heard.size(), c.swipe == Vector2{} ? 0u : 1u);
        ui.Frame(0.1f);
        EXPECT_EQ(swipe->Direction(), Vector2{});
    }

    // A second finger cancels the swipe in progress.
    UiScene ui;
    auto* swipe = ui.scene.CreateObject("Swipe")->AddComponent<Utils::SwipeInput>();
    ui.input.Press({100, 100}, 1);
    ui.Frame(0.1f);
    ui.input.Press({300, 200}, 2);
    ui.Frame(0.1f);
    ui.input.ReleaseAt({300, 200}, 2);
    ui.Frame(0.1f);
    ui.input.ReleaseAt({300, 100}, 1);
    ui.Frame(0.1f);
    EXPECT_EQ(swipe->Direction(), Vector2{});
}

TEST(ReactivePropertyImageTest, OnlyTheNewestValuesSpriteIsShown) {
    UiScene ui;
    auto* canvas = ui.AddCanvas("Canvas");
    auto* image =
        ui.AddRect(canvas->transform(), "Icon", {0, 0, 10, 10})->AddComponent<Utils::ReactivePropertyImage>();
    image->gameObject()->SetActive(false);
    std::map<int, engine::rx::Subject<std::shared_ptr<Sprite>>> loads;
    rx::ReactiveProperty<int> itemId(1);
    image->SetData<int>(itemId, [&](const int& id) { return loads[id].AsObservable(); });
    itemId.SetValue(2);  // while the first is still loading

    auto first = Sprite::Create({0, 0, 4, 4}, {0.5f, 0.5f});
    auto second = Sprite::Create({0, 0, 8, 8}, {0.5f, 0.5f});
    loads[2].OnNext(second);
    loads[1].OnNext(first);  // late: that load was cancelled
    EXPECT_EQ(image->sprite(), second);
    EXPECT_TRUE(image->gameObject()->activeSelf());

    Object::DestroyImmediate(image->gameObject());
    EXPECT_FALSE(itemId.HasObservers());
    EXPECT_FALSE(loads[2].HasObservers());
}

TEST(GrayOuterTest, ColoursEveryGraphicOrOnlyImagesWithASprite) {
    for (bool setOnly : {false, true}) {
        SCOPED_TRACE(setOnly);
        UiScene ui;
        auto* canvas = ui.AddCanvas("Canvas");
        auto* button = ui.AddImage(canvas->transform(), "Button", {0, 0, 50, 50});
        button->SetSprite(Sprite::Create({0, 0, 4, 4}, {0.5f, 0.5f}));
        auto* blank = ui.AddImage(button->transform(), "Blank", {0, 0, 10, 10});
        blank->SetColor({1, 1, 1, 0.3f});
        auto* outer = button->gameObject()->AddComponent<Utils::GrayOuter>();
        outer->SetValidSettedImageOnly(setOnly);
        ui.Frame();
        outer->SetGrayOutMode(true);
        EXPECT_EQ(button->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
        EXPECT_EQ(blank->color(), (setOnly ? Color{1, 1, 1, 0.3f} : Color{0.5f, 0.5f, 0.5f, 1}));
        outer->SetGrayOutMode(false);
        EXPECT_EQ(button->color(), Color::White());
    }
}

TEST(ToggleLooksTest, TheOffLookFollowsTheToggleAndAnUnusableOneIsGrey) {
    UiScene ui;
    auto* canvas = ui.AddCanvas("Canvas");
    auto* background = ui.AddImage(canvas->transform(), "Tab", {0, 0, 80, 40});
    auto* offGraphic = ui.AddImage(background->transform(), "Off", {0, 0, 80, 40});
    GameObject* onLabel = ui.AddRect(background->transform(), "OnLabel", {0, 0, 80, 40});
    auto* label = onLabel->AddComponent<ui::Text>();
    GameObject* tab = background->gameObject();
    auto* toggle = tab->AddComponent<ui::Toggle>();
    auto* look = tab->AddComponent<Utils::ToggleImage>();
    look->OffGraphic = offGraphic;
    look->OffText = onLabel;
    auto* grey = tab->AddComponent<Utils::ToggleGrayout>();
    grey->ToggleImage = background;
    grey->ToggleText = label;
    grey->GrayOutColor = {0.4f, 0.4f, 0.4f, 1};
    toggle->SetInteractable(false);
    ui.Frame();
    EXPECT_TRUE(offGraphic->enabled());
    EXPECT_FALSE(onLabel->activeSelf());
    EXPECT_EQ(background->color(), (Color{0.4f, 0.4f, 0.4f, 1}));
    EXPECT_EQ(label->color(), (Color{0.4f, 0.4f, 0.4f, 1}));
    toggle->SetIsOn(true);
    EXPECT_FALSE(offGraphic->enabled());
    EXPECT_TRUE(onLabel->activeSelf());
}

TEST(ReplaceInputLinefeedTest, TabsGoAndAnEmptiedFieldGetsItsFirstTextBack) {
    UiScene ui;
    auto* canvas = ui.AddCanvas("Canvas");
    GameObject* object = ui.AddRect(canvas->transform(), "Message", {0, 0, 200, 50});
    auto* field = object->AddComponent<ui::InputField>();
    field->SetText("Hello");
    auto* linefeed = object->AddComponent<Utils::ReplaceInputLinefeed>();
    ui.Frame();
    EXPECT_EQ(field->lineType, ui::LineType::MultiLineNewline);
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {{"a\tb\t", "ab"}, {"line\none", "line\none"}, {"\t\t", "Hello"}, {"", ""}};
    for (const Case& c : cases) {
        field->SetText(c.typed);  // the field's change runs the check
        EXPECT_EQ(field->text(), c.kept) << c.typed;
    }
    linefeed->_lineMax = 3;
    EXPECT_EQ(linefeed->LineMax(), 2);
    linefeed->_lineMax = 0;
    EXPECT_EQ(linefeed->LineMax(), 0);
}

TEST(OpenHyperlinksTest, SupportMailCarriesTheEscapedPlayerAndDevice) {
    testing_support::TempFolder folder;
    const auto product = folder.Path() / "product_name";
    std::ofstream(product) << "Pixel Box 7\n";
    const auto osRelease = folder.Path() / "os-release";
    std::ofstream(osRelease) << "PRETTY_NAME=\"Tiny OS 3\"\n";

    UiScene ui;
    services::Configuration config;
    auto recording = services::Registry::StartRecording(config);
    services::Registry::Install(std::make_unique<services::SystemDescription>(
        services::SystemDescription::Sources{product, {osRelease}, "6.1.0"}));
    auto* canvas = ui.AddCanvas("Canvas");
    auto* link = ui.AddImage(canvas->transform(), "SupportLink", {0, 0, 100, 40})
                     ->gameObject()
                     ->AddComponent<Utils::OpenHyperlinks>();

    link->_eventIndex = 1;
    ui.Tap({50, 20});  // not configured: nothing is opened
    EXPECT_TRUE(recording.Links.Addresses().empty());
    // After the world controller's start, which puts its placeholder profile in.
    GameController* world = GameController::Instance();
    ui.Frame();
    auto combat = std::make_shared<CombatDataModel>(0, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    world->CurrentUserProfile = std::make_shared<Domain::UserProfile::UserProfile>(
        1, "Ann Lee+&Co", false, Domain::Enums::UserPermission{}, false, "", "", false, 0, 0, 0, 0, combat);

    Utils::OpenHyperlinks::SetSupportAddress("help@quillmoor.test");
    link->_eventIndex = 0;
    ui.Tap({50, 20});
    EXPECT_TRUE(recording.Links.Addresses().empty());
    link->_eventIndex = 1;
    ui.Tap({50, 20});
    const std::string blankLines = "%0D%0A%20%0D%0A%20%0D%0A%20%0D%0A%20%0D%0A%20%0D%0A";
    const std::string rule = "------------------";
    ASSERT_EQ(recording.Links.Addresses().size(), 1u);
    EXPECT_EQ(recording.Links.Addresses()[0],
              "mailto:help@quillmoor.test?subject=Request%20Support%20%21&body=" + blankLines + rule +
                  "%20%0D%0ADevice%20information%0D%0A" + rule +
                  "%0D%0AUsername%3A%20Ann%20Lee%2B%26Co%0D%0ADevice%3A%20Pixel%20Box%207%0D%0A"
                  "OS%20version%3A%20Tiny%20OS%203%2C%20kernel%206.1.0");

    Utils::OpenHyperlinks::SetSupportAddress("");
    services::Registry::Stop();
}

}  // namespace
