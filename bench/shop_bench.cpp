// Cost of one scrolled frame of the avatar shop's set list (the rows that come into view bound to their
// offers, and the frame stepped) with 10, 1,000 and 10,000 sets, against a plain baseline that sets the same
// number of images directly and steps a frame. The list is virtualised, so the cost per frame should stay
// flat however many sets there are; the "ratio" counter is the frame's cost over the baseline's. Each frame
// also takes one step of the mini avatars the rows draw.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "net/Domain/Avatar/AvatarItem.h"
#include "net/EventCenter.h"
#include "shell/ui/Kit.h"
#include "shop/ShoppingSubPageViewModel.h"
#include "shop/SubPageShoppingWindowView.h"
#include "world/GameController.h"

namespace {

namespace ui = engine::ui::build;
using Clock = std::chrono::steady_clock;
using C = Domain::Enums::ShopCollectionType;

std::shared_ptr<ShoppingSubPageViewModel> Sets(int count) {
    auto shop =
        std::make_shared<ShoppingSubPageViewModel>(std::vector<IAvatarViewModel::ItemPtr>{}, nullptr, C::SET);
    auto& sets = shop->ShopItems[C::SET];
    for (int i = 0; i < count; ++i) {
        auto hat = std::make_shared<Domain::Avatar::AvatarItem>(
            i + 1, Domain::Enums::ItemType::Hat, "Cap", "Cap", 1, true, "", true, "", false, false, false);
        sets.push_back(std::make_shared<ShopItemViewModel>(900 + i, "Set", i % 5 == 0, i % 7 == 0, 300,
                                                           std::vector{hat}, nullptr, std::nullopt, false,
                                                           true, "", false));
    }
    return shop;
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_ScrolledSetListFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Scene scene;
    scene.CreateObject("GameController")->AddComponent<GameController>();
    scene.Step(1.0f / 60);
    auto* window = scene.CreateObject("SubPageShoppingWindow")->AddComponent<SubPageShoppingWindowView>();
    window->Bind(Sets(count));
    // Shown, as the window stack shows it: a hidden window binds its rows but draws none.
    window->gameObject()->SetActive(true);
    for (int i = 0; i < 4; ++i) scene.Step(1.0f / 60);
    const int rows = (count + 2) / 3;
    const float range = rows * SubPageShoppingWindowView::SetRowHeight;

    // The baseline: as many images as one new row holds, set directly, and the frame stepped.
    engine::Scene plain;
    auto* canvas = plain.CreateObject("Canvas");
    Kit::Canvas(*canvas, Kit::Reference::Landscape);
    std::vector<engine::ui::Image*> images;
    for (int k = 0; k < 3; ++k) images.push_back(ui::Picture(*canvas, "Image").Size(90, 90).component());
    const auto sprite = engine::Sprite::Create(engine::Texture2D::Create(8, 8), {0, 0, 8, 8}, {0.5f, 0.5f});

    float position = 0;
    double shopSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // One row further each frame, back to the top at the end.
        position += SubPageShoppingWindowView::SetRowHeight;
        if (position > range) position = 0;
        window->_list->SetScrollPosition(position);
        scene.Step(1.0f / 60);
        const auto shopDone = Clock::now();
        for (auto* image : images) image->SetSprite(image->sprite() ? nullptr : sprite);
        plain.Step(1.0f / 60);
        const auto plainDone = Clock::now();
        shopSeconds += Seconds(shopDone - start);
        plainSeconds += Seconds(plainDone - shopDone);
        state.SetIterationTime(Seconds(shopDone - start));
    }
    state.counters["ratio"] = plainSeconds > 0 ? shopSeconds / plainSeconds : 0;
    state.counters["rows_bound"] = static_cast<double>(window->_list->activeCellViews().size());
    engine::Object::DestroyImmediate(window->gameObject());
    EventCenter::ResetForTests();
}
BENCHMARK(BM_ScrolledSetListFrame)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
