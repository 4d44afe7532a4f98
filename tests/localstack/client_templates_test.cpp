// The stand-in's rooms and gifts name templates the client has: every room piece makes a world object
// from the client's own room templates and answers a tap as its action says, and every gift is a
// template of the placeholder furniture content.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "net/Domain/World/World.h"
#include "screens/PageTransitions/PageScreens.h"
#include "tools/localstack/World.h"
#include "world/WorldObject.h"
#include "world/page/WorldEditorScripts.h"

namespace {

using Kind = Domain::World::ObjectActionType;

// Maps the action stored in the world data to the client's own enum, whose names differ in places:
// STATE becomes Light. An action outside the five cases becomes None, so its template must carry
// None for the comparison in the loop to hold.
Kind KindOf(int action) {
    switch (action) {
        case Furni::SIT:
            return Kind::Sit;
        case Furni::CLIMB:
            return Kind::Climb;
        case Furni::TELEPORT:
            return Kind::Teleport;
        case Furni::STATE:
            return Kind::Light;
        case Furni::GREENHOUSE:
            return Kind::GreenHouse;
        default:
            return Kind::None;
    }
}

TEST(LocalStackClientTemplates, RoomPiecesAndGiftsNameTemplatesTheClientHas) {
    const auto world = localstack::World::FromFile(QM_LOCALSTACK_WORLD);
    engine::Scene scene;
    PageTransitions::RegisterPageScreens("Test/StackTemplates");
    auto* editor = scene.CreateObject("Editor")->AddComponent<WorldEditorScripts>();
    // Collects the actions met on the way, because the loop alone would pass for a world with few
    // pieces or none.
    std::set<int> kinds;
    for (const auto& [roomId, room] : world.rooms) {
        for (const auto& placed : room.furniture) {
            const Furni& furni = world.furni.at(placed.furniId);
            SCOPED_TRACE(room.name + ": " + furni.furni_path());
            // The template name is the path up to its first dash, so "Bench-2" would give "Bench".
            // Without a dash, find returns npos and substr keeps the whole path.
            const std::string name = furni.furni_path().substr(0, furni.furni_path().find('-'));
            engine::GameObject* made = editor->LoadTemplatesAndInstantiate(name);
            ASSERT_NE(made, nullptr) << "no room template " << name;
            auto* object = made->GetComponent<WorldObject>();
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(object->_worldObjectType, Domain::World::WorldObjectType::ItemWithAction);
            EXPECT_EQ(object->_objectActionType, KindOf(furni.furni_action()));
            kinds.insert(furni.furni_action());
            // The instance goes before the next piece is made, so pieces don't pile up in the
            // scene.
            engine::Object::DestroyImmediate(made);
        }
    }
    for (int kind : {Furni::SIT, Furni::CLIMB, Furni::TELEPORT, Furni::STATE, Furni::GREENHOUSE})
        EXPECT_TRUE(kinds.contains(kind)) << "the town has no piece of action " << kind;

    const char* source = std::getenv("QM_SOURCE_DIR");
    // getenv returns null when the variable is unset, and building a std::string from null is
    // undefined, so the test has to stop here.
    ASSERT_NE(source, nullptr);
    std::ifstream file(std::string(source) + "/tools/content/assets.json");
    const auto assets = nlohmann::json::parse(file);
    std::set<std::string> templates;
    for (const auto& group : assets["bundles"]["resources/home-actions"]["templates"])
        for (const auto& name : group["names"]) templates.insert(name.get<std::string>());
    // An empty gift list would let the loop below pass without checking anything.
    ASSERT_FALSE(world.gifts.empty());
    // A gift's path is looked up whole, unlike a room piece's, which is cut at the dash.
    for (const auto& gift : world.gifts) EXPECT_TRUE(templates.contains(gift.path)) << gift.path;
}

}  // namespace
