// Cost of furnishing a room of 500 pieces while the page binds (ordering them by distance to the own
// character and creating each room object), against instantiating the same 500 objects in list order. The
// whole list is made in one frame, so this is the hitch a large room costs when it is entered.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "characters/UserCharacterController.h"
#include "engine/core/Scene.h"
#include "net/EventCenter.h"
#include "world/GameController.h"
#include "world/WorldObject.h"
#include "world/page/GameWorldHomePageView.h"
#include "world/page/GameWorldHomePageViewModel.h"
#include "world/page/WorldEditorScripts.h"

namespace {

constexpr int Pieces = 500;

// The room's pieces come from one built-in template, as a town's lamps do.
const engine::Template& LampTemplate() {
    static const engine::Template lamp("Lamp",
                                       [](engine::GameObject& root) { root.AddComponent<WorldObject>(); });
    static const bool registered = (WorldEditorScripts::RegisterWorldTemplate(lamp), true);
    (void)registered;
    return lamp;
}

std::vector<std::shared_ptr<Domain::Environment::EnvironmentFurniture>> Room() {
    std::vector<std::shared_ptr<Domain::Environment::EnvironmentFurniture>> list;
    for (int i = 0; i < Pieces; ++i) {
        auto data = std::make_shared<Domain::Environment::FurnitureData>(
            i, "Item", "items/x", false, "", engine::Vector2Int{1, 1}, Domain::Enums::FurnitureAction::None,
            3, "Lamp-" + std::to_string(i % 7), Domain::Enums::FurnitureItemType::SEATING, false, 0, 4, 0,
            nullptr, false, false);
        // Scattered over a wide room, so the order by distance differs from the list's.
        const int x = (i * 7919) % 6000 - 3000;
        const int y = -((i * 104729) % 800);
        list.push_back(std::make_shared<Domain::Environment::EnvironmentFurniture>(
            i + 1, std::move(data), engine::Vector3Int{x, y, 3 + i % 3}, Domain::Enums::FurnitureAction::None,
            std::vector<Domain::Environment::EnvironmentAction>{}, 1, 0,
            std::vector<Domain::Environment::EnvironmentFurnitureStates>{}, false));
    }
    return list;
}

void BM_FurnishWhileBinding(benchmark::State& state) {
    LampTemplate();
    engine::Scene scene;
    auto* world = scene.CreateObject("GameController")->AddComponent<GameController>();
    scene.Step(0.02f);
    world->EnvironmentFurnitureList = Room();
    auto viewModel = std::make_shared<GameWorldHomePageViewModel>(world->AvatarViewModel);
    for (auto _ : state) {
        engine::GameObject* root = scene.CreateObject("Page");
        auto* page = root->AddComponent<GameWorldHomePageView>();
        page->UserCharacterController =
            scene.CreateObject("Avatar", root->transform())->AddComponent<UserCharacterController>();
        auto* scripts = scene.CreateObject("Editor", root->transform())->AddComponent<WorldEditorScripts>();
        scripts->_itemRootTransform = scene.CreateObject("Items", scripts->transform())->transform();
        page->WorldEditorScripts = scripts;
        page->Bind(viewModel);
        benchmark::DoNotOptimize(page->_worldObjects.size());
        state.PauseTiming();
        engine::Object::DestroyImmediate(root);
        EventCenter::ResetForTests();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Pieces);
}
BENCHMARK(BM_FurnishWhileBinding)->Unit(benchmark::kMillisecond);

void BM_InstantiateInListOrder(benchmark::State& state) {
    engine::Scene scene;
    const auto list = Room();
    for (auto _ : state) {
        engine::GameObject* root = scene.CreateObject("Items");
        for (const auto& furniture : list) {
            engine::GameObject* object = scene.Instantiate(LampTemplate(), root->transform());
            object->transform()->SetPosition(
                {furniture->FurniturePosition.x / 100.0f, furniture->FurniturePosition.y / 100.0f, 0});
        }
        benchmark::DoNotOptimize(root->transform()->childCount());
        state.PauseTiming();
        engine::Object::DestroyImmediate(root);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Pieces);
}
BENCHMARK(BM_InstantiateInListOrder)->Unit(benchmark::kMillisecond);

}  // namespace
