// The engine's components that object templates may hold, with the fields content sets on them.
#include "engine/assets/ComponentFactory.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/AnimatorController.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Tile.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// A particle value: one number, or [min, max].
template <>
struct FieldCodec<MinMax> {
    // A bare number and a pair end in different constructors: 3 gives MinMax(3), while [1, 3]
    // gives MinMax(1, 3). Neither form can name an asset or a node, so the context goes unused and
    // the value is wrapped as a constant.
    static Deferred<MinMax> Read(const nlohmann::json& json, ReadContext&) {
        if (json.is_number()) return content_detail::Constant(MinMax(json.get<float>()));
        // Has to come before the indexing below, which takes it for granted that two elements are
        // there.
        content_detail::ExpectArray(json, 2, 2, "a number or [min, max]");
        return content_detail::Constant(MinMax(json[0].get<float>(), json[1].get<float>()));
    }
};

namespace {

// Works on any T that has SetSortingLayerName and SetSortingOrder; no common base class is asked
// for. SortingGroup uses it directly, the sprite renderer and the particle system through
// RendererFields.
template <class T>
void SortingFields(ComponentFactory::Registration<T>& type) {
    // The `template` keyword is required because `type` depends on T. The value type is spelled
    // out as std::string, and the lambda hands the text on to the setter.
    type.template FieldWith<std::string>("sortingLayerName",
                                         [](T& c, const std::string& name) { c.SetSortingLayerName(name); })
        .Field("sortingOrder", &T::SetSortingOrder);
}

// Adds the material and mask fields to the sorting ones, so T needs all four setters. A field
// added here reaches both SpriteRenderer and ParticleSystem.
template <class T>
void RendererFields(ComponentFactory::Registration<T>& type) {
    SortingFields(type);
    type.Field("material", &T::SetSharedMaterial).Field("maskInteraction", &T::SetMaskInteraction);
}

// The fields common to the three collider shapes, bound straight to data members. Each shape adds
// its own geometry afterwards.
template <class T>
void ColliderFields(ComponentFactory::Registration<T>& type) {
    type.Field("offset", &T::offset)
        .Field("isTrigger", &T::isTrigger)
        .Field("friction", &T::friction)
        .Field("bounciness", &T::bounciness);
}

}  // namespace

// Has to run before a template naming one of these types is read, since the reader knows only
// registered types. The strings are the contract with content: renaming one makes templates that
// still use the old name fail to read.
void RegisterEngineComponents() {
    // Held in a named variable because the helpers take the registration by non-const reference;
    // types that need no helper chain on the returned value instead.
    auto spriteRenderer = ComponentFactory::Register<SpriteRenderer>("SpriteRenderer");
    RendererFields(spriteRenderer);
    // Field accepts setters and plain data members alike: "sprite" goes through SetSprite, while
    // "flipX" is written directly.
    spriteRenderer.Field("sprite", &SpriteRenderer::SetSprite)
        .Field("color", &SpriteRenderer::SetColor)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::SetDrawMode)
        .Field("size", &SpriteRenderer::SetSize);

    auto sortingGroup = ComponentFactory::Register<SortingGroup>("SortingGroup");
    SortingFields(sortingGroup);

    // SortingFields does not fit here, as a mask has two layer and order pairs, front and back, in
    // place of one.
    ComponentFactory::Register<SpriteMask>("SpriteMask")
        .Field("sprite", &SpriteMask::SetSprite)
        .Field("alphaCutoff", &SpriteMask::alphaCutoff)
        .Field("isCustomRangeActive", &SpriteMask::isCustomRangeActive)
        .FieldWith<std::string>(
            "frontSortingLayerName",
            [](SpriteMask& m, const std::string& name) { m.SetFrontSortingLayerName(name); })
        .Field("frontSortingOrder", &SpriteMask::frontSortingOrder)
        .FieldWith<std::string>(
            "backSortingLayerName",
            [](SpriteMask& m, const std::string& name) { m.SetBackSortingLayerName(name); })
        .Field("backSortingOrder", &SpriteMask::backSortingOrder);

    ComponentFactory::Register<Animator>("Animator")
        .Field("controller", &Animator::SetController)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode);

    auto particles = ComponentFactory::Register<ParticleSystem>("ParticleSystem");
    RendererFields(particles);
    // Members declared as MinMax take a number or a pair through the codec above. Unlike on
    // SpriteRenderer, "sprite" is bound to the data member and not to a setter.
    particles.Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("radius", &ParticleSystem::radius)
        .Field("sprite", &ParticleSystem::sprite);

    auto box = ComponentFactory::Register<BoxCollider2D>("BoxCollider2D");
    ColliderFields(box);
    box.Field("size", &BoxCollider2D::size);
    auto circle = ComponentFactory::Register<CircleCollider2D>("CircleCollider2D");
    ColliderFields(circle);
    circle.Field("radius", &CircleCollider2D::radius);
    // The points go through a setter, whereas the box's size and the circle's radius are plain
    // members.
    auto polygon = ComponentFactory::Register<PolygonCollider2D>("PolygonCollider2D");
    ColliderFields(polygon);
    polygon.Field("points", &PolygonCollider2D::SetPoints);

    ComponentFactory::Register<Rigidbody2D>("Rigidbody2D")
        .Field("bodyType", &Rigidbody2D::bodyType)
        .Field("mass", &Rigidbody2D::mass)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("drag", &Rigidbody2D::drag);

    // Content passes through the same setters as code, so their limits hold for it too: a volume
    // of 1.5 is stored as 1 and a pitch of -1 as 0.
    ComponentFactory::Register<audio::AudioSource>("AudioSource")
        .Field("clip", &audio::AudioSource::SetClip)
        .Field("loop", &audio::AudioSource::SetLoop)
        .Field("volume", &audio::AudioSource::SetVolume)
        .Field("pitch", &audio::AudioSource::SetPitch);
}

}  // namespace engine
