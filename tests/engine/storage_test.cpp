#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace fs = std::filesystem;
using engine::SettingsStore;

namespace {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "qm-storage-XXXXXX").string();
        _path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    const fs::path& Path() const { return _path; }

  private:
    fs::path _path;
};

// Collects the engine's error lines for the life of the test.
class ErrorLines {
  public:
    ErrorLines() {
        _previous = engine::SetErrorLogHook([this](std::string_view line) { Lines.emplace_back(line); });
    }
    ~ErrorLines() { engine::SetErrorLogHook(_previous); }
    std::vector<std::string> Lines;

  private:
    engine::LogHook _previous;
};

std::vector<fs::path> AsideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

}  // namespace

TEST(SettingsStoreTest, ValuesKeepTheirTypeAndSurviveAReopen) {
    TempFolder dir;
    const std::string text("caf\xC3\xA9 \xF0\x9F\x98\x80 with a \0 inside", 27);
    {
        SettingsStore store(dir.Path());
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("MusicStatus"));
        EXPECT_EQ(store.GetInt("MusicStatus", 1), 1);
        store.SetInt("MusicStatus", 0);
        store.SetFloat("ZoomValues", 2.35f);
        store.SetString("Urls", text);
        store.SetInt("Gone", 7);
        store.DeleteKey("Gone");
        store.SetInt("Replaced", 1);
        store.SetString("Replaced", "now text");
    }
    SettingsStore store(dir.Path());
    EXPECT_EQ(store.GetInt("MusicStatus", 1), 0);
    EXPECT_EQ(store.GetFloat("ZoomValues", 2.0f), 2.35f);
    EXPECT_EQ(store.GetString("Urls"), text);
    EXPECT_FALSE(store.HasKey("Gone"));
    EXPECT_EQ(store.GetInt("Gone", -1), -1);
    // A value read as another type counts as absent.
    EXPECT_EQ(store.GetInt("Replaced", 5), 5);
    EXPECT_EQ(store.GetString("MusicStatus", "dflt"), "dflt");
    EXPECT_EQ(store.GetFloat("MusicStatus", 1.5f), 1.5f);
    EXPECT_TRUE(store.HasKey("Replaced"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("MusicStatus"));
    EXPECT_FALSE(store.HasKey("Urls"));
}

TEST(SettingsStoreTest, EverySetIsCommittedWithoutSave) {
    TempFolder dir;
    SettingsStore writer(dir.Path());
    SettingsStore reader(dir.Path());
    writer.SetInt("SoundStatus", 0);
    EXPECT_EQ(reader.GetInt("SoundStatus", 1), 0);
    writer.SetString("CRC", "abc");
    writer.Save();
    EXPECT_EQ(reader.GetString("CRC"), "abc");
}

TEST(SettingsStoreTest, AWriteSurvivesTheWriterBeingKilled) {
    TempFolder dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        SettingsStore store(dir.Path());
        store.SetInt("MusicStatus", 0);
        store.SetString("ReferralId", "12345");
        const char done = 1;
        (void)!write(ready[1], &done, 1);
        for (;;) {
            pause();  // killed here, before any save or close
        }
    }
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    close(ready[0]);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    ErrorLines errors;
    SettingsStore store(dir.Path());
    EXPECT_EQ(store.GetInt("MusicStatus", 1), 0);
    EXPECT_EQ(store.GetString("ReferralId", "0"), "12345");
    EXPECT_TRUE(errors.Lines.empty());
}

TEST(SettingsStoreTest, ABrokenFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        void (*damage)(const fs::path& file);
    };
    const Case cases[] = {
        {"not a database",
         [](const fs::path& file) {
             std::ofstream out(file, std::ios::binary | std::ios::trunc);
             out << std::string(8192, 'x');
         }},
        {"damaged pages behind a good header",
         [](const fs::path& file) {
             {
                 SettingsStore store(file.parent_path());
                 for (int i = 0; i < 200; ++i) {
                     store.SetString("key" + std::to_string(i), std::string(300, 'v'));
                 }
             }
             ASSERT_GT(fs::file_size(file), 4096u * 4);
             std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(4096);  // keep page 1, the header and schema
             const std::string junk(4096 * 3, '\x5A');
             io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const fs::path file = dir.Path() / std::string(SettingsStore::FileName);
        c.damage(file);
        const auto damagedSize = fs::file_size(file);

        ErrorLines errors;
        {
            SettingsStore store(dir.Path());
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_FALSE(store.HasKey("key1"));
            store.SetInt("MusicStatus", 0);
        }
        ASSERT_EQ(errors.Lines.size(), 1u);
        EXPECT_NE(errors.Lines[0].find("moved it to"), std::string::npos) << errors.Lines[0];
        EXPECT_EQ(errors.Lines[0].find('\n'), std::string::npos) << errors.Lines[0];
        const auto aside = AsideFiles(dir.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(fs::file_size(aside[0]), damagedSize);

        // The fresh store is a real one: it keeps what is written to it.
        SettingsStore reopened(dir.Path());
        EXPECT_EQ(reopened.GetInt("MusicStatus", 1), 0);
        EXPECT_EQ(errors.Lines.size(), 1u);
    }
}

TEST(SettingsStoreTest, AnUnusableFolderFallsBackToMemory) {
    TempFolder dir;
    const fs::path notAFolder = dir.Path() / "plain-file";
    std::ofstream(notAFolder) << "x";

    ErrorLines errors;
    SettingsStore store(notAFolder);
    EXPECT_FALSE(store.IsPersistent());
    ASSERT_EQ(errors.Lines.size(), 1u);
    EXPECT_NE(errors.Lines[0].find("using memory"), std::string::npos) << errors.Lines[0];
    store.SetInt("MusicStatus", 0);
    EXPECT_EQ(store.GetInt("MusicStatus", 1), 0);
}

TEST(SettingsStoreTest, TheDefaultStoreWarnsOnceUntilItIsOpened) {
    TempFolder dir;
    SettingsStore::CloseDefault();
    ErrorLines errors;
    SettingsStore::Default().SetInt("a", 1);
    SettingsStore::Default().SetInt("b", 2);
    EXPECT_EQ(SettingsStore::Default().GetInt("b"), 2);
    EXPECT_EQ(errors.Lines.size(), 1u);

    SettingsStore::OpenDefault(dir.Path());
    EXPECT_FALSE(SettingsStore::Default().HasKey("a"));
    SettingsStore::Default().SetInt("a", 3);
    EXPECT_EQ(errors.Lines.size(), 1u);
    SettingsStore::CloseDefault();
    EXPECT_EQ(SettingsStore(dir.Path()).GetInt("a"), 3);
}
