// Built-in resources by path and type.
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

namespace {

struct Screen {
    virtual ~Screen() = default;
    int pageId = 0;
};
struct Logbook {
    int pages = 0;
};
// A second base before Screen, so the Screen part does not sit at the start of the object.
struct TitleScreen : Logbook, Screen {};

TEST(ResourcesTest, MissingIsNoneAndAnotherTypeIsAnError) {
    auto title = std::make_shared<TitleScreen>();
    title->pageId = 7;
    engine::Resources::Register("Screens/TitleScreen", title);

    EXPECT_EQ(engine::Resources::Load<TitleScreen>("Screens/TitleScreen"), title);
    // As a base class, with the base's own address.
    auto asBase = engine::Resources::Load<Screen>("Screens/TitleScreen");
    ASSERT_TRUE(asBase);
    EXPECT_EQ(asBase.get(), static_cast<Screen*>(title.get()));
    EXPECT_EQ(asBase->pageId, 7);

    EXPECT_EQ(engine::Resources::Load<TitleScreen>("Screens/Nothing"), nullptr);
    EXPECT_EQ(engine::Resources::Load<TitleScreen>("screens/titlescreen"), nullptr);  // paths are exact
    try {
        engine::Resources::Load<int>("Screens/TitleScreen");
        ADD_FAILURE() << "no error for a resource of another type";
    } catch (const engine::ResourceTypeError& e) {
        EXPECT_NE(std::string(e.what()).find("Screens/TitleScreen"), std::string::npos) << e.what();
    }

    // Start-up defaults do not replace what is registered already.
    EXPECT_FALSE(engine::Resources::RegisterDefault("Screens/TitleScreen", std::make_shared<TitleScreen>()));
    EXPECT_EQ(engine::Resources::Load<TitleScreen>("Screens/TitleScreen"), title);
    engine::Resources::Unregister("Screens/TitleScreen");
    EXPECT_FALSE(engine::Resources::Contains("Screens/TitleScreen"));
}

}  // namespace
