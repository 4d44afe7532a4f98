#pragma once
// A home's information card: its name whole, owner, category and favourite marks, a join button and, for
// the player's own homes, a pin button; the pin mark follows pin answers for this home while it is open.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "homes/SubPageHomeInfoViewModel.h"
#include "net/EventCenter.h"
#include "shell/navigation/InstantWindow.h"

class SubPageHomeInfoView : public InstantWindow {
public:
    static constexpr engine::Vector2 FULL_WIDTH_BUTTON_LET_JOIN{174, 38};
    static constexpr engine::Vector2 NORMAL_WIDTH_BUTTON_LET_JOIN{126, 38};

    engine::Ref<engine::ui::Image> _categoryImage;
    engine::Ref<engine::ui::Text> _categoryText;
    engine::Ref<engine::ui::Text> _ownerText;
    engine::Ref<engine::ui::Text> _favouriteText;
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::ui::Image> _pinImage;
    engine::Ref<engine::ui::Button> _joinButton;
    engine::Ref<engine::ui::Button> _pinButton;

    void Bind(std::shared_ptr<SubPageHomeInfoViewModel> viewModel);
    engine::Routine Open() override;
    engine::Routine Close() override;

    const std::shared_ptr<SubPageHomeInfoViewModel>& ViewModel() const { return _viewModel; }
    // 1 pinned, 0 not.
    int PinSpriteIndex() const { return _pinSpriteIndex; }

    void ListenerHomePinResult(const std::pair<uint64_t, bool>& pin);

protected:
    void Build() override;
    void OnDestroy() override;

private:
    engine::Routine ButtonsRoutine();
    void SetPinSprite(int index);
    void OnPin();

    std::shared_ptr<SubPageHomeInfoViewModel> _viewModel;
    int _pinSpriteIndex = 0;
    std::vector<EventCenter::Subscription> _listeners;
};
