/*
 * Flattens stacks of avatar layers into sprites through two queues, one for world renderers and
 * one for window images. Adding a job starts that queue's routine unless it is already running or
 * the component is inactive. The routine serves cached stacks at once and blends the others over
 * frame ends, after which the sprite is cached and the cache trimmed. Both queues share the cache,
 * so a look composed for the world also serves a window.
 */
#include "characters/ImageHelpers.h"

#include <algorithm>
#include <utility>

#include "characters/AvatarView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// Whether a job's target may still be drawn to; a window image must also be on a shown window.
bool Usable(const engine::Ref<engine::SpriteRenderer>& target) {
    return static_cast<bool>(target);
}
bool Usable(const engine::Ref<engine::ui::Image>& target) {
    return target && target->gameObject()->activeInHierarchy();
}

}  // namespace

// Drops null and dead textures and keeps the order of the rest, which is the drawing order from
// bottom to top.
ImageHelpers::TextureList ImageHelpers::Present(const TextureList& textures) {
    TextureList present;
    present.reserve(textures.size());
    for (const auto& texture : textures) {
        if (texture && texture->IsAlive()) present.push_back(texture);
    }
    return present;
}

// Stacks with the same names in the same order share one sprite, so a name must stand for one
// picture. Entries must not be null; Present has seen to that for queued jobs.
ImageHelpers::LayerKey ImageHelpers::KeyOf(const TextureList& textures) {
    LayerKey key;
    key.reserve(textures.size());
    for (const auto& texture : textures) key.push_back(texture->Name());
    return key;
}

void ImageHelpers::AddComposingStep(engine::SpriteRenderer* spriteRenderer, const TextureList& textures) {
    _queue.push_back({_nextJobId++, engine::Ref<engine::SpriteRenderer>(spriteRenderer), Present(textures)});
    // The job is queued even when nothing can run now; OnEnable picks it up later.
    if (_routineWorking || !enabled() || !gameObject()->activeInHierarchy()) return;
    // Raised before the start, because the routine lowers it when its queue runs empty; raising it
    // afterwards could leave it set with nothing running.
    _routineWorking = true;
    StartRoutine(StartComposingImages());
}

void ImageHelpers::AddComposingStepUi(engine::ui::Image* image, const TextureList& textures) {
    _queueImage.push_back({_nextJobId++, engine::Ref<engine::ui::Image>(image), Present(textures)});
    if (_routineUIWorking || !enabled() || !gameObject()->activeInHierarchy()) return;
    _routineUIWorking = true;
    StartRoutine(StartComposingImagesForUi());
}

void ImageHelpers::OnEnable() {
    // Routines stop with the component; queued work resumes when it comes back.
    if (!_queue.empty() && !_routineWorking) {
        _routineWorking = true;
        StartRoutine(StartComposingImages());
    }
    if (!_queueImage.empty() && !_routineUIWorking) {
        _routineUIWorking = true;
        StartRoutine(StartComposingImagesForUi());
    }
}

void ImageHelpers::OnDisable() {
    // A stopped routine does not reach the line that lowers its flag, so this does it; otherwise
    // OnEnable would take it for running and queued work would stay put. A job cut off midway is
    // still in its queue and is composed again.
    _routineWorking = false;
    _routineUIWorking = false;
}

void ImageHelpers::Clear() {
    ImageHelpers* composer = Instance();
    if (composer && !composer->_queue.empty()) composer->_queue.clear();
}

std::shared_ptr<engine::Texture2D> ImageHelpers::AlphaBlend(const engine::Texture2D& bottom,
                                                            const engine::Texture2D& top) {
    // Equal sizes let one byte index address the same pixel in all three buffers.
    if (bottom.width() != top.width() || bottom.height() != top.height()) return nullptr;
    auto result = engine::Texture2D::Create(top.width(), top.height());
    const auto below = bottom.GetRawTextureData();
    const auto above = top.GetRawTextureData();
    auto out = result->GetRawTextureData();
    using T = engine::Texture2D;
    for (size_t i = 0; i < out.size(); i += 4) {
        const float ab = T::ToFloat(below[i + 3]);
        const float at = T::ToFloat(above[i + 3]);
        // The bottom shows through by what the top leaves open. A top of alpha 0.5 over an opaque
        // bottom gives under = 0.5 and a = 1, so the colour is the even mix of both. Dividing by a
        // brings the weighted colour back to straight alpha.
        const float under = ab * (1 - at);
        const float a = at + under;
        if (a <= 0) continue;  // both transparent: stays transparent black
        for (size_t c = 0; c < 3; ++c) {
            out[i + c] = T::ToByte((T::ToFloat(above[i + c]) * at + T::ToFloat(below[i + c]) * under) / a);
        }
        out[i + 3] = T::ToByte(a);
    }
    result->Apply();
    return result;
}

std::shared_ptr<engine::Sprite> ImageHelpers::MakeSprite(const std::shared_ptr<engine::Texture2D>& texture,
                                                         const LayerKey& key) {
    // Asked again because the other queue may have composed the same stack while this one waited;
    // both targets then share that sprite.
    if (auto found = Cached(key)) return found;
    auto sprite = engine::Sprite::Create(texture, _imageRect, _imagePivot, 100.0f, texture->Name());
    _cacheSprite.emplace(key, sprite);
    _cacheUse[key] = ++_useTick;
    return sprite;
}

std::shared_ptr<engine::Sprite> ImageHelpers::Cached(const LayerKey& key) {
    auto found = _cacheSprite.find(key);
    if (found == _cacheSprite.end()) return nullptr;
    // Being served counts as use and moves the sprite to the young end of Trim's order.
    _cacheUse[key] = ++_useTick;
    return found->second;
}

void ImageHelpers::Trim() {
    if (_cacheSprite.size() <= maxCachedSprites) return;
    // Only sprites held by the cache alone may go; those shown stay whatever the bound.
    std::vector<std::pair<std::uint64_t, const LayerKey*>> idle;
    for (const auto& [key, sprite] : _cacheSprite) {
        // A count of one means that the map is the sole owner.
        if (sprite.use_count() == 1) idle.emplace_back(_cacheUse[key], &key);
    }
    std::sort(idle.begin(), idle.end());
    // The bound can be exceeded: with 260 sprites and a limit of 256 the excess is 4, but if three
    // are idle, three go and 257 stay.
    size_t excess = _cacheSprite.size() - maxCachedSprites;
    std::vector<LayerKey> drop;
    // The keys are copied because idle points into the map, and erasing an entry destroys the key
    // it points to.
    for (size_t i = 0; i < idle.size() && i < excess; ++i) drop.push_back(*idle[i].second);
    for (const LayerKey& key : drop) {
        _cacheSprite.erase(key);
        _cacheUse.erase(key);
    }
}

// Blends one stack, at least one texture deep, from the bottom up. Job and key are taken by value,
// since the queue entry may be removed during the waits.
template <class Target>
engine::Routine ImageHelpers::LoadImageAndComposing(Job<Target> job, LayerKey key,
                                                    std::deque<Job<Target>>& queue, bool window) {
    co_await engine::EndOfFrame();
    std::shared_ptr<engine::Texture2D> result = job.textures.front();
    for (size_t i = 1; i < job.textures.size(); ++i) {
        auto blended = AlphaBlend(*result, *job.textures[i]);
        if (!blended) {
            // A layer of another size would blank the whole part; leave that one layer out instead.
            engine::LogError("ImageHelpers: layer \"" + job.textures[i]->Name() + "\" (" +
                             std::to_string(job.textures[i]->width()) + "x" +
                             std::to_string(job.textures[i]->height()) + ") does not match \"" +
                             job.textures[i - 1]->Name() + "\" (" + std::to_string(result->width()) + "x" +
                             std::to_string(result->height()) + "); skipped");
            continue;
        }
        result = std::move(blended);
    }
    result->SetFilterMode(engine::FilterMode::Point);
    // If nothing was blended, the result is the source texture itself. Renaming that one would
    // change the key of every later stack that uses it.
    if (result != job.textures.front()) result->SetName(job.textures.back()->Name());
    co_await engine::EndOfFrame();
    // The target may have gone or been hidden during the wait. In that case no sprite is made and
    // nothing is cached.
    if (Usable(job.target)) job.target->SetSprite(MakeSprite(result, key));
    // After the new sprite took the old one's place, so that one counts as idle.
    Trim();
    // Our own job only: a Clear meanwhile may have put newer jobs at the front.
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->id == job.id) {
            queue.erase(it);
            break;
        }
    }
    (void)window;
}

template <class Target>
engine::Routine ImageHelpers::ComposeQueue(std::deque<Job<Target>>& queue, bool& working, bool window) {
    while (!queue.empty()) {
        Job<Target>& front = queue.front();
        if (!Usable(front.target)) {
            queue.pop_front();  // a gone target, or a hidden or closed window, keeps what it shows
            continue;
        }
        if (front.textures.empty()) {
            // With no layers left, the target is cleared instead of keeping its old look.
            front.target->SetSprite(nullptr);
            queue.pop_front();
            continue;
        }
        LayerKey key = KeyOf(front.textures);
        if (auto cached = Cached(key)) {
            front.target->SetSprite(std::move(cached));
            queue.pop_front();
            continue;
        }
        engine::Routine step = LoadImageAndComposing(front, std::move(key), queue, window);
        // The step removes its own job from the queue, so there is no pop here; front must not be
        // used after this wait.
        co_await std::move(step);
    }
    working = false;
}

engine::Routine ImageHelpers::StartComposingImages() {
    return ComposeQueue(_queue, _routineWorking, false);
}

engine::Routine ImageHelpers::StartComposingImagesForUi() {
    return ComposeQueue(_queueImage, _routineUIWorking, true);
}

void ImageHelpers::LoadWithPart(const AvatarUiViewData& part, const IAvatarViewModel::SkinPtr& skin,
                                const std::vector<IAvatarViewModel::ItemPtr>& items, bool seated) {
    if (!part.imageOfUi) return;
    const TextureList stack = AvatarView::WindowLayerStack(part, skin, items, seated);
    // Missing textures count here: the composer decides what is left of them.
    part.imageOfUi->gameObject()->SetActive(!stack.empty());
    // Queued after the image was switched on, because the composer skips images that are not
    // active. An empty stack leaves the image hidden, and its job is then dropped.
    if (ImageHelpers* composer = Instance()) composer->AddComposingStepUi(part.imageOfUi.Get(), stack);
}
