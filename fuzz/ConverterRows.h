#pragma once
// The dispatch rows both fuzz targets run: every payload kind reads its message through, and every kind with
// a converter converts it and reads what the game derives from the result, so hostile numbers reach the
// derived reads too. A conversion failure throws, as it does in the game.

#include "net/ResponseDispatchTable.h"

namespace fuzz {

void RegisterConverterRows(ResponseDispatchTable& table);

}  // namespace fuzz
