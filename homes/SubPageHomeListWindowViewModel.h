#pragma once
// The model of a home list: one player's homes (a user search for their id), pinned first. It listens from
// its creation until Dispose; every home list that arrives refills it, and every pin answer asks again.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "homes/MyHomeItemListViewModel.h"
#include "net/Domain/Home/HomeRoom.h"
#include "net/Domain/Home/HomeSetting.h"

// A home the player made from a home list or the navigator: the balance it was paid from, as the answer
// gives it, and the join into it. A refused creation changes nothing.
void EnterCreatedHome(const Domain::Home::HomeAddResponse& result);

class ISubPageHomeListWindowViewModel {
public:
    virtual ~ISubPageHomeListWindowViewModel() = default;
    virtual const std::string& UserName() const = 0;
    virtual const std::vector<MyHomeItemPtr>& ListMyHomeItemViewModels() const = 0;
    virtual engine::rx::Observable<engine::rx::Unit> ReloadListMyHomeItemIObservable() const = 0;
    virtual void LoadMyHomes() = 0;
};

class SubPageHomeListWindowViewModel final : public ISubPageHomeListWindowViewModel {
public:
    SubPageHomeListWindowViewModel(uint64_t userId, std::string userName);
    ~SubPageHomeListWindowViewModel() override;
    SubPageHomeListWindowViewModel(const SubPageHomeListWindowViewModel&) = delete;
    SubPageHomeListWindowViewModel& operator=(const SubPageHomeListWindowViewModel&) = delete;

    uint64_t UserId() const { return _userId; }
    const std::string& UserName() const override { return _userName; }
    const std::vector<MyHomeItemPtr>& ListMyHomeItemViewModels() const override { return _list; }
    engine::rx::Observable<engine::rx::Unit> ReloadListMyHomeItemIObservable() const override {
        return _reload.AsObservable();
    }
    // The listed player is the one playing.
    bool IsOwnHomeList() const;

    void LoadMyHomes() override;
    // Refills the list, pinned first in the given order, and signals the reload.
    void UpdateListHomeItemViewModels(std::vector<MyHomeItemPtr> items);
    void ListenerGetListHomeByWorldSearch(const std::vector<Domain::Home::HomeRoom>& homes);
    void ListenerHomePinResult(const std::pair<uint64_t, bool>& pin);
    void Dispose();

private:
    void SetListeners(bool add);

    uint64_t _userId;
    std::string _userName;
    std::vector<MyHomeItemPtr> _list;
    engine::rx::Subject<engine::rx::Unit> _reload;
    bool _disposed = false;
};
