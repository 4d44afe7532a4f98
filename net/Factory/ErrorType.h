#pragma once
// The client's outcome of a request. Every wire Error is turned into one of these at once; models, events
// and windows never see the wire value.

#include <cstdint>

namespace Networks::Factory {

enum class ErrorType : int32_t {
    None = 0,
    Banned = 1,
    // No wire value gives it; the login model reports it as its lock flag.
    AlreadyLoggedIn = 2,
    NameTaken = 3,
    NameInvalid = 4,
    NameProfanity = 5,
    RoomFull = 6,
    RoomNotFound = 7,
    Unexpected = 8,
    // Set by the room listener when the server takes the player out of a room; no wire value gives it.
    Kicked = 9,
    InsufficientCoin = 10,
    InsufficientCash = 11,
    Expired = 12,
    HomeLock = 13,
    InsufficientCraftToken = 14,
};

}  // namespace Networks::Factory
