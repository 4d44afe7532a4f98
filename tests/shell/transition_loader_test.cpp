/*
 * Checks how screen descriptions are found by class, by name and by popup number, and how one
 * description behaves when used directly. The loader tests register a description under a path
 * made from the folder and an asset name, request it with a cache, and in places unregister the
 * path so that a repeated hit can only come from the cache. The resource registry outlives each
 * test while the cache does not, so registered names have to be removed at teardown. The later
 * tests need no loader and cover the loading flags, the window instance and the close stream.
 */
#include "shell/navigation/TransitionLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Scene.h"
#include "shell/navigation/ScreenAssets.h"

namespace {

// The smallest concrete sub-page, whose load steps finish without doing anything. Its class name
// matters: lookups by class use it as the asset name.
class MenuTransition : public CommonSubPageTransition {
public:
    engine::Routine LoadAsync() override { co_return; }
    engine::Routine LoadImage() override { co_return; }
    void BindLoadedModels() override {}
};
// Is also a MenuTransition by inheritance, so a cache search that accepted subclasses would
// wrongly return it for the base.
class MenuVariantTransition : public MenuTransition {};
struct NotADescription {};

class TestWindow : public Popup {
public:
    engine::Routine Open() override { co_return; }
    engine::Routine Close() override { co_return; }
};

constexpr std::string_view Folder = "Test/Transitions";

// Only the number is set, because the asset name follows from it: 6 registers as PopupId0006.
PopupConfigs Numbered(int id) {
    PopupConfigs config;
    config.Id = id;
    return config;
}

class TransitionLoaderTest : public ::testing::Test {
protected:
    // A leftover MenuTransition would break the test that expects the first request to find
    // nothing. A test that registers a new name must add it here.
    void TearDown() override {
        for (auto name : {"MenuTransition", "MenuVariantTransition", "Other", "PopupId0006", "PopupId12345"})
            engine::Resources::Unregister(TransitionLoader::PathOf(Folder, name));
    }
    // The test framework builds a new fixture object for each test, so this starts empty without
    // being cleared.
    TransitionCache cache;
};

// Four is a minimum width, not a limit: 29 gains two zeros, while 12345 keeps its five digits.
TEST(TransitionNamingTest, PopupNumbersArePaddedToFourDigits) {
    const std::vector<std::pair<int, std::string>> cases = {{0, "PopupId0000"},
                                                            {6, "PopupId0006"},
                                                            {29, "PopupId0029"},
                                                            {1234, "PopupId1234"},
                                                            {12345, "PopupId12345"}};
    for (const auto& [id, name] : cases) EXPECT_EQ(TransitionLoader::PopupAssetName(id), name) << id;
    EXPECT_EQ(PopupTransition::SimpleTypeName<MenuTransition>(), "MenuTransition");
}

TEST_F(TransitionLoaderTest, ByClassLoadsOnceAndServesTheCacheAfterwards) {
    auto registered = RegisterScreen<MenuTransition>(Folder, {{}, 7, false, true});
    auto first = TransitionLoader::GetTransition<MenuTransition>(&cache, Folder);
    ASSERT_EQ(first, registered);
    EXPECT_EQ(first->PageId(), 7);
    EXPECT_EQ(first->AssetName(), "MenuTransition");

    // The second request is served from the cache without asking the resources.
    engine::Resources::Unregister(TransitionLoader::PathOf(Folder, "MenuTransition"));
    EXPECT_EQ(TransitionLoader::GetSubPageTransition<MenuTransition>(&cache, Folder), first);
    EXPECT_EQ(TransitionLoader::GetCommonSubPageTransition("MenuTransition", &cache, Folder), first);
    // Names match by exact case. This miss returns null and adds nothing, so the size below stays
    // at one.
    EXPECT_EQ(TransitionLoader::GetCommonSubPageTransition("menutransition", &cache, Folder), nullptr);
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(TransitionLoaderTest, MissingResourceLeavesTheCacheAndLoadsLater) {
    // A miss must not be remembered: a stored null could hide the description registered two lines
    // later.
    EXPECT_EQ(TransitionLoader::GetTransition<MenuTransition>(&cache, Folder), nullptr);
    EXPECT_TRUE(cache.empty());
    auto registered = RegisterScreen<MenuTransition>(Folder, {});
    EXPECT_EQ(TransitionLoader::GetTransition<MenuTransition>(&cache, Folder), registered);
    EXPECT_EQ(cache.size(), 1u);
    // Without a cache every request loads.
    EXPECT_EQ(TransitionLoader::GetTransition<MenuTransition>(nullptr, Folder), registered);
}

TEST_F(TransitionLoaderTest, ASubclassInTheCacheDoesNotAnswerForItsBase) {
    auto variant = RegisterScreen<MenuVariantTransition>(Folder, {});
    // The variant goes in first, so a search by convertibility would meet it before the base is
    // loaded.
    cache.push_back(variant);
    auto base = RegisterScreen<MenuTransition>(Folder, {});
    EXPECT_EQ(TransitionLoader::GetTransition<MenuTransition>(&cache, Folder), base);
    EXPECT_EQ(TransitionLoader::GetTransition<MenuVariantTransition>(&cache, Folder), variant);
    EXPECT_EQ(cache.size(), 2u);
}

TEST_F(TransitionLoaderTest, AnotherTypeUnderTheNameIsAnError) {
    engine::Resources::Register(TransitionLoader::PathOf(Folder, "MenuTransition"),
                                std::make_shared<NotADescription>());
    EXPECT_THROW(TransitionLoader::GetTransition<MenuTransition>(&cache, Folder), engine::ResourceTypeError);
    // A cached entry of that name that is no sub-page is the same fault.
    auto popup = RegisterCommonPopup(Folder, Numbered(6));
    // Renaming changes only what the cache search compares; the resource stays registered under
    // PopupId0006. Nothing is registered as "Other", so the error below must come from the cached
    // entry.
    popup->SetAssetName("Other");
    cache.push_back(popup);
    EXPECT_THROW(TransitionLoader::GetCommonSubPageTransition("Other", &cache, Folder),
                 engine::ResourceTypeError);
    // The one entry is the popup pushed by hand; the failed load of the wrong type left nothing
    // behind.
    EXPECT_TRUE(cache.size() == 1u);
}

TEST_F(TransitionLoaderTest, CommonPopupsAreFoundByNumber) {
    auto six = RegisterCommonPopup(Folder, Numbered(6));
    auto big = RegisterCommonPopup(Folder, Numbered(12345));
    EXPECT_EQ(six->AssetName(), "PopupId0006");
    EXPECT_EQ(TransitionLoader::GetCommonPopupTransition(6, &cache, Folder), six);
    EXPECT_EQ(TransitionLoader::GetCommonPopupTransition(12345, &cache, Folder), big);
    engine::Resources::Unregister(TransitionLoader::PathOf(Folder, "PopupId0006"));
    EXPECT_EQ(TransitionLoader::GetCommonPopupTransition(6, &cache, Folder), six);
    // Number 29 was never registered, so the cache keeps just the two popups found above.
    EXPECT_EQ(TransitionLoader::GetCommonPopupTransition(29, &cache, Folder), nullptr);
    EXPECT_EQ(cache.size(), 2u);
}

// On a window, setting one flag clears the other, so the last call wins; on a page the two are
// independent.
TEST(PopupTransitionTest, WindowOverlayFlagsExcludeEachOtherButAPageKeepsBoth) {
    MenuTransition window;
    window.SetShortVersionLoading(true);
    window.SetLongVersionLoading(true);
    EXPECT_TRUE(window.IsLongVersionLoading());
    EXPECT_FALSE(window.IsShortVersionLoading());
    window.SetShortVersionLoading(true);
    EXPECT_FALSE(window.IsLongVersionLoading());
    EXPECT_TRUE(window.IsShortVersionLoading());

    class Page : public PageTransition {
        engine::Routine LoadAsync() override { co_return; }
        engine::Routine LoadImage() override { co_return; }
        void BindLoadedModels() override {}
    } page;
    page.SetShortVersionLoading(true);
    page.SetLongVersionLoading(true);
    EXPECT_TRUE(page.IsShortVersionLoading() && page.IsLongVersionLoading());
}

TEST(PopupTransitionTest, PopupInstanceLookupFailsWithItsTexts) {
    engine::Scene scene;
    MenuTransition window;
    // The exception is caught by hand because its text is checked too; FAIL is reached only if
    // nothing was thrown.
    try {
        window.GetPopupInstance<Popup>();
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Loading still not complete !");
    }

    // This template adds no component, so an instance exists but holds no Popup, which gives a
    // different error from having no instance.
    window.SetPageTemplate(engine::Template("Bare", [](engine::GameObject&) {}));
    window.InstantiatePage(nullptr);
    ASSERT_NE(window.PageInstance(), nullptr);
    try {
        window.GetPopupInstance<Popup>();
        FAIL();
    } catch (const ArgumentException& e) {
        // A result of 0 means the message starts with this text; whatever follows it is left open.
        EXPECT_EQ(std::string(e.what()).rfind("The specified popup type is wrong !", 0), 0u);
        EXPECT_EQ(e.ParamName(), "Popup");
    }

    // The component is a TestWindow but is requested as Popup, so the lookup has to accept a
    // derived class.
    window.SetPageTemplate(
        engine::Template("Window", [](engine::GameObject& root) { root.AddComponent<TestWindow>(); }));
    window.InstantiatePage(nullptr);
    EXPECT_NE(window.GetPopupInstance<Popup>(), nullptr);
    window.DestroyPageInstance();
    scene.Step(0.02f);
    EXPECT_EQ(window.PageInstance(), nullptr);
}

TEST(PopupTransitionTest, CloseAsObservableTakesTheFirstCloseThenEnds) {
    MenuTransition window;
    std::vector<PopupTransition::Event> seen;
    bool ended = false;
    // Open is filtered out, the first Close is delivered and ends the stream, and the second Close
    // no longer arrives, leaving one event in the list.
    window.CloseAsObservable().Subscribe([&](PopupTransition::Event e) { seen.push_back(e); },
                                         [&] { ended = true; });
    window.TransitionEvent.OnNext(PopupTransition::Event::Open);
    EXPECT_TRUE(seen.empty());
    window.TransitionEvent.OnNext(PopupTransition::Event::Close);
    window.TransitionEvent.OnNext(PopupTransition::Event::Close);
    EXPECT_EQ(seen, std::vector{PopupTransition::Event::Close});
    EXPECT_TRUE(ended);
}

}  // namespace
