/*
 * Owns a 32-bit surface, the software renderer that draws on it and the RenderPath that issues the
 * drawing, made in that order and released in reverse. Render draws a frame, and Capture then
 * copies the surface into a texture with its rows turned over. WritePngFile stands apart and takes
 * a texture from anywhere.
 */
#include "engine/backend/sdl/OffscreenRenderer.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/graphics/Texture2D.h"

namespace engine::sdl {

OffscreenRenderer::OffscreenRenderer(int width, int height) {
    if (width < 1 || height < 1)
        throw std::runtime_error("An off-screen frame needs a size of at least 1 x 1");
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_surface) throw std::runtime_error(std::string("No off-screen surface: ") + SDL_GetError());
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        // No destructor runs for a constructor that throws, so the surface is released here.
        SDL_FreeSurface(_surface);
        throw std::runtime_error(std::string("No software renderer: ") + SDL_GetError());
    }
    _path = std::make_unique<RenderPath>(_renderer);
    _path->SetPixelTarget(_surface);
}

OffscreenRenderer::~OffscreenRenderer() {
    _path.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

int OffscreenRenderer::width() const {
    return _surface->w;
}
int OffscreenRenderer::height() const {
    return _surface->h;
}

void OffscreenRenderer::Render(const Scene& scene, double now) {
    _path->DrawFrame(scene, now);
    // Presenting also runs what SDL still has batched, so the surface holds the frame when Capture
    // reads it.
    SDL_RenderPresent(_renderer);
}

std::shared_ptr<Texture2D> OffscreenRenderer::Capture() const {
    auto out = Texture2D::Create(_surface->w, _surface->h, "capture");
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_ABGR8888, 0);
    // When the conversion fails the caller gets the texture as Create made it, not null.
    if (!rgba) return out;
    for (int y = 0; y < rgba->h; ++y) {
        // Row by row, because the pitch may exceed w * 4; with h = 3, surface row 0 lands in
        // texture row 2.
        std::memcpy(out->Row(rgba->h - 1 - y).data(),
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

bool WritePngFile(const Texture2D& texture, const std::filesystem::path& path, std::string* error) {
    auto fail = [error](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    std::vector<std::uint8_t> png = texture.EncodeToPng();
    if (png.empty()) return fail("could not encode the PNG");
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        // The inner block closes the file before the rename below.
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        if (!file) return fail("cannot write " + temp.string());
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!file) return fail("cannot write " + temp.string());
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return fail("cannot rename to " + path.string());
    }
    return true;
}

}  // namespace engine::sdl
