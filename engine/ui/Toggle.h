#pragma once
// A toggle: a click flips it (in a group, turns it on and the others off). Its value is a stream that
// announces every change; SetIsOnWithoutNotify changes it silently. The check graphic shows while it is on.

#include <memory>

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    // A copy has its own value stream, no group and no graphic.
    Toggle(const Toggle& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Toggle>(*this); }
    ~Toggle() override;

    bool isOn() const { return _isOn; }
    // Announces the new value when it changed (and turns the group's others off).
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    // Shown while on (enabled), hidden while off.
    Ref<Graphic> graphic;

    ToggleGroup* group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    // Every change of the value (not the current value on subscribing).
    rx::Observable<bool> OnValueChangedAsObservable() const { return _valueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void UpdateGraphic();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    rx::Subject<bool> _valueChanged;
};

}  // namespace engine::ui
