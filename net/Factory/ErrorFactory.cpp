#include "net/Factory/ErrorFactory.h"

#include <array>

namespace Networks::Factory {

namespace {
// Indexed by the wire value minus one.
constexpr std::array<ErrorType, 13> kByWireValue = {
    ErrorType::Unexpected,              // UNEXPECTED 1
    ErrorType::Banned,                  // BANNED 2
    ErrorType::None,                    // CHANGE_USER_NAME 3 is no failure for the client
    ErrorType::NameTaken,               // NAME_TAKEN 4
    ErrorType::NameInvalid,             // NAME_INVALID 5
    ErrorType::NameProfanity,           // NAME_PROFANITY 6
    ErrorType::RoomFull,                // ROOM_FULL 7
    ErrorType::RoomNotFound,            // ROOM_NOT_FOUND 8
    ErrorType::HomeLock,                // ROOM_HOME_LOCK 9
    ErrorType::Expired,                 // EXPIRED 10
    ErrorType::InsufficientCoin,        // INSUFFICIENT_COIN 11
    ErrorType::InsufficientCash,        // INSUFFICIENT_CASH 12
    ErrorType::InsufficientCraftToken,  // INSUFFICIENT_CRAFT_TOKEN 13
};
}  // namespace

ErrorType ErrorFactory::ConvertToErrorType(::Error error) {
    const int value = static_cast<int>(error);
    if (value < 1 || value > static_cast<int>(kByWireValue.size())) return ErrorType::None;
    return kByWireValue[static_cast<size_t>(value - 1)];
}

}  // namespace Networks::Factory
