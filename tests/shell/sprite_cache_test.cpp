#include "shell/SpriteCache.h"

#include <gtest/gtest.h>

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

    engine::Object::Destroy(second.get());
    EXPECT_EQ(cache.Get("https://pictures.example/a.png"), nullptr);
    EXPECT_EQ(cache.Get("https://pictures.example/a.png"), nullptr);
}
