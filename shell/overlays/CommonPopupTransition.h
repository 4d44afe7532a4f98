#pragma once
// The description of one numbered message window, found by its number ("PopupId0006").

#include "shell/navigation/PopupTransition.h"
#include "shell/overlays/PopupConfigs.h"

class CommonPopupTransition : public PopupTransition {
public:
    explicit CommonPopupTransition(PopupConfigs config = {}) : _config(std::move(config)) {}

    int ID() const { return _config.Id; }
    const PopupConfigs& Config() const { return _config; }

    engine::Routine LoadAsync() override;
    engine::Routine LoadImage() override;
    // The window view that shows the record comes with the common pop-up itself; until then nothing binds.
    void BindLoadedModels() override {}

protected:
    PopupConfigs _config;
};
