/*
 * Turns a text script into steps and plays them against a running scene as pointer and key input.
 * Parse makes one step of each meaningful line or fails with the place and reason; Advance, called
 * frame by frame, then works through them with a step index, a phase within the step and timers
 * that NextStep resets together. Steps aimed at an object go through Target, which leaves the
 * press point in _pressedAt for the release in a later frame. The lookups accept only what a press
 * would reach, so a step waits while something covers its target.
 */
#include "shell/Autoplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "net/SocketHandler.h"
#include "shell/navigation/Windows.h"
#include "world/GameController.h"

namespace {

using engine::ui::Key;
namespace KeyModifier = engine::ui::KeyModifier;

// A drag moves over this many frames, so it passes the drag threshold as a finger would.
constexpr int kDragFrames = 12;
// Looking a name up walks the scene, so a waiting step looks a few times a second, not every frame.
constexpr double kLookupSeconds = 0.1;
// tap? lets a window stand this long before it is tapped, as its opening settles and a player reads it.
constexpr double kStandSeconds = 0.5;

// Strips blanks and tabs only; a carriage return is taken off by Parse beforehand. An all-blank
// text has to leave early, because find_first_not_of gives npos for it and substr would throw.
std::string_view Trim(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, and bytes above 127 are negative where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The whole text has to be a number: "1.5" gives 1.5, while "1.5s", "+2" and an empty text give
// nothing.
std::optional<double> Number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads inf and nan, hence the finite check; an infinite wait would never end.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Takes the last blank-separated word off `text` when it is a number.
std::optional<double> TakeTrailingNumber(std::string_view& text) {
    // A text of one word is left alone even when it is a number, so "until 5" waits for an object
    // named 5. "until Shop 5" leaves "Shop" and gives 5. A last word that is no number leaves the
    // text as it was.
    const size_t blank = text.find_last_of(" \t");
    if (blank == std::string_view::npos) return std::nullopt;
    auto value = Number(text.substr(blank + 1));
    if (value) text = Trim(text.substr(0, blank));
    return value;
}

// Takes the modifier prefixes off the front and then needs an exact key name for what is left, in
// any letter case: "Ctrl+Shift+Z" gives Z with two modifier bits set.
std::optional<engine::ui::KeyEvent> ParseKey(std::string_view text) {
    static const std::pair<std::string_view, Key> kKeys[] = {
        {"return", Key::Return},
        {"enter", Key::Return},
        {"keypadenter", Key::KeypadEnter},
        {"backspace", Key::Backspace},
        {"delete", Key::Delete},
        {"tab", Key::Tab},
        {"escape", Key::Escape},
        {"left", Key::Left},
        {"right", Key::Right},
        {"up", Key::Up},
        {"down", Key::Down},
        {"home", Key::Home},
        {"end", Key::End},
        {"pageup", Key::PageUp},
        {"pagedown", Key::PageDown},
        {"a", Key::A},
        {"c", Key::C},
        {"v", Key::V},
        {"x", Key::X},
        {"y", Key::Y},
        {"z", Key::Z},
    };
    static const std::pair<std::string_view, unsigned> kModifiers[] = {{"ctrl+", KeyModifier::kControl},
                                                                       {"shift+", KeyModifier::kShift},
                                                                       {"alt+", KeyModifier::kAlt},
                                                                       {"gui+", KeyModifier::kGui}};
    std::string name = Lower(text);
    engine::ui::KeyEvent event;
    // One pass tests each prefix once in table order, so passes repeat until one removes nothing.
    // For "shift+ctrl+a" the first pass takes "shift+" and only the second finds "ctrl+".
    for (bool more = true; more;) {
        more = false;
        for (const auto& [prefix, bit] : kModifiers) {
            if (name.starts_with(prefix)) {
                event.modifiers |= bit;
                name.erase(0, prefix.size());
                more = true;
            }
        }
    }
    for (const auto& [keyName, key] : kKeys) {
        if (name == keyName) {
            event.key = key;
            return event;
        }
    }
    return std::nullopt;
}

// One line into a step; the reason when it is none.
std::optional<PlayStep> ParseLine(std::string_view line, int number, std::string& why) {
    PlayStep step;
    step.Line = number;
    // With no blank in the line substr(0, npos) takes all of it as the verb and rest stays empty;
    // the branches decide whether that is allowed.
    const size_t blank = line.find_first_of(" \t");
    const std::string_view verb = line.substr(0, blank);
    std::string_view rest = blank == std::string_view::npos ? std::string_view{} : Trim(line.substr(blank));
    auto fail = [&why](std::string reason) -> std::optional<PlayStep> {
        why = std::move(reason);
        return std::nullopt;
    };
    const std::string verbText(verb);
    if (verb == "tap" || verb == "until" || verb == "tap-world") {
        step.StepKind = verb == "tap"         ? PlayStep::Kind::Tap
                        : verb == "tap-world" ? PlayStep::Kind::TapWorld
                                              : PlayStep::Kind::Until;
        step.Seconds = PlayFile::DefaultTimeoutSeconds;
        // For tap and tap-world a number at the end stays part of the name: "tap Slot 3" looks for
        // an object called "Slot 3", while "until Slot 3" looks for "Slot" for 3 seconds.
        if (verb == "until") {
            if (auto seconds = TakeTrailingNumber(rest)) {
                if (*seconds <= 0) return fail("until waits a number of seconds above 0");
                step.Seconds = *seconds;
            }
        }
        if (rest.empty()) return fail(verbText + " needs the name of an object");
        step.Text = std::string(rest);
    } else if (verb == "tap?") {
        step.StepKind = PlayStep::Kind::TapIfShown;
        step.Seconds = PlayFile::DefaultMaybeSeconds;
        if (auto seconds = TakeTrailingNumber(rest)) {
            if (*seconds <= 0) return fail("tap? looks for a number of seconds above 0");
            step.Seconds = *seconds;
        }
        if (rest.empty()) return fail("tap? needs the name of an object");
        step.Text = std::string(rest);
    } else if (verb == "hold") {
        step.StepKind = PlayStep::Kind::Hold;
        auto seconds = TakeTrailingNumber(rest);
        if (!seconds || *seconds <= 0 || rest.empty())
            return fail("hold takes a name and the seconds the press is held (hold ButtonWater 3)");
        // The length of the press, not the time to look for the object; Advance uses the default
        // timeout for the search.
        step.Seconds = *seconds;
        step.Text = std::string(rest);
    } else if (verb == "walk") {
        step.StepKind = PlayStep::Kind::Walk;
        auto seconds = TakeTrailingNumber(rest);
        // The number has been taken off by now, so rest must be the bare direction word, in lower
        // case.
        if (!seconds || *seconds <= 0 || (rest != "left" && rest != "right"))
            return fail("walk takes left or right and the seconds the touch is held (walk left 2)");
        step.Seconds = *seconds;
        step.Text = std::string(rest);
    } else if (verb == "type") {
        step.StepKind = PlayStep::Kind::Type;
        step.Seconds = PlayFile::DefaultTimeoutSeconds;
        if (rest.empty()) return fail("type needs the text to type");
        step.Text = std::string(rest);
    } else if (verb == "key") {
        step.StepKind = PlayStep::Kind::Key;
        auto key = ParseKey(rest);
        if (!key)
            return fail(
                "key \"" + std::string(rest) +
                "\" is none of Return, Enter, KeypadEnter, Backspace, Delete, Tab, Escape, Left, Right, "
                "Up, Down, Home, End, PageUp, PageDown, A, C, V, X, Y, Z (with ctrl+, shift+, alt+, "
                "gui+)");
        step.KeyPress = *key;
    } else if (verb == "wait") {
        step.StepKind = PlayStep::Kind::Wait;
        auto seconds = Number(rest);
        // Zero is allowed here, unlike in until, tap?, hold and walk; such a wait is over as soon
        // as it is reached.
        if (!seconds || *seconds < 0) return fail("wait takes a number of seconds (wait 1.5)");
        step.Seconds = *seconds;
    } else if (verb == "drag") {
        step.StepKind = PlayStep::Kind::Drag;
        step.Seconds = PlayFile::DefaultTimeoutSeconds;
        // Numbers come off the end, so the last one is dy: "drag List 0 300" gives 300, then 0,
        // and leaves "List". Without a dy the dx is not looked for, and the check below on dx
        // alone catches both cases.
        auto dy = TakeTrailingNumber(rest);
        auto dx = dy ? TakeTrailingNumber(rest) : std::nullopt;
        if (!dx || rest.empty())
            return fail("drag takes a name and two distances in pixels (drag List 0 300)");
        step.Delta = {static_cast<float>(*dx), static_cast<float>(*dy)};
        step.Text = std::string(rest);
    } else if (verb == "open") {
        step.StepKind = PlayStep::Kind::Open;
        if (rest.empty()) return fail("open needs the name of a window's screen");
        step.Text = std::string(rest);
    } else if (verb == "join") {
        step.StepKind = PlayStep::Kind::Join;
        uint64_t room = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), room);
        // Refuses characters after the number, a number too large for 64 bits, and 0. The id is
        // kept as text, which Advance reads again when it joins.
        if (rest.empty() || error != std::errc{} || end != rest.data() + rest.size() || room == 0)
            return fail("join takes a room id (join 15)");
        step.Text = std::string(rest);
    } else if (verb == "join-home") {
        step.StepKind = PlayStep::Kind::JoinHome;
        if (!rest.empty()) return fail("join-home takes nothing: it joins the player's own home");
    } else if (verb == "screenshot") {
        step.StepKind = PlayStep::Kind::Screenshot;
        if (rest.empty()) return fail("screenshot needs a file name");
        step.Text = std::string(rest);
    } else {
        return fail("unknown step \"" + verbText +
                    "\" (tap, tap-world, tap?, hold, walk, type, key, wait, until, drag, open, join, "
                    "join-home, screenshot)");
    }
    return step;
}

// An object counts as inside itself, and a null object as inside nothing.
bool InSubtree(const engine::GameObject* object, const engine::GameObject* root) {
    for (; object; object = object->parent()) {
        if (object == root) return true;
    }
    return false;
}

// One active graphic that is a raycast target is enough, so a button counts through its picture or
// label.
bool TakesTaps(const engine::GameObject& object) {
    for (auto* graphic : object.GetComponentsInChildren<engine::ui::Graphic>()) {
        if (graphic->raycastTarget && graphic->isActiveAndEnabled()) return true;
    }
    return false;
}

// A tap at the object's centre would reach it: what the pointer meets there first is the object or lies
// inside it; an object that takes no taps itself (a text) counts when nothing lies over it. A switched-off
// button is not tappable.
std::optional<engine::Vector2> TapPoint(const engine::GameObject& object) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(object.transform());
    auto* canvas = object.GetComponentInParent<engine::ui::Canvas>();
    auto* events = engine::ui::EventSystem::current();
    // A missing part means "not tappable" rather than an error, so the step that asked goes on
    // looking until its time is up.
    if (!rect || !canvas || !events) return std::nullopt;
    if (auto* selectable = object.GetComponent<engine::ui::Selectable>();
        selectable && !selectable->IsInteractable())
        return std::nullopt;
    const engine::Rect area =
        engine::ui::RectTransformUtility::ScreenRect(*rect, canvas->rootCanvas()->eventCamera());
    if (area.width <= 0 || area.height <= 0) return std::nullopt;
    const engine::Vector2 centre = area.center();
    const engine::Rect screen(0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height()));
    // Only the centre decides: an object partly on the screen is refused when its centre lies
    // outside.
    if (!screen.Contains(centre)) return std::nullopt;
    const auto hits = events->RaycastAll(centre);
    const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
    // The first hit is taken as the topmost. A hit on a child counts, since a button is often
    // covered by its own label.
    if (top && InSubtree(top, &object)) return centre;
    // The object would take a tap itself, yet something else or nothing was hit at its centre, so
    // a press there would miss it.
    if (TakesTaps(object)) return std::nullopt;
    // Left are objects without a raycast target. A text on a panel is hit through to the panel,
    // its ancestor, and counts as shown; a hit on an unrelated object means that something covers
    // it.
    if (!top || InSubtree(&object, top)) return centre;
    return std::nullopt;
}

// Whether the path of names (root first) ends with the parts of `name`.
bool EndsWith(const std::vector<std::string_view>& path, const std::vector<std::string_view>& parts) {
    // Compared from the end without gaps: Shop/Buy matches Root/Shop/Buy but not Shop/Panel/Buy.
    // An empty list of parts would match each path, so FindTappable and FindWorldTappable turn
    // such names away first.
    if (parts.size() > path.size()) return false;
    return std::equal(parts.rbegin(), parts.rend(), path.rbegin());
}

// Searches depth first, a parent before its children, with path as a stack shared by all levels. A
// match that cannot be tapped does not end the search, so a hidden button does not keep a
// reachable one of the same name from being found.
engine::GameObject* Search(engine::GameObject& object, std::vector<std::string_view>& path,
                           const std::vector<std::string_view>& parts, engine::Vector2* centre) {
    // Leaves before the push, which keeps push and pop in balance, and skips the whole branch
    // below the inactive object.
    if (!object.activeInHierarchy()) return nullptr;
    path.push_back(object.Name());
    engine::GameObject* found = nullptr;
    if (EndsWith(path, parts)) {
        if (auto point = TapPoint(object)) {
            if (centre) *centre = *point;
            found = &object;
        }
    }
    for (size_t i = 0; !found && i < object.children().size(); ++i)
        found = Search(*object.children()[i], path, parts, centre);
    path.pop_back();
    return found;
}

// The point a press on the room object would go to: the centre of its first collider that answers presses,
// when that collider is the first one there to answer, the main camera shows it and no interface covers it.
bool AnswersPresses(const engine::GameObject& object) {
    // The character taps answer colliders by their tag rather than by a listener of their own.
    if (object.tag == "NPC" || object.tag == "OtherAvatar" || object.tag == "Fish") return true;
    for (auto* component : object.GetComponents<engine::Component>()) {
        if (dynamic_cast<engine::PressListener2D*>(component)) return true;
    }
    return false;
}

// Checks with physics in the world first, then against the interface on the screen. The first
// enabled collider that answers presses and has a shape settles the result: when a later check
// refuses it, the object's other colliders are not tried.
std::optional<engine::Vector2> WorldTapPoint(const engine::Scene& scene, const engine::GameObject& object) {
    engine::Camera* camera = engine::Camera::Main(scene);
    if (!camera) return std::nullopt;
    for (auto* collider : object.GetComponentsInChildren<engine::Collider2D>()) {
        if (!collider->isActiveAndEnabled() || !AnswersPresses(*collider->gameObject())) continue;
        const auto shapes = collider->WorldShapes();
        if (shapes.empty()) continue;
        // The middle of the first shape's bounding box stands for the collider. In a hollow or
        // bent shape that point can lie outside it, and then the overlap test below refuses the
        // object.
        const engine::physics_detail::Bounds2D& box = shapes.front().bounds;
        const engine::Vector2 world{(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2};
        const auto hits = engine::Physics2D::OverlapPointAll(world);
        // Colliders that answer no presses are passed over, so one lying at the same point does
        // not block the object.
        const auto first = std::find_if(hits.begin(), hits.end(), [](engine::Collider2D* hit) {
            return AnswersPresses(*hit->gameObject());
        });
        if (first == hits.end() || *first != collider) return std::nullopt;
        const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
        const engine::Vector2 point{screen.x, screen.y};
        const engine::Rect area(0, 0, static_cast<float>(engine::Screen::width()),
                                static_cast<float>(engine::Screen::height()));
        if (!area.Contains(point)) return std::nullopt;
        // Any interface hit blocks here, whereas TapPoint lets some through: a room object is
        // never part of the interface.
        if (auto* events = engine::ui::EventSystem::current(); events && !events->RaycastAll(point).empty())
            return std::nullopt;
        return point;
    }
    return std::nullopt;
}

// `skip` is -1 for the first match a press would reach; otherwise it counts down the matches before the
// one asked for (NAME#N), and `done` ends the walk at that one, reachable or not.
engine::GameObject* SearchWorld(const engine::Scene& scene, engine::GameObject& object,
                                std::vector<std::string_view>& path,
                                const std::vector<std::string_view>& parts, engine::Vector2* screenPoint,
                                int& skip, bool& done) {
    // Inactive objects leave before the counting, so the N of NAME#N numbers active matches only
    // and shifts when one of them is switched on or off.
    if (!object.activeInHierarchy()) return nullptr;
    path.push_back(object.Name());
    engine::GameObject* found = nullptr;
    if (EndsWith(path, parts)) {
        // For NAME#3 skip starts at 2; two matches bring it to 0, and the third is tested and sets
        // done. A skip of -1 is never changed, so each match is tested until one can be pressed.
        if (skip > 0) {
            --skip;
        } else {
            if (auto point = WorldTapPoint(scene, object)) {
                if (screenPoint) *screenPoint = *point;
                found = &object;
            }
            if (skip == 0) done = true;
        }
    }
    // Without the test of done, a numbered match that cannot be pressed would be followed by the
    // next one, and the wrong object would be pressed.
    for (size_t i = 0; !found && !done && i < object.children().size(); ++i)
        found = SearchWorld(scene, *object.children()[i], path, parts, screenPoint, skip, done);
    path.pop_back();
    return found;
}

// Empty parts are dropped: "/Shop//Buy/" gives Shop and Buy, and a name of slashes alone gives
// none. The parts are views into name and must not outlive it.
std::vector<std::string_view> PathParts(std::string_view name) {
    std::vector<std::string_view> parts;
    for (size_t start = 0; start <= name.size();) {
        // For the last part find gives npos, which is cut down to the size; start then becomes
        // size + 1 and ends the loop.
        const size_t slash = std::min(name.find('/', start), name.size());
        if (slash > start) parts.push_back(name.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// The stream prints 1.5 as "1.5 s" and 10 as "10 s", where to_string would add a row of zeros.
std::string Seconds(double seconds) {
    std::ostringstream out;
    out << seconds << " s";
    return out.str();
}

}  // namespace

// Stops at the first bad line and returns nothing at all, so a play with a mistake near its end
// does not run halfway. Error may be null; otherwise it gets the name, line and reason.
std::optional<PlayFile> PlayFile::Parse(std::string_view text, const std::string& name, std::string* error) {
    PlayFile play;
    play.Name = name;
    int number = 0;
    while (!text.empty() || number == 0) {
        // Counted before blank and comment lines are skipped, so the number in a message is the
        // one an editor shows.
        ++number;
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = Trim(line);
        // A # starts a comment only at the head of a line; further on it belongs to the step, as
        // in "tap-world Fish#2".
        if (line.empty() || line.starts_with('#')) continue;
        std::string why;
        auto step = ParseLine(line, number, why);
        if (!step) {
            if (error) *error = name + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        play.Steps.push_back(std::move(*step));
    }
    return play;
}

std::optional<PlayFile> PlayFile::Load(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    // Opening a directory can succeed on some platforms, so the kind of file is tested too,
    // through the overload that reports errors in ec instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec) || !in) {
        if (error) *error = file.string() + ": no play file can be read there";
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets the fail bit of the text stream here but still gives an empty text, a
    // play without steps.
    text << in.rdbuf();
    return Parse(text.str(), file.string(), error);
}

Autoplay::Autoplay(PlayFile play) : _play(std::move(play)) {}

int Autoplay::CurrentLine() const {
    // 0 means that no step is left; the lines of steps count from 1.
    return _index < _play.Steps.size() ? _play.Steps[_index].Line : 0;
}

// Returns the first match in root order that a tap would reach. The centre may be null and is
// written only when a match is found.
engine::GameObject* Autoplay::FindTappable(const engine::Scene& scene, std::string_view name,
                                           engine::Vector2* centre) {
    const std::vector<std::string_view> parts = PathParts(name);
    if (parts.empty()) return nullptr;
    std::vector<std::string_view> path;
    for (const auto& root : scene.roots()) {
        if (auto* found = Search(*root, path, parts, centre)) return found;
    }
    return nullptr;
}

engine::GameObject* Autoplay::FindWorldTappable(const engine::Scene& scene, std::string_view name,
                                                engine::Vector2* screenPoint) {
    // NAME#N: the Nth object of that name (from 1, depth first), for room objects that share a name.
    int skip = -1;
    // "Tree#2" becomes the name Tree with a skip of 1. A suffix that is no number from 1 up stays
    // in the name, so "Box#a" and "Box#0" are looked for as written.
    if (const size_t hash = name.rfind('#'); hash != std::string_view::npos && hash + 1 < name.size()) {
        int nth = 0;
        const auto [end, error] = std::from_chars(name.data() + hash + 1, name.data() + name.size(), nth);
        if (error == std::errc{} && end == name.data() + name.size() && nth >= 1) {
            skip = nth - 1;
            name = name.substr(0, hash);
        }
    }
    const std::vector<std::string_view> parts = PathParts(name);
    if (parts.empty()) return nullptr;
    std::vector<std::string_view> path;
    bool done = false;
    for (const auto& root : scene.roots()) {
        if (auto* found = SearchWorld(scene, *root, path, parts, screenPoint, skip, done)) return found;
        // The count runs on from root to root. Once the numbered object was met and cannot be
        // pressed, the search ends empty and the waiting step tries again later.
        if (done) return nullptr;
    }
    return nullptr;
}

// Null means that no walk can start yet: the world, character or camera is missing, the avatar is
// inactive, or the interface covers the point. Unlike in the two searches above, screenPoint must
// not be null.
engine::GameObject* Autoplay::WalkTouch(bool left, engine::Vector2* screenPoint) {
    GameController* world = GameController::Instance();
    if (!world || !world->UserCharacterController || !world->CameraForPlayMode) return nullptr;
    engine::GameObject* avatar = world->UserCharacterController->gameObject();
    if (!avatar->activeInHierarchy()) return nullptr;
    // Level with the avatar, so the walk asks neither up nor down, well into the half of its side.
    const engine::Vector3 at = world->CameraForPlayMode->WorldToScreenPoint(avatar->transform()->position());
    const float width = static_cast<float>(engine::Screen::width());
    // On a screen 1000 pixels wide, left touches at x = 100 and right at x = 900.
    const engine::Vector2 point{left ? width * 0.1f : width * 0.9f, at.y};
    if (auto* events = engine::ui::EventSystem::current(); events && !events->RaycastAll(point).empty())
        return nullptr;
    *screenPoint = point;
    // The avatar stands for success; Advance only tests the result and presses at the point.
    return avatar;
}

engine::GameObject* Autoplay::Target(const engine::Scene& scene, const PlayStep& step) {
    // Null can thus mean "too early to look" as well as "not found", and callers must take it as
    // "not yet".
    if (_sinceLookup < kLookupSeconds) return nullptr;
    _sinceLookup = 0;
    if (step.StepKind == PlayStep::Kind::TapWorld) return FindWorldTappable(scene, step.Text, &_pressedAt);
    if (step.StepKind == PlayStep::Kind::Walk) return WalkTouch(step.Text == "left", &_pressedAt);
    return FindTappable(scene, step.Text, &_pressedAt);
}

Autoplay::Outcome Autoplay::TimeOut(const PlayStep& step, const std::string& waitedFor) {
    _message = _play.Name + ":" + std::to_string(step.Line) + ": gave up after " + Seconds(step.Seconds) +
               " waiting for " + waitedFor;
    return Outcome::TimedOut;
}

// The whole progress within a step is reset with the index. A phase left at 1 would make a
// following tap release without having pressed.
void Autoplay::NextStep() {
    ++_index;
    _stepSeconds = 0;
    // Far above the lookup interval, so the next step looks for its target at once, even within
    // the same frame.
    _sinceLookup = 1e9;
    _phase = 0;
    _phaseSeconds = 0;
}

// Playing asks for another call in the next frame. TimedOut and Failed leave the reason in
// _message and the index on the step that stopped the play.
Autoplay::Outcome Autoplay::Advance(engine::Scene& scene, float deltaSeconds) {
    // The time is added once per call, before the loop. A step begun later in the same call starts
    // from 0, so what a wait overran is not credited to the next step.
    _stepSeconds += deltaSeconds;
    _sinceLookup += deltaSeconds;
    // Steps that take no frame of their own run together; one that gives input ends this frame's turn.
    while (_index < _play.Steps.size()) {
        const PlayStep& step = _play.Steps[_index];
        const std::string quoted = "\"" + step.Text + "\"";
        switch (step.StepKind) {
            case PlayStep::Kind::Wait:
                if (_stepSeconds < step.Seconds) return Outcome::Playing;
                NextStep();
                break;
            case PlayStep::Kind::Until:
                // Looks without pressing. The lookup comes before the time check, so an object
                // found in the very frame the limit is reached still counts.
                if (!Target(scene, step)) {
                    if (_stepSeconds >= step.Seconds)
                        return TimeOut(step, quoted + " to be shown and tappable");
                    return Outcome::Playing;
                }
                NextStep();
                break;
            case PlayStep::Kind::Tap:
            case PlayStep::Kind::TapWorld:
            case PlayStep::Kind::Drag: {
                const bool drag = step.StepKind == PlayStep::Kind::Drag;
                // Press and release fall into different frames, so the pointer is down in between
                // as a finger would be. Only the search for the target is limited in time.
                if (_phase == 0) {
                    if (!Target(scene, step)) {
                        if (_stepSeconds >= step.Seconds)
                            return TimeOut(step, quoted + " to be shown and tappable");
                        return Outcome::Playing;
                    }
                    _input.Press(_pressedAt);
                    _phase = 1;
                    return Outcome::Playing;
                }
                // Phases 1 to 12 each go a twelfth of the way: a drag of 0 300 moves 25 pixels a
                // frame, phase 12 reaches the full distance and phase 13 releases there.
                if (drag && _phase <= kDragFrames) {
                    const float t = static_cast<float>(_phase) / kDragFrames;
                    _input.MoveTo(_pressedAt + step.Delta * t);
                    ++_phase;
                    return Outcome::Playing;
                }
                // Uses the point stored at the press; an object that has moved since is not
                // followed.
                _input.ReleaseAt(drag ? _pressedAt + step.Delta : _pressedAt);
                NextStep();
                return Outcome::Playing;
            }
            case PlayStep::Kind::TapIfShown:
                if (_phase == 0) {
                    if (!Target(scene, step)) {
                        // A window that never shows is no failure: the step is dropped and the
                        // next one runs in this same frame.
                        if (_stepSeconds >= step.Seconds) {
                            NextStep();
                            break;
                        }
                        return Outcome::Playing;
                    }
                    _phase = 1;
                    // The step's clock also ran during the search, so the moment of finding is
                    // kept: found at 2 s, the window is tapped from 2.5 s on.
                    _phaseSeconds = _stepSeconds;
                    return Outcome::Playing;
                }
                if (_phase == 1) {
                    // The search below goes to FindTappable directly, as Target may return null
                    // just because it is too early, which would pass for a closed window. It also
                    // renews the press point in case the window moved while opening.
                    if (_stepSeconds - _phaseSeconds < kStandSeconds) return Outcome::Playing;
                    // Gone meanwhile (closed by the game itself): nothing to tap.
                    if (!FindTappable(scene, step.Text, &_pressedAt)) {
                        NextStep();
                        break;
                    }
                    _input.Press(_pressedAt);
                    _phase = 2;
                    return Outcome::Playing;
                }
                _input.ReleaseAt(_pressedAt);
                NextStep();
                return Outcome::Playing;
            case PlayStep::Kind::Hold:
            case PlayStep::Kind::Walk:
                if (_phase == 0) {
                    if (!Target(scene, step)) {
                        // step.Seconds is the length of the press here, so the search has the
                        // default limit. TimeOut would print the wrong number, hence a message of
                        // its own.
                        if (_stepSeconds >= PlayFile::DefaultTimeoutSeconds) {
                            _message = _play.Name + ":" + std::to_string(step.Line) + ": gave up after " +
                                       Seconds(PlayFile::DefaultTimeoutSeconds) + " waiting for " + quoted +
                                       " to be shown and tappable";
                            return Outcome::TimedOut;
                        }
                        return Outcome::Playing;
                    }
                    _input.Press(_pressedAt);
                    _phase = 1;
                    _phaseSeconds = _stepSeconds;
                    return Outcome::Playing;
                }
                // Measured from the press, not from the start of the step, so a long search does
                // not shorten the hold. The release comes in the first frame at or past the time.
                if (_stepSeconds - _phaseSeconds < step.Seconds) return Outcome::Playing;
                _input.ReleaseAt(_pressedAt);
                NextStep();
                return Outcome::Playing;
            case PlayStep::Kind::Type:
                // The step names no field: the text goes wherever text input is active, so an
                // earlier step has to bring a field into focus.
                if (!engine::ui::KeyboardInput::textInputActive()) {
                    if (_stepSeconds >= step.Seconds) return TimeOut(step, "a text field to type into");
                    return Outcome::Playing;
                }
                // Does not end the turn, so a key step on the next line gives its key in the same
                // frame, after the text.
                _input.Type(step.Text);
                NextStep();
                break;
            case PlayStep::Kind::Key:
                _input.PressKey(step.KeyPress);
                NextStep();
                break;
            case PlayStep::Kind::Open:
                // Not waited for: a name that is unknown when the step is reached ends the play.
                if (!Windows::OpenByName(step.Text)) {
                    _message = _play.Name + ":" + std::to_string(step.Line) + ": no window " + quoted +
                               " is registered";
                    return Outcome::Failed;
                }
                NextStep();
                // Ends the turn, so the window has a frame to itself before the next step looks at
                // the scene.
                return Outcome::Playing;
            case PlayStep::Kind::Join: {
                uint64_t room = 0;
                // The result needs no check for a step made by ParseLine, which has read the same
                // text as a number above 0.
                std::from_chars(step.Text.data(), step.Text.data() + step.Text.size(), room);
                auto* socket = SocketHandler::Instance();
                if (!socket) {
                    _message =
                        _play.Name + ":" + std::to_string(step.Line) + ": no connection to join " + quoted;
                    return Outcome::Failed;
                }
                // The step is over once the room is asked for, not once it is entered; an until
                // step after it can wait for something in the room.
                socket->JoinRoomTypeEnv(room, false, ::STOP);
                NextStep();
                return Outcome::Playing;
            }
            case PlayStep::Kind::JoinHome: {
                auto* socket = SocketHandler::Instance();
                if (!socket) {
                    _message =
                        _play.Name + ":" + std::to_string(step.Line) + ": no connection to join the own home";
                    return Outcome::Failed;
                }
                socket->JoinRoomTypeHome(Domain::Enums::TutorialEnv::HOME_EVN);
                NextStep();
                return Outcome::Playing;
            }
            case PlayStep::Kind::Screenshot: {
                std::string error;
                // Taken on the spot, and the steps after it go on in the same frame. A picture
                // that cannot be written ends the play with the reason.
                if (!engine::CaptureScreenshot(scene, step.Text, &error)) {
                    _message = _play.Name + ":" + std::to_string(step.Line) + ": no screenshot written to " +
                               step.Text + ": " + error;
                    return Outcome::Failed;
                }
                NextStep();
                break;
            }
        }
    }
    // Also the answer to a play without steps, and to each call after the end, since the index
    // stays there.
    return Outcome::Finished;
}
