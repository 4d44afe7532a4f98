#pragma once
// A public home's row (the navigator's homes tab, the home search): players in it over its count
// background, its name shortened, its lock, a tap that joins it and an info button that opens its card.
// A recycled row is bound again; it follows pin answers for as long as it exists.

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "homes/WorldHomeItemListViewModel.h"

class WorldHomeItemListView : public engine::Cloneable<WorldHomeItemListView, engine::ui::ListCellView> {
public:
    static constexpr const char* CELL_IDENTIFIER = "cellHome";

    engine::Ref<engine::ui::Button> _homeButton;
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::Image> _countBackground;
    engine::Ref<engine::ui::Text> _countText;
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::GameObject> _lockMarker;
    engine::Ref<engine::ui::Button> _infoButton;

    static engine::Template CellTemplate();

    // `onClick` (may be empty) hears each tap on the row, after the row has asked to join.
    void Bind(std::shared_ptr<WorldHomeItemListViewModel> viewModel, std::function<void()> onClick);
    const std::shared_ptr<WorldHomeItemListViewModel>& ViewModel() const { return _viewModel; }
    int CountSpriteIndex() const { return _countSpriteIndex; }

    void ListenerHomePinResult(const std::pair<uint64_t, bool>& pin);

protected:
    void OnDestroy() override;

private:
    void Build(engine::GameObject& root);
    void OnClickHome();
    void OnClickInfo();

    std::shared_ptr<WorldHomeItemListViewModel> _viewModel;
    std::function<void()> _onClick;
    int _countSpriteIndex = 0;
    bool _listening = false;
};
