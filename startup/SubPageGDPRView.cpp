#include "startup/SubPageGDPRView.h"

#include "foundation/ClientLinks.h"
#include "foundation/StoredSettings.h"
#include "shell/navigation/Links.h"
#include "shell/navigation/Windows.h"
#include "shell/ui/Kit.h"
#include "startup/StartupTexts.h"

// The text, the two pages side by side, and the agreement under them.
void SubPageGDPRView::Build() {
    const auto& T = StartupTexts.consent;
    auto window = Kit::Window(*this, 620, 560).Title(T.title).Text(T.body);
    auto pages = Kit::ButtonRow(window.Body(), "Pages").Height(64);
    _buttonPolicy = Kit::Secondary(pages, "ButtonPolicy").Size(260, 64).Label(T.policy).OnClick(this, [] {
        Links::OpenConfigured(ClientLinks::PrivacyPolicyPage, "privacy policy page", "--privacy-policy");
    });
    _buttonConditions =
        Kit::Secondary(pages, "ButtonConditions").Size(260, 64).Label(T.terms).OnClick(this, [] {
            Links::OpenConfigured(ClientLinks::TermsPage, "terms page", "--terms");
        });
    auto buttons = Kit::ButtonRow(window.Body());
    _buttonYes =
        Kit::Primary(buttons, "ButtonYes").Size(300, 76).Label(T.yes).OnClick(this, &SubPageGDPRView::OnYes);
}

void SubPageGDPRView::Bind(engine::rx::Observer<bool> observerForResult) {
    _observerForResult = std::move(observerForResult);
}

void SubPageGDPRView::OnYes() {
    namespace Stored = Utilities::StoredSettings;
    // Each write is committed as it is made, so the consent survives a crash right after the tap.
    Stored::ResultGdpr.Set(1);
    Stored::ResultGdprSdk.Set(1);
    _observerForResult.OnNext(true);
    Windows::CloseTop();
}
