#pragma once
// The pointer input as the game reads it: touches with their phases, and the primary pointer (the mouse,
// or on a touch screen the first finger down) as button 0. Raw events come from the window backend (SDL
// mouse and finger events) or from a ScriptedInput in tests; they queue and take effect at the start of the
// next frame, when the event system advances the input (Input::NextFrame). Each contact changes phase at
// most once a frame, so a press and release that arrive together still show as began, then ended.
// Positions are screen pixels from the lower-left corner. Main thread only.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/KeyboardInput.h"

namespace engine::ui {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // 0 for the mouse, 1 and up for fingers, stable while the contact lasts.
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Contacts of this frame: down, or ended this frame.
    static int touchCount();
    // Throws std::out_of_range outside 0..touchCount()-1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // The primary pointer's position: the primary contact's while one is down, else where the last contact
    // was.
    static Vector2 mousePosition();
    // Button 0 is the primary contact; other buttons are never down.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Wheel movement of this frame, and the pointer position it happened at.
    static Vector2 mouseScrollDelta();

    // Raw events, applied at the next frame.
    static void PushDown(int fingerId, Vector2 position);
    static void PushMove(int fingerId, Vector2 position);
    static void PushUp(int fingerId, Vector2 position);
    static void PushCancel(int fingerId);
    static void PushScroll(Vector2 delta, Vector2 position);

    // Advances one frame: drops contacts that ended last frame, applies queued events. The event system
    // calls it once a frame; calling it twice in a frame advances twice.
    static void NextFrame();
    // Forgets every contact and queued event (tests, scene teardown).
    static void Reset();
};

// Scripts the pointer for tests and play files: each call queues raw events for the next frame. Keys and
// typed text go to the keyboard input, which hands them to the focused field at once, as a window does.
class ScriptedInput {
public:
    ScriptedInput() { Input::Reset(); }
    ~ScriptedInput() { Input::Reset(); }
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    void Press(Vector2 at, int fingerId = 0) { Input::PushDown(fingerId, at); }
    void MoveTo(Vector2 at, int fingerId = 0) { Input::PushMove(fingerId, at); }
    // Releases where the contact is now, or at `at`.
    void Release(int fingerId = 0);
    void ReleaseAt(Vector2 at, int fingerId = 0) { Input::PushUp(fingerId, at); }
    void Cancel(int fingerId = 0) { Input::PushCancel(fingerId); }
    void Scroll(Vector2 delta, Vector2 at) { Input::PushScroll(delta, at); }
    void Type(const std::string& utf8) { KeyboardInput::PushText(utf8); }
    void PressKey(KeyEvent key) { KeyboardInput::PushKeyDown(key); }
};

}  // namespace engine::ui
