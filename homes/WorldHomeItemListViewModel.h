#pragma once
// One public home of the navigator's homes tab or of the home search: what its row shows, and the join a
// tap on the row asks for.

#include <cstdint>
#include <functional>
#include <string>

#include "net/Domain/Home/HomeRoom.h"

class WorldHomeItemListViewModel {
public:
    WorldHomeItemListViewModel() = default;
    explicit WorldHomeItemListViewModel(const Domain::Home::HomeRoom& home)
        : WorldHomeId(home.HomeRoomId),
          UserCount(home.Count),
          MaxUserCount(home.MaxUserSize),
          FavouriteUserCount(home.FavouriteCount),
          Username(home.HomeUserName),
          HomeDescription(home.RoomName),
          HomeCategoryEnum(home.HomeCategory),
          IsLock(home.IsLock),
          IsPin(home.IsPin) {}

    uint64_t WorldHomeId = 0;
    int32_t UserCount = 0;
    int32_t MaxUserCount = 0;
    int32_t FavouriteUserCount = 0;
    std::string Username;
    std::string HomeDescription;
    Domain::Home::HomeCategoryEnum HomeCategoryEnum = Domain::Home::HomeCategoryEnum::PERSONALSPACE;
    bool IsLock = false;
    bool IsPin = false;

    // Told the home's id whenever the row asks to join it (the navigator keeps it for a refusal).
    std::function<void(uint64_t)> OnJoinAsked;

    void SetPin(bool pin) { IsPin = pin; }
    // Joins the home (ignored while another join is pending).
    void OnClickHome();
};
