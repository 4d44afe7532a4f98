#include "startup/SubPageUpdateApplicationView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/ClientLinks.h"
#include "foundation/QmDebugger.h"
#include "foundation/StringExtension.h"
#include "services/Registry.h"
#include "shell/navigation/Links.h"
#include "shell/navigation/PageRouter.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/CommonPopupTable.h"
#include "shell/ui/Kit.h"

namespace {

// One of the shared labelled buttons in a holder of the buttons' column.
engine::ui::Button* ButtonIn(engine::ui::build::ColumnNode column, const char* name, bool primary,
                             const char* label) {
    auto holder = engine::ui::build::Panel(column, name).Size(360, 84);
    engine::GameObject* face = column.gameObject()->scene()->Instantiate(CommonPopupButtonTemplate(primary),
                                                                         holder.gameObject()->transform());
    face->GetComponentInChildren<engine::ui::Text>(true)->SetText(label);
    return face->GetComponent<engine::ui::Button>();
}

}  // namespace

void SubPageUpdateApplicationView::OnDestroy() {
    _clicks.Dispose();
}

// A centred panel: the accent bar, the description, the main button and the cancel under it.
void SubPageUpdateApplicationView::Build() {
    namespace ui = engine::ui::build;
    SetPopupCanvas(Kit::Canvas(*gameObject(), Kit::Reference::Upright));
    auto panel = ui::Panel(*gameObject(), "Panel").Size(600, 560).Fill(Kit::Theme::Panel);
    ui::Panel(panel, "Accent").Anchor(ui::TopStretch).Height(12).Fill(Kit::Theme::Accent);
    // The server message is the operators' text, shown as written, never read as markup.
    _textDescription = ui::Text(panel, "Description")
                           .Anchor(ui::Fill)
                           .Inset(50, 60, 50, 250)
                           .Size(Kit::Theme::TitleSize)
                           .Bold()
                           .Colour(Kit::Theme::Label);
    _textDescription->SetLineSpacing(1.15f);

    // The update above the cancel, 20 apart; alone, it takes the middle of the space the two share.
    auto buttons = ui::Column(panel, "Buttons")
                       .Anchor(ui::Bottom)
                       .Size(360, 188)
                       .At(0, 36)
                       .Spacing(20)
                       .Align(engine::ui::TextAnchor::MiddleCenter);
    _buttonUpdate = ButtonIn(buttons, "UpdateButton", true, UPDATE_BUTTON_TEXT);
    _textOnButtonUpdate = _buttonUpdate->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    _buttonCancel = ButtonIn(buttons, "CancelButton", false, CANCEL_BUTTON_TEXT);
}

void SubPageUpdateApplicationView::Bind(Domain::RemoteSetting::RemoteSetting remoteSetting) {
    _remoteSetting = std::move(remoteSetting);
    _clicks.Clear();
    engine::GameObject* cancel = _buttonCancel->gameObject();
    engine::GameObject* cancelHolder = cancel->parent();
    if (_remoteSetting.IsServer()) {
        // The force flag does not matter here: while the servers are down there is nothing to go on to.
        _textOnButtonUpdate->SetText(SERVER_BUTTON_TEXT);
        _textDescription->SetText(Utils::StringExtension::ToUpper(_remoteSetting.serverMsg));
        cancel->SetActive(false);
        cancelHolder->SetActive(false);
        engine::ui::build::Bind(_buttonUpdate, _clicks).OnClick(this, [] {
            Links::OpenConfigured(ClientLinks::GroupPage, "group page");
        });
    } else {
        _textOnButtonUpdate->SetText(UPDATE_BUTTON_TEXT);
        _textDescription->SetText(UPDATE_VERSION_TEXT);
        engine::ui::build::Bind(_buttonUpdate, _clicks).OnClick(this, [] {
            Links::OpenConfigured(ClientLinks::StorePage, "store page");
        });
        cancel->SetActive(!_remoteSetting.ForceClientUpdate());
        cancelHolder->SetActive(!_remoteSetting.ForceClientUpdate());
        if (!_remoteSetting.ForceClientUpdate()) {
            engine::ui::build::Bind(_buttonCancel, _clicks).OnClick(this, [] {
                Windows::CloseTop();
                if (auto* router = PageRouter::Instance()) router->DoTransition(PageRouter::LoginPage, false);
            });
        }
    }
    engine::ui::Canvas::ForceUpdateCanvases();
}
