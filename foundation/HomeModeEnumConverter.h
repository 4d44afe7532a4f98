#pragma once
// The home list's tabs and the wire's home-search mode they ask for.

#include "protocol/protocol.pb.h"

namespace Utils {

enum class HomeModeEnum { ACTIVE = 0, FRIEND = 1, FAVORITE = 2, USER = 3, TERM = 4 };

class HomeModeEnumConverter {
public:
    // The mode of the same name; a value outside the five tabs asks for favourites.
    static Request_HomeSearch_Mode ToHomeMode(HomeModeEnum homeModeEnum);
};

}  // namespace Utils
