#pragma once
// The SDL2 window backend: a resizable window whose frames go through the one drawing path on the
// window's renderer (accelerated when SDL has one, else SDL's software renderer). A resize raises the
// Screen change stream; closing the window asks to quit.
//
// What it cannot do: pointer, touch and keyboard input, and audio, come with their own issues; it
// needs a display (X11 or Wayland) and SDL's video subsystem.

#include <memory>
#include <string>

#include "engine/backend/Backend.h"
#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

class RenderPath;

class SdlWindow : public Backend {
public:
    // Starts SDL's video and opens the window; nullptr with the reason in `error` when there is no display
    // or SDL refuses.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height,
                                           std::string* error);
    ~SdlWindow() override;

    bool PumpEvents() override;
    void Present(const Scene& scene, double now) override;

    void SetTitle(const std::string& title);
    void Resize(int width, int height);
    Vector2Int size() const;

    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

private:
    SdlWindow() = default;
    void SyncScreen();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<RenderPath> _path;
};

}  // namespace engine::sdl
