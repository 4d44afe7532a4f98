#pragma once
// The SDL2 window backend: a resizable window whose frames go through the one drawing path on the
// window's renderer: accelerated when SDL has one and a GPU draws it, else SDL's software renderer on the
// window's own surface, into which the path blends its common quads itself as it does off-screen. A GL
// driver that draws on the CPU (Mesa's llvmpipe on a machine without a GPU, as under Xvfb) costs the
// process some 70 MB resident (its shader compiler alone is most of it) and draws slower than the blender,
// so without a GPU device GL is never loaded; one that turns out to be a software rasteriser anyway is
// left for SDL's software renderer. A resize raises the
// Screen change stream; closing the window asks to quit. Input: the left mouse button is pointer 0 and each
// finger of a touch screen a pointer of its own (ui::Input, screen y up, in renderer pixels); the wheel
// scrolls; keys, typed text and the input method's composition go to ui::KeyboardInput, and SDL's text input
// is on exactly while a field asks for it. The clipboard is SDL's.
//
// What it cannot do: the right and middle mouse buttons and hovering without a press do nothing; audio
// has its own device. It needs a display (X11 or Wayland) and SDL's video subsystem.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine::sdl {

class RenderPath;

// Whether `devices` (/dev) holds a GPU's device node a GL driver could draw with: a DRM node
// (dri/card*, dri/renderD*) or NVIDIA's own (nvidia0, ...). A folder that is not there says nothing, and
// counts as a GPU.
bool HasGpuDevice(const std::filesystem::path& devices);

// Whether a GL_RENDERER string names a rasteriser that draws on the CPU.
bool IsSoftwareGlRenderer(const std::string& name);

class SdlWindow : public Backend {
public:
    // Starts SDL's video and opens the window; nullptr with the reason in `error` when no display is named,
    // the one named does not answer (a stale DISPLAY), SDL's driver would show nothing, or SDL refuses.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height,
                                           std::string* error);
    ~SdlWindow() override;

    bool PumpEvents() override;
    void Present(const Scene& scene, double now) override;
    std::optional<bool> TakeFocusChange() override;

    void SetTitle(const std::string& title);
    void Resize(int width, int height);
    Vector2Int size() const;

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

private:
    SdlWindow() = default;
    std::optional<bool> _focusChange;
    void SyncScreen();
    void HandleInput(const SDL_Event& event);
    void SyncTextInput();
    // Window coordinates (y down) to screen pixels (y up).
    Vector2 ToScreen(int x, int y) const;
    int FingerPointer(std::int64_t fingerId, bool allocate);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<RenderPath> _path;
    // SDL's software renderer on the window's surface, which the path then writes into itself.
    bool _software = false;
    std::map<std::int64_t, int> _fingers;  // SDL finger id to pointer id (1 and up)
    bool _textInput = false;
    Rect _textArea;
};

}  // namespace engine::sdl
