/*
 * Turns a sound group's name into a volume factor taken from a setting that is loaded once.
 * RegisterSettingAsset must run before the first lookup of "Bgm" or "Se" to have a say in it,
 * because that lookup fixes the values.
 */
#include "foundation/VolumeAdjustment.h"

#include <memory>
#include <string>

#include "engine/assets/Resources.h"

float VolumeAdjustment::GetVolumeRate(std::string_view soundGroupId) {
    // Names match exactly, case included: "bgm" gets 1.
    if (soundGroupId == "Bgm") return Setting().BgmVolumeRate;
    if (soundGroupId == "Se") return Setting().SeVolumeRate;
    return 1.0f;
}

const VolumeAdjustmentSetting& VolumeAdjustment::Setting() {
    static const VolumeAdjustmentSetting setting = [] {
        auto asset = engine::Resources::Load<VolumeAdjustmentSetting>(SettingAssetPath);
        // The values are copied, so later changes to the asset do not reach them.
        return asset ? *asset : VolumeAdjustmentSetting{};
    }();
    return setting;
}

void VolumeAdjustment::RegisterSettingAsset() {
    engine::Resources::RegisterDefault(std::string(SettingAssetPath),
                                       std::make_shared<VolumeAdjustmentSetting>(VolumeAdjustmentSetting{
                                           .BgmVolumeRate = 0.7f, .SeVolumeRate = 1.0f}));
}
