#pragma once
// What the home settings window is handed: the home editor it came from, so that it can enter spawn-point
// mode and put a lifted item back. The window and the rest of its model come with the home settings.

#include "engine/core/Object.h"
#include "homes/TilemapController.h"

class SubPageSettingHomeViewModel {
public:
    explicit SubPageSettingHomeViewModel(::TilemapController* tilemapController) : Editor(tilemapController) {}

    engine::Ref<::TilemapController> Editor;
};
