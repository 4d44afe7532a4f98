// The download page's batch: manifest names by begin prefix, in prefix order.
#include "startup/ContentBundleSplitDownloader.h"

#include <gtest/gtest.h>

#include "tests/shell/ContentStoreFixture.h"

namespace {

class SplitDownloaderTest : public shelltest::ContentStoreTest {};

TEST_F(SplitDownloaderTest, NamesFollowThePrefixOrderAndANameWithTwoPrefixesComesTwice) {
    // The packing order matters: ui/sound/chime comes before ui/icons, and the lists expected
    // below keep that order within a prefix.
    for (const char* name : {"misc/other", "sound/bell", "ui/sound/chime", "ui/icons"}) {
        auto folder = Source(name);
        folder.Png("dot.png", 2, 2);
        Pack(folder, name);
    }
    Publish();
    ASSERT_TRUE(SetUp());
    using Split = ContentBundleSplitDownloader;
    using Names = std::vector<std::string>;
    EXPECT_EQ(Split::DownloadContentBundleNameList(std::nullopt), Names{});
    EXPECT_EQ(Split::DownloadContentBundleNameList(Names{"nothing/"}), Names{});
    // "sound/" picks sound/bell and also ui/sound/chime, where it stands in the middle of the
    // name. "ui/" then picks the chime again, followed by ui/icons; repeats are kept.
    EXPECT_EQ(Split::DownloadContentBundleNameList(Names{"sound/", "ui/"}),
              (Names{"sound/bell", "ui/sound/chime", "ui/sound/chime", "ui/icons"}));
    // The built-in list puts the ui names ahead of the sound names and has nothing that picks
    // misc/other.
    EXPECT_EQ(Split::DownloadContentBundleNameList(
                  Names(Split::BEGIN_DOWNLOAD_LIST.begin(), Split::BEGIN_DOWNLOAD_LIST.end())),
              (Names{"ui/sound/chime", "ui/icons", "sound/bell", "ui/sound/chime"}));
}

}  // namespace
