// The sound card's probe through SDL keeps the ALSA library's own error lines off standard error: without
// a card, the one line the client prints about it is all a player sees.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/SdlAudioDevice.h"
#include "tests/foundation/TempFolder.h"

namespace {

TEST(SdlAudioDeviceTest, ProbingThroughAlsaPrintsNothingOfItsOwn) {
    testing_support::TempFolder temp;
    const std::string file = (temp.Path() / "stderr.txt").string();
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::fflush(stderr);
    const int saved = ::dup(2);
    FILE* capture = std::fopen(file.c_str(), "w");
    ASSERT_TRUE(capture && saved >= 0);
    ::dup2(::fileno(capture), 2);
    std::string error;
    // Opens on a machine with a card, fails without one; either way the library keeps quiet.
    auto device = engine::audio::SdlAudioDevice::Open(&error);
    device.reset();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(capture);
    ::unsetenv("SDL_AUDIODRIVER");

    std::ifstream in(file);
    const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}

}  // namespace
