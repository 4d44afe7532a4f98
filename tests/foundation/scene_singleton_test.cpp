// The scene singleton base and the logging facade.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/QmDebugger.h"
#include "foundation/SceneSingleton.h"
#include "foundation/SoundPlayer.h"
#include "protocol/ProtobufLog.h"
#include "protocol/protocol.pb.h"
#include "services/CrashReporter.h"

// Passes itself to the base as the template argument, which gives each singleton type an instance
// of its own.
class PageRouter : public SceneSingleton<PageRouter> {
public:
    // Becomes the name of the object that Instance() creates when the scene has none.
    static constexpr std::string_view FullName = "PageRouter";
};

namespace {

struct SingletonTest : ::testing::Test {
    engine::Scene scene;
    // The reporter is shared by the whole process; without this, lines from an earlier test would
    // upset the exact comparisons below.
    void SetUp() override { services::CrashReporter::Instance().Clear(); }
};

TEST_F(SingletonTest, EachTypeGetsItsOwnObjectNamedAfterIt) {
    auto* router = PageRouter::Instance();
    auto* player = Sound::SoundPlayer::Instance();
    ASSERT_NE(router, nullptr);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject()->Name(), "Sound.SoundPlayer");
    EXPECT_EQ(router->gameObject()->Name(), "PageRouter");
    EXPECT_EQ(PageRouter::Instance(), router);
    // Two roots for two types: the repeated request just above created nothing.
    EXPECT_EQ(scene.roots().size(), 2u);
}

TEST_F(SingletonTest, PlacedActiveInstanceIsFoundInactiveOneIsNot) {
    auto* inactive = scene.CreateObject("placed")->AddComponent<PageRouter>();
    inactive->gameObject()->SetActive(false);
    auto* found = PageRouter::Instance();
    // The search passes over the component on the switched-off object, so Instance() creates a
    // second one beside it.
    EXPECT_NE(found, inactive);
    EXPECT_EQ(found->gameObject()->Name(), "PageRouter");
}

TEST_F(SingletonTest, PlacedActiveInstanceIsTheSharedOne) {
    auto* placed = scene.CreateObject("placed")->AddComponent<Sound::SoundPlayer>();
    EXPECT_EQ(Sound::SoundPlayer::Instance(), placed);
    // The placed object is still the only root, so no extra one was made.
    EXPECT_EQ(scene.roots().size(), 1u);
}

TEST_F(SingletonTest, DestroyedInstanceIsReplaced) {
    auto* first = PageRouter::Instance();
    engine::Object::Destroy(first->gameObject());
    // The destroy takes effect at the end of the frame, so the scene is stepped before the next
    // request.
    scene.Step(0.01f);
    auto* second = PageRouter::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(second->gameObject()->Name(), "PageRouter");
}

TEST_F(SingletonTest, CheckInstanceRemovesOnlyTheOtherComponent) {
    auto* shared = PageRouter::Instance();
    // A Ref reads as empty once its object is gone, where a raw pointer would dangle after the
    // step below.
    engine::Ref<PageRouter> extra = scene.CreateObject("extra")->AddComponent<PageRouter>();
    engine::Ref<engine::GameObject> extraObject = extra->gameObject();
    EXPECT_TRUE(shared->CheckInstance());
    // For any but the shared component the check answers false and has that component destroyed by
    // the end of the frame. The object that carried it stays, with whatever else is on it.
    EXPECT_FALSE(extra->CheckInstance());
    scene.Step(0.01f);
    EXPECT_FALSE(extra);
    EXPECT_TRUE(extraObject);
    EXPECT_EQ(PageRouter::Instance(), shared);
}

TEST_F(SingletonTest, OnlyErrorsReachTheCrashLogFromAnyThread) {
    QmDebugger::Log("quiet");
    QmDebugger::LogWarning("quiet too");
    QmDebugger::LogError("x");
    // The exact comparison also shows that the plain message and the warning left no line.
    EXPECT_EQ(services::CrashReporter::Instance().Lines(), (std::vector<std::string>{"x"}));
    EXPECT_NE(scene.Find("CloudServiceHandler"), nullptr);  // made on demand by the first error

    // Joined before the lines are read, so the thread's message is sure to be there.
    std::thread([] { QmDebugger::LogError(std::string("from the reader")); }).join();
    EXPECT_EQ(services::CrashReporter::Instance().Lines().back(), "from the reader");
}

TEST_F(SingletonTest, EngineAndWireLibraryErrorsReachTheCrashLog) {
    QmDebugger::InstallHooks();
    engine::LogError("engine said");
    Response broken;
    std::string invalidText = std::string("\x0A\x03\x0A\x01\xFF", 5);  // version text that is not UTF-8
    EXPECT_FALSE(broken.ParseFromString(invalidText));
    auto lines = services::CrashReporter::Instance().Lines();
    // Must stop the test if lines are missing, as the first two are read by index. More than two
    // are allowed.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "engine said");
    EXPECT_NE(lines[1].find("protobuf"), std::string::npos);
    // Both hooks outlive the test, so they are emptied here for the tests that follow.
    engine::SetErrorLogHook({});
    protocol::SetProtobufLogHook({});
}

}  // namespace
