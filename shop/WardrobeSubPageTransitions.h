#pragma once
// The wardrobe's screens: the wardrobe and its tutorial copy, handed a view model over the bag answer; the
// item detail pages and the trash pages, handed the entry's view model (and a fishing consumable's trash
// page); and the starter-avatar page, handed
// the server's starter sets, which it splits by gender.

#include <memory>
#include <string_view>
#include <vector>

#include "shell/navigation/ScreenAssets.h"
#include "shell/navigation/ScreenTransition.h"
#include "shop/AvatarSubPageViewModel.h"
#include "shop/DetailItemSubPageViewModels.h"
#include "shop/SubPageAvatarEquipView.h"
#include "shop/SubPageChooseAvatarView.h"
#include "shop/SubPageDetailItemViews.h"
#include "shop/SubPageTrashingConsumeView.h"
#include "shop/SubPageTrashingViews.h"

class SubPageAvatarEquipTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageAvatarEquipView, ScreenLoad::Clears,
                              std::shared_ptr<IAvatarSubPageViewModel>> {};

class SubPageTutorialAvatarEquipHighlightTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTutorialAvatarEquipHighlightView,
                              ScreenLoad::Clears, std::shared_ptr<IAvatarSubPageViewModel>> {};

class SubPageAvatarDetailItemTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageAvatarDetailItemView, ScreenLoad::None,
                              std::shared_ptr<IAvatarDetailItemSubPageViewModel>> {};

class SubPageFurnitureDetailItemTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageFurnitureDetailItemView, ScreenLoad::None,
                              std::shared_ptr<IFurnitureDetailItemSubPageViewModel>> {};

class SubPageTrashingItemTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTrashingItemView, ScreenLoad::Clears,
                              std::shared_ptr<IAvatarDetailItemSubPageViewModel>> {};

class SubPageTrashingFurnitureTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTrashingFurnitureView, ScreenLoad::Clears,
                              std::shared_ptr<IFurnitureDetailItemSubPageViewModel>> {};

class SubPageChooseAvatarTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageChooseAvatarView, ScreenLoad::Clears,
                              std::vector<Domain::CreateAvatar::CreateAvatarSet>> {
protected:
    void Bind(SubPageChooseAvatarView& view) override {
        view.Bind(SubPageChooseAvatarViewModel::Split(Datum<0>()));
    }
};

// No window opens it yet; it sends the consumable's bag id as the other trash pages send theirs.
class SubPageTrashingConsumeTransition final
    : public ScreenTransition<CommonSubPageTransition, SubPageTrashingConsumeView, ScreenLoad::Clears,
                              FishingConsumablePtr> {};
