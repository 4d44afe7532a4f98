#include "shell/startup/SubPageGDPRView.h"

#include "engine/core/GameObject.h"
#include "foundation/ClientLinks.h"
#include "foundation/QmDebugger.h"
#include "foundation/StoredSettings.h"
#include "services/Registry.h"
#include "shell/startup/StartupLayout.h"

namespace {

// An address nobody configured opens nothing.
void OpenInBrowser(const std::string& address) {
    if (address.empty()) {
        QmDebugger::LogWarning("No address is configured for this page");
        return;
    }
    services::Registry::Links().Open(address);
}

}  // namespace

void SubPageGDPRView::Awake() {
    using namespace StartupLayout;
    engine::GameObject* panel = WindowPanel(*this, {620, 560}, 250, "Before you play",
                                            "Quillmoor uses sign-in, analytics and crash reports to run the "
                                            "game. Please read our privacy policy and terms, then agree.");
    _buttonPolicy =
        LabelledButton(*panel, "ButtonPolicy", {260, 64}, {-140, -110}, Secondary, "Privacy policy");
    _buttonConditions =
        LabelledButton(*panel, "ButtonConditions", {260, 64}, {140, -110}, Secondary, "Terms");
    _buttonYes = LabelledButton(*panel, "ButtonYes", {300, 76}, {0, -210}, Primary, "I agree");

    _buttonPolicy->OnClickAsObservable()
        .Subscribe([](const auto&) { OpenInBrowser(ClientLinks::PrivacyPolicyPage); })
        .AddTo(this);
    _buttonConditions->OnClickAsObservable()
        .Subscribe([](const auto&) { OpenInBrowser(ClientLinks::TermsPage); })
        .AddTo(this);
    engine::Ref<SubPageGDPRView> self(this);
    _buttonYes->OnClickAsObservable()
        .Subscribe([self](const auto&) {
            if (self) self->OnYes();
        })
        .AddTo(this);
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
    _observerForResult.OnNext(true);
    StartupLayout::CloseTopWindow();
}
