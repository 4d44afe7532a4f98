// The sound balance comes from its setting asset, registered at start-up with 0.7 and 1.0.
#include "foundation/VolumeAdjustment.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"

TEST(VolumeAdjustmentTest, StartUpRegistersTheSettingAssetTheRatesComeFrom) {
    VolumeAdjustment::RegisterSettingAsset();
    auto asset = engine::Resources::Load<VolumeAdjustmentSetting>(VolumeAdjustment::SettingAssetPath);
    ASSERT_TRUE(asset);
    EXPECT_FLOAT_EQ(asset->BgmVolumeRate, 0.7f);
    EXPECT_FLOAT_EQ(asset->SeVolumeRate, 1.0f);
    EXPECT_EQ(&VolumeAdjustment::Setting(), &VolumeAdjustment::Setting());  // read once and kept
    EXPECT_FLOAT_EQ(VolumeAdjustment::GetVolumeRate("Bgm"), 0.7f);
    EXPECT_FLOAT_EQ(VolumeAdjustment::GetVolumeRate("Se"), 1.0f);
    EXPECT_FLOAT_EQ(VolumeAdjustment::GetVolumeRate("Ambience"), 1.0f);
}
