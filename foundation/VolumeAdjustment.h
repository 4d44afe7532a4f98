#pragma once
// The fixed balance between the sound groups: music plays at 0.7 of the effects' level. The factors are a
// setting asset of the resources; until the resources carry it the asset's own defaults serve.

#include <string_view>

struct VolumeAdjustmentSetting {
    float BgmVolumeRate = 0.7f;
    float SeVolumeRate = 1.0f;
};

class VolumeAdjustment {
public:
    // BgmVolumeRate for "Bgm", SeVolumeRate for "Se", 1 for any other group.
    static float GetVolumeRate(std::string_view soundGroupId);
    // The setting asset "VolumeAdjustmentSetting", read once and kept.
    static const VolumeAdjustmentSetting& Setting();
};
