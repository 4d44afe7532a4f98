/*
 * Empties the shared bundle loader's queue when the my-home page loads.
 */
#include "world/page/WorldPageTransition.h"

#include "shell/BundleLoader.h"

namespace PageTransitions {

void GameWorldMyHomePageTransition::OnLoad() {
    BundleLoader::Instance().ClearQueue();
}

}  // namespace PageTransitions
