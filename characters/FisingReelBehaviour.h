#pragma once
// The fishing reel's display. The header only holds it and hands it out; the reel itself comes with the
// fishing rod.

#include "engine/core/Component.h"

class FisingReelBehaviour : public engine::Component {};
