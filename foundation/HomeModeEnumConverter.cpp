/*
 * Translates a home tab into the protobuf enum value by name, not by casting its number, so the
 * two enums may be numbered differently.
 */
#include "foundation/HomeModeEnumConverter.h"

namespace Utils {

Request_HomeSearch_Mode HomeModeEnumConverter::ToHomeMode(HomeModeEnum homeModeEnum) {
    switch (homeModeEnum) {
        case HomeModeEnum::ACTIVE:
            return Request_HomeSearch_Mode_ACTIVE;
        case HomeModeEnum::FRIEND:
            return Request_HomeSearch_Mode_FRIEND;
        case HomeModeEnum::FAVORITE:
            return Request_HomeSearch_Mode_FAVORITE;
        case HomeModeEnum::USER:
            return Request_HomeSearch_Mode_USER;
        case HomeModeEnum::TERM:
            return Request_HomeSearch_Mode_TERM;
    }
    // Reached by a number cast to the enum that matches no case, such as 7.
    return Request_HomeSearch_Mode_FAVORITE;
}

}  // namespace Utils
