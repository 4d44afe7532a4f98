#pragma once
// A reward window that gives a whole avatar set: the set's name and story over its items in row boxes, as on
// the set buy page. The boxes are laid out once the window shows (its routines run from its opening), and
// the opening animation plays after the last box.

#include <optional>

#include "engine/core/Object.h"
#include "engine/graphics/Animator.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "net/Domain/CreateAvatar/CreateAvatar.h"
#include "shell/navigation/InstantWindow.h"
#include "shell/ui/Kit.h"
#include "shop/ItemIconForSetSplitBoxView.h"

class SetRewardWindow : public InstantWindow {
public:
    engine::Ref<engine::ui::Text> _setNameText, _setDescriptionText;
    engine::Ref<engine::GameObject> _gridGroup;
    engine::Ref<engine::Animator> animator;

    engine::Routine Open() override;
    bool OpeningPlayed() const { return _openingPlayed; }

protected:
    // The landscape window with the name, the story and the grid of boxes; the buttons go below.
    Kit::WindowNode BuildSetWindow(const char* title, float height);
    // Shows the set's texts and lays its boxes out anew, now when the window shows, else when it opens.
    void ShowSet(Domain::CreateAvatar::CreateAvatarSet set);

private:
    engine::Routine InitPartsItemOfSet(Domain::CreateAvatar::CreateAvatarSet set);

    SetRows::Templates _boxes;
    engine::RoutineHandle _rows;
    std::optional<Domain::CreateAvatar::CreateAvatarSet> _pendingSet;
    bool _openingPlayed = false;
};
