#pragma once
// One world banner of the navigator's world list: the world it leads to, how many players are there, and
// the join a tap on it asks for.

#include <cstdint>

#include "engine/rx/ReactiveProperty.h"
#include "net/Domain/World/World.h"

class WorldBannerItemListViewModel {
public:
    explicit WorldBannerItemListViewModel(Domain::World::World world) : World(std::move(world)) {}

    Domain::World::World World;
    engine::rx::ReactiveProperty<int32_t> OnlineUserCount{0};

    void SetOnlineUserCount(int32_t count) { OnlineUserCount.SetValue(count); }

    // Joins the banner's world: a featured house as a home, the forest as the tutorial forest while the
    // quest tutorial is not done, any other world as its environment. Nothing while a page change runs.
    void OnClickBanner();
};
