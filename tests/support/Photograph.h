#pragma once
// A picture of a headless scene for the windows' layout tests: its canvases laid out and the whole scene
// drawn off-screen, kept for a look when QM_TEST_PICTURES names a folder.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"

namespace testsupport {

// The frame at that size, none when it could not be drawn; written to QM_TEST_PICTURES/name.
inline std::shared_ptr<engine::Texture2D> Photograph(engine::Scene& scene, int width, int height,
                                                     const std::string& name) {
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::sdl::OffscreenRenderer offscreen(width, height);
    offscreen.Render(scene);
    auto frame = offscreen.Capture();
    if (const char* dir = std::getenv("QM_TEST_PICTURES"); dir && frame)
        engine::sdl::WritePngFile(*frame, std::filesystem::path(dir) / name);
    return frame;
}

}  // namespace testsupport
