/*
 * Works out how much room a grid of equal cells needs, then puts the children into it. The two
 * CalculateLayoutInput passes turn the child count and the constraint into column and row counts
 * and report the sizes. SetCellsAlongAxis then runs once per axis: axis 0 sizes the children, axis
 * 1 places them on both axes. The flexible row count reads the rectangle's current width, so the
 * horizontal layout has to be applied before the vertical input is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {

namespace {
// Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. No children give 0.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = std::max(1, constraintCount);
    } else if (constraint == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, std::max(1, constraintCount));
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // ask for ceil(3.16) = 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // n cells have n - 1 gaps, so one spacing is taken back: 3 columns of 100 with spacing 10 need
    // 110 * 3 - 10 = 320, plus padding.
    SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int minRows;
    if (constraint == GridConstraint::FixedColumnCount) {
        minRows = CeilDiv(count, std::max(1, constraintCount));
    } else if (constraint == GridConstraint::FixedRowCount) {
        minRows = std::max(1, constraintCount);
    } else {
        float width = rectTransform()->rect().width;
        // Adding one spacing makes up for the last cell having no gap after it, and 0.001 keeps
        // float rounding from losing a column that fits exactly: (320 + 10 + 0.001) / 110 floors
        // to 3.
        int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                    (cellSize.x + spacing.x))));
        minRows = CeilDiv(count, cellCountX);
    }
    float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());
    // Sizes in the horizontal pass, positions in the vertical one (when the width is known).
    if (axis == 0) {
        for (RectTransform* child : children) {
            // With both anchors on the top left corner, sizeDelta is the child's size itself
            // rather than a difference from the parent's.
            child->anchorMin = child->anchorMax = {0, 1};
            child->sizeDelta = cellSize;
        }
        return;
    }
    Vector2 size = rectTransform()->rect().size();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        cellCountX = std::max(1, constraintCount);
        if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
    } else if (constraint == GridConstraint::FixedRowCount) {
        cellCountY = std::max(1, constraintCount);
        if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
    } else {
        // A step of zero or less can't be divided by, so the count becomes INT_MAX and the clamps
        // below cut it to what the children use.
        cellCountX =
            cellSize.x + spacing.x <= 0
                ? INT_MAX
                : std::max(1,
                           static_cast<int>(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) /
                                                       (cellSize.x + spacing.x))));
        cellCountY =
            cellSize.y + spacing.y <= 0
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((size.y - padding.vertical() + spacing.y + 0.001f) /
                                                          (cellSize.y + spacing.y))));
    }
    // The corner's value holds two flags: the remainder is 1 for the right-hand corners and the
    // quotient is 1 for the lower ones, so LowerLeft (2) gives 0 and 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualCellCountX, actualCellCountY;
    if (startAxis == GridAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts the cells in use, so that alignment moves the occupied block and not the empty
        // room. With space for 8 columns and 4 rows, 5 children make a block of 5 by 1. Wrapping
        // still goes by cellsPerMainAxis.
        actualCellCountX = std::clamp(cellCountX, 1, std::max(1, count));
        actualCellCountY = std::clamp(cellCountY, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, std::max(1, count));
        actualCellCountX = std::clamp(cellCountX, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
    }
    Vector2 required{actualCellCountX * cellSize.x + (actualCellCountX - 1) * spacing.x,
                     actualCellCountY * cellSize.y + (actualCellCountY - 1) * spacing.y};
    // Padding is left out of the required size here; the block's start comes from GetStartOffset
    // on each axis.
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis == GridAxis::Horizontal) {
            // Child 7 with 3 cells to a row lands in column 1, row 2.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Starting from the right or the bottom mirrors the index inside the occupied block:
        // column 0 of 3 becomes column 2.
        if (cornerX == 1) px = actualCellCountX - 1 - px;
        if (cornerY == 1) py = actualCellCountY - 1 - py;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * px,
                          cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * py,
                          cellSize.y);
    }
}

}  // namespace engine::ui
