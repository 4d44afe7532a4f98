#pragma once
// Every numbered message window the game opens, as data: its title, body and button labels, and the one
// window template they are shown in. Numbers with two buttons are confirmations: Button1 confirms,
// Button2 cancels. Registered as resources "PopupId0006" and so on, where the pop-up stack finds them.

#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "shell/navigation/ScreenAssets.h"
#include "shell/overlays/PopupConfigs.h"

struct CommonPopupRow {
    int id;
    std::string_view name;  // for people reading the table
    std::string_view title;
    std::string_view body;
    std::string_view button1;
    std::string_view button2;  // empty: a one-button window
};

const std::vector<CommonPopupRow>& CommonPopupTable();

// The window: a centred panel with the title, the body, three button holders (the two of a confirmation
// side by side, the one of a message in the middle) and a close button in its corner. Laid out for a phone
// held upright and still fits a landscape screen.
const engine::Template& CommonPopupWindowTemplate();
// A labelled button with its click sound; the primary one for answers that go ahead.
const engine::Template& CommonPopupButtonTemplate(bool primary = true);

PopupConfigs CommonPopupConfig(const CommonPopupRow& row);
void RegisterCommonPopups(std::string_view folder = ScreenFolders::CommonPopups);
