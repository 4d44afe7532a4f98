// Text cost: a 200-line rich-text chat log (names in colour, bold words, kana) laid out and drawn
// off-screen through an overlay canvas every frame, beside drawing the same lines from textures rendered
// once. The ratio of the pair is what to watch: what laying out and rasterising costs over the blits.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/support/PixelScene.h"

namespace {

using namespace engine;
using namespace engine::ui;

// Two columns of 100 lines, 16 units apart: every line shows whole.
constexpr int kWidth = 1136, kHeight = 1600, kLines = 200, kColumns = 2, kRows = kLines / kColumns;
constexpr float kLineWidth = kWidth / kColumns, kLineHeight = static_cast<float>(kHeight) / kRows;

std::vector<std::string> ChatLog() {
    const char* colours[] = {"#24B13F", "#25CEFF", "#FF87A9"};
    const char* words[] = {"hello there", "<b>fishing</b> at the wharf", "ローディング",
                           "see you in the park", "<color=yellow>50</color> coin"};
    std::vector<std::string> lines;
    for (int i = 0; i < kLines; ++i) {
        lines.push_back(std::string("<color=") + colours[i % 3] + ">" +
                        RichText::NoParse("Player" + std::to_string(i)) + "</color>: " + words[i % 5] + " " +
                        words[(i / 5) % 5]);
    }
    return lines;
}

RectTransform* Place(GameObject* o, int i) {
    RectTransform* rect = o->MakeRect();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->sizeDelta = {kLineWidth, kLineHeight};
    rect->anchoredPosition = {(i / kRows) * kLineWidth, -(i % kRows) * kLineHeight};
    return rect;
}

// A line drawn from a texture made beforehand.
class PrerenderedLine : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    Vector2Int origin;

protected:
    void OnPopulateQuads(QuadBuilder& quads) const override {
        const Rect r = quads.space().rect();
        const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        quads.Add(texture.get(), Rect(0, 0, w, h), Rect(r.x + origin.x, r.yMax() - origin.y - h, w, h),
                  Color::White());
    }
};

struct Log {
    Scene scene;
    GameObject* root;
    Log() {
        testsupport::AddPixelCamera(scene, kWidth, kHeight);
        root = scene.CreateObject("Canvas");
        root->AddComponent<Canvas>();
    }
};

// Draws one frame after each move of the log, as often as the benchmark asks.
template <class Move>
void DrawFrames(benchmark::State& state, Log& log, Move move) {
    sdl::OffscreenRenderer offscreen(kWidth, kHeight);
    double now = 0;
    std::size_t shift = 0;
    for (auto _ : state) {
        move(++shift);
        Canvas::ForceUpdateCanvases();
        offscreen.Render(log.scene, now += 1.0 / 60);
        benchmark::DoNotOptimize(offscreen.surface()->pixels);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_LayOutAndDraw200RichTextLines(benchmark::State& state) {
    Log log;
    const auto lines = ChatLog();
    std::vector<Text*> texts;
    for (int i = 0; i < kLines; ++i) {
        GameObject* o = log.scene.CreateObject("Line", log.root->transform());
        Place(o, i);
        Text* text = o->AddComponent<Text>();
        text->SetFontSize(12);
        texts.push_back(text);
    }
    // A new line arrives and every line moves up one: each is laid out and drawn again.
    DrawFrames(state, log, [&](std::size_t shift) {
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->SetText(lines[(i + shift) % lines.size()]);
    });
}
BENCHMARK(BM_LayOutAndDraw200RichTextLines)->Unit(benchmark::kMillisecond);

void BM_Draw200PrerenderedLineTextures(benchmark::State& state) {
    Log log;
    const auto lines = ChatLog();
    std::vector<PrerenderedLine*> drawn;
    for (int i = 0; i < kLines; ++i) {
        TextSettings s;
        s.fontSize = 12;
        s.extents = {kLineWidth, kLineHeight};
        GameObject* o = log.scene.CreateObject("Line", log.root->transform());
        Place(o, i);
        auto* g = o->AddComponent<PrerenderedLine>();
        g->texture = TextLayout::Generate(lines[static_cast<size_t>(i)], s).Rasterize(&g->origin);
        if (!g->texture) {
            state.SkipWithError("a line drew nothing");
            return;
        }
        drawn.push_back(g);
    }
    // The same move of every line, now only a change of which texture each place shows.
    DrawFrames(state, log, [&](std::size_t) {
        const auto firstTexture = drawn.front()->texture;
        const Vector2Int firstOrigin = drawn.front()->origin;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const bool last = i + 1 == drawn.size();
            drawn[i]->texture = last ? firstTexture : drawn[i + 1]->texture;
            drawn[i]->origin = last ? firstOrigin : drawn[i + 1]->origin;
            drawn[i]->SetVerticesDirty();
        }
    });
}
BENCHMARK(BM_Draw200PrerenderedLineTextures)->Unit(benchmark::kMillisecond);

}  // namespace
