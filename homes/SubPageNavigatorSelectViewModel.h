#pragma once
// The navigator's model: the public homes of the last filter and the player's own homes, each with a
// reload signal, and the searches that fill them. It listens from its creation until Dispose: home lists
// (taken by the tab the navigator shows), a bought home on the my-homes tab, a home that no longer exists
// and pin answers.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "homes/MyHomeItemListViewModel.h"
#include "homes/WorldHomeItemListViewModel.h"
#include "net/Domain/Home/HomeRoom.h"
#include "net/Domain/Home/HomeSetting.h"
#include "net/Domain/World/JoinRoomWorld.h"

class SubPageNavigatorSelectViewModel : public std::enable_shared_from_this<SubPageNavigatorSelectViewModel> {
public:
    using Categories = std::vector<Domain::Home::HomeCategoryEnum>;
    // The filter offers modes 0 to 2 only; anything else would reach the server as a user or term search
    // without its user or term.
    static constexpr int32_t MODE_COUNT = 3;

    explicit SubPageNavigatorSelectViewModel(uint64_t userId);
    ~SubPageNavigatorSelectViewModel();
    SubPageNavigatorSelectViewModel(const SubPageNavigatorSelectViewModel&) = delete;
    SubPageNavigatorSelectViewModel& operator=(const SubPageNavigatorSelectViewModel&) = delete;

    std::vector<std::shared_ptr<WorldHomeItemListViewModel>> ListHomeItemViewModels;
    std::vector<MyHomeItemPtr> ListMyHomeItemViewModels;
    engine::rx::Observable<engine::rx::Unit> ReloadListHomeItemIObservable() const {
        return _reloadHomes.AsObservable();
    }
    engine::rx::Observable<engine::rx::Unit> ReloadListMyHomeItemIObservable() const {
        return _reloadMyHomes.AsObservable();
    }

    uint64_t UserId() const { return _userId; }
    const Categories& SearchCategories() const { return _categories; }
    int32_t SearchMode() const { return _mode; }

    // The own homes (a user search for the own id).
    void LoadMyHomes();
    // Keeps the filter and sends the public search with it.
    void ClickSearchButton(Categories categories, int32_t mode);
    void Dispose();

    void ListenerGetListHomeByWorldSearch(const std::vector<Domain::Home::HomeRoom>& homes);
    void ListenerCreateHomeResult(const Domain::Home::HomeAddResponse& result);
    void ListenerJoinRoomResult(const Domain::World::JoinRoomWorld& result);
    void ListenerHomePinResult(const std::pair<uint64_t, bool>& pin);

private:
    void SetListeners(bool add);
    void SendPublicSearch();

    uint64_t _userId;
    Categories _categories;
    int32_t _mode = 0;
    // The public home last asked to join, for a refusal that names no room.
    uint64_t _lastJoinAsked = 0;
    engine::rx::Subject<engine::rx::Unit> _reloadHomes;
    engine::rx::Subject<engine::rx::Unit> _reloadMyHomes;
    bool _disposed = false;
};
