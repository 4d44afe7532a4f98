#pragma once
// The shops' list rows: `count` cells side by side, each building its own face, held in order by the row.

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "shell/ui/Kit.h"

namespace ShopRows {

template <class Row, class Cell>
engine::Template CellRow(const char* name, size_t count) {
    namespace ui = Kit::ui;
    return engine::Template(name, [count](engine::GameObject& root) {
        auto row = ui::Row(ui::Wrap(root), "Cells").Anchor(ui::Fill).Spacing(8).Pad(4).Expand(true, true);
        auto* view = root.AddComponent<Row>();
        for (size_t k = 0; k < count; ++k) {
            auto* object = ui::Panel(row, "Cell" + std::to_string(k)).Flexible(1, 1).gameObject();
            auto* cell = object->AddComponent<Cell>();
            cell->BuildCell(*object);
            view->cells.emplace_back(cell);
        }
    });
}

}  // namespace ShopRows
