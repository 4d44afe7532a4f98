#include "account/SubPageNewsWebviewView.h"

#include <string>

#include "account/AccountTexts.h"
#include "engine/ui/Build.h"
#include "foundation/ClientLinks.h"
#include "services/Registry.h"
#include "shell/navigation/Links.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"

namespace {
constexpr std::string_view NewsPageName = "news page";
}  // namespace

// The title, the web view's area under it, and the close button in the corner.
void SubPageNewsWebviewView::Build() {
    namespace ui = engine::ui::build;
    const auto& T = AccountTexts.news;
    auto window = Kit::Window(*this, 860, 520).Title(T.title);
    Kit::Canvas(*gameObject(), Kit::Reference::Landscape);
    auto area = ui::Panel(window.Body(), "NewsWebView").Flexible(1, 1);
    _noteText =
        ui::Text(area, "Note").Anchor(ui::Fill).Value(T.body).Style(Kit::Text::Note).Wrap(true).component();
    _newsWebView = area.gameObject();
    _buttonClose = Kit::Close(window, this, &SubPageNewsWebviewView::OnClose);
}

void SubPageNewsWebviewView::Bind() {
    const std::string& address = ClientLinks::NewsPage;
    if (address.empty()) {
        ShowNotOpened("no address is configured");
        return;
    }
    engine::Ref<SubPageNewsWebviewView> self(this);
    services::Registry::Web().Load(address, [self](const services::Outcome<services::Unit>& outcome) {
        if (!outcome.IsSucceeded() && self) self->ShowNotOpened(outcome.Message());
    });
}

void SubPageNewsWebviewView::ShowNotOpened(const std::string& why) {
    // The window itself tells the player: it stands where the page would, and a pop-up over it would take
    // the greetings' last window from under the player's finger.
    Links::ReportNotOpened(NewsPageName, ClientLinks::NewsPage, "--news-page", why);
    if (_noteText) _noteText->SetText(Links::NotOpenedLine(NewsPageName, ClientLinks::NewsPage));
}

void SubPageNewsWebviewView::OnClose() {
    if (_newsWebView) engine::Object::Destroy(_newsWebView.Get());
    _newsWebView = nullptr;
    Windows::CloseTop();
}
