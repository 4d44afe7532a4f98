#pragma once
// A play file: the steps a player would take, read from a text file and played into the running client
// through the scripted pointer and the keyboard input, the paths a window's mouse and keys take, so a
// headless run reaches any page a player can. One step a line; `#` starts a comment line:
//   tap NAME                 the first shown, tappable object whose name, or path of names, ends with NAME
//   tap-world NAME           the same for an object of the room (a pot, a door): one with a collider that
//                            answers presses, seen by the main camera, with no interface over it;
//                            NAME#N is the Nth room object of that name (from 1), for objects that share one
//   tap? NAME [SECONDS]      tap NAME only if it is shown within SECONDS (default 5 s), once it has stood
//                            half a second; else go on (a greeting a player may or may not get)
//   hold NAME SECONDS        press on NAME, keep the press that long, release (a watering can's hold)
//   type TEXT                the rest of the line, into the field that has the focus
//   key [ctrl+|shift+|alt+|gui+]NAME   one key press (Return, Escape, Tab, Backspace, Left, A, ...)
//   wait SECONDS             let the game run that long
//   until NAME [SECONDS]     wait until NAME is shown and tappable (default 20 s)
//   drag NAME DX DY          press on NAME, move by DX, DY screen pixels (y up), release
//   open SCREEN              queue the registered window of that screen (its description's class name),
//                            for a window whose own way in is not built yet
//   join ROOM                ask the server to join the public room of that id, for a room whose own way in
//                            is not built yet
//   join-home                ask the server to join the player's own home, as the way home asks
//   screenshot FILE          write the frame as a PNG
// tap, type and drag wait for their target as until does, with the default time. Seconds are the frame
// clock's (the delta each frame is stepped with), which follows real time headless as in a window.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/KeyboardInput.h"
#include "engine/ui/PointerInput.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

struct PlayStep {
    enum class Kind {
        Tap,
        Type,
        Key,
        Wait,
        Until,
        Drag,
        Open,
        Join,
        JoinHome,
        Screenshot,
        TapWorld,
        TapIfShown,
        Hold,
        Walk
    };
    Kind StepKind = Kind::Wait;
    int Line = 0;
    // tap, tap-world, tap?, hold, until, drag: the object's name or path; type: the text; open: the screen;
    // join: the room id; screenshot: the file; walk: "left" or "right".
    std::string Text;
    engine::ui::KeyEvent KeyPress;
    // wait: how long; tap, tap-world, tap?, type, until, drag: how long to wait for the target; hold: how
    // long the press is held (its target is waited for as a tap's); walk: how long the touch is held.
    double Seconds = 0;
    engine::Vector2 Delta;
};

struct PlayFile {
    static constexpr double DefaultTimeoutSeconds = 20;
    // How long tap? looks for a window that may not come.
    static constexpr double DefaultMaybeSeconds = 5;

    std::string Name;  // as given, for messages
    std::vector<PlayStep> Steps;

    // The steps of `text`; none, with "NAME:LINE: why" in `error`, when a line is no step.
    static std::optional<PlayFile> Parse(std::string_view text, const std::string& name, std::string* error);
    static std::optional<PlayFile> Load(const std::filesystem::path& file, std::string* error);
};

class Autoplay {
public:
    // The exit code of a run whose step timed out.
    static constexpr int TimedOutExitCode = 3;

    enum class Outcome { Playing, Finished, TimedOut, Failed };

    explicit Autoplay(PlayFile play);
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Once a frame, after the scene stepped by `deltaSeconds`: looks at the frame and queues the next input,
    // which the scene takes at its next step.
    Outcome Advance(engine::Scene& scene, float deltaSeconds);
    // Why a step timed out or failed: "NAME:LINE: ...".
    const std::string& Message() const { return _message; }
    // The line of the step being played; 0 once finished.
    int CurrentLine() const;

    // The shown, tappable object of `scene` whose path ends with `name` ("ButtonYes", "Panel/ButtonYes"),
    // first in depth-first order, and the screen point a tap on it goes to; nullptr when none.
    static engine::GameObject* FindTappable(const engine::Scene& scene, std::string_view name,
                                            engine::Vector2* centre = nullptr);

    // The active room object of `scene` whose path ends with `name` that a press at its collider's centre
    // would reach (the first collider there that answers presses is its own, the main camera shows the
    // point and no interface lies over it), first in depth-first order, and that screen point; else nullptr.
    // `name` ending in #N asks for the Nth object of that name in depth-first order, reachable or not.
    static engine::GameObject* FindWorldTappable(const engine::Scene& scene, std::string_view name,
                                                 engine::Vector2* screenPoint = nullptr);
    // The own avatar once it stands in a room, and the screen point a touch that walks it left or right
    // goes to: level with it, near that edge of the screen, where no interface lies; else nullptr.
    static engine::GameObject* WalkTouch(bool left, engine::Vector2* screenPoint);

private:
    // The step's target once it can be tapped.
    engine::GameObject* Target(const engine::Scene& scene, const PlayStep& step);
    Outcome TimeOut(const PlayStep& step, const std::string& waitedFor);
    void NextStep();

    PlayFile _play;
    size_t _index = 0;
    double _stepSeconds = 0;     // since the current step began
    double _sinceLookup = 1e9;   // since the target was last looked for
    int _phase = 0;              // tap, tap?, hold and drag: how far the press has gone
    double _phaseSeconds = 0;    // tap? and hold: when the current phase began, on the step's clock
    engine::Vector2 _pressedAt;  // tap and drag
    engine::ui::ScriptedInput _input;
    std::string _message;
};
