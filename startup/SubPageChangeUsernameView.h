#pragma once
// The name change window: the current name in a field, checked for length only, sent to the server; on
// the answer the name is applied everywhere and the window closes, or a pop-up says why not and the window
// stays with what was typed. The panel rises above the phone's keyboard.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "net/EventCenter.h"
#include "net/Factory/ErrorType.h"
#include "shell/navigation/InstantWindow.h"
#include "startup/SubPageChangeUsernameViewModel.h"

class SubPageChangeUsernameView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> _buttonClose;
    engine::Ref<engine::ui::Button> _buttonOk;
    engine::Ref<engine::ui::InputField> _usernameInputField;
    engine::Ref<engine::RectTransform> _mainUIRectTransform;
    engine::Ref<engine::ui::Canvas> _canvas;

    void Bind(std::shared_ptr<ISubPageChangeUsernameViewModel> viewModel);
    // The answer is heard only while the window is open.
    engine::Routine Open() override;
    engine::Routine Close() override;
    void ListenerGameSettingChangeUsernameResult(
        const std::pair<Networks::Factory::ErrorType, std::string>& result);

    const std::shared_ptr<ISubPageChangeUsernameViewModel>& ViewModel() const { return _viewModel; }

protected:
    void Build() override;

private:
    void OnOk();

    std::shared_ptr<ISubPageChangeUsernameViewModel> _viewModel;
    EventCenter::Subscription _usernameListener;
};
