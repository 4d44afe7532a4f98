/*
 * Draws one frame with a short-lived off-screen renderer at the current screen size and writes it
 * as a PNG; a std::exception on the way becomes a false return carrying its text.
 */
#include "engine/backend/HeadlessBackend.h"

#include <exception>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

bool CaptureScreenshot(const Scene& scene, const std::filesystem::path& path, std::string* error) {
    try {
        sdl::OffscreenRenderer offscreen(Screen::width(), Screen::height());
        offscreen.Render(scene);
        return sdl::WritePngFile(*offscreen.Capture(), path, error);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace engine
