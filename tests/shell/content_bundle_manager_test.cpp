// The content bundle manager against fixture bundles served over loopback HTTP: the set-up with the
// manifest, the road of a bundle with its dependencies and variants, the batch download, the bundle index
// and the reopening from it, and their failures.
#include "shell/ContentBundleManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "tests/shell/ContentStoreFixture.h"

namespace {

using Manager = ContentBundleManager;
using services::OutcomeKind;
using Behaviour = testsupport::LoopbackHttpServer::Behaviour;

// Publishes a small store in which ui/icons depends on asset/material and effect/fx exists only as
// the variant "hd". Those two relations are what the road, batch and index tests are built on.
class ContentBundleManagerTest : public shelltest::ContentStoreTest {
protected:
    ContentBundleManagerTest() {
        auto material = Source("material");
        // Two materials are packed because their shaders fare differently later: Sprites/HitFlash
        // is found again, while Custom/Odd is reported as missing.
        material.Json("Flash.material.json", {{"shader", "Sprites/HitFlash"}})
            .Json("Odd.material.json", {{"shader", "Custom/Odd"}});
        Pack(material, "asset/material");
        auto icons = Source("icons");
        icons.Png("star.png", 4, 4);
        Pack(icons, "ui/icons", {"asset/material"});
        auto fx = Source("fx");
        fx.Png("spark.png", 2, 2);
        // Packed with a variant, so its full name is effect/fx.hd; tests ask for effect/fx and
        // expect the manager to add the ending.
        Pack(fx, "effect/fx", {}, "hd");
        // Comes after the packing so that the published manifest covers all three bundles. It
        // lists them in packing order, which the set-up test compares.
        Publish();
    }

    // Wants the full name with its variant, as in "effect/fx.hd", and gives an empty string for a
    // name that was not packed.
    std::string Hash(const std::string& name) const {
        for (const auto& bundle : bundles) {
            if (bundle.name == name) return bundle.hash.ToString();
        }
        return {};
    }
    // Keeps the order of the records, which is the order in which they were added to the index.
    std::vector<std::string> IndexNames() const {
        std::vector<std::string> names;
        for (const auto& record : Manager::ListCacheUrl.Data) names.push_back(record.assetBundleName);
        return names;
    }

    // What a reopening reported: its progress values in order, and an error text that stays empty
    // if it did not fail.
    struct Progress {
        std::vector<float> values;
        std::string error;
    };
    // Runs a reopening to its end and returns what it reported. The subject is a local, so the
    // routine has to finish before this method returns.
    Progress Reopen(const std::string& urls) {
        auto progress = std::make_shared<Progress>();
        engine::rx::Subject<float> subject;
        auto subscription = subject.Subscribe(
            [progress](float value) { progress->values.push_back(value); },
            [progress](std::exception_ptr e) { progress->error = engine::DescribeError(e); }, [] {});
        auto handle = host->StartRoutine(Manager::LoadAllContentBundlesDownloaded(urls, subject));
        // The check inside the condition runs at each step: a reopening must not take a share of
        // the counter that downloads use.
        EXPECT_TRUE(testsupport::StepUntil(scene, [&] {
            EXPECT_EQ(Manager::m_InProgressCounter, 0);
            return !handle.IsRunning();
        }));
        subscription.Dispose();
        return *progress;
    }
};

TEST_F(ContentBundleManagerTest, DownloadsABatchWithADependencyAndAVariantThenReopensItFromTheIndex) {
    // Before set-up ordinary bundles are ignored, and a batch ends at once.
    Manager::LoadContentBundle("ui/icons", false);
    auto early = RunBatch({"ui/icons"});
    EXPECT_TRUE(early.completed);
    EXPECT_EQ(early.values, 1);

    ASSERT_TRUE(SetUp());
    EXPECT_EQ(Manager::m_BaseDownloadingURL, "/Linux");
    // The manifest's bundle is the only lookup so far, so the calls made before set-up did not
    // reach the store.
    EXPECT_EQ(store->Lookups(), std::vector<std::string>{"/Linux/Linux"});
    EXPECT_EQ(Manager::m_InProgressCounter, 0);
    EXPECT_EQ(Manager::RemapVariantName("effect/fx"), "effect/fx.hd");
    // A name without a variant comes back unchanged.
    EXPECT_EQ(Manager::RemapVariantName("ui/icons"), "ui/icons");
    // The parse count is a running total, so the test works with the difference from this point.
    const auto parsesBefore = engine::ContentBundle::ManifestsParsed();

    auto subscription = Manager::OnDownloadAssets({"ui/icons", "effect/fx"}).Subscribe([](auto&&) {});
    // The names are entered at once and already remapped, before a frame has been stepped.
    EXPECT_EQ(Manager::m_DownloadingBundles, (std::vector<std::string>{"ui/icons", "effect/fx.hd"}));
    // One share for each bundle under way; the dependency is not known yet and adds its own later.
    EXPECT_EQ(Manager::m_InProgressCounter, 2);
    Manager::LoadContentBundle("ui/icons", false);  // already under way: no second road
    EXPECT_EQ(Manager::m_InProgressCounter, 2);
    // The lookups answer; the dependency's road starts.
    EXPECT_TRUE(testsupport::StepUntil(scene, [] { return Manager::ListCacheUrl.Data.size() == 2; }));
    // The third share belongs to asset/material, which ui/icons depends on. It has no index record
    // yet, because a record is added once the address lookup has answered.
    EXPECT_EQ(Manager::m_InProgressCounter, 3);
    EXPECT_EQ(IndexNames(), (std::vector<std::string>{"ui/icons", "effect/fx.hd"}));
    // Only the listener goes away. The roads continue, and the next batch waits for them instead
    // of starting new ones, as the single request for ui/icons shows below.
    subscription.Dispose();

    const auto batch = RunBatch({"ui/icons", "effect/fx"});
    EXPECT_TRUE(batch.completed) << batch.error;
    EXPECT_EQ(batch.values, 2);
    EXPECT_EQ(Manager::m_InProgressCounter, 0);
    EXPECT_TRUE(Manager::m_DownloadingBundles.empty());
    EXPECT_EQ(Manager::TotalContentBundleLoaded(), 4);                       // with the manifest's own bundle
    EXPECT_EQ(engine::ContentBundle::ManifestsParsed() - parsesBefore, 3u);  // once for each download
    EXPECT_EQ(store->Lookups(), (std::vector<std::string>{"/Linux/Linux", "/Linux/ui/icons",
                                                          "/Linux/effect/fx.hd", "/Linux/asset/material"}));
    EXPECT_EQ(server.RequestCount(Path("ui/icons")), 1);
    EXPECT_TRUE(Manager::LoadSpriteFromContentBundle("ui/icons", "star"));
    EXPECT_TRUE(Manager::LoadSpriteFromContentBundle("effect/fx.hd", "spark"));
    EXPECT_FALSE(Manager::LoadSpriteFromContentBundle("effect/fx", "spark"));  // typed loads do not remap
    // The bundle is open but holds no such sprite, which gives an empty result like an unknown
    // bundle does.
    EXPECT_FALSE(Manager::LoadSpriteFromContentBundle("ui/icons", "moon"));

    const std::string urls = Manager::ListCacheUrl.ToJson();
    // Compared character for character, because this text is what the reopening below is given;
    // field names and record order are part of the stored form.
    EXPECT_EQ(urls, R"({"Data":[{"assetBundleName":"ui/icons","urlForAssetBundle":")" +
                        server.Url(Path("ui/icons")) + R"(","hash128ForAssetBundle":")" + Hash("ui/icons") +
                        R"("},{"assetBundleName":"effect/fx.hd","urlForAssetBundle":")" +
                        server.Url(Path("effect/fx.hd")) + R"(","hash128ForAssetBundle":")" +
                        Hash("effect/fx.hd") +
                        R"("},{"assetBundleName":"asset/material","urlForAssetBundle":")" +
                        server.Url(Path("asset/material")) + R"(","hash128ForAssetBundle":")" +
                        Hash("asset/material") + R"("}]})");

    // The next start: nothing open, no manifest, the store untouched; every bundle comes from the cache.
    Manager::ResetForTesting();
    const auto parsesBeforeReopening = engine::ContentBundle::ManifestsParsed();
    const auto reopened = Reopen(urls);
    EXPECT_EQ(reopened.error, "");
    EXPECT_EQ(engine::ContentBundle::ManifestsParsed() - parsesBeforeReopening, 3u);
    // Three records give 1/3, 2/3 and 1, and a closing 1 follows once the whole index has been
    // opened.
    EXPECT_EQ(reopened.values, (std::vector<float>{1.0f / 3, 2.0f / 3, 1.0f, 1.0f}));
    // One less than after the download, since the manifest's own bundle is not in the index.
    EXPECT_EQ(Manager::TotalContentBundleLoaded(), 3);
    EXPECT_TRUE(Manager::LoadSpriteFromContentBundle("ui/icons", "star"));
    // Still the one request from the first download, so the cache supplied the bundle.
    EXPECT_EQ(server.RequestCount(Path("ui/icons")), 1);
    EXPECT_EQ(store->Lookups().size(), 4u);
    // The reopening builds the index anew in the same order, so it can be stored again and used
    // for the next start.
    EXPECT_EQ(Manager::ListCacheUrl.ToJson(), urls);
    {
        // The cache answers at once, so a reopening of cached bundles needs not one frame.
        Manager::ResetForTesting();
        engine::rx::Subject<float> subject;
        auto handle = host->StartRoutine(Manager::LoadAllContentBundlesDownloaded(urls, subject));
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(Manager::TotalContentBundleLoaded(), 3);
    }

    // Open bundles are passed over yet counted; an empty index goes straight to 1.
    EXPECT_EQ(Reopen(urls).values, (std::vector<float>{1.0f / 3, 2.0f / 3, 1.0f, 1.0f}));
    EXPECT_EQ(Reopen(R"({"Data":[]})").values, std::vector<float>{1.0f});
}

TEST_F(ContentBundleManagerTest, AFailedManifestIsRequestedAgainByTheNextSetUp) {
    server.SetBehaviour(Path("Linux"), Behaviour::Status(500));
    EXPECT_FALSE(SetUp());
    // The error is kept under "Linux", the name of the manifest's bundle, just as for an ordinary
    // bundle.
    EXPECT_NE(Manager::m_DownloadingErrors["Linux"].find("Failed downloading bundle Linux from"),
              std::string::npos);
    EXPECT_EQ(Manager::m_InProgressCounter, 1);  // the manifest operation, left advancing
    // With no manifest the call is ignored even though a set-up has been tried, so nothing is
    // entered as downloading.
    Manager::LoadContentBundle("ui/icons", false);
    EXPECT_TRUE(Manager::m_DownloadingBundles.empty());

    server.ClearBehaviours();
    auto handle = host->StartRoutine(Manager::InitializeIfNeeded(""));
    // The operation left over from the failed set-up is used again; a second one would make this
    // 2.
    EXPECT_EQ(Manager::m_InProgressOperations.size(), 1u);
    EXPECT_EQ(Manager::m_InProgressCounter, 2);                        // this road and one manifest share
    auto again = host->StartRoutine(Manager::InitializeIfNeeded(""));  // under way: ends at once
    EXPECT_FALSE(again.IsRunning());
    EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return !handle.IsRunning(); }));
    EXPECT_TRUE(Manager::HasManifest());
    // One failed request and one good one: the set-up called in between did not send its own.
    EXPECT_EQ(server.RequestCount(Path("Linux")), 2);
    EXPECT_EQ(Manager::m_InProgressCounter, 0);
    EXPECT_EQ(Manager::ManifestAllContentBundles(),
              (std::vector<std::string>{"asset/material", "ui/icons", "effect/fx.hd"}));

    // Once the manifest is there, a further set-up ends within the call and sends no request.
    EXPECT_FALSE(host->StartRoutine(Manager::InitializeIfNeeded("")).IsRunning());
    EXPECT_EQ(server.RequestCount(Path("Linux")), 2);
}

// The first part lets the lookup recover within its tries, and the second uses all of them up.
TEST_F(ContentBundleManagerTest, AddressLookupsAreRetriedWithAGrowingPauseUpToTheirBound) {
    ASSERT_TRUE(SetUp());
    // The first lookup and the first retry fail and the second retry succeeds, which makes two
    // retries to observe.
    store->ScriptNext({OutcomeKind::Failed}, 2);
    Manager::DownloadAssetAsync("effect/fx");
    std::vector<int> lookupFrames;
    // Ends when two bundles are open, the manifest's and effect/fx.hd. The 60 frames are a bound
    // for the case where that does not happen.
    for (int frame = 0; frame < 60 && Manager::TotalContentBundleLoaded() < 2; ++frame) {
        const auto before = store->Lookups().size();
        testsupport::StepFrames(scene, 1, 0.02f);
        if (store->Lookups().size() > before) lookupFrames.push_back(frame);
        // While it is retried it stays downloading and has no index record yet.
        if (lookupFrames.size() < 2) {
            EXPECT_TRUE(Manager::ListCacheUrl.Data.empty());
        }
    }
    ASSERT_EQ(lookupFrames.size(), 2u);  // the retries after the first lookup
    EXPECT_GE(lookupFrames[0], 2);       // not at once
    // The second wait must be longer than the first: retries at frames 3 and 9 would pass, with 6
    // against 3, while 3 and 6 would not.
    EXPECT_GT(lookupFrames[1] - lookupFrames[0], lookupFrames[0]);
    EXPECT_TRUE(testsupport::StepUntil(scene, [] { return Manager::m_DownloadingBundles.empty(); }));
    EXPECT_TRUE(Manager::LoadSpriteFromContentBundle("effect/fx.hd", "spark"));
    // A lookup that succeeds in the end leaves no error behind from its failed tries.
    EXPECT_FALSE(Manager::m_DownloadingErrors.contains("effect/fx.hd"));

    // Past the bound the road fails: the error is recorded, its share given back, and the batch fails.
    store->ScriptNext({OutcomeKind::Failed, 1, 0, "store is down"}, 5);
    // The five scripted failures match the five tries, so the lookup has no try left that could
    // succeed.
    const auto batch = RunBatch({"ui/icons"});
    EXPECT_FALSE(batch.completed);
    EXPECT_EQ(batch.values, 1);
    EXPECT_NE(batch.error.find("ui/icons"), std::string::npos) << batch.error;
    EXPECT_NE(Manager::m_DownloadingErrors["ui/icons"].find("after 5 tries: store is down"),
              std::string::npos)
        << Manager::m_DownloadingErrors["ui/icons"];
    EXPECT_EQ(Manager::m_InProgressCounter, 0);
    EXPECT_TRUE(Manager::m_DownloadingBundles.empty());
    // Exactly five lookups were made for this bundle, the first one included.
    EXPECT_EQ(std::count(store->Lookups().begin(), store->Lookups().end(), "/Linux/ui/icons"), 5);
}

// Two different failures meet in one batch: ui/icons arrives with the wrong content, and its
// dependency is answered with 404.
TEST_F(ContentBundleManagerTest, ABatchFailsOnABadHashOrAMissingDependency) {
    ASSERT_TRUE(SetUp());
    server.SetBehaviour(Path("ui/icons"), Behaviour::WrongBody());
    server.SetBehaviour(Path("asset/material"), Behaviour::Status(404));
    const auto batch = RunBatch({"ui/icons", "effect/fx"});
    EXPECT_FALSE(batch.completed);
    // The batch error names the dependency although it was not asked for by name, and leaves out
    // effect/fx, which arrived.
    EXPECT_NE(batch.error.find("ui/icons, asset/material"), std::string::npos) << batch.error;
    EXPECT_EQ(batch.error.find("effect/fx"), std::string::npos) << batch.error;
    EXPECT_NE(Manager::m_DownloadingErrors["ui/icons"].find("Failed downloading bundle ui/icons from " +
                                                            server.Url(Path("ui/icons"))),
              std::string::npos);
    // A failed transfer keeps its index record.
    EXPECT_EQ(IndexNames(), (std::vector<std::string>{"ui/icons", "effect/fx.hd", "asset/material"}));

    // The bundle itself now arrives, but its dependency still fails it.
    server.ClearBehaviours();
    server.SetBehaviour(Path("asset/material"), Behaviour::Status(404));
    const auto retry = RunBatch({"ui/icons"});
    EXPECT_NE(retry.error.find("asset/material"), std::string::npos) << retry.error;
    // Being in the map only means that the bundle itself was opened. GetLoadedContentBundle also
    // looks at the dependencies, so it gives null and an error that names the failed one.
    EXPECT_TRUE(Manager::m_LoadedContentBundles.contains("ui/icons"));
    const auto [loaded, error] = Manager::GetLoadedContentBundle("ui/icons");
    EXPECT_EQ(loaded, nullptr);
    EXPECT_NE(error.value_or("").find("asset/material"), std::string::npos);
}

// The index must be complete even when nothing is downloaded, because a later start reopens only
// what it lists.
TEST_F(ContentBundleManagerTest, ABatchOverOpenBundlesStillRecordsThemAll) {
    ASSERT_TRUE(SetUp());
    ASSERT_TRUE(RunBatch({"ui/icons", "effect/fx"}).completed);

    // Takes a copy, so the manager's list keeps its order. Sorting is needed because open bundles
    // may be recorded in another order than downloaded ones.
    auto sorted = [](std::vector<CacheForDownloadedBundle> records) {
        std::sort(records.begin(), records.end(),
                  [](const auto& a, const auto& b) { return a.assetBundleName < b.assetBundleName; });
        return records;
    };
    const auto first = sorted(Manager::ListCacheUrl.Data);
    ASSERT_EQ(first.size(), 3u);

    // Empties the list while the bundles stay open, so the records found afterwards come from the
    // second batch.
    Manager::ClearStoreListBeforeDownload();
    const auto again = RunBatch({"ui/icons", "effect/fx"});
    EXPECT_TRUE(again.completed) << again.error;
    EXPECT_EQ(sorted(Manager::ListCacheUrl.Data), first);  // the dependency too
    EXPECT_EQ(store->Lookups().size(), 4u);                // no new road

    // The page's last step re-binds the materials' shaders and reports the ones the drawing path lacks.
    std::vector<std::string> lines;
    auto previous = engine::SetErrorLogHook([&lines](std::string_view line) { lines.emplace_back(line); });
    Manager::LoadAllAssetForGame();
    // The hook writes to a local vector, so the previous one is put back before the test goes on.
    engine::SetErrorLogHook(previous);
    EXPECT_EQ(lines, std::vector<std::string>{"unable to refresh shader: Custom/Odd in material Odd"});

    // A template load from a bundle that is not open answers none within the call.
    int calls = 0;
    // Adds 1 for an empty template and 10 for a real one, so a total of 1 means exactly one call
    // without a template; two empty calls would give 2.
    Manager::ProcessLoadTemplateFromContentBundle(*host, "ui/nowhere", "Chest",
                                                  [&calls](engine::Template t) { calls += t ? 10 : 1; });
    EXPECT_EQ(calls, 1);
}

TEST_F(ContentBundleManagerTest, AReopeningWithABadRecordEndsInAnError) {
    ASSERT_TRUE(SetUp());
    ASSERT_TRUE(RunBatch({"ui/icons", "effect/fx"}).completed);
    // A copy taken before the reset, so that it can be altered and then handed over as the stored
    // text.
    auto index = Manager::ListCacheUrl;
    // Record 1 is effect/fx.hd. The changed hash keeps the cache from answering, and the changed
    // address makes the download that follows fail.
    index.Data[1].urlForAssetBundle = server.Url("/nowhere");
    index.Data[1].hash128ForAssetBundle = std::string(32, 'a');  // not in the cache
    Manager::ResetForTesting();

    const auto reopened = Reopen(index.ToJson());
    // The failed record still counts as a step, so progress reaches 1 by its third value; the
    // missing fourth value and the error show the failure.
    EXPECT_EQ(reopened.values, (std::vector<float>{1.0f / 3, 2.0f / 3, 1.0f}));  // never the closing 1
    EXPECT_NE(reopened.error.find("effect/fx.hd"), std::string::npos) << reopened.error;
    EXPECT_TRUE(Manager::LoadSpriteFromContentBundle("ui/icons", "star"));
    EXPECT_FALSE(Manager::LoadSpriteFromContentBundle("effect/fx.hd", "spark"));

    // Text that cannot be read as an index is reported through the same stream as a failed bundle.
    EXPECT_NE(Reopen("not an index").error.find("does not parse"), std::string::npos);
}

// The error lines logged while it lives.
struct LoggedErrors {
    // The hook keeps a pointer to this object, so the object must stay where it is until the
    // destructor has put the previous hook back.
    LoggedErrors() {
        previous = engine::SetErrorLogHook([this](std::string_view line) { lines.emplace_back(line); });
    }
    // Restores the hook found at construction, so such objects have to end in the reverse order of
    // their creation.
    ~LoggedErrors() { engine::SetErrorLogHook(previous); }
    // The lines holding every one of `parts`.
    std::vector<std::string> With(std::initializer_list<std::string_view> parts) const {
        // The parts may stand in the line in any order, and lines are returned in the order they
        // were logged.
        std::vector<std::string> found;
        for (const auto& line : lines) {
            if (std::all_of(parts.begin(), parts.end(),
                            [&](std::string_view part) { return line.find(part) != std::string::npos; }))
                found.push_back(line);
        }
        return found;
    }
    std::vector<std::string> lines;
    engine::LogHook previous;
};

// Overwrites the archive with its first half, rounded down: of 101 bytes, 50 remain.
void CutInHalf(const std::filesystem::path& archive) {
    const std::string bytes = testsupport::ReadBytes(archive);
    testsupport::WriteBytes(archive, bytes.substr(0, bytes.size() / 2));
}

TEST_F(ContentBundleManagerTest, EachRefusedBundleLogsItsOwnReasonOnce) {
    ASSERT_TRUE(SetUp());
    server.SetBehaviour(Path("ui/icons"), Behaviour::WrongBody());
    CutInHalf(StorePath("effect/fx.hd"));
    // Created after the set-up, so it holds only the lines of the batch.
    const LoggedErrors logged;
    const auto batch = RunBatch({"ui/icons", "effect/fx"});
    EXPECT_FALSE(batch.completed);
    // Each reason once, as recorded; the batch's own failure only names them.
    const auto icons = logged.With({"Failed downloading bundle ui/icons from", "mismatch"});
    ASSERT_EQ(icons.size(), 1u) << testing::PrintToString(logged.lines);
    EXPECT_EQ(icons[0], Manager::m_DownloadingErrors["ui/icons"]);
    const auto fx = logged.With({"Failed downloading bundle effect/fx.hd from"});
    ASSERT_EQ(fx.size(), 1u) << testing::PrintToString(logged.lines);
    EXPECT_EQ(fx[0], Manager::m_DownloadingErrors["effect/fx.hd"]);
    // The dependency arrived in good order, so no line may name it, not even one about ui/icons.
    EXPECT_TRUE(logged.With({"asset/material"}).empty()) << testing::PrintToString(logged.lines);
}

TEST_F(ContentBundleManagerTest, ATruncatedManifestBundleSaysWhyBeforeTheSetUpEnds) {
    // Has to happen before SetUp, which is what fetches this archive.
    CutInHalf(StorePath("Linux"));
    const LoggedErrors logged;
    EXPECT_FALSE(SetUp());
    const auto lines =
        logged.With({"Failed downloading bundle Linux from " + server.Url(Path("Linux")) + ": "});
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(logged.lines);
    EXPECT_EQ(lines[0], Manager::m_DownloadingErrors["Linux"]);
    // The line must be longer than its fixed beginning, which means that a reason follows the
    // colon.
    EXPECT_GT(lines[0].size(),
              ("Failed downloading bundle Linux from " + server.Url(Path("Linux")) + ": ").size());
}

TEST(ContentBundleIndexTest, ParsesOnlyTheStoredFormAndKeepsTheFirstRecordOfAName) {
    ListCacheForDownloadedBundle index;
    EXPECT_EQ(index.ToJson(), R"({"Data":[]})");
    EXPECT_TRUE(ListCacheForDownloadedBundle::Parse(index.ToJson())->Data.empty());

    const auto hash = *engine::Hash128::Parse(std::string(32, 'b'));
    index.AddTo("ui/icons", "http://a/1", hash);
    // The same name with another address and an empty hash: the call is ignored, and the first
    // record keeps its address.
    index.AddTo("ui/icons", "http://a/2", engine::Hash128());
    ASSERT_EQ(index.Data.size(), 1u);
    EXPECT_EQ(index.Data[0].urlForAssetBundle, "http://a/1");
    EXPECT_EQ(ListCacheForDownloadedBundle::Parse(index.ToJson())->Data, index.Data);

    // The forms go wrong one level deeper at a time: no JSON, the wrong outer type, no Data, Data
    // that is not a list, an entry that is not an object, a missing hash and a hash that is not a
    // string.
    for (const char* bad :
         {"", "[]", "{}", R"({"Data":{}})", R"({"Data":[1]})",
          R"({"Data":[{"assetBundleName":"a","urlForAssetBundle":"u"}]})",
          R"({"Data":[{"assetBundleName":"a","urlForAssetBundle":"u","hash128ForAssetBundle":7}]})"}) {
        EXPECT_FALSE(ListCacheForDownloadedBundle::Parse(bad)) << bad;
    }
}

// Counts its advances; keeps running until told.
struct CountingOperation : IContentBundleLoadOperation {
    // The log is shared by reference among the operations, so it shows the order in which the
    // manager advanced them.
    explicit CountingOperation(int id, std::vector<int>& log) : id(id), log(log) {}
    // Returns true while it wants to go on. The id is logged before the answer, so the frame in
    // which an operation finishes still counts as an advance.
    bool Advance() override {
        log.push_back(id);
        return !finish;
    }
    bool IsDone() const override { return finish; }
    std::string Info() const override { return {}; }
    LoadState State() const override { return LoadState::None; }
    int id;
    std::vector<int>& log;
    bool finish = false;
};

TEST(ContentBundleAdvanceTest, AdvancesTenOperationsAFrameInRotation) {
    Manager::ResetForTesting();
    engine::Scene scene;
    scene.CreateObject("Manager")->AddComponent<ContentBundleManager>();
    std::vector<int> log;
    std::vector<std::shared_ptr<CountingOperation>> operations;
    // With 25 operations and ten a frame, the third frame has to pass the end of the list.
    for (int id = 1; id <= 25; ++id) {
        operations.push_back(std::make_shared<CountingOperation>(id, log));
        Manager::m_InProgressOperations.push_back(operations.back());
    }
    // Set by hand because the operations were put straight into the list; the manager lowers it as
    // they finish.
    Manager::m_InProgressCounter = 25;
    auto frame = [&] {
        log.clear();
        scene.Step(1.0f / 60);
        return log;
    };
    auto range = [](int from, int to) {
        std::vector<int> ids;
        for (int id = from; id <= to; ++id) ids.push_back(id);
        return ids;
    };
    EXPECT_EQ(frame(), range(1, 10));
    EXPECT_EQ(frame(), range(11, 20));
    // The frame takes the last five, 21 to 25, and then goes on from the front with 1 to 5.
    auto third = range(21, 25);
    for (int id : range(1, 5)) third.push_back(id);
    EXPECT_EQ(frame(), third);

    // A finished operation leaves; the one moving into its place is not skipped.
    operations[5]->finish = true;  // id 6, next in turn
    // Operation 6 is advanced once more and leaves; 7 moves into its place and comes next, so ten
    // are still advanced in this frame.
    EXPECT_EQ(frame(), (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(Manager::m_InProgressOperations.size(), 24u);
    EXPECT_EQ(Manager::m_InProgressCounter, 24);

    // An index left beyond a shrunken list starts again at the front.
    Manager::m_InProgressOperations.resize(3);
    // Three operations are left and each is advanced once, although the frame would have room for
    // ten.
    EXPECT_EQ(frame(), (std::vector<int>{1, 2, 3}));
    // The manager's lists are static and the operations refer to the local log, so they are
    // dropped while it still exists.
    Manager::ResetForTesting();
}

}  // namespace
