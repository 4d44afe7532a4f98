#pragma once
// The mayor's dialogue: the lines of the tutorial step current when the window binds, the first greeting
// the player by name in the colour of their gender, and at the end of the lines the step machine moves on.

#include <string>
#include <vector>

#include "tutorial/GuideDialogueView.h"

class SubPageRichMainIntroView : public GuideDialogueView {
public:
    SubPageRichMainIntroView();
    void Bind();
    const std::vector<std::string>& OutlineLines() const { return _richManTextBlack; }
    bool BackdropShown() const { return _blackBackground && _blackBackground->activeSelf(); }

    // The main and outline lists of `step`; false for a step the mayor has no lines for.
    static bool LinesOfStep(int32_t step, std::vector<std::string>& main, std::vector<std::string>& outline);

protected:
    void Build() override;
    void OnNext() override;

private:
    void EndOfLines();
    std::vector<std::string> _richManTextBlack;
    bool _ended = false;
};
