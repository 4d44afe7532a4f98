/*
 * Teaches the data-asset reader the music records and finds the clips that tracks and effects
 * play. RegisterBgmDataTypes gives the field names, and the codec below reads each entry of a
 * group. A clip that is not the track's own is looked up by name through g_clips, which
 * SetClipSource must have filled by then.
 */
#include "foundation/BgmData.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/assets/DataAsset.h"
#include "foundation/QmDebugger.h"

// The codec specialisations stand ahead of RegisterBgmDataTypes because C++ wants a specialisation
// declared before the first use that would instantiate it.
template <>
struct engine::FieldCodec<Sound::LoopSetting> : engine::DataStructCodec<Sound::LoopSetting> {};

// A group's track: a reference to a track asset, the track written out in place, or null.
template <>
struct engine::FieldCodec<std::shared_ptr<Sound::BgmData>> {
    static Deferred<std::shared_ptr<Sound::BgmData>> Read(const nlohmann::json& json, ReadContext& context) {
        using Track = std::shared_ptr<Sound::BgmData>;
        if (json.is_null()) return content_detail::Constant<Track>(nullptr);
        if (!json.is_object()) content_detail::Expected("a track, a reference to one or null", json);
        // The "asset" key alone decides that an object is a reference, so an inline track cannot
        // have a field of that name.
        if (json.contains("asset")) {
            const auto data = context.ResolveAsset(AssetKind::Data, json).As<DataAsset>();
            Track track = data ? data->As<Sound::BgmData>() : nullptr;
            // A reference that finds nothing, or data of another type, is an error; only an
            // explicit null stands for a missing track.
            if (!track)
                throw ContentError("reference " + content_detail::Describe(json) + " is not a BgmData");
            return content_detail::Constant(std::move(track));
        }
        const auto& fields = DataTypes::FieldsOf<Sound::BgmData>();
        return content_detail::Constant(
            std::make_shared<Sound::BgmData>(DataTypes::ReadStruct(*fields, json, context)));
    }
};

namespace Sound {

namespace {

// Initialised at compile time, so no later dynamic initialisation can overwrite a source set
// early.
constinit ClipSource g_clips;

std::shared_ptr<engine::audio::AudioClip> Find(ClipSource::Find find, std::string_view name) {
    return find ? find(name) : nullptr;
}

}  // namespace

void SetClipSource(ClipSource source) {
    g_clips = source;
}

void RegisterBgmDataTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::DataTypes::Register<Sound::LoopSetting>("LoopSetting")
        .Field("IntroBeginAt", &LoopSetting::IntroBeginAt)
        .Field("LoopBeginAt", &LoopSetting::LoopBeginAt)
        .Field("LoopEndAtFadeIn", &LoopSetting::LoopEndAtFadeIn)
        .Field("LoopEndAt", &LoopSetting::LoopEndAt);
    engine::DataTypes::Register<BgmData>("BgmData")
        .Field("IsLocal", &BgmData::IsLocal)
        .Field("IsAtmosphere", &BgmData::IsAtmosphere)
        .Field("LocalAudioClip", &BgmData::LocalAudioClip)
        .Field("AudioClipString", &BgmData::AudioClipString)
        .Field("LoopSetting", &BgmData::LoopSetting);
    engine::DataTypes::Register<BgmDataGroup>("BgmDataGroup").Field("BgmDatas", &BgmDataGroup::BgmDatas);
}

// The asset form has no fade-in point, so LoopEndAtFadeIn stays 0 until Normalize computes it.
LoopSetting::LoopSetting(const BgmLoopSetting& setting)
    : IntroBeginAt(setting.IntroBeginAt()),
      LoopBeginAt(setting.LoopBeginAt()),
      LoopEndAt(setting.LoopEndAt()) {}

void LoopSetting::Normalize(const std::shared_ptr<engine::audio::AudioClip>& audioClip) {
    const float length = audioClip ? audioClip->length() : 1000.0f;
    QmDebugger::LogWarning("Audio End At : " + std::to_string(length));
    // The order matters: the end is bounded below by the clamped intro, and the loop start above
    // by the clamped end, so std::clamp never gets a low bound above its high one. With a 90
    // second clip, intro 5, loop 100 and end 120 become 5, 90 and 90, and the fade-in point 85.
    IntroBeginAt = std::clamp(IntroBeginAt, 0.0f, length);
    LoopEndAt = std::clamp(LoopEndAt, IntroBeginAt, length);
    LoopBeginAt = std::clamp(LoopBeginAt, 0.0f, LoopEndAt);
    LoopEndAtFadeIn = LoopEndAt - 5;
}

BgmLoopSetting::BgmLoopSetting(float introBeginAt, float loopBeginAt, float loopEndAt,
                               std::shared_ptr<engine::audio::AudioClip> audioClip)
    : _introBeginAt(introBeginAt),
      _loopBeginAt(loopBeginAt),
      _loopEndAt(loopEndAt),
      _audioClip(std::move(audioClip)) {}

float BgmLoopSetting::AudioTimeLength() const {
    // Not-a-number compares false even with itself, so callers need std::isnan to detect a missing
    // clip.
    return _audioClip ? _audioClip->length() : std::numeric_limits<float>::quiet_NaN();
}

std::shared_ptr<engine::audio::AudioClip> BgmData::AudioClip() const {
    // A local track never falls back to its clip name, and a clip that is still referenced but no
    // longer alive counts as missing.
    if (IsLocal) return engine::IsAlive(LocalAudioClip.get()) ? LocalAudioClip : nullptr;
    return Find(IsAtmosphere ? g_clips.atmosphere : g_clips.music, AudioClipString);
}

void BgmData::NormalizeAudio() {
    // Uses the local clip whatever IsLocal says. Without one, the points are clamped to the
    // default length and AudioClipString keeps its value.
    LoopSetting.Normalize(LocalAudioClip);
    if (LocalAudioClip) AudioClipString = LocalAudioClip->Name();
}

std::shared_ptr<engine::audio::AudioClip> SFXLoadData::AudioClip() const {
    // The text ToString returns is the lookup key, so changing it for a kind changes which clip is
    // asked for.
    return Find(g_clips.effect, ToString(SoundType));
}

}  // namespace Sound
