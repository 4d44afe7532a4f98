#include "screens/SubPages/SubPageRegistrations.h"

#include "shop/WardrobeSubPageTransitions.h"

void RegisterWardrobeSubPages(std::string_view folder) {
    // Each template holds its view; the views build their own widgets.
    const ScreenAsset window{{}, 0, false, true};
    RegisterViewScreen<SubPageAvatarEquipTransition, SubPageAvatarEquipView>(folder, window);
    RegisterViewScreen<SubPageTutorialAvatarEquipHighlightTransition,
                       SubPageTutorialAvatarEquipHighlightView>(folder, window);
    RegisterViewScreen<SubPageAvatarDetailItemTransition, SubPageAvatarDetailItemView>(folder, window);
    RegisterViewScreen<SubPageFurnitureDetailItemTransition, SubPageFurnitureDetailItemView>(folder, window);
    RegisterViewScreen<SubPageTrashingItemTransition, SubPageTrashingItemView>(folder, window);
    RegisterViewScreen<SubPageTrashingFurnitureTransition, SubPageTrashingFurnitureView>(folder, window);
    RegisterViewScreen<SubPageChooseAvatarTransition, SubPageChooseAvatarView>(folder, window);
}
