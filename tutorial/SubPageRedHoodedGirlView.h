#pragma once
// The red-hooded girl's dialogue in the forest: the lines of the quest tutorial's step current when the
// window binds; at their end the step machine moves on, and at the claim step her icon, not next, does.

#include <memory>
#include <string>
#include <vector>

#include "net/Domain/Combat/CombatModels.h"
#include "tutorial/GuideDialogueView.h"

class SubPageRedHoodedGirlView : public GuideDialogueView {
public:
    // The quest log is the header's; the lines come from the step in tutorial mode only.
    void Bind(std::shared_ptr<QuestLogModel> questLogModel, bool isTutorial);
    // The lines of a quest step; empty for a step she has none for.
    static std::vector<std::string> LinesOfStep(int32_t step);
    // Taps on next still lead somewhere (false once the claim step's icon has taken over).
    bool NextSubscribed() const { return _nextSubscribed; }

protected:
    void Build() override;
    void OnNext() override;
    void OnIcon() override;

private:
    void EndOfLines();
    std::shared_ptr<QuestLogModel> _questLogModel;
    bool _isTutorial = false;
    bool _nextSubscribed = false;
    bool _iconSubscribed = false;
};
