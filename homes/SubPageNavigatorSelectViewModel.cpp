/*
 * Sends the navigator's home searches and turns the answers into row models. Requests return
 * nothing directly: public and own homes arrive through the same event, and the tab recorded in
 * GameController decides which list is rebuilt. After each rebuild the matching subject tells the
 * view to read the list again. Pin answers repeat the search of the shown tab with the kept filter
 * or user id.
 */
#include "homes/SubPageNavigatorSelectViewModel.h"

#include <algorithm>

#include "foundation/HomeModeEnumConverter.h"
#include "homes/HomeListeners.h"
#include "homes/SubPageHomeListWindowViewModel.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/SocketHandler.h"
#include "world/GameController.h"

using Domain::Enums::NavigatorTabEnum;

namespace {

// Without a world this gives WORLD, the tab for which the listeners below do nothing with home
// lists or pin answers.
NavigatorTabEnum ShownTab() {
    auto* world = GameController::Instance();
    return world ? world->NavigatorTabIndex : NavigatorTabEnum::WORLD;
}

}  // namespace

SubPageNavigatorSelectViewModel::SubPageNavigatorSelectViewModel(uint64_t userId) : _userId(userId) {
    SetListeners(true);
}

SubPageNavigatorSelectViewModel::~SubPageNavigatorSelectViewModel() {
    Dispose();
}

void SubPageNavigatorSelectViewModel::Dispose() {
    // The view disposes the model and the destructor does so again; the flag makes the second call
    // do nothing.
    if (_disposed) return;
    _disposed = true;
    SetListeners(false);
}

void SubPageNavigatorSelectViewModel::SetListeners(bool add) {
    using E = QMGameEvent;
    using T = SubPageNavigatorSelectViewModel;
    // The same list of pairs serves adding and removing, so an event added here is also taken off
    // by Dispose.
    const auto each = ListenerSwitch(this, add);
    each(E::GAME_GET_LIST_HOME_BY_WORLD_SEARCH, &T::ListenerGetListHomeByWorldSearch);
    each(E::GAME_CREATE_HOME_BY_ID_RESULT, &T::ListenerCreateHomeResult);
    each(E::GAME_JOINROOM_RESULT, &T::ListenerJoinRoomResult);
    each(E::GAME_HOME_PIN_RESULT, &T::ListenerHomePinResult);
}

void SubPageNavigatorSelectViewModel::LoadMyHomes() {
    if (auto* socket = SocketHandler::Instance())
        socket->SendGetListHomesByConditionRequest("", _userId, Utils::HomeModeEnum::USER, {});
}

void SubPageNavigatorSelectViewModel::ClickSearchButton(Categories categories, int32_t mode) {
    // The filter is stored so that a pin answer can repeat the search without the view.
    _categories = std::move(categories);
    _mode = mode;
    SendPublicSearch();
}

// Modes 0 to 2 are cast as they are; 3 or -1 becomes FAVORITE. The term is empty and the user id
// 0, since a public search uses neither.
void SubPageNavigatorSelectViewModel::SendPublicSearch() {
    // A mode the filter does not offer goes as favourites, as the wire conversion does for unknown modes.
    const auto mode = _mode >= 0 && _mode < MODE_COUNT ? static_cast<Utils::HomeModeEnum>(_mode)
                                                       : Utils::HomeModeEnum::FAVORITE;
    if (auto* socket = SocketHandler::Instance())
        socket->SendGetListHomesByConditionRequest("", 0, mode, _categories);
}

void SubPageNavigatorSelectViewModel::ListenerGetListHomeByWorldSearch(
    const std::vector<Domain::Home::HomeRoom>& homes) {
    // The tab counts at the time of arrival, not of the request; on the world tab the answer is
    // dropped.
    const auto tab = ShownTab();
    if (tab == NavigatorTabEnum::HOME) {
        ListHomeItemViewModels.clear();
        // The model owns the rows, so a strong pointer in their callback would form a cycle and
        // keep both alive.
        std::weak_ptr<SubPageNavigatorSelectViewModel> self = weak_from_this();
        for (const auto& home : homes) {
            auto row = std::make_shared<WorldHomeItemListViewModel>(home);
            row->OnJoinAsked = [self](uint64_t id) {
                if (auto model = self.lock()) model->_lastJoinAsked = id;
            };
            ListHomeItemViewModels.push_back(std::move(row));
        }
        _reloadHomes.OnNext({});
    } else if (tab == NavigatorTabEnum::MYHOME) {
        ListMyHomeItemViewModels.clear();
        for (const auto& home : homes)
            ListMyHomeItemViewModels.push_back(std::make_shared<MyHomeItemListViewModel>(home));
        // Pinned homes move to the front and both parts keep the server's order: A, B pinned, C, D
        // pinned becomes B, D, A, C.
        std::stable_partition(ListMyHomeItemViewModels.begin(), ListMyHomeItemViewModels.end(),
                              [](const MyHomeItemPtr& row) { return row->IsPin(); });
        _reloadMyHomes.OnNext({});
    }
}

void SubPageNavigatorSelectViewModel::ListenerCreateHomeResult(const Domain::Home::HomeAddResponse& result) {
    if (ShownTab() == NavigatorTabEnum::MYHOME) EnterCreatedHome(result);
}

void SubPageNavigatorSelectViewModel::ListenerJoinRoomResult(const Domain::World::JoinRoomWorld& result) {
    if (result.ErrorType != Networks::Factory::ErrorType::RoomNotFound) return;
    // A refused join carries no room of its own; then the home asked for last is the one gone.
    const uint64_t gone = result.RoomKey != 0 ? result.RoomKey : _lastJoinAsked;
    // With no room in the answer and no join asked before, there is no home to remove. Otherwise,
    // a RoomKey of 0 after a join asked for home 42 removes row 42.
    if (gone == 0) return;
    std::erase_if(ListHomeItemViewModels,
                  [gone](const auto& row) { return row && row->WorldHomeId == gone; });
    _reloadHomes.OnNext({});
}

// The list is fetched anew instead of changing one row, so order and membership come from the
// server's answer.
void SubPageNavigatorSelectViewModel::ListenerHomePinResult(const std::pair<uint64_t, bool>&) {
    const auto tab = ShownTab();
    if (tab == NavigatorTabEnum::HOME) {
        SendPublicSearch();
    } else if (tab == NavigatorTabEnum::MYHOME) {
        LoadMyHomes();
    }
}
