#pragma once
// The home editor's widgets: the edit buttons, the furniture and fish bars at the bottom, the categorised
// bag with its main tabs and category toggles, the spawn-point menu and the one-time foreground hint. The
// build only makes the widgets and hands them to the editor, whose Bind subscribes to them.

#include "engine/core/GameObject.h"

class TilemapController;

namespace HomeEditorView {
// Builds the editor's canvas under `root` (shown while the home is edited) and fills the editor's fields.
void Build(TilemapController& editor, engine::GameObject& root);
// The slot templates the bars and the bag's rows are made of.
void BuildSlot(engine::GameObject& slot, float side);
}  // namespace HomeEditorView
