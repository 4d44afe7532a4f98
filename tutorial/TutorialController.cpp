/*
 * Runs the tutorial as a chain of steps, each change of step leading to one entry action.
 * SetCurrentTutorialState starts ProgressTutorialNeedPageView, which calls RunEntryAction; with a
 * page already known all of that happens inside the call, so an entry action can change the step
 * again before the first call returns. The begin dialogues come back through
 * PlayCricleRevealEffect and the four-pot seeds through SubjectUpdatePotWithSeed. Shown balances
 * are computed from the stored real ones, so StoreCurrencyBeforeDoTutorial has to run before the
 * first step. The page and the effects are held by references that empty when their objects go, so
 * they are tested before use.
 */
#include "tutorial/TutorialController.h"

#include <utility>

#include "activities/CharacterSubPageTransitions.h"
#include "activities/CraftingQuestTransitions.h"
#include "activities/PlantingRewardTransitions.h"
#include "activities/TutorialPlantingTransitions.h"
#include "foundation/QmDebugger.h"
#include "foundation/StoredSettings.h"
#include "homes/HomeSubPageTransitions.h"
#include "net/SocketHandler.h"
#include "services/Registry.h"
#include "shell/navigation/PopupController.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "tutorial/HeaderSubPageTransitions.h"
#include "tutorial/TutorialEffectTemplates.h"
#include "tutorial/TutorialSubPageTransitions.h"
#include "world/GameController.h"
#include "world/HeaderTopGroupAView.h"
#include "world/effects/PotHighlightEffectView.h"
#include "world/hud/CricleRevealEffectView.h"
#include "world/page/GameWorldHomePageView.h"

namespace {

using Domain::Enums::TutorialState;

void DestroyObjectOf(engine::Component* component) {
    if (component) engine::Object::Destroy(component->gameObject());
}

void CloseAllWindows() {
    if (auto* popups = PopupController::Instance()) popups->CloseAllStartAsRoutine();
}

}  // namespace

TutorialController::TutorialController()
    : CricleRevealTemplate(TutorialEffectTemplates::CricleReveal()),
      PotHighlightTemplate(TutorialEffectTemplates::PotHighlight()),
      PotHighlightBlinkTemplate(TutorialEffectTemplates::PotHighlightBlink()) {}

bool TutorialController::DoingTutorial() {
    auto* world = GameController::Instance();
    auto* header = world ? world->HeaderTopGroupAView.Get() : nullptr;
    return !header || !header->IsDoneRequestTutorial();
}

bool TutorialController::DoingQuestTutorial() {
    auto* world = GameController::Instance();
    auto* header = world ? world->HeaderTopGroupAView.Get() : nullptr;
    return !header || !header->IsDoneQuestTutorial();
}

// The new step is written before the balances, the report and the routine, because
// ShowUserWithCurrencyTutorialStep reads it and because an entry action may call this method
// again: entering step 2 sets step 3 from inside the routine started here.
void TutorialController::SetCurrentTutorialState(TutorialState state) {
    if (state == _currentTutorialState) return;
    _currentTutorialState = state;
    const auto step = static_cast<int32_t>(state);
    const bool isQuest = step > LAST_BASIC_STEP;
    // Stored before anything runs, so a player who quits during the step resumes at it.
    if (!isQuest) Utilities::StoredSettings::TutorialBasicState.Set(step);
    ShowUserWithCurrencyTutorialStep();
    if (auto* socket = SocketHandler::Instance()) socket->UpdateTutorialStep(state, isQuest);
    // Comes last: with a page known the entry action runs before StartRoutine returns, and if it
    // changes the step, the server would otherwise hear of step 3 before step 2.
    StartRoutine(ProgressTutorialNeedPageView(step));
}

// Must run while the world still holds the real balances. With 1000 real coins step 1 shows 1150;
// storing again at that point would make 1150 the base and the next display 1300.
void TutorialController::StoreCurrencyBeforeDoTutorial() {
    if (auto* world = GameController::Instance()) {
        StoredGoldBeforeTutorial = world->GoldValue.Value();
        StoredCraftTokenBeforeTutorial = world->CraftingTokenValue.Value();
    }
}

// The amounts are worked out from the stored base, not from what is shown, so repeated calls do
// not add up. With a base of 1000 coins, step 5 shows 1150, step 6 shows 1100, and step 14 shows
// 1200 and one more token.
void TutorialController::ShowUserWithCurrencyTutorialStep() {
    auto* world = GameController::Instance();
    if (!world) return;
    const int64_t coins = StoredGoldBeforeTutorial;
    const int32_t tokens = StoredCraftTokenBeforeTutorial;
    const auto step = static_cast<int32_t>(_currentTutorialState);
    // Steps that match no branch below, such as 21 to 31 and 101 to 109, show the stored balances
    // unchanged.
    int64_t shownCoins = coins;
    int32_t shownTokens = tokens;
    if (step <= 5) {
        shownCoins = coins + TOTAL_COIN_VALUE_BEGIN_TUTORIAL;
    } else if (step <= 13) {
        shownCoins = coins + TOTAL_COIN_VALUE_AFTER_BUY_SEED;
    } else if (step <= 18) {
        shownCoins = coins + TOTAL_COIN_VALUE_AFTER_SELL_PLANT_TURORIAL;
        shownTokens = tokens + TOTAL_TOKEN_VALUE_AFTER_SELL_PLANT_TURORIAL;
    } else if (step == 19) {
        shownCoins = coins + TOTAL_COIN_VALUE_AFTER_UPGRADE_CRAFTING;
        shownTokens = tokens + TOTAL_TOKEN_VALUE_AFTER_UPGRADE_CRAFTING;
    } else if (step == 20) {
        // Fifty coins go per pot planted: with two bought, CurrentHighlightPot is 2 and the offset
        // is 200 - 100 = 100; after the fourth it is 0, which meets the unchanged base shown at
        // step 21.
        shownCoins =
            coins + TOTAL_COIN_VALUE_AFTER_UPGRADE_CRAFTING - COIN_FOR_BUY_SEED * CurrentHighlightPot;
    } else if (step >= 110 && step <= 113) {
        shownTokens = tokens + TOTAL_TOKEN_VALUE_BEFORE_UPGRADE_CRAFTING_SHIELD;
    }
    world->GoldValue.SetValue(shownCoins);
    world->CraftingTokenValue.SetValue(shownTokens);
}

void TutorialController::LogCompleteTutorialEvent(const std::string& contentData,
                                                  const std::string& contentId) {
    services::Registry::Social().LogAppEvent(
        "fb_mobile_tutorial_completion", 1.0f,
        {{"fb_content_type", contentData}, {"fb_content_id", contentId}});
}

// ---- The step routine

bool TutorialController::FindPageView() {
    if (_pageView) return true;
    auto* world = GameController::Instance();
    if (!world) return false;
    world->TryToGetGameWorldHomePageView();
    _pageView = world->GameWorldHomePageViewData();
    return static_cast<bool>(_pageView);
}

// The page already held is tested before the first wait; only when it is missing is the world
// asked, 0.04 s later and then at that interval. Each step change has its own routine with its own
// step, so two changes made while no page exists both run their entry actions once one comes.
engine::Routine TutorialController::ProgressTutorialNeedPageView(int32_t step) {
    // Without limit: the step is stored and reported already, and a world page comes with the next room.
    while (!_pageView) {
        co_await engine::Seconds(PAGE_POLL_SECONDS);
        FindPageView();
    }
    RunEntryAction(step);
}

void TutorialController::OpenRichMan() {
    Windows::Open<SubPageRichMainIntroTransition>();
}

void TutorialController::OpenGirl() {
    Windows::Open<SubPageRedHoodedGirlTransition>(true);
}

// The world's own character is preferred and the page's is the fallback; with neither, the call
// has no effect and is not repeated.
void TutorialController::LockMovement(bool locked) {
    auto* world = GameController::Instance();
    ::UserCharacterController* own = world ? world->UserCharacterController.Get() : nullptr;
    if (!own && _pageView) own = _pageView->UserCharacterController.Get();
    if (own) own->SetMoveState(locked);
}

// Gives up without a retry when the world or the page is gone, since the routine that called it
// has already ended its wait. Steps that share a case get the same highlight and window; the step
// number alone then tells them apart.
void TutorialController::RunEntryAction(int32_t step) {
    auto* world = GameController::Instance();
    GameWorldHomePageView* page = _pageView.Get();
    if (!world || !page) return;
    switch (static_cast<TutorialState>(step)) {
        case TutorialState::T1_GH_RichManBegin:
            StartRoutine(ShowRichManBegin());
            break;
        case TutorialState::T2_GH_CricleReavelGreenHouse:
            // Step 2 has no action of its own and passes on to 3 at once.
            SetCurrentTutorialState(TutorialState::T3_GH_HighlightPotBuySeed);
            break;
        case TutorialState::T3_GH_HighlightPotBuySeed:
            ShowPotHighlightForFirstPot();
            break;
        case TutorialState::T4_GH_ShowBuySeedWindow:
            Windows::Open<SubPageTutorialPlantingBuySeedsTransition>();
            break;
        case TutorialState::T6_GH_ShowPotDetailWindowWatering:
        case TutorialState::T7_GH_PotDetailWatering:
        case TutorialState::T8_GH_PotDetailPest:
        case TutorialState::T8B_GH_PotDetailCountdown:
            ShowPotHighlightForFirstPotWithPlant();
            Windows::Open<SubPageTutorialPlantingHarvestDetailTransition>();
            break;
        case TutorialState::T9_GH_RichManFert:
        case TutorialState::T14_GH_RichManCompleteFert:
        case TutorialState::T18_GH_ShowRichmanCompleteUpgrade:
        case TutorialState::T24_HOME_ShowRichmanBeginEquipFurniture:
        case TutorialState::T26_HOME_ShowRichmanBeginEquipAvatar:
            OpenRichMan();
            break;
        case TutorialState::T10_GH_ShowPotDetailWindowForFert:
        case TutorialState::T11_GH_PotDetailFert:
        case TutorialState::T12_GH_PotDetailSellPlant:
            ShowPotHighlightForFirstPotWithPlant();
            Windows::Open<SubPageTutorialPlantingHarvestDetailForFertTransition>();
            break;
        case TutorialState::T13_GH_PotDetailSellPlantShowRewardWindow:
            ShowPotHighlightForFirstPot();
            // The token amount goes first and the coin amount second; both are int32_t constants,
            // so the compiler would not notice a swap.
            Windows::Open<SubPageCraftingFurnitureReceiverTokenTransition>(
                TOKEN_VALUE_FOR_SELL_PLANT_TURORIAL, COIN_VALUE_FOR_SELL_PLANT_TURORIAL);
            break;
        case TutorialState::T15_GH_HighlightMenuUprage:
        case TutorialState::T27_HOME_HighlightMenuAvatar:
            if (step == static_cast<int32_t>(TutorialState::T27_HOME_HighlightMenuAvatar))
                world->HideBagAndEditUI();
            Windows::Open<SubPageTutorialGameMenuHighlightTransition>();
            break;
        case TutorialState::T16_GH_HighlightMenuUprageInside:
            Windows::Open<SubPageTutorialGameMenuUpgradeInsideHighlightTransition>();
            break;
        case TutorialState::T17_GH_ShowUpgradeWindow:
            // The two selections are written before the request goes out, so they are in place
            // when its answer arrives. Step 113 does the same with its own pair.
            world->CraftingFurnitureTypeEnumSelect = Domain::Environment::CraftingFurnitureTypeEnum::NONE;
            world->CraftEffectTypeSelect = ::Craft::PLANT_WATER;
            if (auto* socket = SocketHandler::Instance()) socket->SendRequestGetCraftingLog();
            break;
        case TutorialState::T19_GH_Highlight4Pots:
            CloseAllWindows();
            ShowPotHighlightFor4Pot();
            break;
        case TutorialState::T20_GH_RichManCompleteFillPots:
            for (int i = 0; i < POT_COUNT; ++i)
                if (_blinkPots[i]) _blinkPots[i]->HideHighlightPot(i);
            // Replacing the subscription with an empty one releases the old one, so a later seed
            // event cannot pull the tutorial back to this step.
            _fourPotSubscription.Set(engine::rx::Disposable());
            OpenRichMan();
            break;
        case TutorialState::T21_GH_NavigatorIconHome:
        case TutorialState::T0_15_FOREST_NavigatorIconGreenHouse:
            Windows::Open<SubPageTutorialNavigatorHighlightTransition>();
            break;
        case TutorialState::T22_GH_NavigatorHome:
            Windows::Open<SubPageTutorialNavigatorMyHomeInsideHighlightTransition>();
            break;
        case TutorialState::T23_HOME_JoinMyHome:
            if (world->HeaderTopGroupAView)
                world->HeaderTopGroupAView->SetCurrentTutorialLog(false, true, true);
            break;
        case TutorialState::T25_HOME_ShowHighlightEditIcon:
            Windows::Open<SubPageTutorialEditModeHighlightTransition>();
            break;
        case TutorialState::T28_HOME_HighlightMenuAvatarInside:
            Windows::Open<SubPageTutorialGameMenuInsideHighlightTransition>();
            break;
        case TutorialState::T29_HOME_CompleteTutorial:
            CloseAllWindows();
            OpenRichMan();
            break;
        case TutorialState::T30_HOME_CompleteRewardTutorial:
            LoadingShortTransition::EndLoading();
            world->HideBagAndEditUI();
            CloseAllWindows();
            StartRoutine(page->RefreshPotsOnGreenHouse(false));
            LogCompleteTutorialEvent("BasicTutorial", "T30_HOME_CompleteRewardTutorial");
            StartRoutine(FinishBasicTutorialWhenNotDone());
            break;
        case TutorialState::T5_GH_HighlightPotViewPotDetail:
            // Entered only by a resume: the planted pot's highlight is what the step is left by.
            ShowPotHighlightForFirstPotWithPlant();
            break;
        case TutorialState::T0_1_FOREST_BeginQuestOnForest:
            ShowQuestRichManBegin(static_cast<int>(QuestRevealStartPixels));
            break;
        case TutorialState::T0_2_FOREST_TapNPCIcon:
            // Steps 102 to 106 each lock movement again instead of relying on the step before, so
            // the player is held whichever of them is entered; 107 is the first to release it.
            LockMovement(true);
            page->UpdateTutorialNPCShowIcon();
            break;
        case TutorialState::T0_3_FOREST_AfterTapNPCIcon:
        case TutorialState::T0_6_FOREST_NPCTakingAboutAttackMob:
            LockMovement(true);
            OpenGirl();
            break;
        case TutorialState::T0_4_FOREST_OpenQuestWindow:
            LockMovement(true);
            Windows::Open<SubPageTutorialQuestDetailTransition>();
            page->UpdateTutorialNPCShowIcon();
            break;
        case TutorialState::T0_5_FOREST_MoveToNextMobEnv:
            LockMovement(true);
            break;
        case TutorialState::T0_7_FOREST_BeforeKillMobToDropTreasureAndLoot:
            CloseAllWindows();
            LockMovement(false);
            // The fight belongs to the room: it ends when the page goes.
            page->StartRoutine(page->SpawnFakeMobForTutorial());
            break;
        case TutorialState::T0_8_FOREST_AfterKillMobTreasureWaitingClickLoot:
            LockMovement(false);
            break;
        case TutorialState::T0_9_FOREST_CollectLootAndFert:
        case TutorialState::T0_11_FOREST_HighlightMenuUprage:
            LockMovement(false);
            OpenGirl();
            break;
        case TutorialState::T0_10_FOREST_ShowQuestRewardWindow:
            Windows::Open<SubPageTutorialQuestDetailCompleteTransition>();
            break;
        case TutorialState::T0_12_FOREST_HighlightMenuUprageInside:
            LockMovement(false);
            Windows::Open<SubPageTutorialGameMenuUpgradeInsideHighlightTransition>();
            break;
        case TutorialState::T0_13_FOREST_ShowUpgradeWindow:
            LockMovement(false);
            world->CraftingFurnitureTypeEnumSelect = Domain::Environment::CraftingFurnitureTypeEnum::QUEST;
            world->CraftEffectTypeSelect = ::Craft::QUEST_SHIELD;
            if (auto* socket = SocketHandler::Instance()) socket->SendRequestGetCraftingLog();
            break;
        case TutorialState::T0_14_FOREST_ShowRichManCompleteQuest:
            if (auto* own = page->UserCharacterController.Get(); own && own->AvatarView)
                own->AvatarView->UpdateAvatarItemWhenDoingTutorial();
            CloseAllWindows();
            OpenRichMan();
            break;
        case TutorialState::T0_16_FOREST_NavigatorGreenHouse:
            Windows::Open<SubPageTutorialNavigatorInsideHighlightTransition>();
            break;
        default:
            // NONE has no entry action.
            break;
    }
}

// Clamps to the range 1 to 31: a stored 0 becomes 1, 20 stays 20, and 40 becomes 31, whose entry
// action then runs the finish.
TutorialController::TutorialState TutorialController::ResumeStep(TutorialState stored) {
    const auto step = static_cast<int32_t>(stored);
    if (step < static_cast<int32_t>(TutorialState::T1_GH_RichManBegin))
        return TutorialState::T1_GH_RichManBegin;
    if (step > static_cast<int32_t>(TutorialState::T30_HOME_CompleteRewardTutorial))
        return TutorialState::T30_HOME_CompleteRewardTutorial;
    return stored;
}

// A missing header ends this quietly, unlike DoingTutorial, which counts it as not done: the
// request goes out only when a header is there and says the tutorial is still open.
engine::Routine TutorialController::FinishBasicTutorialWhenNotDone() {
    // The controller can be destroyed during the wait, so its members are touched only after this
    // reference has been tested.
    engine::Ref<TutorialController> self(this);
    // The completion answer that sets step 31 refreshes the header's flags right after the step: a frame
    // later, a header still in the tutorial means the step was resumed (the server forgot the progress, or
    // the answer never came), and nothing else would ever bring the header back.
    co_await engine::NextFrame();
    if (!self || _currentTutorialState != TutorialState::T30_HOME_CompleteRewardTutorial) co_return;
    auto* world = GameController::Instance();
    auto* header = world ? world->HeaderTopGroupAView.Get() : nullptr;
    if (!header || header->IsDoneRequestTutorial()) co_return;
    QmDebugger::Log("The basic tutorial resumed at its last step: asking for its completion");
    if (auto* socket = SocketHandler::Instance()) socket->RequestChangeBasicTutorialComplete();
}

// ---- Begin sequences

engine::Routine TutorialController::ShowRichManBegin() {
    if (!FindPageView()) co_return;
    engine::GameObject* reveal =
        gameObject()->scene()->Instantiate(CricleRevealTemplate, _pageView->transform());
    // Pixels become world units at 100 to one, so the default 140 puts the circle at x 1.4 and the
    // 4 puts it at y 0.04, relative to the page.
    reveal->transform()->SetLocalPosition({BasicRevealStartPixels / 100.0f, 4.0f / 100.0f, 0});
    _reveal = reveal->GetComponent<CricleRevealEffectView>();
    co_await engine::Seconds(RICH_MAN_DELAY_SECONDS);
    OpenRichMan();
}

// Unlike the basic begin this does not wait: the mayor's window is opened in the same call that
// lays the reveal. The default start of 765 pixels gives x 7.65, with y at 0.
void TutorialController::ShowQuestRichManBegin(int positionXOfAvatar) {
    if (!_pageView) return;
    engine::GameObject* reveal =
        gameObject()->scene()->Instantiate(CricleRevealTemplate, _pageView->transform());
    reveal->transform()->SetLocalPosition({static_cast<float>(positionXOfAvatar) / 100.0f, 0, 0});
    _reveal = reveal->GetComponent<CricleRevealEffectView>();
    OpenRichMan();
}

// With a page known, the step change runs to its end before the circle moves: from step 1 it
// passes through 2 to 3 and lays the pot highlight, and only then does the animation start.
// ShowFirstPot leaves _reveal alone, so the circle is still there to play. In any other step only
// the lock and the animation happen.
void TutorialController::PlayCricleRevealEffect() {
    LockMovement(true);
    if (_currentTutorialState == TutorialState::T1_GH_RichManBegin)
        SetCurrentTutorialState(TutorialState::T2_GH_CricleReavelGreenHouse);
    else if (_currentTutorialState == TutorialState::T0_1_FOREST_BeginQuestOnForest)
        SetCurrentTutorialState(TutorialState::T0_2_FOREST_TapNPCIcon);
    if (_reveal) _reveal->PlayAnimation();
}

// ---- Pot highlights

engine::GameObject* TutorialController::LayUnderLand(const engine::Template& effect,
                                                     const engine::Vector3& offset) {
    // Null means nothing was laid, because there is no page or the template is empty; callers
    // store the null and skip the highlight.
    if (!_pageView || !effect) return nullptr;
    engine::Transform* land =
        _pageView->LandSpriteGroup ? _pageView->LandSpriteGroup.Get() : _pageView->transform();
    engine::GameObject* object = gameObject()->scene()->Instantiate(effect, land);
    object->transform()->SetLocalPosition(offset);
    return object;
}

// Several steps in a row call this, so the old highlight is destroyed first and two never overlap.
// Movement is locked before anything can fail, so the player is held even when no highlight could
// be laid.
void TutorialController::ShowFirstPot(bool planted) {
    LockMovement(true);
    DestroyObjectOf(_singlePot.Get());
    _singlePot = nullptr;
    engine::GameObject* object = LayUnderLand(PotHighlightTemplate, PotOffsets[0]);
    _singlePot = object ? object->GetComponent<PotHighlightEffectView>() : nullptr;
    if (!_singlePot) return;
    if (planted)
        _singlePot->ShowHighlightPotWithSeed();
    else
        _singlePot->ShowHighlightPot();
}

void TutorialController::ShowPotHighlightForFirstPot() {
    ShowFirstPot(false);
}

void TutorialController::ShowPotHighlightForFirstPotWithPlant() {
    ShowFirstPot(true);
}

void TutorialController::DestroyCricleEffectView() {
    DestroyObjectOf(_reveal.Get());
    DestroyObjectOf(_singlePot.Get());
    _reveal = nullptr;
    _singlePot = nullptr;
    // Taken out first: a view destroyed here may ask for this again.
    auto views = std::move(CricleEffectViews);
    // A moved-from vector has no promised contents; clearing it makes it surely empty for a nested
    // call.
    CricleEffectViews.clear();
    for (auto& view : views) {
        if (view) engine::Object::Destroy(view.Get());
    }
}

// _isShowFourPots guards against a second set of pots and a second subscription. A call without a
// page returns before setting it, so a later call can still lay them.
void TutorialController::ShowPotHighlightFor4Pot() {
    if (_isShowFourPots || !_pageView) return;
    DestroyObjectOf(_reveal.Get());
    DestroyObjectOf(_singlePot.Get());
    _reveal = nullptr;
    _singlePot = nullptr;
    _isShowFourPots = true;
    LockMovement(false);
    engine::Ref<TutorialController> self(this);
    _fourPotSubscription.Set(SubjectUpdatePotWithSeed.Subscribe([self](int32_t index) {
        if (self) self->OnPotWithSeed(index);
    }));
    // Only the first pot is lit at the start; the others are laid hidden and light up one by one
    // as OnPotWithSeed advances.
    for (int i = 0; i < POT_COUNT; ++i) {
        engine::GameObject* object = LayUnderLand(PotHighlightBlinkTemplate, PotOffsets[i]);
        _blinkPots[i] = object ? object->GetComponent<PotHighlightEffectBlinkView>() : nullptr;
        if (!_blinkPots[i]) continue;
        if (i == 0)
            _blinkPots[i]->ShowHighlightPot(i);
        else
            _blinkPots[i]->HideHighlightPot(i);
    }
    CurrentHighlightPot = 0;
}

// Marks the pot as bought, redraws the balance and lights the next pot before testing whether all
// are done. Index 0 hides pot 0, sets CurrentHighlightPot to 1, lowers the shown offset from 200
// to 150 coins and lights pot 1. Index 3 has no next pot to light.
void TutorialController::OnPotWithSeed(int32_t index) {
    // The seed window hands back the index it was opened with; anything else is not one of the four.
    if (index < 0 || index >= POT_COUNT) {
        QmDebugger::LogError("No tutorial pot " + std::to_string(index));
        return;
    }
    if (auto& pot = _blinkPots[index]) {
        pot->SetBoughtSeed(true);
        pot->HideHighlightPot(index);
    }
    // Has to precede the balance call, which multiplies the seed price by this value.
    CurrentHighlightPot = index + 1;
    ShowUserWithCurrencyTutorialStep();
    if (index + 1 < POT_COUNT && _blinkPots[index + 1]) _blinkPots[index + 1]->ShowHighlightPot(index + 1);
    // The step moves on only when all four pots are marked, whatever order they were bought in;
    // one that is unmarked or was not laid ends the method here.
    for (const auto& pot : _blinkPots)
        if (!pot || !pot->BoughtSeed()) return;
    SetCurrentTutorialState(TutorialState::T20_GH_RichManCompleteFillPots);
}
