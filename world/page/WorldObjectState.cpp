/*
 * Reads the order records from content, keeps extra sprites and particles sorted relative to the
 * furniture sprite, and switches the object between on and off. Both ShowState methods first call
 * UpdateOrder, then take one of two paths: with the animation flag and an animator set they play a
 * clip, otherwise they toggle two object lists. The closed flag guards and is changed by the
 * animated path alone.
 */
#include "world/page/WorldObjectState.h"

#include "engine/assets/ComponentFactory.h"

namespace {

// The records name renderers of their own template, which only exist once it is instantiated, so they are
// read as deferred values rather than as plain data structs.
template <class Record, class Renderer>
engine::Deferred<Record> ReadOrderRecord(const nlohmann::json& json, engine::ReadContext& context,
                                         const char* rendererField, engine::Ref<Renderer> Record::*renderer) {
    if (!json.is_object()) engine::content_detail::Expected("an object of fields", json);
    // A misspelt key such as "OrderPluss" raises an error instead of silently leaving the offset
    // at 0.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() != "OrderPlus" && it.key() != rendererField) {
            throw engine::ContentError("unknown field \"" + it.key() + "\"");
        }
    }
    // Both fields may be left out: a missing offset reads as 0 and a missing renderer as null,
    // through the same reader as given values.
    engine::Deferred<int32_t> plus = engine::ReadValue<int32_t>(
        json.contains("OrderPlus") ? json.at("OrderPlus") : nlohmann::json(0), context);
    engine::Deferred<engine::Ref<Renderer>> target = engine::ReadValue<engine::Ref<Renderer>>(
        json.contains(rendererField) ? json.at(rendererField) : nlohmann::json(nullptr), context);
    // Captured by value, since the closure runs after this function has returned and its locals
    // are gone.
    return [plus, target, renderer](const engine::BuildContext& build) {
        Record record;
        record.OrderPlus = plus(build);
        record.*renderer = target(build);
        return record;
    };
}

}  // namespace

// Both specialisations must stay above RegisterTemplateType, whose Field calls need them for the
// record vectors; C++ requires a specialisation to be declared before its first use.
template <>
struct engine::FieldCodec<OrderSprite> {
    static Deferred<OrderSprite> Read(const nlohmann::json& json, ReadContext& context) {
        return ReadOrderRecord(json, context, "SpriteRendererWillChangeOrder",
                               &OrderSprite::SpriteRendererWillChangeOrder);
    }
};
template <>
struct engine::FieldCodec<OrderParticleSystem> {
    static Deferred<OrderParticleSystem> Read(const nlohmann::json& json, ReadContext& context) {
        return ReadOrderRecord(json, context, "ParticleSystemWillChangeOrder",
                               &OrderParticleSystem::ParticleSystemWillChangeOrder);
    }
};

void WorldObjectState::RegisterTemplateType() {
    engine::ComponentFactory::Register<WorldObjectState>(TemplateTypeName)
        .Field("ObjectsShowWhenOn", &WorldObjectState::ObjectsShowWhenOn)
        .Field("ObjectsShowWhenOff", &WorldObjectState::ObjectsShowWhenOff)
        .Field("_isAnimaitonState", &WorldObjectState::_isAnimaitonState)
        .Field("_animatorOfStateChange", &WorldObjectState::_animatorOfStateChange)
        .Field("_furnitureRenderer", &WorldObjectState::_furnitureRenderer)
        .Field("_orderSprites", &WorldObjectState::_orderSprites)
        .Field("_orderParticleSystems", &WorldObjectState::_orderParticleSystems);
}

void WorldObjectState::UpdateOrder() {
    // With no furniture renderer there is nothing to sort against, so the extras keep the layer
    // and order they have.
    if (!_furnitureRenderer) return;
    const int layer = _furnitureRenderer->sortingLayerID();
    const int32_t order = _furnitureRenderer->sortingOrder();
    for (auto& entry : _orderSprites) {
        if (!entry.SpriteRendererWillChangeOrder) continue;
        entry.SpriteRendererWillChangeOrder->SetSortingLayerID(layer);
        // Furniture at order 40 with OrderPlus 2 gives 42; an OrderPlus of -1 gives 39. The sum
        // starts from the furniture's order each time, so repeated calls do not add up.
        entry.SpriteRendererWillChangeOrder->SetSortingOrder(order + entry.OrderPlus);
    }
    for (auto& entry : _orderParticleSystems) {
        if (!entry.ParticleSystemWillChangeOrder) continue;
        entry.ParticleSystemWillChangeOrder->SetSortingLayerID(layer);
        entry.ParticleSystemWillChangeOrder->SetSortingOrder(order + entry.OrderPlus);
    }
}

namespace {

// A plain state shows one set and hides the other, so each can be the only one seen.
void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& shown,
              const std::vector<engine::Ref<engine::GameObject>>& hidden) {
    // Hiding runs first, so an object listed in both sets ends up visible.
    for (const auto& object : hidden) {
        if (object) object->SetActive(false);
    }
    for (const auto& object : shown) {
        if (object) object->SetActive(true);
    }
}

}  // namespace

// Sorting is refreshed even when the state is unchanged, because UpdateOrder runs before the early
// return. The flag starts closed, so the first call on an animated object always plays:
// "OpenIdle_State" with isInit true, "Open_State" otherwise.
void WorldObjectState::ShowStateOn(bool isInit) {
    UpdateOrder();
    if (_isAnimaitonState && _animatorOfStateChange) {
        if (!_isStateClose) return;
        _isStateClose = false;
        _animatorOfStateChange->Play(isInit ? ANIMATION_OPEN_IDLE : ANIMATION_OPEN);
        return;
    }
    // The plain path has no repeat check: each call sets both lists again and leaves the closed
    // flag as it was.
    ShowOnly(ObjectsShowWhenOn, ObjectsShowWhenOff);
}

void WorldObjectState::ShowStateOff(bool isInit) {
    UpdateOrder();
    if (_isAnimaitonState && _animatorOfStateChange) {
        // A fresh animated object already counts as closed, so turning it off first plays no clip,
        // not even the idle one.
        if (_isStateClose) return;
        _isStateClose = true;
        _animatorOfStateChange->Play(isInit ? ANIMATION_CLOSE_IDLE : ANIMATION_CLOSE);
        return;
    }
    ShowOnly(ObjectsShowWhenOff, ObjectsShowWhenOn);
}
