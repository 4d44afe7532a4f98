#pragma once
// A sprite loader that hands out one worn hat for every avatar item: an 80 × 80 frame, clear but for the
// 20 × 6 hat at (30, 60), as a worn part's sprite spans its whole body region.

#include <memory>
#include <string_view>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "shell/SpriteLoader.h"

namespace testsupport {

struct HatLoader : SpriteLoader {
    HatLoader() {
        auto texture = engine::Texture2D::Create(80, 80, "Hat");
        for (int y = 60; y < 66; ++y)
            for (int x = 30; x < 50; ++x) texture->SetPixel(x, y, {0.8f, 0.2f, 0.2f, 1});
        texture->Apply();
        hat = engine::Sprite::Create(texture, {0, 0, 80, 80}, {0.5f, 0.5f});
        SpriteLoader::SetInstance(this);
    }
    ~HatLoader() override { SpriteLoader::SetInstance(nullptr); }
    std::shared_ptr<engine::Sprite> LoadAvatarItem(Domain::Enums::ItemType, std::string_view, bool) override {
        return hat;
    }
    std::shared_ptr<engine::Sprite> hat;
};

}  // namespace testsupport
