#pragma once
// What the avatar and furniture shop windows share: the look the offers are tried on, the offer list with
// its loading mark, the balances, the shown collection, the shop's category news heard while the window
// lives, and the view model they let go of when they go.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Toggle.h"
#include "foundation/Listen.h"
#include "net/Domain/Enums/ShopCollectionType.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "shell/navigation/InstantWindow.h"
#include "shop/AvatarPreviewComposer.h"
#include "shop/ShopBalances.h"
#include "world/hud/CurrencyView.h"

template <class Model>
class ShopWindow : public InstantWindow, public engine::ui::IListViewDataSource {
public:
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<AvatarPreviewComposer> _preview;
    engine::Ref<engine::ui::ListView> _list;
    engine::Ref<engine::GameObject> _loading;
    engine::Ref<CurrencyView> _coinTab;
    engine::Ref<CurrencyView> _cashTab;

    // The collections with new offers, from the shop's answer.
    virtual void ListenerGetShoppingNewStatus(std::vector<int64_t> collections) = 0;

    Domain::Enums::ShopCollectionType ShownCollection() const { return _shown; }
    const std::shared_ptr<Model>& ViewModel() const { return _viewModel; }

protected:
    // On the first opening: hears the category news and asks for them.
    void ListenForCategoryNews() {
        if (!_listeners.empty()) return;
        _listeners.push_back(Listen(QMGameEvent::GAME_GET_NEW_SHOPPING_CATEGORY, this,
                                    &ShopWindow::ListenerGetShoppingNewStatus));
        if (auto* socket = SocketHandler::Instance()) socket->GetShopCategoryNews();
    }

    void OnDestroy() override {
        _subscriptions.Dispose();
        if (_viewModel) _viewModel->Dispose();
        StopAllRoutines();
        if (_preview) _preview->Stop();
        _listeners.clear();
    }

    std::shared_ptr<Model> _viewModel;
    Domain::Enums::ShopCollectionType _shown = Domain::Enums::ShopCollectionType::NONE;
    engine::Ref<engine::ui::ToggleGroup> _currentGroup;
    engine::rx::CompositeDisposable _subscriptions;
    ShopBalances _balances;

private:
    std::vector<EventCenter::Subscription> _listeners;
};
