/*
 * Makes the resource path and the matching test for look-ups by asset name and by number, and
 * leaves searching, loading and caching to GetTransition.
 */
#include "shell/navigation/TransitionLoader.h"

#include "foundation/CompositeFormat.h"
#include "shell/overlays/CommonPopupTransition.h"

std::shared_ptr<CommonSubPageTransition> TransitionLoader::GetCommonSubPageTransition(
    const std::string& transitionName, TransitionCache* cache, std::string_view resourcePath) {
    // The test looks at the name alone, so a cached entry of that name but another class makes
    // GetTransition throw instead of loading.
    return GetTransition<CommonSubPageTransition>(
        cache, PathOf(resourcePath, transitionName),
        [&](const PageTransition& entry) { return entry.AssetName() == transitionName; });
}

std::shared_ptr<CommonPopupTransition> TransitionLoader::GetCommonPopupTransition(
    int ID, TransitionCache* cache, std::string_view resourcePath) {
    return GetTransition<CommonPopupTransition>(
        cache, PathOf(resourcePath, PopupAssetName(ID)), [ID](const PageTransition& entry) {
            // Entries of other classes fail the cast and are skipped, so they do not set off the
            // class error in GetTransition.
            auto* popup = dynamic_cast<const CommonPopupTransition*>(&entry);
            return popup && popup->ID() == ID;
        });
}

std::string TransitionLoader::PopupAssetName(int ID) {
    // Number 7 gives PopupId0007.
    return Utils::Format("PopupId{0:D4}", ID);
}

std::string TransitionLoader::PathOf(std::string_view resourcePath, std::string_view name) {
    std::string path(resourcePath);
    path += '/';
    path += name;
    return path;
}
