#pragma once
// Draws a scene off-screen through SDL's software renderer on a surface, with the same drawing path as the
// window. Needs no SDL_Init and no display: tests and screenshots use it. The common sprite quads are
// blended into the surface directly (RenderPath::SetPixelTarget), the rest by SDL's renderer.
//
// What it cannot do: it is as fast as a CPU blitter is; it shows nothing on screen.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/sdl/RenderPath.h"

struct SDL_Surface;

namespace engine {
class Scene;
class Texture2D;
}  // namespace engine

namespace engine::sdl {

class OffscreenRenderer {
public:
    // Throws std::runtime_error when SDL cannot make the surface or renderer (or a side is below 1).
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    int width() const;
    int height() const;

    // Draws one frame; `now` ages the caches (seconds on a steady clock).
    void Render(const Scene& scene, double now = 0);
    // The surface as it is now, straight RGBA, bottom row first.
    std::shared_ptr<Texture2D> Capture() const;

    RenderPath& path() { return *_path; }
    const RenderPath& path() const { return *_path; }
    SDL_Surface* surface() const { return _surface; }

private:
    SDL_Surface* _surface = nullptr;
    struct SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<RenderPath> _path;
};

// Writes the texture as a PNG to a temporary file beside `path`, then renames it over `path`, so a reader
// never sees half a file. False with the reason in `error` when it could not.
bool WritePngFile(const Texture2D& texture, const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine::sdl
