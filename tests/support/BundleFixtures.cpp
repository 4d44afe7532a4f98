/*
 * Makes small asset bundles for tests out of generated bytes. The byte makers build pictures and
 * sounds in memory, the folder class writes them to disk and returns itself for chaining, and Pack
 * hands the folder over, so files must be written before it is called.
 */
#include "tests/support/BundleFixtures.h"

#include <fstream>
#include <iterator>

#include "engine/graphics/Texture2D.h"
#include "tests/support/PixelScene.h"

namespace testsupport {

std::string PngBytes(int width, int height, engine::Color32 colour) {
    const auto png = SolidTexture(width, height, colour)->EncodeToPng();
    return std::string(png.begin(), png.end());
}

std::string WavBytes(int frames, int rate) {
    // Appends the lowest byte first, as WAV requires: 1636 in four bytes becomes 64 06 00 00 in
    // hex.
    auto le = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto dataBytes = static_cast<std::uint32_t>(frames * 2);
    std::string wav = "RIFF";
    // The size counts what follows this field: the 44-byte header less 8, plus the data. 800
    // frames give 1600 data bytes and 1636 here.
    le(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    le(wav, 16, 4);
    le(wav, 1, 2);  // PCM, mono, 16 bits
    le(wav, 1, 2);
    le(wav, static_cast<std::uint32_t>(rate), 4);
    le(wav, static_cast<std::uint32_t>(rate * 2), 4);
    le(wav, 2, 2);
    le(wav, 16, 2);
    wav += "data";
    le(wav, dataBytes, 4);
    // The samples climb from 0 to 4032 in steps of 64, then start over.
    for (int i = 0; i < frames; ++i) le(wav, static_cast<std::uint32_t>((i % 64) * 64), 2);
    return wav;
}

// A file that cannot be opened gives an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The stream does not create missing folders, so they are made first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

BundleFolder::BundleFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
}

BundleFolder& BundleFolder::Png(const std::string& fileName, int width, int height, engine::Color32 colour) {
    WriteBytes(_folder / fileName, PngBytes(width, height, colour));
    return *this;
}

BundleFolder& BundleFolder::Wav(const std::string& fileName, int frames) {
    WriteBytes(_folder / fileName, WavBytes(frames));
    return *this;
}

BundleFolder& BundleFolder::Json(const std::string& fileName, const nlohmann::json& value) {
    WriteBytes(_folder / fileName, value.dump(2));
    return *this;
}

bundlepack::PackedBundle BundleFolder::Pack(const std::string& name, const std::filesystem::path& archive,
                                            std::vector<std::string> dependencies) const {
    return bundlepack::PackFolder(bundlepack::BundleSource{_folder, name, std::move(dependencies), {}},
                                  archive);
}

}  // namespace testsupport
