/*
 * A shared base draws one scripted row and carries an upgrade from the offer through its
 * confirmation, while two subclasses feed it numbers through Scripted() and hook into it through
 * the other virtuals. The base keeps the offered level, the result and the flag that lets the
 * upgrade button answer, so the overrides work on common state. The quest windows stand apart from
 * that base: each is an InstantWindow that builds its own controls and is bound without data.
 */
#pragma once
// The tutorials' scripted copies of the crafting and quest windows: they look like the real ones but play
// a fixed upgrade or quest and move the tutorial's step instead of asking the server.

#include <memory>
#include <optional>

#include "activities/CraftingWindows.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/navigation/InstantWindow.h"

// The scripted row over the real cells of one group, and the scripted upgrade its confirmation plays.
class TutorialCraftingWindow : public CraftingListWindow {
public:
    engine::Ref<engine::ui::Text> _textName, _textLevel, _textDescription, _textTokenNeed;
    engine::Ref<engine::ui::Image> _imageFillLevel;
    engine::Ref<engine::ui::Button> _buttonCrafting;

    void Bind(std::shared_ptr<SubPageCraftingFurnitureViewModel> craftingDataViewModel);
    virtual void UpdatePotterLevel() = 0;
    // Refers to the member itself, so what a caller sees changes with the window, and the optional
    // must be tested before its value is read.
    const std::optional<Domain::Environment::CraftingBuyResult>& ScriptedResult() const {
        return _craftingBuyResult;
    }
    const CraftingLevelPtr& Offered() const { return _offered; }

protected:
    // The text fields are bare pointers that own nothing, so Scripted() has to hand out strings
    // that outlive the window's use of them, as literals do.
    struct Script {
        Domain::Environment::CraftingFurnitureTypeEnum group;
        const char* name;
        const char* description;
        ::Craft_CraftEffectType effectType;
        const char* icon;
        int32_t offeredLevel, resultLevel;
        double offeredEffect, resultEffect;
        int32_t maxLevel;
    };
    virtual Script Scripted() const = 0;
    virtual void OnConfirmed() {}
    virtual bool UpgradeAnswers() const { return _buttonUpgradeDisposable; }
    void Build() override;
    void DrawRow(const std::string& level, const char* price, const char* description, float fill);

    bool _buttonUpgradeDisposable = false;  // the upgrade button answers while this holds
    std::optional<Domain::Environment::CraftingBuyResult> _craftingBuyResult;

private:
    void OnUpgrade();
    void OnConfirm();
    CraftingLevelPtr _offered, _result;
};

class SubPageTutorialCraftingFurnitureView : public TutorialCraftingWindow {
public:
    static constexpr int32_t LEVEL_MAX_VALUE = 8;
    void UpdatePotterLevel() override;
    bool Upgraded() const { return _upgradedLevel; }

protected:
    Script Scripted() const override;
    void OnConfirmed() override { _upgradedLevel = true; }
    // Once OnConfirmed() has raised the flag this gives false even while _buttonUpgradeDisposable
    // holds, so one confirmation ends the button's answering. The quest copy keeps the base rule
    // and tests the shared flag alone.
    bool UpgradeAnswers() const override { return !_upgradedLevel && _buttonUpgradeDisposable; }

private:
    bool _upgradedLevel = false;
};

class SubPageTutorialCraftingQuestFurnitureView : public TutorialCraftingWindow {
public:
    static constexpr int32_t LEVEL_MAX_VALUE = 10;
    void UpdatePotterLevel() override;

protected:
    Script Scripted() const override;
};

class SubPageTutorialQuestDetailView : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> _textDetail;
    engine::Ref<engine::ui::Button> _buttonClose;
    void Bind();

protected:
    void Build() override;

private:
    void OnClose();
};

class SubPageTutorialQuestDetailCompleteView : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> _textDetail;
    engine::Ref<engine::ui::Button> _buttonCollectReward;
    void Bind();

protected:
    void Build() override;

private:
    int64_t _tokenRewardValue = 1;
};

class SubPageTutorialQuestFertRewardView : public InstantWindow {
public:
    engine::Ref<engine::ui::Button> _buttonClose;
    void Bind();

protected:
    void Build() override;
};
