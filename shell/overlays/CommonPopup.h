#pragma once
// The window of a numbered message: shows its record's title, body and buttons and reports every answer.
// Answering does not close it; whoever asked closes it.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/navigation/Popup.h"
#include "shell/overlays/PopupConfigs.h"

class ICommonPopupFormatter;
class CommonPopupSoundSettings;

class CommonPopup : public Popup {
public:
    // Button1 and Button2 answer a two-button window, Button3 the one button of a one-button window, Close
    // the close button or a tap on the dimming filter.
    enum class SelectType { Button1 = 0, Button2 = 1, Button3 = 2, Close = 3 };

    static constexpr const char* INVALID_OPERATION_EXCEPTION_MESSAGE = "Invalid operation exception! ";
    static constexpr const char* ARGUMENT_EXCEPTION_MESSAGE = "Button 1 Invalid operation exception! ";

    // Set in the window template. The button holders are indexed by answer: Button1, Button2, Button3.
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Text> _content;
    engine::Ref<engine::ui::Text> _contentPro;           // a rich-text body, in templates that use one
    engine::Ref<engine::GameObject> _contentNodeHolder;  // only in templates made for custom content
    std::vector<engine::Ref<engine::GameObject>> _buttonHolders;
    engine::Ref<engine::ui::Button> _closeButton;

    CommonPopup() = default;
    CommonPopup(const CommonPopup&) = delete;
    ~CommonPopup() override;

    // Fills the window from the record, replacing whatever an earlier bind built. A non-empty `bodyText`
    // replaces the formatter's body.
    void BindConfig(const PopupConfigs& config, const ICommonPopupFormatter& formatter,
                    const CommonPopupSoundSettings& soundSettings, const std::string& bodyText);

    // Shows the window and starts passing on the clicks of the buttons built by the last bind.
    engine::Routine Open() override;
    // Stops passing clicks on and hides the window; the pop-up stack destroys it afterwards.
    engine::Routine Close() override;

    // Every answer, until the window is destroyed.
    engine::rx::Observable<SelectType> OnSelectAsObservable() const {
        return _selectTypeSubject.AsObservable();
    }
    engine::rx::Observable<SelectType> OnSelectButtonObservable(SelectType selectType) const;

    // The buttons of the last bind with what each answers.
    const std::vector<std::pair<SelectType, engine::Ref<engine::ui::Button>>>& ButtonNodes() const {
        return _buttonNodeSequence;
    }

    void ClearNodes();
    void CreateNodeTemplate(const PopupConfigs& config);
    std::vector<std::pair<SelectType, engine::Ref<engine::ui::Button>>> CreateButtonNodes(
        const PopupButtonConfig& button1, const PopupButtonConfig& button2,
        const ICommonPopupFormatter& formatter, const CommonPopupSoundSettings& soundSettings);
    engine::ui::Button* CreateButtonNode(const PopupButtonConfig& config, SelectType selectType,
                                         const std::string& text,
                                         const CommonPopupSoundSettings& soundSettings);
    static void CheckButtonSoundOverwritten(engine::ui::Button* button, SelectType selectType,
                                            const CommonPopupSoundSettings& soundSettings);

protected:
    // Hidden from its creation until the pop-up stack shows it.
    void Awake() override;
    void OnDestroy() override;

    engine::rx::Subject<SelectType> _selectTypeSubject;
    engine::rx::SerialDisposable _subscription;
    std::vector<std::pair<SelectType, engine::Ref<engine::ui::Button>>> _buttonNodeSequence;

private:
    void EndAnswers();
    engine::GameObject* ButtonHolder(SelectType selectType) const;
};
