// The town's people answer a new guest's taps through the pointer, in this process against the stand-in:
// the fisherman in the park and at the wharf (reached by the header's fishing button and the help window's
// GO NOW) opens the consumable-slot window when he is tapped himself, and Elder Wren's quest icon opens her
// quest's sheet. The head-tops are world-space canvases: the driver taps their buttons where their canvas's
// camera shows them, so the icon is tapped as a window's button is.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "activities/FishingConsumables.h"
#include "activities/FishingWindows.h"
#include "activities/QuestWindows.h"
#include "characters/NPCCharacterController.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Collider2D.h"
#include "tests/e2e/WorldRoad.h"
#include "world/HeaderTopGroupAView.h"

namespace {

using Characters::NPCCharacterController;
using Characters::NPCTYPE;
using e2etest::Showing;

class TownTapsRoadTest : public e2etest::WorldRoadTest {
protected:
    NPCCharacterController* Townsperson(NPCTYPE type) {
        auto* page = World()->GameWorldHomePageViewData();
        if (!page) return nullptr;
        for (auto* npc : page->gameObject()->GetComponentsInChildren<NPCCharacterController>())
            if (npc->_npcType == type) return npc;
        return nullptr;
    }
    // A press and a release on the middle of the fisherman's own tap area, as a finger gives them.
    void TapTheFisherman() {
        NPCCharacterController* fisherman = Townsperson(NPCTYPE::FISHNPC);
        ASSERT_TRUE(fisherman) << "no fisherman in this room";
        auto* area = fisherman->gameObject()->GetComponentInChildren<engine::BoxCollider2D>();
        ASSERT_TRUE(area);
        const engine::Vector2 offset = area->offset;
        const engine::Vector3 at = area->transform()->position() + engine::Vector3{offset.x, offset.y, 0};
        client->Press(OnScreen(at));
        client->Release();
        ASSERT_TRUE(Reach([&] { return Showing<SubPageFishingConsumeSlotSelectView>(Scene()) != nullptr; },
                          "the consumable-slot window"));
        TapWhenShown<SubPageFishingConsumeSlotSelectView>([](auto& v) { return v.buttonClose; }, "its close");
        ASSERT_TRUE(
            Reach([&] { return !Showing<SubPageFishingConsumeSlotSelectView>(Scene()); }, "it closed"));
    }
};

TEST_F(TownTapsRoadTest, TheParksFishermanAnswersATapOnHimself) {
    PlayToTheLandingPage();
    if (HasFatalFailure()) return;
    JoinRoom(1);
    if (HasFatalFailure()) return;
    TapTheFisherman();
}

// Each of the park's people stands in a place of his own, and the names a player sees over them never lie
// over each other, also with one of them out of sight past the screen's edge.
TEST_F(TownTapsRoadTest, TheParksPeopleStandApartAndTheirNamesDoNotCoverEachOther) {
    PlayToTheLandingPage();
    if (HasFatalFailure()) return;
    JoinRoom(1);
    if (HasFatalFailure()) return;
    client->Frames(30);
    struct Shown {
        std::string who;
        float x, left, right;
    };
    std::vector<Shown> people;
    auto* camera = World()->CameraForPlayMode.Get();
    for (auto* npc : World()
                         ->GameWorldHomePageViewData()
                         ->gameObject()
                         ->GetComponentsInChildren<NPCCharacterController>()) {
        auto* name =
            npc->CharacterBubbleController ? npc->CharacterBubbleController->_userName.Get() : nullptr;
        ASSERT_TRUE(name) << npc->gameObject()->Name();
        const auto corners =
            dynamic_cast<engine::RectTransform*>(name->transform()->parent())->GetWorldCorners();
        const float a = camera->WorldToScreenPoint(corners[0]).x,
                    b = camera->WorldToScreenPoint(corners[2]).x;
        people.push_back({name->text(), npc->transform()->position().x, std::min(a, b), std::max(a, b)});
    }
    ASSERT_EQ(people.size(), 4u);
    const float screen = static_cast<float>(engine::Screen::width());
    for (size_t i = 0; i < people.size(); ++i) {
        for (size_t j = i + 1; j < people.size(); ++j) {
            const Shown &p = people[i], &q = people[j];
            SCOPED_TRACE(p.who + " and " + q.who);
            EXPECT_GT(std::fabs(p.x - q.x), 1.0f) << "one spot";
            const bool bothSeen = p.right > 0 && p.left < screen && q.right > 0 && q.left < screen;
            if (bothSeen) {
                EXPECT_TRUE(p.right <= q.left || q.right <= p.left) << "names over each other";
            }
        }
    }
    Dump("park-people");
}

TEST_F(TownTapsRoadTest, TheHeadersFishingButtonLeadsToTheWharfWhoseFishermanOpensTheSlotWindow) {
    PlayToTheLandingPage();
    if (HasFatalFailure()) return;
    JoinRoom(1);
    if (HasFatalFailure()) return;
    // A new guest's cast is the stand-in's NEW one, so the header offers the fishing button.
    auto* header = World()->HeaderTopGroupAView.Get();
    ASSERT_TRUE(header);
    EXPECT_NE(header->CurrentFishCast().fish_cast_id(), 0u);
    ASSERT_TRUE(Reach([&] { return Tappable(header->_buttonFishing); }, "the header's fishing button"));
    client->Tap(*header->_buttonFishing);
    TapWhenShown<SubPageFishingHelpView>([](auto& v) { return v.buttonGoNow; }, "GO NOW");
    ASSERT_TRUE(Reach(
        [&] {
            auto* page = World()->GameWorldHomePageViewData();
            return page && page->gameObject()->activeInHierarchy() && World()->CurrentEnvironment() &&
                   World()->CurrentEnvironment()->RoomKey == SubPageFishingHelpView::FishingWharfRoom &&
                   Townsperson(NPCTYPE::FISHNPC);
        },
        "the wharf and its fisherman"));
    client->Frames(90);  // the join's fade
    Dump("wharf-fisherman");
    TapTheFisherman();
}

// Elder Wren shows the icon of the quest the stand-in offers over her head, as she walks her round, and a
// press on it opens her quest's sheet with the monster's picture.
TEST_F(TownTapsRoadTest, ElderWrensQuestIconOpensHerQuest) {
    PlayToTheLandingPage();
    if (HasFatalFailure()) return;
    JoinRoom(1);
    if (HasFatalFailure()) return;
    NPCCharacterController* wren = Townsperson(NPCTYPE::QUESTNPC);
    ASSERT_TRUE(wren);
    auto* headTop = wren->CharacterBubbleController.Get();
    ASSERT_TRUE(headTop && headTop->_buttonQuest);
    ASSERT_TRUE(Paced([&] { return headTop->_buttonQuest->gameObject()->activeInHierarchy(); },
                      "her quest icon", std::chrono::seconds(10), 60));
    Dump("elder-wren-quest-icon");
    ASSERT_TRUE(client->Tappable(*headTop->_buttonQuest)) << "nothing to tap where the icon shows";
    client->Tap(*headTop->_buttonQuest);
    ASSERT_TRUE(
        Reach([&] { return Showing<SubPageQuestDetailView>(Scene()) != nullptr; }, "her quest's sheet"));
    client->Frames(30);
    auto* sheet = Showing<SubPageQuestDetailView>(Scene());
    ASSERT_TRUE(sheet->_imageMob);
    EXPECT_TRUE(sheet->_imageMob->sprite()) << "the monster's picture is blank";
    Dump("elder-wren-quest-sheet");
}

}  // namespace
