#pragma once
// The scene-wide avatar texture composer: flattens ordered stacks of same-sized layer textures into one
// sprite per avatar part, caches each result under its layer names and hands it to a world sprite renderer
// or a window image. Uncached work waits for frame ends, one stack per queue at a time. Main thread only.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "characters/AvatarViewModel.h"
#include "engine/core/Math.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "foundation/SceneSingleton.h"

struct AvatarUiViewData;

class ImageHelpers : public SceneSingleton<ImageHelpers> {
public:
    static constexpr std::string_view FullName = "ImageHelpers";
    using TextureList = std::vector<std::shared_ptr<engine::Texture2D>>;
    // The layer names in stack order. Names hold "-" themselves, so the list, not a joined text, is the key.
    using LayerKey = std::vector<std::string>;

    // Queues a stack for a world renderer (missing textures dropped) and starts its routine when idle.
    void AddComposingStep(engine::SpriteRenderer* spriteRenderer, const TextureList& textures);
    // The same for a window image, on a queue of its own.
    void AddComposingStepUi(engine::ui::Image* image, const TextureList& textures);

    // `top` over `bottom`, straight alpha; nullptr when their sizes differ.
    static std::shared_ptr<engine::Texture2D> AlphaBlend(const engine::Texture2D& bottom,
                                                         const engine::Texture2D& top);

    // Drops the world jobs still waiting; a step under way still finishes for its own target.
    static void Clear();

    // Builds and queues one window picture part from a look (none: the default skin).
    static void LoadWithPart(const AvatarUiViewData& part, const IAvatarViewModel::SkinPtr& skin,
                             const std::vector<IAvatarViewModel::ItemPtr>& items, bool seated);

    static LayerKey KeyOf(const TextureList& textures);

    // Most composed sprites kept beyond those something still shows; a tunable. Past it the ones no
    // renderer or image holds go, least recently used first: a crowd coming and going would otherwise
    // keep every look it ever wore.
    std::size_t maxCachedSprites = 256;

    // For tests and the benchmark: what is cached and what still waits.
    const std::map<LayerKey, std::shared_ptr<engine::Sprite>>& CachedSprites() const { return _cacheSprite; }
    size_t PendingWorldJobs() const { return _queue.size(); }
    size_t PendingWindowJobs() const { return _queueImage.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Target>
    struct Job {
        std::uint64_t id = 0;
        engine::Ref<Target> target;
        TextureList textures;
    };
    using WorldJob = Job<engine::SpriteRenderer>;
    using WindowJob = Job<engine::ui::Image>;

    engine::Routine StartComposingImages();
    engine::Routine StartComposingImagesForUi();
    // Works through `queue` front first, then clears `working`.
    template <class Target>
    engine::Routine ComposeQueue(std::deque<Job<Target>>& queue, bool& working, bool window);
    template <class Target>
    engine::Routine LoadImageAndComposing(Job<Target> job, LayerKey key, std::deque<Job<Target>>& queue,
                                          bool window);
    std::shared_ptr<engine::Sprite> MakeSprite(const std::shared_ptr<engine::Texture2D>& texture,
                                               const LayerKey& key);
    static TextureList Present(const TextureList& textures);

    engine::Rect _imageRect{0, 0, 80, 80};
    engine::Vector2 _imagePivot{0.5f, 0.5f};
    std::deque<WorldJob> _queue;
    std::deque<WindowJob> _queueImage;
    std::map<LayerKey, std::shared_ptr<engine::Sprite>> _cacheSprite;
    // When each cached sprite was last made or served, in jobs.
    std::map<LayerKey, std::uint64_t> _cacheUse;
    std::uint64_t _useTick = 0;
    std::shared_ptr<engine::Sprite> Cached(const LayerKey& key);
    void Trim();
    bool _routineWorking = false;
    bool _routineUIWorking = false;
    std::uint64_t _nextJobId = 1;
};
