/*
 * Runs a name change from the typed text to the server's answer. OnOk checks the length and passes
 * the name to the view model; the answer arrives through the event bus, which is listened to from
 * Open to Close. Build has to come before Bind, which fills the input field made there.
 */
#include "startup/SubPageChangeUsernameView.h"

#include "engine/core/GameObject.h"
#include "net/QMGameEvent.h"
#include "shell/navigation/Windows.h"
#include "shell/overlays/LoadingShortTransition.h"
#include "shell/ui/Kit.h"
#include "startup/StartupTexts.h"
#include "startup/UsernameRule.h"
#include "world/GameController.h"

using Networks::Factory::ErrorType;

void SubPageChangeUsernameView::Build() {
    const auto& T = StartupTexts.changeUsername;
    auto window = Kit::Window(*this, 620, 420).Title(T.title).Text(T.body);
    // Laid out on the landscape world screen it opens over.
    _canvas = Kit::Canvas(*gameObject(), Kit::Reference::Landscape);
    SetPopupCanvas(_canvas.Get());
    _mainUIRectTransform = window.rectTransform();
    _usernameInputField = Kit::TextField(window.Body(), "UsernameInputField").Placeholder(T.hint);
    auto buttons = Kit::ButtonRow(window.Body());
    _buttonOk = Kit::Primary(buttons, "ButtonOk").Label(T.ok).OnClick(this, &SubPageChangeUsernameView::OnOk);
    _buttonClose = Kit::Close(window);
}

void SubPageChangeUsernameView::Bind(std::shared_ptr<ISubPageChangeUsernameViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    auto* world = GameController::Instance();
    if (world->CurrentUserProfile) _usernameInputField->SetText(world->CurrentUserProfile->Username());
    engine::Ref<SubPageChangeUsernameView> self(this);
    Kit::ui::BindWhileAlive(world->KeyBoardHeight.AsObservable(), this, [self](const float& height) {
        if (!self || !self->_mainUIRectTransform) return;
        // The height is divided by the canvas scale to get canvas units: 600 at a scale of 1.5
        // lifts the panel by 400. A missing canvas or a scale of zero counts as 1, which avoids a
        // division by zero.
        const float scale = self->_canvas ? self->_canvas->scaleFactor() : 1.0f;
        self->_mainUIRectTransform->anchoredPosition = {0, height / (scale > 0 ? scale : 1.0f)};
    });
}

engine::Routine SubPageChangeUsernameView::Open() {
    _usernameListener = EventCenter::Subscribe<std::pair<ErrorType, std::string>>(
        QMGameEvent::GAME_SETTING_CHANGE_USERNAME_RESULT,
        [this](const std::pair<ErrorType, std::string>& result) {
            ListenerGameSettingChangeUsernameResult(result);
        });
    return InstantWindow::Open();
}

engine::Routine SubPageChangeUsernameView::Close() {
    _usernameListener.Dispose();
    return InstantWindow::Close();
}

void SubPageChangeUsernameView::OnOk() {
    const std::string name = _usernameInputField->text();
    // A name of the wrong length is never sent, so no loading overlay goes up and the typed text
    // stays.
    if (!UsernameRule::IsAllowedLength(name)) {
        UsernameRule::AskWrongLength(this);
        return;
    }
    if (_viewModel) _viewModel->UpdateUsername(name);
}

void SubPageChangeUsernameView::ListenerGameSettingChangeUsernameResult(
    const std::pair<ErrorType, std::string>& result) {
    if (result.first != ErrorType::None) {
        UsernameRule::AskRefused(result.first, this);
        return;
    }
    // Ends the overlay level that UpdateUsername put up, then closes the window. The name applied
    // afterwards is the one in the server's answer, not the text in the field.
    LoadingShortTransition::EndLoading();
    Windows::CloseTop();
    UsernameRule::ApplyAccepted(result.second);
}
