#pragma once
// Fixture bundles made at test time: a folder of source files written one by one (generated PNG and WAV
// bytes, JSON), packed with the bundle packer into a real archive.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "tools/bundle-pack/BundlePack.h"

namespace testsupport {

// PNG bytes of a picture of one colour.
std::string PngBytes(int width, int height, engine::Color32 colour = {200, 40, 40, 255});
// A 16-bit mono PCM WAV of `frames` samples of a quiet saw.
std::string WavBytes(int frames, int rate = 8000);
std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

class BundleFolder {
public:
    explicit BundleFolder(std::filesystem::path folder);

    BundleFolder& Png(const std::string& fileName, int width, int height,
                      engine::Color32 colour = {200, 40, 40, 255});
    BundleFolder& Wav(const std::string& fileName, int frames = 800);
    BundleFolder& Json(const std::string& fileName, const nlohmann::json& value);

    const std::filesystem::path& folder() const { return _folder; }
    // Packs the folder as the bundle `name` into `archive`.
    bundlepack::PackedBundle Pack(const std::string& name, const std::filesystem::path& archive,
                                  std::vector<std::string> dependencies = {}) const;

private:
    std::filesystem::path _folder;
};

}  // namespace testsupport
