#pragma once
// Home lists and the summary of a joined home, home settings, templates and purchases, the shortcut bar and
// the answers to placing, moving and removing furniture.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "net/Domain/Avatar/AvatarBag.h"
#include "net/Domain/Home/HomeRoom.h"
#include "net/Domain/Home/HomeSetting.h"
#include "protocol/protocol.pb.h"

namespace Networks::Factory {

class HomeFactory {
public:
    // One home per room model of a world_search payload, in wire order.
    static std::vector<Domain::Home::HomeRoom> ToHomeRoomList(const Response& response);
    // The model must carry its room key.
    static Domain::Home::HomeRoom ToHomeRoom(const ::RoomModel& roomModel);

    // A refusal carries its outcome alone; a success needs its home and the home's owner.
    static Domain::Home::HomeSettingResponse ToHomeSetting(const Response& response);
    // FISH and PLANT; anything else None.
    static EnumHouseType ConvertToHouseType(::CreateHome_CreateHomeFunction function);
    static Domain::Home::HomeAddResponse ToHomeAdd(const Response& response);
    static std::vector<Domain::Home::HomeCreateResponse> ToHomeCreateList(const Response& response);
    // Eight slots indexed by key, 0 where there is no entry; a key outside 0 to 7 fails the conversion.
    static std::array<uint64_t, 8> ToHomeShortcutBarList(const Response& response);
    static Domain::Home::HomeEquipResponse ConvertEquipFurnitureResult(const Response& response);
    static Domain::Home::HomeMoveResponse ConvertMoveFurnitureResult(const Response& response);
    static Domain::Home::HomeUnEquipResponse ConvertUnEquipFurnitureResult(const Response& response);
    // None for none and for an entry that holds no furniture; never sold in the shop, trashing allowed.
    static std::shared_ptr<Domain::Avatar::AvatarBag> ToAvatarFurnitureBag(const ::Bag* bag);

    // "#" and the text as an HTML colour: 3, 4, 6 or 8 hexadecimal digits (alpha optional); none otherwise.
    static std::optional<engine::Color> ParseHtmlColor(std::string_view hexDigits);
};

}  // namespace Networks::Factory
