// Sprites in world units, the quads sprite renderers hand to the drawing path, and the draw order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SortingLayers.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"

using namespace engine;

namespace {

struct SpriteRendererTest : ::testing::Test {
    Scene scene;
    std::shared_ptr<Texture2D> texture = Texture2D::Create(64, 64, "sheet");

    SpriteRenderer* Add(std::shared_ptr<Sprite> sprite, Vector3 at = {}) {
        auto* r = scene.CreateObject("r")->AddComponent<SpriteRenderer>();
        r->transform()->SetPosition(at);
        r->SetSprite(std::move(sprite));
        return r;
    }
    DrawList Quads(const SpriteRenderer& r) {
        DrawList list;
        r.EmitQuads(list);
        return list;
    }
};

void ExpectRect(const DrawQuad& q, Rect world, Rect source) {
    EXPECT_NEAR(q.corners[0].x, world.x, 1e-5);
    EXPECT_NEAR(q.corners[0].y, world.y, 1e-5);
    EXPECT_NEAR(q.corners[2].x, world.xMax(), 1e-5);
    EXPECT_NEAR(q.corners[2].y, world.yMax(), 1e-5);
    EXPECT_NEAR(q.source.x, source.x, 1e-4);
    EXPECT_NEAR(q.source.y, source.y, 1e-4);
    EXPECT_NEAR(q.source.width, source.width, 1e-4);
    EXPECT_NEAR(q.source.height, source.height, 1e-4);
}

TEST_F(SpriteRendererTest, SimpleSpriteSitsOnItsPivotInWorldUnits) {
    // 40 × 20 pixels at 100 per unit, pivot at the bottom centre, object at (1, 2): x from 0.8 to 1.2.
    auto sprite = Sprite::Create(texture, {8, 4, 40, 20}, {0.5f, 0}, 100, "coin");
    EXPECT_EQ(sprite->size(), Vector2(0.4f, 0.2f));
    EXPECT_EQ(sprite->bounds(), Rect(-0.2f, 0, 0.4f, 0.2f));
    auto* r = Add(sprite, {1, 2, 0});
    r->SetColor({2, 1, 1, 0.5f});
    auto quads = Quads(*r);
    ASSERT_EQ(quads.size(), 1u);
    ExpectRect(quads[0], {0.8f, 2, 0.4f, 0.2f}, {8, 4, 40, 20});
    EXPECT_EQ(quads[0].texture, texture.get());
    EXPECT_EQ(quads[0].color, Color(2, 1, 1, 0.5f));

    // A flip mirrors about the pivot: the picture's left edge is now drawn on the right.
    r->flipX = true;
    quads = Quads(*r);
    EXPECT_NEAR(quads[0].corners[0].x, 1.2f, 1e-5);
    EXPECT_NEAR(quads[0].corners[1].x, 0.8f, 1e-5);
}

TEST_F(SpriteRendererTest, SlicedAndTiledFillTheirSize) {
    // 30 × 30 pixels with 10-pixel borders all round.
    auto framed = Sprite::Create(texture, {0, 0, 30, 30}, {0, 0}, 100, "frame", {10, 10, 10, 10});
    auto* r = Add(framed);
    r->SetDrawMode(SpriteDrawMode::Sliced);
    r->SetSize({1.0f, 0.5f});
    auto quads = Quads(*r);
    ASSERT_EQ(quads.size(), 9u);
    ExpectRect(quads[0], {0, 0, 0.1f, 0.1f}, {0, 0, 10, 10});          // corner keeps its pixels
    ExpectRect(quads[4], {0.1f, 0.1f, 0.8f, 0.3f}, {10, 10, 10, 10});  // centre stretched
    ExpectRect(quads[8], {0.9f, 0.4f, 0.1f, 0.1f}, {20, 20, 10, 10});

    // Smaller than its two borders: they shrink alike and no middle is left.
    r->SetSize({0.1f, 0.1f});
    quads = Quads(*r);
    ASSERT_EQ(quads.size(), 4u);
    ExpectRect(quads[3], {0.05f, 0.05f, 0.05f, 0.05f}, {20, 20, 10, 10});

    // Tiled without borders: whole tiles from the pivot's side, the last one cut.
    auto tile = Sprite::Create(texture, {0, 0, 20, 10}, {0, 0}, 100, "tile");
    auto* t = Add(tile, {0, 0, 0});
    t->SetDrawMode(SpriteDrawMode::Tiled);
    t->SetSize({0.5f, 0.1f});
    quads = Quads(*t);
    ASSERT_EQ(quads.size(), 3u);
    ExpectRect(quads[0], {0, 0, 0.2f, 0.1f}, {0, 0, 20, 10});
    ExpectRect(quads[1], {0.2f, 0, 0.2f, 0.1f}, {0, 0, 20, 10});
    ExpectRect(quads[2], {0.4f, 0, 0.1f, 0.1f}, {0, 0, 10, 10});
}

TEST_F(SpriteRendererTest, DestroyedSpriteOrTextureDrawsNothing) {
    auto sprite = Sprite::Create(texture, {0, 0, 8, 8}, {0, 0});
    auto* r = Add(sprite);
    EXPECT_EQ(Quads(*r).size(), 1u);
    Object::Destroy(texture.get());
    EXPECT_FALSE(IsAlive(sprite.get()));  // a sprite of a destroyed texture is absent too
    EXPECT_EQ(sprite->texture(), nullptr);
    EXPECT_TRUE(Quads(*r).empty());

    SpriteAtlas atlas("icons");
    auto fresh = Texture2D::Create(16, 16);
    atlas.Add(Sprite::Create(fresh, {0, 0, 8, 8}, {0, 0}, 100, "Icon0001"));
    atlas.Add(Sprite::Create(fresh, {8, 0, 8, 8}, {0, 0}, 100, "Icon0002"));
    EXPECT_EQ(atlas.GetSprite("Icon0002")->rect().x, 8);
    EXPECT_EQ(atlas.textures().size(), 1u);
    EXPECT_EQ(atlas.GetSprite("Icon0003"), nullptr);
    Object::Destroy(atlas.GetSprite("Icon0001").get());
    EXPECT_EQ(atlas.GetSprite("Icon0001"), nullptr);
}

TEST_F(SpriteRendererTest, DrawOrderIsGroupThenLayerThenOrderThenCreation) {
    struct Row {
        const char* name;
        const char* layer;
        int order;
        bool inGroup;
    };
    // In creation order; the group (on "UserAvatar", 0) is made after "avatar-plain".
    const Row rows[] = {
        {"other", "OtherAvatar", -3, false},  {"default-a", "Default", 0, false},
        {"env", "Environment", 100, false},   {"avatar-plain", "UserAvatar", 0, false},
        {"group-top", "Default", 5, true},    {"default-b", "Default", 0, false},
        {"group-under", "Default", -5, true}, {"overlay", "Overlay", -1000, false},
    };
    GameObject* group = nullptr;
    for (const Row& row : rows) {
        if (row.inGroup && !group) {
            group = scene.CreateObject("character");
            group->AddComponent<SortingGroup>()->SetSortingLayerName("UserAvatar");
        }
        GameObject* o = scene.CreateObject(row.name, row.inGroup ? group->transform() : nullptr);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSortingLayerName(row.layer);
        r->SetSortingOrder(row.order);
    }
    std::vector<std::string> drawn;
    for (const DrawItem& item : SortedRenderers(scene)) drawn.push_back(item.renderer->gameObject()->Name());
    EXPECT_EQ(drawn, (std::vector<std::string>{"default-a", "default-b", "env", "avatar-plain", "group-under",
                                               "group-top", "other", "overlay"}));

    // The table's order, and an unknown name refused where it is set, keeping the old layer.
    EXPECT_EQ(SortingLayers::Find("EnvironmentTop"), 4);
    EXPECT_EQ(SortingLayers::NameOf(5), "Overlay");
    auto* r = scene.CreateObject("x")->AddComponent<SpriteRenderer>();
    r->SetSortingLayerName("Environment");
    EXPECT_THROW(r->SetSortingLayerName("Backdrop"), std::invalid_argument);
    EXPECT_EQ(r->sortingLayerName(), "Environment");
    EXPECT_THROW(r->SetSortingLayerID(6), std::out_of_range);
    EXPECT_THROW(group->GetComponent<SortingGroup>()->SetSortingLayerName("environment"),
                 std::invalid_argument);
}

}  // namespace
