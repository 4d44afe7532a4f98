/*
 * Shows a small news window with a note in it, while the page itself is handed to the web service.
 * Build makes the window and keeps its area, Bind starts the load, and OnClose removes the area
 * before closing the top window.
 */
#include "shell/account/SubPageNewsWebviewView.h"

#include <string>

#include "engine/ui/Build.h"
#include "foundation/ClientLinks.h"
#include "foundation/QmDebugger.h"
#include "services/Registry.h"
#include "shell/account/SettingTexts.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"

// The title, the web view's area under it, and the close button in the corner.
void SubPageNewsWebviewView::Build() {
    namespace ui = engine::ui::build;
    const auto& T = SettingTexts.news;
    auto window = Kit::Window(*this, 860, 520).Title(T.title);
    Kit::Canvas(*gameObject(), Kit::Reference::Landscape);
    auto area = ui::Panel(window.Body(), "NewsWebView").Flexible(1, 1);
    ui::Text(area, "Note")
        .Anchor(ui::Fill)
        .Value(T.body)
        .Size(Kit::Theme::BodySize)
        .Colour(Kit::Theme::Muted);
    _newsWebView = area.gameObject();
    _buttonClose = Kit::Close(window).OnClick(this, &SubPageNewsWebviewView::OnClose);
}

void SubPageNewsWebviewView::Bind() {
    const std::string& address = ClientLinks::NewsPage;
    if (address.empty()) {
        // The window stays open with its note; only the log tells that nothing was loaded.
        QmDebugger::LogError("The news page was not opened: no address is configured (--news-page)");
        return;
    }
    // The address is captured as a copy and the view not at all, so a late outcome can still be
    // logged after the window is gone.
    services::Registry::Web().Load(address, [address](const services::Outcome<services::Unit>& outcome) {
        if (!outcome.IsSucceeded())
            QmDebugger::LogError("The news page " + address + " was " + outcome.Message());
    });
}

void SubPageNewsWebviewView::OnClose() {
    if (_newsWebView) engine::Object::Destroy(_newsWebView.Get());
    // Cleared so that a later call finds no area to destroy.
    _newsWebView = nullptr;
    Windows::CloseTop();
}
