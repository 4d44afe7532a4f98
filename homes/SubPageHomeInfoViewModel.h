#pragma once
// What a home's information card shows, made by the row that opens it and never changed; its two
// actions join the home and pin it.

#include <cstdint>
#include <string>

#include "net/Domain/Home/HomeRoom.h"

class SubPageHomeInfoViewModel {
public:
    SubPageHomeInfoViewModel(uint64_t homeId, Domain::Home::HomeCategoryEnum category,
                             int32_t favouriteUserCount, std::string userOwner, std::string description,
                             bool isPin, bool showPinButton)
        : HomeId(homeId),
          HomeCategoryEnum(category),
          FavouriteUserCount(favouriteUserCount),
          UserOwner(std::move(userOwner)),
          Description(std::move(description)),
          IsPin(isPin),
          ShowPinButton(showPinButton) {}

    const uint64_t HomeId;
    const Domain::Home::HomeCategoryEnum HomeCategoryEnum;
    const int32_t FavouriteUserCount;
    const std::string UserOwner;
    const std::string Description;
    const bool IsPin;
    const bool ShowPinButton;

    void OnClickJoinHome() const;
    // Asks the server to pin the home; the answer comes to every open home window.
    void OnClickLikeHome() const;
};
