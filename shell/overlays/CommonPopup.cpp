/*
 * Builds a numbered message window from its record and turns clicks on its buttons into answers.
 * BindConfig has to come before Open, since Open subscribes to the buttons the last bind listed.
 * All clicks run through one merged subscription into a subject that lasts as long as the window,
 * so observers can subscribe before it is shown and are kept through Close; destruction completes
 * the subject.
 */
#include "shell/overlays/CommonPopup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Scene.h"
#include "foundation/QmDebugger.h"
#include "foundation/TransformExtension.h"
#include "shell/navigation/ButtonController.h"
#include "shell/navigation/PopupTransition.h"
#include "shell/overlays/CommonPopupFormatter.h"
#include "shell/overlays/CommonPopupSoundSettings.h"

CommonPopup::~CommonPopup() {
    EndAnswers();
}

void CommonPopup::Awake() {
    gameObject()->SetActive(false);
}

void CommonPopup::OnDestroy() {
    EndAnswers();
}

// The clicks are cut off before the subject completes, so no answer follows the end. Both
// OnDestroy and the destructor come here, so this has to bear running twice.
void CommonPopup::EndAnswers() {
    _subscription.Dispose();
    _selectTypeSubject.OnCompleted();
}

void CommonPopup::BindConfig(const PopupConfigs& config, const ICommonPopupFormatter& formatter,
                             const CommonPopupSoundSettings& soundSettings, const std::string& bodyText) {
    // Comes first because the new nodes go under the same holders: cleared later, they would be
    // destroyed along with the old ones.
    ClearNodes();
    CreateNodeTemplate(config);
    _buttonNodeSequence = CreateButtonNodes(config.Button1, config.Button2, formatter, soundSettings);
    // A holder this record leaves empty takes no room in the window's row of buttons.
    for (size_t i = 0; i < _buttonHolders.size(); ++i) {
        if (!_buttonHolders[i]) continue;
        // An answer's value is its holder's index. A two-button record uses answers 0 and 1, so
        // holder 2 is hidden; a one-button record uses answer 2, so holders 0 and 1 are hidden.
        const bool used = std::any_of(_buttonNodeSequence.begin(), _buttonNodeSequence.end(),
                                      [i](const auto& node) { return static_cast<size_t>(node.first) == i; });
        _buttonHolders[i]->SetActive(used);
    }
    if (_title) _title->SetText(formatter.GetTitleText(config));
    const std::string body = bodyText.empty() ? formatter.GetBodyText(config) : bodyText;
    if (_content) _content->SetText(body);
    if (_contentPro) {
        _contentPro->SetText(body);
        (void)_contentPro->layout();  // measured now, so a caller reading its size sees the new text
    }
    // The close button belongs to the window template and does not pass through CreateButtonNode,
    // so its sound is set here.
    CheckButtonSoundOverwritten(_closeButton.Get(), SelectType::Close, soundSettings);
}

// Destroys the children and keeps the holders, which belong to the template and are filled again
// by the next bind. The button list is left as it is; BindConfig replaces it.
void CommonPopup::ClearNodes() {
    if (_contentNodeHolder) TransformExtension::DestroyChildren(_contentNodeHolder->transform());
    for (const auto& holder : _buttonHolders) {
        if (holder) TransformExtension::DestroyChildren(holder->transform());
    }
}

void CommonPopup::CreateNodeTemplate(const PopupConfigs& config) {
    // The window template decides whether custom content is wanted: without a holder the record's
    // content is ignored, with one the record must supply it.
    if (!_contentNodeHolder) return;
    if (!config.OtherTemplate) throw InvalidOperationException(INVALID_OPERATION_EXCEPTION_MESSAGE);
    engine::GameObject* content = scene()->Instantiate(config.OtherTemplate, _contentNodeHolder->transform());
    // The callback gets the new instance, so what it sets applies to this window's content and not
    // to the template it was made from.
    if (config.BindForOtherTemplate) config.BindForOtherTemplate(*content);
}

std::vector<std::pair<CommonPopup::SelectType, engine::Ref<engine::ui::Button>>>
CommonPopup::CreateButtonNodes(const PopupButtonConfig& button1, const PopupButtonConfig& button2,
                               const ICommonPopupFormatter& formatter,
                               const CommonPopupSoundSettings& soundSettings) {
    // The first button is required, and this is tested before any node is created.
    if (!button1.ButtonTemplate) throw std::invalid_argument(ARGUMENT_EXCEPTION_MESSAGE);
    std::vector<std::pair<SelectType, engine::Ref<engine::ui::Button>>> nodes;
    // The second button's template decides the layout. A lone button is built from the first
    // button's config but answers Button3, so an observer of Button1 hears nothing from a
    // one-button window.
    if (button2.ButtonTemplate) {
        nodes.emplace_back(
            SelectType::Button1,
            CreateButtonNode(button1, SelectType::Button1, formatter.GetButtonText1(button1), soundSettings));
        nodes.emplace_back(
            SelectType::Button2,
            CreateButtonNode(button2, SelectType::Button2, formatter.GetButtonText2(button2), soundSettings));
    } else {
        nodes.emplace_back(
            SelectType::Button3,
            CreateButtonNode(button1, SelectType::Button3, formatter.GetButtonText1(button1), soundSettings));
    }
    return nodes;
}

engine::ui::Button* CommonPopup::CreateButtonNode(const PopupButtonConfig& config, SelectType selectType,
                                                  const std::string& text,
                                                  const CommonPopupSoundSettings& soundSettings) {
    // The holder is looked up before the copy is made, so a missing holder throws without leaving
    // a stray node.
    engine::GameObject* node =
        scene()->Instantiate(config.ButtonTemplate, ButtonHolder(selectType)->transform());
    // The window is still hidden while it is bound, so its parts are searched inactive too.
    if (auto* label = node->GetComponentInChildren<engine::ui::Text>(true)) label->SetText(text);
    auto* button = node->GetComponentInChildren<engine::ui::Button>(true);
    if (!button) {
        throw InvalidOperationException("the button template \"" + config.ButtonTemplate.name() +
                                        "\" has no button");
    }
    CheckButtonSoundOverwritten(button, selectType, soundSettings);
    return button;
}

engine::GameObject* CommonPopup::ButtonHolder(SelectType selectType) const {
    // The enum's values double as indexes, so reordering them would put buttons into the wrong
    // holders. With three holders, Close, which is 3, is out of range and throws.
    const auto index = static_cast<size_t>(selectType);
    if (index >= _buttonHolders.size() || !_buttonHolders[index]) {
        throw InvalidOperationException("the window template has no button holder " + std::to_string(index));
    }
    return _buttonHolders[index].Get();
}

void CommonPopup::CheckButtonSoundOverwritten(engine::ui::Button* button, SelectType selectType,
                                              const CommonPopupSoundSettings& soundSettings) {
    const auto sound = soundSettings.GetSelectButtonSound(selectType);
    // A missing entry and an entry that holds no sound both arrive here as empty, and both leave
    // the button's own sound in place.
    if (!sound || !button) return;
    if (auto* controls = button->GetComponent<ButtonController>()) controls->_soundType = *sound;
}

engine::Routine CommonPopup::Open() {
    gameObject()->SetActive(true);
    std::vector<engine::rx::Observable<SelectType>> clicks;
    for (const auto& [selectType, button] : _buttonNodeSequence) {
        // The list holds engine references, so a button that is gone by now is passed over.
        if (!button) continue;
        const SelectType answer = selectType;
        clicks.push_back(button->OnClickAsObservable().Select([answer](const auto&) { return answer; }));
    }
    if (_closeButton) {
        clicks.push_back(
            _closeButton->OnClickAsObservable().Select([](const auto&) { return SelectType::Close; }));
    }
    // Only answers are passed on: the end of the answers is the window's own end, not its buttons'.
    auto subject = _selectTypeSubject;
    // Setting a new subscription disposes the one before it, so opening again does not report each
    // click twice. The lambda keeps a copy of the subject and not the window, so it holds no
    // pointer to a window that may be destroyed.
    _subscription.Set(engine::rx::Observable<SelectType>::MergeAll(std::move(clicks))
                          .Subscribe([subject](SelectType answer) { subject.OnNext(answer); }));
    co_return;
}

engine::Routine CommonPopup::Close() {
    try {
        // Emptied, not disposed: a disposed SerialDisposable would dispose whatever a later Open
        // sets at once. The subject is not completed here, so observers stay subscribed.
        _subscription.Set({});
        if (auto* self = gameObject(); self && self->IsAlive()) self->SetActive(false);
    } catch (const std::exception& e) {
        // An error while closing is logged and goes no further, so the routine ends normally for
        // whoever awaits it.
        QmDebugger::Log(e.what());
    }
    co_return;
}

engine::rx::Observable<CommonPopup::SelectType> CommonPopup::OnSelectButtonObservable(
    SelectType selectType) const {
    // The filter passes completion on as well, so this stream ends with the window even if its
    // button was not chosen.
    return OnSelectAsObservable().Where([selectType](SelectType answer) { return answer == selectType; });
}
