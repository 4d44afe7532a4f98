/*
 * Relays keyboard events and keeps the text-input request and clipboard in one process-wide state.
 * A push goes straight into the matching subject, which the accessors hand out as observables, so
 * nothing is queued here for a later subscriber. The text-input request is only recorded, for the
 * window side to read back.
 */
#include "engine/ui/KeyboardInput.h"

#include "engine/rx/Subject.h"

namespace engine::ui {

namespace {
struct KeyboardState {
    rx::Subject<KeyEvent> keys;
    rx::Subject<std::string> texts;
    rx::Subject<TextEditingEvent> editings;
    bool textInput = false;
    Rect area;
    std::string clipboard;
    std::function<std::string()> getClipboard;
    std::function<void(const std::string&)> setClipboard;
};

// Built on first call, so it can be used during another file's static initialisation.
KeyboardState& State() {
    static KeyboardState state;
    return state;
}
}  // namespace

void KeyboardInput::PushKeyDown(KeyEvent event) {
    State().keys.OnNext(event);
}

void KeyboardInput::PushText(const std::string& utf8) {
    State().texts.OnNext(utf8);
}

void KeyboardInput::PushEditing(TextEditingEvent event) {
    State().editings.OnNext(event);
}

rx::Observable<KeyEvent> KeyboardInput::KeyDowns() {
    return State().keys.AsObservable();
}

rx::Observable<std::string> KeyboardInput::TextInputs() {
    return State().texts.AsObservable();
}

rx::Observable<TextEditingEvent> KeyboardInput::Editings() {
    return State().editings.AsObservable();
}

void KeyboardInput::BeginTextInput(Rect area) {
    State().textInput = true;
    State().area = area;
}

// The area keeps its last value; check textInputActive() before relying on it.
void KeyboardInput::EndTextInput() {
    State().textInput = false;
}

bool KeyboardInput::textInputActive() {
    return State().textInput;
}

Rect KeyboardInput::textInputArea() {
    return State().area;
}

std::string KeyboardInput::GetClipboardText() {
    auto& s = State();
    return s.getClipboard ? s.getClipboard() : s.clipboard;
}

void KeyboardInput::SetClipboardText(const std::string& text) {
    auto& s = State();
    if (s.setClipboard) {
        s.setClipboard(text);
    } else {
        s.clipboard = text;
    }
}

// Each function is tested separately when used, so install or clear both together; with only one
// set, reads and writes would go to different clipboards.
void KeyboardInput::SetClipboardBackend(std::function<std::string()> get,
                                        std::function<void(const std::string&)> set) {
    State().getClipboard = std::move(get);
    State().setClipboard = std::move(set);
}

// An installed clipboard backend stays too.
void KeyboardInput::Reset() {
    auto& s = State();
    s.textInput = false;
    s.area = {};
    s.clipboard.clear();
}

}  // namespace engine::ui
