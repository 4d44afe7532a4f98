#pragma once
// What both home rows are: players in the home over its count background, its name shortened, its lock, a
// tap that joins it and an info button that opens its card. A recycled row is bound again; it follows pin
// answers for as long as it exists. The rows differ only in the record they show and what a tap says.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

class HomeRowCell : public engine::ui::ListCellView {
public:
    engine::Ref<engine::ui::Button> _homeButton;
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::Image> _countBackground;
    engine::Ref<engine::ui::Text> _countText;
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::GameObject> _lockGroup;
    engine::Ref<engine::ui::Button> _infoButton;

    int CountSpriteIndex() const { return _countSpriteIndex; }
    bool ShowsPinned() const { return _showsPinned; }

    virtual void ListenerHomePinResult(const std::pair<uint64_t, bool>& pin) = 0;

protected:
    void OnDestroy() override;

    void Build(engine::GameObject& root, const char* identifier);
    // Starts the pin answers on the first bind and keeps the tap's listener.
    void Listen(std::function<void()> onClick);
    void ShowHome(int32_t users, int32_t capacity, const std::string& description, bool locked, bool pinned);
    virtual void OnClickHome() = 0;
    virtual void OnClickInfo() = 0;

    std::function<void()> _onClick;

private:
    int _countSpriteIndex = 0;
    bool _showsPinned = false;
    bool _listening = false;
};
