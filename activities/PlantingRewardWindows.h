#pragma once
// What the greenhouse and the forest give: the furniture of a returning harvest, a first harvest, the
// mystery plant's reveal and the treasures. Each can share a screenshot with an
// invite link.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/graphics/AnimationEventReceiver.h"
#include "engine/graphics/Sprite.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/Domain/Plants/PotModel.h"
#include "protocol/protocol.pb.h"
#include "shell/navigation/InstantWindow.h"
#include "social/RewardShare.h"

// The parts every reward window has, and its opening: a window without a reward closes, the others sound,
// fill and offer the share.
class PlantingRewardWindow : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> buttonClose, buttonShare;
    engine::Ref<engine::ui::Image> imagePlantFurnitureIcon;
    engine::Ref<engine::ui::Text> textTitle, textName, textDescription;

    engine::Routine Open() override;

protected:
    // Builds the window with `title` on top; the description line when `withDescription`. The share button
    // shares `share`.
    void BuildCommon(const char* title, bool withDescription, Social::RewardShare share);
    // Closes when `hasReward` is false; else plays the opening sound. Says whether to fill.
    bool Opening(bool hasReward);
    void Share();
    // A window bound before it is on the stack closes once it shows.
    bool _closeWhenShown = false;
    Social::RewardShare _share;
};

class SubPagePlantingRewardShowView : public PlantingRewardWindow {
public:
    void Bind(const PotHarvest& harvest);

protected:
    void Build() override;
};

class SubPagePlantingNewRewardShowView : public PlantingRewardWindow {
public:
    void Bind(const PotHarvest& harvest);

protected:
    void Build() override;
};

class SubPagePlantingTreasureAvatarFurnituretRewardView : public PlantingRewardWindow {
public:
    void Bind(const ::Treasure& treasure);

protected:
    void Build() override;

private:
    void FillFrom(const ::Treasure& treasure);
};

class SubPagePlantingTreasureFerBaitRewardView : public PlantingRewardWindow {
public:
    engine::Ref<engine::ui::Image> imageIcon;
    std::shared_ptr<engine::Sprite> spriteFertilizer, spriteBait;
    void Bind(const ::Treasure& treasure, bool isTutorial);

protected:
    void Build() override;
};

// The mystery plant's reveal: its animation's end, or a 12 s backup, hands over to the new-plant window.
class SubPagePlantingMysteryBoxPlantShowing : public InstantWindow {
public:
    static constexpr double BackupSeconds = 12;
    engine::Ref<engine::ui::Text> textReveal;

    void Bind(const PotHarvest& harvest);
    void CompleteAnimation();
    bool Completed() const { return _completed; }

protected:
    void Build() override;

private:
    PotHarvest _harvest;
    engine::rx::SerialDisposable _backup;
    bool _completed = false;
};

// On the reveal's animated object: the animation's timed events land here.
class PlantingMysteryBoxPlantAnimatorSupportView : public engine::Component,
                                                   public engine::AnimationEventReceiver {
public:
    engine::Ref<SubPagePlantingMysteryBoxPlantShowing> subPageView;

    void PlaySoundGrowing();
    void PlaySoundTada();
    void CompleteAnimation();
    bool ReceiveAnimationEvent(const engine::AnimationEvent& event) override;
};
