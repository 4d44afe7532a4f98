// The furniture shop on the scripted game server: what it asks for on its first and later openings, the
// reopening on the last tab and collection, the preview's common scale, its rows and its new marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/ui/EventSystem.h"
#include "shell/SpriteLoader.h"
#include "shop/SubPageFurnitureShoppingWindowView.h"
#include "tests/shop/ShopFixture.h"
#include "tests/shop/ShopOffers.h"

namespace {

using namespace shoptest;
using C = Domain::Enums::ShopCollectionType;
using Offers = std::vector<std::shared_ptr<Domain::Shopping::ShopItemsAvatar>>;
using View = SubPageFurnitureShoppingWindowView;

// Thumbnails of chosen sizes by path, each its own texture.
struct ThumbnailLoader : SpriteLoader {
    // Registers itself as the loader on construction, and the destructor clears the instance
    // whichever loader is set then. Two of them alive at once would therefore leave the survivor
    // unregistered.
    ThumbnailLoader() { SpriteLoader::SetInstance(this); }
    ~ThumbnailLoader() override { SpriteLoader::SetInstance(nullptr); }
    std::map<std::string, std::pair<int, int>> sizes;
    std::shared_ptr<engine::Sprite> LoadFurnitureItem(Domain::Enums::FurnitureItemType,
                                                      std::string_view path) override {
        // A path that was never entered in sizes yields null, so a test has to enter its
        // thumbnails before the offers that use them are bound or previewed.
        auto found = sizes.find(std::string(path));
        if (found == sizes.end()) return nullptr;
        const auto [w, h] = found->second;
        return engine::Sprite::Create(engine::Texture2D::Create(w, h),
                                      {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f});
    }
};

// Builds a shop list answer: shop ids count up from firstId, furniture ids from 60. Pieces(3,
// C::SEATING) holds the offers 500, 501 and 502 for the pieces 60, 61 and 62.
Response Pieces(int count, C collection, uint64_t firstId = 500) {
    Response response;
    // Taken before the loop so that a count of 0 still marks the response as a shop list, an empty
    // one, instead of a response with nothing set.
    auto* list = response.mutable_shop_list();
    for (int i = 0; i < count; ++i) {
        auto* shop = list->add_shops();
        shop->set_shop_id(firstId + i);
        shop->set_shop_currency_amount(100);
        auto* furni = shop->mutable_furni();
        furni->set_furni_id(60 + i);
        furni->set_furni_name("Piece " + std::to_string(i));
        furni->set_furni_thumbnail_path("Furniture/Piece");
        // The collection's own number serves as the category id, the same number the requests
        // carry: a plant list is asked for as "furni 30".
        furni->mutable_category()->set_category_id(static_cast<uint64_t>(collection));
    }
    return response;
}

class FurnitureShopTest : public testsupport::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Both defaults are rewritten by the shop itself when a tab or a collection is picked, so
        // they are put back here to New and SET. They are set after the base SetUp and before any
        // opening, which reads them.
        world->FurnitureShopTabDefault = ShopFurnitureTabType::NEW;
        world->FurnitureShopCollectionDefault = C::SET;
        // The path Pieces gives to its offers; without this entry the loader would hand them null
        // instead of a sprite.
        thumbnails.sizes["Furniture/Piece"] = {40, 40};
    }
    View* OpenShop() {
        return OpenView<View, SubPageFurnitureShoppingWindowTransition>(
            std::make_shared<SubPageFurnitureShoppingViewModel>());
    }
    // The furniture lists asked for ("furni <category>") and the news, until the client went quiet.
    std::vector<std::string> Sent() {
        // Reading takes the requests off the queue, so a second call lists just what was sent
        // since the first. Tests also call it with the result ignored, to drop the requests of the
        // opening.
        return ShopRequestsSent([](const Request::ShopList& list) {
            return std::string(list.asset_type() == FURNI ? "furni " : "avatar ") +
                   std::to_string(list.category_id());
        });
    }
    void AnswerList(const Response& r) { Answer<Offers>(r, QMGameEvent::GAME_GET_SHOPPING_ITEMS); }
    static std::vector<std::string> RowNames(const engine::ui::ListView& list) {
        std::vector<std::string> names;
        // An entry without a cell is skipped. The name joins the row template's identifier with
        // the range of offers it covers, which tells a background row from an ordinary one.
        for (const auto& cell : list.activeCellViews()) {
            if (cell) names.push_back(cell->cellIdentifier + ": " + cell->gameObject()->Name());
        }
        // Sorted so that the comparison does not hang on the order the list keeps its cells in.
        // The order is by text, which matches the number order as long as the first index has one
        // digit.
        std::ranges::sort(names);
        return names;
    }
    void Wait(float seconds) {
        // Time passes in frames of 0.05 s, so 0.7 s is about fourteen frames and timed routines
        // advance in steps instead of one jump.
        for (float t = 0; t < seconds; t += 0.05f) testsupport::StepFrames(scene, 1, 0.05f);
    }

    // Built before SetUp runs, so the loader is in place for the first opening, and destroyed
    // ahead of the base fixture's members.
    ThumbnailLoader thumbnails;
};

TEST_F(FurnitureShopTest, TheFirstOpeningShowsTheNewOffersAndPreviewsTheFirst) {
    auto* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // The New tab asks with category 0, not with the stored collection, and the request for new
    // marks follows the list.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"furni 0", "news"}));
    EXPECT_EQ(shop->TabIndex(), View::NewTab);
    EXPECT_TRUE(shop->_newOffersGroup->activeSelf());
    EXPECT_FALSE(shop->_otherTabsGroup->activeSelf());
    EXPECT_TRUE(shop->_tabChecks[0]->activeSelf());
    AnswerList(Pieces(3, C::SEATING));
    // The selection holds the shop id, 500 for the first offer, not the furniture id 60. The three
    // offers fit in a single row of four.
    EXPECT_EQ(shop->ViewModel()->ShopSelectUniqueId, 500u);
    EXPECT_EQ(shop->_newList->numberOfCells(), 1);
    EXPECT_TRUE(shop->_furniturePreview->enabled());
    EXPECT_TRUE(shop->_furniturePreview->sprite());
    EXPECT_FALSE(shop->_backgroundPreview->enabled());
    // Seating offers shown on the New tab leave the stored collection alone; it is still the SET
    // that SetUp wrote.
    EXPECT_EQ(world->FurnitureShopCollectionDefault, C::SET);

    // Its toggle off clears the preview; indoor opens on seating.
    ASSERT_FALSE(shop->_newList->activeCellViews().empty());
    // The list hands out its general cell type, so the row is cast to reach its cells. The
    // emptiness check before it matters, as front() on an empty container is undefined.
    auto* row = dynamic_cast<ShopFurnitureItemRowView*>(shop->_newList->activeCellViews().front().Get());
    ASSERT_NE(row, nullptr);
    row->cells[0]->_toggle->SetIsOn(false);
    Frames(2);
    EXPECT_FALSE(shop->_furniturePreview->enabled());
    shop->_tabButtons[View::IndoorTab]->Click();
    // A change of tab asks for the list alone; the news is asked for at an opening. The number 18
    // is the seating list that indoor begins with.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"furni 18"}));
    EXPECT_EQ(world->FurnitureShopTabDefault, ShopFurnitureTabType::INDOOR);
    EXPECT_TRUE(shop->_categories[0].group->activeSelf());
    EXPECT_FALSE(shop->_categories[1].group->activeSelf());
}

TEST_F(FurnitureShopTest, ItReopensOnTheLastTabAndCollectionAndFocusesItAfterTheRestore) {
    world->FurnitureShopTabDefault = ShopFurnitureTabType::OUTDOOR;
    world->FurnitureShopCollectionDefault = C::PLANT;
    auto* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // The stored tab and collection decide the very first request: the plant list, 30, is asked
    // for straight away without the New tab's category 0.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"furni 30", "news"}));
    EXPECT_EQ(shop->TabIndex(), View::OutdoorTab);
    EXPECT_TRUE(shop->ToggleOf(View::OutdoorTab, C::PLANT)->isOn());
    AnswerList(Pieces(2, C::PLANT));
    EXPECT_EQ(shop->ShownCollection(), C::PLANT);
    EXPECT_FLOAT_EQ(shop->_list->scrollPosition(), 0);
    // The answer fills the list, but the restore finishes later. Checking false first and true
    // after the wait shows that the focus is given by the delayed step and not by the answer.
    EXPECT_FALSE(shop->Restored());
    Wait(0.7f);
    EXPECT_TRUE(shop->Restored());
    // Without a current event system there is no selection to compare, so the focus check is left
    // out then.
    if (auto* events = engine::ui::EventSystem::current()) {
        EXPECT_EQ(events->currentSelectedGameObject(),
                  shop->ToggleOf(View::OutdoorTab, C::PLANT)->gameObject());
    }

    // A tree picked then: the next opening comes back to it.
    shop->ToggleOf(View::OutdoorTab, C::TREE)->SetIsOn(true);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"furni 29"}));
    AnswerList(Pieces(1, C::TREE));
    EXPECT_EQ(world->FurnitureShopCollectionDefault, C::TREE);
    // The frames after the close let the window go before the next opening. The old pointer is not
    // used again: shop is assigned anew from OpenShop.
    Windows::CloseTop();
    Frames(4);
    shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"furni 29", "news"}));
    EXPECT_TRUE(shop->ToggleOf(View::OutdoorTab, C::TREE)->isOn());
}

TEST_F(FurnitureShopTest, ThePreviewFitsThePieceAndTheAvatarToTheCommonScale) {
    thumbnails.sizes["Wide"] = {100, 20};
    thumbnails.sizes["Small"] = {40, 40};
    thumbnails.sizes["Sky"] = {240, 128};
    auto* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Drops the opening's requests unanswered, so no offer from a list can set the preview and the
    // pieces below are the first ones shown.
    Sent();
    struct Case {
        const char* path;
        float scale;
        float width, height;
    };
    // The figures fit the longer thumbnail side times 1.5, capped at 80: 100 gives 150, so the
    // scale is 80/150 and the rect 80, while 40 gives 60 at full scale. The rect is square even
    // for the 100 by 20 picture.
    for (const Case& c : {Case{"Wide", 80.f / 150, 80, 80}, Case{"Small", 1, 60, 60}}) {
        SCOPED_TRACE(c.path);
        auto made = std::make_shared<Domain::Environment::FurnitureData>(
            9, "Piece", c.path, false, "", engine::Vector2Int{1, 1}, Domain::Enums::FurnitureAction::None, 0,
            c.path, FurnitureItemType::TABLE, false, 0, 0, 0, nullptr, false, false);
        shop->ViewModel()->ClickShowItem(made);
        Frames(2);
        EXPECT_NEAR(shop->_avatarRect->localScale().x, c.scale, 1e-4);
        // The avatar's height offset shrinks by the same factor as its size, so the avatar and the
        // piece keep their relation at either scale.
        EXPECT_NEAR(shop->_avatarRect->localPosition().y, View::AvatarY * c.scale, 1e-3);
        const auto size = shop->_furniturePreview->rectTransform()->sizeDelta;
        EXPECT_FLOAT_EQ(size.x, c.width);
        EXPECT_FLOAT_EQ(size.y, c.height);
        EXPECT_FALSE(shop->_backgroundPreview->enabled());
    }
    auto sky = std::make_shared<Domain::Environment::FurnitureData>(
        10, "Sky", "Sky", false, "", engine::Vector2Int{1, 1}, Domain::Enums::FurnitureAction::None, 0, "Sky",
        FurnitureItemType::BACKGROUND, false, 0, 0, 0, nullptr, false, false);
    // A BACKGROUND piece goes to the other image. The two images exclude each other, and a null
    // item turns both off.
    shop->ViewModel()->ClickShowItem(sky);
    Frames(2);
    EXPECT_TRUE(shop->_backgroundPreview->enabled());
    EXPECT_FALSE(shop->_furniturePreview->enabled());
    shop->ViewModel()->ClickShowItem(nullptr);
    Frames(1);
    EXPECT_FALSE(shop->_backgroundPreview->enabled());
    EXPECT_FALSE(shop->_furniturePreview->enabled());
}

TEST_F(FurnitureShopTest, BackgroundsComeTwoARowAndOtherPiecesFour) {
    world->FurnitureShopTabDefault = ShopFurnitureTabType::OUTDOOR;
    world->FurnitureShopCollectionDefault = C::BACKGROUND;
    auto* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"furni 28", "news"}));
    AnswerList(Pieces(5, C::BACKGROUND));
    // Five offers at two a row need three rows. A row's name gives the full range of its places,
    // so the last reads 4 to 5 although the fifth offer, index 4, is the last one.
    EXPECT_EQ(shop->_list->numberOfCells(), 3);
    EXPECT_EQ(RowNames(*shop->_list),
              (std::vector<std::string>{"PartBackgroundRow: Cell 0 to 1", "PartBackgroundRow: Cell 2 to 3",
                                        "PartBackgroundRow: Cell 4 to 5"}));
    shop->_tabButtons[View::HouseBuildingTab]->Click();
    shop->ToggleOf(View::HouseBuildingTab, C::FLOOR)->SetIsOn(true);
    // Both requests are still open here: the tab's click asked for its first collection, the roof,
    // and the toggle then asked for the floor.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"furni 11", "furni 13"}));
    // The answers come in the order of the requests. The empty one has to land under ROOF; filed
    // under the shown collection instead, it would be taken for the floor's list.
    AnswerList(Pieces(0, C::ROOF));
    AnswerList(Pieces(5, C::FLOOR, 700));
    // Each answer went to the collection asked for first.
    EXPECT_TRUE(shop->ViewModel()->ShopItems.at(C::ROOF).empty());
    EXPECT_EQ(shop->ViewModel()->ShopItems.at(C::FLOOR).size(), 5u);
    EXPECT_EQ(shop->ShownCollection(), C::FLOOR);
    EXPECT_EQ(RowNames(*shop->_list),
              (std::vector<std::string>{"PartRow: Cell 0 to 3", "PartRow: Cell 4 to 7"}));
}

TEST_F(FurnitureShopTest, ANewHouseBuildingListLightsThatTabAndTheNewOffersTab) {
    auto* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Sent();
    Response news;
    news.mutable_shop_new_category()->add_category_ids(static_cast<uint64_t>(C::ROOF));
    Answer<std::vector<int64_t>>(news, QMGameEvent::GAME_GET_NEW_SHOPPING_CATEGORY);
    // Indexed by tab: New is 0 and House Building is 3. One new category lights its own tab and
    // the New tab, and within the tab the roof is marked but the floor is not.
    const bool lit[] = {true, false, false, true};
    for (size_t tab = 0; tab < 4; ++tab) EXPECT_EQ(shop->_tabNewMarks[tab]->activeSelf(), lit[tab]) << tab;
    EXPECT_TRUE(shop->CollectionViewOf(View::HouseBuildingTab, C::ROOF)->newImageIcon->activeSelf());
    EXPECT_FALSE(shop->CollectionViewOf(View::HouseBuildingTab, C::FLOOR)->newImageIcon->activeSelf());
}

// One furniture row in a scene of its own.
TEST(FurnitureShopCellTest, SmallThumbnailsKeepTheirSizeAndTheSelectedOfferPreviewsAgain) {
    engine::Scene scene;
    ThumbnailLoader thumbnails;
    thumbnails.sizes["Furniture/Small"] = {24, 24};
    thumbnails.sizes["Furniture/Wide"] = {48, 24};
    auto* row =
        scene.Instantiate(ShopFurnitureItemRowView::RowTemplate())->GetComponent<ShopFurnitureItemRowView>();
    ASSERT_NE(row, nullptr);
    auto* group = scene.CreateObject("Group")->AddComponent<engine::ui::ToggleGroup>();
    // Lets the group stand with no toggle on, so a row can be bound without one of its cells being
    // switched on by force.
    group->allowSwitchOff = true;
    auto shop = std::make_shared<SubPageFurnitureShoppingViewModel>();
    int previews = 0;
    // Counts previews of a real piece; a null, which clears the preview, adds nothing.
    auto token = shop->ClickShowItemsObservable().Subscribe([&](const auto& f) { previews += f ? 1 : 0; });
    auto piece = [](const char* path) {
        return std::make_shared<Domain::Environment::FurnitureData>(
            9, "Piece", path, false, "", engine::Vector2Int{1, 1}, Domain::Enums::FurnitureAction::None, 0,
            path, FurnitureItemType::TABLE, false, 0, 0, 0, nullptr, false, false);
    };
    std::vector<std::shared_ptr<ShopFurnitureItemViewModel>> offers = {
        FurnitureOffer(1, piece("Furniture/Small")), FurnitureOffer(2, piece("Furniture/Wide"))};
    // Set before the row is bound, because binding compares the offers with it: the second cell
    // comes up switched on and asks for its preview.
    shop->ShopSelectUniqueId = 2;
    row->SetData(offers, shop, 0, group);
    auto icon = [&](size_t k) { return row->cells[k]->_icon->rectTransform()->sizeDelta; };
    // A 24 by 24 thumbnail keeps its size, while one 48 wide is resized. The third cell has no
    // offer, so its content is hidden.
    EXPECT_FLOAT_EQ(icon(0).x, 24);
    EXPECT_FLOAT_EQ(icon(0).y, 24);
    EXPECT_NE(icon(1).x, 48);
    EXPECT_FALSE(row->cells[0]->_toggle->isOn());
    EXPECT_TRUE(row->cells[1]->_toggle->isOn());
    EXPECT_EQ(previews, 1);
    EXPECT_FALSE(row->cells[2]->_contentGroup->activeSelf());
    row->SetData(offers, shop, 0, group);  // bound again: previewed again
    EXPECT_EQ(previews, 2);
    // Ends the subscription while previews, which the callback holds by reference, is still alive;
    // the scene and its row are destroyed after it.
    token.Dispose();
}

}  // namespace
