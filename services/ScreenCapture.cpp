/*
 * Capture only queues a file name; the pixels arrive later through OnFrameDrawn, which writes the
 * same frame to every queued name. Both names and folder are checked at the request, so
 * OnFrameDrawn joins them without checking again.
 */
#include "services/ScreenCapture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <system_error>

#include "engine/core/Log.h"
#include "services/Files.h"

namespace services {

namespace {

// Writes the pixels as a PNG at `target` by way of a temporary file; false on any failure.
bool WritePng(const std::filesystem::path& target, int width, int height,
              std::span<const std::uint8_t> rgba) {
    // SDL only reads the pixels here, whatever the signature says.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    std::filesystem::path temporary = TemporaryBeside(target);
    bool written = IMG_SavePNG(surface, temporary.c_str()) == 0;
    // The surface only borrows the pixels, so freeing it leaves the caller's buffer alone.
    SDL_FreeSurface(surface);
    std::error_code ec;
    if (written) std::filesystem::rename(temporary, target, ec);
    if (!written || ec) {
        // Also covers a rename that failed after a good write, so no temporary file is left in the
        // folder.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace

bool ScreenCapture::Capture(std::string fileName) {
    if (!IsPlainFileName(fileName) || _folder.empty()) {
        engine::LogError("services: a screen capture needs a plain file name and a data folder");
        return false;
    }
    _pending.push_back(std::move(fileName));
    return true;
}

void ScreenCapture::OnFrameDrawn(int width, int height, std::span<const std::uint8_t> rgba) {
    if (_pending.empty()) return;
    // A frame of 640 by 480 must hold 1,228,800 bytes. The sides are widened before multiplying,
    // so the product is not computed in int.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        engine::LogError("services: a drawn frame for a screen capture has the wrong size");
        return;
    }
    // The queue is emptied before writing, so a name whose write fails is logged and not tried
    // again.
    std::vector<std::string> names = std::move(_pending);
    _pending.clear();
    for (const auto& name : names) {
        if (!WritePng(PathOf(name), width, height, rgba)) {
            engine::LogError("services: could not write the screen capture " + name + ": " + SDL_GetError());
        }
    }
}

}  // namespace services
