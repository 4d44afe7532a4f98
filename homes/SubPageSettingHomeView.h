/*
 * Both windows work by request and answer: they read the settings the world holds, send a changed
 * copy through the socket and react in ListenerHomeSettingResult, which HomeSettingWindow
 * registers for them on Bind. The settings window passes its clicks to the view model and repaints
 * when an answer is accepted. The rename window checks and sends the name itself. Build has to run
 * before Bind, which writes to the controls it makes.
 */
#pragma once
// The owner's home settings: the home's name, category and lock, and one button per action (spawn point,
// rename, category, clear, delete); and the rename window. Both follow the settings answers while open.

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "homes/HomeSettingWindow.h"
#include "homes/SubPageSettingHomeViewModel.h"
#include "net/Domain/Home/HomeSetting.h"
#include "shell/navigation/InstantWindow.h"

class SubPageSettingHomeView : public HomeSettingWindow {
public:
    // Shown for a name the server refuses and also by the rename window's own length check.
    static constexpr int POPUP_NAME_INVALID = 26;
    static constexpr int POPUP_NAME_PROFANITY = 27;

    engine::Ref<engine::ui::Image> _categoryImage;
    engine::Ref<engine::ui::Text> _categoryText;
    engine::Ref<engine::ui::Text> _homeNameText;
    engine::Ref<engine::ui::Button> _lockButton;
    engine::Ref<engine::ui::Text> _lockText;
    engine::Ref<engine::ui::Button> _spawnPointButton;
    engine::Ref<engine::ui::Button> _changeNameButton;
    engine::Ref<engine::ui::Button> _changeCategoryButton;
    engine::Ref<engine::ui::Button> _removeAllButton;
    engine::Ref<engine::ui::Button> _deleteHomeButton;

    void Bind(std::shared_ptr<ISubPageSettingHomeViewModel> viewModel);
    void InitUI();
    void InitClickEvents();
    bool ShowsLocked() const { return _showsLocked; }

    void ListenerHomeSettingResult(const Domain::Home::HomeSettingResponse& result) override;

protected:
    void Build() override;

private:
    std::shared_ptr<ISubPageSettingHomeViewModel> _viewModel;
    bool _showsLocked = false;
};

class SubPageSettingHomeChangeNameView : public HomeSettingWindow {
public:
    // Both limits are inclusive and count UTF-16 units of the trimmed name, not bytes.
    static constexpr size_t MIN_NAME_UNITS = 3;
    static constexpr size_t MAX_NAME_UNITS = 40;

    engine::Ref<engine::ui::InputField> _input;
    engine::Ref<engine::ui::Button> _confirmButton;

    void Bind();
    void OnConfirm();

    void ListenerHomeSettingResult(const Domain::Home::HomeSettingResponse& result) override;

protected:
    void Build() override;
};
