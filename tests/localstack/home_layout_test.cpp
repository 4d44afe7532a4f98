// The stand-in's homes fit the game's fixed layouts. The pots stand at fixed places near the home's item
// root and the crafting furniture on its floor, so the greenhouse's frame, as the client reads it from the
// join, must take them in, and the camera region the home page makes of that frame must show them. And a
// piece's tile and action object are drawn from its cells, the tile up from their lower-left corner and the
// object hung from their top edge by its picture's height, so the placeholder picture of every kind a home
// can hold is its cells' size with its pivot at that corner.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "net/Factory/HomeFactory.h"
#include "tests/support/StackProcess.h"
#include "world/RegionCamera.h"
#include "world/WorldObject.h"

namespace {

using localstacktest::StackProcess;
using localstacktest::WireClient;
using nlohmann::json;

struct Picture {
    int width = 0, height = 0;
    double pivotX = 0.5, pivotY = 0.5;
};

// The pictures of one group kind of one bundle (tiles or templates), by name, with the group's own size and
// pivot over its kind's.
std::map<std::string, Picture> PicturesOf(const json& list, const std::string& bundle,
                                          const std::string& group) {
    std::map<std::string, Picture> out;
    for (const auto& g : list.at("bundles").at(bundle).at(group)) {
        const json& kind = list.at("kinds").at(g.at("kind").get<std::string>());
        const auto size = g.value("size", kind.at("size")).get<std::vector<int>>();
        const auto pivot =
            g.value("pivot", kind.value("pivot", json::array({0.5, 0.5}))).get<std::vector<double>>();
        for (const auto& name : g.at("names"))
            out[name.get<std::string>()] = {size[0], size[1], pivot[0], pivot[1]};
    }
    return out;
}

TEST(LocalGreenhouse, TheFrameTheJoinGivesHoldsThePotsAndTheWorkbenches) {
    StackProcess stack({"--content", "/nonexistent/quillmoor-content"});
    ASSERT_TRUE(stack.Started()) << "no address line: " << stack.Line();
    WireClient client(stack.GamePort());
    const auto login = client.Login("guest:gardener");
    ASSERT_TRUE(login && login->login().success());
    const auto joined = client.Join(RoomKey::HOME, login->login().home_id());
    ASSERT_TRUE(joined && joined->join_room().success());
    const auto setting = client.NextOf(Response::kHomeSetting);
    ASSERT_TRUE(setting && setting->home_setting().success());
    ASSERT_EQ(setting->home_setting().home().create_home_function(), CreateHome::PLANT);

    const auto home = Networks::Factory::HomeFactory::ToHomeSetting(*setting);
    // The editor's vertical limits and the page's camera region, as the home page makes them.
    EXPECT_LE(home.MinYSize(), 0.0f) << "the frame's bottom lies above the floor of the layout";
    const Region region({0, home.MaxYSize() + 0.8f}, {home.MaxXSize(), home.MinYSize() - 0.4f});
    for (const auto& at : WorldObject::POT_POSITIONS) {
        EXPECT_LE(at.y, home.MaxYSize()) << "a pot above the frame";
        EXPECT_TRUE(region.Contains({at.x, at.y, 0})) << at.x << "," << at.y;
    }
    // The workbenches stand on the layout's floor.
    EXPECT_TRUE(region.Contains({0.4f, 0, 0}));

    // The own avatar's spawn lies in the frame too.
    const auto spawn = setting->home_setting().home();
    EXPECT_GE(-spawn.home_spawn_y() / 100.0f, home.MinYSize());
    EXPECT_LE(-spawn.home_spawn_y() / 100.0f, home.MaxYSize());
}

TEST(LocalHomeArt, EveryPieceAHomeHoldsIsDrawnToItsCellsFromItsCorner) {
    const char* source = std::getenv("QM_SOURCE_DIR");
    ASSERT_TRUE(source);
    std::ifstream in(std::string(source) + "/tools/content/assets.json");
    const json list = json::parse(in);
    const auto tiles = PicturesOf(list, "resources/home", "tiles");
    const auto objects = PicturesOf(list, "resources/home-actions", "templates");
    const json world = json::parse(std::ifstream(QM_LOCALSTACK_WORLD));
    int checked = 0;
    for (const auto& kind : world.at("furni")) {
        // A background is a picture behind the home, and a fish an object that starts where its tile does
        // whatever its height.
        if (kind.value("category", "") == "BACKGROUND" || kind.contains("fish")) continue;
        const std::string path = kind.at("path");
        SCOPED_TRACE(path);
        for (const auto* pictures : {&tiles, &objects}) {
            const auto found = pictures->find(path);
            if (found == pictures->end()) continue;
            EXPECT_EQ(found->second.width, kind.at("tileWidth").get<int>() * 4);
            EXPECT_EQ(found->second.height, kind.at("tileHeight").get<int>() * 4);
            EXPECT_EQ(found->second.pivotX, 0.0);
            EXPECT_EQ(found->second.pivotY, 0.0);
            ++checked;
        }
    }
    EXPECT_GE(checked, 8)
        << "the chair, lamp and door, their objects, the table, the painting, floor and wall";
}

}  // namespace
