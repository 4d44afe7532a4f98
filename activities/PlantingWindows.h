/*
 * Declares popups that share one life cycle on top of InstantWindow. The protected Build creates
 * the widgets kept in the public Refs, the public Bind supplies the data of an opening, and the
 * handlers answer the buttons. What a handler needs later, such as a pot, an observer or a line
 * index, is held in private fields between Bind and the click.
 */
#pragma once
// The small windows beside the pot window: buying a seed, confirming a fertiliser dose, confirming a
// harvest or sale, no fertiliser left, the temperature advice, the mayor's word on mystery plants, and the
// notice that coins or cash are short.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/rx/Observer.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/Domain/Plants/PotModel.h"
#include "net/EventCenter.h"
#include "shell/navigation/InstantWindow.h"
#include "shell/ui/KitDialogue.h"

// Needs a server round trip before it can sell: ListenerForSeedCoin receives the price that Bind
// asked for and unlocks the buy button.
class SubPagePlantingBuySeedsView : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> coinSeedPriceText;
    engine::Ref<engine::ui::Button> closeButton, buyCoinSeedButton;

    void Bind(int32_t potIndex);
    void ListenerForSeedCoin(int32_t price);
    void OnBuy();
    int32_t PotIndex() const { return _potIndex; }

protected:
    void Build() override;
    void OnDestroy() override;

private:
    // -1 until Bind names the pot that will receive the seed.
    int32_t _potIndex = -1;
    // Also serves as the mark that Bind has already subscribed: it is filled once and emptied when
    // the window is destroyed.
    std::vector<EventCenter::Subscription> _listeners;
};

// Sends no request itself. The confirmation goes to the observer given to Bind, so the opener
// decides what a dose does.
class SubPagePlantingFertiliserConfirmView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> closeButton, confirmButton;
    engine::Ref<engine::ui::Text> textRush;

    void Bind(engine::rx::Observer<engine::rx::Unit> confirm);
    void OnConfirm();
    void OnClose();

protected:
    void Build() override;

private:
    engine::rx::Observer<engine::rx::Unit> _confirm;
};

class SubPagePlantingHarvestConfirmView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> closeButton, confirmButton;
    engine::Ref<engine::ui::Text> titleText, detailText, warningText;

    void Bind(std::shared_ptr<PotModel> pot, bool sell);
    void OnConfirm();
    engine::Routine Open() override;

protected:
    void Build() override;

private:
    engine::Routine LayoutAtEndOfFrame();
    // Shared ownership keeps the pot's model alive while the question is open; null until Bind.
    std::shared_ptr<PotModel> _pot;
    bool _sell = false;
};

class SubPagePlantingNoMoreFertiliserView : public InstantWindow {
public:
    // The forest.
    static constexpr uint64_t ForestRoom = 3;
    engine::Ref<engine::ui::Button> closeButton, confirmButton;

    void Bind();
    void OnConfirm();

protected:
    void Build() override;
};

// TemperatureValue is on the slider's scale of 0 to 1; NeedIncreaseFan chooses between the two
// wordings of the advice.
class SubPagePlantingTemperatureSettingViewModel {
public:
    SubPagePlantingTemperatureSettingViewModel(float temperatureValue, bool needIncreaseFan)
        : TemperatureValue(temperatureValue), NeedIncreaseFan(needIncreaseFan) {}
    float TemperatureValue;
    bool NeedIncreaseFan;
};

class SubPagePlantingTemperatureSettingView : public InstantWindow {
public:
    engine::Ref<engine::ui::Image> imageTempIcon;
    // Coldest first; the position equals the result of IconIndex, so the size must match its five
    // bands.
    std::array<std::shared_ptr<engine::Sprite>, 5> tempSprites;
    engine::Ref<engine::ui::Text> tempText;
    engine::Ref<engine::ui::Slider> tempSlider;
    engine::Ref<engine::ui::Button> closeButton, confrimButton;

    void Bind(std::shared_ptr<SubPagePlantingTemperatureSettingViewModel> viewModel);
    // Which of the five icons a slider value shows.
    static int IconIndex(float value);
    int ShownIcon() const { return _shownIcon; }

protected:
    void Build() override;

private:
    void UpdateIcon(float value);
    // -1 until an icon has been chosen for the first time.
    int _shownIcon = -1;
};

// The mayor's three lines on mystery plants, typed in one after another.
class SubPageRichMainIntroMysteryBoxPlantView : public InstantWindow {
public:
    std::array<engine::Ref<engine::ui::Text>, 5> texts;
    engine::Ref<engine::ui::Button> buttonNext, buttonFastForward;
    engine::Ref<engine::GameObject> blackBackground;

    SubPageRichMainIntroMysteryBoxPlantView();
    void Bind();
    void OnNext();
    void OnFastForward();
    int LineIndex() const { return _index; }
    const Kit::TypedDialogue& Dialogue() const { return _dialogue; }

protected:
    void Build() override;

private:
    std::string MainLine(size_t index) const;
    std::string OutlineLine(size_t index) const;
    // Runs from 0 to 2 while lines are typed and reaches 3 when the last one has been passed, just
    // before the window closes.
    int _index = 0;
    // Both lists must have the same length: OnNext checks the index against richManText and then
    // uses it for both.
    std::vector<std::string> richManText, richManTextBlack;
    Kit::TypedDialogue _dialogue;
};

// The notice that coins or cash are short; its one button closes it.
class NotEnoughCurrencyNoticeView : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> titleText, detailText;
    engine::Ref<engine::ui::Button> closeButton;

    void Bind(int32_t missing, bool isCash);

protected:
    void Build() override;
};
