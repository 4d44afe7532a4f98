#include "screens/SubPages/SubPageRegistrations.h"

#include "shop/WardrobeSubPageTransitions.h"

void RegisterWardrobeSubPages(std::string_view folder) {
    // Each template holds its view; the views build their own widgets.
    const ScreenAsset window{{}, 0, false, true};
    RegisterViewScreens<SubPageAvatarEquipTransition, SubPageTutorialAvatarEquipHighlightTransition,
                        SubPageAvatarDetailItemTransition, SubPageFurnitureDetailItemTransition,
                        SubPageTrashingItemTransition, SubPageTrashingFurnitureTransition,
                        SubPageChooseAvatarTransition>(folder, window);
}
