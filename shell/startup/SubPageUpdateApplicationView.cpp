#include "shell/startup/SubPageUpdateApplicationView.h"

#include "shell/UiRect.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/ClientLinks.h"
#include "foundation/QmDebugger.h"
#include "services/Registry.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/PopupController.h"
#include "shell/overlays/CommonPopupTable.h"

namespace {

using engine::Color;
using engine::Vector2;

const Color kPanel{0.13f, 0.16f, 0.22f};
const Color kAccent{1.0f, 0.86f, 0.52f};
// The buttons' heights above the panel's bottom.
constexpr float kUpdateAbove = 140;
constexpr float kCancelAbove = 36;

// The operators write their message in any case; the window shows it in capitals, the same on every phone.
std::string UpperCased(const std::string& text) {
    std::string upper;
    icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
    return upper;
}

engine::GameObject& Box(engine::GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 pivot, Vector2 size, Vector2 position) {
    return *UiRect::Child(parent, name, anchorMin, anchorMax, pivot, size, position);
}

// One of the shared labelled buttons, centred across the panel's bottom at `height` above it.
engine::ui::Button* ButtonAt(engine::GameObject& panel, const char* name, bool primary, float height,
                             const char* label) {
    engine::GameObject& holder = Box(panel, name, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {360, 84}, {0, height});
    engine::GameObject* face =
        panel.scene()->Instantiate(CommonPopupButtonTemplate(primary), holder.transform());
    face->GetComponentInChildren<engine::ui::Text>(true)->SetText(label);
    return face->GetComponent<engine::ui::Button>();
}

}  // namespace

void SubPageUpdateApplicationView::Awake() {
    Build();
    gameObject()->SetActive(false);
}

void SubPageUpdateApplicationView::OnDestroy() {
    _clicks.Dispose();
}

// A centred panel: the accent bar, the description, the main button and the cancel under it.
void SubPageUpdateApplicationView::Build() {
    engine::GameObject& root = *gameObject();
    SetPopupCanvas(UiRect::UprightCanvas(root));

    engine::GameObject& panel =
        Box(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 560}, {0, 0});
    panel.AddComponent<engine::ui::Image>()->SetColor(kPanel);
    Box(panel, "Accent", {0, 1}, {1, 1}, {0.5f, 1}, {0, 12}, {0, 0})
        .AddComponent<engine::ui::Image>()
        ->SetColor(kAccent);

    // 50 from each side, 60 below the top, 250 above the bottom where the buttons are.
    engine::GameObject& description =
        Box(panel, "Description", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -310}, {0, 95});
    auto* text = description.AddComponent<engine::ui::Text>();
    text->SetFontSize(30);
    text->SetFontStyle(engine::ui::FontStyle::Bold);
    text->SetColor(Color::White());
    text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text->SetLineSpacing(1.15f);
    // The server message is the operators' text, shown as written, never read as markup.
    text->SetSupportRichText(false);
    text->raycastTarget = false;
    _textDescription = text;

    _buttonUpdate = ButtonAt(panel, "UpdateButton", true, kUpdateAbove, UPDATE_BUTTON_TEXT);
    _textOnButtonUpdate = _buttonUpdate->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    _buttonCancel = ButtonAt(panel, "CancelButton", false, kCancelAbove, CANCEL_BUTTON_TEXT);
}

void SubPageUpdateApplicationView::Bind(Domain::RemoteSetting::RemoteSetting remoteSetting) {
    _remoteSetting = std::move(remoteSetting);
    _clicks.Clear();
    engine::GameObject* cancel = _buttonCancel->gameObject();
    if (_remoteSetting.IsServer()) {
        // The force flag does not matter here: while the servers are down there is nothing to go on to.
        _textOnButtonUpdate->SetText(SERVER_BUTTON_TEXT);
        _textDescription->SetText(UpperCased(_remoteSetting.serverMsg));
        cancel->SetActive(false);
        _clicks.Add(_buttonUpdate->OnClickAsObservable().Subscribe(
            [](const auto&) { OpenLink(ClientLinks::GroupPage, "group page"); }));
    } else {
        _textOnButtonUpdate->SetText(UPDATE_BUTTON_TEXT);
        _textDescription->SetText(UPDATE_VERSION_TEXT);
        _clicks.Add(_buttonUpdate->OnClickAsObservable().Subscribe(
            [](const auto&) { OpenLink(ClientLinks::StorePage, "store page"); }));
        cancel->SetActive(!_remoteSetting.ForceClientUpdate());
        if (!_remoteSetting.ForceClientUpdate()) {
            _clicks.Add(_buttonCancel->OnClickAsObservable().Subscribe([](const auto&) {
                if (auto* popups = PopupController::Instance()) popups->CloseStartAsRoutine();
                if (auto* router = PageRouter::Instance()) router->DoTransition(PageRouter::LoginPage, false);
            }));
        }
    }
    // Alone, the main button takes the middle of the space the two share.
    auto* holder = static_cast<engine::RectTransform*>(_buttonUpdate->transform()->parent());
    holder->anchoredPosition.y = cancel->activeSelf() ? kUpdateAbove : (kUpdateAbove + kCancelAbove) / 2;
    engine::ui::Canvas::ForceUpdateCanvases();
}

void SubPageUpdateApplicationView::OpenLink(const std::string& address, std::string_view what) {
    if (address.empty()) {
        QmDebugger::LogWarning("No " + std::string(what) + " is configured; nothing is opened");
        return;
    }
    services::Registry::Links().Open(address);
}

engine::Routine SubPageUpdateApplicationView::Open() {
    gameObject()->SetActive(true);
    co_return;
}

engine::Routine SubPageUpdateApplicationView::Close() {
    if (auto* self = gameObject(); self && self->IsAlive()) self->SetActive(false);
    co_return;
}
