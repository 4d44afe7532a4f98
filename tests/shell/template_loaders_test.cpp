// The furniture-action and quest template loaders against real bundles from the loopback store: bundle,
// asset and key of each, the asynchronous loads with their single callback, and the shared entries.
#include <gtest/gtest.h>

#include <vector>

#include "shell/FurnitureActionLoader.h"
#include "shell/QuestLoader.h"
#include "tests/shell/GameContentFixture.h"

namespace {

using Manager = ContentBundleManager;

class TemplateLoadersTest : public shelltest::GameContentTest {
protected:
    const void* IdentityIn(const char* bundle, const char* asset) {
        return Manager::LoadTemplateFromContentBundle(bundle, asset).Identity();
    }
};

TEST_F(TemplateLoadersTest, FurnitureTemplatesAtOnceOrWithACallback) {
    FurnitureActionLoader& loader = FurnitureActionLoader::Instance();
    const auto lamp = loader.LoadFurnitureObject("lamp");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp.Identity(), IdentityIn("resources/home-actions", "lamp"));
    EXPECT_EQ(loader.Get("lamp-items").Identity(), lamp.Identity());
    EXPECT_FALSE(loader.LoadFurnitureObject("nothing"));

    // A cached path calls back once, within the call, with the cached template.
    std::vector<engine::Template> got;
    auto collect = [&got](engine::Template t) { got.push_back(std::move(t)); };
    auto cached = loader.ProcessLoadFurnitureObjectWithAction(*host, "lamp", collect);
    EXPECT_FALSE(cached.IsRunning());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Identity(), lamp.Identity());

    got.clear();
    auto fish = loader.ProcessLoadFurnitureObjectTypeFish(*host, "koi", collect);
    EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return !fish.IsRunning(); }));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Identity(), IdentityIn("resources/fish-action", "koi-Moving"));
    EXPECT_EQ(loader.Get("koi-fishs").Identity(), got[0].Identity());

    // A missing asset calls back once with none.
    got.clear();
    auto missing = loader.ProcessLoadFurnitureObjectTypeFish(*host, "carp", collect);
    EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return !missing.IsRunning(); }));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0]);
}

TEST_F(TemplateLoadersTest, QuestTemplatesShareOneCache) {
    QuestLoader& loader = QuestLoader::Instance();
    const auto fire = loader.LoadAvatarEffectUITemplates("fire");
    const auto fireRender = loader.LoadAvatarEffectRenderTemplates("fire");
    ASSERT_TRUE(fire && fireRender);
    EXPECT_EQ(fire.Identity(), IdentityIn("ui/avatar", "fire"));
    EXPECT_EQ(fireRender.Identity(), IdentityIn("effect/avatar", "fire"));
    EXPECT_EQ(loader.Get("fire").Identity(), fire.Identity());
    EXPECT_EQ(loader.Get("fire_Render").Identity(), fireRender.Identity());

    // A monster and a UI effect of one name share the entry: the first loaded serves both.
    const auto slime = loader.LoadMonsterTemplates("Slime");
    EXPECT_EQ(slime.Identity(), IdentityIn("resources/mob", "Slime"));
    EXPECT_EQ(loader.LoadAvatarEffectUITemplates("Slime").Identity(), slime.Identity());
    EXPECT_FALSE(loader.LoadMonsterTemplates("Dragon"));
}

}  // namespace
