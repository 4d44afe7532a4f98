#pragma once
// What the player's taps on views not built yet would ask for: one of the request API's senders, chosen and
// given its arguments by the fuzz input. Several senders remember something that a later answer's row or
// listener reads (the log book asked for, a shown advert, the home being deleted, a pending join), so the
// messages that follow meet those states too.

#include "fuzz/ResponseBuilder.h"

namespace fuzz {

// Calls one sender on the scene's request API; does nothing without one. True when the request API now
// waits for an answer that will never come (a join, a home's deletion).
bool SendPlayerRequest(Choices& choices);

}  // namespace fuzz
