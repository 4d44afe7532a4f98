#pragma once
// A desktop has no web view to lay over the game: the page is handed to the system browser through the
// registry's link opener (the window that names the address is the interface's).

#include "services/WebView.h"

namespace services {

class BrowserWebView : public WebView {
public:
    void Load(std::string address, Continuation<Unit> done = {}) override;
};

}  // namespace services
