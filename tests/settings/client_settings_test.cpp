// The executable's settings: the command line over quillmoor.conf in the data folder, and what Apply hands
// the transport, the links and the allow-list.
#include "shell/ClientSettings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "foundation/ClientLinks.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"
#include "net/ServerAddressPolicy.h"
#include "net/SocketConnect.h"
#include "tests/foundation/TempFolder.h"
#include "tests/support/ScriptedGameServer.h"

namespace {

using testing_support::TempFolder;

// Makes missing parent folders, so a file in a nested folder can be written directly. Binary mode
// keeps line ends such as \r\n as given, and the temporary stream closes the file before the
// function returns.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct Read {
    ClientSettings settings;
    ClientSettings::ReadResult result;
};

// Reads `args` with `file` (when given) as the default data folder's quillmoor.conf.
Read ReadWith(const TempFolder& data, std::vector<std::string> args, std::optional<std::string> file = {}) {
    // Without `file` the folder is left as it is, so a file written by an earlier call in the same
    // folder is read again. Pass an empty text to rule that out.
    if (file) WriteFile(data.Path() / ClientSettings::FileName, *file);
    Read read;
    read.result = read.settings.Read(args, data.Path());
    return read;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

TEST(ClientSettingsTest, ServerForms) {
    struct Case {
        std::string value;
        bool ok;
        std::string host;
        uint16_t port;
    };
    // A port is a decimal number from 1 to 65535, and 18000 is used when none is given. Brackets
    // separate an IPv6 address from its port and are not part of the host: "[::1]:18001" gives
    // host "::1" and port 18001. Once a colon announces a port, one must follow, so "h:" is
    // refused although a host without a colon is fine.
    const std::vector<Case> cases = {
        {"game.example", true, "game.example", 18000},
        {"10.0.0.2:19000", true, "10.0.0.2", 19000},
        {"[::1]:18001", true, "::1", 18001},
        {"[::1]", true, "::1", 18000},
        {"::1", true, "::1", 18000},  // a bare IPv6 address has no port
        {"h:65535", true, "h", 65535},
        {"", true, "", 18000},  // not configured
        {"h:0", false, "", 0},
        {"h:65536", false, "", 0},
        {"h:12ab", false, "", 0},
        {"h:-1", false, "", 0},
        {"h:", false, "", 0},
        {":18000", false, "", 0},
        {"[::1]18000", false, "", 0},
        {"[::1", false, "", 0},
    };
    TempFolder data;
    for (const Case& c : cases) {
        // Both spellings, the value as the next argument and the value after `=`, must give the
        // same answer. For the empty value they are `--server ""` and `--server=`.
        for (const auto& args : {std::vector<std::string>{"--server", c.value}, {"--server=" + c.value}}) {
            Read read = ReadWith(data, args);
            ASSERT_EQ(read.result.Ok, c.ok) << args.back() << ": " << read.result.Error;
            if (!c.ok) {
                EXPECT_NE(read.result.Error.find("--server"), std::string::npos) << read.result.Error;
                continue;
            }
            EXPECT_EQ(read.settings.ServerHost, c.host) << c.value;
            EXPECT_EQ(read.settings.ServerPort, c.port) << c.value;
        }
    }
}

TEST(ClientSettingsTest, CommandLineOverFileAndEveryAddressEmptyByDefault) {
    TempFolder data;
    Read none = ReadWith(data, {});
    ASSERT_TRUE(none.result.Ok) << none.result.Error;
    EXPECT_EQ(none.settings.DataFolder, data.Path());
    for (const std::string* address :
         {&none.settings.ServerHost, &none.settings.RemoteSettings, &none.settings.ProbePage,
          &none.settings.PrivacyPolicyPage, &none.settings.TermsPage, &none.settings.StorePage,
          &none.settings.GroupPage, &none.settings.Services.ContentStore}) {
        EXPECT_EQ(*address, "");
    }
    EXPECT_EQ(none.settings.ServerPort, 18000);
    // An optional keeps "no list given" apart from an empty list, so absence is what is checked
    // here.
    EXPECT_FALSE(none.settings.ServerAllowList.has_value());

    // Server and probe page are given in both places and the command line wins; for the server it
    // wins as a whole, host and port, so nothing of file.example:19000 is left. The file mixes
    // \r\n with \n, an indented line, spare spaces and an empty line, none of which may warn or
    // end up in a value.
    Read both = ReadWith(data, {"--server", "[::1]:18002", "--probe=http://cmd/probe"},
                         "# the operators' addresses\r\n"
                         "server = file.example:19000\r\n"
                         "probe = http://file/probe\n"
                         "  remote-settings =   http://file/api/  \n"
                         "content-store = http://file/store\n"
                         "store-page = https://store/app\n"
                         "group-page = https://group/page\n"
                         "privacy-policy = https://pages/privacy\n"
                         "terms = https://pages/terms\n"
                         "server-allow-list = 10.0.0.5, [::2] ,, game.example\n"
                         "simulate-mobile = true\n"
                         "ui-font = DejaVu Serif\n"
                         "\n");
    ASSERT_TRUE(both.result.Ok) << both.result.Error;
    EXPECT_TRUE(both.result.Warnings.empty()) << Joined(both.result.Warnings);
    const ClientSettings& s = both.settings;
    EXPECT_EQ(s.ServerHost, "::1");
    EXPECT_EQ(s.ServerPort, 18002);
    EXPECT_EQ(s.ProbePage, "http://cmd/probe");
    EXPECT_EQ(s.RemoteSettings, "http://file/api/");
    EXPECT_EQ(s.Services.ContentStore, "http://file/store");
    EXPECT_EQ(s.StorePage, "https://store/app");
    EXPECT_EQ(s.GroupPage, "https://group/page");
    EXPECT_EQ(s.PrivacyPolicyPage, "https://pages/privacy");
    EXPECT_EQ(s.TermsPage, "https://pages/terms");
    // The text is split at commas, trimmed, and freed of brackets and empty entries: "[::2]" is
    // stored as "::2", and ",," adds nothing.
    EXPECT_EQ(s.ServerAllowList, (std::vector<std::string>{"10.0.0.5", "::2", "game.example"}));
    EXPECT_TRUE(s.Ui.simulateMobile);
    EXPECT_EQ(s.Ui.fonts.uiFont, "DejaVu Serif");

    // --data names the folder whose file is read.
    TempFolder other;
    WriteFile(other.Path() / "nested" / ClientSettings::FileName, "remote-settings = http://nested/\n");
    // The default folder still holds the file of the previous read, which sets remote-settings
    // too, so getting the nested value shows that the named folder's file is read in its place.
    Read moved = ReadWith(data, {"--data", (other.Path() / "nested").string()});
    ASSERT_TRUE(moved.result.Ok) << moved.result.Error;
    EXPECT_EQ(moved.settings.RemoteSettings, "http://nested/");
}

TEST(ClientSettingsTest, FileLinesThatAreNoSettingWarnAndBadValuesStop) {
    struct Case {
        std::string file;
        bool ok;
        std::string message;  // in the one warning, or in the error
    };
    // An unknown name, a line without `=` and an option reserved for the command line cost that
    // line alone and leave a warning. A known setting with a value it cannot take makes the whole
    // read fail. Lines are counted from 1: in the fifth row the bad port is on the second line,
    // hence ":2:".
    const std::vector<Case> cases = {
        {"colour = blue\nprobe = http://p/\n", true, ":1: unknown setting \"colour\""},
        {"probe = http://p/\njust words\n", true, ":2: not a \"key = value\" line"},
        {"frames = 3\n", true, "frames is taken on the command line only"},
        {"data = /elsewhere\n", true, "data is taken on the command line only"},
        {"probe = http://p/\nserver = host:99999\n", false, ":2: server: \"99999\" is no port"},
        {"keyboard-height = tall\n", false, ":1: --keyboard-height takes a height"},
        {"simulate-mobile = maybe\n", false, "simulate-mobile is on or off"},
    };
    for (const Case& c : cases) {
        TempFolder data;
        Read read = ReadWith(data, {}, c.file);
        ASSERT_EQ(read.result.Ok, c.ok) << c.file << read.result.Error;
        const std::string said = c.ok ? Joined(read.result.Warnings) : read.result.Error;
        if (c.ok) {
            EXPECT_EQ(read.result.Warnings.size(), 1u) << said;
        }
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
        // The good line must count whether it stands after the faulty one, as in the first row, or
        // before it, as in the second.
        if (c.ok && c.file.find("probe") != std::string::npos) {
            EXPECT_EQ(read.settings.ProbePage, "http://p/");
        }
    }

    // A value the command line gives again is not read from the file, so its fault there does not matter.
    TempFolder data;
    Read overridden = ReadWith(data, {"--server", "ok.example"}, "server = host:99999\n");
    EXPECT_TRUE(overridden.result.Ok) << overridden.result.Error;
    EXPECT_EQ(overridden.settings.ServerHost, "ok.example");
}

// A # after a value starts a comment unless the value is quoted; a line that is no setting warns and
// the file's other lines still count.
TEST(ClientSettingsTest, CommentsAfterValuesAndQuotedValues) {
    struct Case {
        std::string line;
        std::string terms;    // the value read, when the line is a setting
        std::string warning;  // else in the one warning
    };
    const std::vector<Case> cases = {
        {"terms = https://t/  # the operators' page", "https://t/", ""},
        {"terms = https://t/#top", "https://t/", ""},
        {"terms=https://t/#", "https://t/", ""},
        {"terms = \"https://t/#top\"", "https://t/#top", ""},
        {"terms = \"https://t/#top\"   # quoted, then a comment", "https://t/#top", ""},
        {"terms = \" spaced \\\"quote\\\" back\\\\slash \"", " spaced \"quote\" back\\slash ", ""},
        {"terms = \"a\\b\"", "a\\b", ""},  // a backslash before anything else is kept
        {"terms = \"\"", "", ""},
        {"terms = # nothing but a comment", "", ""},
        {"   # an indented comment", "unchanged", ""},
        {"terms # = x", "unchanged", ":1: not a \"key = value\" line"},
        {"terms = \"https://t/#top", "unchanged", ":1: the value's opening \" has no closing one"},
        {"terms = \"https://t/\" trailing", "unchanged", ":1: only a # comment may follow the quoted value"},
    };
    for (const Case& c : cases) {
        TempFolder data;
        WriteFile(data.Path() / ClientSettings::FileName, c.line + "\nprobe = http://p/ # still read\n");
        ClientSettings settings;
        // A value set in advance tells a line that sets an empty text from a line that sets
        // nothing; with the default both would read as empty. ReadWith() starts from fresh
        // settings and would lose it, so Read() is called directly.
        settings.TermsPage = "unchanged";
        auto result = settings.Read({}, data.Path());
        ASSERT_TRUE(result.Ok) << c.line << ": " << result.Error;
        EXPECT_EQ(settings.TermsPage, c.terms) << c.line;
        EXPECT_EQ(settings.ProbePage, "http://p/") << c.line;
        if (c.warning.empty()) {
            EXPECT_TRUE(result.Warnings.empty()) << c.line << ": " << Joined(result.Warnings);
        } else {
            ASSERT_EQ(result.Warnings.size(), 1u) << c.line;
            EXPECT_NE(result.Warnings[0].find(c.warning), std::string::npos) << result.Warnings[0];
        }
    }
    const std::string help = ClientSettings::HelpText();
    EXPECT_NE(help.find("terms = \"https://example.org/terms#top\""), std::string::npos) << help;
}

// The file's text reaches the terminal only with its control bytes escaped, and a folder or a pipe in
// the file's place is a warning, not a silent nothing or a hang.
TEST(ClientSettingsTest, ControlBytesAreEscapedAndAFolderOrPipeIsAWarning) {
    TempFolder data;
    // The literal is cut after \x9b because a hex escape takes in every hex digit that follows,
    // and "31" would become part of it. The third line earns no warning here: the bad port on the
    // second has already ended the reading, so only the first line's warning is expected. `c1`
    // below reads that third line alone.
    Read controls = ReadWith(data, {},
                             "col\x1b]0;pwned\x07our = blue\n"
                             "server = host:9\x1b[2J\n"
                             "c1 \xc2\x9b"
                             "31m = x\n");
    ASSERT_FALSE(controls.result.Ok) << "the bad port stops the start";
    ASSERT_EQ(controls.result.Warnings.size(), 1u) << Joined(controls.result.Warnings);
    const std::string& warning = controls.result.Warnings[0];
    // In the raw string \x1b is four ordinary characters, the escaped form expected in the
    // message; the search below then makes sure that no raw ESC or BEL byte came along with it.
    EXPECT_NE(warning.find(R"(unknown setting "col\x1b]0;pwned\x07our")"), std::string::npos) << warning;
    EXPECT_NE(controls.result.Error.find(R"("9\x1b[2J" is no port)"), std::string::npos)
        << controls.result.Error;
    for (const std::string& said : {warning, controls.result.Error}) {
        EXPECT_EQ(said.find_first_of("\x1b\x07"), std::string::npos) << said;
    }
    Read c1 = ReadWith(data, {},
                       "c1 \xc2\x9b"
                       "31m = x\n");
    ASSERT_EQ(c1.result.Warnings.size(), 1u);
    // C2 9B is the UTF-8 form of the control character U+009B, which some terminals take like ESC
    // [. Both bytes must be escaped, though neither is below 0x20.
    EXPECT_NE(c1.result.Warnings[0].find(R"(c1 \xc2\x9b31m)"), std::string::npos) << c1.result.Warnings[0];

    TempFolder folder;
    // Creates a folder under the settings file's own name. The command line still counts in that
    // case, as the probe page shows.
    std::filesystem::create_directories(folder.Path() / ClientSettings::FileName);
    Read fromFolder = ReadWith(folder, {"--probe", "http://p/"});
    EXPECT_TRUE(fromFolder.result.Ok) << fromFolder.result.Error;
    ASSERT_EQ(fromFolder.result.Warnings.size(), 1u);
    EXPECT_NE(fromFolder.result.Warnings[0].find("is a folder, not a settings file; ignored"),
              std::string::npos)
        << fromFolder.result.Warnings[0];
    EXPECT_EQ(fromFolder.settings.ProbePage, "http://p/");

    TempFolder piped;
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a plain
    // open would keep this test waiting forever.
    ASSERT_EQ(mkfifo((piped.Path() / ClientSettings::FileName).c_str(), 0600), 0);
    Read fromPipe = ReadWith(piped, {});
    ASSERT_EQ(fromPipe.result.Warnings.size(), 1u);
    EXPECT_NE(fromPipe.result.Warnings[0].find("is not a regular file"), std::string::npos);
}

TEST(ClientSettingsTest, CommandLineMistakesAndHelp) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{"--colour", "blue"}, "Unknown option --colour"},
        {{"stray"}, "Unknown option stray"},
        {{"--probe"}, "--probe takes URL"},
        {{"--data", ""}, "data takes a folder"},
        {{"--frames", "-2"}, "frames takes a whole number"},
        {{"--headless=perhaps"}, "headless is on or off"},
    };
    TempFolder data;
    for (const Case& c : cases) {
        Read read = ReadWith(data, c.args);
        EXPECT_FALSE(read.result.Ok) << c.args.front();
        EXPECT_NE(read.result.Error.find(c.error), std::string::npos) << read.result.Error;
    }

    // --help stops reading: neither the rest nor the file is looked at.
    Read help = ReadWith(data, {"--help", "--colour"}, "colour = blue\n");
    EXPECT_TRUE(help.result.Ok);
    EXPECT_TRUE(help.settings.Help);
    EXPECT_TRUE(help.result.Warnings.empty());

    const std::string text = ClientSettings::HelpText();
    for (const char* option :
         {"--server HOST[:PORT]", "--remote-settings URL", "--content-store", "--probe URL",
          "--privacy-policy", "--terms", "--store-page", "--group-page", "--server-allow-list", "--data DIR",
          "--ui-font", "quillmoor.conf", "--faq-page", "--help-centre", "--official-page-link",
          "--official-page", "--news-page"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
}

// Restores what Apply writes, so the other tests see the built-in state.
struct ClientSettingsApplyTest : ::testing::Test {
    // These initialisers run when the fixture is built, ahead of the test body, so they hold the
    // state from before the test. The list is copied: a reference would change along with what the
    // test applies.
    std::string host = SocketConnect::HOST_ADDRESS;
    uint16_t port = SocketConnect::PORT;
    std::vector<std::string> allowList = ServerAddressPolicy::AllowList();
    bool anyAddress = ServerAddressPolicy::AnyAddress();
    void TearDown() override {
        ServerAddressPolicy::AnyAddress() = anyAddress;
        SocketConnect::HOST_ADDRESS = host;
        SocketConnect::PORT = port;
        ServerAddressPolicy::AllowList() = allowList;
        // The links have no saved copy; applying settings that were never read puts them back to
        // their defaults.
        ClientSettings{}.Apply();
        EventCenter::ResetForTests();
    }
};

// The title page's field reads HOST[:PORT] as --server does; the host must be allowed, and a refusal
// says why in one line.
TEST_F(ClientSettingsApplyTest, TypedAddressesReadAsServerAndTheirHostMustBeAllowed) {
    ServerAddressPolicy::AnyAddress() = false;
    SocketConnect::HOST_ADDRESS = "game.example";
    struct Case {
        const char* typed;
        const char* address;  // connected to; empty: the configured server
        const char* refusal;  // in the one-line refusal
    };
    // Brackets stay where a port follows, since they mark where the address ends, and go where
    // none does: "[::1]:18002" is kept, "[::1]" becomes "::1". The host is compared whole, so
    // 127.0.0.1.evil.example gains nothing from how it begins. The configured server's host is
    // allowed with a port of the player's choice.
    const Case cases[] = {
        {"127.0.0.1:18001", "127.0.0.1:18001", ""},
        {"  localhost  ", "localhost", ""},
        {"[::1]:18002", "[::1]:18002", ""},
        {"[::1]", "::1", ""},
        {"::1", "::1", ""},
        {"game.example:19000", "game.example:19000", ""},  // the configured server's host
        {"", "", ""},
        {"203.0.113.9:18000", "", "203.0.113.9 is not on the allow list"},
        {"127.0.0.1.evil.example", "", "127.0.0.1.evil.example is not on the allow list"},
        {"127.0.0.1:99999", "", "\"99999\" is no port"},
        {"127.0.0.1:", "", "\"\" is no port"},
        {"http://127.0.0.1", "", "a web address is no server"},
        {"[::1", "", "closing ]"},
        {"local host", "", "is no host name"},
    };
    for (const Case& c : cases) {
        auto resolved = ServerAddressPolicy::Resolve(c.typed);
        // An empty address has two meanings: the configured server, as for empty text, or a
        // refusal. `Refusal` tells them apart, so a caller must look at it before connecting.
        EXPECT_EQ(resolved.Address, c.address) << c.typed;
        if (*c.refusal == '\0') {
            EXPECT_EQ(resolved.Refusal, "") << c.typed;
        } else {
            EXPECT_NE(resolved.Refusal.find(c.refusal), std::string::npos)
                << c.typed << ": " << resolved.Refusal;
            EXPECT_EQ(resolved.Refusal.find('\n'), std::string::npos);
        }
    }
    // Turning the list off lifts the check of the host but not of the form: the address refused
    // above is now accepted, while port 0 is still refused.
    ServerAddressPolicy::AnyAddress() = true;
    EXPECT_EQ(ServerAddressPolicy::Resolve("203.0.113.9:18000").Address, "203.0.113.9:18000");
    EXPECT_NE(ServerAddressPolicy::Resolve("203.0.113.9:0").Refusal, "")
        << "a development build checks the form";

    // The typed port reaches the transport, over its own.
    testsupport::ScriptedGameServer server;
    engine::Scene scene;
    auto* socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
    // Set apart from the scripted server's port, so that the connection succeeds only if the port
    // typed in the address is used.
    SocketConnect::PORT = 9;
    socket->StartToConnect(
        ServerAddressPolicy::Resolve("127.0.0.1:" + std::to_string(server.Port())).Address);
    EXPECT_TRUE(socket->IsConnected());
    EXPECT_TRUE(server.Accept());
    socket->StartToDisconnect();
}

TEST_F(ClientSettingsApplyTest, ApplyWritesTheServerTheLinksAndTheAllowList) {
    TempFolder data;
    Read read = ReadWith(
        data, {"--server", "[::1]:18003", "--remote-settings", "http://api/", "--probe", "http://probe/",
               "--store-page", "https://store/", "--group-page", "https://group/", "--privacy-policy",
               "https://privacy/", "--terms", "https://terms/", "--server-allow-list", "10.1.1.1"});
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    read.settings.Apply();
    EXPECT_EQ(SocketConnect::HOST_ADDRESS, "::1");
    EXPECT_EQ(SocketConnect::PORT, 18003);
    EXPECT_EQ(ClientLinks::RemoteSettingsBase, "http://api/");
    EXPECT_EQ(ClientLinks::ProbePage, "http://probe/");
    EXPECT_EQ(ClientLinks::StorePage, "https://store/");
    EXPECT_EQ(ClientLinks::GroupPage, "https://group/");
    EXPECT_EQ(ClientLinks::PrivacyPolicyPage, "https://privacy/");
    EXPECT_EQ(ClientLinks::TermsPage, "https://terms/");
    ServerAddressPolicy::AnyAddress() = false;
    EXPECT_TRUE(ServerAddressPolicy::IsAllowed("10.1.1.1"));
    EXPECT_TRUE(ServerAddressPolicy::IsAllowed("::1"));  // the configured server itself
    EXPECT_FALSE(ServerAddressPolicy::IsAllowed("127.0.0.1"));
}

// The settings page's links come from the command line or the file like the others; the news page is
// `news` beside the remote settings unless it is given.
TEST_F(ClientSettingsApplyTest, TheSettingsPagesLinksAndTheNewsPageAreOptions) {
    TempFolder data;
    Read read = ReadWith(data, {"--faq-page", "https://faq/", "--official-page-link", "fb://page/9"},
                         "help-centre = https://help/\nofficial-page = \"https://official/#top\"\n");
    ASSERT_TRUE(read.result.Ok) << read.result.Error;
    ASSERT_TRUE(read.result.Warnings.empty()) << Joined(read.result.Warnings);
    read.settings.Apply();
    EXPECT_EQ(ClientLinks::FaqPage, "https://faq/");
    EXPECT_EQ(ClientLinks::HelpCentrePage, "https://help/");
    EXPECT_EQ(ClientLinks::OfficialPageLink, "fb://page/9");
    EXPECT_EQ(ClientLinks::OfficialPage, "https://official/#top");
    // With neither a remote settings address nor a news page there is nothing to derive from, so
    // the result is empty and not a bare "news".
    EXPECT_EQ(ClientLinks::NewsPage, "");

    struct Case {
        std::vector<std::string> args;
        const char* news;
    };
    // Exactly one slash comes before `news`, whether or not the base ends in one. A given news
    // page wins over the derived one and needs no base.
    const Case cases[] = {
        {{"--remote-settings", "http://api/"}, "http://api/news"},
        {{"--remote-settings", "http://api"}, "http://api/news"},
        {{"--remote-settings", "http://api/", "--news-page", "https://news/today"}, "https://news/today"},
        {{"--news-page", "https://news/today"}, "https://news/today"},
    };
    for (const Case& c : cases) {
        // The empty text overwrites the file left by the read above in the same folder; passing no
        // file would read it again.
        Read one = ReadWith(data, c.args, "");
        ASSERT_TRUE(one.result.Ok) << one.result.Error;
        one.settings.Apply();
        EXPECT_EQ(ClientLinks::NewsPage, c.news) << c.args.back();
    }
}

// On the real transport: the configured server (host and port) is where a connect without an address goes,
// and with none configured the connect fails at once and the next send reports GAME_ERROR 6, once.
TEST_F(ClientSettingsApplyTest, TheConfiguredServerIsConnectedAndNoServerIsAConnectionError) {
    std::vector<int> errors;
    auto token =
        EventCenter::Subscribe<int>(QMGameEvent::GAME_ERROR, [&](const int& id) { errors.push_back(id); });
    testsupport::ScriptedGameServer server;
    TempFolder data;
    Request ping;
    ping.mutable_ping();
    {
        engine::Scene scene;
        auto* socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
        Read read = ReadWith(data, {"--server", "127.0.0.1:" + std::to_string(server.Port())});
        ASSERT_TRUE(read.result.Ok) << read.result.Error;
        read.settings.Apply();
        // The empty address means the configured server, here the scripted one with its own port;
        // CurrentAddress() then gives the host without the port.
        socket->StartToConnect("");
        EXPECT_TRUE(socket->IsConnected());
        EXPECT_EQ(socket->CurrentAddress(), "127.0.0.1");
        ASSERT_TRUE(server.Accept());
        socket->StartToDisconnect();
    }
    // First no server at all, then an address where nothing is expected to listen; both must end
    // in the same error.
    for (const std::string& value : {std::string(), std::string("[::1]:9")}) {
        engine::Scene scene;
        auto* socket = scene.CreateObject("socket")->AddComponent<SocketConnect>();
        Read read = ReadWith(data, {"--server", value});
        ASSERT_TRUE(read.result.Ok) << read.result.Error;
        read.settings.Apply();
        // Apply() has to write the empty host as well: if it skipped it, the scripted server from
        // the first part would still be configured.
        if (value.empty()) {
            EXPECT_EQ(SocketConnect::HOST_ADDRESS, "");
        }
        errors.clear();
        socket->StartToConnect("");
        EXPECT_FALSE(socket->IsConnected()) << value;
        // The failed connect raises no event by itself. The first send reports 6 and the second
        // stays silent, so two sends leave one entry.
        EXPECT_TRUE(errors.empty());
        socket->SendMessage(ping);
        socket->SendMessage(ping);
        EXPECT_EQ(errors, (std::vector<int>{6})) << value;
    }
    // Ends the subscription while `errors`, which its handler writes to by reference, still
    // exists.
    token.Dispose();
}

}  // namespace
