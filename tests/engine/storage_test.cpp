#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace fs = std::filesystem;
using engine::SettingsStore;
using Stage = SettingsStore::FaultStage;
using namespace std::chrono_literals;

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

// Puts the store's tunables and fault hook back as they were when the test ends.
class Seams {
public:
    ~Seams() {
        SettingsStore::OpenWait = _openWait;
        SettingsStore::WriteWait = _writeWait;
        SettingsStore::Faults = {};
    }
    // Makes each listed stage fail with its code.
    static void FailAt(std::map<Stage, int> codes) {
        SettingsStore::Faults = [codes](Stage stage) -> std::optional<int> {
            const auto found = codes.find(stage);
            return found != codes.end() ? std::optional(found->second) : std::nullopt;
        };
    }

private:
    std::chrono::milliseconds _openWait = SettingsStore::OpenWait;
    std::chrono::milliseconds _writeWait = SettingsStore::WriteWait;
};

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Fill(const fs::path& folder) {
    SettingsStore store(folder);
    ASSERT_TRUE(store.IsPersistent());
    store.SetInt("MusicStatus", 0);
    store.SetString("ReferralId", "12345");
}

// The file Fill wrote is still in its place, whole.
void ExpectFilled(const fs::path& folder) {
    EXPECT_TRUE(AsideFiles(folder).empty());
    SettingsStore store(folder);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("MusicStatus", 1), 0);
    EXPECT_EQ(store.GetString("ReferralId", "0"), "12345");
    EXPECT_FALSE(store.HasKey("Extra"));
}

// Runs `body` in a child process, whose exit status is what `body` gives.
pid_t Spawn(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(body());  // no test teardown or leak check in the child
    }
    return child;
}

int ExitStatus(pid_t child) {
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// A second connection to a store's file, as another process would hold it.
class OtherConnection {
public:
    explicit OtherConnection(const fs::path& file) { sqlite3_open(file.c_str(), &_db); }
    ~OtherConnection() { sqlite3_close(_db); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    int Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr); }
    // The committed value of `key` as text, or nothing when the key is absent.
    std::optional<std::string> Value(const std::string& key) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(_db, "SELECT value FROM settings WHERE key = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::string> value;
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
        return value;
    }

private:
    sqlite3* _db = nullptr;
};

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

TEST(SettingsStoreTest, AFileThatCannotGetADescriptorIsKept) {
    TempFolder dir;
    Fill(dir.Path());
    // The child exits 0 when its store ran on memory, said so and kept a change there; any other code
    // tells which of those went wrong.
    const pid_t child = Spawn([&dir] {
        const int lowest = open("/dev/null", O_RDONLY);  // the lowest free descriptor
        if (lowest < 0) {
            return 4;
        }
        close(lowest);
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(lowest);  // not one descriptor more
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
            return 3;
        }
        // Lines kept in memory: the sanitizers cannot check a write to a stream without a descriptor.
        ErrorLines errors;
        SettingsStore store(dir.Path());
        store.SetInt("Extra", 1);
        const bool said =
            errors.Lines.size() == 1 && errors.Lines[0].find("left the file") != std::string::npos;
        return store.IsPersistent() ? 1 : store.GetInt("Extra") != 1 ? 2 : said ? 0 : 5;
    });
    EXPECT_EQ(ExitStatus(child), 0);
    ExpectFilled(dir.Path());
}

TEST(SettingsStoreTest, AFileThatFailsToOpenOrIsReadOnlyIsKeptAndChangesStayInMemory) {
    struct Case {
        int code;
        const char* says;
        bool readsFile;  // the file opens read-only rather than not at all
    };
    const Case cases[] = {
        {SQLITE_FULL, "(database or disk is full); left the file as it is; using memory", false},
        {SQLITE_IOERR, "(disk I/O error); left the file as it is; using memory", false},
        {SQLITE_READONLY, "read-only; changes are kept in memory", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        Seams seams;
        TempFolder dir;
        Fill(dir.Path());
        Seams::FailAt({{Stage::Open, c.code}});
        ErrorLines errors;
        {
            SettingsStore store(dir.Path());
            EXPECT_FALSE(store.IsPersistent());
            EXPECT_EQ(store.GetInt("MusicStatus", 1), c.readsFile ? 0 : 1);
            store.SetString("Extra", "x");
            store.DeleteKey("ReferralId");
            store.Save();
            EXPECT_EQ(store.GetString("Extra"), "x");
            EXPECT_FALSE(store.HasKey("ReferralId"));
        }
        ASSERT_EQ(errors.Lines.size(), 1u);
        EXPECT_NE(errors.Lines[0].find(c.says), std::string::npos) << errors.Lines[0];
        SettingsStore::Faults = {};
        ExpectFilled(dir.Path());
    }
}

TEST(SettingsStoreTest, ADamagedFileThatCannotBeMovedIsReportedAsItIs) {
    struct Case {
        const char* name;
        std::map<Stage, int> faults;
        const char* says;
        bool fileStays;
    };
    const Case cases[] = {
        {"neither renamed nor removed", {{Stage::Rename, EACCES}, {Stage::Remove, EACCES}}, "stays", true},
        {"removed when it cannot be renamed", {{Stage::Rename, EXDEV}}, "removed it", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seams seams;
        TempFolder dir;
        const fs::path file = dir.Path() / std::string(SettingsStore::FileName);
        const std::string garbage(8192, 'x');
        std::ofstream(file, std::ios::binary) << garbage;
        Seams::FailAt(c.faults);

        ErrorLines errors;
        SettingsStore store(dir.Path());
        ASSERT_EQ(errors.Lines.size(), 1u);
        EXPECT_NE(errors.Lines[0].find(c.says), std::string::npos) << errors.Lines[0];
        EXPECT_EQ(store.IsPersistent(), !c.fileStays);
        EXPECT_TRUE(AsideFiles(dir.Path()).empty());
        if (c.fileStays) {
            EXPECT_EQ(errors.Lines[0].find("removed it"), std::string::npos) << errors.Lines[0];
            EXPECT_EQ(Contents(file), garbage);
        }
    }
}

TEST(SettingsStoreTest, ProcessesOpeningOneNewStoreAtOnceAllKeepTheirWrites) {
    Seams seams;
    // Only the race of the open is under test: a write may wait out the others' opens, however loaded the
    // machine is.
    SettingsStore::WriteWait = 20s;
    constexpr int kRounds = 40;
    constexpr int kChildren = 6;
    for (int round = 0; round < kRounds && !testing::Test::HasFailure(); ++round) {
        TempFolder dir;
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < kChildren; ++i) {
            children.push_back(Spawn([&dir, &gate, i] {
                close(gate[1]);
                char go = 0;
                (void)!read(gate[0], &go, 1);  // all children leave here together, when the gate closes
                SettingsStore store(dir.Path());
                store.SetInt("child" + std::to_string(i), i + 1);
                return store.IsPersistent() ? 0 : 1;
            }));
        }
        close(gate[0]);
        close(gate[1]);
        for (int i = 0; i < kChildren; ++i) {
            EXPECT_EQ(ExitStatus(children[i]), 0) << "round " << round << ", child " << i;
        }
        SettingsStore store(dir.Path());
        for (int i = 0; i < kChildren; ++i) {
            EXPECT_EQ(store.GetInt("child" + std::to_string(i)), i + 1)
                << "round " << round << ", child " << i;
        }
    }
}

TEST(SettingsStoreTest, AWriteHeldUpByAnotherLockReadsBackAndCommitsWithTheNextWrite) {
    Seams seams;
    SettingsStore::WriteWait = 50ms;
    TempFolder dir;
    SettingsStore store(dir.Path());
    store.SetInt("Gone", 1);
    store.SetInt("Cleared", 1);
    OtherConnection other(store.FilePath());

    ErrorLines errors;
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    const auto start = std::chrono::steady_clock::now();
    store.SetInt("MusicStatus", 0);
    store.SetString("ReferralId", "first");
    store.DeleteKey("Gone");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_EQ(store.GetInt("MusicStatus", 1), 0);
    EXPECT_EQ(store.GetString("ReferralId"), "first");
    EXPECT_FALSE(store.HasKey("Gone"));
    EXPECT_EQ(errors.Lines.size(), 1u);
    ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);

    store.SetString("ReferralId", "second");
    EXPECT_EQ(other.Value("MusicStatus"), "0");
    EXPECT_EQ(other.Value("ReferralId"), "second");
    EXPECT_EQ(other.Value("Gone"), std::nullopt);

    // A delete of everything held up the same way keeps its place before the writes after it.
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    store.DeleteAll();
    store.SetInt("SoundStatus", 0);
    EXPECT_FALSE(store.HasKey("Cleared"));
    EXPECT_EQ(store.GetInt("SoundStatus", 1), 0);
    ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
    store.SetInt("After", 1);
    EXPECT_EQ(other.Value("Cleared"), std::nullopt);
    EXPECT_EQ(other.Value("SoundStatus"), "0");
    EXPECT_EQ(other.Value("After"), "1");
}

TEST(SettingsStoreTest, ASecondOpenerOfANewStoreGetsInAndClosesWhileTheFirstCommitsBackToBack) {
    Seams seams;
    // The open and the close keep the game's own wait: a longer one gives a starving opener more polls, and
    // one of them may get lucky. The writer's own writes wait as long as they need; the second's give up at
    // once, so they are kept in memory, and its close must wait out the writer's last burst to commit them.
    SettingsStore::WriteWait = 20s;
    constexpr int kPairs = 30;
    constexpr int kWrites = 5;
    for (int pair = 0; pair < kPairs && !testing::Test::HasFailure(); ++pair) {
        TempFolder dir;
        int gate[2];
        int closing[2];  // the second says here that it has opened and written and now closes
        int count[2];    // the writer says here how many commits it made
        ASSERT_EQ(pipe(gate), 0);
        ASSERT_EQ(pipe(closing), 0);
        ASSERT_EQ(pipe(count), 0);
        const pid_t writer = Spawn([&] {
            char go = 0;
            close(gate[1]);
            (void)!read(gate[0], &go, 1);
            fcntl(closing[0], F_SETFL, O_NONBLOCK);
            SettingsStore store(dir.Path());
            int n = 0;
            // Committing from the first moment until the other one closes, or a good while after its open's
            // wait, then back to back a little longer, well within its close's wait.
            auto until = std::chrono::steady_clock::now() + SettingsStore::OpenWait + 2s;
            char done = 0;
            bool closes = false;
            while (std::chrono::steady_clock::now() < until) {
                if (!closes && read(closing[0], &done, 1) == 1) {
                    closes = true;
                    until = std::chrono::steady_clock::now() + SettingsStore::OpenWait / 8;
                }
                store.SetInt("writer" + std::to_string(n), n);
                ++n;
            }
            (void)!write(count[1], &n, sizeof n);
            return store.IsPersistent() ? 0 : 1;
        });
        const pid_t second = Spawn([&] {
            char go = 0;
            close(gate[1]);
            (void)!read(gate[0], &go, 1);
            SettingsStore::WriteWait = 0ms;
            SettingsStore store(dir.Path());
            for (int i = 0; i < kWrites; ++i) {
                store.SetInt("second" + std::to_string(i), i);
            }
            const char done = 1;
            (void)!write(closing[1], &done, 1);
            return store.IsPersistent() ? 0 : 1;  // the store closes after this
        });
        close(gate[0]);
        close(gate[1]);
        EXPECT_EQ(ExitStatus(writer), 0) << "pair " << pair;
        EXPECT_EQ(ExitStatus(second), 0) << "pair " << pair;
        int commits = -1;
        EXPECT_EQ(read(count[0], &commits, sizeof commits), static_cast<ssize_t>(sizeof commits));
        for (int fd : {closing[0], closing[1], count[0], count[1]}) {
            close(fd);
        }
        SettingsStore store(dir.Path());
        for (int n = 0; n < commits; ++n) {
            ASSERT_EQ(store.GetInt("writer" + std::to_string(n), -1), n) << "pair " << pair;
        }
        for (int i = 0; i < kWrites; ++i) {
            ASSERT_EQ(store.GetInt("second" + std::to_string(i), -1), i) << "pair " << pair;
        }
    }
}

namespace {

// Runs `body` in a child that has given up root, as a player's process would be: root ignores file modes.
// What `body` gives comes back as text; a child that cannot give up root says so instead.
std::string AsUnprivileged(const std::function<std::string()>& body) {
    int out[2];
    if (pipe(out) != 0) {
        return "no pipe";
    }
    const pid_t child = Spawn([&] {
        close(out[0]);
        std::string said;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
            said = "could not give up root";
        } else {
            said = body();
        }
        (void)!write(out[1], said.data(), said.size());
        return 0;
    });
    close(out[1]);
    std::string said;
    char buffer[512];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<size_t>(got));
    }
    close(out[0]);
    ExitStatus(child);
    return said;
}

}  // namespace

TEST(SettingsStoreTest, AStoreInAFolderThatCannotBeWrittenIsRead) {
    struct Case {
        const char* name;
        bool killedWriter;  // the writer was killed, leaving its log and index beside the file
        bool fileWritable;
        const char* says;
    };
    const Case cases[] = {
        {"closed, file and folder read-only", false, false,
         "read the file as it stands, changes are kept in memory"},
        {"closed, only the folder read-only", false, true,
         "read the file as it stands, changes are kept in memory"},
        // The log and its index are there to read, so the log's changes are seen too.
        {"killed, all read-only", true, false, "are read-only; changes are kept in memory"},
    };
    using fs::perms;
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    const perms openable = readOnly | perms::owner_exec | perms::group_exec | perms::others_exec;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder top;
        fs::permissions(top.Path(), openable | perms::owner_write);
        // Characters a URI gives meaning to, in case the file has to be named by one.
        const fs::path folder = top.Path() / "saves 100%?#";
        if (c.killedWriter) {
            ExitStatus(Spawn([&folder] {
                SettingsStore store(folder);
                store.SetInt("MusicStatus", 0);
                store.SetString("ReferralId", "12345");
                kill(getpid(), SIGKILL);
                return 0;
            }));
        } else {
            Fill(folder);
        }
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::permissions(entry.path(), c.fileWritable ? perms::all : readOnly);
        }
        fs::permissions(folder, openable);
        const std::string said = AsUnprivileged([&folder] {
            ErrorLines errors;
            SettingsStore store(folder);
            const int music = store.GetInt("MusicStatus", 1);
            store.SetInt("MusicStatus", 5);
            std::string text = "persistent " + std::to_string(store.IsPersistent()) + ", music " +
                               std::to_string(music) + ", referral " + store.GetString("ReferralId", "0") +
                               ", kept " + std::to_string(store.GetInt("MusicStatus", 1)) + ", lines " +
                               std::to_string(errors.Lines.size());
            for (const std::string& line : errors.Lines) {
                text += "\n" + line;
            }
            return text;
        });
        fs::permissions(folder, perms::owner_all);
        const size_t end = said.find('\n');
        EXPECT_EQ(said.substr(0, end), "persistent 0, music 0, referral 12345, kept 5, lines 1") << said;
        EXPECT_NE(said.find(c.says, end), std::string::npos) << said;
        // The change stayed in memory.
        EXPECT_EQ(SettingsStore(folder).GetInt("MusicStatus", 1), 0);
    }
}
