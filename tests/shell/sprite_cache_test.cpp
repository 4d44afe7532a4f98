/*
 * Exercises the shared sprite cache: a key gives back the sprite added last, and a sprite that was
 * destroyed, or whose texture was, counts as missing. The cache is one object for the whole
 * program and the tests do not reset it at the start, so they rely on keys of their own. Keep keys
 * distinct when adding a test.
 */
#include "shell/SpriteCache.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/graphics/Texture2D.h"

TEST(SpriteCacheTest, GivesTheLatestLiveSpriteOfAKey) {
    SpriteCache& cache = SpriteCache::Instance();
    EXPECT_EQ(&cache, &SpriteCache::Instance());
    EXPECT_EQ(cache.Get("https://pictures.example/a.png"), nullptr);

    const auto first = engine::Sprite::Create({0, 0, 8, 8}, {0, 0});
    const auto second = engine::Sprite::Create({0, 0, 16, 16}, {0, 0});
    cache.Add("https://pictures.example/a.png", first);
    EXPECT_EQ(cache.Get("https://pictures.example/a.png"), first);
    cache.Add("https://pictures.example/a.png", second);
    EXPECT_EQ(cache.Get("https://pictures.example/a.png"), second);

    cache.Add("https://pictures.example/z.png", first);
    cache.Clear();
    EXPECT_EQ(cache.Get("https://pictures.example/z.png"), nullptr);
    cache.Add("https://pictures.example/a.png", second);

    // The local pointer still holds the sprite, so the lookup must notice that it was destroyed.
    // Asking twice shows that a miss stays a miss.
    engine::Object::Destroy(second.get());
    EXPECT_EQ(cache.Get("https://pictures.example/a.png"), nullptr);
    EXPECT_EQ(cache.Get("https://pictures.example/a.png"), nullptr);
}

TEST(SpriteCacheTest, DestroyedSpriteOrTextureIsAMissAfterTheFrame) {
    engine::Scene scene;
    SpriteCache& cache = SpriteCache::Instance();
    auto texture = engine::Texture2D::Create(16, 16, "download");
    cache.Add("https://pictures.example/b.png", engine::Sprite::Create(texture, {0, 0, 16, 16}, {0, 0}));
    cache.Add("https://pictures.example/c.png",
              engine::Sprite::Create(engine::Texture2D::Create(4, 4), {0, 0, 4, 4}, {0, 0}));
    ASSERT_NE(cache.Get("https://pictures.example/b.png"), nullptr);

    engine::Object::Destroy(cache.Get("https://pictures.example/b.png").get());
    // The texture under a cached sprite goes: the sprite counts as destroyed with it.
    engine::Object::Destroy(cache.Get("https://pictures.example/c.png")->texture());
    // Unlike the test above, a scene is running here and the lookups come after one step of it.
    scene.Step(1.0f / 60);
    EXPECT_EQ(cache.Get("https://pictures.example/b.png"), nullptr);
    EXPECT_EQ(cache.Get("https://pictures.example/c.png"), nullptr);
}
