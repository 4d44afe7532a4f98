// The download page on the executable's shell against fixture bundles on loopback: the checksum decision
// with what it stores, the confirmation and its sentence, the failure paths and their recoveries.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/assets/BundleCache.h"
#include "net/CloudServiceHandler.h"
#include "tests/download/DownloadShellFixture.h"
#include "world/GameController.h"

namespace {

using downloadtest::DownloadShellTest;
using downloadtest::kEndpoint;
using Behaviour = testsupport::LoopbackHttpServer::Behaviour;
namespace Stored = Utilities::StoredSettings;

// Compared with == after a finished batch, so both the names and their order count. The store also
// holds misc/other, which the batch must leave out.
const std::vector<std::string> kBatchIndex = {"asset/material", "effect/fx", "ui/icons"};

// Runs the page from its (re)start to the title page or to a numbered pop-up, continuing at the
// confirmation; says whether it confirmed.
struct Pass {
    bool confirmed = false;
    std::string sentence;
};

class DownloadDecisionTest : public DownloadShellTest {
protected:
    // The whole pass runs inside the predicate given to Until, which is evaluated again and again
    // until the page settles. It stops at the title page or at any numbered pop-up, so a caller
    // still has to check which of the two it got.
    Pass RunPass() {
        Pass pass;
        EXPECT_TRUE(Until([&] {
            // The confirmed flag keeps the click to one, even if the window is still found by a
            // later evaluation.
            if (auto* view = ConfirmationView(); view && !pass.confirmed) {
                pass.confirmed = true;
                // Read before the click, so the sentence does not depend on the view outliving its
                // own button.
                pass.sentence = view->_textSizeDownload->text();
                view->_buttonContinues->Click();
            }
            return AtTitle() || TopPopupId() >= 0;
        }));
        return pass;
    }
    // An ASSERT here returns from this helper only, not from the test that called it. The shown
    // mark is cleared at the end so that the first start's title page cannot be taken for the one
    // after a restart.
    void FirstStartToTitle() {
        Start();
        RunPass();
        ASSERT_TRUE(AtTitle());
        title->shown = 0;
    }
    size_t Lookups() const { return store->Lookups().size(); }
};

TEST_F(DownloadDecisionTest, FirstStartConfirmsTheWholeSizeDownloadsTheBatchAndStoresWhatItGot) {
    // 10.125 has an exact binary form and lies halfway between 10.12 and 10.13. The sentence is
    // expected to show 10.12, while the stored size keeps all three decimals.
    Answer("10.125", "c1");
    Start();
    const Pass pass = RunPass();
    ASSERT_TRUE(AtTitle());
    EXPECT_TRUE(pass.confirmed);
    EXPECT_EQ(pass.sentence,
              "A total of 10.12MB additional resources will need to be downloaded for the game to proceed");
    EXPECT_EQ(download->viewModel->batches, 1);
    EXPECT_EQ(download->viewModel->completions, 1);
    EXPECT_EQ(Stored::CRC.Get(), "c1");
    EXPECT_FLOAT_EQ(Stored::BundleSize.Get(), 10.125f);
    EXPECT_EQ(StoredIndexNames(), kBatchIndex);
    EXPECT_EQ(server.RequestCount(Path("misc/other")), 0);
    EXPECT_TRUE(GameController::Instance()->IsDownloadAssetComplete);
    EXPECT_FALSE(LoadingShortTransition::IsLoading());
    EXPECT_TRUE(raised.empty());
}

// Each row: a first start ran to the title page, the stored values are changed, the client starts again.
struct Case {
    // Becomes the last part of the test's name, where gtest accepts no spaces or punctuation such
    // as hyphens.
    const char* name;
    const char* remoteSize;
    const char* remoteCrc;
    // No value keeps what the first start stored; an empty text is a value and overwrites it.
    std::optional<std::string> storedUrls;
    std::optional<float> storedSize;
    bool breaksReopening;  // a record's archive is gone from the cache and its address no longer answers
    // Two separate answers, because a batch can run without a question: with a new checksum but no
    // growth, confirms is false and downloads is true.
    bool confirms, downloads;
};

class DownloadRestartTest : public DownloadDecisionTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DownloadRestartTest, DecidesByChecksumAndIndexAndStoresTheOutcome) {
    const Case& c = GetParam();
    FirstStartToTitle();
    // Taken before the row changes anything, as the reference for the row that must leave the
    // index untouched.
    const std::string firstUrls = Stored::Urls.Get();
    if (c.storedUrls) Stored::Urls.Set(*c.storedUrls);
    if (c.storedSize) Stored::BundleSize.Set(*c.storedSize);
    if (c.breaksReopening) {
        std::string urls = Stored::Urls.Get();
        const std::string from = "/content/Linux/ui/icons";
        // If the address were not in the index, find would give npos and replace would throw, so a
        // changed path fails the test instead of quietly testing nothing.
        urls.replace(urls.find(from), from.size(), "/gone/ui/icons");
        Stored::Urls.Set(urls);
        // With the archive still cached, the record could be opened without its address and the
        // broken address would go unnoticed.
        ASSERT_TRUE(engine::BundleCache::InDataFolder(config.DataFolder).ClearCache());
    }
    Answer(c.remoteSize, c.remoteCrc);
    // Counted after the first start and just before the restart, so that only lookups of the
    // second pass can raise it.
    const size_t lookupsBefore = Lookups();

    Restart();
    const Pass pass = RunPass();
    ASSERT_TRUE(AtTitle()) << "pop-up " << TopPopupId();
    EXPECT_EQ(pass.confirmed, c.confirms);
    EXPECT_EQ(Lookups() > lookupsBefore, c.downloads);
    // The first start's batch is not part of this count: 1 means a batch in the pass after the
    // restart.
    EXPECT_EQ(download->viewModel->batches, c.downloads ? 1 : 0);
    EXPECT_EQ(download->viewModel->completions, 1);
    EXPECT_EQ(Stored::CRC.Get(), c.remoteCrc);
    EXPECT_FLOAT_EQ(Stored::BundleSize.Get(), std::stof(c.remoteSize));
    EXPECT_EQ(StoredIndexNames(), kBatchIndex);
    if (!c.downloads) {
        EXPECT_EQ(Stored::Urls.Get(), firstUrls);
    }
    // Whether the bundle was reopened from the index or downloaded again, it must be usable at the
    // end.
    EXPECT_TRUE(ContentBundleManager::LoadSpriteFromContentBundle("ui/icons", "star"));
}

// The last three values are breaksReopening, confirms and downloads. NewChecksumNoGrowth offers
// 2.0 against a stored 5.0, so the batch runs unasked; NewChecksumGrown offers 3.5 against the
// size the first start stored, so the player is asked.
INSTANTIATE_TEST_SUITE_P(
    Rows, DownloadRestartTest,
    ::testing::Values(
        Case{"SameChecksumAndIndex", "2.5", "c1", {}, {}, false, false, false},
        Case{"EmptyIndex", "2.5", "c1", std::string(), {}, false, false, true},
        Case{"UnparsableIndex", "2.5", "c1", std::string("{\"Data\": [{]"), {}, false, false, true},
        Case{"NewChecksumNoGrowth", "2.0", "c2", {}, 5.0f, false, false, true},
        Case{"NewChecksumGrown", "3.5", "c2", {}, {}, false, true, true},
        Case{"FailedReopeningRecord", "2.5", "c1", {}, {}, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadDecisionTest, AFailedBundleStoresNothingAndPopupFifteenStartsAgainFromTheFetch) {
    // A marker that tells an index left alone from one that was cleared or rewritten.
    Stored::Urls.Set("before");
    server.SetBehaviour(Path("ui/icons"), Behaviour::Status(404));
    Start();
    const Pass first = RunPass();
    EXPECT_TRUE(first.confirmed);
    ASSERT_EQ(TopPopupId(), 15);
    EXPECT_FALSE(AtTitle());
    EXPECT_EQ(download->viewModel->completions, 0);
    EXPECT_EQ(Stored::CRC.Get(), "");
    EXPECT_FLOAT_EQ(Stored::BundleSize.Get(), 0);
    EXPECT_EQ(Stored::Urls.Get(), "before");
    EXPECT_EQ(server.RequestCount(kEndpoint), 1);

    // The store mends; the answer fetches again, asks again, and this pass's one close decides once.
    server.ClearBehaviours();
    AnswerTopPopup();
    // RunPass stops at any pop-up, so the old one has to be gone before the second pass begins.
    ASSERT_TRUE(Until([&] { return TopPopupId() != 15; }));
    const Pass second = RunPass();
    ASSERT_TRUE(AtTitle()) << "pop-up " << TopPopupId();
    EXPECT_TRUE(second.confirmed);
    EXPECT_EQ(server.RequestCount(kEndpoint), 2);
    // The same page counts both passes: the failed batch and its repeat make 2, but only the
    // second one completes.
    EXPECT_EQ(download->viewModel->batches, 2);
    EXPECT_EQ(download->viewModel->completions, 1);
    EXPECT_EQ(Stored::CRC.Get(), "c1");
    EXPECT_EQ(StoredIndexNames(), kBatchIndex);
    EXPECT_TRUE(raised.empty());
}

TEST_F(DownloadDecisionTest, FailedRemoteSettingsAskPopupSevenAndEachAnswerFetchesAgain) {
    server.SetBehaviour(kEndpoint, Behaviour::Status(500));
    Start();
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(Until([&] { return TopPopupId() == 7; })) << round;
        EXPECT_EQ(server.RequestCount(kEndpoint), round);
        // The store mends before the third answer, so rounds 1 to 3 fail and the fetch that this
        // answer starts is the fourth and succeeds.
        if (round == 3) server.ClearBehaviours();
        AnswerTopPopup();
        ASSERT_TRUE(Until([&] { return TopPopupId() != 7; })) << round;
    }
    RunPass();
    EXPECT_TRUE(AtTitle());
    EXPECT_EQ(server.RequestCount(kEndpoint), 4);
    EXPECT_TRUE(raised.empty());
}

// No manifest after the set-up: the update window, a restart for no internet, or pop-up 15.
TEST_F(DownloadDecisionTest, NoManifestEndsByTheUpdateStateAndTheProbe) {
    struct Row {
        const char* name;
        const char* force;
        std::string probe;
        bool updateWindow;
        bool noInternet;
    };
    const Row rows[] = {
        {"compulsory update", "1", server.Url("/probe"), true, false},
        {"probe unreachable", "0", "http://127.0.0.1:1/", false, true},
        {"probe silent past its time-out", "0", server.Url("/silent"), false, true},
        {"probe reachable", "0", server.Url("/probe"), false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ClientLinks::ProbePage = row.probe;
        server.SetFile("/silent", "late");
        server.SetBehaviour("/silent", Behaviour::Slow(std::chrono::milliseconds(3000)));
        // Before the first Start there may be no handler yet; on later rows the existing one is
        // given the new address directly.
        if (auto* cloud = CloudServiceHandler::Instance()) {
            cloud->InternetProbeUrl = row.probe;
            // Far below the 3000 ms that /silent waits, so that row ends by time-out and not by a
            // late answer.
            cloud->InternetCheckTimeout = std::chrono::milliseconds(150);
        }
        // The remote version is the same high one in each row; only the force value changes, so it
        // alone separates the compulsory row from the others.
        Answer("0", "c9", "9.0.0", row.force);
        Stored::CRC.Set("kept");
        server.SetBehaviour(Path("Linux"), Behaviour::Status(500));
        raised.clear();
        // The router is unset until the first Start, so the first row starts the shell and the
        // later rows restart it.
        if (!shell.router) {
            Start();
        } else {
            Restart();
        }
        using Update = PageTransitions::SubPage::SubPageUpdateApplicationTransition;
        ASSERT_TRUE(Until([&] { return Top<Update>() || TopPopupId() >= 0 || !raised.empty(); }));
        // A few more frames give a second, unwanted window or restart the chance to appear before
        // the outcome is checked.
        testsupport::StepFrames(scene, 5);
        EXPECT_EQ(Top<Update>() != nullptr, row.updateWindow);
        EXPECT_EQ(raised == std::vector<int>{7}, row.noInternet);
        EXPECT_EQ(TopPopupId() == 15, !row.updateWindow && !row.noInternet);
        // The stored checksum is cleared only on the way to pop-up 15; the update window and the
        // restart for no internet leave it as it was.
        EXPECT_EQ(Stored::CRC.Get(), TopPopupId() == 15 ? "" : "kept");
        EXPECT_EQ(server.RequestCount(Path("ui/icons")), 0);
        EXPECT_FALSE(AtTitle());
        server.ClearBehaviours();
    }
}

}  // namespace
