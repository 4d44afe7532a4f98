#pragma once
// What the home rows share: the count background chosen by how full a home is, its faces, and the lists
// that lay every row at the row height.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/ListView.h"

namespace HomeRowLooks {

// The count background: 1 for a few players (fewer than half), 3 for a full home, 2 for more than half,
// else 0 (nobody, or exactly half).
constexpr int CountSpriteIndex(int32_t count, int32_t capacity) {
    const int32_t half = capacity / 2;
    if (count > 0 && count < half) return 1;
    if (count == capacity) return 3;
    if (count > half) return 2;
    return 0;
}

// The faces of the four count backgrounds, by index.
engine::Color CountFace(int index);

inline constexpr float ROW_HEIGHT = 47;

}  // namespace HomeRowLooks

// A list of home rows: what each row holds is the list's own, its height is the row height.
class HomeRowsSource : public engine::ui::IListViewDataSource {
public:
    float GetCellViewSize(engine::ui::ListView& /*list*/, int /*dataIndex*/) override {
        return HomeRowLooks::ROW_HEIGHT;
    }
};
