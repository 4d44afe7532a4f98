#pragma once
// Overrides the sizes an object reports to layout groups (a fixed-height row, a spacer that takes the
// rest), or takes it out of its group's layout. A value below 0 leaves that size to the other elements.

#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }

    bool ignoreLayout() const override { return _ignoreLayout; }
    float minWidth() const override { return _min[0]; }
    float minHeight() const override { return _min[1]; }
    float preferredWidth() const override { return _preferred[0]; }
    float preferredHeight() const override { return _preferred[1]; }
    float flexibleWidth() const override { return _flexible[0]; }
    float flexibleHeight() const override { return _flexible[1]; }
    int layoutPriority() const override { return _priority; }

    // Each setter queues a layout of the group around it.
    void SetIgnoreLayout(bool ignore) { Change(_ignoreLayout, ignore); }
    void SetMinWidth(float v) { Change(_min[0], v); }
    void SetMinHeight(float v) { Change(_min[1], v); }
    void SetPreferredWidth(float v) { Change(_preferred[0], v); }
    void SetPreferredHeight(float v) { Change(_preferred[1], v); }
    void SetFlexibleWidth(float v) { Change(_flexible[0], v); }
    void SetFlexibleHeight(float v) { Change(_flexible[1], v); }
    void SetLayoutPriority(int v) { Change(_priority, v); }

    // Queues a layout of the group around it (after changing a value).
    void SetDirty();

protected:
    void Awake() override;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    bool _ignoreLayout = false;
    float _min[2] = {-1, -1};
    float _preferred[2] = {-1, -1};
    float _flexible[2] = {-1, -1};
    int _priority = 1;
};

}  // namespace engine::ui
