/*
 * Opens one SDL window with a renderer and turns SDL's event queue into input, focus and
 * screen-size changes for the engine. Open settles the video driver first, then the window, then
 * an accelerated or software renderer, and hands the result to a RenderPath. After that the owner
 * alternates PumpEvents, which dispatches what SDL has queued, and Present, which draws a scene.
 * size() is the one measure of the output, and the pointer and text-area conversions are based on
 * it. The destructor also cleans up after an Open that failed halfway.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <system_error>
#include <utility>

#include <SDL.h>

#include "engine/backend/sdl/RenderPath.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/KeyboardInput.h"
#include "engine/ui/PointerInput.h"

namespace engine::sdl {

namespace {

// "the display :0", "the displays :0 and wayland-0", as the environment names them.
std::string DisplayNames() {
    // An empty variable counts as unset, as it does in Open. The joining " and " doubles as the
    // test for the plural below.
    std::string names;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        names += (names.empty() ? "" : " and ") + std::string(value);
    }
    if (names.empty()) return "the display SDL_VIDEODRIVER chose";
    return (names.find(" and ") == std::string::npos ? "the display " : "the displays ") + names;
}

// A setting such as LIBGL_ALWAYS_SOFTWARE=1, as Mesa reads it.
bool Truthy(const char* value) {
    return value && *value && std::strcmp(value, "0") != 0 && std::strcmp(value, "false") != 0;
}

// The render driver SDL was told to use (SDL_RENDER_DRIVER), if any: that choice is kept as it is.
const char* AskedDriver() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver && *driver ? driver : nullptr;
}

// Whether the window should draw through SDL's software renderer without trying GL at all: asked for, or
// no GPU to draw GL with (Mesa's software switch counts as none).
bool SoftwareFromTheStart() {
    // A named driver settles the question alone: "software" gives true, while "opengl" gives false
    // even on a machine where no GPU node is found.
    if (const char* driver = AskedDriver()) return std::strcmp(driver, "software") == 0;
    return Truthy(std::getenv("LIBGL_ALWAYS_SOFTWARE")) || !HasGpuDevice("/dev");
}

// The GL_RENDERER of an OpenGL renderer's context (current once the renderer is made); empty for others.
std::string GlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Comparing six characters lets "opengl", "opengles" and "opengles2" through, and keeps
    // glGetString from being called for a renderer that has no GL context.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return {};
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
    // Looked up through SDL at run time, so this code needs no GL header or link to a GL library.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(GL_RENDERER_NAME) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

SDL_Renderer* SoftwareRenderer(SDL_Window* window) {
    // Without this SDL shows a window surface through a GL texture of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool HasGpuDevice(const std::filesystem::path& devices) {
    std::error_code error;
    if (!std::filesystem::is_directory(devices, error)) return true;
    // Both error codes keep the walk from throwing. A folder that can't be read, such as a missing
    // dri, simply yields no match, so the answer then rests on the other folder.
    auto any = [](const std::filesystem::path& folder, std::initializer_list<std::string_view> prefixes) {
        std::error_code ec;
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            for (std::string_view prefix : prefixes)
                if (name.starts_with(prefix)) return true;
        }
        return false;
    };
    // For example, dri/renderD128 matches "renderD", and nvidia0 directly under the folder matches
    // "nvidia".
    return any(devices / "dri", {"card", "renderD"}) || any(devices, {"nvidia"});
}

// Searches for a substring because the driver adds details after the name, as in "llvmpipe (LLVM
// ...)". The empty string that GlRendererOf gives for non-GL renderers matches nothing, so those
// renderers are kept.
bool IsSoftwareGlRenderer(const std::string& name) {
    for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (name.find(rasteriser) != std::string::npos) return true;
    return false;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height,
                                           std::string* error) {
    // The message is built before the caller's unique_ptr destroys the half-made window, so
    // SDL_GetError still describes the failure and not something from the cleanup.
    auto fail = [error](const char* what) -> std::unique_ptr<SdlWindow> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    // Left to itself SDL falls back to its offscreen driver when the display named has no server behind
    // it, and the client would run in a window nobody sees. So it is offered only the drivers of the
    // displays the environment names (unless SDL_VIDEODRIVER chooses), and a driver that shows nothing is
    // no window.
    std::string drivers;
    // With both variables set the list is "x11,wayland". SDL tries the names in order, so X11 wins
    // when both displays answer.
    for (const auto& [variable, driver] :
         {std::pair{"DISPLAY", "x11"}, std::pair{"WAYLAND_DISPLAY", "wayland"}}) {
        if (const char* value = std::getenv(variable); value && *value)
            drivers += (drivers.empty() ? "" : ",") + std::string(driver);
    }
    if (drivers.empty() && !std::getenv("SDL_VIDEODRIVER")) {
        if (error) *error = "no display is named (DISPLAY, WAYLAND_DISPLAY)";
        return nullptr;
    }
    // SDL_SetHint has normal priority and gives way to an environment variable, so a
    // SDL_VIDEODRIVER set by the user still decides.
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = DisplayNames() + " did not open: " + SDL_GetError();
        return nullptr;
    }
    if (const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        driver == "offscreen" || driver == "dummy") {
        // No SdlWindow exists yet whose destructor could undo the init above, so it is undone by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (error) *error = "SDL's \"" + driver + "\" video driver shows nothing";
        return nullptr;
    }
    // The constructor is private, so make_unique can't reach it. From here on each early return
    // runs the destructor, which quits the video subsystem; the object must therefore not be made
    // before SDL_InitSubSystem has succeeded.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window->_window) return fail("No window");
    // The frame loop paces itself: no vsync.
    window->_software = SoftwareFromTheStart();
    if (!window->_software) {
        window->_renderer = SDL_CreateRenderer(window->_window, -1, 0);
        // A driver asked for by name is kept even if it turns out to be a software rasteriser.
        if (window->_renderer && !AskedDriver() && IsSoftwareGlRenderer(GlRendererOf(window->_renderer))) {
            // Drawn on the CPU after all: the blender is faster than the rasteriser.
            SDL_DestroyRenderer(window->_renderer);
            window->_renderer = nullptr;
        }
    }
    // Reached with no renderer in three cases: software was chosen from the start, SDL could not
    // create a renderer, or a software GL one was just dropped. Present relies on the flag set
    // here to hand the path its surface.
    if (!window->_renderer) {
        window->_software = true;
        window->_renderer = SoftwareRenderer(window->_window);
    }
    if (!window->_renderer) return fail("No renderer for the window");
    window->_path = std::make_unique<RenderPath>(window->_renderer);
    // Gives Screen its size before the first frame, without waiting for a resize event.
    window->SyncScreen();
    // Also brings SDL in line with _textInput, which starts false; SyncTextInput only acts on
    // differences from that member.
    SDL_StopTextInput();  // on by default; only a focused field turns it on
    ui::KeyboardInput::SetClipboardBackend(
        [] {
            // SDL allocates this string, so it is copied first and then released with SDL_free,
            // not with free or delete.
            char* text = SDL_GetClipboardText();
            std::string copy = text ? text : "";
            SDL_free(text);
            return copy;
        },
        [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    return window;
}

// Copes with a window that Open gave up on, so either pointer may be null. The clipboard callbacks
// go first because they call into SDL. The path is reset by hand, since as a member it would
// otherwise outlive the renderer it draws with. SDL_Quit ends all of SDL, so other users of SDL
// must be finished by then.
SdlWindow::~SdlWindow() {
    ui::KeyboardInput::SetClipboardBackend({}, {});
    _path.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

// Reports a change once and then forgets it. Only the latest is kept: focus lost and regained
// between two calls reads as true.
std::optional<bool> SdlWindow::TakeFocusChange() {
    return std::exchange(_focusChange, std::nullopt);
}

bool SdlWindow::PumpEvents() {
    bool running = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Quitting is only noted; the events queued behind it are still handled.
        if (event.type == SDL_QUIT) running = false;
        // SIZE_CHANGED comes for resizes by the user and for those made through SDL_SetWindowSize,
        // whereas SDL's RESIZED event leaves the latter out.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreen();
        // The game reads a focus change as "another app took over" (a deep link that opened).
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            _focusChange = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            _focusChange = false;
        HandleInput(event);
    }
    // Runs once after the queue is empty, so SDL sees only the final state of the text field, not
    // each step on the way.
    SyncTextInput();
    return running;
}

namespace {

// Works on keycodes, which follow the keyboard layout, not on physical positions. Keys not listed
// become Unknown and are still passed on; typed characters arrive separately as SDL_TEXTINPUT.
ui::Key ToKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
            return ui::Key::Return;
        case SDLK_KP_ENTER:
            return ui::Key::KeypadEnter;
        case SDLK_BACKSPACE:
            return ui::Key::Backspace;
        case SDLK_DELETE:
            return ui::Key::Delete;
        case SDLK_TAB:
            return ui::Key::Tab;
        case SDLK_ESCAPE:
            return ui::Key::Escape;
        case SDLK_LEFT:
            return ui::Key::Left;
        case SDLK_RIGHT:
            return ui::Key::Right;
        case SDLK_UP:
            return ui::Key::Up;
        case SDLK_DOWN:
            return ui::Key::Down;
        case SDLK_HOME:
            return ui::Key::Home;
        case SDLK_END:
            return ui::Key::End;
        case SDLK_PAGEUP:
            return ui::Key::PageUp;
        case SDLK_PAGEDOWN:
            return ui::Key::PageDown;
        case SDLK_a:
            return ui::Key::A;
        case SDLK_c:
            return ui::Key::C;
        case SDLK_v:
            return ui::Key::V;
        case SDLK_x:
            return ui::Key::X;
        case SDLK_y:
            return ui::Key::Y;
        case SDLK_z:
            return ui::Key::Z;
        default:
            return ui::Key::Unknown;
    }
}

// Each KMOD mask covers the left and right key, so left Ctrl with right Shift gives kControl |
// kShift. Lock keys are dropped.
unsigned ToModifiers(Uint16 mod) {
    unsigned m = ui::KeyModifier::kNone;
    if (mod & KMOD_SHIFT) m |= ui::KeyModifier::kShift;
    if (mod & KMOD_CTRL) m |= ui::KeyModifier::kControl;
    if (mod & KMOD_ALT) m |= ui::KeyModifier::kAlt;
    if (mod & KMOD_GUI) m |= ui::KeyModifier::kGui;
    return m;
}

}  // namespace

// Scales to renderer pixels, then flips y. With an 800x600 window and a 1600x1200 output, (100,
// 50) becomes (200, 1200 - 100) = (200, 1100). A window side of 0 uses scale 1 to avoid dividing
// by zero.
Vector2 SdlWindow::ToScreen(int x, int y) const {
    // Window coordinates differ from renderer pixels on high-density displays.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    Vector2Int out = size();
    float sx = ww > 0 ? static_cast<float>(out.x) / static_cast<float>(ww) : 1;
    float sy = wh > 0 ? static_cast<float>(out.y) / static_cast<float>(wh) : 1;
    return {static_cast<float>(x) * sx, static_cast<float>(out.y) - static_cast<float>(y) * sy};
}

// Returns the finger's pointer id, or -1 for an unknown finger when not allocating. A new finger
// gets the lowest free id from 1 up, since 0 is the mouse: with 1 and 3 held, the next one gets 2.
int SdlWindow::FingerPointer(std::int64_t fingerId, bool allocate) {
    if (auto it = _fingers.find(fingerId); it != _fingers.end()) return it->second;
    if (!allocate) return -1;
    int id = 1;
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [finger, pointer] : _fingers) taken = taken || pointer == id;
        if (!taken) break;
    }
    _fingers[fingerId] = id;
    return id;
}

void SdlWindow::HandleInput(const SDL_Event& event) {
    Vector2Int out = size();
    // SDL gives finger positions as fractions of the window with y down, so they scale by the
    // output size directly: y 0.25 on a 1200-pixel-high output is 900.
    auto fingerPoint = [&out](const SDL_TouchFingerEvent& f) {
        return Vector2{f.x * static_cast<float>(out.x), (1 - f.y) * static_cast<float>(out.y)};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as fingers; their mouse copies are left out.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                ui::Input::PushDown(0, ToScreen(event.button.x, event.button.y));
            } else {
                ui::Input::PushUp(0, ToScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                ui::Input::PushMove(0, ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports its steps with the opposite sign; multiplying by -1 gives
            // both kinds the same meaning.
            float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            ui::Input::PushScroll({static_cast<float>(event.wheel.x) * direction,
                                   static_cast<float>(event.wheel.y) * direction},
                                  ToScreen(mx, my));
            break;
        }
        case SDL_FINGERDOWN:
            ui::Input::PushDown(FingerPointer(event.tfinger.fingerId, true), fingerPoint(event.tfinger));
            break;
        case SDL_FINGERMOTION:
            // A finger whose press was never seen has no pointer, and its motion is dropped
            // instead of starting a press.
            if (int id = FingerPointer(event.tfinger.fingerId, false); id > 0) {
                ui::Input::PushMove(id, fingerPoint(event.tfinger));
            }
            break;
        case SDL_FINGERUP:
            if (int id = FingerPointer(event.tfinger.fingerId, false); id > 0) {
                ui::Input::PushUp(id, fingerPoint(event.tfinger));
                // Erased only after the release is pushed; from then on the id is free for the
                // next finger.
                _fingers.erase(event.tfinger.fingerId);
            }
            break;
        case SDL_KEYDOWN:
            ui::KeyboardInput::PushKeyDown(
                {ToKey(event.key.keysym.sym), ToModifiers(event.key.keysym.mod), event.key.repeat != 0});
            break;
        case SDL_TEXTINPUT:
            ui::KeyboardInput::PushText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            ui::KeyboardInput::PushEditing({event.edit.text, event.edit.start, event.edit.length});
            break;
        default:
            break;
    }
}

// Compares what the keyboard side wants with what SDL was last told, and calls SDL only on a
// difference. The rectangle is sent before text input starts, so the candidate window has its
// place from the beginning.
void SdlWindow::SyncTextInput() {
    bool wanted = ui::KeyboardInput::textInputActive();
    Rect area = ui::KeyboardInput::textInputArea();
    if (wanted && (!_textInput || area != _textArea)) {
        // SDL places the candidate window by a rectangle in window coordinates, y down.
        Vector2Int out = size();
        int ww = 0, wh = 0;
        SDL_GetWindowSize(_window, &ww, &wh);
        float sx = out.x > 0 ? static_cast<float>(ww) / static_cast<float>(out.x) : 1;
        float sy = out.y > 0 ? static_cast<float>(wh) / static_cast<float>(out.y) : 1;
        // The reverse of ToScreen. With the same sizes as there, an area at x 200 with yMax 140,
        // 400 wide and 40 high, becomes x 100, y (1200 - 140) / 2 = 530, 200 by 20. The top edge
        // yMax is used because SDL's rectangle starts at its top.
        SDL_Rect r{static_cast<int>(area.x * sx),
                   static_cast<int>((static_cast<float>(out.y) - area.yMax()) * sy),
                   static_cast<int>(area.width * sx), static_cast<int>(area.height * sy)};
        SDL_SetTextInputRect(&r);
    }
    if (wanted && !_textInput) SDL_StartTextInput();
    if (!wanted && _textInput) SDL_StopTextInput();
    _textInput = wanted;
    _textArea = area;
}

void SdlWindow::Present(const Scene& scene, double now) {
    // The draw colour is state of the renderer, so it is set for each clear and not assumed from
    // the last frame.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    // The window's surface is made anew when the window is resized.
    if (_software) _path->SetPixelTarget(SDL_GetWindowSurface(_window));
    _path->DrawFrame(scene, now);
    SDL_RenderPresent(_renderer);
}

void SdlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
}

void SdlWindow::Resize(int width, int height) {
    SDL_SetWindowSize(_window, width, height);
    // Updates Screen at once, so a caller needn't wait for the next PumpEvents to see the new
    // size.
    SyncScreen();
}

// Measured in renderer pixels, not window coordinates, and asked of SDL on each call, so no stored
// copy can go stale after a resize.
Vector2Int SdlWindow::size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {w, h};
}

void SdlWindow::SyncScreen() {
    Vector2Int s = size();
    Screen::SetSize(s.x, s.y);
}

}  // namespace engine::sdl
