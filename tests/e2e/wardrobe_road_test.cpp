// A top bought in the avatar shop and put on in the wardrobe, played in this process against the local
// stand-in as a new player would: the bought top takes the starter shirt's place, and only its box shows as
// worn. The client tells two items apart by their slot and picture name alone, so this holds only while the
// stand-in sells pieces under names of their own.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Toggle.h"
#include "net/EventCenter.h"
#include "net/SocketHandler.h"
#include "shell/ContentBundleManager.h"
#include "shell/account/SubPageGameMenuView.h"
#include "shell/account/SubPageNewsWebviewView.h"
#include "shell/startup/GameUILoginPageView.h"
#include "shell/startup/SubPageConfirmDownloadContentBundleView.h"
#include "shell/startup/SubPageGDPRView.h"
#include "shell/startup/SubPageGuestLoginView.h"
#include "shop/AvatarItemEquipView.h"
#include "shop/ShopBuyPages.h"
#include "shop/ShopCells.h"
#include "shop/ShopDonePages.h"
#include "shop/SubPageAvatarEquipView.h"
#include "shop/SubPageShoppingWindowView.h"
#include "social/InviteRewardWindows.h"
#include "social/SubPageFriendListFacebookOnlyView.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/ClientDriver.h"
#include "tests/support/StackProcess.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/page/GameWorldHomePageView.h"

namespace {

using Domain::Enums::ItemType;
using localstacktest::StackProcess;
using testsupport::ClientDriver;

template <class View>
View* Showing(engine::Scene& scene) {
    View* view = scene.FindObjectOfType<View>();
    return view && view->gameObject()->activeInHierarchy() ? view : nullptr;
}

class WardrobeRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        ContentBundleManager::ResetForTesting();
        stack = std::make_unique<StackProcess>(std::vector<std::string>{"--content", QM_CONTENT_DIR},
                                               (temp.Path() / "stack.log").string());
        ASSERT_TRUE(stack->Started()) << "the stack did not start";
    }
    void TearDown() override {
        client.reset();
        ContentBundleManager::ResetForTesting();
        EventCenter::ResetForTests();
    }

    engine::Scene& Scene() { return client->Scene(); }
    GameController* World() { return GameController::Instance(); }
    bool Tappable(const engine::Component* widget) {
        return widget && widget->gameObject()->activeInHierarchy() && client->Tappable(*widget);
    }
    ::testing::AssertionResult Reach(const std::function<bool()>& done, const std::string& name) {
        if (client->StepUntil(done, std::chrono::seconds(30))) return ::testing::AssertionSuccess();
        std::ifstream log(temp.Path() / "stack.log");
        return ::testing::AssertionFailure()
               << "never reached: " << name << "\nthe stack's log:\n"
               << std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    }
    // Waits for the widget to be shown and free to tap, lets it stand a moment, and taps it.
    void TapWhenShown(const std::function<const engine::Component*()>& widget, const std::string& name) {
        ASSERT_TRUE(Reach([&] { return Tappable(widget()); }, name));
        client->Frames(30);
        ASSERT_TRUE(widget()) << name;
        client->Tap(*widget());
    }
    template <class View>
    void TapOn(const std::function<engine::Ref<engine::ui::Button>(View&)>& button, const std::string& name) {
        TapWhenShown(
            [&]() -> const engine::Component* {
                auto* view = Showing<View>(Scene());
                return view ? button(*view).Get() : nullptr;
            },
            name);
    }
    template <class View>
    void CloseGreeting(const std::string& name) {
        TapOn<View>([](View& v) { return v._buttonClose; }, name);
        ASSERT_TRUE(Reach([&] { return !Showing<View>(Scene()); }, name + " closed"));
    }

    // From a first start into the park, tapping as a player would.
    void PlayIntoThePark() {
        const std::string http = stack->HttpBase();
        client = std::make_unique<ClientDriver>(
            std::vector<std::string>{"--server", "127.0.0.1:" + std::to_string(stack->GamePort()),
                                     "--remote-settings", http, "--content-store", http + "content/",
                                     "--probe", http + "probe"},
            temp.Path() / "data");
        TapOn<SubPageConfirmDownloadContentBundleView>([](auto& v) { return v._buttonContinues; },
                                                       "download confirmation");
        TapOn<SubPageGDPRView>([](auto& v) { return v._buttonYes; }, "consent window");
        ASSERT_TRUE(Reach([&] { return !Showing<SubPageGDPRView>(Scene()); }, "consent closed"));
        TapOn<GameUILoginPageView>([](auto& v) { return v._buttonGuestLogin; }, "guest button");
        TapOn<SubPageGuestLoginView>([](auto& v) { return v._buttonYes; }, "guest warning");
        CloseGreeting<SubPageFriendListInviteFacebookView>("invite page");
        CloseGreeting<SubPageFriendListFacebookOnlyView>("friends window");
        CloseGreeting<SubPageNewsWebviewView>("news window");
        ASSERT_TRUE(SocketHandler::Instance());
        SocketHandler::Instance()->JoinRoomTypeEnv(1, false, ::STOP);
        ASSERT_TRUE(Reach(
            [&] {
                auto* world = World();
                auto* page = world ? world->GameWorldHomePageViewData() : nullptr;
                return page && page->gameObject()->activeInHierarchy() && world->CurrentEnvironment() &&
                       world->CurrentEnvironment()->RoomKey == 1;
            },
            "the park"));
        client->Frames(90);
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

    testing_support::TempFolder temp;
    std::unique_ptr<StackProcess> stack;
    std::unique_ptr<ClientDriver> client;
};

TEST_F(WardrobeRoadTest, ABoughtTopIsWornAloneInPlaceOfTheStarterShirt) {
    PlayIntoThePark();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Worn(ItemType::Cloth), std::vector<std::string>{"Shirt"}) << "the starter look";

    // The shop's tops: the first offer, bought once through its buy page.
    OpenTheGameMenu();
    TapOn<SubPageGameMenuView>([](auto& v) { return v._buttonGoShopping; }, "the game menu's shop");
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
    TapOn<SubPagePartItemWithoutColorView>([](auto& v) { return v._buyButton; }, "the buy page");
    TapOn<SubPagePartItemWithoutColorViewDone>([](auto& v) { return v._okButton; }, "the purchase-done page");
    TapOn<SubPageShoppingWindowView>([](auto& v) { return v._closeButton; }, "the shop's close button");
    ASSERT_TRUE(Reach([&] { return !Showing<SubPageShoppingWindowView>(Scene()); }, "the shop closed"));

    // The wardrobe, shown its tops, and the bought one tapped.
    OpenTheGameMenu();
    TapOn<SubPageGameMenuView>([](auto& v) { return v._buttonAvatar; }, "the game menu's wardrobe");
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
