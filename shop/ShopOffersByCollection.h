#pragma once
// The offers a shop page has fetched, by collection, and the requests still waiting for their answer. A
// page asks again only for a collection it has not stored; answers come back in the order their requests
// left on the one connection, so an answer belongs to the oldest request still waiting unless it says
// which collection it fills. It listens for offers from its creation until StopListening.

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "net/Domain/Enums/ShopCollectionType.h"
#include "net/Domain/Shopping/ShopItemsAvatar.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"

template <class Offer>
class ShopOffersByCollection {
public:
    using Collection = Domain::Enums::ShopCollectionType;
    using Offers = std::vector<std::shared_ptr<Offer>>;
    using Answer = std::vector<std::shared_ptr<Domain::Shopping::ShopItemsAvatar>>;

    ShopOffersByCollection()
        : _answers(
              EventCenter::Subscribe<Answer>(QMGameEvent::GAME_GET_SHOPPING_ITEMS,
                                             [this](const Answer& list) { ListenerGetShopItems(list); })) {}
    virtual ~ShopOffersByCollection() = default;
    ShopOffersByCollection(const ShopOffersByCollection&) = delete;
    ShopOffersByCollection& operator=(const ShopOffersByCollection&) = delete;

    virtual void ListenerGetShopItems(Answer list) = 0;

    std::map<Collection, Offers> ShopItems;

    engine::rx::Observable<Collection> ReloadUiWithItemTypesObservable() const {
        return _reload.AsObservable();
    }

protected:
    // True when the collection must be asked for (the request is noted); a stored one reloads at once.
    bool NeedsRequest(Collection collection) {
        if (ShopItems.contains(collection)) {
            _reload.OnNext(collection);
            return false;
        }
        _currentRequest = collection;
        _requested.push_back(collection);
        return true;
    }
    // The request an answer settles: the one `filedUnder` names while it waits, else the oldest waiting.
    Collection Settle(std::optional<Collection> filedUnder) {
        if (filedUnder) {
            if (auto it = std::ranges::find(_requested, *filedUnder); it != _requested.end())
                _requested.erase(it);
            else if (!_requested.empty())
                _requested.pop_front();
            return *filedUnder;
        }
        if (_requested.empty()) return _currentRequest;
        const Collection oldest = _requested.front();
        _requested.pop_front();
        return oldest;
    }
    // Keeps the first answer for a collection and reloads it.
    void Keep(Collection key, Offers offers) {
        if (!ShopItems.contains(key)) ShopItems.emplace(key, std::move(offers));
        _reload.OnNext(key);
    }
    void StopListening() { _answers.Dispose(); }

private:
    // Requests sent and not yet answered, oldest first.
    std::deque<Collection> _requested;
    Collection _currentRequest = Collection::NONE;
    engine::rx::Subject<Collection> _reload;
    EventCenter::Subscription _answers;
};
