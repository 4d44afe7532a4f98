#pragma once
// One home (or room) of a list or search result, and the home categories.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/Factory/EnumRoomType.h"
#include "protocol/protocol.pb.h"

namespace Domain::Home {

// Same numbers as the wire Home.HomeCategory, copied unchanged either way; a number the server adds later
// is kept as it came.
enum class HomeCategoryEnum : int32_t {
    PERSONALSPACE = 0,
    KORVANGAMES = 1,
    CHATANDDISCUSSION = 2,
    ROLEPLAYING = 3,
    BUILDINGANDDECORATION = 4,
    PARTY = 5,
    HELPCENTERS = 6,
    TRADING = 7,
};

struct HomeRoom {
    // Display names indexed by HomeCategoryEnum; check a server's category against the size first.
    static constexpr std::array<std::string_view, 8> CATEGORY_NAME_ARRAY = {
        "Personal Space",          "Korvan Games", "Chat And Discussion", "Role Playing",
        "Building And Decoration", "Party",        "Help Centers",        "Trading"};

    uint64_t HomeRoomId = 0;
    // The room kind, despite the name.
    Networks::Factory::EnumRoomType RoomKey = Networks::Factory::EnumRoomType::None;
    std::string RoomName;
    int32_t MaxUserSize = 0;
    int32_t Count = 0;
    int32_t FavouriteCount = 0;
    std::string HomeUserName;  // the owner's name
    bool IsLock = false;
    HomeCategoryEnum HomeCategory = HomeCategoryEnum::PERSONALSPACE;
    bool IsPin = false;
    ::RoomModel_EnvFunction EnvFeature = ::RoomModel::NONE;
};

}  // namespace Domain::Home
