#pragma once
// One world banner of the navigator's world list: the world it leads to and how many players are there.
// The banner's view and the rest of its model come with the navigator.

#include <cstdint>

#include "engine/rx/ReactiveProperty.h"
#include "net/Domain/World/World.h"

class WorldBannerItemListViewModel {
public:
    explicit WorldBannerItemListViewModel(Domain::World::World world) : World(std::move(world)) {}

    Domain::World::World World;
    engine::rx::ReactiveProperty<int32_t> OnlineUserCount{0};

    void SetOnlineUserCount(int32_t count) { OnlineUserCount.SetValue(count); }
};
