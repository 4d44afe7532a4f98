#pragma once
// What the home settings window is handed: the home editor it came from, and the owner's actions on the
// home: rename, change the category, lock, clear the furniture and delete the home. Each change sends the
// current settings with one of them replaced.

#include <functional>

#include "engine/core/Object.h"
#include "homes/TilemapController.h"

namespace Domain::Home {
class HomeSettingResponse;
}

// What the settings windows share with the model: the settings the world holds for the home the player is
// in (none outside one), and a numbered pop-up whose first answer closes it, the first button also
// running `yes`.
namespace HomeSettingActions {
Domain::Home::HomeSettingResponse* HeldSettings();
void AskThen(int popup, std::function<void()> yes);
}  // namespace HomeSettingActions

class ISubPageSettingHomeViewModel {
public:
    virtual ~ISubPageSettingHomeViewModel() = default;
    virtual ::TilemapController* TilemapController() const = 0;
    virtual void ClickButtonChangeHomeName() = 0;
    virtual void ClickButtonChangeCategory() = 0;
    virtual void ClickButtonRemoveAll() = 0;
    virtual void ClickButtonDeleteHome() = 0;
    virtual void ToggleLockHome() = 0;
};

class SubPageSettingHomeViewModel final : public ISubPageSettingHomeViewModel {
public:
    explicit SubPageSettingHomeViewModel(::TilemapController* tilemapController)
        : Editor(tilemapController) {}

    engine::Ref<::TilemapController> Editor;

    ::TilemapController* TilemapController() const override { return Editor.Get(); }
    // Opens the rename window.
    void ClickButtonChangeHomeName() override;
    // Opens the category choice.
    void ClickButtonChangeCategory() override;
    // Asks with pop-up 30, then clears every piece of furniture from the home.
    void ClickButtonRemoveAll() override;
    // Asks with pop-up 31, then deletes the home.
    void ClickButtonDeleteHome() override;
    // Sends the settings with the lock flipped.
    void ToggleLockHome() override;
};
