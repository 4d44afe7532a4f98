/*
 * Drives the avatar shop at three levels: the whole shopping window with its tabs and server
 * answers, one row of part cells, and one row of set cells that draw small avatars. The window
 * tests send protobuf lists and check both the requests that leave and the rows that appear. The
 * cell tests need no server: they bind offers straight to a row and step a scene by hand. Clock,
 * sprite loader and event centre are shared by the whole process, so the fixtures that touch them
 * put them back.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Texture2D.h"

#include <algorithm>

#include "foundation/Culture.h"
#include "foundation/RuntimeUtils.h"
#include "net/Domain/Enums/EnumNames.h"
#include "shell/SpriteLoader.h"
#include "shop/ShopCells.h"
#include "shop/SubPageShoppingWindowView.h"
#include "tests/shop/HatLoader.h"
#include "tests/shop/ShopFixture.h"
#include "tests/shop/ShopOffers.h"

namespace {

using namespace shoptest;
using C = Domain::Enums::ShopCollectionType;
using Offers = std::vector<std::shared_ptr<Domain::Shopping::ShopItemsAvatar>>;

// Each set holds a single hat, and the ids count up from 900 for the offers and from 10 for the
// hats, so no two sets share one.
Response Sets(int count) {
    Response response;
    auto* list = response.mutable_shop_list();
    for (int i = 0; i < count; ++i) {
        auto* shop = list->add_shops();
        shop->set_shop_id(900 + i);
        shop->set_shop_currency_amount(300);
        auto* set = shop->mutable_set_of_avatar();
        set->mutable_set()->set_set_name("Set " + std::to_string(i));
        auto* hat = set->add_avatars();
        hat->set_avatar_id(10 + i);
        hat->mutable_category()->set_category_id(7);
        hat->mutable_category()->set_category_type(::Category::HAT);
    }
    return response;
}

// Offers of a single hat each, with ids in another range than the sets, so the two collections
// cannot be taken for one another.
Response Hats(int count) {
    Response response;
    auto* list = response.mutable_shop_list();
    for (int i = 0; i < count; ++i) {
        auto* shop = list->add_shops();
        shop->set_shop_id(700 + i);
        auto* hat = shop->mutable_avatar();
        hat->set_avatar_id(70 + i);
        hat->mutable_category()->set_category_id(7);
        hat->mutable_category()->set_category_type(::Category::HAT);
    }
    return response;
}

class AvatarShopTest : public testsupport::ShopFixture {
protected:
    // Opens on the sets tab with no items worn and no skin.
    SubPageShoppingWindowView* OpenShop() {
        return OpenView<SubPageShoppingWindowView, SubPageShoppingWindowTransition>(
            std::make_shared<ShoppingSubPageViewModel>(std::vector<IAvatarViewModel::ItemPtr>{}, nullptr,
                                                       C::SET));
    }
    // The kinds and categories of what the client sent, until it went quiet.
    std::vector<std::string> Sent() {
        // Reading uses the requests up, so each call reports only what was sent since the call
        // before.
        return ShopRequestsSent(
            [](const Request::ShopList& list) { return "list " + std::to_string(list.category_id()); });
    }
    void AnswerList(const Response& r) { Answer<Offers>(r, QMGameEvent::GAME_GET_SHOPPING_ITEMS); }
    // Gives the rows now on screen as "PartRow: Cell 0 to 3", the cell's identifier followed by
    // its object's name. Rows scrolled out of view are not in the list, and empty places are
    // skipped.
    static std::vector<std::string> RowNames(const SubPageShoppingWindowView& shop) {
        std::vector<std::string> names;
        for (const auto& cell : shop._list->activeCellViews()) {
            if (cell) names.push_back(cell->cellIdentifier + ": " + cell->gameObject()->Name());
        }
        return names;
    }
    void Select(SubPageShoppingWindowView& shop, C collection) {
        // The collection's enum value is the index of its tab.
        shop._tabs[static_cast<size_t>(collection)]->SetIsOn(true);
        Frames(2);
    }
};

// Walks from sets to hats and back. A collection is asked for on its first visit only, and its
// scroll position comes back with it.
TEST_F(AvatarShopTest, TabsAskForTheirCollectionOnceAndKeepTheirScrollPositions) {
    auto* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Opening sends two requests, one for the list of the first tab and one for the marks of new
    // categories.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"list 0", "news"}));
    EXPECT_TRUE(shop->_loading->activeSelf());
    AnswerList(Sets(10));
    EXPECT_FALSE(shop->_loading->activeSelf());
    // Three sets go in a row, so ten sets need four rows: 3 + 3 + 3 + 1.
    EXPECT_EQ(shop->_list->numberOfCells(), 4);
    shop->_list->SetScrollPosition(60);
    Frames(2);

    Select(*shop, C::HAT);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"list 7"}));
    AnswerList(Hats(9));
    EXPECT_EQ(shop->ShownCollection(), C::HAT);
    // Part rows hold four offers, so nine hats need three rows: 4 + 4 + 1.
    EXPECT_EQ(shop->_list->numberOfCells(), 3);
    const auto hatRows = RowNames(*shop);
    EXPECT_NE(std::ranges::find(hatRows, "PartRow: Cell 0 to 3"), hatRows.end());

    Select(*shop, C::SET);
    Select(*shop, C::SET);  // the tab already shown
    // Neither going back to a loaded collection nor choosing the tab already shown asks the server
    // again.
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(shop->ShownCollection(), C::SET);
    // The position left at 60 before the visit to the hats, not the top of the list.
    EXPECT_FLOAT_EQ(shop->_list->scrollPosition(), 60);
    // Far beyond the end, to bring the last row into view.
    shop->_list->SetScrollPosition(1000);
    Frames(2);
    const auto setRows = RowNames(*shop);
    // The row is named after its three places, not after the offers in it: the ten sets end at
    // index 9, yet the name runs to 11.
    EXPECT_NE(std::ranges::find(setRows, "SetRow: Cell 9 to 11"), setRows.end());
}

TEST_F(AvatarShopTest, AnEmptyCollectionShowsNoRowsAndTheNewMarksFollowTheServer) {
    auto* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Throws away the two opening requests, so that the next check sees only what the wing tab
    // sends.
    Sent();
    AnswerList(Sets(1));
    Response news;
    news.mutable_shop_new_category()->add_category_ids(4);
    news.mutable_shop_new_category()->add_category_ids(7);
    Answer<std::vector<int64_t>>(news, QMGameEvent::GAME_GET_NEW_SHOPPING_CATEGORY);
    for (size_t i = 0; i < shop->_collections.size(); ++i) {
        SCOPED_TRACE(i);
        // The ids in the answer are matched to the tabs by index, so ids 4 and 7 light tabs 4 and
        // 7 and the others stay dark.
        EXPECT_EQ(shop->_collections[i]->newImageIcon->activeSelf(), i == 4 || i == 7);
    }
    Select(*shop, C::WING);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"list 9"}));
    Response empty;
    // Touching the list makes it present in the message though it has no shops. Without this line
    // the answer would carry no list at all, which is a different message from an empty one.
    empty.mutable_shop_list();
    AnswerList(empty);
    EXPECT_EQ(shop->_list->numberOfCells(), 0);
    EXPECT_FALSE(shop->_loading->activeSelf());
    Select(*shop, C::HAT);
    Select(*shop, C::WING);
    // Only the hats are asked for. An empty answer counts as loaded, so the second visit to the
    // wings sends nothing.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"list 7"}));
}

// One row of part cells in a scene of its own.
class ShopCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        row = scene.Instantiate(ShopItemRowView::RowTemplate())->GetComponent<ShopItemRowView>();
        ASSERT_NE(row, nullptr);
        group = scene.CreateObject("Group")->AddComponent<engine::ui::ToggleGroup>();
        // Lets the one toggle that is on be switched off again, which a test here does to take a
        // hat off.
        group->allowSwitchOff = true;
        // A clock that stands still: a second passing between making an offer and binding it would move a
        // time left off the half day it is meant to round from.
        Utils::Culture::SetClock(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000)); });
    }
    // The clock is set for the whole process, so it is handed back here; otherwise later tests
    // would run with time standing still.
    void TearDown() override { Utils::Culture::SetClock({}); }
    // Makes an end time counted from the present moment, so tests can speak of the seconds left
    // instead of dates.
    static ShopEndTime EndingIn(int64_t seconds) {
        google::protobuf::Timestamp end;
        end.set_seconds(Utilities::RuntimeUtils::UnixTimeNowSeconds() + seconds);
        return end;
    }
    std::shared_ptr<ShopItemViewModel> Ending(int64_t seconds, bool cash = false) {
        auto offer = Offer(1, {Item(ItemType::Hat, 5)}, nullptr, false, 120, cash);
        offer->EndTime = EndingIn(seconds);
        return offer;
    }

    engine::Scene scene;
    // Row and group belong to the scene, so these are plain pointers that last only as long as it
    // does.
    ShopItemRowView* row = nullptr;
    engine::ui::ToggleGroup* group = nullptr;
    std::shared_ptr<ShoppingSubPageViewModel> shop =
        std::make_shared<ShoppingSubPageViewModel>(std::vector<IAvatarViewModel::ItemPtr>{}, nullptr, C::HAT);
};

// The row starts at offer 8 of 10. Its first two cells take offers 8 and 9, and the other two have
// no offer: their content is hidden and Offer() is null.
TEST_F(ShopCellTest, ARowPastTheEndOfTheListLeavesItsLastCellsEmpty) {
    std::vector<std::shared_ptr<ShopItemViewModel>> offers;
    for (int i = 0; i < 10; ++i) offers.push_back(Offer(i + 1, {Item(ItemType::Hat, i + 1)}));
    row->SetData(offers, shop, 8, group);
    const bool shown[] = {true, true, false, false};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(row->cells[k]->_contentGroup->activeSelf(), shown[k]);
        EXPECT_EQ(row->cells[k]->Offer(), shown[k] ? offers[8 + k] : nullptr);
    }
}

// Long times are shown as a number of days that stands still, short ones as a countdown. The same
// cell is bound again and again, so each binding must also undo what the one before it left.
TEST_F(ShopCellTest, TheTimeLeftReadsInDaysOrTicksDownAndStopsTheBuyButtonAtZero) {
    auto* cell = row->cells[0].Get();
    // Days are rounded to the nearest: 36 hours are 1.5 days and read 2, 30 hours are 1.25 and
    // read 1, 84 hours are 3.5 and read 4.
    const std::pair<int64_t, std::string> days[] = {
        {36 * 3600, "2 Days Left"}, {30 * 3600, "1 Days Left"}, {84 * 3600, "4 Days Left"}};
    for (const auto& [seconds, text] : days) {
        cell->Bind(shop, Ending(seconds), group);
        EXPECT_EQ(cell->_countdownText->text(), text);
        // Three seconds in steps of a tenth, long enough for a running countdown to show a change.
        for (int i = 0; i < 30; ++i) scene.Step(0.1f);
        EXPECT_EQ(cell->_countdownText->text(), text);  // nothing ticks
    }
    cell->Bind(shop, Ending(5), group);
    EXPECT_TRUE(cell->_countdownGroup->activeSelf());
    const std::string atStart = cell->_countdownText->text();
    // 1.2 seconds of the five, so at least one whole second has gone from the text while the offer
    // can still be bought.
    for (int i = 0; i < 12; ++i) scene.Step(0.1f);
    EXPECT_NE(cell->_countdownText->text(), atStart);
    EXPECT_TRUE(cell->_buyButton->interactable());
    // Six more seconds make 7.2 in all, past the five that were left. The remaining time stops at
    // zero instead of going negative.
    for (int i = 0; i < 60; ++i) scene.Step(0.1f);
    EXPECT_FLOAT_EQ(cell->Remaining(), 0);
    EXPECT_FALSE(cell->_buyButton->interactable());

    // An offer without an end time on the cell that has just run out: the countdown must go away
    // and the buy button must work again.
    cell->Bind(shop, Offer(2, {Item(ItemType::Hat, 6)}, nullptr, false, 10, true), group);
    EXPECT_FALSE(cell->_countdownGroup->activeSelf());
    EXPECT_TRUE(cell->_buyButton->interactable());
    EXPECT_TRUE(cell->_cashPrice->gameObject()->activeSelf());
    EXPECT_FALSE(cell->_coinPrice->gameObject()->activeSelf());
    // Back to coins, to show that the cash price is hidden again and does not stay from the
    // previous offer.
    cell->Bind(shop, Offer(3, {Item(ItemType::Hat, 7)}), group);
    EXPECT_FALSE(cell->_cashPrice->gameObject()->activeSelf());
    EXPECT_TRUE(cell->_coinPrice->gameObject()->activeSelf());
}

// Keeps two directions apart: binding sets the toggle from what is being tried on and publishes
// nothing, while a change of the toggle afterwards changes what is tried on.
TEST_F(ShopCellTest, ACellIsOnExactlyWhenItsPieceIsBeingTriedAndBindingTriesNothingOn) {
    auto* cell = row->cells[0].Get();
    int tried = 0;
    // Counts what the shop publishes about tried items. The count staying at zero proves that
    // binding is silent.
    auto sub = shop->EquipItemsObservable().Subscribe([&](const auto&) { ++tried; });
    auto skinOffer = Offer(4, {}, Skin(77));
    cell->Bind(shop, skinOffer, group);
    EXPECT_FALSE(cell->_toggle->isOn());
    // A second skin object with the same id as the offer's, so the cell can only recognise it by
    // its content and not by its pointer.
    shop->SkinEquip = Skin(77);
    cell->Bind(shop, skinOffer, group);
    EXPECT_TRUE(cell->_toggle->isOn());
    EXPECT_EQ(tried, 0);

    auto hat = Offer(5, {Item(ItemType::Hat, 9)});
    // The skin is still being tried, but the cell now offers a hat that is not, so its toggle must
    // go off.
    cell->Bind(shop, hat, group);
    EXPECT_FALSE(cell->_toggle->isOn());
    // From here the toggle acts as if tapped: on adds the hat to the tried items and publishes
    // once, off takes it out again.
    cell->_toggle->SetIsOn(true);
    EXPECT_EQ(tried, 1);
    ASSERT_EQ(shop->ListEquipItems.size(), 1u);
    cell->_toggle->SetIsOn(false);
    EXPECT_TRUE(shop->ListEquipItems.empty());
}

// A worn hat's sprite spans the head's whole region and is mostly clear: the offer's icon is the hat alone,
// so that it fills the icon instead of sitting in it as a sliver.
TEST_F(ShopCellTest, AnItemsIconIsItsDrawnPixelsCutFromTheWholePartRegion) {
    // Created before the cell is bound, because binding is when the icon's sprite is loaded.
    testsupport::HatLoader loader;
    auto shop =
        std::make_shared<ShoppingSubPageViewModel>(std::vector<IAvatarViewModel::ItemPtr>{}, nullptr, C::HAT);
    auto* cell = row->cells[0].Get();
    cell->Bind(shop, Offer(5, {Item(ItemType::Hat, 9)}), group);
    const auto* icon = cell->_icon->sprite().get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->texture(), loader.hat->texture()) << "cut from the part's own texture, not copied";
    // The expected rectangle is the drawn part of the hat within its texture, 20 wide and 6 high
    // with its corner at 30, 60.
    EXPECT_EQ(icon->rect().x, 30);
    EXPECT_EQ(icon->rect().y, 60);
    EXPECT_EQ(icon->rect().width, 20);
    EXPECT_EQ(icon->rect().height, 6);
    // A picture with nothing clear around it, or none to read, stays as it is.
    const auto full = engine::Sprite::Create(loader.hat->sharedTexture(), {30, 60, 20, 6}, {0.5f, 0.5f});
    // Pointers are compared, so the very same sprite must come back and not an equal copy.
    EXPECT_EQ(SpriteLoader::DrawnPart(full), full);
    const auto bare = engine::Sprite::Create({0, 0, 8, 8}, {0.5f, 0.5f});
    EXPECT_EQ(SpriteLoader::DrawnPart(bare), bare);
}

// The set cells' mini avatars, drawn by their row over a loader that hands out a sprite for every name.
struct MiniAvatarLoader : SpriteLoader {
    // The loader makes itself the process-wide instance for as long as it lives, and its
    // destructor clears it again.
    MiniAvatarLoader() { SpriteLoader::SetInstance(this); }
    ~MiniAvatarLoader() override { SpriteLoader::SetInstance(nullptr); }
    std::shared_ptr<engine::Sprite> LoadAvatarItem(ItemType type, std::string_view name, bool) override {
        // Each request is written down as kind and name, such as "Hat:Hood", in the order made.
        // The tests read the drawing order from this list.
        calls.push_back(Domain::Enums::EnumName(type) + ":" + std::string(name));
        return sprite;
    }
    std::shared_ptr<engine::Sprite> LoadAvatarSkin(SkinType type, std::string_view name, bool) override {
        calls.push_back("skin " + Domain::Enums::EnumName(type) + ":" + std::string(name));
        return sprite;
    }
    std::vector<std::string> calls;
    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Create({0, 0, 8, 8}, {0.5f, 0.5f});
};

// One row of set cells in a scene with its own GameController. Drawing is a routine that runs over
// several frames, so tests start it and then step the scene.
class MiniAvatarTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = scene.CreateObject("GameController")->AddComponent<GameController>();
        // One frame for the controller to wake before the row is made.
        scene.Step(1.0f / 60);
        row = scene.Instantiate(ShopItemSetRowView::RowTemplate())->GetComponent<ShopItemSetRowView>();
        ASSERT_NE(row, nullptr);
        group = scene.CreateObject("Group")->AddComponent<engine::ui::ToggleGroup>();
    }
    // Drops the listeners registered in the shared event centre, so none of them outlives this
    // scene.
    void TearDown() override { EventCenter::ResetForTests(); }
    // One name serves as both resource and display name, so it can be found again in the loader's
    // calls. A piece that is not single fills a left and a right slot, as the boots and jeans
    // below do.
    static std::shared_ptr<Domain::Avatar::AvatarItem> Piece(ItemType type, const std::string& name,
                                                             bool single = true, bool allowHair = true,
                                                             std::string skin = "", bool animated = false) {
        return std::make_shared<Domain::Avatar::AvatarItem>(
            1, type, name, name, 1, single, "About it", allowHair, std::move(skin), false, animated, false);
    }
    // A slot counts as shown only if its image exists, is active and has a sprite; an active image
    // without a sprite does not.
    static bool Shows(const ShopItemSetView& cell, ItemType slot) {
        auto* image = cell.SlotOf(slot);
        return image && image->gameObject()->activeSelf() && image->sprite();
    }
    // Stops after 60 frames, so a drawing that never ends fails the check that follows instead of
    // hanging the test. It returns at once for a cell that has already finished a drawing.
    void StepUntilDrawn(const ShopItemSetView& cell) {
        for (int i = 0; i < 60 && cell.FinishedDrawings() == 0; ++i) scene.Step(1.0f / 60);
    }

    // Declared before the scene and therefore destroyed after it, so the loader is still in place
    // while the cells are torn down.
    MiniAvatarLoader loader;
    engine::Scene scene;
    GameController* world = nullptr;
    ShopItemSetRowView* row = nullptr;
    engine::ui::ToggleGroup* group = nullptr;
};

// The hat decides a good deal here: it forbids hair and names the skin "Pale", so the wearer's own
// hair must end up hidden and the skin must change.
TEST_F(MiniAvatarTest, ASetUnderAHairHidingHatDrawsItsPartsTheRequestedSkinAndNoHair) {
    auto own = std::vector<IAvatarViewModel::ItemPtr>{Piece(ItemType::Hair, "OwnHair")};
    auto shop = std::make_shared<ShoppingSubPageViewModel>(own, nullptr, C::SET);
    std::vector<std::shared_ptr<ShopItemViewModel>> sets{
        Offer(1,
              {Piece(ItemType::Hat, "Hood", true, false, "Pale"), Piece(ItemType::Shoe, "Boots", false),
               Piece(ItemType::Pants, "Jeans", false), Piece(ItemType::Wing, "Glow", true, true, "", true)},
              nullptr, true)};
    // SetData binds the cells and returns the drawing without running it, so the state before
    // drawing can be checked: loading mark shown, mask fully clear.
    auto drawing = row->SetData(sets, shop, 0, group);
    auto& cell = *row->cells[0];
    EXPECT_TRUE(cell._loading->activeSelf());
    EXPECT_FLOAT_EQ(cell._mask->color().a, 0);
    EXPECT_FALSE(row->cells[2]->_contentGroup->activeSelf());  // past the end of the list
    row->StartRoutine(std::move(drawing));
    EXPECT_TRUE(loader.calls.empty());  // a frame passes before any drawing
    StepUntilDrawn(cell);
    ASSERT_EQ(cell.FinishedDrawings(), 1);

    EXPECT_TRUE(Shows(cell, ItemType::Hat));
    EXPECT_TRUE(Shows(cell, ItemType::ShoeLeft) && Shows(cell, ItemType::ShoeRight));
    EXPECT_TRUE(Shows(cell, ItemType::PantsLeft) && Shows(cell, ItemType::PantsRight));
    EXPECT_FALSE(Shows(cell, ItemType::Wing));  // animated: not drawn in a cell
    EXPECT_FALSE(Shows(cell, ItemType::Hair));  // "NoneHair" last
    EXPECT_FALSE(Shows(cell, ItemType::Eye));   // no default eye
    // The own hair is drawn again after the hat, then the skin the hat asks for, piece by piece.
    const std::vector<std::string> first(loader.calls.begin(), loader.calls.begin() + 3);
    // The shoes, not single, are loaded by their side: "ShoeLeft:Boots" comes from a piece of type
    // Shoe.
    EXPECT_EQ(first, (std::vector<std::string>{"Hat:Hood", "Hair:OwnHair", "ShoeLeft:Boots"}));
    EXPECT_EQ(std::ranges::count(loader.calls, std::string("skin Head:Pale")), 1);
    // Eight skin loads make one full skin, and just one of them is the head.
    EXPECT_EQ(
        std::ranges::count_if(loader.calls, [](const std::string& c) { return c.starts_with("skin "); }), 8);
    for (const auto& part : cell._skinPartList)
        EXPECT_TRUE(part.ImageRenderOfPart->gameObject()->activeSelf());
    EXPECT_FALSE(cell._loading->activeSelf());
    // The mask was at alpha 0 before the drawing; its new value marks the cell as finished.
    EXPECT_FLOAT_EQ(cell._mask->color().a, 0.01f);
}

// The row runs a single routine for its cells, and a cell's offer is read when its turn comes, not
// when the routine is created.
TEST_F(MiniAvatarTest, TheCellsDrawOneAfterAnotherEachFromTheOfferBoundWhenItStarts) {
    auto shop =
        std::make_shared<ShoppingSubPageViewModel>(std::vector<IAvatarViewModel::ItemPtr>{}, nullptr, C::SET);
    std::vector<std::shared_ptr<ShopItemViewModel>> sets{
        Offer(1, {Piece(ItemType::Cloth, "First")}, nullptr, true),
        Offer(2, {Piece(ItemType::Cloth, "Second")}, nullptr, true)};
    row->StartRoutine(row->SetData(sets, shop, 0, group));
    auto& first = *row->cells[0];
    auto& second = *row->cells[1];
    // The second cell is bound again before its turn: it draws what it holds then.
    second.Bind(shop, Offer(3, {Piece(ItemType::Cloth, "Third")}, nullptr, true), group);
    StepUntilDrawn(first);
    EXPECT_EQ(first.FinishedDrawings(), 1);
    // The second cell is still unfinished when the first is done, which shows that they do not
    // draw side by side.
    EXPECT_EQ(second.FinishedDrawings(), 0);
    StepUntilDrawn(second);
    EXPECT_EQ(second.FinishedDrawings(), 1);
    // "Second" was replaced before its turn, so it is never loaded, and "Third" is loaded once:
    // binding again adds no second drawing.
    EXPECT_EQ(std::ranges::count(loader.calls, std::string("Cloth:Second")), 0);
    EXPECT_EQ(std::ranges::count(loader.calls, std::string("Cloth:Third")), 1);
    // Without a skin of its own a set wears the default skin, every piece drawn.
    EXPECT_EQ(
        std::ranges::count_if(loader.calls, [](const std::string& c) { return c.starts_with("skin "); }), 16);
    // There are two sets for the row, so the third cell has no offer and draws nothing.
    EXPECT_EQ(row->cells[2]->FinishedDrawings(), 0);
}

}  // namespace
