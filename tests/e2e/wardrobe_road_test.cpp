// A top bought in the avatar shop and put on in the wardrobe, played in this process against the local
// stand-in as a new player would: the bought top takes the starter shirt's place, and only its box shows as
// worn. The client tells two items apart by their slot and picture name alone, so this holds only while the
// stand-in sells pieces under names of their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/SubPageGameMenuView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Toggle.h"
#include "shop/AvatarItemEquipView.h"
#include "shop/ShopBuyPages.h"
#include "shop/ShopCells.h"
#include "shop/ShopDonePages.h"
#include "shop/SubPageAvatarEquipView.h"
#include "shop/SubPageShoppingWindowView.h"
#include "tests/e2e/WorldRoad.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"

namespace {

using Domain::Enums::ItemType;
using e2etest::Showing;

class WardrobeRoadTest : public e2etest::WorldRoadTest {
protected:
    // From a first start into the park, tapping as a player would.
    void PlayIntoThePark() {
        PlayToTheLandingPage();
        if (HasFatalFailure()) return;
        JoinRoom(1);
    }
    void OpenTheGameMenu() {
        auto* header = World()->HeaderTopGroupAView.Get();
        ASSERT_TRUE(header);
        TapWhenShown([&] { return header->_buttonMenu.Get(); }, "the header's menu");
    }

    // The worn items of a slot, as the world draws the own avatar.
    std::vector<std::string> Worn(ItemType slot) {
        std::vector<std::string> names;
        for (const auto& item : World()->AvatarViewModel->AvatarItemList())
            if (item && item->ItemType() == slot) names.push_back(item->ResourceName());
        return names;
    }
};

TEST_F(WardrobeRoadTest, ABoughtTopIsWornAloneInPlaceOfTheStarterShirt) {
    PlayIntoThePark();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Worn(ItemType::Cloth), std::vector<std::string>{"Shirt"}) << "the starter look";

    // The shop's tops: the first offer, bought once through its buy page.
    OpenTheGameMenu();
    TapWhenShown<SubPageGameMenuView>([](auto& v) { return v._buttonGoShopping; }, "the game menu's shop");
    TapWhenShown(
        [&]() -> const engine::Component* {
            auto* shop = Showing<SubPageShoppingWindowView>(Scene());
            return shop && shop->_tabs.size() > 4 ? shop->_tabs[4].Get() : nullptr;
        },
        "the tops tab");
    std::string bought;
    TapWhenShown(
        [&]() -> const engine::Component* {
            auto* shop = Showing<SubPageShoppingWindowView>(Scene());
            if (!shop || shop->ShownCollection() != Domain::Enums::ShopCollectionType::CLOTH || !shop->_list)
                return nullptr;
            for (const auto& cell : shop->_list->activeCellViews()) {
                auto* row = cell ? cell->gameObject()->GetComponent<ShopItemRowView>() : nullptr;
                if (!row || row->cells.empty() || !row->cells[0] || !row->cells[0]->Offer()) continue;
                const auto& items = row->cells[0]->Offer()->AvatarItem;
                bought = items.empty() || !items[0] ? "" : items[0]->ResourceName();
                return row->cells[0]->_buyButton.Get();
            }
            return nullptr;
        },
        "the first top's buy button");
    if (HasFatalFailure()) return;
    EXPECT_NE(bought, "Shirt") << "sold under the starter shirt's name";
    TapWhenShown<SubPagePartItemWithoutColorView>([](auto& v) { return v._buyButton; }, "the buy page");
    TapWhenShown<SubPagePartItemWithoutColorViewDone>([](auto& v) { return v._okButton; },
                                                      "the purchase-done page");
    TapWhenShown<SubPageShoppingWindowView>([](auto& v) { return v._closeButton; },
                                            "the shop's close button");
    ASSERT_TRUE(Reach([&] { return !Showing<SubPageShoppingWindowView>(Scene()); }, "the shop closed"));

    // The wardrobe, shown its tops, and the bought one tapped.
    OpenTheGameMenu();
    TapWhenShown<SubPageGameMenuView>([](auto& v) { return v._buttonAvatar; }, "the game menu's wardrobe");
    TapWhenShown(
        [&]() -> const engine::Component* {
            auto* wardrobe = Showing<SubPageAvatarEquipView>(Scene());
            return wardrobe ? wardrobe->SlotOf(ItemType::Cloth) : nullptr;
        },
        "the wardrobe's tops slot");
    // The list's box of a top, once the filter shows the tops alone.
    auto boxOf = [&](const std::string& name) -> AvatarItemBoxSelectView* {
        auto* wardrobe = Showing<SubPageAvatarEquipView>(Scene());
        if (!wardrobe || !wardrobe->_uiScrollRect) return nullptr;
        for (const auto& cell : wardrobe->_uiScrollRect->activeCellViews()) {
            auto* row = cell ? cell->gameObject()->GetComponent<AvatarItemBoxSelectRowView>() : nullptr;
            if (!row) continue;
            for (const auto& box : row->_rowCellViews) {
                const auto* model = box ? box->ViewModel().get() : nullptr;
                if (model && model->AvatarItem && model->AvatarItem->ItemType() == ItemType::Cloth &&
                    model->AvatarItem->ResourceName() == name)
                    return box.Get();
            }
        }
        return nullptr;
    };
    TapWhenShown(
        [&]() -> const engine::Component* {
            auto* box = boxOf(bought);
            return box ? box->_equipButton.Get() : nullptr;
        },
        "the bought top's box");
    if (HasFatalFailure()) return;

    ASSERT_TRUE(Reach([&] { return Worn(ItemType::Cloth) == std::vector<std::string>{bought}; },
                      "the bought top worn"));
    client->Frames(30);
    EXPECT_EQ(Worn(ItemType::Cloth), std::vector<std::string>{bought}) << "worn alone";
    // Of the wardrobe's tops, the bought one alone shows as worn, and the avatar's other pieces stay on.
    auto* wardrobe = Showing<SubPageAvatarEquipView>(Scene());
    ASSERT_TRUE(wardrobe);
    int wornBoxes = 0;
    for (const auto& box : wardrobe->Boxes()) {
        if (!box || box->IsSkin || !box->AvatarItem || box->AvatarItem->ItemType() != ItemType::Cloth)
            continue;
        wornBoxes += box->IsEquipped.Value();
        EXPECT_EQ(box->IsEquipped.Value(), box->AvatarItem->ResourceName() == bought)
            << box->AvatarItem->ResourceName();
    }
    EXPECT_EQ(wornBoxes, 1);
    EXPECT_EQ(Worn(ItemType::Pants), std::vector<std::string>{"Jeans"});
    ASSERT_TRUE(boxOf("Shirt"));
    EXPECT_EQ(boxOf("Shirt")->BackgroundIndex(), AvatarItemBoxSelectView::UnEquipped);
    EXPECT_EQ(boxOf(bought)->BackgroundIndex(), AvatarItemBoxSelectView::Equipped);
}

}  // namespace
