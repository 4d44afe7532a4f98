/*
 * Tests that a capture asked for by name is written as a PNG from the next drawn frame. Asking
 * only records the name; the frame handed to OnFrameDrawn does the writing, so the tests ask
 * first, draw next, and then decode the file to compare pixels. Generated frames make the
 * comparison exact, because the same size and seed give the same bytes again. One test has a
 * second thread read the file while captures are being replaced.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/ScreenCapture.h"
#include "tests/foundation/TempFolder.h"
#include "tests/services/ServiceTest.h"

namespace {

// A frame whose every pixel differs from its neighbours, so nothing compresses it away.
std::vector<std::uint8_t> Frame(int width, int height, std::uint32_t seed) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (auto& byte : rgba) {
        // Unsigned arithmetic wraps, which keeps the sequence defined and repeatable; the top byte
        // is taken because the low bits of such a generator repeat soonest.
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(seed >> 24);
    }
    return rgba;
}

// PNG bytes decoded to tightly packed RGBA; empty when they are not a whole PNG of that size.
std::vector<std::uint8_t> DecodeBytes(const std::string& bytes, int width, int height) {
    // The final 1 has SDL_image close the reader. The reader works on `bytes` without a copy, so
    // the string must outlive the load.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<std::uint8_t> pixels;
    if (rgba && rgba->w == width && rgba->h == height) {
        // Rows may be padded, so `pitch` can exceed width * 4; copying row by row leaves the
        // padding out.
        for (int y = 0; y < height; ++y) {
            auto* row = static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            pixels.insert(pixels.end(), row, row + width * 4);
        }
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

// The file's bytes, or nothing when it is not there (any more).
std::optional<std::string> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A missing file and a broken one both give an empty vector, which equals no frame of real size.
std::vector<std::uint8_t> Decode(const std::filesystem::path& file, int width, int height) {
    auto bytes = Bytes(file);
    return bytes ? DecodeBytes(*bytes, width, height) : std::vector<std::uint8_t>{};
}

}  // namespace

TEST(ScreenCaptureTest, TheNextDrawnFrameBecomesThePngOfEachNameAskedFor) {
    testing_support::TempFolder folder;
    services::ScreenCapture capture(folder.Path());
    auto first = Frame(64, 48, 1);
    capture.OnFrameDrawn(64, 48, first);  // drawn before anyone asked: not kept
    EXPECT_FALSE(capture.IsFrameWanted());

    ASSERT_TRUE(capture.Capture("Snapshot.png"));
    ASSERT_TRUE(capture.Capture("ShareReward.png"));
    EXPECT_TRUE(capture.IsFrameWanted());
    EXPECT_FALSE(std::filesystem::exists(capture.PathOf("Snapshot.png")));

    auto second = Frame(64, 48, 2);
    capture.OnFrameDrawn(64, 48, second);
    EXPECT_FALSE(capture.IsFrameWanted());
    EXPECT_EQ(Decode(capture.PathOf("Snapshot.png"), 64, 48), second);
    EXPECT_EQ(Decode(capture.PathOf("ShareReward.png"), 64, 48), second);

    capture.OnFrameDrawn(64, 48, Frame(64, 48, 3));  // nothing asked again: the files stay
    EXPECT_EQ(Decode(capture.PathOf("Snapshot.png"), 64, 48), second);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"ShareReward.png", "Snapshot.png"}))
        << "no temporary file is left";
}

TEST(ScreenCaptureTest, APollerNeverOpensAHalfWrittenCapture) {
    testing_support::TempFolder folder;
    services::ScreenCapture capture(folder.Path());
    constexpr int kWidth = 1024, kHeight = 768;
    auto pixels = Frame(kWidth, kHeight, 7);

    std::atomic<bool> stop{false};
    std::atomic<int> seen{0}, broken{0};
    std::thread poller([&] {
        while (!stop) {
            // Opened under its final name, the file is whole, even when it is removed while being read.
            if (auto bytes = Bytes(capture.PathOf("Snapshot.png"))) {
                ++seen;
                if (DecodeBytes(*bytes, kWidth, kHeight) != pixels) ++broken;
            }
        }
        SDL_TLSCleanup();  // a decoding error leaves SDL's error text in this thread
    });
    for (int i = 0; i < 3; ++i) {
        // Removing the file each round makes the poller meet it both absent and newly appearing.
        // The last round leaves it in place.
        std::filesystem::remove(capture.PathOf("Snapshot.png"));
        ASSERT_TRUE(capture.Capture("Snapshot.png"));
        capture.OnFrameDrawn(kWidth, kHeight, pixels);
    }
    // The poller may not have run during the rounds; the last file is still there, so it gets up
    // to five seconds to read it once.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (seen == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    stop = true;
    poller.join();
    EXPECT_GT(seen, 0);
    EXPECT_EQ(broken, 0);
}

TEST(ScreenCaptureTest, BadNamesAndFramesAreRefusedWithAnErrorLine) {
    testing_support::TempFolder folder;
    servicetest::ErrorLines errors;
    services::ScreenCapture capture(folder.Path());
    for (const char* name : {"", "..", "../Snapshot.png", "a/b.png"})
        EXPECT_FALSE(capture.Capture(name)) << name;
    EXPECT_FALSE(services::ScreenCapture({}).Capture("Snapshot.png"));
    // One line for each of the four names and one for the capture without a folder.
    EXPECT_EQ(errors.Lines.size(), 5u);

    ASSERT_TRUE(capture.Capture("Snapshot.png"));
    // These are 48 bytes announced as 4 x 4, which needs 64: the frame is refused with the sixth
    // line and the request stays open.
    capture.OnFrameDrawn(4, 4, Frame(4, 3, 1));
    EXPECT_EQ(errors.Lines.size(), 6u);
    EXPECT_TRUE(capture.IsFrameWanted()) << "the capture waits for a proper frame";
    capture.OnFrameDrawn(4, 3, Frame(4, 3, 1));
    EXPECT_EQ(Decode(capture.PathOf("Snapshot.png"), 4, 3), Frame(4, 3, 1));
}
