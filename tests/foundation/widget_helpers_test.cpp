// The widget and world-sprite helpers on a scene stepped by hand, with the recording services for the mail.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/OpenHyperlinks.h"
#include "foundation/SpriteButton.h"
#include "services/Registry.h"
#include "services/SystemDescription.h"
#include "services/recording/RecordingLinkOpener.h"
#include "tests/foundation/TempFolder.h"
#include "world/GameController.h"

using namespace engine;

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

TEST(OpenHyperlinksTest, SupportMailCarriesTheEscapedPlayerAndDevice) {
    testing_support::TempFolder folder;
    const auto product = folder.Path() / "product_name";
    std::ofstream(product) << "Pixel Box 7\n";
    const auto osRelease = folder.Path() / "os-release";
    std::ofstream(osRelease) << "PRETTY_NAME=\"Tiny OS 3\"\n";

    Scene scene;
    services::Configuration config;
    auto recording = services::Registry::StartRecording(config);
    services::Registry::Install(std::make_unique<services::SystemDescription>(
        services::SystemDescription::Sources{product, {osRelease}, "6.1.0"}));
    auto combat = std::make_shared<CombatDataModel>(0, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    GameController::Instance()->CurrentUserProfile = std::make_shared<Domain::UserProfile::UserProfile>(
        1, "Ann Lee+&Co", false, Domain::Enums::UserPermission{}, false, "", "", false, 0, 0, 0, 0, combat);
    auto* link = scene.CreateObject("SupportLink")->AddComponent<Utils::OpenHyperlinks>();

    link->_eventIndex = 1;
    link->OnClick();  // not configured: nothing is opened
    EXPECT_TRUE(recording.Links.Addresses().empty());

    Utils::OpenHyperlinks::SetSupportAddress("help@quillmoor.test");
    link->_eventIndex = 0;
    link->OnClick();
    EXPECT_TRUE(recording.Links.Addresses().empty());
    link->_eventIndex = 1;
    link->OnClick();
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
