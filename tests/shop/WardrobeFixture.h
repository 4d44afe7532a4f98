/*
 * Turns short Entry records into the protobuf answers for the bag, equip and trash requests, and
 * feeds them to a running shop world. A test lists its entries, opens the wardrobe with them,
 * finds a box by bag id and then sends further answers built from the same entries. Because one
 * function fills the bag for each of these answers, an entry looks the same wherever it appears.
 */
#pragma once
// The wardrobe's pages over the shop fixture: the wardrobe screens registered, a header that says the
// tutorial is done, and the bag, equip and trash answers built as the server sends them.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/Domain/Avatar/AvatarBag.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "services/recording/RecordingHaptics.h"
#include "shop/WardrobeSubPageTransitions.h"
#include "tests/shop/ShopFixture.h"
#include "world/HeaderTopGroupAView.h"

namespace wardrobetest {

using BagPtr = std::shared_ptr<Domain::Avatar::AvatarBag>;

// One bag entry as a test describes it. Only the bag id and the category must be given; the trash
// values travel beside the bag in the list answer, not inside it.
struct Entry {
    uint64_t bagId;
    ::Category::CategoryType type;
    int32_t qty = 1;
    bool rare = false;
    int32_t trashCoin = 10;
    bool trashAllow = true;
    bool hatResetsSkin = false;
};

inline ::Bag BagOf(const Entry& e) {
    ::Bag bag;
    bag.set_bag_id(e.bagId);
    bag.set_bag_qty(e.qty);
    auto* avatar = bag.mutable_avatar();
    // The avatar id is kept apart from the bag id, so bag 5 holds avatar 1005 and code that mixes
    // up the two ids finds nothing.
    avatar->set_avatar_id(1000 + e.bagId);
    avatar->set_avatar_name("Entry " + std::to_string(e.bagId));
    avatar->set_avatar_description("Story " + std::to_string(e.bagId));
    avatar->set_avatar_path("res" + std::to_string(e.bagId));
    avatar->set_avatar_rare(e.rare);
    avatar->set_avatar_hat_reset_skin(e.hatResetsSkin);
    avatar->mutable_category()->set_category_type(e.type);
    avatar->mutable_category()->set_category_id(static_cast<uint64_t>(e.type) + 1);
    return bag;
}

// Coins and trash flags are maps keyed by bag id. Two entries with the same id would both be
// listed as bags, but the later one's coins and flag would stand for both.
inline Response BagList(const std::vector<Entry>& entries) {
    Response response;
    auto* list = response.mutable_bag_list();
    list->set_asset_type(::AVATAR);
    for (const auto& e : entries) {
        *list->add_bags() = BagOf(e);
        (*list->mutable_trash_coins())[e.bagId] = e.trashCoin;
        (*list->mutable_trash_flags())[e.bagId] = e.trashAllow;
    }
    return response;
}

// A null off leaves the unequipped bag unset in the message, which is how an answer says that
// nothing was taken off.
inline Response EquipAnswer(const Entry& on, const Entry* off) {
    Response response;
    *response.mutable_avatar_equip()->mutable_equip_bag() = BagOf(on);
    if (off) *response.mutable_avatar_equip()->mutable_unequip_bag() = BagOf(*off);
    return response;
}

// A null remaining leaves the bag unset, for a trash that used up the last piece; the id and the
// new coin balance are sent either way.
inline Response TrashAnswer(const Entry* remaining, uint64_t goneId, int32_t coins) {
    Response response;
    auto* trash = response.mutable_bag_trash();
    if (remaining) *trash->mutable_bag() = BagOf(*remaining);
    trash->set_bag_id(goneId);
    trash->set_user_coin(coins);
    return response;
}

class WardrobeFixture : public testsupport::ShopFixture {
protected:
    // The base fixture goes first because the scene and world used here come from it. The header
    // is put into the world before any wardrobe page is opened.
    void SetUp() override {
        ShopFixture::SetUp();
        RegisterWardrobeSubPages(Folder);
        header = scene.CreateObject("Header")->AddComponent<HeaderTopGroupAView>();
        world->HeaderTopGroupAView = header;
        header->SetCurrentTutorialLog(true, true, true);
        // The sign-in road's handler listens from its waking.
        SocketHandler::Instance();
        Frames(2);
    }

    // The bag answer as the server sends it; the sign-in road opens the wardrobe (or its tutorial copy).
    template <class View = SubPageAvatarEquipView>
    View* OpenWardrobe(const std::vector<Entry>& entries) {
        Answer<std::vector<BagPtr>>(BagList(entries), QMGameEvent::GAME_GET_USER_AVATAR_BAG);
        // Opening takes some frames, so the page is looked up only after they have run. The result
        // is null if no page is on top or if the top page has no such view.
        Frames(6);
        auto top = controller->CurrentPopupTransition();
        auto* instance = top ? top->PageInstance() : nullptr;
        return instance ? instance->GetComponent<View>() : nullptr;
    }
    // Looks up the page that is on top now, for pages opened from within the wardrobe.
    template <class View>
    View* Top() {
        auto top = controller->CurrentPopupTransition();
        auto* instance = top ? top->PageInstance() : nullptr;
        return instance ? instance->GetComponent<View>() : nullptr;
    }
    // Boxes without a view model are passed over, and null means that no box holds the bag.
    static AvatarItemBoxSelectView* BoxOf(const SubPageAvatarEquipView& view, uint64_t bagId) {
        for (auto* box : view.gameObject()->GetComponentsInChildren<AvatarItemBoxSelectView>()) {
            if (box->ViewModel() && box->ViewModel()->BagId == bagId) return box;
        }
        return nullptr;
    }
    void AnswerEquip(const Response& response) {
        Answer<std::pair<BagPtr, BagPtr>>(response, QMGameEvent::USER_AVATAR_EQUIP_ITEM);
    }
    // The equip cool-down of every box runs out.
    void CoolDown() { testsupport::StepFrames(scene, 30, 0.05f); }

    HeaderTopGroupAView* header = nullptr;
};

}  // namespace wardrobetest
