#pragma once
// Keeps at most one of its toggles on (exactly one unless switching off is allowed).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
public:
    // A copy starts with no toggles; they join it as they are given the group.
    ToggleGroup() = default;
    ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff(other.allowSwitchOff) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ToggleGroup>(*this); }

    // With it, a click on the toggle that is on turns it off and the group may have none on.
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Turns every toggle off (announcing it unless told not to), even without allowSwitchOff.
    void SetAllTogglesOff(bool sendCallback = true);
    // A toggle turned on: the others go off, announcing it unless told not to.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    // Without allowSwitchOff and none on, turns the first toggle on.
    void EnsureValidState();

    const std::vector<Ref<Toggle>>& toggles() const { return _toggles; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);

    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine::ui
