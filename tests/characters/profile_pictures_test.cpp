// The profile pictures: the full-body picture's slots and hair rule, the head-and-face picture's layers and
// its tap that opens the profile.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/AvatarProfileFullView.h"
#include "characters/AvatarProfileTopView.h"
#include "characters/AvatarViewModel.h"
#include "characters/ImageHelpers.h"
#include "engine/core/GameObject.h"
#include "screens/SubPages/SubPageRegistrations.h"
#include "shell/navigation/TransitionController.h"
#include "social/SocialSubPageTransitions.h"
#include "tests/characters/AvatarFixture.h"
#include "tests/support/PopupStackScene.h"
#include "world/GameController.h"

using namespace avatartest;
using Domain::Enums::AvatarPart;

namespace {

// A friend-list row whose two properties a test fills by hand. Both overrides return a reference
// to the member itself, so a later SetValue on look or profile is seen through a reference already
// handed out.
struct Entry : IAllFriendListViewModel {
    engine::rx::ReactiveProperty<std::shared_ptr<IAvatarViewModel>> look;
    engine::rx::ReactiveProperty<std::shared_ptr<Domain::UserProfile::UserProfile>> profile;
    const engine::rx::ReactiveProperty<std::shared_ptr<IAvatarViewModel>>& AvatarViewModel() const override {
        return look;
    }
    const engine::rx::ReactiveProperty<std::shared_ptr<Domain::UserProfile::UserProfile>>&
    UserProfileDisplay() const override {
        return profile;
    }
};

// Only the id varies. Each call makes a new object, so two results of Person(42) share their id
// but not their address; the friend check in the head picture test can therefore not succeed by
// comparing pointers.
std::shared_ptr<Domain::UserProfile::UserProfile> Person(uint64_t id) {
    return std::make_shared<Domain::UserProfile::UserProfile>(
        id, "Wren", true, Domain::Enums::UserPermission::Normal, true, "", "", false, 0, 0, 0, 0, nullptr);
}

// Keeps, for each slot and skin piece, the component that Bind is going to change, so a test reads
// the outcome from the scene and not from the view.
class ProfilePicturesTest : public ::testing::Test, protected testsupport::PopupStackScene {
protected:
    RecordingLoader loader;
    GameController* world = nullptr;

    void SetUp() override {
        RegisterCharacterSubPages(Folder);
        scene.CreateObject("TransitionController")->AddComponent<TransitionController>();
        world = GameController::Instance();
        Frames(1);  // the world controller starts
        // Set after the start frame, so nothing done during that start can replace them. They are
        // the fallbacks: a null skin gives Head-Default, and a missing eye item gives Eye-Round.
        world->DefaultResourceSkin = "Default";
        world->DefaultResourceEye = "Round";
    }

    // A full-body view with an image for each of these slots and every skin piece.
    AvatarProfileFullView* FullView(std::vector<ItemType> slots) {
        // Each call makes a new root and leaves earlier views in the scene. The maps are
        // overwritten slot by slot, so a slot left out of the latest call still points to an older
        // view.
        engine::GameObject* root = scene.CreateObject("Full");
        auto* view = root->AddComponent<AvatarProfileFullView>();
        for (ItemType slot : slots) {
            engine::GameObject* o = scene.CreateObject("Slot", root->transform());
            o->AddComponent<engine::ui::Image>();
            slotImages[slot] = o->AddComponent<ImageResetPivotPosition>();
            view->_avatarPartList.push_back({slot, slotImages[slot]});
        }
        for (SkinType piece : {SkinType::Head, SkinType::Body, SkinType::LegLeft}) {
            auto* image = scene.CreateObject("Skin", root->transform())->AddComponent<engine::ui::Image>();
            skinImages[piece] = image;
            view->_skinPartList.push_back({piece, image});
        }
        return view;
    }
    // The sprite a slot shows, "" when hidden.
    std::string Shown(ItemType slot) const {
        // A slot that was never built makes at() throw, so it cannot pass for a hidden one. The
        // object's own active flag decides what counts as hidden; an active slot without a sprite
        // gives a marker text, which keeps the two cases apart.
        auto* o = slotImages.at(slot)->gameObject();
        if (!o->activeSelf()) return "";
        const auto& sprite = o->GetComponent<engine::ui::Image>()->sprite();
        return sprite ? sprite->Name() : "<none>";
    }

    std::map<ItemType, ImageResetPivotPosition*> slotImages;
    std::map<SkinType, engine::ui::Image*> skinImages;
};

}  // namespace

// The hat's rule has to win whether the hair comes before it or after it, so both orders run, each
// on a new view that carries nothing over.
TEST_F(ProfilePicturesTest, FullBodyHairIsClearedByAHairHidingHatInEitherOrder) {
    const auto hair = Item(ItemType::Hair, "Short");
    const auto hat = Item(ItemType::Hat, "Hood", {.allowHair = false});
    // A hair whose own record says it hides hair (server data) hides itself, once, with or without a hat.
    const auto hidingHair = Item(ItemType::Hair, "Short", {.allowHair = false});
    for (const auto& items : {std::vector{hair, hat}, std::vector{hat, hair}, std::vector{hidingHair, hat},
                              std::vector{hat, hidingHair}}) {
        auto* view = FullView({ItemType::Hair, ItemType::Hat, ItemType::Eye});
        view->Bind(std::make_shared<AvatarViewModel>(items, nullptr));
        EXPECT_EQ(Shown(ItemType::Hair), "");
        EXPECT_EQ(Shown(ItemType::Hat), "Hat-Hood");
        EXPECT_EQ(Shown(ItemType::Eye), "Eye-Round") << "the default eye";
        EXPECT_EQ(skinImages[SkinType::Head]->sprite()->Name(), "Head-Default");
        EXPECT_EQ(skinImages[SkinType::LegLeft]->sprite()->Name(), "LegLeft-Default");
    }
    {
        auto* view = FullView({ItemType::Hair, ItemType::Eye});
        view->Bind(std::make_shared<AvatarViewModel>(std::vector{hidingHair}, nullptr));
        EXPECT_EQ(Shown(ItemType::Hair), "");
    }
    // A hat that keeps the hair leaves it.
    auto* view = FullView({ItemType::Hair, ItemType::Hat});
    view->Bind(std::make_shared<AvatarViewModel>(std::vector{hair, Item(ItemType::Hat, "Cap")}, Skin("Tan")));
    EXPECT_EQ(Shown(ItemType::Hair), "Hair-Short");
    EXPECT_EQ(skinImages[SkinType::Body]->sprite()->Name(), "Body-Tan");
}

TEST_F(ProfilePicturesTest, FullBodySlotsForWeaponsPantsAndNoItems) {
    using enum ItemType;
    // One view is bound three times, so each Bind also has to undo the one before: the sword moves
    // from the top slot to the lower one, and the left trouser leg disappears when whole trousers
    // come.
    auto* view =
        FullView({Eye, Weapon, WeaponTop, Pants, PantsLeft, PantsRight, Accessories, AccessoriesTop});
    view->Bind(std::make_shared<AvatarViewModel>(std::vector<IAvatarViewModel::ItemPtr>{}, nullptr));
    EXPECT_EQ(Shown(Eye), "") << "no items: the eye is checked after each item, so none shows";

    // Without the below flag the sword goes to the top slot; the glasses carry the flag and go to
    // the plain one. Trousers that are not a single part are split over two slots, keeping the
    // text after the dash: Shorts-01 becomes PantsLeft-01 and PantsRight-01.
    view->Bind(std::make_shared<AvatarViewModel>(
        std::vector{Item(Weapon, "Sword"), Item(Pants, "Shorts-01", {.singlePart = false}),
                    Item(Accessories, "Glasses", {.below = true})},
        nullptr));
    EXPECT_EQ(Shown(Weapon), "");
    EXPECT_EQ(Shown(WeaponTop), "Weapon-Sword") << "the sprite of its own type, in the top slot";
    EXPECT_EQ(Shown(Pants), "");
    EXPECT_EQ(Shown(PantsLeft), "PantsLeft-01");
    EXPECT_EQ(Shown(PantsRight), "PantsRight-01");
    EXPECT_EQ(Shown(Accessories), "Accessories-Glasses");
    EXPECT_EQ(Shown(AccessoriesTop), "");

    view->Bind(std::make_shared<AvatarViewModel>(
        std::vector{Item(Weapon, "Sword", {.below = true}), Item(Pants, "Jeans")}, nullptr));
    EXPECT_EQ(Shown(Weapon), "Weapon-Sword");
    EXPECT_EQ(Shown(WeaponTop), "");
    EXPECT_EQ(Shown(Pants), "Pants-Jeans");
    EXPECT_EQ(Shown(PantsLeft), "");
}

TEST_F(ProfilePicturesTest, HeadPictureShowsTheDefaultEyeAndItsTapOpensTheProfile) {
    engine::GameObject* root = scene.CreateObject("Top");
    auto* view = root->AddComponent<AvatarProfileTopView>();
    auto* button = scene.CreateObject("Button", root->transform())->AddComponent<engine::ui::Button>();
    view->_buttonShowProfile = button;
    auto* head = scene.CreateObject("Head", root->transform())->AddComponent<engine::ui::Image>();
    auto* behind = scene.CreateObject("Behind", root->transform())->AddComponent<engine::ui::Image>();
    // Each image flattens the slots of its row into one sprite. The sword has no below flag, so it
    // counts as WeaponTop: it turns up in the head's key and not in the one behind, although both
    // rows list a weapon slot.
    view->_avaratParts = {{AvatarPart::Head, {ItemType::Eye, ItemType::WeaponTop}, head},
                          {AvatarPart::Behind, {ItemType::Weapon}, behind}};

    auto entry = std::make_shared<Entry>();
    entry->look.SetValue(
        std::make_shared<AvatarViewModel>(std::vector{Item(ItemType::Weapon, "Sword")}, nullptr));
    entry->profile.SetValue(Person(42));
    view->Bind(entry, true);
    // The flattened sprites are made by queued jobs, so frames run until the queue is empty. Ten
    // is the limit, so jobs that never finish lead to failed checks and not to an endless loop.
    for (int i = 0; i < 10 && ImageHelpers::Instance()->PendingWindowJobs() > 0; ++i) Frames(1);
    ImageHelpers::LayerKey headKey, behindKey;
    for (const auto& [key, sprite] : ImageHelpers::Instance()->CachedSprites()) {
        if (sprite == head->sprite()) headKey = key;
        if (sprite == behind->sprite()) behindKey = key;
    }
    EXPECT_EQ(headKey, (ImageHelpers::LayerKey{"Head-Default", "Round", "Sword"}));
    EXPECT_EQ(behindKey, (ImageHelpers::LayerKey{"Body-Default"}));

    // Someone in neither list: is-friend false; a game friend: true.
    button->Click();
    auto screen = controller->GetTransition<SubPageFriendProfileTransition>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Datum<0>(), entry);
    EXPECT_FALSE(screen->Datum<1>());
    Frames(4);
    // The list changes without the view being bound again, so the friend check must happen at the
    // tap. The screen pointer from the first tap is used again and shows the second tap's data.
    world->UserFacebookFriendList.push_back(std::make_shared<Domain::Friend::UserFriend>(
        Person(42), Domain::Avatar::Avatar{}, "", true, false, false, false, 0, 0, 0));
    button->Click();
    EXPECT_TRUE(screen->Datum<1>());

    // Bound again without taps, the old tap subscription is gone.
    view->Bind(entry, false);
    EXPECT_FALSE(view->ListensForTaps());
    Frames(4);
    // The screen still holds the entry from the last tap. Emptying it first lets the final check
    // tell a tap that did nothing from one that opened the same profile again.
    screen->BindData(nullptr, false);
    button->Click();
    EXPECT_EQ(screen->Datum<0>(), nullptr) << "a tap opens nothing";
}
