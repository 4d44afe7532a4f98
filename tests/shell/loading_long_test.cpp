/*
 * Starts the long loading page from small in-memory assets and reads back the texts it shows. One
 * test feeds strings around the length limits of title and tip, the other starts a second asset
 * while the first page is up. The page is reached through static calls, so a start is paired with
 * EndLoading before the test's scene goes away.
 */
#include "shell/overlays/LoadingLongTransition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace {

// The builder wires the view's texts by hand and creates them in Scene::Current(), so a scene must
// exist by the time a page is made from this template.
engine::Template LongPage() {
    return engine::Template("LoadingLong", [](engine::GameObject& root) {
        auto* view = root.AddComponent<LoadingLongView>();
        auto* scene = engine::Scene::Current();
        view->_titleText = scene->CreateObject("Title", root.transform())->AddComponent<engine::ui::Text>();
        view->_tipsText = scene->CreateObject("Tip", root.transform())->AddComponent<engine::ui::Text>();
    });
}

struct Shown {
    std::string title;
    std::string tip;
};

Shown Show(const std::string& title, std::vector<std::string> tips) {
    LoadingLongTransition asset;
    asset._pageTemplate = LongPage();
    asset._config.TitleText = title;
    asset._listTipString = std::move(tips);
    auto* page = LoadingLongTransition::StartLoading(asset);
    auto* view = page->GetComponent<LoadingLongView>();
    // Both texts are copied out before EndLoading, because the view belongs to the page that is
    // being ended.
    Shown shown{view->_titleText->text(), view->_tipsText->text()};
    LoadingLongTransition::EndLoading();
    return shown;
}

TEST(LoadingLongTest, TitleAndTipAreCutByUtf16UnitsWithoutSplittingACharacter) {
    engine::Scene scene;
    // Four UTF-8 bytes, but two units against the limits. After 11 letters it would reach 13
    // units, over the title's 12, so it is dropped whole; after 10 it ends exactly at 12 and
    // stays.
    const std::string emoji = "\xF0\x9F\x8C\xB1";  // two UTF-16 units
    struct Case {
        std::string text;
        std::string title;  // as the title shows it
        std::string tip;    // as the tip shows it
    };
    const std::vector<Case> cases = {
        {std::string(12, 'a'), std::string(12, 'a'), std::string(12, 'a')},
        {std::string(13, 'a'), std::string(12, 'a'), std::string(13, 'a')},
        {std::string(11, 'a') + emoji, std::string(11, 'a'), std::string(11, 'a') + emoji},
        {std::string(10, 'a') + emoji, std::string(10, 'a') + emoji, std::string(10, 'a') + emoji},
        {std::string(250, 'b'), std::string(12, 'b'), std::string(250, 'b')},
        {std::string(251, 'b'), std::string(12, 'b'), std::string(250, 'b')},
        {std::string(249, 'b') + emoji, std::string(12, 'b'), std::string(249, 'b')},
    };
    for (const auto& c : cases) {
        const Shown shown = Show(c.text, {c.text});
        EXPECT_EQ(shown.title, c.title) << c.text.size();
        EXPECT_EQ(shown.tip, c.tip) << c.text.size();
    }
    EXPECT_EQ(Show("Loading", {}).tip, "");
}

TEST(LoadingLongTest, OnePageAtATimeKeepsItsFirstTitle) {
    engine::Scene scene;
    LoadingLongTransition first;
    first._pageTemplate = LongPage();
    first._config.TitleText = "First";
    LoadingLongTransition second;
    second._pageTemplate = LongPage();
    second._config.TitleText = "Second";
    auto* page = LoadingLongTransition::StartLoading(first);
    EXPECT_EQ(LoadingLongTransition::StartLoading(second), page);
    EXPECT_EQ(page->GetComponent<LoadingLongView>()->_titleText->text(), "First");
    // No tips were set on the first asset, so this text comes from the asset's own defaults; an
    // explicitly empty list gives an empty tip in the test above.
    EXPECT_FALSE(page->GetComponent<LoadingLongView>()->_tipsText->text().empty());
    LoadingLongTransition::EndLoading();
    EXPECT_EQ(LoadingLongTransition::LoadingPage(), nullptr);
    scene.Step(0.02f);
    EXPECT_NE(LoadingLongTransition::StartLoading(second), nullptr);
    LoadingLongTransition::EndLoading();
}

}  // namespace
