/*
 * Checks that a textureless sprite reports back what it was created with, and that destroying it
 * empties handles to it.
 */
#include "engine/graphics/Sprite.h"

#include <gtest/gtest.h>

TEST(SpriteTest, KeepsItsRectPivotAndScaleUntilDestroyed) {
    const auto sprite = engine::Sprite::Create({0, 0, 64, 32}, {0.5f, 0}, 100, "coin");
    EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 64, 32));
    EXPECT_EQ(sprite->pivot(), engine::Vector2(0.5f, 0));
    EXPECT_EQ(sprite->pixelsPerUnit(), 100);
    EXPECT_EQ(sprite->Name(), "coin");

    engine::Ref<engine::Sprite> handle(sprite.get());
    EXPECT_TRUE(handle);
    engine::Object::Destroy(sprite.get());  // owned by no scene: gone at once
    EXPECT_FALSE(handle);
    // `sprite` still owns the memory, so the pointer stays valid to ask about after the destroy.
    EXPECT_FALSE(engine::IsAlive(sprite.get()));
}
