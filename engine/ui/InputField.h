#pragma once
// A text input field: its text shows in a Text child (rich text off, so whatever is typed shows as typed),
// a placeholder graphic shows while it is empty, a caret and the selection draw over it while it is
// focused. A press on it, Select() or ActivateInputField() focuses it; it then takes the keyboard
// (KeyboardInput: typed and pasted text, the input method's composition, editing keys) and, on a phone or
// when it simulates one, shows the on-screen keyboard (TouchScreenKeyboard). Losing the selection,
// DeactivateInputField, Return in a single-line field (the keyboard's "done") or Escape ends editing.
//
// Streams: the value after each change; begin and end of editing with the reason; the laid-out size of
// the text whenever its height changes (a chat input grows line by line and the panel follows).

#include <cstddef>
#include <string>

#include "engine/core/Math.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/KeyboardInput.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

enum class LineType {
    SingleLine,
    // Several lines wrap; Return ends editing.
    MultiLineSubmit,
    // Several lines; Return inserts a line feed.
    MultiLineNewline,
};

enum class BeginEditReason { UserSelect, ProgrammaticSelect };
enum class EndEditReason { UserDeselect, ProgrammaticDeselect, KeyboardDone, KeyboardCancel };

struct EndEditEvent {
    std::string text;
    EndEditReason reason;
};

class InputField : public Selectable {
public:
    InputField();
    InputField(const InputField& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<InputField>(*this); }

    // The text and the graphic shown while the field is empty (usually a grey Text).
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

    const std::string& text() const { return _text; }
    // Cut to the character limit (and to one line for a single-line field); announces a change.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    // Code points; 0 for none. Lowering it cuts the text.
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    LineType lineType = LineType::SingleLine;
    bool multiLine() const { return lineType != LineType::SingleLine; }
    // Focusable, selectable and copyable, never edited by the keyboard.
    bool readOnly = false;
    // Acts as on a phone even on a desktop: shows the simulated on-screen keyboard while editing. Starts as
    // TouchScreenKeyboard::simulateMobileDefault().
    bool simulateMobile = false;

    Color caretColor = {0.2f, 0.2f, 0.2f, 1};
    float caretWidth = 1;  // canvas units
    // Full blinks a second; 0 keeps the caret on.
    float caretBlinkRate = 0.85f;
    Color selectionColor = {168 / 255.0f, 206 / 255.0f, 1, 192 / 255.0f};

    bool isFocused() const { return _focused; }
    // Focuses the field (when it is active and interactable) and selects its whole text.
    void ActivateInputField();
    void DeactivateInputField(EndEditReason reason = EndEditReason::ProgrammaticDeselect);

    // Code points; the anchor is where the selection began, the focus where the caret is.
    std::size_t caretPosition() const { return _focus; }
    void SetCaretPosition(std::size_t position);
    std::size_t selectionAnchorPosition() const { return _anchor; }
    std::size_t selectionFocusPosition() const { return _focus; }
    void SetSelection(std::size_t anchor, std::size_t focus);
    // The input method's uncommitted text, shown at the caret.
    const std::string& compositionString() const { return _composition; }

    rx::Observable<std::string> OnValueChanged() const { return _valueChanged; }
    rx::Observable<BeginEditReason> OnBeginEdit() const { return _beginEdit; }
    rx::Observable<EndEditEvent> OnEndEdit() const { return _endEdit; }
    // The text's laid-out size (canvas units: its width, and the height its lines take) when the height
    // changes.
    rx::Observable<Vector2> OnSizeChanged() const { return _sizeChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    // Editing as the keyboard drives it; public so a platform keyboard can call it directly.
    void ProcessKey(const KeyEvent& key);
    void ProcessText(const std::string& utf8);
    void ProcessComposition(const TextEditingEvent& editing);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    friend class InputCaret;

    void Begin(BeginEditReason reason, bool selectAll);
    void Insert(std::u32string chars);
    void DeleteSelection();
    bool HasSelection() const { return _anchor != _focus; }
    void MoveTo(std::size_t position, bool extend);
    void Changed(std::u32string chars);
    void UpdateDisplay();
    void CheckSize();
    std::size_t LineStep(int direction) const;
    std::u32string Chars() const;
    std::u32string Limited(std::u32string chars) const;
    std::size_t IndexAtScreen(const PointerEventData& eventData) const;

    std::string _text;
    int _characterLimit = 0;
    bool _focused = false;
    bool _selectingByPointer = false;
    std::size_t _anchor = 0, _focus = 0;
    std::string _composition;
    int _compositionCursor = 0;
    double _blinkStart = 0;
    float _lastHeight = -1;
    Ref<Graphic> _caret;
    rx::CompositeDisposable _keyboard;

    rx::Subject<std::string> _valueChanged;
    rx::Subject<BeginEditReason> _beginEdit;
    rx::Subject<EndEditEvent> _endEdit;
    rx::Subject<Vector2> _sizeChanged;
};

// The caret and selection of a focused field, drawn over its text (made by the field as a child of the
// text's object).
class InputCaret : public Graphic {
public:
    InputCaret() { raycastTarget = false; }
    Ref<InputField> field;

protected:
    void OnPopulateQuads(QuadBuilder& quads) const override;
};

}  // namespace engine::ui
