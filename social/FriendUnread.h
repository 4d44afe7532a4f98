#pragma once
// The unread dot on a friend's row, set when a private message arrives and cleared when its chat closes.

#include <cstdint>

namespace Social {

// Marks the friend's entry in the game list, or in the social list when the friend is only there, and tells
// both lists that the entry changed so their open windows redraw the row.
void MarkFriendUnread(uint64_t userId, bool unread);

}  // namespace Social
