/*
 * Edits a line or block of text from keyboard, input method and pointer events, and draws its
 * caret and selection. Begin subscribes to the input streams and DeactivateInputField drops them;
 * in between, edits pass through Insert or DeleteSelection to Changed, which stores the text,
 * refreshes the display and notifies. _anchor and _focus are the two ends of the selection, equal
 * when there is just a caret, and count code points, not bytes. Text being composed is kept apart
 * from _text until it is committed. InputCaret reads the same state to draw.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/SimulatedKeyboard.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

bool Control(const KeyEvent& e) {
    return (e.modifiers & (KeyModifier::kControl | KeyModifier::kGui)) != 0;
}

}  // namespace

InputField::InputField() : simulateMobile(TouchScreenKeyboard::simulateMobileDefault()) {}

// Copies the text and the settings. Focus, selection, subscriptions, the caret object,
// textComponent and placeholder don't carry over, so a copy doesn't share a running edit.
InputField::InputField(const InputField& other)
    : Selectable(other),
      lineType(other.lineType),
      readOnly(other.readOnly),
      simulateMobile(other.simulateMobile),
      caretColor(other.caretColor),
      caretWidth(other.caretWidth),
      caretBlinkRate(other.caretBlinkRate),
      selectionColor(other.selectionColor),
      _text(other._text),
      _characterLimit(other._characterLimit) {}

// Decodes the text so it can be indexed by position: an accented letter may take two bytes in
// _text but is one element here.
std::u32string InputField::Chars() const {
    return utf8::ToUtf32(_text);
}

// Line breaks are removed before the limit is applied, so they don't use it up: in a single line
// field with a limit of 4, "ab", a line break and "cd" come out as "abcd". A limit of 0 means
// none.
std::u32string InputField::Limited(std::u32string chars) const {
    std::erase(chars, U'\r');
    if (!multiLine()) std::erase(chars, U'\n');
    if (_characterLimit > 0 && chars.size() > static_cast<std::size_t>(_characterLimit)) {
        chars.resize(static_cast<std::size_t>(_characterLimit));
    }
    return chars;
}

void InputField::SetTextWithoutNotify(std::string text) {
    std::u32string chars = Limited(utf8::ToUtf32(text));
    _text = utf8::FromUtf32(chars);
    // The new text may be shorter, so both ends of the selection are pulled back inside it.
    _anchor = std::min(_anchor, chars.size());
    _focus = std::min(_focus, chars.size());
    UpdateDisplay();
    CheckSize();
}

void InputField::SetText(std::string text) {
    std::string before = _text;
    SetTextWithoutNotify(std::move(text));
    // Compares what was stored, so a text that differs just in removed characters raises no event.
    if (_text != before) _valueChanged.OnNext(_text);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    // Runs the current text through the new limit, which may shorten it and notify.
    SetText(_text);
}

void InputField::SetCaretPosition(std::size_t position) {
    SetSelection(position, position);
}

// The anchor may come after the focus, so users of the pair sort it first. Restarting the blink
// shows the caret at once after a move.
void InputField::SetSelection(std::size_t anchor, std::size_t focus) {
    const std::size_t n = Chars().size();
    _anchor = std::min(anchor, n);
    _focus = std::min(focus, n);
    _blinkStart = Time::unscaledTime();
}

void InputField::Awake() {
    Selectable::Awake();
    UpdateDisplay();
}

void InputField::OnDisable() {
    // Ended before the base class's own work, while the field is still set up, so listeners get
    // the end of the edit.
    DeactivateInputField(EndEditReason::ProgrammaticDeselect);
    Selectable::OnDisable();
}

// Releases the keyboard without the display update or end event that DeactivateInputField gives,
// as the object is going away.
void InputField::OnDestroy() {
    if (_focused) {
        KeyboardInput::EndTextInput();
        TouchScreenKeyboard::Hide(simulateMobile);
        _focused = false;
    }
    _keyboard.Dispose();
}

void InputField::LateUpdate() {
    // Looks again after each frame's updates for height changes that didn't come from an edit
    // here.
    CheckSize();
}

void InputField::ActivateInputField() {
    Begin(BeginEditReason::ProgrammaticSelect, true);
}

void InputField::Begin(BeginEditReason reason, bool selectAll) {
    if (_focused || !isActiveAndEnabled() || !IsInteractable()) return;
    // Set before Select(), because that can lead through OnSelect back into Begin; the check above
    // then stops the second call from subscribing twice.
    _focused = true;
    if (auto* system = EventSystem::current();
        system && system->currentSelectedGameObject() != gameObject()) {
        Select();
    }
    const std::size_t n = Chars().size();
    SetSelection(selectAll ? 0 : _focus, selectAll ? n : _focus);

    // The callbacks hold a Ref and test it, so an event that arrives after the field is gone does
    // nothing.
    Ref<InputField> self(this);
    _keyboard.Add(KeyboardInput::KeyDowns().Subscribe([self](const KeyEvent& e) {
        if (self) self->ProcessKey(e);
    }));
    _keyboard.Add(KeyboardInput::TextInputs().Subscribe([self](const std::string& s) {
        if (self) self->ProcessText(s);
    }));
    _keyboard.Add(KeyboardInput::Editings().Subscribe([self](const TextEditingEvent& e) {
        if (self) self->ProcessComposition(e);
    }));
    Rect area;
    if (RectTransform* rect = dynamic_cast<RectTransform*>(transform())) {
        Rect r = rect->rect();
        Vector3 a = rect->TransformPoint({r.x, r.y}), b = rect->TransformPoint({r.xMax(), r.yMax()});
        // The corners are sorted because a flipped or rotated transform can swap them.
        area = Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    }
    KeyboardInput::BeginTextInput(area);
    // A read-only field shows no touch keyboard but still gets key events, for moving, selecting
    // and copying.
    if (!readOnly) {
        TouchScreenKeyboard::Show(simulateMobile);
        // The simulated keyboard is drawn too, as a phone would show its own.
        if (simulateMobile && scene()) SimulatedKeyboard::In(*scene());
    }

    // Made on the first edit and kept for later ones. It is stretched over the text object because
    // InputCaret measures from its own rectangle with the text's layout positions.
    if (!_caret && textComponent) {
        GameObject* o = scene()->CreateObject("Caret", textComponent->transform());
        RectTransform* rect = o->MakeRect();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        rect->anchoredPosition = {0, 0};
        auto* caret = o->AddComponent<InputCaret>();
        caret->field = this;
        _caret = caret;
    }
    // Sent last, so listeners find the field fully set up.
    _beginEdit.OnNext(reason);
}

void InputField::DeactivateInputField(EndEditReason reason) {
    if (!_focused) return;
    // Cleared first, so a nested call, such as a deselect during the steps below, returns at once
    // and the end event is sent once.
    _focused = false;
    _keyboard.Clear();
    // Uncommitted composition is dropped, so it must be cleared before UpdateDisplay or it would
    // stay on screen.
    _composition.clear();
    _anchor = _focus;
    KeyboardInput::EndTextInput();
    TouchScreenKeyboard::Hide(simulateMobile);
    UpdateDisplay();
    _endEdit.OnNext({_text, reason});
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) {
        Selectable::OnPointerDown(eventData);
        return;
    }
    // Tells OnSelect, if the base call leads there, that the pointer caused it, so the whole text
    // isn't selected. The Begin after it covers a field that was already selected, and does
    // nothing if editing has started.
    _selectingByPointer = true;
    Selectable::OnPointerDown(eventData);
    _selectingByPointer = false;
    Begin(BeginEditReason::UserSelect, false);
    // Placed after Begin, which sets its own selection.
    if (_focused) SetCaretPosition(IndexAtScreen(eventData));
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    Begin(_selectingByPointer ? BeginEditReason::UserSelect : BeginEditReason::ProgrammaticSelect,
          !_selectingByPointer);
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField(EndEditReason::UserDeselect);
}

std::size_t InputField::IndexAtScreen(const PointerEventData& eventData) const {
    Text* t = textComponent.Get();
    if (!t) return _focus;
    Vector3 at = eventData.pointerCurrentRaycast.isValid() ? eventData.pointerCurrentRaycast.worldPosition
                                                           : Vector3(eventData.position);
    Vector3 local = t->transform()->InverseTransformPoint(at);
    Rect r = t->rectTransform()->rect();
    const float scale = t->pixelsPerUnit();
    // Layout positions are whole pixels counted down from the top left, while local ones are units
    // counted upwards, hence the flipped y. At a scale of 2, a point 20 units in from the left is
    // pixel 40.
    std::size_t index = t->layout().IndexAt({static_cast<int>(std::lround((local.x - r.x) * scale)),
                                             static_cast<int>(std::lround((r.yMax() - local.y) * scale))});
    // The layout may also hold composed characters that aren't in the stored text.
    return std::min(index, Chars().size());
}

// Callers set _anchor and _focus for the new text first, since the display update and the
// listeners already read them.
void InputField::Changed(std::u32string chars) {
    _text = utf8::FromUtf32(chars);
    _blinkStart = Time::unscaledTime();
    UpdateDisplay();
    _valueChanged.OnNext(_text);
    CheckSize();
}

void InputField::DeleteSelection() {
    std::u32string chars = Chars();
    const std::size_t from = std::min(_anchor, _focus), to = std::max(_anchor, _focus);
    chars.erase(from, to - from);
    _anchor = _focus = from;
    Changed(std::move(chars));
}

void InputField::Insert(std::u32string inserted) {
    if (readOnly || !_focused) return;
    std::erase(inserted, U'\r');
    if (!multiLine()) std::erase(inserted, U'\n');
    std::u32string chars = Chars();
    const std::size_t from = std::min(_anchor, _focus), to = std::max(_anchor, _focus);
    chars.erase(from, to - from);
    if (_characterLimit > 0) {
        // Room is counted after the selection is removed: with a limit of 10, 8 characters and 3
        // selected, 5 remain and 5 fit. The std::min keeps the unsigned subtraction from wrapping
        // when the text is already over the limit. What doesn't fit is cut off.
        std::size_t room = static_cast<std::size_t>(_characterLimit) -
                           std::min(chars.size(), static_cast<std::size_t>(_characterLimit));
        if (inserted.size() > room) inserted.resize(room);
    }
    // With a selection, an empty insert still goes on and deletes it.
    if (inserted.empty() && from == to) return;
    chars.insert(from, inserted);
    _anchor = _focus = from + inserted.size();
    Changed(std::move(chars));
}

void InputField::MoveTo(std::size_t position, bool extend) {
    // Callers may pass one past the end, as the Right key does.
    position = std::min(position, Chars().size());
    _focus = position;
    if (!extend) _anchor = position;
    _blinkStart = Time::unscaledTime();
}

// Finds the position one laid-out line up or down at the same x. Up from the first line goes to
// the start, down from the last to the end. During composition the layout holds extra characters
// and its indices don't match the text, so it goes to the ends too.
std::size_t InputField::LineStep(int direction) const {
    const std::size_t n = Chars().size();
    Text* t = textComponent.Get();
    if (!t || !_composition.empty()) return direction < 0 ? 0 : n;
    const TextLayout& layout = t->layout();
    if (layout.lines().empty()) return direction < 0 ? 0 : n;
    Vector2Int caret = layout.CaretPosition(_focus);
    std::size_t line = 0;
    // Line tops are relative to blockTop. With two lines of height 20 from 0, a caret at y 20 is
    // past the first line's bottom and belongs to the second.
    while (line + 1 < layout.lines().size() &&
           caret.y >= layout.blockTop() + layout.lines()[line].top + layout.lines()[line].height) {
        ++line;
    }
    if (direction < 0 && line == 0) return 0;
    if (direction > 0 && line + 1 >= layout.lines().size()) return n;
    const LaidLine& next = layout.lines()[direction < 0 ? line - 1 : line + 1];
    return std::min(layout.IndexAt({caret.x, layout.blockTop() + next.top}), n);
}

void InputField::ProcessKey(const KeyEvent& key) {
    if (!_focused) return;
    const bool shift = (key.modifiers & KeyModifier::kShift) != 0;
    const std::u32string chars = Chars();
    const std::size_t from = std::min(_anchor, _focus), to = std::max(_anchor, _focus);
    switch (key.key) {
        case Key::Backspace:
            if (readOnly) return;
            if (HasSelection()) {
                DeleteSelection();
            } else if (_focus > 0) {
                // Selects the one character before the caret, so a single deletion takes the same
                // path as a selection.
                SetSelection(_focus - 1, _focus);
                DeleteSelection();
            }
            return;
        case Key::Delete:
            if (readOnly) return;
            if (HasSelection()) {
                DeleteSelection();
            } else if (_focus < chars.size()) {
                SetSelection(_focus, _focus + 1);
                DeleteSelection();
            }
            return;
        case Key::Left:
            // Without shift, a selection first collapses to its near edge and the caret goes no
            // further.
            if (HasSelection() && !shift) return MoveTo(from, false);
            return MoveTo(_focus > 0 ? _focus - 1 : 0, shift);
        case Key::Right:
            if (HasSelection() && !shift) return MoveTo(to, false);
            return MoveTo(_focus + 1, shift);
        case Key::Home: {
            // Goes back to just after the previous newline: at the end of "ab", newline, "cd" the
            // caret moves from 5 to 3. Wrapped lines don't count as breaks here.
            std::size_t start = _focus;
            while (start > 0 && chars[start - 1] != U'\n') --start;
            return MoveTo(Control(key) ? 0 : start, shift);
        }
        case Key::End: {
            std::size_t end = _focus;
            while (end < chars.size() && chars[end] != U'\n') ++end;
            return MoveTo(Control(key) ? chars.size() : end, shift);
        }
        case Key::Up:
        case Key::Down:
            return MoveTo(
                multiLine() ? LineStep(key.key == Key::Up ? -1 : 1) : (key.key == Key::Up ? 0 : chars.size()),
                shift);
        case Key::A:
            if (Control(key)) SetSelection(0, chars.size());
            return;
        case Key::C:
        case Key::X:
            if (!Control(key) || !HasSelection()) return;
            KeyboardInput::SetClipboardText(utf8::FromUtf32(chars.substr(from, to - from)));
            // Cutting from a read-only field still copies.
            if (key.key == Key::X && !readOnly) DeleteSelection();
            return;
        case Key::V:
            if (Control(key)) Insert(utf8::ToUtf32(KeyboardInput::GetClipboardText()));
            return;
        case Key::Return:
        case Key::KeypadEnter:
            // Return adds a line in this one line type, and ends the edit in the others or when
            // read-only.
            if (lineType == LineType::MultiLineNewline && !readOnly) {
                Insert(U"\n");
            } else {
                DeactivateInputField(EndEditReason::KeyboardDone);
            }
            return;
        case Key::Escape:
            // The text typed so far stays; listeners can tell a cancel by the reason.
            DeactivateInputField(EndEditReason::KeyboardCancel);
            return;
        default:
            return;
    }
}

void InputField::ProcessText(const std::string& utf8) {
    if (!_focused) return;
    // Cleared before the insert, so the committed text isn't shown together with its composition.
    _composition.clear();
    Insert(utf8::ToUtf32(utf8));
    // Insert may return without touching the display, for example at the character limit, and the
    // old composition would then stay visible.
    UpdateDisplay();
}

void InputField::ProcessComposition(const TextEditingEvent& editing) {
    if (!_focused || readOnly) return;
    _composition = editing.composition;
    _compositionCursor = std::clamp(editing.cursor, 0, static_cast<int>(utf8::Length(_composition)));
    UpdateDisplay();
    CheckSize();
}

void InputField::UpdateDisplay() {
    Text* t = textComponent.Get();
    std::string shown = _text;
    if (!_composition.empty()) {
        std::u32string chars = Chars();
        std::u32string composed = utf8::ToUtf32(_composition);
        // Shown at the caret in a copy: "ab" with the caret at 1 and "xy" being composed displays
        // "axyb", while _text stays "ab".
        chars.insert(std::min(_focus, chars.size()), composed);
        shown = utf8::FromUtf32(chars);
    }
    if (t) {
        // Typed markup has to appear as plain characters, so that layout indices match the text's
        // positions.
        t->SetSupportRichText(false);
        t->SetText(shown);
    }
    // Tests the shown text, so the placeholder goes away as soon as composing starts.
    if (Graphic* p = placeholder.Get()) p->SetEnabled(shown.empty());
}

void InputField::CheckSize() {
    Text* t = textComponent.Get();
    if (!t || !t->rectTransform()) return;
    // An empty text has no lines and so no height; laying it out anyway would set up the fonts (fontconfig's
    // start-up, some milliseconds) for a field nobody has typed in yet, in every scene that holds the chat.
    const float height = t->text().empty() ? 0.0f : t->preferredHeight();
    if (height == _lastHeight) return;
    // A negative _lastHeight means nothing has been measured yet; the first height is recorded
    // without an event.
    const bool first = _lastHeight < 0;
    _lastHeight = height;
    if (!first) _sizeChanged.OnNext({t->rectTransform()->rect().width, height});
}

void InputCaret::OnPopulateQuads(QuadBuilder& quads) const {
    const InputField* f = field.Get();
    const Text* t = f ? f->textComponent.Get() : nullptr;
    if (!f || !f->_focused || !t) return;
    const TextLayout& layout = t->layout();
    const float scale = t->pixelsPerUnit();
    const Rect r = quads.space().rect();
    auto local = [&](int x, int y, int w, int h) {
        // Turns layout pixels, counted down from the top, into a local rectangle: at a scale of 2,
        // a box at y 10 with height 20 has its bottom edge 15 units below the top.
        return Rect(r.x + x / scale, r.yMax() - (y + h) / scale, w / scale, h / scale);
    };
    const std::size_t offset = f->_composition.empty() ? 0 : static_cast<std::size_t>(f->_compositionCursor);
    const std::size_t from = std::min(f->_anchor, f->_focus), to = std::max(f->_anchor, f->_focus);
    if (from != to && f->_composition.empty()) {
        const auto& chars = layout.chars();
        // Makes one rectangle per line: j runs to the end of the selection or the line, and i goes
        // on from there. A run with no width is still drawn 1 pixel wide.
        for (std::size_t i = from; i < to && i < chars.size();) {
            const LaidLine& line = layout.lines()[static_cast<size_t>(chars[i].line)];
            const Vector2Int start = layout.CaretPosition(i);
            int width = 0;
            std::size_t j = i;
            for (; j < to && j < chars.size() && chars[j].line == chars[i].line; ++j)
                width += chars[j].advance;
            quads.Add(nullptr, {}, local(start.x, start.y, std::max(width, 1), line.height),
                      f->selectionColor);
            i = j;
        }
        return;
    }
    if (f->caretBlinkRate > 0) {
        const double period = 1.0 / f->caretBlinkRate;
        // The caret shows in the first half of each period: a rate of 2 gives a period of 0.5
        // seconds, with 0.25 visible. Edits and moves reset _blinkStart, which starts a visible
        // half.
        if (std::fmod(Time::unscaledTime() - f->_blinkStart, period) >= period / 2) return;
    }
    // The layout contains the composed text at _focus, so the caret is moved on by the cursor's
    // place in it.
    const std::size_t index = std::min(f->_focus + offset, layout.chars().size());
    Vector2Int at = layout.CaretPosition(index);
    int height = 0;
    if (!layout.lines().empty()) {
        const LaidLine& line = index < layout.chars().size()
                                   ? layout.lines()[static_cast<size_t>(layout.chars()[index].line)]
                                   : layout.lines().back();
        height = line.height;
    }
    // Without a laid-out line there is no height to take, so it comes from the first font's line
    // skip, or from the font size when there are no fonts.
    if (height == 0) {
        const auto& fonts = layout.settings().fonts;
        const int px = std::max(1, static_cast<int>(std::lround(t->fontSize() * scale)));
        height = fonts.empty() ? px : fonts[0]->Metrics(px, false).lineSkip;
        if (layout.lines().empty()) {
            const int rectH = static_cast<int>(std::lround(r.height * scale));
            // With no lines the vertical alignment is worked out here. An alignment value of 4
            // gives row 1, so a height of 20 in 60 pixels starts at (60 - 20) * 1 * 0.5 = 20.
            at.y = static_cast<int>(
                std::floor((rectH - height) * (static_cast<int>(t->alignment()) / 3) * 0.5f));
        }
    }
    // At least one pixel, so a thin caret doesn't vanish at a small scale.
    const int width = std::max(1, static_cast<int>(std::lround(f->caretWidth * scale)));
    quads.Add(nullptr, {}, local(at.x, at.y, width, height), f->caretColor);
}

}  // namespace engine::ui
