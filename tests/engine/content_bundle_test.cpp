// Content bundles packed from fixture folders and read back: every asset kind, references into a
// dependency, asynchronous loads over frames, the archive checks and caps, the platform manifest.
#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/ContentBundle.h"
#include "engine/assets/ContentBundleManifest.h"
#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/graphics/AnimatorController.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/Tile.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/BundleFixtures.h"

namespace {

using engine::AssetKind;
using engine::ContentBundle;
using nlohmann::json;
using testsupport::BundleFolder;

struct TestTrack {
    std::string Title;
    float Volume = 1;
    std::shared_ptr<engine::audio::AudioClip> Clip;
};

// The names given here are the ones Town.data.json uses for its type and fields, so the two must
// be renamed together. The fixture runs this before each test and has no unregister call, so
// registering the same type again has to work.
void RegisterTestTrack() {
    engine::DataTypes::Register<TestTrack>("TestTrack")
        .Field("Title", &TestTrack::Title)
        .Field("Volume", &TestTrack::Volume)
        .Field("Clip", &TestTrack::Clip);
}

// The "items" fixture: one of every kind of asset.
void WriteItems(const BundleFolder& folder) {
    // The copy names the same directory as the caller's object, so what it writes is there when
    // the caller packs. Assets refer to one another by asset name, not file name: Flash uses
    // icons, Town uses click, Grass uses flag. The 32 by 16 sheet is cut at x 16, giving coin the
    // left half and hat the right.
    BundleFolder(folder)
        .Png("icons.png", 32, 16, {10, 200, 30, 255})
        .Png("flag.png", 8, 8)
        .Wav("click.wav", 800)
        .Json("sprites.json", {{"icons.png",
                                {{"atlas", "ItemsAtlas"},
                                 {"sprites",
                                  {{{"name", "coin"}, {"rect", {0, 0, 16, 16}}, {"pivot", {0.5, 0}}},
                                   {{"name", "hat"}, {"rect", {16, 0, 16, 16}}, {"pixelsPerUnit", 32}}}}}},
                               {"flag.png", {{"atlas", "ItemsAtlas"}}}})
        .Json("Flash.material.json", {{"shader", "Sprites/HitFlash"},
                                      {"floats", {{"_HitEffectBlend", 0.25}}},
                                      {"colors", {{"_FlashColor", {1, 0, 0}}}},
                                      {"textures", {{"_MainTex", {{"asset", "icons"}}}}}})
        .Json("Town.data.json",
              {{"type", "TestTrack"},
               {"fields", {{"Title", "town"}, {"Volume", 0.5}, {"Clip", {{"asset", "click"}}}}}})
        .Json("Grass.tile.json", {{"sprite", {{"asset", "flag"}}}, {"color", {0.5, 1, 1, 1}}})
        .Json("Blink.animator.json",
              {{"name", "Blink"},
               {"clips",
                {{{"name", "Blink"}, {"frameTime", 0.04}, {"loop", true}, {"frames", {"coin", "hat"}}}}},
               {"layers", {{{"name", "Base Layer"}, {"states", {{{"name", "Blink"}, {"clip", "Blink"}}}}}}}})
        .Json(
            "Chest.template.json",
            {{"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", {{"asset", "coin"}}}}}}}}});
}

// A bundle stays open under its name while a shared pointer to it lives. The tests can all reuse
// the name items because the locals of one test are gone before the next runs. Caps and the load
// budget are process-wide, so a test that changes one puts the old value back itself.
class ContentBundleTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestTrack(); }

    // Uses EXPECT because the ASSERT macros cannot return from a function that has a result. A
    // failure is recorded and null comes back, so a caller has to check the pointer before relying
    // on it.
    std::shared_ptr<ContentBundle> Open(const std::filesystem::path& archive) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_TRUE(ContentBundle::ReadArchiveFile(archive, bytes, &error)) << error;
        auto bundle = ContentBundle::Open(std::move(bytes), &error);
        EXPECT_TRUE(bundle) << error;
        return bundle;
    }
    // Leaves the archive at out/items below the temporary folder, where the damage test reads it
    // again as raw bytes.
    std::shared_ptr<ContentBundle> PackItems() {
        BundleFolder folder(temp.Path() / "src/items");
        WriteItems(folder);
        return Open(folder.Pack("items", temp.Path() / "out/items").archive);
    }
    // Opens `entries` as an archive, expecting a refusal that mentions `reason`.
    void ExpectRefused(const std::vector<std::pair<std::string, std::string>>& entries,
                       const std::string& reason) {
        const auto archive = temp.Path() / "bad.zip";
        bundlepack::WriteArchive(archive, entries);
        std::vector<std::uint8_t> bytes;
        std::string error;
        // Reading the file has to succeed, so that the refusal below comes from the checks in
        // Open. A failed ASSERT leaves this helper but not the test that called it, so callers
        // still restore the caps they lowered.
        ASSERT_TRUE(ContentBundle::ReadArchiveFile(archive, bytes, &error)) << error;
        EXPECT_EQ(ContentBundle::Open(std::move(bytes), &error), nullptr);
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        // Check takes the path instead of bytes and must come to the same verdict as Open.
        EXPECT_FALSE(ContentBundle::Check(archive)) << reason;
    }

    testing_support::TempFolder temp;
};

// A well-formed manifest with no assets, so a refusal of an archive holding it must come from the
// other entries or from a cap. Dumped without spaces it is 26 bytes long, which puts it over the
// entry cap of 16 used below.
const std::string kManifest = json{{"name", "bad"}, {"assets", json::array()}}.dump();

// One bundle serves the whole table, so the cases share what it has already loaded. Many checks
// compare pointers, not contents: an asset reached through a reference must be the very object
// that a direct load of its name returns.
TEST_F(ContentBundleTest, EveryKindLoadsBackFromAPackedBundle) {
    auto bundle = PackItems();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "items");
    EXPECT_EQ(ContentBundle::FindOpen("items"), bundle);

    // An ASSERT that fails inside a check returns from that lambda alone, so the remaining cases
    // still run.
    struct Case {
        const char* what;
        std::function<void(ContentBundle&)> check;
    };
    const Case cases[] = {
        {"texture",
         [](ContentBundle& b) {
             auto texture = b.LoadTexture("icons");
             ASSERT_TRUE(texture);
             EXPECT_EQ(texture->width(), 32);
             EXPECT_EQ(texture->height(), 16);
             EXPECT_EQ(engine::Texture2D::ToColor32(texture->GetPixel(3, 3)).g, 200);
             EXPECT_EQ(b.LoadTexture("icons"), texture);  // kept and handed out again
         }},
        {"sprite",
         [](ContentBundle& b) {
             auto coin = b.LoadSprite("coin");
             ASSERT_TRUE(coin);
             EXPECT_EQ(coin->rect().width, 16);
             EXPECT_EQ(coin->pivot().y, 0);
             EXPECT_EQ(coin->sharedTexture(), b.LoadTexture("icons"));
             EXPECT_EQ(b.LoadSprite("hat")->pixelsPerUnit(), 32);
             EXPECT_EQ(b.LoadSprite("flag")->rect().width, 8);  // a picture without a sheet is one sprite
         }},
        {"sprites of a texture and of an atlas",
         [](ContentBundle& b) {
             auto names = [](const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
                 std::vector<std::string> out;
                 for (auto& s : sprites) out.push_back(s->Name());
                 return out;
             };
             EXPECT_EQ(names(b.LoadSprites("icons")), (std::vector<std::string>{"coin", "hat"}));
             // The atlas spans both pictures. Comparing whole vectors pins the order as well:
             // flag's sprite first, then those of the sheet from left to right.
             EXPECT_EQ(names(b.LoadSprites("ItemsAtlas")), (std::vector<std::string>{"flag", "coin", "hat"}));
             EXPECT_EQ(b.LoadSprites("icons")[0], b.LoadSprite("coin"));
         }},
        {"material",
         [](ContentBundle& b) {
             auto material = b.LoadMaterial("Flash");
             ASSERT_TRUE(material);
             EXPECT_EQ(material->shaderName(), "Sprites/HitFlash");
             EXPECT_FLOAT_EQ(material->GetFloat("_HitEffectBlend"), 0.25f);
             EXPECT_EQ(material->GetColor("_FlashColor").g, 0);
             EXPECT_EQ(material->GetTexture("_MainTex"), b.LoadTexture("icons"));
         }},
        {"clip",
         [](ContentBundle& b) {
             auto clip = b.LoadAudioClip("click");
             ASSERT_TRUE(clip);
             EXPECT_EQ(clip->samples(), 800u);
             EXPECT_EQ(clip->frequency(), 8000);
         }},
        {"data asset",
         [](ContentBundle& b) {
             auto data = b.LoadDataAsset("Town");
             ASSERT_TRUE(data);
             EXPECT_EQ(data->typeName(), "TestTrack");
             auto track = data->As<TestTrack>();
             ASSERT_TRUE(track);
             EXPECT_EQ(track->Title, "town");
             EXPECT_EQ(track->Clip, b.LoadAudioClip("click"));
             EXPECT_EQ(data->As<engine::ContentBundleManifest>(), nullptr);  // the caller checks the kind
         }},
        {"tile",
         [](ContentBundle& b) {
             auto tile = b.LoadTile("Grass");
             ASSERT_TRUE(tile);
             EXPECT_EQ(tile->sprite, b.LoadSprite("flag"));
             EXPECT_EQ(tile->color.r, 0.5f);
         }},
        {"animator controller",
         [](ContentBundle& b) {
             auto controller = b.LoadAnimatorController("Blink");
             ASSERT_TRUE(controller);
             ASSERT_EQ(controller->layers.size(), 1u);
             EXPECT_EQ(controller->layers[0].states[0].name, "Blink");
         }},
        {"template",
         [](ContentBundle& b) {
             auto chest = b.LoadTemplate("Chest");
             ASSERT_TRUE(chest);
             // Templates come back by value, so two loads are compared by identity instead of by
             // pointer.
             EXPECT_EQ(b.LoadTemplate("Chest").Identity(), chest.Identity());
         }},
        {"missing or of another kind",
         [](ContentBundle& b) {
             std::string error;
             EXPECT_EQ(b.LoadSprite("nothing", &error), nullptr);
             EXPECT_NE(error.find("nothing"), std::string::npos);
             // These names exist in the bundle but belong to another kind: coin is a sprite, icons
             // a texture, Grass a tile and Flash a material. The answer is null or empty, not an
             // asset of the wrong type.
             EXPECT_EQ(b.LoadTexture("coin"), nullptr);
             EXPECT_EQ(b.LoadMaterial("icons"), nullptr);
             EXPECT_FALSE(b.LoadTemplate("Grass"));
             EXPECT_TRUE(b.LoadSprites("Flash").empty());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.check(*bundle);
    }

    // A destroyed asset counts as gone, and the next load makes a new one.
    auto clip = bundle->LoadAudioClip("click");
    // The local pointer keeps the old object's memory in use after Destroy, so the new clip cannot
    // land at the same address and the inequality below means something.
    engine::Object::Destroy(clip.get());
    auto again = bundle->LoadAudioClip("click");
    ASSERT_TRUE(again);
    EXPECT_NE(again, clip);
    EXPECT_TRUE(again->IsAlive());
}

// A reference that names a bundle is looked up among the open bundles when the asset loads, not
// when its own bundle opens. So home opens without items, its tile fails to load, and the same
// call succeeds once items is open: the earlier failure is not remembered.
TEST_F(ContentBundleTest, AssetsReferToTheBundlesTheyDependOn) {
    BundleFolder items(temp.Path() / "src/items");
    WriteItems(items);
    const auto itemsArchive = items.Pack("items", temp.Path() / "out/items").archive;
    BundleFolder home(temp.Path() / "src/home");
    home.Json("Rug.tile.json", {{"sprite", {{"bundle", "items"}, {"asset", "coin"}}}});
    auto homeBundle = Open(home.Pack("resources/home", temp.Path() / "out/home", {"items"}).archive);
    EXPECT_EQ(homeBundle->dependencies(), std::vector<std::string>{"items"});

    std::string error;
    EXPECT_EQ(homeBundle->LoadTile("Rug", &error), nullptr);
    EXPECT_NE(error.find("bundle \"items\" is not open"), std::string::npos) << error;

    auto itemsBundle = Open(itemsArchive);
    auto rug = homeBundle->LoadTile("Rug");
    ASSERT_TRUE(rug);
    EXPECT_EQ(rug->sprite, itemsBundle->LoadSprite("coin"));

    // One bundle of a name is open at a time.
    std::vector<std::uint8_t> bytes;
    // The name is taken because itemsBundle is still held, even though these bytes are a fresh
    // read.
    ASSERT_TRUE(ContentBundle::ReadArchiveFile(itemsArchive, bytes));
    EXPECT_EQ(ContentBundle::Open(std::move(bytes), &error), nullptr);
    EXPECT_NE(error.find("already open"), std::string::npos);
}

TEST_F(ContentBundleTest, AsynchronousLoadsSpreadOverFrames) {
    auto bundle = PackItems();
    engine::Scene scene;
    // The budget is a static shared by the whole process. Up to the line that restores it the test
    // uses EXPECT alone, so a failed check cannot leave it at zero for later tests.
    const double budget = engine::AssetRequest::frameBudgetSeconds;
    engine::AssetRequest::frameBudgetSeconds = 0;  // one load a frame

    // Requests finish in the order they were made, one per step: the texture in the first, the
    // tile in the second, the missing name in the third.
    auto texture = bundle->LoadAssetAsync("icons", AssetKind::Texture);
    auto tile = bundle->LoadAssetAsync("Grass");  // untyped: whatever the manifest says
    auto missing = bundle->LoadAssetAsync("nothing");
    EXPECT_FALSE(texture->isDone());
    scene.Step(0.02f);
    EXPECT_TRUE(texture->isDone());
    EXPECT_FALSE(tile->isDone());
    scene.Step(0.02f);
    EXPECT_TRUE(tile->isDone());
    scene.Step(0.02f);
    // A request that fails takes its turn like the others and counts as done; the empty asset and
    // the error text checked below tell the outcome.
    EXPECT_TRUE(missing->isDone());
    engine::AssetRequest::frameBudgetSeconds = budget;

    EXPECT_EQ(texture->As<engine::Texture2D>(), bundle->LoadTexture("icons"));
    EXPECT_EQ(tile->As<engine::Tile>(), bundle->LoadTile("Grass"));
    EXPECT_FALSE(missing->asset());
    EXPECT_FALSE(missing->error().empty());
}

TEST_F(ContentBundleTest, AtlasesMayShareASpriteNameButOneAtlasMayNot) {
    const std::string png = testsupport::PngBytes(16, 16);
    auto sprite = [](const char* name, int x) { return json{{"name", name}, {"rect", {x, 0, 8, 8}}}; };
    auto texture = [&](const char* name, const char* atlas, json sprites) {
        return json{{"name", name},
                    {"kind", "texture"},
                    {"file", std::string(name) + ".png"},
                    {"atlas", atlas},
                    {"sprites", std::move(sprites)}};
    };
    // Both archives of this test call themselves mob, and the first is still open when the second
    // is refused. The refusal must still name the repeated sprite, not just the bundle name
    // already in use.
    auto manifest = [](json assets) { return json{{"name", "mob"}, {"assets", std::move(assets)}}.dump(); };

    const auto archive = temp.Path() / "mob.zip";
    bundlepack::WriteArchive(
        archive, {{"manifest.json", manifest({texture("loot", "LootAtlas", {sprite("bone", 0)}),
                                              texture("outline", "LootOutlineAtlas", {sprite("bone", 8)})})},
                  {"loot.png", png},
                  {"outline.png", png}});
    auto bundle = Open(archive);
    ASSERT_TRUE(bundle);
    const auto trims = bundle->LoadSprites("LootAtlas");
    const auto outlines = bundle->LoadSprites("LootOutlineAtlas");
    ASSERT_EQ(trims.size(), 1u);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(trims[0]->Name(), "bone");
    EXPECT_EQ(outlines[0]->Name(), "bone");
    // The two bones sit at x 0 and x 8, so differing positions show that each atlas gave its own.
    EXPECT_NE(trims[0]->rect().x, outlines[0]->rect().x);

    // Within one atlas a name must say which sprite it is.
    ExpectRefused({{"manifest.json", manifest({texture("loot", "LootAtlas", {sprite("bone", 0)}),
                                               texture("more", "LootAtlas", {sprite("bone", 8)})})},
                   {"loot.png", png},
                   {"more.png", png}},
                  "used twice");
}

// The expected text says which check must report the fault. Lowering the caps lets tiny archives
// go over them, and each cap is put back before the next check runs.
TEST_F(ContentBundleTest, ArchivesFailingTheirChecksAreRefused) {
    const std::string png = testsupport::PngBytes(4, 4);
    ExpectRefused({{"manifest.json", kManifest}, {"../evil.png", png}}, "leaves the archive's folder");
    ExpectRefused({{"manifest.json", kManifest}, {"/etc/evil.png", png}}, "leaves the archive's folder");
    // The name starts with an ordinary folder and climbs afterwards: one step down and two up end
    // one level above the root, so looking at the start of a name is not enough.
    ExpectRefused({{"manifest.json", kManifest}, {"a/../../evil.png", png}}, "leaves the archive's folder");
    ExpectRefused({{"icons.png", png}}, "no readable manifest.json");
    ExpectRefused({{"manifest.json",
                    "{\"name\": \"bad\", \"assets\": [{\"name\": \"x\", \"kind\": \"texture\", "
                    "\"file\": \"missing.png\"}]}"}},
                  "not in the archive");
    ExpectRefused({{"manifest.json", "not json"}}, "not JSON");

    const auto entries = ContentBundle::Limits::maxEntries;
    ContentBundle::Limits::maxEntries = 2;
    // The manifest counts as an entry too, so these are three against a cap of two.
    ExpectRefused({{"manifest.json", kManifest}, {"a.png", png}, {"b.png", png}}, "over the cap");
    ContentBundle::Limits::maxEntries = entries;

    const auto entryBytes = ContentBundle::Limits::maxEntryBytes;
    ContentBundle::Limits::maxEntryBytes = 16;
    ExpectRefused({{"manifest.json", kManifest}}, "over the cap");
    ContentBundle::Limits::maxEntryBytes = entryBytes;

    const auto archiveBytes = ContentBundle::Limits::maxArchiveBytes;
    ContentBundle::Limits::maxArchiveBytes = 64;
    std::string error;
    // These 65 zero bytes are no zip archive either, so the cap message shows that the size is
    // tested before the contents.
    EXPECT_EQ(ContentBundle::Open(std::vector<std::uint8_t>(65, 0), &error), nullptr);
    EXPECT_NE(error.find("over the cap"), std::string::npos);
    ContentBundle::Limits::maxArchiveBytes = archiveBytes;

    // Runs after the cap is back: at 64 these 100 bytes would be refused for their size instead.
    EXPECT_EQ(ContentBundle::Open(std::vector<std::uint8_t>(100, 7), &error), nullptr);
    EXPECT_NE(error.find("not a readable zip archive"), std::string::npos);
}

// In both halves the bundle opens and a single load fails, because the pixel cap and the checksum
// of a picture are tested when it is loaded, not when the archive is opened.
TEST_F(ContentBundleTest, DamagedOrOversizedEntriesFailTheirLoadOnly) {
    auto bundle = PackItems();
    const auto pixels = engine::Texture2D::maxPixels;
    engine::Texture2D::maxPixels = 100;  // the 32 x 16 sheet is over it, the 8 x 8 flag is not
    std::string error;
    EXPECT_EQ(bundle->LoadTexture("icons", &error), nullptr);
    EXPECT_NE(error.find("over the cap"), std::string::npos) << error;
    EXPECT_TRUE(bundle->LoadTexture("flag"));
    engine::Texture2D::maxPixels = pixels;
    // Closes the bundle, as the name items has to be free before the damaged copy can open.
    bundle.reset();

    // A flipped byte inside a stored entry is caught by its CRC.
    auto archive = temp.Path() / "out/items";
    std::string bytes = testsupport::ReadBytes(archive);
    const auto at = bytes.find("IDAT");
    ASSERT_NE(at, std::string::npos);
    // The tag takes four bytes, so offset 8 is the fifth byte of the picture's compressed data.
    // XOR with a non-zero value is sure to change it, and the zip directory stays as it was, so
    // the archive still opens.
    bytes[at + 8] = static_cast<char>(bytes[at + 8] ^ 0x55);
    auto damaged = ContentBundle::Open(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), &error);
    ASSERT_TRUE(damaged) << error;
    EXPECT_EQ(damaged->LoadTexture("flag", &error), nullptr);  // the first picture in the archive
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
}

// The three folders form a chain: home depends on ui/icons.hd, which depends on items. PackContent
// also writes one more bundle, named after the platform, holding the manifest read below.
TEST_F(ContentBundleTest, PlatformManifestListsHashesAndCompleteDependencies) {
    const auto root = temp.Path() / "content";
    WriteItems(BundleFolder(root / "items"));
    BundleFolder(root / "items").Json("bundle.json", json::object());
    // The dependency is written with its variant: the folder ui/icons with variant hd is packed as
    // ui/icons.hd.
    BundleFolder(root / "resources/home")
        .Json("bundle.json", {{"dependencies", {"ui/icons.hd"}}})
        .Json("Rug.tile.json", {{"sprite", nullptr}});
    BundleFolder(root / "ui/icons")
        .Json("bundle.json", {{"dependencies", {"items"}}, {"variant", "hd"}})
        .Png("star.png", 4, 4);
    const auto store = temp.Path() / "store/Linux";
    const auto packed = bundlepack::PackContent(root, store, "Linux");
    ASSERT_EQ(packed.size(), 3u);

    auto manifestBundle = Open(store / "Linux");
    ASSERT_TRUE(manifestBundle);
    auto asset = manifestBundle->LoadDataAsset(engine::ContentBundleManifest::AssetName);
    ASSERT_TRUE(asset);
    auto manifest = asset->As<engine::ContentBundleManifest>();
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAllContentBundles(),
              (std::vector<std::string>{"items", "resources/home", "ui/icons.hd"}));
    // The folder's own settings name just ui/icons.hd; items follows because ui/icons.hd needs it.
    EXPECT_EQ(manifest->GetAllDependencies("resources/home"),
              (std::vector<std::string>{"ui/icons.hd", "items"}));
    EXPECT_EQ(manifest->GetAllContentBundlesWithVariant(), std::vector<std::string>{"ui/icons.hd"});
    EXPECT_EQ(manifest->GetContentBundleHash("ui/icons.hd"), engine::Hash128::OfFile(store / "ui/icons.hd"));
    EXPECT_EQ(manifest->Find("ui/icons.hd")->variant, "hd");
    EXPECT_FALSE(manifest->GetContentBundleHash("nothing"));

    // The same content packs to the same bytes, so its hash stays the cache key.
    const auto again = bundlepack::PackContent(root, temp.Path() / "store2", "Linux");
    // The second store lies in another folder, so equal hashes also show that the output path does
    // not enter the archive. Matching by index relies on both runs returning the bundles in the
    // same order.
    for (size_t i = 0; i < packed.size(); ++i) EXPECT_EQ(again[i].hash, packed[i].hash) << packed[i].name;

    EXPECT_EQ(engine::ContentBundlePlatformName(engine::CurrentPlatform()), "Linux");
    EXPECT_EQ(engine::ContentBundlePlatformName(engine::RuntimePlatform::Android), "Android");
    EXPECT_FALSE(engine::ContentBundlePlatformName(engine::RuntimePlatform::Other));
}

// The SHA-256 of abc is a well-known test value; the type keeps its first 16 bytes, which print as
// 32 hex digits.
TEST(ContentHashTest, FirstHalfOfSha256AsTextThatParsesBack) {
    const std::string abc = "abc";
    const auto hash =
        engine::Hash128::Of(std::span(reinterpret_cast<const std::uint8_t*>(abc.data()), abc.size()));
    EXPECT_EQ(hash.ToString(), "ba7816bf8f01cfea414140de5dae2223");
    EXPECT_EQ(engine::Hash128::Parse(hash.ToString()), hash);
    EXPECT_EQ(engine::Hash128::Parse("BA7816BF8F01CFEA414140DE5DAE2223"), hash);
    // Among these are 31 digits, 33 digits, and a text of the right length whose first character
    // is not a hex digit.
    for (const char* bad : {"", "ba7816bf8f01cfea414140de5dae222", "ba7816bf8f01cfea414140de5dae2223a",
                            "za7816bf8f01cfea414140de5dae2223"}) {
        EXPECT_FALSE(engine::Hash128::Parse(bad)) << bad;
    }
}

}  // namespace
