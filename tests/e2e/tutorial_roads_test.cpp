// A new guest plays the basic tutorial in process against the stand-in, tapping the real windows as a
// player would: the steps the client reports to the stand-in follow the road through the step table, the
// header's coins follow the simulated balances, and a restart in the middle resumes at the stored step.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "account/SubPageNewsWebviewView.h"
#include "activities/CraftingWindows.h"
#include "activities/PlantingWindows.h"
#include "activities/QuestWindows.h"
#include "activities/TutorialCraftingQuestWindows.h"
#include "activities/TutorialPlantingWindows.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/storage/SettingsStore.h"
#include "homes/SubPageTutorialNavigatorHighlightViews.h"
#include "homes/TilemapController.h"
#include "net/EventCenter.h"
#include "shell/ContentBundleManager.h"
#include "shop/SubPageAvatarEquipView.h"
#include "social/InviteRewardWindows.h"
#include "social/SubPageFriendListFacebookOnlyView.h"
#include "startup/GameUILoginPageView.h"
#include "startup/SubPageConfirmDownloadContentBundleView.h"
#include "startup/SubPageGDPRView.h"
#include "startup/SubPageGuestLoginView.h"
#include "tests/e2e/WorldRoad.h"
#include "tests/foundation/TempFolder.h"
#include "tutorial/SubPageRedHoodedGirlView.h"
#include "tutorial/SubPageRichMainIntroView.h"
#include "tutorial/SubPageTutorialHighlightView.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialDetailWindows.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/effects/LootObjectView.h"
#include "world/effects/PotHighlightEffectView.h"
#include "world/page/GameWorldHomePageView.h"

namespace {

using Domain::Enums::TutorialState;
using e2etest::Showing;

// The basic road as played: 5 and 22 to 29 are entered only on a resume.
const std::vector<int> BasicRoad = {1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12,
                                    13, 14, 15, 16, 17, 18, 19, 20, 21, 30, 31};

class TutorialRoadTest : public e2etest::TutorialRoadFixture {
protected:
    // The basic steps the client reported, in order, as the stand-in logged them.
    std::vector<int> ReportedBasicSteps() const { return ReportedSteps(" basic tutorial step "); }
    std::vector<int> ReportedQuestSteps() const { return ReportedSteps(" quest tutorial step "); }
    // The stand-in logs a report a moment after the client has sent it: the client plays on until the log
    // holds what is checked, or the time-out.
    bool StackLogSoon(const std::function<bool()>& holds) { return client->StepUntil(holds); }
    bool StackLogSoonSays(const std::string& text) {
        return StackLogSoon([&] { return StackLog().find(text) != std::string::npos; });
    }
    static std::string Printed(const std::vector<int>& steps) { return ::testing::PrintToString(steps); }
    std::vector<int> ReportedSteps(const std::string& mark) const {
        std::vector<int> steps;
        std::istringstream lines(StackLog());
        for (std::string line; std::getline(lines, line);) {
            const size_t at = line.find(mark);
            if (at != std::string::npos) steps.push_back(std::atoi(line.c_str() + at + mark.size()));
        }
        return steps;
    }
    static engine::Vector2 Centre(const engine::Component& widget) {
        const auto corners = static_cast<const engine::RectTransform*>(widget.transform())->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    engine::Vector2 OnScreen(const engine::Component& thing) {
        const engine::Vector3 at =
            GameController::Instance()->CameraForPlayMode->WorldToScreenPoint(thing.transform()->position());
        return {at.x, at.y};
    }

    // One player's move for what is on the screen now, at most one a call; false when nothing was done.
    bool PlayOneMove() {
        const int step = Step();
        if (auto* title = Showing<GameUILoginPageView>(Scene());
            title && Tappable(title->_buttonTapToStart)) {
            client->Tap(*title->_buttonTapToStart);
            return true;
        }
        if (auto* mayor = Showing<SubPageRichMainIntroView>(Scene());
            mayor && Tappable(mayor->_buttonFastForward)) {
            client->Tap(*mayor->_buttonFastForward);
            return true;
        }
        if (auto* girl = Showing<SubPageRedHoodedGirlView>(Scene())) {
            if (Tappable(girl->_buttonRedHoodedGirlIcon)) {
                client->Tap(*girl->_buttonRedHoodedGirlIcon);
                return true;
            }
            if (Tappable(girl->_buttonFastForward)) {
                client->Tap(*girl->_buttonFastForward);
                return true;
            }
        }
        if (auto* seeds = Showing<SubPageTutorialPlantingBuySeedsView>(Scene());
            seeds && Tappable(seeds->buyCoinSeedButton)) {
            client->Tap(*seeds->buyCoinSeedButton);
            return true;
        }
        if (auto* pot = Showing<SubPageTutorialPlantingHarvestDetailView>(Scene())) {
            const auto hold = [&](engine::Component* button, int until) {
                if (!button || !button->gameObject()->activeInHierarchy()) return false;
                client->Press(Centre(*button));
                client->StepUntil([&] { return Step() >= until; }, std::chrono::seconds(30));
                client->Release();
                return true;
            };
            if (step == 7 && hold(pot->wateringButton.Get(), 8)) return true;
            if (step == 8 && hold(pot->sprayPestButton.Get(), 9)) return true;
        }
        if (auto* dose = Showing<SubPagePlantingFertiliserConfirmView>(Scene());
            dose && Tappable(dose->confirmButton)) {
            client->Tap(*dose->confirmButton);
            return true;
        }
        if (auto* confirm = Showing<SubPageTutorialPlantingHarvestConfirmView>(Scene());
            confirm && Tappable(confirm->confirmButton)) {
            client->Tap(*confirm->confirmButton);
            return true;
        }
        if (auto* fert = Showing<SubPageTutorialPlantingHarvestDetailForFertView>(Scene())) {
            if (step == 11 && Tappable(fert->buttonFertHighlight)) {
                client->Tap(*fert->buttonFertHighlight);
                return true;
            }
            if (step == 13 && Tappable(fert->buttonSellHighlight)) {
                client->Tap(*fert->buttonSellHighlight);
                return true;
            }
        }
        if (auto* payout = Showing<SubPageCraftingFurnitureReceiverTokenView>(Scene());
            payout && Tappable(payout->_buttonClose)) {
            client->Tap(*payout->_buttonClose);
            return true;
        }
        if (auto* confirm = Showing<SubPageCraftingFurnitureConfirmView>(Scene());
            confirm && Tappable(confirm->_buttonConfirm)) {
            client->Tap(*confirm->_buttonConfirm);
            return true;
        }
        if (auto* reward = Showing<SubPageRewardUpgradeView>(Scene());
            reward && Tappable(reward->_buttonClose)) {
            client->Tap(*reward->_buttonClose);
            return true;
        }
        if (auto* crafting = Showing<SubPageTutorialCraftingFurnitureView>(Scene());
            crafting && Tappable(crafting->_buttonCrafting)) {
            client->Tap(*crafting->_buttonCrafting);
            return true;
        }
        if (auto* highlight = Showing<SubPageTutorialHighlightView>(Scene());
            highlight && Tappable(highlight->_highlightedButton)) {
            client->Tap(*highlight->_highlightedButton);
            return true;
        }
        if (step == 3) {
            auto* highlight = Scene().FindObjectOfType<PotHighlightEffectView>();
            if (highlight && highlight->gameObject()->activeInHierarchy()) {
                client->Press(OnScreen(*highlight));
                client->Release();
                return true;
            }
        }
        if (step == 20) {
            for (auto* pot : Scene().FindObjectsOfType<PotHighlightEffectBlinkView>()) {
                if (!pot->gameObject()->activeInHierarchy() || !pot->IsHighlight() || pot->BoughtSeed())
                    continue;
                client->Press(OnScreen(*pot));
                client->Release();
                return true;
            }
        }
        // The resumed steps at home: the own home from the navigator's copy, the painting from the edit
        // mode's tutorial bar, the shirt from the tutorial wardrobe.
        if (auto* homes = Showing<SubPageTutorialNavigatorMyHomeInsideHighlightView>(Scene());
            homes && Tappable(homes->_joinMyHomeButton)) {
            // A player reads the window a moment: a join within two seconds of the last one to the same
            // page keeps the page as it is, and the stand-in's greenhouse is the home itself.
            if (++homesWaits < 5) return true;
            client->Tap(*homes->_joinMyHomeButton);
            return true;
        }
        if (step == 26 && PlacePainting()) return true;
        if (auto* wardrobe = Showing<SubPageTutorialAvatarEquipHighlightView>(Scene());
            step == 29 && wardrobe && wardrobe->_avatarItemBoxSelectView &&
            wardrobe->_avatarItemBoxSelectView->_equipButton &&
            wardrobe->_avatarItemBoxSelectView->gameObject()->activeInHierarchy() &&
            client->Tappable(*wardrobe->_avatarItemBoxSelectView->_equipButton)) {
            client->Tap(*wardrobe->_avatarItemBoxSelectView->_equipButton);
            return true;
        }
        return PlayOneQuestMove(step);
    }

    // Edit mode with the tutorial bar: the bag's first entry is taken, then placed where it stands.
    bool PlacePainting() {
        auto* world = GameController::Instance();
        auto* page = world ? world->GameWorldHomePageViewData() : nullptr;
        auto* editor = page ? page->TileMapController.Get() : nullptr;
        if (!editor || !editor->tutorialOverlayBar || !editor->tutorialOverlayBar->activeInHierarchy())
            return false;
        if (editor->currentTileBase.Value()) {
            if (!Tappable(editor->tutorialPlaceButton)) return false;
            Dump("tutorial-road-painting");
            client->Tap(*editor->tutorialPlaceButton);
            return true;
        }
        if (!editor->tutorialShortcutBarBottomMenu) return false;
        for (const auto& row : editor->tutorialShortcutBarBottomMenu->rows) {
            if (!row) continue;
            for (const auto& slot : row->slots) {
                if (!slot || !slot->Entry() || !slot->gameObject()->activeInHierarchy() ||
                    !client->Tappable(*slot))
                    continue;
                client->Tap(*slot);
                return true;
            }
        }
        return false;
    }

    template <class View>
    bool CloseGreeting() {
        auto* window = Showing<View>(Scene());
        if (!window || !Tappable(window->_buttonClose)) return false;
        client->Tap(*window->_buttonClose);
        return true;
    }

    // The quest road's own moves: the forest's windows and the taps in the world.
    bool PlayOneQuestMove(int step) {
        auto* world = GameController::Instance();
        auto* page = world ? world->GameWorldHomePageViewData() : nullptr;
        // A returning player's sign-in greets on the landing page before the forest can be entered.
        if (CloseGreeting<SubPageFriendListInviteFacebookView>() ||
            CloseGreeting<SubPageFriendListFacebookOnlyView>() || CloseGreeting<SubPageNewsWebviewView>())
            return true;
        if (auto* detail = Showing<SubPageTutorialQuestDetailView>(Scene());
            detail && Tappable(detail->_buttonClose)) {
            client->Tap(*detail->_buttonClose);
            return true;
        }
        if (auto* complete = Showing<SubPageTutorialQuestDetailCompleteView>(Scene());
            complete && Tappable(complete->_buttonCollectReward)) {
            client->Tap(*complete->_buttonCollectReward);
            return true;
        }
        for (auto* reward : Scene().FindObjectsOfType<QuestRewardWindow>()) {
            if (reward->gameObject()->activeInHierarchy() && Tappable(reward->_buttonClose)) {
                client->Tap(*reward->_buttonClose);
                return true;
            }
        }
        if (auto* crafting = Showing<SubPageTutorialCraftingQuestFurnitureView>(Scene());
            crafting && Tappable(crafting->_buttonCrafting)) {
            client->Tap(*crafting->_buttonCrafting);
            return true;
        }
        if (step == 102 && page && page->TutorialNPC && page->TutorialNPC->CharacterBubbleController) {
            const auto& icon = page->TutorialNPC->CharacterBubbleController->_buttonQuest;
            if (icon && icon->gameObject()->activeInHierarchy()) {
                client->Press(OnScreen(*icon));
                client->Release();
                return true;
            }
        }
        if (step == 108) {
            // The avatar walks to where the loot lies and takes it on the way.
            for (auto* loot : Scene().FindObjectsOfType<LootObjectView>()) {
                if (!loot->gameObject()->activeInHierarchy()) continue;
                client->Press(OnScreen(*loot));
                client->Release();
                return true;
            }
        }
        return false;
    }

    // Plays moves until `done`, a move at most every half second of the game's time, so that each window
    // has stood a moment (and the reveal's late step 3 has come) before the next tap.
    ::testing::AssertionResult PlayUntil(const std::function<bool()>& done, const std::string& name,
                                         std::chrono::seconds timeout = std::chrono::seconds(240)) {
        int rest = 0;
        const bool reached = client->StepUntil(
            [&] {
                if (done()) return true;
                if (rest > 0) {
                    --rest;
                    return false;
                }
                if (PlayOneMove()) rest = 30;
                return done();
            },
            timeout);
        if (reached) return ::testing::AssertionSuccess();
        Dump("stuck-" + name);
        std::ostringstream steps;
        for (int s : ReportedBasicSteps()) steps << s << ' ';
        steps << "/ quest ";
        for (int s : ReportedQuestSteps()) steps << s << ' ';
        auto* world = GameController::Instance();
        auto* page = world ? world->GameWorldHomePageViewData() : nullptr;
        const std::optional<Domain::World::JoinRoomWorld> room =
            world ? world->CurrentEnvironment() : std::nullopt;
        return ::testing::AssertionFailure()
               << "never reached " << name << " (step " << Step() << ", room "
               << (room ? static_cast<int64_t>(room->RoomKey) : -1)
               << (page ? page->IsTutorialEnv ? " tutorial page" : " page" : " no page")
               << "); steps reported: " << steps.str();
    }

    // From the landing page to the forest through the header's quest button, as a player would.
    void EnterTheForest() {
        ASSERT_TRUE(PlayUntil(
            [&] {
                auto* header = Scene().FindObjectOfType<HeaderTopGroupAView>();
                return !Showing<SubPageTutorialDetailRewardView>(Scene()) && header &&
                       Tappable(header->_buttonQuest);
            },
            "the header's quest button", std::chrono::seconds(120)));
        client->Tap(*Scene().FindObjectOfType<HeaderTopGroupAView>()->_buttonQuest);
    }

    int homesWaits = 0;  // moves spent reading the own homes' window
};

// The coins the header shows at each basic step, against the real balance the login brought.
int64_t SimulatedCoins(int step, int64_t real) {
    if (step <= 5) return real + 150;
    if (step <= 13) return real + 100;
    if (step <= 20) return real + 200;
    return real;
}

TEST_F(TutorialRoadTest, ANewGuestPlaysTheBasicTutorialToItsReward) {
    SignInAsNewGuest();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(
        PlayUntil([&] { return Step() == 1 && Showing<SubPageRichMainIntroView>(Scene()); }, "the mayor"));
    auto* world = GameController::Instance();
    ASSERT_TRUE(world->CurrentUserProfile);
    // The header's coins along the road are the simulated ones over the real starting balance.
    const int64_t real = world->GoldValue.Value() - 150;
    Dump("tutorial-road-mayor");
    std::vector<std::pair<int, int64_t>> shown;
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (shown.empty() || shown.back().first != Step())
                shown.emplace_back(Step(), world->GoldValue.Value());
            return Step() == 31;
        },
        "the end of the basic tutorial"));
    EXPECT_TRUE(StackLogSoon([&] { return ReportedBasicSteps() == BasicRoad; }))
        << Printed(ReportedBasicSteps());
    for (const auto& [step, coins] : shown)
        if (step >= 1 && step <= 19) {
            EXPECT_EQ(coins, SimulatedCoins(step, real)) << "at step " << step;
        }
    // The stand-in paid the reward, and the header shows the real balance.
    ASSERT_TRUE(client->StepUntil([&] { return world->GoldValue.Value() == real + 500; }))
        << "coins " << world->GoldValue.Value();
    EXPECT_FALSE(TutorialController::DoingTutorial());
    EXPECT_TRUE(StackLogSoonSays("tutorials: basic done"));
    // The reward window alone over the greenhouse, with the stand-in's 500 coins; its close goes back to
    // the greenhouse.
    ASSERT_TRUE(client->StepUntil([&] {
        auto* reward = Showing<SubPageTutorialDetailRewardView>(Scene());
        return reward && Tappable(reward->_buttonClose);
    }));
    EXPECT_EQ(Showing<SubPageTutorialDetailRewardView>(Scene())->_textCoinReward->text(), "500");
    Dump("tutorial-road-reward");
    client->Tap(*Showing<SubPageTutorialDetailRewardView>(Scene())->_buttonClose);
    ASSERT_TRUE(client->StepUntil([&] { return !Showing<SubPageTutorialDetailRewardView>(Scene()); }));
    EXPECT_EQ(Step(), 31);
    EXPECT_EQ(world->GoldValue.Value(), real + 500) << "the simulated coins are the real ones from now on";
    // The header's quest button now leads on to the quest tutorial's mayor in the forest (the quest road
    // itself is TutorialQuestRoadTest's).
    EnterTheForest();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PlayUntil([&] { return Step() == 101 && Showing<SubPageRichMainIntroView>(Scene()); },
                          "the mayor in the forest"));
}

// Quitting in the middle: the stored basic step is where the next start puts the player back.
TEST_F(TutorialRoadTest, ARestartResumesTheBasicTutorialAtTheStoredStep) {
    SignInAsNewGuest();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PlayUntil([&] { return Step() == 11; }, "the fertiliser step"));
    StartClient();
    ASSERT_TRUE(PlayUntil([&] { return Step() == 11; }, "the stored step after the restart"));
    ASSERT_TRUE(
        client->StepUntil([&] { return Showing<SubPageTutorialPlantingHarvestDetailForFertView>(Scene()); },
                          std::chrono::seconds(60)))
        << "the fertiliser window did not open again";
    ASSERT_TRUE(StackLogSoon([&] { return !ReportedBasicSteps().empty(); }));
    EXPECT_EQ(ReportedBasicSteps().back(), 11);
}

// A player who quit at step 22 (the stored step) resumes there and plays the steps the road as played never
// enters: the navigator to the own home, the mayor, the painting hung, the mayor, the shirt changed, and the
// mayor's farewell to the coin reward.
TEST_F(TutorialRoadTest, AResumeAtTheNavigatorStepPlaysTheHomeStepsToTheReward) {
    SignInAsNewGuest();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(
        PlayUntil([&] { return Step() == 1 && Showing<SubPageRichMainIntroView>(Scene()); }, "the mayor"));
    const int64_t real = GameController::Instance()->GoldValue.Value() - 150;
    client.reset();
    engine::SettingsStore(DataFolder()).SetInt("TutorialBasicState", 22);
    const size_t before = ReportedBasicSteps().size();
    StartClient();
    // The painting hangs in the room once the editor's placing has moved the road on.
    bool paintingHung = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (Step() == 27 && !paintingHung)
                for (const auto& piece : GameController::Instance()->EnvironmentFurnitureList)
                    if (piece && piece->FurnitureData() &&
                        piece->FurnitureData()->FurnitureName() == "Sky painting")
                        paintingHung = true;
            return Step() == 31;
        },
        "the end of the resumed basic tutorial"));
    EXPECT_TRUE(paintingHung);
    Dump("tutorial-resume-22");
    EXPECT_TRUE(StackLogSoon([&] { return ReportedBasicSteps().size() >= before + 10; }))
        << Printed(ReportedBasicSteps());
    const auto steps = ReportedBasicSteps();
    ASSERT_GE(steps.size(), before);
    EXPECT_EQ(std::vector<int>(steps.begin() + static_cast<std::ptrdiff_t>(before), steps.end()),
              (std::vector<int>{22, 23, 24, 25, 26, 27, 28, 29, 30, 31}));
    ASSERT_TRUE(client->StepUntil([&] {
        auto* reward = Showing<SubPageTutorialDetailRewardView>(Scene());
        return reward && Tappable(reward->_buttonClose);
    }));
    EXPECT_EQ(Showing<SubPageTutorialDetailRewardView>(Scene())->_textCoinReward->text(), "500");
    EXPECT_EQ(GameController::Instance()->GoldValue.Value(), real + 500);
    EXPECT_TRUE(StackLogSoonSays("tutorials: basic done"));
}

// The quest road as played, 101 to 113.
const std::vector<int> QuestRoad = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113};

class TutorialQuestRoadTest : public TutorialRoadTest {
protected:
    // The stand-in starts new players past the basic tutorial (its road and its way on to the forest are
    // TutorialRoadTest's), so each test here plays the quest road alone.
    std::unique_ptr<localstacktest::StackProcess> StartStack() override {
        nlohmann::json world = nlohmann::json::parse(std::ifstream(QM_LOCALSTACK_DONE_WORLD));
        world["starter"]["tutorialDone"] = false;
        world["starter"]["basicTutorialDone"] = true;
        const std::filesystem::path file = temp.Path() / "world.json";
        std::ofstream(file) << world.dump();
        return std::make_unique<localstacktest::StackProcess>(
            std::vector<std::string>{"--world", file.string(), "--content", QM_CONTENT_DIR},
            (temp.Path() / "stack.log").string());
    }
    // A new guest past the basic tutorial signs in and goes to the forest through the header's quest button,
    // as a player would.
    void PlayToTheForest() {
        SignInAsNewGuest();
        if (HasFatalFailure()) return;
        EnterTheForest();
    }
};

TEST_F(TutorialQuestRoadTest, TheQuestTutorialIsPlayedFromTheMayorToTheGirlsFarewell) {
    PlayToTheForest();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PlayUntil([&] { return Step() == 101 && Showing<SubPageRichMainIntroView>(Scene()); },
                          "the mayor in the forest"));
    Dump("tutorial-quest-mayor");
    ASSERT_TRUE(
        PlayUntil([&] { return Step() == 103 && Showing<SubPageRedHoodedGirlView>(Scene()); }, "the girl"));
    Dump("tutorial-quest-girl");
    const auto joined = [&](const std::string& room) {
        return StackLog().find(" joined " + room + "\n") != std::string::npos;
    };
    const auto onTheTrail = [&] { return joined("Radezodi Forest: Monster Trail"); };
    ASSERT_TRUE(PlayUntil([&] { return Step() >= 106 && onTheTrail(); }, "the walk to the monster trail"));
    ASSERT_TRUE(
        PlayUntil([&] { return Step() == 108 && Scene().FindObjectOfType<LootObjectView>(); }, "the loot"));
    Dump("tutorial-quest-loot");
    ASSERT_TRUE(PlayUntil(
        [&] { return Step() == 113 && Showing<SubPageTutorialCraftingQuestFurnitureView>(Scene()); },
        "the shield upgrade"));
    Dump("tutorial-quest-shield");
    auto* header = Scene().FindObjectOfType<HeaderTopGroupAView>();
    ASSERT_TRUE(header);
    ASSERT_TRUE(
        PlayUntil([&] { return header->IsDoneQuestTutorial() && Showing<SubPageRedHoodedGirlView>(Scene()); },
                  "the girl's farewell"));
    EXPECT_EQ(Step(), 113) << "the completion answer ends the tutorial where it stands";
    // Her farewell closes into the forest's first street.
    ASSERT_TRUE(PlayUntil(
        [&] {
            auto* world = GameController::Instance();
            auto* page = world ? world->GameWorldHomePageViewData() : nullptr;
            return !Showing<SubPageRedHoodedGirlView>(Scene()) && page && !page->IsTutorialEnv &&
                   joined("Radezodi Woods: Old Trail");
        },
        "the street after the farewell"));
    EXPECT_TRUE(StackLogSoon([&] { return ReportedQuestSteps() == QuestRoad; }))
        << Printed(ReportedQuestSteps());
    EXPECT_TRUE(StackLogSoonSays(", quest done"));
}

// Quest steps are not stored: quitting in the middle of the road starts it again at the mayor.
TEST_F(TutorialQuestRoadTest, ARestartStartsTheQuestTutorialAgainAtTheMayor) {
    PlayToTheForest();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PlayUntil([&] { return Step() == 104; }, "the quest sheet"));
    StartClient();
    TapToStart();
    if (HasFatalFailure()) return;
    EnterTheForest();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PlayUntil([&] { return Step() == 101 && Showing<SubPageRichMainIntroView>(Scene()); },
                          "the mayor again"));
    EXPECT_TRUE(StackLogSoon([&] { return ReportedQuestSteps().size() >= 5; }));
    const auto steps = ReportedQuestSteps();
    ASSERT_EQ(steps.size(), 5u) << "101 to 104 before the restart, then 101";
    EXPECT_EQ(steps.back(), 101);
}

}  // namespace
