#include "foundation/VolumeAdjustment.h"

float VolumeAdjustment::GetVolumeRate(std::string_view soundGroupId) {
    if (soundGroupId == "Bgm") return Setting().BgmVolumeRate;
    if (soundGroupId == "Se") return Setting().SeVolumeRate;
    return 1.0f;
}

const VolumeAdjustmentSetting& VolumeAdjustment::Setting() {
    // The resources have no such asset yet; the defaults are the values the asset is registered with.
    static const VolumeAdjustmentSetting setting;
    return setting;
}
