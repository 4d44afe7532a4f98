#pragma once
// Shows a sprite over its rectangle: whole (simple, optionally keeping the sprite's proportions), nine-sliced
// by the sprite's border, or filled part way (horizontal, vertical or radial). Without a sprite it fills its
// rectangle with its colour. A pixel alpha threshold lets taps on transparent parts pass through.
// Sizes: one sprite pixel is one canvas unit at 100 pixels per world unit (the sprites' usual density).

#include <cstdint>
#include <memory>

#include "engine/graphics/Sprite.h"
#include "engine/tween/Targets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the fill starts. Horizontal: Left, Right; vertical: Bottom, Top; radial: the side of the centre the
// sweep starts from (Bottom, Right, Top, Left).
enum class FillOrigin { Left = 0, Right = 1, Bottom = 2, Top = 3 };

class Image : public Graphic, public tween::IFillTarget, public ILayoutElement {
public:
    static constexpr float kReferencePixelsPerUnit = 100;

    Image() = default;
    Image(const Image& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    ImageType type() const { return _type; }
    void SetType(ImageType type);
    // Keeps the sprite's proportions inside the rectangle (simple and filled).
    bool preserveAspect = false;
    // Sliced: draw the middle as well as the border.
    bool fillCenter = true;

    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    // Radial: sweep clockwise from the origin.
    bool fillClockwise = true;
    float fillAmount() const { return _fillAmount; }
    float GetFillAmount() const override { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount) override;

    // Taps on pixels whose alpha is below this pass through; 0 tests the rectangle only.
    float alphaHitTestMinimumThreshold = 0;

    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void OnPopulateQuads(QuadBuilder& quads) const override;
    bool QuadsReach(std::optional<Rect>& local) const override;

private:
    // The part of the rectangle the picture covers (the proportions kept when asked).
    Rect DrawRect() const;
    void PopulateSliced(QuadBuilder& quads, const Sprite& sprite, Rect rect) const;
    void PopulateFilled(QuadBuilder& quads, const Sprite& sprite, Rect rect) const;
    const Texture2D* RadialTexture(const Sprite& sprite) const;

    std::shared_ptr<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    float _fillAmount = 1;

    // The radial fill is drawn from a copy of the sprite's pixels with the unfilled part cleared, made again
    // when the amount, the sweep or the sprite changes.
    struct RadialCache {
        std::shared_ptr<Texture2D> texture;
        const Sprite* sprite = nullptr;
        std::uint64_t version = 0;
        float amount = -1;
        FillOrigin origin = FillOrigin::Bottom;
        bool clockwise = true;
    };
    mutable RadialCache _radial;
};

}  // namespace engine::ui
