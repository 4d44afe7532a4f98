#pragma once
// The game's rows of the dispatch table: every server answer and push the client handles, each converted
// and raised on the event bus with its exact argument types, or handed to the component that takes it.

#include <cstddef>

#include "net/Domain/Enums/DomainEnums.h"
#include "net/ResponseDispatchTable.h"

class SocketConnect;

namespace GameRows {

// What the request API remembers between a request and its answer; the rows read and set it.
struct RequestMemory {
    // The furniture action of the last log-book request sent.
    Domain::Enums::FurnitureAction LastLogBookAction = Domain::Enums::FurnitureAction::None;
    // Set by an advert being shown; lets the next redeem or reschedule request go out.
    bool IsJustShowAds = false;
};
RequestMemory& Remembered();

// A relayed effect is another player's text: anything longer is dropped unread.
constexpr size_t MAX_DEBUGGER_DATA = 1024;

// Registers every row; `socket` runs the movement routines.
void RegisterGameRows(ResponseDispatchTable& table, SocketConnect& socket);

}  // namespace GameRows
