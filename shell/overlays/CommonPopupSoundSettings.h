#pragma once
// Per-answer click sounds of a numbered pop-up's buttons. An answer with no entry keeps its button's own
// sound; an entry may also hold no sound, which is kept as such.

#include <map>
#include <optional>

#include "foundation/CommonSoundType.h"
#include "shell/overlays/CommonPopup.h"

class CommonPopupSoundSettings {
public:
    using SoundEntry = std::optional<Sound::CommonSoundType>;

    void SetSelectButtonSound(CommonPopup::SelectType selectType, SoundEntry soundType) {
        _selectSoundTypeDictionary[selectType] = soundType;
    }
    // The stored entry, or none when there is no entry.
    SoundEntry GetSelectButtonSound(CommonPopup::SelectType selectType) const {
        auto found = _selectSoundTypeDictionary.find(selectType);
        return found == _selectSoundTypeDictionary.end() ? std::nullopt : found->second;
    }

private:
    std::map<CommonPopup::SelectType, SoundEntry> _selectSoundTypeDictionary;
};
