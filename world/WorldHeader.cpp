/*
 * Looks the header up anew on each call and caches nothing.
 */
#include "world/WorldHeader.h"

#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

HeaderTopGroupAView* WorldHeader() {
    auto* world = GameController::Instance();
    return world ? world->HeaderTopGroupAView.Get() : nullptr;
}
