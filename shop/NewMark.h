#pragma once
// The shops' mark of something new: a small square in the top-right corner of what is new (an offer, a tab,
// a collection), on the refusal colour. It takes no taps.

#include <string>

#include "engine/core/GameObject.h"
#include "shell/ui/Kit.h"

namespace ShopMarks {

inline engine::GameObject* NewMark(Kit::ui::Node parent, float side, bool shown = false) {
    auto mark = Kit::ui::Picture(parent, "NewIcon")
                    .Anchor(Kit::ui::TopRight)
                    .Size(side, side)
                    .Colour(Kit::Theme::Refusal)
                    .Decor();
    if (!shown) mark.Shown(false);
    return mark.gameObject();
}

}  // namespace ShopMarks
