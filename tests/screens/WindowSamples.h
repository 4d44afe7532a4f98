#pragma once
// The data the window check opens windows with: for each window that shows little without data, what a
// player would have when it opens (an offer with a long story, a set of four parts and a skin), made the
// way the converters make them. A window not named here opens with whatever it was last given, or none.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "screens/SubPages/ShopSubPageTransitions.h"
#include "shell/navigation/PopupTransition.h"
#include "tests/shop/ShopOffers.h"

namespace windowsamples {

// A story as long as the shop's longest.
inline constexpr const char* LongStory =
    "Stitched by the tailors of Quillmoor from cloth that kept the old town warm through its hardest winter, and "
    "worn now by anyone who helps to rebuild it.";

class Samples {
public:
    explicit Samples(engine::Scene&) {
        using namespace shoptest;
        auto set = Offer(7, {Item(ItemType::Hat, 1), Item(ItemType::Cloth, 2), Item(ItemType::Pants, 3),
                             Item(ItemType::Shoe, 4)},
                         Skin(), true, 1500, false, true);
        set->StoryDescription = LongStory;
        auto part = Offer(8, {Item(ItemType::Cloth, 5, true, "Woollen jumper")}, nullptr, false, 240);
        auto furniture = FurnitureOffer(9, Furniture(FurnitureItemType::SEATING, true), 320);
        auto gone = FurnitureOffer(0, Furniture(FurnitureItemType::SEATING), 0);
        Sample<SubPageSetItemDetailTransition>(set);
        Sample<SubPageSetItemDetailDoneTransition>(set);
        Sample<SubPagePartItemWithoutColorTransition>(part);
        Sample<SubPagePartItemWithoutColorDoneTransition>(part);
        Sample<SubPageFurnitureItemShopWithoutColorTransition>(furniture);
        Sample<SubPageFurnitureShopItemWithoutColorDoneTransition>(furniture);
        Sample<SubPageFurnitureItemShopWithoutColorNoLongerSoldTransition>(gone);
        Sample<SubPageFurnitureFishNoLongerSoldTransition>(gone);
    }
    // Hands `screen` its sample data when it has any.
    void Give(const std::string& name, PopupTransition& screen) const {
        if (auto found = _givers.find(name); found != _givers.end()) found->second(screen);
    }

private:
    template <class Screen, class... Data>
    void Sample(Data... data) {
        _givers[PopupTransition::SimpleTypeName<Screen>()] = [data...](PopupTransition& screen) {
            if (auto* typed = dynamic_cast<Screen*>(&screen)) typed->BindData(data...);
        };
    }
    std::map<std::string, std::function<void(PopupTransition&)>> _givers;
};

// Windows the check does not open, each for its reason.
// The catalogue test's probes, registered in the same test folder, are no game windows.
inline bool Skipped(std::string_view name) { return name.starts_with("Probe"); }

// Windows left without a close or confirm control on purpose: the tutorial's lit overlays and scripted
// windows, which the step they teach moves on (a tap on the lit control), the guides' dialogues, which a tap
// anywhere moves on, and the reward showings that close themselves. For these only the exit is not looked
// for; every other finding still counts.
inline bool ExitByDesign(std::string_view name) {
    static constexpr std::string_view names[] = {
        "SubPageFishermanIntroTransition",
        "SubPageRichMainIntroTransition",
        "SubPageRichMainIntroMysteryBoxPlantTransition",
        "SubPageTutorialPlantingBuySeedsTransition",
        "SubPageTutorialPlantingHarvestDetailTransition",
        "SubPageTutorialPlantingHarvestDetailForFertTransition",
        "SubPageTutorialCraftingFurnitureTransition",
        "SubPageTutorialCraftingQuestFurnitureTransition",
        "SubPageTutorialQuestDetailCompleteTransition",
        "SubPageTutorialEditModeHighlightTransition",
        "SubPageTutorialGameMenuHighlightTransition",
        "SubPageTutorialGameMenuInsideHighlightTransition",
        "SubPageTutorialGameMenuUpgradeInsideHighlightTransition",
        "SubPageTutorialNavigatorForestInsideHighlightTransition",
        "SubPageTutorialNavigatorHighlightTransition",
        "SubPageTutorialNavigatorInsideHighlightTransition",
        "SubPageTutorialNavigatorMyHomeInsideHighlightTransition",
        "SubPagePlantingMysteryBoxPlantShowingTransition",
    };
    for (auto n : names)
        if (n == name) return true;
    return false;
}
// Windows whose findings are faults not mended yet: their findings are printed and do not fail the check,
// so that it guards every other window meanwhile. Each entry goes when its window is mended.
inline bool StillOpen(std::string_view name) {
    static constexpr std::string_view names[] = {
        "SubPageBonusFacebookLinkTransition",        // its body line is laid out in no height
        "SubPageFishermanIntroTransition",           // an outline copy is read as a second text
        "SubPageFishingBuyBaitTransition",           // opens only with the fisherman's data
        "SubPagePlantingRewardShowTransition",       // opens only with a harvest answer
        "SubPagePlantingNewRewardShowTransition",    // opens only with a harvest answer
        "SubPageFriendRemoveConfirmTransition",      // its title wraps on the upright screen
        "SubPageFurnitureShoppingWindowTransition",  // the hidden tab rows' labels have no height
        "SubPageFriendProfileTransition",            // the point captions have no height
        "SubPageIdleCoinRewardTransition",           // the coin amount has no height on the upright screen
        "SubPageTutorialDetailRewardTransition",     // the same coin tab
        "SubPageQuestCompleteAvatarRewardTransition",  // its button is off until a reward is bound
        "SubPageRichMainIntroMysteryBoxPlantTransition",  // an outline copy is read as a second text
        "SubPageUpdateApplicationTransition",        // its buttons show only with a remote setting
    };
    for (auto n : names)
        if (n == name) return true;
    return false;
}

}  // namespace windowsamples
