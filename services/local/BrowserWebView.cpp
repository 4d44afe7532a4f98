/*
 * Forwards the page address and the completion to the registry's link opener.
 */
#include "services/local/BrowserWebView.h"

#include "services/Registry.h"

namespace services {

void BrowserWebView::Load(std::string address, Continuation<Unit> done) {
    Registry::Links().Open(std::move(address), std::move(done));
}

}  // namespace services
