#pragma once
// Keeps a toggle's off look in step with it: OffGraphic shows while the toggle is off, OffText's object is
// active while it is on (as the templates name them).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Utils {

class ToggleImage : public engine::Component {
public:
    engine::Ref<engine::ui::Graphic> OffGraphic;
    engine::Ref<engine::GameObject> OffText;

protected:
    void Start() override;

private:
    void Show(bool isOn);
};

}  // namespace Utils
