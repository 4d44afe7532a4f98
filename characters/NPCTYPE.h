#pragma once

#include <cstdint>

namespace Characters {

// The kind of head-top button a town character carries.
enum class NPCTYPE : int32_t { QUESTNPC = 0, JOBNPC = 1, FISHNPC = 2 };

}  // namespace Characters
