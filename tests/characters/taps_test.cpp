// Taps on characters: what a short press on a player, an NPC or a fish does, found by the real point query
// under the main camera, and the press order against an NPC's own press handler.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "characters/CharacterClickEvents.h"
#include "characters/NPCCharacterController.h"
#include "characters/OtherCharacterController.h"
#include "characters/UserCharacterController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "homes/TilemapController.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "tests/characters/CharactersFixture.h"
#include "tests/world/RoomPageFixture.h"
#include "world/effects/FishBehaviour.h"

namespace charactertest {
namespace {

namespace ui = engine::ui::build;
using Characters::CharacterClickEvents;
using Characters::NPCTYPE;

// Three characters stand 3 units apart on the x axis, at -3, 0 and 3, each with a collider 1 unit
// wide, so a tap on one cannot hit its neighbour. Taps go in as screen positions and are judged by
// the state of the bubbles, the dispatcher and the open windows.
class TapsTest : public CharactersTest {
protected:
    void SetUp() override {
        CharactersTest::SetUp();
        taps = scene.CreateObject("Taps")->AddComponent<CharacterClickEvents>();
        own = Body<UserCharacterController>("Own", "Player", {-3, 0, 0});
        own->CharacterBubbleController = CharacterBubbleController::BuildHeadTop(*own->gameObject());
        own->AvatarView = own->gameObject()->AddComponent<AvatarView>();
        world->UserCharacterController = own;
        other = Body<OtherCharacterController>("Other", "OtherAvatar", {0, 0, 0});
        other->CharacterBubbleController = CharacterBubbleController::BuildHeadTop(*other->gameObject());
        // As in the town: the fisherman's collider hangs on a child, so his own press handler never hears it.
        fisherman = Body<Characters::NPCCharacterController>("Fisherman", "NPC", {3, 0, 0}, true);
        fisherman->_npcType = NPCTYPE::FISHNPC;
        // The bubbles and the fisherman's type are in place before this first frame, so the
        // components start with them set.
        Frames(1);
    }

    // A character standing at `at` with a 1 by 1 collider tagged `tag`, on itself or on a child.
    template <class C>
    C* Body(const std::string& name, const std::string& tag, engine::Vector3 at,
            bool colliderOnChild = false) {
        engine::GameObject* o = scene.CreateObject(name);
        o->tag = tag;
        o->transform()->SetPosition(at);
        // The point query finds the object that holds the collider, so that object must carry the
        // tag as well. With the collider on the character itself, the same tag is simply set
        // twice.
        engine::GameObject* tapArea = colliderOnChild ? scene.CreateObject("TapArea", o->transform()) : o;
        tapArea->tag = tag;
        tapArea->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
        return o->AddComponent<C>();
    }
    engine::Vector2 ScreenOf(engine::Vector3 world) const {
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // A press at the world point, held `seconds` before its release; then the tap lock runs out.
    void Tap(engine::Vector3 at, float seconds = 0.02f) {
        input.Press(ScreenOf(at));
        Run(seconds);
        input.ReleaseAt(ScreenOf(at));
        Frames(1);
    }
    // Longer than the 0.2 s in which a further tap is ignored. Tap runs only one frame after its
    // release, so a test that expects a second tap to work calls this in between.
    void Settle() { Run(0.3f); }
    bool ProfileShown(CharacterBubbleController* bubble) const { return bubble->IsShowTopButton(); }
    void ClearButtons() {
        Run(3.6f);
        ASSERT_FALSE(ProfileShown(own->CharacterBubbleController.Get()));
        ASSERT_FALSE(ProfileShown(other->CharacterBubbleController.Get()));
    }

    CharacterClickEvents* taps = nullptr;
    UserCharacterController* own = nullptr;
    OtherCharacterController* other = nullptr;
    Characters::NPCCharacterController* fisherman = nullptr;
};

TEST_F(TapsTest, AShortTapOnAPlayerShowsThatPlayersProfileButtonAndALongPressNothing) {
    // 0.25 s is already a long press, while the 0.02 s that Tap uses by default is a short one.
    Tap(other->transform()->position(), 0.25f);
    EXPECT_FALSE(ProfileShown(other->CharacterBubbleController.Get())) << "held 0.25 s: no tap";
    Settle();
    Tap(other->transform()->position());
    EXPECT_TRUE(ProfileShown(other->CharacterBubbleController.Get()));
    EXPECT_TRUE(world->IsClickToSprite) << "the own avatar does not walk for it";
    // This tap follows right after the last one. The same tap works once Settle has run, which
    // shows that the lock and not the place was the reason.
    Tap(own->transform()->position());
    EXPECT_FALSE(ProfileShown(own->CharacterBubbleController.Get())) << "within the last tap's 0.2 s";
    Settle();
    Tap(own->transform()->position());
    EXPECT_TRUE(ProfileShown(own->CharacterBubbleController.Get()));
    EXPECT_EQ(own->CharacterBubbleController->_canvasAnimator->GetCurrentStateName(),
              CharacterBubbleController::ANIMATION_SHOW_LOW_TOP_BUTTON_STRING)
        << "no hat or hair: the low button";
}

TEST_F(TapsTest, AnNpcInFrontOfAPlayerGivesThePlayersProfileButton) {
    fisherman->transform()->SetPosition({0, 0, -1});  // nearer the camera: listed first
    // Both colliders lie under this point, as the fisherman now differs from the player only in
    // depth. The player wins although the NPC comes first in the query.
    Tap({0, 0, 0});
    EXPECT_TRUE(ProfileShown(other->CharacterBubbleController.Get()));
    // Gives a window time to open, so that its absence means something.
    Frames(20);
    EXPECT_FALSE(OpenWindow<SubPageFishingConsumeSlotSelectTransition>());
}

TEST_F(TapsTest, TheFishermanOpensTheConsumableSlotsUnlessAWindowIsOpen) {
    Windows::Open<SubPageFishingBuyBaitTransition>();
    ASSERT_TRUE(WaitForWindow<SubPageFishingBuyBaitTransition>());
    Tap(fisherman->transform()->position());
    Frames(20);
    EXPECT_TRUE(OpenWindow<SubPageFishingBuyBaitTransition>()) << "nothing over an open window";
    Windows::CloseTop();
    // The stack must be empty before the next tap, or that tap would be refused for the same
    // reason as the first. The wait ends after 100 frames at the latest.
    for (int i = 0; i < 100 && popups->CurrentPopupTransition(); ++i) Frames(1);
    Settle();
    Tap(fisherman->transform()->position());
    EXPECT_TRUE(WaitForWindow<SubPageFishingConsumeSlotSelectTransition>());
}

TEST_F(TapsTest, AShopkeepersOwnHandlerTakesItsPressAndTheFishermanFallsThroughToTheDispatcher) {
    // The shopkeeper's collider is on its own object, so its own handler hears the press first.
    auto* shopkeeper = Body<Characters::NPCCharacterController>("Shopkeeper", "NPC", {6, 0, 0});
    Frames(1);
    Tap(shopkeeper->transform()->position());
    EXPECT_TRUE(shopkeeper->IsClickedDown());
    EXPECT_FALSE(taps->IsClickedDown());
    EXPECT_FALSE(taps->ObjectOfClicked()) << "the dispatcher did not take it";
    Settle();
    // Only the press is sent, so the dispatcher's state can be read while the button is down. It
    // holds the child with the collider, hence the IsChildOf check; the window comes after the
    // release.
    input.Press(ScreenOf(fisherman->transform()->position()));
    Frames(1);
    ASSERT_TRUE(taps->ObjectOfClicked());
    EXPECT_TRUE(taps->ObjectOfClicked()->transform()->IsChildOf(fisherman->transform()));
    EXPECT_EQ(taps->CurrentTargetEnum(), Characters::ClickTargetEnum::NPC);
    EXPECT_FALSE(fisherman->IsClickedDown());
    input.ReleaseAt(ScreenOf(fisherman->transform()->position()));
    EXPECT_TRUE(WaitForWindow<SubPageFishingConsumeSlotSelectTransition>());
}

TEST_F(TapsTest, NothingReactsDuringTutorialsInTheEditorOverTheInterfaceOrWithTheKeyboard) {
    struct Case {
        const char* name;
        std::function<void()> set, reset;
    };
    // Declared before the table because both steps of the interface case capture it by reference:
    // the first creates the panel, the second destroys it.
    engine::GameObject* cover = nullptr;
    // Each row puts one obstacle in the way and takes it away again. In SetCurrentTutorialLog a
    // false in first place stands for the basic tutorial still running, in second place for the
    // quest tutorial; three times true clears both.
    const Case cases[] = {
        {"basic tutorial", [&] { header->SetCurrentTutorialLog(false, true, true); },
         [&] { header->SetCurrentTutorialLog(true, true, true); }},
        {"quest tutorial", [&] { header->SetCurrentTutorialLog(true, false, true); },
         [&] { header->SetCurrentTutorialLog(true, true, true); }},
        {"keyboard", [&] { world->IsKeyShowing = true; }, [&] { world->IsKeyShowing = false; }},
        {"editor", [&] { world->ShowBagAndEditUI(false); }, [&] { world->HideBagAndEditUI(); }},
        {"interface",
         [&] {
             cover = scene.CreateObject("Cover");
             Kit::Canvas(*cover, Kit::Reference::Landscape);
             // The panel fills its whole canvas, so the press point over the player lies on the
             // interface as well.
             ui::Panel(cover, "Face").Anchor(ui::Fill).Fill(Kit::Theme::Panel);
             Frames(1);
         },
         [&] { engine::Object::Destroy(cover); }},
    };
    for (const auto& c : cases) {
        c.set();
        Tap(other->transform()->position());
        EXPECT_FALSE(ProfileShown(other->CharacterBubbleController.Get())) << c.name;
        EXPECT_FALSE(taps->IsClickedDown()) << c.name;
        c.reset();
        // Without this pause, a case could stay silent merely because of a tap lock and not
        // because of its own obstacle.
        Settle();
    }
    Tap(other->transform()->position());
    EXPECT_TRUE(ProfileShown(other->CharacterBubbleController.Get())) << "and again once all is clear";
}

TEST_F(TapsTest, InFishEditModeOnlyFishReactAndReachTheEditor) {
    auto room = worldtest::RegisterRoomPage(ScreenFolders::Pages);
    auto* router = PageRouter::Instance();
    auto change = router->StartRoutine(router->Transition(room, true));
    // The room page has to be the current one, because the editor is hung on that page's view.
    for (int i = 0; i < 200 && change.IsRunning(); ++i) Frames(1);
    auto* page =
        router->CurrentPageTransition()->PageInstance()->GetComponentInChildren<GameWorldHomePageView>();
    ASSERT_TRUE(page);
    // The editor component is put on the page by hand, and its Calls list records what reaches it.
    auto* editor = page->gameObject()->AddComponent<TilemapController>();
    page->TileMapController = editor;
    world->ShowBagAndEditUI(true);
    world->IsEditFishMode.SetValue(true);

    auto* fish = Body<FishBehaviour>("Fish", "Fish", {1.5f, 2, 0});
    // The number 44 is used for the furniture, its room record, the bag entry and the tile data
    // alike, so the last check shows that this fish's data arrived, not which of the ids was
    // passed on.
    auto data = std::make_shared<Domain::Environment::FurnitureData>(
        44, "Fish", "items/fish", false, "", engine::Vector2Int{1, 1}, Domain::Enums::FurnitureAction::None,
        3, "Fish-1", Domain::Enums::FurnitureItemType::SEATING, false, 0, 4, 0, nullptr, false, false);
    auto record = std::make_shared<Domain::Environment::EnvironmentFurniture>(
        44, data, engine::Vector3Int{150, 200, 0}, Domain::Enums::FurnitureAction::None,
        std::vector<Domain::Environment::EnvironmentAction>{}, 1, 0,
        std::vector<Domain::Environment::EnvironmentFurnitureStates>{}, false);
    auto bag = std::make_shared<Domain::Avatar::AvatarBag>(44, google::protobuf::Timestamp{}, 1, 0, false,
                                                           data, false, nullptr);
    fish->SetUniqueIdOfObjectForHome(record, std::make_shared<Domain::House::TileBaseData>(bag, 44, record));
    Frames(1);
    Tap(other->transform()->position());
    EXPECT_FALSE(ProfileShown(other->CharacterBubbleController.Get()));
    Settle();
    Tap(fish->transform()->position());
    // Has to stop the test when the list is empty, since back() on an empty vector is undefined.
    ASSERT_FALSE(editor->Calls.empty());
    EXPECT_EQ(editor->Calls.back().What, "SelectActionObjectByClickOnMovingFish");
    EXPECT_EQ(editor->Calls.back().RoomFurnitureId, 44u);
    world->IsEditFishMode.SetValue(false);
    world->HideBagAndEditUI();
    // The registration is held by Resources and not by the scene, so it is taken back by hand.
    engine::Resources::Unregister(TransitionLoader::PathOf(ScreenFolders::Pages, "RoomPage"));
}

}  // namespace
}  // namespace charactertest
