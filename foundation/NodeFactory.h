#pragma once
// Holds one instance of a view template under its own object, made when first asked for (or at wake
// with CreateOnWake) and made again after it was destroyed: the header's currency tabs, the profile's
// avatar picture, the chat bubbles' text parts.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

class NodeFactory : public engine::Component {
public:
    engine::Template _template;
    bool CreateOnWake = false;

    // The instance, made under this object's transform with the template's local placement when there is
    // none (or it was destroyed).
    engine::GameObject* Instance();
    // Destroys the instance and forgets it.
    void Destroy();
    bool HasInstance() const { return static_cast<bool>(_instance); }
    // The rectangle of this component's own object; nullptr when it has none.
    engine::RectTransform* ReturnRectTransform() const;
    // Switches this component's own object.
    void SetActive(bool isActive);

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> _instance;
};
