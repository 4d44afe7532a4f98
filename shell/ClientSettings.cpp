/*
 * Turns the command line and the settings file into one ClientSettings, then hands the result to
 * the networking, link and interface code. A table with one row per option joins its key, help
 * text and setter; Set looks keys up there, so both sources share the same parsing and error
 * texts. Read takes the arguments first and remembers which keys they gave, then walks the file
 * and skips those keys, which is how the command line wins. Apply is a separate, later step that
 * copies the fields into the globals the rest of the client reads. HelpText is printed from the
 * same table.
 */
#include "shell/ClientSettings.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "foundation/ClientLinks.h"
#include "foundation/OpenHyperlinks.h"
#include "net/ServerAddressPolicy.h"
#include "net/SocketConnect.h"
#include "services/Url.h"

// Stops the build when the socket code's default port changes, because the help text below spells
// out 18000 as well.
static_assert(SocketConnect::DEFAULT_PORT == 18000, "ClientSettings::ServerPort starts at the default port");

namespace {

using Setter = std::function<bool(ClientSettings&, std::string_view, std::string&)>;

// The texts are views, so they must outlive the static table: literals for the client's own rows,
// the option list's own strings for the services' rows.
struct Row {
    std::string_view Key;
    std::string_view Value;  // what the option takes, for --help; empty: a switch
    std::string_view Help;   // empty: listed with its group below
    bool CommandLineOnly = false;
    // Returns false to refuse a value. It may leave the error text empty, in which case
    // ClientSettings::Set supplies a general one.
    Setter Set;
};

std::string Trimmed(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t");
    // An all-blank text has to leave here: substr throws when asked to start at npos.
    if (begin == std::string_view::npos) return {};
    const size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(begin, end - begin + 1));
}

// One line of the settings file: nothing for a blank or comment line, else the key and its value or the
// problem that makes it no setting. A # outside double quotes starts a comment; a value in double quotes
// keeps its # and blanks, with \" for a quote and \\ for a backslash inside.
struct SettingLine {
    std::string Key;
    std::string Value;
    std::string Problem;
};

std::optional<SettingLine> ReadSettingLine(std::string_view line) {
    const size_t equals = line.find('=');
    const size_t hash = line.find('#');
    // With no # on the line, hash is npos, the largest value, and so never less than a real equals
    // position. In "frames # n = 5" the # comes first, so the = belongs to the comment and the
    // line is reported as no setting.
    if (equals == std::string_view::npos || hash < equals) {
        if (Trimmed(line.substr(0, hash)).empty()) return std::nullopt;  // blank, or only a comment
        return SettingLine{{}, {}, "not a \"key = value\" line"};
    }
    // A line such as "= x" gives an empty key, which no row carries, so Read reports it as an
    // unknown setting.
    SettingLine setting{Trimmed(line.substr(0, equals)), {}, {}};
    std::string_view rest = line.substr(equals + 1);
    // Nothing but blanks after the = makes the search return npos; the clamp to the size turns
    // that into an empty value, where removing more than the view holds would be undefined.
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    if (!rest.starts_with('"')) {
        // An unquoted value ends at the first #, even with no blank before it: a#b is read as a.
        setting.Value = Trimmed(rest.substr(0, rest.find('#')));
        return setting;
    }
    size_t i = 1;
    for (; i < rest.size() && rest[i] != '"'; ++i) {
        // Steps over the backslash so that the escaped character is appended and an escaped quote
        // does not end the loop. Before any other character, or at the end of the line, a
        // backslash is kept, so C:\dir needs no doubling.
        if (rest[i] == '\\' && i + 1 < rest.size() && (rest[i + 1] == '"' || rest[i + 1] == '\\')) ++i;
        setting.Value += rest[i];
    }
    // The loop ran off the end without meeting a closing quote. The text gathered so far stays in
    // Value, but Read ignores a setting that has a Problem.
    if (i >= rest.size()) {
        setting.Problem = "the value's opening \" has no closing one";
        return setting;
    }
    const std::string after = Trimmed(rest.substr(i + 1));
    if (!after.empty() && !after.starts_with('#'))
        setting.Problem = "only a # comment may follow the quoted value";
    return setting;
}

// The text with its control bytes (and the UTF-8 C1 controls) written as \xNN, so a line quoted from a
// file cannot move the cursor, clear the screen or retitle the terminal it is printed on.
std::string Printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    auto escape = [&out](unsigned char byte) {
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    };
    for (size_t i = 0; i < text.size(); ++i) {
        // Plain char may be signed, and then the bytes of a UTF-8 letter would be negative and
        // count as below 0x20.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            // UTF-8 writes the C1 controls as C2 followed by 80 to 9F, so only that pair is
            // escaped: U+009B comes out as \xc2\x9b, while other letters pass unchanged. Both
            // bytes are consumed here, hence the ++i.
            escape(byte);
        } else if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            escape(byte);
            escape(static_cast<unsigned char>(text[++i]));
        } else {
            out += text[i];
        }
    }
    return out;
}

// HOST, HOST:PORT, [IPV6] or [IPV6]:PORT, read as the title page's field reads it. Empty: not configured.
bool SetServer(ClientSettings& settings, std::string_view text, std::string& error) {
    std::string why;
    auto address = ServerAddressPolicy::Parse(text, &why);
    if (!address) {
        error = "server: " + why;
        return false;
    }
    // Host and port are written only after the whole text parsed, so a refused value leaves the
    // earlier server in place. A parsed port of 0 stands for none given and becomes the default.
    settings.ServerHost = std::move(address->Host);
    settings.ServerPort = address->Port ? address->Port : SocketConnect::DEFAULT_PORT;
    return true;
}

// Refuses nothing, and drops empty entries: "a, ,[::1]" gives a and ::1. An empty text still sets
// a list, an empty one, which differs from leaving the option out: Apply then puts the empty list
// in force.
bool SetAllowList(ClientSettings& settings, std::string_view text, std::string&) {
    std::vector<std::string> list;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        std::string entry = Trimmed(text.substr(0, comma));
        // The last entry has no comma after it and must empty the text by hand, since npos + 1
        // wraps to 0 and the loop would read the same entry forever.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        // The title page's field holds a bare address, so a bracketed IPv6 one is kept bare.
        if (entry.size() > 2 && entry.front() == '[' && entry.back() == ']')
            entry = entry.substr(1, entry.size() - 2);
        if (!entry.empty()) list.push_back(std::move(entry));
    }
    settings.ServerAllowList = std::move(list);
    return true;
}

// Matches these lower-case words exactly, so "On" is refused; `on` keeps its value when the text
// is neither kind.
bool ParseSwitch(std::string_view text, bool& on) {
    if (text == "true" || text == "yes" || text == "on" || text == "1") {
        on = true;
        return true;
    }
    if (text == "false" || text == "no" || text == "off" || text == "0") {
        on = false;
        return true;
    }
    return false;
}

// Captures a pointer to member, not a reference to a field, so the one static table can serve
// whichever ClientSettings object is being set. Accepts any text; an empty one clears the field.
template <class Field>
Setter Text(Field ClientSettings::*field) {
    return [field](ClientSettings& settings, std::string_view value, std::string&) {
        settings.*field = Field(value);
        return true;
    };
}

// A file or folder; none is refused with `refusal`.
Setter PathTo(std::filesystem::path ClientSettings::*field, std::string_view refusal) {
    // `refusal` is captured as a view and used long after PathTo has returned, so it has to be a
    // string literal.
    return [field, refusal](ClientSettings& settings, std::string_view value, std::string& error) {
        if (value.empty()) {
            error = refusal;
            return false;
        }
        settings.*field = std::filesystem::path(std::string(value));
        return true;
    };
}

// The interface text options keep their own reader; it is handed the option as a command line would.
Setter UiText(std::string_view key) {
    return [key](ClientSettings& settings, std::string_view value, std::string& error) {
        // Builds the argument list the reader expects, program name first, with i at the option:
        // for ui-font and the value X that is quillmoor, --ui-font, X. The strings are local
        // copies because argv needs writable, terminated text.
        std::string program = "quillmoor", option = "--" + std::string(key), text(value);
        char* argv[] = {program.data(), option.data(), text.data(), nullptr};
        int i = 1;
        return engine::ui::ParseUiTextOption(3, argv, i, settings.Ui, error) ==
               engine::ui::OptionParse::Taken;
    };
}

// One row per option of the client itself; the interface text and the services' options follow them.
const std::vector<Row>& Rows() {
    // Built once, on the first call, and never changed afterwards, so the row pointers FindRow
    // gives out stay valid for the rest of the run.
    static const std::vector<Row> rows = [] {
        std::vector<Row> list = {
            {"frames", "N", "run N frames, then exit", true,
             [](ClientSettings& s, std::string_view v, std::string& error) {
                 const std::string text(v);
                 char* end = nullptr;
                 const long long n = text.empty() ? -1 : std::strtoll(text.c_str(), &end, 10);
                 // The empty check comes first because strtoll is not called for an empty text and
                 // `end` is still null. Text after the digits is refused too: for 12x, `end` stops
                 // at the x.
                 if (text.empty() || *end != '\0' || n < 0) {
                     error = "frames takes a whole number of 0 or more";
                     return false;
                 }
                 s.Frames = n;
                 return true;
             }},
            {"data", "DIR", "data folder, holding quillmoor.conf (default: $XDG_DATA_HOME/quillmoor)", true,
             PathTo(&ClientSettings::DataFolder, "data takes a folder")},
            {"headless", "", "open no window (also chosen when there is no display)", true,
             [](ClientSettings& s, std::string_view v, std::string& error) {
                 // The answer is read off the error text, so the setter relies on being called
                 // with an empty one, as Set does.
                 if (!ParseSwitch(v, s.Headless)) error = "headless is on or off";
                 return error.empty();
             }},
            {"screenshot", "FILE", "write the last frame, drawn off-screen, to FILE as PNG", true,
             PathTo(&ClientSettings::Screenshot, "screenshot takes a file name")},
            {"autoplay", "FILE",
             "play the steps of a play file (tools/autoplay/), then exit; 3 when a step times out", true,
             PathTo(&ClientSettings::AutoplayFile, "autoplay takes a play file")},
            {"server", "HOST[:PORT]", "game server, an IPv6 host as [::1]:18000 (default port 18000)", false,
             SetServer},
            {"server-allow-list", "A,B,...",
             "addresses the title page may connect to (default: loopback, the server)", false, SetAllowList},
            {"remote-settings", "URL", "base address of the operators' API, which holds the remote settings",
             false, Text(&ClientSettings::RemoteSettings)},
            {"probe", "URL", "page the internet check asks for; any answer means the internet is there",
             false, Text(&ClientSettings::ProbePage)},
            {"privacy-policy", "URL",
             "privacy-policy page of the consent window (the operators' privacy_policy.html)", false,
             Text(&ClientSettings::PrivacyPolicyPage)},
            {"terms", "URL",
             "terms-and-conditions page of the consent window (their terms_and_conditions.html)", false,
             Text(&ClientSettings::TermsPage)},
            {"store-page", "URL", "the application's store page, which the update window opens", false,
             Text(&ClientSettings::StorePage)},
            {"group-page", "URL", "the game's group page, which the server-message window opens", false,
             Text(&ClientSettings::GroupPage)},
            {"faq-page", "URL", "the community group page, the settings page's FAQ", false,
             Text(&ClientSettings::FaqPage)},
            {"help-centre", "URL",
             "the conversation with the game's social page, the settings page's help centre", false,
             Text(&ClientSettings::HelpCentrePage)},
            {"official-page-link", "URL",
             "the social app's deep link to the game's official page, which the settings page tries first",
             false, Text(&ClientSettings::OfficialPageLink)},
            {"official-page", "URL",
             "the official page's web address, opened when the social app does not take over within 1 s",
             false, Text(&ClientSettings::OfficialPage)},
            {"news-page", "URL", "the news page shown after sign-in (default: news under --remote-settings)",
             false, Text(&ClientSettings::NewsPage)},
            {"support-address", "ADDRESS", "mail address of the support mail (default: none, no mail)", false,
             Text(&ClientSettings::SupportAddress)},
            {"ui-font", "NAME|FILE", "", false, UiText("ui-font")},
            {"fallback-font", "NAME|FILE", "", false, UiText("fallback-font")},
            {"keyboard-height", "PX", "", false, UiText("keyboard-height")},
            {"simulate-mobile", "", "", false,
             [](ClientSettings& s, std::string_view v, std::string& error) {
                 if (!ParseSwitch(v, s.Ui.simulateMobile)) error = "simulate-mobile is on or off";
                 return error.empty();
             }},
        };
        // The services' options are appended last. FindRow returns the first match, so a service
        // key equal to one of the client's own would never be reached.
        for (const auto& option : services::Configuration::Options()) {
            const std::string key(option.Key);
            list.push_back({option.Key, "VALUE", option.Help, false,
                            [key](ClientSettings& s, std::string_view v, std::string& error) {
                                return s.Services.Set(key, v, &error);
                            }});
        }
        return list;
    }();
    return rows;
}

const Row* FindRow(std::string_view key) {
    for (const Row& row : Rows()) {
        if (row.Key == key) return &row;
    }
    return nullptr;
}

}  // namespace

// Setters write to a local text, so each starts with an empty message and the caller may pass a
// null `error`.
bool ClientSettings::Set(std::string_view key, std::string_view value, std::string* error) {
    std::string why;
    const Row* row = FindRow(key);
    if (!row) {
        why = "unknown option " + std::string(key);
    } else if (row->Set(*this, value, why)) {
        return true;
    } else if (why.empty()) {
        why = std::string(key) + " does not take that value";
    }
    if (error) *error = why;
    return false;
}

// An argument that cannot be used, or a known key in the file with a value its setter refuses,
// ends the read with Ok false and an Error. Other trouble with the file, such as an unknown key or
// a malformed line, only adds a warning, and reading goes on.
ClientSettings::ReadResult ClientSettings::Read(const std::vector<std::string>& args,
                                                const std::filesystem::path& defaultDataFolder) {
    ReadResult result;
    auto fail = [&result](std::string why) {
        result.Ok = false;
        result.Error = std::move(why);
        return result;
    };
    // The keys named on the command line, which the file loop below must not overwrite. A key
    // repeated among the arguments is simply set again.
    std::set<std::string, std::less<>> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Leaves at once: arguments before it have been applied, those after it and the settings
        // file are not read.
        if (arg == "--help" || arg == "-h") {
            Help = true;
            return result;
        }
        if (!arg.starts_with("-") && services::IsLinkAddress(arg)) {
            Services.OpenUrl = std::string(arg);
            // Marked as if --open-url had been written, so an open-url line in the file does not
            // replace the address.
            given.insert("open-url");
            continue;
        }
        if (!arg.starts_with("--")) return fail("Unknown option " + std::string(arg) + " (see --help)");
        std::string_view key = arg.substr(2);
        std::optional<std::string_view> value;
        // Splits at the first = only, so --terms=a=b has the value a=b. The optional keeps
        // "--terms=", an empty value, apart from "--terms", which has none yet.
        if (const size_t equals = key.find('='); equals != std::string_view::npos) {
            value = key.substr(equals + 1);
            key = key.substr(0, equals);
        }
        const Row* row = FindRow(key);
        if (!row) return fail("Unknown option --" + std::string(key) + " (see --help)");
        // A switch never takes the following argument: --headless alone means true, and turning it
        // off is written --headless=off.
        if (row->Value.empty()) {
            if (!value) value = "true";
        } else if (!value) {
            if (i + 1 >= args.size())
                return fail("--" + std::string(key) + " takes " + std::string(row->Value));
            // The next argument is taken as the value whatever it looks like, even when it starts
            // with dashes, and ++i keeps the loop from reading it again as an option.
            value = args[++i];
        }
        std::string error;
        // The table's own messages start with the option's name, so the dashes complete it:
        // "--frames takes a whole number of 0 or more".
        if (!Set(key, *value, &error)) return fail("--" + error);
        given.insert(std::string(key));
    }
    // The folder must be settled before the file inside it can be opened, which is why a data line
    // in that file could not work and the option is command-line only.
    if (DataFolder.empty()) DataFolder = defaultDataFolder;

    const std::filesystem::path file = DataFolder / FileName;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Having no settings file is normal and gives no warning. This is tested before `ec`, as the
    // library may set an error code along with not_found.
    if (status.type() == std::filesystem::file_type::not_found) return result;
    // Warnings quote the file's own text, which must not drive the terminal they are printed on.
    auto warn = [&result](const std::string& line) { result.Warnings.push_back(Printable(line)); };
    if (status.type() == std::filesystem::file_type::directory) {
        warn(file.string() + ": is a folder, not a settings file; ignored");
        return result;
    }
    // Only a regular file is opened; opening a named pipe for reading could hold up the start
    // until something writes to it.
    if (ec || status.type() != std::filesystem::file_type::regular) {
        warn(file.string() + (ec ? ": cannot be read, ignored" : ": is not a regular file, ignored"));
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        warn(file.string() + ": cannot be read, ignored");
        return result;
    }
    std::string line;
    // The number goes up for blank, comment and ignored lines too, so a message's FILE:LINE
    // matches what an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = file.string() + ":" + std::to_string(number) + ": ";
        // The file is read in binary mode, so lines ending in CR LF keep their CR. Trimmed does
        // not remove it, and a switch would see "on\r" and refuse it.
        auto setting = ReadSettingLine(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
        if (!setting) continue;
        if (!setting->Problem.empty()) {
            warn(where + setting->Problem + ", ignored");
            continue;
        }
        const std::string& key = setting->Key;
        const Row* row = FindRow(key);
        if (!row) {
            warn(where + "unknown setting \"" + key + "\", ignored");
        } else if (row->CommandLineOnly) {
            // Checked before `given`, so such a line is warned about even when the command line
            // named the same option.
            warn(where + key + " is taken on the command line only, ignored");
        } else if (!given.contains(key)) {
            std::string error;
            if (!Set(key, setting->Value, &error)) return fail(Printable(where + error));
        }
    }
    return result;
}

void ClientSettings::Apply() const {
    SocketConnect::HOST_ADDRESS = ServerHost;
    SocketConnect::PORT = ServerPort;
    ClientLinks::RemoteSettingsBase = RemoteSettings;
    ClientLinks::ProbePage = ProbePage;
    ClientLinks::PrivacyPolicyPage = PrivacyPolicyPage;
    ClientLinks::TermsPage = TermsPage;
    ClientLinks::StorePage = StorePage;
    ClientLinks::GroupPage = GroupPage;
    ClientLinks::FaqPage = FaqPage;
    ClientLinks::HelpCentrePage = HelpCentrePage;
    ClientLinks::OfficialPageLink = OfficialPageLink;
    ClientLinks::OfficialPage = OfficialPage;
    ClientLinks::NewsPage = NewsAddress();
    // Without the option the policy keeps the list it already has.
    if (ServerAllowList) ServerAddressPolicy::AllowList() = *ServerAllowList;
    Utils::OpenHyperlinks::SetSupportAddress(SupportAddress);
    engine::ui::ApplyUiTextOptions(Ui);
}

std::string ClientSettings::NewsAddress() const {
    // A page given by name wins. With neither option set the result stays empty, not a bare
    // "/news" that would look like a configured address.
    if (!NewsPage.empty() || RemoteSettings.empty()) return NewsPage;
    // The operators' host serves the news beside the remote settings.
    return RemoteSettings + (RemoteSettings.ends_with('/') ? "news" : "/news");
}

std::string ClientSettings::HelpText() {
    std::ostringstream out;
    out << "Usage: quillmoor [options] [ADDRESS]\n"
           "Every option but frames, data, headless, screenshot and autoplay may also stand in\n"
           "DATA/quillmoor.conf as a \"key = value\" line (the option's name without --); the command line\n"
           "wins. # starts a comment, also after a value; a value holding # goes in double quotes, with "
           "\\\"\n"
           "for a quote and \\\\ for a backslash inside: terms = \"https://example.org/terms#top\".\n"
           "Every address is empty unless given: nothing is reached that was not named.\n";
    auto line = [&out](std::string_view key, std::string_view value, std::string_view help) {
        std::string head = "  --" + std::string(key) + (value.empty() ? "" : " " + std::string(value));
        out << head;
        // Help starts in a column 17 characters in: "  --frames N" is 12 long and gets 5 blanks,
        // while "  --server HOST[:PORT]" is 22 long and has its help on the next line. A head of
        // exactly 17 wraps too, as no blank would separate it from its help.
        if (head.size() < 17) {
            out << std::string(17 - head.size(), ' ');
        } else {
            out << "\n                 ";
        }
        out << help << "\n";
    };
    const auto& serviceOptions = services::Configuration::Options();
    // The services' rows are in the table as well; this keeps them out of the first list, since
    // they are printed under their own heading at the end.
    auto isService = [&serviceOptions](std::string_view key) {
        for (const auto& option : serviceOptions) {
            if (option.Key == key) return true;
        }
        return false;
    };
    for (const Row& row : Rows()) {
        // Rows with an empty Help, such as ui-font, are left out here and described by the
        // interface text's own help below.
        if (!row.Help.empty() && !isService(row.Key)) line(row.Key, row.Value, row.Help);
    }
    // Written by hand because help is not among the client's rows: Read handles it before any
    // lookup.
    line("help", "", "show this text");
    out << engine::ui::UiTextOptionsHelp();
    out << "  ADDRESS        an address that opened the app (an invite link), as --open-url\n"
           "Outside services:\n";
    for (const auto& option : serviceOptions) line(option.Key, "VALUE", option.Help);
    return out.str();
}
