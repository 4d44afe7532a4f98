/*
 * Keeps one player's homes in step with the server. LoadMyHomes only sends the request; the answer
 * comes back as an event, is turned into row models, sorted and announced through the reload
 * signal. EnterCreatedHome stands apart and handles a finished purchase.
 */
#include "homes/SubPageHomeListWindowViewModel.h"

#include <algorithm>

#include "homes/HomeListeners.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "world/GameController.h"

void EnterCreatedHome(const Domain::Home::HomeAddResponse& result) {
    if (!result.IsSuccess) return;
    if (auto* world = GameController::Instance()) {
        // The answer carries the resulting balance, not the price, so it is set outright: IsCash
        // with 350 makes the cash 350 and leaves the gold as it was.
        if (result.IsCash) {
            world->CashValue.SetValue(result.CurrencyValue);
        } else {
            world->GoldValue.SetValue(result.CurrencyValue);
        }
    }
    if (auto* socket = SocketHandler::Instance()) socket->JoinRoomTypeHome(result.HomeId);
}

SubPageHomeListWindowViewModel::SubPageHomeListWindowViewModel(uint64_t userId, std::string userName)
    : _userId(userId), _userName(std::move(userName)) {
    SetListeners(true);
}

SubPageHomeListWindowViewModel::~SubPageHomeListWindowViewModel() {
    Dispose();
}

void SubPageHomeListWindowViewModel::Dispose() {
    // Both the window and the destructor call this, so the flag lets the listeners be removed just
    // once.
    if (_disposed) return;
    _disposed = true;
    SetListeners(false);
}

void SubPageHomeListWindowViewModel::SetListeners(bool add) {
    const auto each = ListenerSwitch(this, add);
    each(QMGameEvent::GAME_GET_LIST_HOME_BY_WORLD_SEARCH,
         &SubPageHomeListWindowViewModel::ListenerGetListHomeByWorldSearch);
    each(QMGameEvent::GAME_HOME_PIN_RESULT, &SubPageHomeListWindowViewModel::ListenerHomePinResult);
}

// False as well while the world or the profile is not there yet.
bool SubPageHomeListWindowViewModel::IsOwnHomeList() const {
    auto* world = GameController::Instance();
    return world && world->CurrentUserProfile && world->CurrentUserProfile->UserUniqueId() == _userId;
}

void SubPageHomeListWindowViewModel::LoadMyHomes() {
    if (auto* socket = SocketHandler::Instance())
        socket->SendGetListHomesByConditionRequest("", _userId, Utils::HomeModeEnum::USER, {});
}

void SubPageHomeListWindowViewModel::UpdateListHomeItemViewModels(std::vector<MyHomeItemPtr> items) {
    // Nulls go first because the partition reads each item. It is stable: A, B pinned, C, D pinned
    // becomes B, D, A, C.
    std::erase(items, nullptr);
    std::stable_partition(items.begin(), items.end(),
                          [](const MyHomeItemPtr& item) { return item->IsPin(); });
    _list.clear();
    _list.insert(_list.end(), items.begin(), items.end());
    // Signalled last, so that subscribers read the refilled list.
    _reload.OnNext({});
}

void SubPageHomeListWindowViewModel::ListenerGetListHomeByWorldSearch(
    const std::vector<Domain::Home::HomeRoom>& homes) {
    std::vector<MyHomeItemPtr> items;
    items.reserve(homes.size());
    for (const auto& home : homes) items.push_back(std::make_shared<MyHomeItemListViewModel>(home));
    UpdateListHomeItemViewModels(std::move(items));
}

void SubPageHomeListWindowViewModel::ListenerHomePinResult(const std::pair<uint64_t, bool>&) {
    // The answer's content is not used: a fresh list brings both the new pin state and the new
    // order.
    LoadMyHomes();
}
