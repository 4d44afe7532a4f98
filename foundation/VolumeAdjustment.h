#pragma once
// The fixed balance between the sound groups: music plays at 0.7 of the effects' level. The factors are the
// setting asset "VolumeAdjustmentSetting" of the resources, registered at start-up; without it the asset's
// own defaults serve.

#include <string_view>

struct VolumeAdjustmentSetting {
    float BgmVolumeRate = 0.7f;
    float SeVolumeRate = 1.0f;
};

class VolumeAdjustment {
public:
    static constexpr std::string_view SettingAssetPath = "VolumeAdjustmentSetting";

    // BgmVolumeRate for "Bgm", SeVolumeRate for "Se", 1 for any other group.
    static float GetVolumeRate(std::string_view soundGroupId);
    // The setting asset, read from the resources once, on first use, and kept.
    static const VolumeAdjustmentSetting& Setting();
    // Start-up: registers the setting asset with its factors 0.7 and 1.0, unless one is registered already.
    static void RegisterSettingAsset();
};
