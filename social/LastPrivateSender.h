#pragma once
// Who last wrote to the player privately, for a private chat opened by name with no friend entry handed in
// (before the friend lists have loaded, the sender may be known only as a player in the room).

#include <cstdint>

namespace Social {

class LastPrivateSender {
public:
    static void Note(uint64_t userId) { _userId = userId; }
    static uint64_t UserId() { return _userId; }
    static void ResetForTests() { _userId = 0; }

private:
    static inline uint64_t _userId = 0;
};

}  // namespace Social
