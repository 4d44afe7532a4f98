#pragma once
// The sprite caches live in foundation/, below the shell, since foundation's picture loading keeps its
// pictures there too; this name stays for the code that includes it from here.

#include "foundation/SpriteCache.h"
