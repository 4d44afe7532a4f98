#pragma once
// The title and sign-in page. Consent, the identity service and the sign-in buttons come with the title page.

#include "engine/core/Component.h"

class GameUILoginPageView : public engine::Component {
public:
    void Bind() {}
};
