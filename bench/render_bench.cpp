// Drawing cost. 2,000 sprites in 4 layers, standing still and moving, one frame each (update and draw)
// through the scene and the off-screen drawing path. The sprites are round, as characters' parts are: clear
// corners, a soft edge and an opaque middle. Beside them three floors of the same sprite pixels blended into
// a buffer of the same size in the same order, with no scene: by the same software renderer, by the blitter
// the off-screen path blends its common quads with, and by the plainest loop (every pixel through the alpha
// formula, no pixel skipped).
// 200 text labels, flat under their canvas and under six nested panels, beside 200 graphics drawing the
// same lines from textures made beforehand. Plain copies of the pixels and raw-row reads and writes of a
// texture beside memcpy round it off. The x_* counters are the ratios to watch, each taken inside one run
// in processor time.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/backend/sdl/SoftBlit.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/support/PixelScene.h"

namespace {

constexpr int kWidth = 1136, kHeight = 640, kSprites = 2000, kSide = 32;

struct Placed {
    int texture, x, y;
};

std::vector<Placed> Layout() {
    std::mt19937 random(12);
    std::uniform_int_distribution<int> x(0, kWidth - kSide), y(0, kHeight - kSide), t(0, 7);
    std::vector<Placed> out;
    for (int i = 0; i < kSprites; ++i) out.push_back({t(random), x(random), y(random)});
    return out;
}

// Round sprites in eight colours: clear outside the circle, a soft edge two pixels wide, opaque inside.
std::vector<std::shared_ptr<engine::Texture2D>> Textures() {
    std::vector<std::shared_ptr<engine::Texture2D>> out;
    for (int i = 0; i < 8; ++i) {
        auto texture = engine::Texture2D::Create(kSide, kSide, "round");
        auto raw = texture->GetRawTextureData();
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const double dx = x + 0.5 - kSide / 2.0, dy = y + 0.5 - kSide / 2.0;
                const double edge = kSide / 2.0 - std::sqrt(dx * dx + dy * dy);  // pixels inside the rim
                const double alpha = std::clamp(edge / 2, 0.0, 1.0);
                std::uint8_t* p = raw.data() + (static_cast<size_t>(y) * kSide + x) * 4;
                p[0] = static_cast<std::uint8_t>(30 * i);
                p[1] = 200;
                p[2] = static_cast<std::uint8_t>(255 - 30 * i);
                p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
            }
        }
        texture->Apply();
        out.push_back(texture);
    }
    return out;
}

constexpr const char* kLayers[] = {"Default", "Environment", "UserAvatar", "EnvironmentTop"};
constexpr double kFrame = 1.0 / 60;

// This thread's processor time: the ratios stay put when the machine is shared, as wall time does not.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Seconds per run of `frame`, the best of a few rounds, for the baselines the ratios divide by.
template <class Frame>
double SecondsPer(Frame frame, int runs = 20, int rounds = 5) {
    double best = 1e9;
    for (int r = 0; r < rounds; ++r) {
        const double t0 = CpuSeconds();
        for (int i = 0; i < runs; ++i) frame();
        best = std::min(best, (CpuSeconds() - t0) / runs);
    }
    return best;
}

// Times the benchmark's own loop, so its mean can be set against a baseline measured in the same run.
class LoopClock {
public:
    LoopClock() : _start(CpuSeconds()) {}
    double SecondsPerIteration(const benchmark::State& state) const {
        const double total = CpuSeconds() - _start;
        return state.iterations() ? total / static_cast<double>(state.iterations()) : 0;
    }

private:
    double _start;
};

// Walks its sprite one pixel right and back, every frame.
class Wobble : public engine::Component {
protected:
    void Update() override {
        engine::Vector3 p = transform()->localPosition();
        p.x += (_right = !_right) ? 0.01f : -0.01f;
        transform()->SetLocalPosition(p);
    }

private:
    bool _right = false;
};

// The renderer's floor: the sprites' textures uploaded once to the same kind of software renderer the
// off-screen path uses, then each frame the target cleared and every sprite blended in drawing order.
class BlendFloor {
public:
    BlendFloor(const std::vector<std::shared_ptr<engine::Texture2D>>& textures, std::vector<Placed> placed)
        : _placed(std::move(placed)) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        for (const auto& t : textures) {
            std::vector<std::uint8_t> topDown(static_cast<size_t>(t->width()) * t->height() * 4);
            for (int y = 0; y < t->height(); ++y) {
                auto row = t->Row(y);
                std::memcpy(topDown.data() + static_cast<size_t>(t->height() - 1 - y) * t->width() * 4,
                            row.data(), row.size());
            }
            SDL_Texture* tex = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888,
                                                 SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
            SDL_UpdateTexture(tex, nullptr, topDown.data(), t->width() * 4);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            _textures.push_back(tex);
        }
    }
    ~BlendFloor() {
        for (SDL_Texture* t : _textures) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    BlendFloor(const BlendFloor&) = delete;
    BlendFloor& operator=(const BlendFloor&) = delete;

    void Frame() {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        for (const Placed& p : _placed) {
            SDL_Rect dst{p.x, kHeight - p.y - kSide, kSide, kSide};
            SDL_RenderCopy(_renderer, _textures[static_cast<size_t>(p.texture)], nullptr, &dst);
        }
        benchmark::DoNotOptimize(_surface->pixels);
    }

private:
    std::vector<Placed> _placed;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::vector<SDL_Texture*> _textures;
};

// The same blend with the drawing path's own blitter, straight into the surface's pixels: the floor of
// the direct path.
class DirectBlendFloor {
public:
    DirectBlendFloor(const std::vector<std::shared_ptr<engine::Texture2D>>& textures,
                     std::vector<Placed> placed)
        : _placed(std::move(placed)) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        for (const auto& t : textures) {
            _sources.emplace_back();
            engine::sdl::ToBlitSource(t->GetRawTextureData().data(), t->width(), t->height(),
                                      _sources.back());
        }
    }
    ~DirectBlendFloor() { SDL_FreeSurface(_surface); }
    DirectBlendFloor(const DirectBlendFloor&) = delete;
    DirectBlendFloor& operator=(const DirectBlendFloor&) = delete;

    void Frame() {
        const engine::sdl::BlitTarget target{static_cast<std::uint32_t*>(_surface->pixels),
                                             _surface->pitch / 4, kWidth, kHeight};
        engine::sdl::FillRect(target, {0, 0, kWidth, kHeight}, 0xFF000000u);
        for (const Placed& p : _placed) {
            engine::sdl::BlendQuad(target, {0, 0, kWidth, kHeight}, _sources[static_cast<size_t>(p.texture)],
                                   {0, 0, kSide, kSide}, {p.x, kHeight - p.y - kSide, kSide, kSide}, false,
                                   false, {255, 255, 255, 255});
        }
        benchmark::DoNotOptimize(_surface->pixels);
    }

private:
    std::vector<Placed> _placed;
    SDL_Surface* _surface = nullptr;
    std::vector<engine::sdl::BlitSource> _sources;
};

// The plainest loop over the same pixels: every source pixel moved toward by its alpha / 256, red and blue
// in one multiply and green in another, none skipped or copied whole (the target stays opaque).
class PlainBlendFloor {
public:
    PlainBlendFloor(const std::vector<std::shared_ptr<engine::Texture2D>>& textures,
                    std::vector<Placed> placed)
        : _placed(std::move(placed)), _pixels(static_cast<size_t>(kWidth) * kHeight) {
        for (const auto& t : textures) {
            _sources.emplace_back();
            engine::sdl::ToBlitSource(t->GetRawTextureData().data(), t->width(), t->height(),
                                      _sources.back());
        }
    }

    void Frame() {
        std::fill(_pixels.begin(), _pixels.end(), 0xFF000000u);
        for (const Placed& p : _placed) {
            const std::uint32_t* in = _sources[static_cast<size_t>(p.texture)].pixels.data();
            for (int y = 0; y < kSide; ++y) {
                std::uint32_t* out =
                    _pixels.data() + static_cast<size_t>(kHeight - p.y - kSide + y) * kWidth + p.x;
                for (int x = 0; x < kSide; ++x) {
                    const std::uint32_t s = in[y * kSide + x], d = out[x];
                    const std::uint32_t a = s >> 24, k = 256 - a;
                    const std::uint32_t rb = (((s & 0xFF00FFu) * a + (d & 0xFF00FFu) * k) >> 8) & 0xFF00FFu;
                    const std::uint32_t g = (((s & 0xFF00u) * a + (d & 0xFF00u) * k) >> 8) & 0xFF00u;
                    out[x] = 0xFF000000u | rb | g;
                }
            }
        }
        benchmark::DoNotOptimize(_pixels.data());
    }

private:
    std::vector<Placed> _placed;
    std::vector<std::uint32_t> _pixels;
    std::vector<engine::sdl::BlitSource> _sources;
};

// The layout in the engine's drawing order: layer, then order, then creation.
std::vector<Placed> InDrawingOrder(const std::vector<Placed>& layout) {
    std::vector<std::tuple<int, int, int>> keys;
    for (int i = 0; i < static_cast<int>(layout.size()); ++i) keys.emplace_back(i % 4, i % 7, i);
    std::sort(keys.begin(), keys.end());
    std::vector<Placed> out;
    for (auto& [layer, order, i] : keys) out.push_back(layout[static_cast<size_t>(i)]);
    return out;
}

// One frame of 2,000 sprites: the scene's update and the draw, against the blend floor.
void Sprites2000(benchmark::State& state, bool moving) {
    engine::Scene scene;
    testsupport::AddPixelCamera(scene, kWidth, kHeight);
    auto textures = Textures();
    const auto layout = Layout();
    int i = 0;
    for (const Placed& p : layout) {
        auto* r = testsupport::AddSprite(scene, textures[static_cast<size_t>(p.texture)], p.x, p.y,
                                         kLayers[i % 4], i % 7);
        if (moving) r->gameObject()->AddComponent<Wobble>();
        ++i;
    }
    engine::sdl::OffscreenRenderer offscreen(kWidth, kHeight);
    double now = 0;
    auto frame = [&] {
        scene.Step(static_cast<float>(kFrame));
        offscreen.Render(scene, now += kFrame);
        benchmark::DoNotOptimize(offscreen.surface()->pixels);
    };
    frame();  // starts, uploads
    BlendFloor floor(textures, InDrawingOrder(layout));
    const double floorSeconds = SecondsPer([&] { floor.Frame(); });
    DirectBlendFloor direct(textures, InDrawingOrder(layout));
    const double directSeconds = SecondsPer([&] { direct.Frame(); });
    PlainBlendFloor plain(textures, InDrawingOrder(layout));
    const double plainSeconds = SecondsPer([&] { plain.Frame(); });
    LoopClock clock;
    for (auto _ : state) frame();
    state.counters["x_blend_floor"] = clock.SecondsPerIteration(state) / floorSeconds;
    state.counters["x_direct_blend_floor"] = clock.SecondsPerIteration(state) / directSeconds;
    state.counters["x_plain_floor"] = clock.SecondsPerIteration(state) / plainSeconds;
    state.SetItemsProcessed(state.iterations() * kSprites);
}

void BM_UpdateAndDraw2000StillSprites(benchmark::State& state) {
    Sprites2000(state, false);
}
BENCHMARK(BM_UpdateAndDraw2000StillSprites)->Unit(benchmark::kMillisecond);

void BM_UpdateAndDraw2000MovingSprites(benchmark::State& state) {
    Sprites2000(state, true);
}
BENCHMARK(BM_UpdateAndDraw2000MovingSprites)->Unit(benchmark::kMillisecond);

// The floor by itself, for its absolute figure.
void BM_BlendFloor2000Sprites(benchmark::State& state) {
    BlendFloor floor(Textures(), InDrawingOrder(Layout()));
    for (auto _ : state) floor.Frame();
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_BlendFloor2000Sprites)->Unit(benchmark::kMillisecond);

void BM_DirectBlendFloor2000Sprites(benchmark::State& state) {
    DirectBlendFloor floor(Textures(), InDrawingOrder(Layout()));
    for (auto _ : state) floor.Frame();
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_DirectBlendFloor2000Sprites)->Unit(benchmark::kMillisecond);

void BM_PlainBlendFloor2000Sprites(benchmark::State& state) {
    PlainBlendFloor floor(Textures(), InDrawingOrder(Layout()));
    for (auto _ : state) floor.Frame();
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_PlainBlendFloor2000Sprites)->Unit(benchmark::kMillisecond);

// 200 labels in two columns on an overlay canvas, each line shown whole.
constexpr int kLabels = 200, kLabelRows = kLabels / 2, kLabelHeight = 16, kLabelWidth = 300;
constexpr int kLabelScreenHeight = kLabelRows * kLabelHeight;

std::string LabelText(int i) {
    const char* words[] = {"Fishing rod", "Park bench", "50 coins", "See you at the wharf", "Lantern"};
    return "Player" + std::to_string(i) + ": " + words[i % 5];
}

engine::RectTransform* PlaceLabel(engine::GameObject* o, int i) {
    engine::RectTransform* rect = o->MakeRect();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->sizeDelta = {kLabelWidth, kLabelHeight};
    rect->anchoredPosition = {static_cast<float>((i / kLabelRows) * kLabelWidth),
                              -static_cast<float>((i % kLabelRows) * kLabelHeight)};
    return rect;
}

// A line drawn from a texture made beforehand: what a label costs once its picture is cached.
class CachedLine : public engine::ui::Graphic {
public:
    std::shared_ptr<engine::Texture2D> texture;
    engine::Vector2Int origin;

protected:
    void OnPopulateQuads(engine::ui::QuadBuilder& quads) const override {
        const engine::Rect r = quads.space().rect();
        const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        quads.Add(texture.get(), engine::Rect(0, 0, w, h),
                  engine::Rect(r.x + origin.x, r.yMax() - origin.y - h, w, h), engine::Color::White());
    }
};

// A scene of 200 labels (or their cached pictures) under `depth` nested full-size panels.
struct Labels {
    engine::Scene scene;
    engine::sdl::OffscreenRenderer offscreen{kLabelWidth * 2, kLabelScreenHeight};
    double now = 0;

    Labels(int depth, bool cached) {
        testsupport::AddPixelCamera(scene, kLabelWidth * 2, kLabelScreenHeight);
        engine::GameObject* parent = scene.CreateObject("Canvas");
        parent->AddComponent<engine::ui::Canvas>();
        for (int d = 0; d < depth; ++d) {
            engine::GameObject* panel = scene.CreateObject("Panel", parent->transform());
            engine::RectTransform* rect = panel->MakeRect();
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 1};
            rect->sizeDelta = {0, 0};
            parent = panel;
        }
        for (int i = 0; i < kLabels; ++i) {
            engine::GameObject* o = scene.CreateObject("Label", parent->transform());
            PlaceLabel(o, i);
            if (!cached) {
                auto* text = o->AddComponent<engine::ui::Text>();
                text->SetFontSize(12);
                text->SetText(LabelText(i));
                continue;
            }
            engine::ui::TextSettings s;
            s.fontSize = 12;
            s.extents = {kLabelWidth, kLabelHeight};
            auto picture = engine::ui::TextLayout::Generate(LabelText(i), s).Rasterize();
            auto* g = o->AddComponent<CachedLine>();
            g->texture = picture.texture;
            g->origin = picture.origin;
        }
        Frame();  // lays out and rasterises once
    }
    void Frame() {
        scene.Step(static_cast<float>(kFrame));
        offscreen.Render(scene, now += kFrame);
        benchmark::DoNotOptimize(offscreen.surface()->pixels);
    }
};

double LabelFrameSeconds(int depth, bool cached) {
    Labels labels(depth, cached);
    return SecondsPer([&] { labels.Frame(); });
}

// One frame of 200 labels that stay as they are, against their cached pictures drawn flat; the nested
// form also against the flat labels.
void Labels200(benchmark::State& state, int depth) {
    const double cachedSeconds = LabelFrameSeconds(0, true);
    const double flatSeconds = depth ? LabelFrameSeconds(0, false) : 0;
    Labels labels(depth, false);
    LoopClock clock;
    for (auto _ : state) labels.Frame();
    const double perFrame = clock.SecondsPerIteration(state);
    state.counters["x_cached_textures"] = perFrame / cachedSeconds;
    if (depth) state.counters["x_flat_labels"] = perFrame / flatSeconds;
    state.SetItemsProcessed(state.iterations() * kLabels);
}

void BM_Draw200LabelsFlat(benchmark::State& state) {
    Labels200(state, 0);
}
BENCHMARK(BM_Draw200LabelsFlat)->Unit(benchmark::kMillisecond);

void BM_Draw200LabelsUnderSixPanels(benchmark::State& state) {
    Labels200(state, 6);
}
BENCHMARK(BM_Draw200LabelsUnderSixPanels)->Unit(benchmark::kMillisecond);

void BM_Draw200CachedLineTextures(benchmark::State& state) {
    Labels labels(0, true);
    for (auto _ : state) labels.Frame();
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_Draw200CachedLineTextures)->Unit(benchmark::kMillisecond);

void BM_PlainCopyOfTheSamePixels(benchmark::State& state) {
    auto textures = Textures();
    auto layout = Layout();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    for (auto _ : state) {
        auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
        std::memset(pixels, 0, static_cast<size_t>(surface->pitch) * kHeight);
        for (const Placed& p : layout) {
            const engine::Texture2D& t = *textures[static_cast<size_t>(p.texture)];
            for (int row = 0; row < kSide; ++row) {
                std::memcpy(
                    pixels + static_cast<size_t>(p.y + row) * surface->pitch + static_cast<size_t>(p.x) * 4,
                    t.Row(row).data(), kSide * 4);
            }
        }
        benchmark::DoNotOptimize(surface->pixels);
    }
    SDL_FreeSurface(surface);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_PlainCopyOfTheSamePixels)->Unit(benchmark::kMillisecond);

// A room's sky while it cross-fades: two 320 x 180 pictures stretched over the whole frame, tinted, the one
// fading out as the other fades in (a new weight every frame), drawn off-screen. Arg 1: the drawing path's
// way, their mix made at their own size and copied stretched; Arg 0: blended one by one. "x_copy": the
// frame's drawing against a memcpy of one frame's pixels, both timed in the same run.
void BM_CrossFadingSky(benchmark::State& state) {
    engine::Scene scene;
    testsupport::AddPixelCamera(scene, kWidth, kHeight, {0.1f, 0.2f, 0.3f, 1});
    std::mt19937 random(7);
    auto picture = [&random] {
        auto t = engine::Texture2D::Create(320, 180, "sky");
        auto raw = t->GetRawTextureData();
        for (size_t i = 0; i < raw.size(); ++i)
            raw[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(random());
        t->Apply();
        return t;
    };
    engine::SpriteRenderer* sky[2] = {testsupport::AddSprite(scene, picture(), -200, -150, "Default", 0),
                                      testsupport::AddSprite(scene, picture(), -200, -150, "Default", 1)};
    for (auto* r : sky) r->transform()->SetLocalScale({12, 12, 1});
    engine::sdl::OffscreenRenderer offscreen(kWidth, kHeight);
    offscreen.path().composeStacks = state.range(0) != 0;
    double drawing = 0, now = 0;
    int frame = 0;
    for (auto _ : state) {
        const float fade = static_cast<float>(frame++ % 100) / 100;
        sky[0]->SetColor({0.9f, 0.8f, 1, 1 - fade});
        sky[1]->SetColor({0.5f, 0.6f, 0.9f, fade});
        const auto begin = std::chrono::steady_clock::now();
        offscreen.Render(scene, now += 1.0 / 60);
        drawing += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    std::vector<std::uint32_t> from(static_cast<size_t>(kWidth) * kHeight, 0xFF204060u), to(from.size());
    double copy = 1e9;
    for (int round = 0; round < 20; ++round) {
        const auto begin = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), from.size() * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        copy =
            std::min(copy, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    const double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["copy_ms"] = copy * 1000;
    state.counters["x_copy"] = drawing / frames / copy;
    state.counters["mpx"] = static_cast<double>(offscreen.path().directPixelCount()) / 1e6;
}
BENCHMARK(BM_CrossFadingSky)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RawRowsReadAndWrite80(benchmark::State& state) {
    auto texture = testsupport::SolidTexture(80, 80, {10, 20, 30, 255});
    std::vector<std::uint8_t> buffer(80 * 80 * 4);
    for (auto _ : state) {
        for (int y = 0; y < 80; ++y) {
            auto row = texture->Row(y);
            std::copy(row.begin(), row.end(), buffer.begin() + y * 320);
        }
        for (int y = 0; y < 80; ++y) {
            auto row = texture->Row(y);
            std::copy(buffer.begin() + y * 320, buffer.begin() + (y + 1) * 320, row.begin());
        }
        texture->Apply();
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 2 * 80 * 80 * 4);
}
BENCHMARK(BM_RawRowsReadAndWrite80);

void BM_MemcpyOfTheSameBytes80(benchmark::State& state) {
    std::vector<std::uint8_t> pixels(80 * 80 * 4, 7), buffer(80 * 80 * 4);
    for (auto _ : state) {
        std::memcpy(buffer.data(), pixels.data(), pixels.size());
        std::memcpy(pixels.data(), buffer.data(), pixels.size());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 2 * 80 * 80 * 4);
}
BENCHMARK(BM_MemcpyOfTheSameBytes80);

}  // namespace
