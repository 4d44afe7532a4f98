/*
 * Asks for consent before play and records the answer. Awake builds the panel and connects its
 * three buttons; two open the policy and terms pages and leave the window as it is, and the third
 * leads to OnYes. OnYes stores the consent, tells the observer given to Bind, and then asks the
 * pop-up stack to close the window. Bind therefore has to come before the player can tap the agree
 * button.
 */
#include "shell/startup/SubPageGDPRView.h"

#include "engine/core/GameObject.h"
#include "foundation/ClientLinks.h"
#include "foundation/QmDebugger.h"
#include "foundation/StoredSettings.h"
#include "services/Registry.h"
#include "shell/startup/StartupLayout.h"

namespace {

// A page button that opens nothing says which page and why in the client's log (at the error level, the
// one written there), so the tap is not simply lost.
void OpenInBrowser(const char* page, const char* option, const std::string& address) {
    if (address.empty()) {
        QmDebugger::LogError(std::string("The ") + page + " page was not opened: no address is configured (" +
                             option + ")");
        return;
    }
    // The callback holds its own copies of the page name and address, because the outcome may
    // arrive after this function has returned. A successful opening is not logged.
    services::Registry::Links().Open(
        address, [what = std::string(page), address](const services::Outcome<services::Unit>& outcome) {
            if (outcome.IsSucceeded()) return;
            QmDebugger::LogError("The " + what + " page " + address + " was " + outcome.Message());
        });
}

}  // namespace

void SubPageGDPRView::Awake() {
    using namespace StartupLayout;
    // The 250 kept at the bottom holds two rows. On the 560 high panel the link buttons lie 138 to
    // 202 above the bottom edge and the agree button 32 to 108, so neither reaches the text.
    engine::GameObject* panel = WindowPanel(*this, {620, 560}, 250, "Before you play",
                                            "Quillmoor uses sign-in, analytics and crash reports to run the "
                                            "game. Please read our privacy policy and terms, then agree.");
    _buttonPolicy =
        LabelledButton(*panel, "ButtonPolicy", {260, 64}, {-140, -110}, Secondary, "Privacy policy");
    _buttonConditions =
        LabelledButton(*panel, "ButtonConditions", {260, 64}, {140, -110}, Secondary, "Terms");
    _buttonYes = LabelledButton(*panel, "ButtonYes", {300, 76}, {0, -210}, Primary, "I agree");

    _buttonPolicy->OnClickAsObservable()
        .Subscribe([](const auto&) {
            OpenInBrowser("privacy policy", "--privacy-policy", ClientLinks::PrivacyPolicyPage);
        })
        .AddTo(this);
    _buttonConditions->OnClickAsObservable()
        .Subscribe([](const auto&) { OpenInBrowser("terms", "--terms", ClientLinks::TermsPage); })
        .AddTo(this);
    // The handler goes through a reference it can test, so a tap that arrives after the view is
    // gone does nothing.
    engine::Ref<SubPageGDPRView> self(this);
    _buttonYes->OnClickAsObservable()
        .Subscribe([self](const auto&) {
            if (self) self->OnYes();
        })
        .AddTo(this);
    // Hidden last, once everything is built and connected; Open switches it on.
    gameObject()->SetActive(false);
}

engine::Routine SubPageGDPRView::Open() {
    StartupLayout::ShowWindow(*this);
    co_return;
}

engine::Routine SubPageGDPRView::Close() {
    StartupLayout::HideWindow(*this);
    co_return;
}

void SubPageGDPRView::Bind(engine::rx::Observer<bool> observerForResult) {
    _observerForResult = std::move(observerForResult);
}

void SubPageGDPRView::OnYes() {
    namespace Stored = Utilities::StoredSettings;
    // Each write is committed as it is made, so the consent survives a crash right after the tap.
    Stored::ResultGdpr.Set(1);
    Stored::ResultGdprSdk.Set(1);
    // Sent after both settings are stored, so an observer that reads them finds the consent
    // already there.
    _observerForResult.OnNext(true);
    StartupLayout::CloseTopWindow();
}
