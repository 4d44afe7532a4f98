#pragma once
// One box of one to three item icons of a set, each on a normal or rare background, and the one routine that
// lays a set out in such boxes: full rows of three, the skin in the last slot, a one- or two-slot box for
// what is left over. The set buy and done pages, the log-book set reward and the referral set reward share
// it.

#include <memory>
#include <vector>

#include "characters/AvatarViewModel.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"

class ItemIconForSetSplitBoxView : public engine::Component {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<ItemIconForSetSplitBoxView>(*this);
    }

    std::vector<engine::Ref<engine::ui::Image>> imageItems;
    std::vector<engine::Ref<engine::ui::Image>> itemIconBackground;
    // Index 0 behind an ordinary item, 1 behind a rare one.
    std::vector<std::shared_ptr<engine::Sprite>> itemIconSprites;

    // The skin, when given, takes the last slot; the items fill the slots from the first on. Entries beyond
    // the slots are left out.
    void Bind(const std::vector<IAvatarViewModel::ItemPtr>& items, const IAvatarViewModel::SkinPtr& skin);

    // Which of the two backgrounds a slot shows (0 ordinary, 1 rare).
    int BackgroundIndexOf(size_t slot) const {
        return slot < _backgroundIndex.size() ? _backgroundIndex[slot] : 0;
    }

    // A box template of 1, 2 or 3 slots, built with the game's looks.
    static engine::Template BoxTemplate(int slots);

private:
    void Background(size_t slot, bool rare);

    std::vector<int> _backgroundIndex;
};

namespace SetRows {

// One box of a set's layout: how many slots, which items (from `firstItem`, `itemCount` of them), and
// whether the skin goes into its last slot.
struct Box {
    int slots = 3;
    size_t firstItem = 0;
    size_t itemCount = 0;
    bool skin = false;
    bool operator==(const Box&) const = default;
};

std::vector<Box> Layout(size_t items, bool hasSkin);

// The three box templates, by number of slots.
struct Templates {
    engine::Template one = ItemIconForSetSplitBoxView::BoxTemplate(1);
    engine::Template two = ItemIconForSetSplitBoxView::BoxTemplate(2);
    engine::Template three = ItemIconForSetSplitBoxView::BoxTemplate(3);
};

// Spawns the boxes of a set from the pool under `grid`, one box a frame (waiting for each frame's end).
engine::Routine Fill(engine::Ref<engine::Transform> grid, const Templates& templates,
                     std::vector<IAvatarViewModel::ItemPtr> items, IAvatarViewModel::SkinPtr skin);

}  // namespace SetRows
