#pragma once
// The headless backend: no window, no input; the caller's clock drives the frames. It draws nothing
// unless asked for a capture, which goes through the off-screen renderer.
//
// What it cannot do: show anything, or take input.

#include <filesystem>
#include <string>

#include "engine/backend/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    bool PumpEvents() override { return true; }
    void Present(const Scene&, double) override {}
};

// Draws one frame of the scene off-screen at the screen's size and writes it as PNG (a temporary file,
// then renamed). False with the reason in `error` when it could not.
bool CaptureScreenshot(const Scene& scene, const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
