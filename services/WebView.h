#pragma once
// The web view that shows a page (the news) over the game.

#include <string>

#include "services/Outcome.h"

namespace services {

class WebView {
public:
    virtual ~WebView() = default;

    // Loads and shows the page at `address`. Failed: the page could not be shown.
    virtual void Load(std::string address, Continuation<Unit> done = {}) = 0;
};

}  // namespace services
