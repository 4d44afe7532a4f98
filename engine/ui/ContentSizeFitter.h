#pragma once
// Sizes its own rectangle to what its content reports (a text's preferred size, a layout group's total), on
// each axis that asks for it; the chat bubbles and lists that grow with their content use it.

#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ContentSizeFitter>(*this); }

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    // Queues a layout (after changing the modes).
    void SetDirty();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Fit(Axis axis);
};

}  // namespace engine::ui
