/*
 * Collects sound from the registered sources once a frame and hands it to the device. Sources join
 * when enabled and leave when disabled; joining also makes sure their scene has a clock object,
 * whose draw hook calls Mix. The source list and the carried fraction are shared by all scenes,
 * but a Mix renders only the scene it is given.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine::audio {
namespace {

// The scene's hidden object that mixes once a frame, after the late updates have set the volumes.
class MixerClock final : public Component {
protected:
    void Awake() override {
        // The hook captures this component, so OnDestroy has to remove it. Unscaled time keeps the
        // sound in step with real seconds.
        _hook = scene()->AddDrawHook(
            [this] { AudioMixer::Instance().Mix(scene(), scene()->time().unscaledDeltaTime); });
    }
    void OnDestroy() override {
        if (_hook) scene()->RemoveDrawHook(_hook);
        _hook = 0;
    }

private:
    int _hook = 0;
};

Ref<MixerClock> g_clock;

void EnsureClock(Scene* scene) {
    if (!scene || scene->IsTearingDown()) return;
    if (g_clock && g_clock->scene() == scene) return;
    // An existing clock is looked up first, because a second one in the same scene would mix every
    // frame twice.
    g_clock = scene->FindObjectOfType<MixerClock>();
    if (g_clock) return;
    GameObject* object = scene->CreateObject("AudioMixer");
    object->persistent = true;
    g_clock = object->AddComponent<MixerClock>();
}

}  // namespace

AudioMixer& AudioMixer::Instance() {
    static AudioMixer mixer;
    return mixer;
}

AudioMixer::AudioMixer() : _device(std::make_unique<NullAudioDevice>()) {}

void AudioMixer::SetDevice(std::unique_ptr<AudioDevice> device) {
    // A null argument becomes a null device, so _device is never empty and Device() can
    // dereference it.
    _device = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    _carry = 0;
}

void AudioMixer::Add(AudioSource* source) {
    EnsureClock(source->scene());
    // A source listed twice would be rendered twice.
    if (std::find(_sources.begin(), _sources.end(), source) == _sources.end()) _sources.emplace_back(source);
}

void AudioMixer::Remove(const AudioSource* source) {
    std::erase_if(_sources, [source](const Ref<AudioSource>& s) { return !s || s.Get() == source; });
}

void AudioMixer::Mix(const Scene* scene, double seconds) {
    // Written this way round so that NaN is refused too.
    if (!(seconds > 0)) return;
    const double owed = _carry + seconds * _device->SampleRate();
    // The slack absorbs float deltas such as 0.1f, which are a hair above or below a whole sample count.
    const double whole = std::floor(owed + 1e-6);
    // At 48 kHz, 0.0167 s is 801.6 frames: 801 go out and 0.6 is carried, so the next such frame
    // owes 802.2. The max covers the slack having rounded up.
    _carry = std::max(0.0, owed - whole);
    const auto frames = static_cast<size_t>(whole);
    if (frames == 0) return;
    // Zeroed because sources add to the buffer.
    _buffer.assign(frames * AudioDevice::kChannels, 0.0f);
    std::erase_if(_sources, [](const Ref<AudioSource>& s) { return !s; });
    for (const Ref<AudioSource>& source : _sources) {
        if (source->scene() == scene && source->isActiveAndEnabled()) {
            source->Render(_buffer.data(), frames, _device->SampleRate());
        }
    }
    for (float& sample : _buffer) sample = std::clamp(sample, -1.0f, 1.0f);
    _device->Submit(_buffer.data(), frames);
}

}  // namespace engine::audio
