#pragma once
// Keyboard input for text fields: key presses, committed text and the input method's composition, pushed by
// the window backend (SDL_KEYDOWN, SDL_TEXTINPUT, SDL_TEXTEDITING) or by tests, and delivered at once to
// whoever subscribed (the focused field). A field asks for text input while it is focused; the window then
// turns SDL's text input on and places the candidate window over the field. The clipboard is SDL's in the
// window and a plain text in memory otherwise. Main thread only.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/rx/Observable.h"

namespace engine::ui {

enum class Key {
    Unknown,
    Return,
    KeypadEnter,
    Backspace,
    Delete,
    Tab,
    Escape,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    A,
    C,
    V,
    X,
    Y,
    Z,
};

namespace KeyModifier {
inline constexpr unsigned kNone = 0;
inline constexpr unsigned kShift = 1;
inline constexpr unsigned kControl = 2;
inline constexpr unsigned kAlt = 4;
// The command key (macOS) or the Windows key.
inline constexpr unsigned kGui = 8;
}  // namespace KeyModifier

struct KeyEvent {
    Key key = Key::Unknown;
    unsigned modifiers = KeyModifier::kNone;
    bool repeat = false;
};

// The input method's text being composed (not yet committed), with the cursor and selection inside it in
// code points.
struct TextEditingEvent {
    std::string composition;
    int cursor = 0;
    int selectionLength = 0;
};

class KeyboardInput {
public:
    static void PushKeyDown(KeyEvent event);
    // Committed UTF-8 text (a typed character, a pasted or composed word).
    static void PushText(const std::string& utf8);
    static void PushEditing(TextEditingEvent event);

    static rx::Observable<KeyEvent> KeyDowns();
    static rx::Observable<std::string> TextInputs();
    static rx::Observable<TextEditingEvent> Editings();

    // The focused field wants text input over `area` (screen pixels, y up).
    static void BeginTextInput(Rect area);
    static void EndTextInput();
    static bool textInputActive();
    static Rect textInputArea();

    static std::string GetClipboardText();
    static void SetClipboardText(const std::string& text);
    // The window installs SDL's clipboard; empty functions go back to the in-memory one.
    static void SetClipboardBackend(std::function<std::string()> get,
                                    std::function<void(const std::string&)> set);

    // Forgets the text-input request and the in-memory clipboard (tests); subscriptions stay.
    static void Reset();
};

}  // namespace engine::ui
