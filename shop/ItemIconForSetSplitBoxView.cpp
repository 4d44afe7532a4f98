/*
 * Draws a set's icons in pooled boxes and splits the whole set into such boxes. Layout works out
 * which items go into each box and which box takes the skin, Fill spawns one box per entry, and
 * Bind puts the pictures in. BoxTemplate fills the two image lists in step, so one slot index
 * addresses both an icon and its background.
 */
#include "shop/ItemIconForSetSplitBoxView.h"

#include <string>

#include "engine/pool/ObjectPool.h"
#include "shell/SpriteLoader.h"
#include "shell/ui/Kit.h"
#include "shop/ShopCells.h"

namespace {

namespace ui = Kit::ui;

constexpr float IconSide = 96;

}  // namespace

// Records the choice before drawing it, so BackgroundIndexOf reports it whether a sprite or a
// plain colour is shown. A slot out of range or without an image is ignored.
void ItemIconForSetSplitBoxView::Background(size_t slot, bool rare) {
    if (slot >= itemIconBackground.size() || !itemIconBackground[slot]) return;
    const int index = rare ? 1 : 0;
    if (_backgroundIndex.size() < itemIconBackground.size())
        _backgroundIndex.resize(itemIconBackground.size(), 0);
    _backgroundIndex[slot] = index;
    auto& image = *itemIconBackground[slot];
    if (static_cast<size_t>(index) < itemIconSprites.size() && itemIconSprites[index]) {
        image.SetSprite(itemIconSprites[index]);
    } else {
        image.SetColor(rare ? Kit::Theme::Female
                            : Kit::Theme::Field);  // the kit's faces stand in for the sprites
    }
}

void ItemIconForSetSplitBoxView::Bind(const std::vector<IAvatarViewModel::ItemPtr>& items,
                                      const IAvatarViewModel::SkinPtr& skin) {
    // Slots still open to items. The skin takes the last one and lowers this, so with three slots
    // and a skin at most two items are drawn.
    size_t free = imageItems.size();
    if (skin && free > 0) {
        const size_t last = free - 1;
        Background(last, skin->IsRare);
        if (imageItems[last]) {
            imageItems[last]->SetSprite(SpriteLoader::DrawnPart(
                SpriteLoader::Instance().LoadAvatarSkin(skin->SkinType(), skin->ResourceName(), false)));
        }
        free = last;
    }
    for (size_t i = 0; i < items.size() && i < free; ++i) {
        // A null item still uses up its slot, so later items keep their positions.
        if (!items[i]) continue;
        Background(i, items[i]->IsRare);
        if (imageItems[i]) {
            imageItems[i]->SetSprite(SpriteLoader::DrawnPart(SpriteLoader::Instance().LoadAvatarItem(
                items[i]->ItemType(), items[i]->ResourceName(), false)));
        }
    }
}

engine::Template ItemIconForSetSplitBoxView::BoxTemplate(int slots) {
    return engine::Template("SetBox" + std::to_string(slots), [slots](engine::GameObject& root) {
        auto box = ui::Wrap(root).Size(slots * (IconSide + Kit::Theme::Gap), IconSide);
        auto* view = root.AddComponent<ItemIconForSetSplitBoxView>();
        auto row = ui::Row(box, "Slots")
                       .Anchor(ui::Fill)
                       .Spacing(Kit::Theme::Gap)
                       .Align(engine::ui::TextAnchor::MiddleCenter);
        for (int i = 0; i < slots; ++i) {
            auto slot = ui::Picture(row, "Slot" + std::to_string(i))
                            .Colour(Kit::Theme::Field)
                            .Prefer(IconSide, IconSide);
            view->itemIconBackground.emplace_back(slot.component());
            view->imageItems.emplace_back(ui::Picture(slot, "Icon").Anchor(ui::Fill).Preserve().component());
        }
    });
}

namespace SetRows {

// Counts the skin as one more piece after the items. Five items and a skin make n = 6, so two full
// boxes: items 0 to 2, then items 3 and 4 with the skin. Four items and a skin make n = 5: one
// full box, then a two-slot box with item 3 and the skin.
std::vector<Box> Layout(size_t items, bool hasSkin) {
    const size_t n = items + (hasSkin ? 1 : 0);
    const size_t full = n / 3;
    const size_t surplus = n - 3 * full;
    std::vector<Box> boxes;
    for (size_t i = 0; i < full; ++i) {
        const bool skinHere = hasSkin && surplus == 0 && i + 1 == full;
        boxes.push_back({3, i * 3, skinHere ? 2u : 3u, skinHere});
    }
    if (surplus > 0) {
        const size_t itemCount = hasSkin ? surplus - 1 : surplus;
        boxes.push_back({static_cast<int>(surplus), items - itemCount, itemCount, hasSkin});
    }
    return boxes;
}

// The templates are taken by reference and used across frames, so the caller must keep them alive
// until the routine ends; items and skin are held by value.
engine::Routine Fill(engine::Ref<engine::Transform> grid, const Templates& templates,
                     std::vector<IAvatarViewModel::ItemPtr> items, IAvatarViewModel::SkinPtr skin) {
    for (const Box& box : Layout(items.size(), skin != nullptr)) {
        // The grid can go away between frames, so it is checked again before each box.
        if (!grid) co_return;
        const engine::Template& templ = box.slots == 1   ? templates.one
                                        : box.slots == 2 ? templates.two
                                                         : templates.three;
        auto* spawned = engine::pool::Spawn(templ, grid.Get());
        if (auto* view = spawned ? spawned->GetComponent<ItemIconForSetSplitBoxView>() : nullptr) {
            const auto first = items.begin() + static_cast<std::ptrdiff_t>(box.firstItem);
            view->Bind({first, first + static_cast<std::ptrdiff_t>(box.itemCount)},
                       box.skin ? skin : nullptr);
        }
        co_await engine::EndOfFrame();
    }
}

}  // namespace SetRows
