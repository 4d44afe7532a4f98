// The bundle cache against bundles served by the loopback HTTP server: one download per (name, hash), and
// archives that arrive cut off, fail their hash or would not open are never opened and never kept.
#include "engine/assets/BundleCache.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/assets/ContentBundle.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Sprite.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/FrameClock.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using engine::BundleCache;
using engine::BundleRequest;
using engine::Hash128;
using engine::HttpOutcome;
using testsupport::LoopbackHttpServer;
using Behaviour = LoopbackHttpServer::Behaviour;

// Packs a small bundle into a temporary store, serves that store over loopback HTTP and asks for
// it through a cache kept in another temporary folder. A request is stepped with the scene until
// it is done, then checked by its outcome, the server's request count and the files left in the
// cache. A finished request holds its bundle open, and a bundle name can be open only once, so a
// test resets one request before it expects the next to open the same bundle.
class BundleCacheTest : public ::testing::Test {
protected:
    BundleCacheTest() : cache(BundleCache::InDataFolder(temp.Path() / "data")) {
        testsupport::BundleFolder(temp.Path() / "src/icons").Png("star.png", 4, 4);
        icons = testsupport::BundleFolder(temp.Path() / "src/icons")
                    .Pack("ui/icons", temp.Path() / "store/ui/icons");
        // The store's layout gives the URLs: the archive at store/ui/icons answers at /ui/icons.
        server.ServeFolder(temp.Path() / "store");
    }

    std::shared_ptr<BundleRequest> Run(std::shared_ptr<BundleRequest> request) {
        // A request that never finishes only records a failure here, and the caller still gets it
        // back; gtest's ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(testsupport::StepUntil(scene, [&] { return request->isDone(); }));
        return request;
    }
    std::shared_ptr<BundleRequest> Request(const std::string& path, const Hash128& hash) {
        // The bundle name stays "ui/icons" whatever the path, so the broken archives served at
        // other paths go through the same cache name.
        return Run(cache.Request(http, server.Url(path), "ui/icons", hash));
    }
    // Every file below the cache folder.
    std::vector<std::string> CachedFiles() const {
        std::vector<std::string> files;
        // The directory iterator throws on a missing folder, and the cache folder need not exist
        // when nothing is stored.
        if (!std::filesystem::exists(cache.folder())) return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(cache.folder())) {
            // Only the last part of the path is kept, and the order is whatever the file system
            // gives, so callers compare against no file or a single one.
            if (entry.is_regular_file()) files.push_back(entry.path().filename().string());
        }
        return files;
    }

    // Declared before the cache because members are built in this order and the cache takes its
    // path from here. It is also destroyed last, after everything that uses files below it.
    testing_support::TempFolder temp;
    engine::Scene scene;
    engine::HttpClient http;
    LoopbackHttpServer server;
    BundleCache cache;
    bundlepack::PackedBundle icons;
};

TEST_F(BundleCacheTest, DownloadsOnceThenServesFromTheCache) {
    // Each open parses the manifest once: a download's open takes the bundle its check made on the worker.
    auto parses = engine::ContentBundle::ManifestsParsed();
    auto parsedSince = [&parses] {
        const auto now = engine::ContentBundle::ManifestsParsed();
        // The exchange stores the new count and hands back the old one, so each call reports the
        // parses since the call before. With 3 stored and 4 now it gives 1, and a second call
        // straight after gives 0.
        return now - std::exchange(parses, now);
    };
    auto first = Request("/ui/icons", icons.hash);
    ASSERT_TRUE(first->bundle()) << first->error();
    EXPECT_EQ(parsedSince(), 1u);
    EXPECT_FALSE(first->fromCache());
    EXPECT_TRUE(first->bundle()->LoadSprite("star"));
    EXPECT_TRUE(cache.IsCached("ui/icons", icons.hash));
    EXPECT_EQ(server.RequestCount("/ui/icons"), 1);
    // The stored file is named by its hash, with no temporary file beside it.
    EXPECT_EQ(CachedFiles(), std::vector<std::string>{icons.hash.ToString()});
    first.reset();  // closes the bundle, as a new start of the client would find it

    auto second = Request("/ui/icons", icons.hash);
    ASSERT_TRUE(second->bundle()) << second->error();
    EXPECT_TRUE(second->fromCache());
    EXPECT_EQ(second->outcome(), HttpOutcome::Success);
    EXPECT_EQ(parsedSince(), 1u);
    EXPECT_EQ(server.RequestCount("/ui/icons"), 1);
    second.reset();

    // A cached copy that no longer matches its key is dropped and fetched again.
    testsupport::WriteBytes(cache.PathOf("ui/icons", icons.hash), "changed on disk");
    std::string error;
    EXPECT_FALSE(cache.OpenCached("ui/icons", icons.hash, &error));
    EXPECT_NE(error.find("does not match its hash"), std::string::npos) << error;
    EXPECT_FALSE(cache.IsCached("ui/icons", icons.hash));
    // OpenCached() has just removed the bad copy, so it is planted again to take the same case
    // through a request, which then has to go back to the server.
    testsupport::WriteBytes(cache.PathOf("ui/icons", icons.hash), "changed on disk");
    auto third = Request("/ui/icons", icons.hash);
    EXPECT_TRUE(third->bundle()) << third->error();
    EXPECT_FALSE(third->fromCache());
    // This span covers both bad copies as well as the download. One parse in all means that
    // neither bad copy got as far as having its manifest read.
    EXPECT_EQ(parsedSince(), 1u);
    EXPECT_EQ(server.RequestCount("/ui/icons"), 2);
    third.reset();

    EXPECT_TRUE(cache.ClearCache());
    EXPECT_TRUE(CachedFiles().empty());
    EXPECT_FALSE(cache.IsCached("ui/icons", icons.hash));
}

TEST_F(BundleCacheTest, FailedDownloadsAreNeverOpenedOrKept) {
    const std::string archive = testsupport::ReadBytes(icons.archive);
    // An archive that hashes to its key but holds an entry outside its folder.
    const auto climbing = temp.Path() / "store/climbing";
    bundlepack::WriteArchive(climbing, {{"manifest.json", R"({"name": "ui/icons", "assets": []})"},
                                        {"../escape.png", testsupport::PngBytes(2, 2)}});
    // The hash is taken from the broken archive itself, so the hash check passes and the check on
    // entry paths has to catch it.
    const Hash128 climbingHash = *Hash128::OfFile(climbing);
    const auto badManifest = temp.Path() / "store/bad";
    // The list of assets is never closed, so the JSON does not parse. The archive and its hash are
    // otherwise in order, which brings the request as far as the manifest.
    bundlepack::WriteArchive(badManifest, {{"manifest.json", R"({"name": "ui/icons", "assets": [)"}});
    const Hash128 badManifestHash = *Hash128::OfFile(badManifest);

    struct Case {
        const char* what;
        std::string path;
        Behaviour behaviour;
        Hash128 hash;
        // The outcome tells which stage failed: a body cut at half its length is a connection
        // error, a path the server does not have is a protocol error, and a body that came whole
        // but failed a check is a data processing error.
        HttpOutcome outcome;
        std::string error;
    };
    const Case cases[] = {
        {"cut off", "/ui/icons", Behaviour::CutOff(archive.size() / 2), icons.hash,
         HttpOutcome::ConnectionError, ""},
        {"wrong body", "/ui/icons", Behaviour::WrongBody(), icons.hash, HttpOutcome::DataProcessingError, ""},
        {"another hash", "/ui/icons", Behaviour{}, Hash128::Of({}), HttpOutcome::DataProcessingError, ""},
        {"entry leaving the folder", "/climbing", Behaviour{}, climbingHash, HttpOutcome::DataProcessingError,
         "leaves the archive's folder"},
        {"bad manifest", "/bad", Behaviour{}, badManifestHash, HttpOutcome::DataProcessingError,
         "not a usable bundle: manifest.json: not JSON"},
        {"not found", "/ui/nothing", Behaviour{}, icons.hash, HttpOutcome::ProtocolError, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Behaviours are set per path and several rows share /ui/icons, so one row's setting must
        // not reach the next.
        server.ClearBehaviours();
        server.SetBehaviour(c.path, c.behaviour);
        auto request = Request(c.path, c.hash);
        EXPECT_EQ(request->bundle(), nullptr);
        EXPECT_EQ(request->outcome(), c.outcome) << request->error();
        EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
        EXPECT_FALSE(cache.IsCached("ui/icons", c.hash));
        EXPECT_TRUE(CachedFiles().empty());  // no archive and no ".part" left behind
        // A rejected archive must not stay registered as open either, or a later sound download of
        // the same name would be refused.
        EXPECT_EQ(engine::ContentBundle::FindOpen("ui/icons"), nullptr);
    }
}

TEST_F(BundleCacheTest, ADownloadOfABundleThatIsOpenIsRefusedButKept) {
    // Holding this request to the end of the test keeps its bundle open, and that is what makes
    // the second one fail.
    auto open = Request("/ui/icons", icons.hash);
    ASSERT_TRUE(open->bundle()) << open->error();
    // With the stored copy gone the second request has to download, so the refusal is met after
    // the transfer and not while opening from the cache.
    ASSERT_TRUE(cache.ClearCache());

    auto again = Request("/ui/icons", icons.hash);
    EXPECT_EQ(again->bundle(), nullptr);
    EXPECT_EQ(again->outcome(), HttpOutcome::DataProcessingError);
    EXPECT_EQ(again->error(), "bundle \"ui/icons\" is already open");
    // The archive is sound, so it stays for the next start.
    EXPECT_EQ(CachedFiles(), std::vector<std::string>{icons.hash.ToString()});
    // The refusal leaves the first bundle as it was, still the one found under that name.
    EXPECT_EQ(engine::ContentBundle::FindOpen("ui/icons"), open->bundle());
}

TEST_F(BundleCacheTest, ManifestBundleIsFetchedWithoutTheCache) {
    const auto root = temp.Path() / "content";
    testsupport::BundleFolder(root / "ui/icons")
        .Png("star.png", 4, 4)
        .Json("bundle.json", nlohmann::json::object());
    // The bundle that lists the others is named after the platform and lies in the platform's
    // folder, hence the path /Linux/Linux.
    bundlepack::PackContent(root, temp.Path() / "store/Linux", "Linux");

    auto manifest = Run(BundleRequest::Get(http, server.Url("/Linux/Linux")));
    ASSERT_TRUE(manifest->bundle()) << manifest->error();
    EXPECT_EQ(manifest->bundle()->name(), "Linux");
    EXPECT_TRUE(CachedFiles().empty());

    server.SetBehaviour("/Linux/Linux", Behaviour::WrongBody());
    // Get() is given no hash to compare with, so a wrong body is noticed only when it will not
    // open as an archive.
    manifest = Run(BundleRequest::Get(http, server.Url("/Linux/Linux")));
    EXPECT_EQ(manifest->bundle(), nullptr);
    EXPECT_NE(manifest->error().find("not a readable zip archive"), std::string::npos) << manifest->error();
}

}  // namespace
