#pragma once
// The choice of the current home's category, opened from the home settings: one toggle per category, at
// most one on; confirming sends the settings with it, and the first settings answer closes the window.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "homes/HomeSettingWindow.h"
#include "net/Domain/Home/HomeSetting.h"
#include "shell/navigation/InstantWindow.h"

// The check mark of a category toggle, shown exactly while the toggle is on.
class ToggleForHomeTypeView : public engine::Component {
public:
    engine::Ref<engine::GameObject> _checkMarkImage;
    engine::Ref<engine::ui::Text> _checkMarkText;

    void ToggleChangedValue(const engine::ui::Toggle& toggle);

protected:
    void Start() override;
};

class SubPageHomeTypeSelectWindowView : public HomeSettingWindow {
public:
    std::vector<engine::Ref<engine::ui::Toggle>> _toggles;  // by category
    std::vector<engine::Ref<ToggleForHomeTypeView>> _checkMarks;
    engine::Ref<engine::ui::Button> _confirmButton;

    void Bind();
    void OnConfirm();

    void ListenerHomeSettingResult(const Domain::Home::HomeSettingResponse& result) override;

protected:
    void Build() override;
};
