/*
 * Supplies the character tests with players and monsters on a scene that moves only when a test
 * steps it. SetUp resets the event centre, stops the clock, fetches the world controller and then
 * gives it the own profile; TearDown undoes the clock and the event centre. The builders hang
 * their components on objects of that one scene, and Run and CountSent step it. A test that looks
 * at traffic calls Connect first, so that requests reach the server CountSent reads from.
 */
#pragma once
// A headless scene with the world controller, a stopped shared clock that the test moves, the own player,
// and (when asked) the client connected to the scripted game server.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/NPCMonsterController.h"
#include "characters/UserCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/Culture.h"
#include "net/EventCenter.h"
#include "net/SocketConnect.h"
#include "net/SocketHandler.h"
#include "tests/support/ScriptedGameServer.h"
#include "world/GameController.h"

namespace charactertest {

constexpr uint64_t OwnId = 501;
constexpr uint64_t OtherId = 777;

inline std::shared_ptr<Domain::UserProfile::UserProfile> Profile(uint64_t id, int32_t hp = 50) {
    return std::make_shared<Domain::UserProfile::UserProfile>(
        id, "Wren", true, Domain::Enums::UserPermission::Normal, true, "", "", false, 0, 0, 0, 0,
        std::make_shared<::CombatDataModel>(hp, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// `hp` and `maxHp` are set apart: lowering only `maxHp` to 5 leaves a monster with 10 of 5 health,
// so pass both.
inline Domain::NPCMonster::MonsterState MobState(
    uint64_t id, float x = 2, float y = -1,
    Domain::Enums::AvatarDirection facing = Domain::Enums::AvatarDirection::Right, float aggroRadius = 1.5f,
    float attackRadius = 0.3f, float interval = 1.5f, int32_t maxHp = 10, int32_t hp = 10) {
    return Domain::NPCMonster::MonsterState(
        id, Domain::NPCMonster::Monster(1, "Bramble", "Mob0001", aggroRadius, maxHp, interval, attackRadius),
        hp, {x, y}, facing, 0, false);
}

class CharacterScene : public ::testing::Test {
protected:
    void SetUp() override {
        EventCenter::ResetForTests();
        SetClock(0);
        world = GameController::Instance();
        // This first step runs before the own profile is set for the test.
        scene.Step(0.02f);
        world->CurrentUserProfile = Profile(OwnId);
    }
    void TearDown() override {
        Utils::Culture::SetClock({});
        EventCenter::ResetForTests();
    }

    // The shared clock stands at `second` of a minute until moved again.
    void SetClock(int second) {
        // Taking off the remainder puts the base on a whole minute, so SetClock(15) reads as
        // second 15 and SetClock(75) as second 15 of the next minute.
        constexpr int64_t kMinute = 1'800'000'000 - 1'800'000'000 % 60;
        const auto at = std::chrono::system_clock::time_point(std::chrono::seconds(kMinute + second));
        Utils::Culture::SetClock([at] { return at; });
    }
    // A failed ASSERT here returns from this helper only; the calling test goes on unless it
    // checks for the failure itself.
    void Connect() {
        socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
        socket->SetPort(server.Port());
        socket->StartToConnect("127.0.0.1");
        ASSERT_TRUE(socket->IsConnected());
        ASSERT_TRUE(server.Accept());
    }
    // Requests of `kind` the server got since the last look, read up to a marker sent now.
    int CountSent(Request::PayloadCase kind, std::vector<Request>* seen = nullptr) {
        // The marker is sent last, so whatever was sent before it is read first. Requests of other
        // kinds are read and dropped, and asking for kCraftLog itself gives 0.
        SocketHandler::Instance()->SendRequestGetCraftingLog();
        int count = 0;
        for (;;) {
            scene.Step(0.0f);
            auto request = server.NextRequest();
            if (!request || request->payload_case() == Request::kCraftLog) return count;
            if (request->payload_case() == kind) {
                ++count;
                if (seen) seen->push_back(*request);
            }
        }
    }
    void Run(float seconds, float step = 0.02f) {
        // Adding a half rounds to the nearest frame: a quotient of 49.99 gives 50 steps where
        // plain truncation would give 49.
        const int frames = static_cast<int>(seconds / step + 0.5f);
        for (int i = 0; i < frames; ++i) scene.Step(step);
    }
    // The own avatar, registered with the world controller, at world x.
    UserCharacterController* OwnAvatar(float x) {
        auto* own = scene.CreateObject("Own")->AddComponent<UserCharacterController>();
        own->transform()->SetPosition({x, -1, 0});
        own->CharacterBubbleController = CharacterBubbleController::BuildHeadTop(*own->gameObject());
        world->UserCharacterController = own;
        return own;
    }
    NPCMonsterController* Monster(const Domain::NPCMonster::MonsterState& state) {
        engine::GameObject* o = scene.CreateObject("Monster");
        o->AddComponent<NPCMonsterAnimationController>();
        auto* monster = o->AddComponent<NPCMonsterController>();
        monster->Bind(state, nullptr);
        return monster;
    }

    // Members are destroyed in reverse order, so the server goes before the scene does.
    engine::Scene scene;
    GameController* world = nullptr;
    testsupport::ScriptedGameServer server;
    SocketConnect* socket = nullptr;
};

}  // namespace charactertest
