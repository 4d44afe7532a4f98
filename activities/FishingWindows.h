#pragma once
// The windows of the fishing cycle. The server runs the cast and decides every bite and catch; these
// windows send the bait purchase, the reel and the rush, and draw what the answers and pushes say. Which
// window comes next is read from the header's one current cast.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/FishingConsumables.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Domain/Fishing/FishingBuyBaitResult.h"
#include "net/EventCenter.h"
#include "protocol/protocol.pb.h"
#include "shell/navigation/InstantWindow.h"
#include "shell/ui/Kit.h"
#include "shell/ui/KitDialogue.h"

namespace FishingCycle {
// Closes the top window and opens what the current cast calls for: the idle fisherman after a cast has
// ended, else the bait window.
void Continue();
// The rarity look of a fish category: its colour text and its name.
std::string RarityColour(int category);
std::string RarityName(int category, const std::vector<std::string>& stringsText);
}  // namespace FishingCycle

class SubPageFishingDetailView : public InstantWindow {
public:
    static constexpr float LabelStep = 0.1f;
    static constexpr float BlinkStep = 0.4f;

    engine::Ref<engine::ui::Button> buttonClose, reelItInButton;
    engine::Ref<engine::ui::Image> reelItInButtonImage, fishmanEyeButtonImage;
    engine::Color reelItInButtonSpriteOrange = Kit::Theme::ReelActive;
    engine::Color reelItInButtonSpriteBlue = Kit::Theme::ReelIdle;
    engine::Color fishmanEyeButtonSpriteOngoing = Kit::Theme::Ongoing;
    engine::Color fishmanEyeButtonSpriteComplete = Kit::Theme::Accent;
    engine::Ref<engine::ui::Text> chatBoxText, buttonTextOngoingText;
    engine::Ref<engine::GameObject> buttonTextOngoing, buttonTextComplete;
    // The sea slots of the three consumable kinds, drawn empty at each bind.
    engine::Ref<FishingConsumablesGroupView> fishingConsumablesGroup;

    void Bind();
    void ListenerFishingFishStateUpdate(::Response_FishStateUpdate update);
    void OnGetResultStateIsReelIt();
    engine::Routine ShowOngoingStep();
    engine::Routine ShowCompleteStep();
    // The animation state played last.
    const std::string& FishmanState() const { return _fishmanState; }
    bool ReelIsOrange() const;
    engine::Routine Open() override;

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void OnReel();
    engine::RoutineHandle _ongoing;
    std::string _fishmanState;
    std::vector<EventCenter::Subscription> _listeners;
    bool _waitingPending = false;
};

class SubPageFishingHelpView : public InstantWindow {
public:
    static constexpr uint64_t FishingWharfRoom = 4;
    engine::Ref<engine::ui::Button> buttonClose, buttonGoNow;
    void Bind();

protected:
    void Build() override;
};

// The fisherman's three lines, typed as the mayor's are; the last leads to the bait window.
class SubPageFishermanIntroView : public InstantWindow {
public:
    std::array<engine::Ref<engine::ui::Text>, 5> texts;
    engine::Ref<engine::ui::Button> buttonNext, buttonFastForward;

    SubPageFishermanIntroView();
    void Bind();
    void OnNext();
    void OnFastForward();
    int CurrentIndex() const { return currentIndex; }

protected:
    void Build() override;

private:
    std::vector<std::string> fisherrmanText;
    int currentIndex = 0;
    Kit::TypedDialogue _dialogue;
};

// One bait of the bait window: its picture, name and price, and the button that chooses it.
class BaitRowItemView : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Image> imageOfBait, imageOfCurrecy, imageOfCurrecyBought;
    engine::Ref<engine::ui::Text> baitNameText, baitPriceText, baitPriceBoughtText, textBought;
    engine::Color colorCurrencyCoin = Kit::Theme::Coin;
    engine::Color colorCurrencyCash = Kit::Theme::Cash;
    engine::Ref<engine::ui::Button> buttonBuy;

    void Bind(const ::Bait& bait, engine::rx::Observer<uint64_t> observerForClickBuy);
    void DisableView(uint64_t baitId);
    void OnBuy();
    bool IsBound() const { return _bound; }
    const ::Bait& BaitData() const { return baitData; }

private:
    ::Bait baitData;
    engine::rx::Observer<uint64_t> observerForClickBuy;
    bool _bound = false;
    bool _buyLive = false;
};

class SubPageFishingBuyBaitView : public InstantWindow {
public:
    static constexpr int RowCount = 3;
    engine::Ref<engine::ui::Button> buttonClose, buttonFishBookLog, buttonBeginFishing;
    engine::Ref<engine::ui::Image> buttonBeginFishingImage;
    engine::Color buttonBeginFishingImageEnable = Kit::Theme::Primary;
    engine::Color buttonBeginFishingImageDisable = Kit::Theme::Secondary;
    std::vector<engine::Ref<BaitRowItemView>> baitItemRowViews;

    void Bind();
    void ListenerFishingBuyBaitResult(FishingBuyBaitResult result);
    uint64_t BaitIdWillBuy() const { return baitIdWillBuy; }
    engine::Routine Open() override;

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void OnChosen(uint64_t baitId);
    void OnBegin();
    std::optional<engine::rx::Subject<uint64_t>> subjectBuyBait;
    uint64_t baitIdWillBuy = 0;
    std::vector<EventCenter::Subscription> _listeners;
    bool _closeWhenShown = false;
};

class SubPageFishingIdleFishermanView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> buttonClose, buttonRush, buttonFishBookLog;
    engine::Ref<engine::ui::Text> textTime, textCashRush;

    void Bind(::FishCast cast);
    engine::Routine CountdownForChangeState(int64_t remaining);
    void ListenerFishCastLogUpdate(::FishCast cast);
    void ListenerFishCastRushUpdate(::Response_FishCastRush answer);
    engine::Routine Open() override;

protected:
    void Build() override;
    void OnDestroy() override;

private:
    void OnRushConfirmed();
    engine::rx::Subject<engine::rx::Unit> subjectForConfirmRush;
    engine::RoutineHandle _countdown;
    std::optional<int64_t> _pendingCountdown;
    std::vector<EventCenter::Subscription> _listeners;
};

class SubPageRushOngoingView : public InstantWindow {
public:
    std::string FORMAT_FOR_RUSH_THE_ACTION;
    engine::Ref<engine::ui::Button> buttonYes, buttonNo;
    engine::Ref<engine::ui::Text> textDetail;

    SubPageRushOngoingView();
    void Bind(engine::rx::Observer<engine::rx::Unit> observerForClickYes, int32_t cashRush);

protected:
    void Build() override;

private:
    engine::rx::Observer<engine::rx::Unit> _yes;
};

// What the two fish windows share: the rarity look, the local fish log and the share.
class FishRewardWindow : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> buttonClose, buttonShare;
    engine::Ref<engine::ui::Image> imageFishIcon;
    engine::Ref<engine::ui::Text> textName;
    // The new-fish window's line under the name; none in the other.
    engine::Ref<engine::ui::Text> textDescription;
    std::vector<std::string> textColorsString;
    std::vector<std::string> stringsText;

    FishRewardWindow();
    void Bind(std::optional<::Fish> fish);
    void ShareMethod();
    const std::optional<::Fish>& Fish() const { return _fish; }
    engine::Routine Open() override;

protected:
    void BuildCommon(bool withDescription);
    virtual void Fill(const ::Fish& fish) = 0;
    std::optional<::Fish> _fish;
    bool _closeWhenShown = false;
};

class SubPageFishingRewardShowView : public FishRewardWindow {
protected:
    void Build() override;
    void Fill(const ::Fish& fish) override;
};

class SubPageFishingNewRewardShowView : public FishRewardWindow {
protected:
    void Build() override;
    void Fill(const ::Fish& fish) override;
};

class SubPageFishingLoseShowView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> buttonClose, buttonTryAgain;
    void Bind();

protected:
    void Build() override;
};

class SubPageFishingCompleteCoinView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> buttonClose;
    engine::Ref<engine::ui::Text> textCoinReward, goldCount;
    void Bind(int32_t coins);

protected:
    void Build() override;

private:
    engine::rx::SerialDisposable _gold;
};
