#pragma once
// A row of a player's homes (the home lists, the navigator's my-homes tab, the tutorial's highlight):
// players in it over its count background, its name shortened, a pinned background in the player's own
// lists, its lock, a tap that joins it and an info button that opens its card. A recycled row is bound
// again; it follows pin answers for as long as it exists.

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "homes/MyHomeItemListViewModel.h"

class MyHomeItemListView : public engine::Cloneable<MyHomeItemListView, engine::ui::ListCellView> {
public:
    static constexpr const char* CELL_IDENTIFIER = "cellMyHome";

    engine::Ref<engine::ui::Button> _homeButton;
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::Image> _countBackground;
    engine::Ref<engine::ui::Text> _countText;
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::GameObject> _lockGroup;
    engine::Ref<engine::ui::Button> _infoButton;

    static engine::Template CellTemplate();

    // `onClick` (may be empty) hears each tap after the row asked to join; `isOther` for another player's
    // list, whose name `otherUsername` is the owner the card shows.
    void Bind(MyHomeItemPtr viewModel, std::function<void()> onClick, bool isOther,
              std::string otherUsername);
    const MyHomeItemPtr& ViewModel() const { return _viewModel; }
    int CountSpriteIndex() const { return _countSpriteIndex; }
    bool ShowsPinned() const { return _showsPinned; }

    void ListenerHomePinResult(const std::pair<uint64_t, bool>& pin);

protected:
    void OnDestroy() override;

private:
    void Build(engine::GameObject& root);
    void OnClickHome();
    void OnClickInfo();

    MyHomeItemPtr _viewModel;
    std::function<void()> _onClick;
    bool _isOther = false;
    std::string _otherUsername;
    int _countSpriteIndex = 0;
    bool _showsPinned = false;
    bool _listening = false;
};
