#pragma once
// Screen capture: Capture("Snapshot.png") writes the next drawn frame to that file in the data folder, as
// a PNG written to a hidden temporary file in the same folder and renamed, so a caller polling for the
// file never opens a half-written one.
//
// The drawing path feeds it: after drawing a frame, when IsFrameWanted(), it reads the frame back and
// calls OnFrameDrawn. Main thread only.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class ScreenCapture {
public:
    explicit ScreenCapture(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // False (with an error line) for a name that is not a plain file name, or with no data folder.
    bool Capture(std::string fileName);
    // Where a capture of that name is written.
    std::filesystem::path PathOf(std::string_view fileName) const { return _folder / fileName; }

    bool IsFrameWanted() const { return !_pending.empty(); }
    // One drawn frame: `width` × `height` pixels of 4 bytes (red, green, blue, alpha), rows top first with
    // no padding. Writes every capture asked for since the last frame; a frame of the wrong size is
    // refused with an error line and the captures wait for the next.
    void OnFrameDrawn(int width, int height, std::span<const std::uint8_t> rgba);

private:
    std::filesystem::path _folder;
    std::vector<std::string> _pending;
};

}  // namespace services
