#pragma once
// Hands the sound player its content once the sound bundles are open: the effect kinds whose clip the
// effect bundle holds, and the music groups, each the data asset named after its MusicIndex member in
// "sound/bgmdata" (a group without an asset is empty). It waits for the music clips' bundle too, so the
// group that starts on the lists finds its clip. Until then it costs a lookup or two a frame; once both
// lists are handed over it switches itself off. Main thread only.
//
//     scene.CreateObject(std::string(SoundContentLoader::FullName))->AddComponent<SoundContentLoader>();

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/BgmData.h"

class SoundContentLoader : public engine::Component {
public:
    static constexpr std::string_view FullName = "SoundContentLoader";

    // The effect kinds that have a clip in the open effect bundle, in kind order.
    static std::vector<Sound::SFXLoadData> LoadSoundEffects();
    // One group per MusicIndex value, in order, from the open music-data bundle.
    static std::vector<Sound::BgmDataGroup> LoadMusicGroups();

    bool EffectsLoaded() const { return _effectsLoaded; }
    bool MusicLoaded() const { return _musicLoaded; }

protected:
    void Update() override;

private:
    bool _effectsLoaded = false;
    bool _musicLoaded = false;
};
