// The town's people answer a new guest's taps, played by the client executable against the stand-in: the
// fisherman at the wharf (reached through the header's fishing button and the help window's GO NOW) shows
// his head icon and opens the consumable-slot window when tapped himself, and Elder Wren in the park shows
// the icon of the quest the stand-in offers and opens its sheet. Each play waits for what its tap opens, so a
// play that ends well has seen it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/PixelScene.h"
#include "tests/support/StackProcess.h"

namespace {

namespace fs = std::filesystem;
using e2etest::Picture;
using e2etest::RunClient;
using e2etest::Slurp;

bool Near(engine::Color32 c, int r, int g, int b, int by) {
    return std::abs(c.r - r) <= by && std::abs(c.g - g) <= by && std::abs(c.b - b) <= by;
}

// How many pixels of the frame hold this colour.
int PixelsOf(const engine::Texture2D& frame, int r, int g, int b) {
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) count += Near(testsupport::PixelAt(frame, x, y), r, g, b, 4);
    return count;
}

// Plays `playFile` on a fresh stack and data folder; the pictures it took, by name, in its order.
std::vector<std::shared_ptr<engine::Texture2D>> Play(const char* playFile, const std::vector<std::string>& names) {
    testing_support::TempFolder temp;
    localstacktest::StackProcess stack({"--content", QM_CONTENT_DIR}, (temp.Path() / "stack.log").string());
    EXPECT_TRUE(stack.Started()) << "the stack did not start";
    if (!stack.Started()) return {};
    const std::string http = stack.HttpBase();
    const int code = RunClient({"--headless", "--data", (temp.Path() / "data").string(), "--server",
                                "127.0.0.1:" + std::to_string(stack.GamePort()), "--remote-settings", http,
                                "--content-store", http + "content/", "--probe", http + "probe", "--autoplay",
                                std::string(QM_AUTOPLAY_DIR "/") + playFile},
                               temp.Path() / "client.log", {}, temp.Path());
    std::vector<std::shared_ptr<engine::Texture2D>> pictures;
    for (const std::string& name : names) {
        if (const char* dir = std::getenv("QM_RENDER_DUMP"); dir && fs::exists(temp.Path() / name))
            fs::copy_file(temp.Path() / name, fs::path(dir) / name, fs::copy_options::overwrite_existing);
        pictures.push_back(Picture(temp.Path() / name));
    }
    EXPECT_EQ(code, 0) << "the client's log:\n"
                       << Slurp(temp.Path() / "client.log") << "\nthe stack's log:\n"
                       << Slurp(temp.Path() / "stack.log");
    if (code != 0) return {};
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_TRUE(pictures[i]) << "no picture " << names[i];
        if (!pictures[i]) return {};
        EXPECT_EQ(pictures[i]->width(), 1136) << names[i];
    }
    return pictures;
}

// The white skin the town's characters wear, as the placeholder content draws its lit face.
constexpr int TownSkin[] = {246, 243, 239};

TEST(TownTapsRoad, TheWharfHasItsFishermanAndATapOnHimOpensTheSlotWindow) {
    const auto pictures = Play("wharf-fisherman.play", {"wharf-help.png", "wharf-fisherman.png",
                                                        "wharf-fisherman-slots.png"});
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_GT(PixelsOf(*pictures[1], TownSkin[0], TownSkin[1], TownSkin[2]), 20) << "no fisherman on the wharf";
    // The slot window dims the wharf behind it.
    EXPECT_LT(PixelsOf(*pictures[2], TownSkin[0], TownSkin[1], TownSkin[2]),
              PixelsOf(*pictures[1], TownSkin[0], TownSkin[1], TownSkin[2]));
}

TEST(TownTapsRoad, ElderWrenShowsTheStandInsQuestAndHerIconOpensItsSheet) {
    const auto pictures = Play("quest-giver.play", {"quest-giver.png", "quest-giver-sheet.png"});
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_GT(PixelsOf(*pictures[0], TownSkin[0], TownSkin[1], TownSkin[2]), 20) << "no town characters drawn";
}

}  // namespace
