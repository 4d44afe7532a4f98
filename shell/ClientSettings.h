#pragma once
// The executable's settings: where the game server, the remote settings, the content store and the pages
// the client opens are, the data folder, fonts and the stand-in services. Read from the command line and
// from quillmoor.conf in the data folder ("key = value" lines, the keys named like the options), the
// command line first. Every address is empty ("not configured") unless set. Kept in the game library so a
// test driver passes the same options as a player does.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiTextOptions.h"
#include "services/Configuration.h"

struct ClientSettings {
    static constexpr std::string_view FileName = "quillmoor.conf";

    // How this run goes, command line only.
    bool Help = false;
    long long Frames = -1;  // run until interrupted
    bool Headless = false;
    std::filesystem::path Screenshot;
    std::filesystem::path AutoplayFile;  // a play file to play, then exit
    std::filesystem::path DataFolder;    // empty until Read fills in the default

    // The game server: `--server HOST[:PORT]`, an IPv6 host in brackets ([::1]:18000).
    std::string ServerHost;
    uint16_t ServerPort = 18000;
    std::string RemoteSettings;
    std::string ProbePage;
    std::string PrivacyPolicyPage;
    std::string TermsPage;
    std::string StorePage;
    std::string GroupPage;
    std::string FaqPage;
    std::string HelpCentrePage;
    std::string OfficialPageLink;
    std::string OfficialPage;
    // Empty: `news` under the remote settings' base address (nothing when that is empty too).
    std::string NewsPage;
    // The addresses a player may type on the title page; none given: the built-in list.
    std::optional<std::vector<std::string>> ServerAllowList;
    std::string SupportAddress;
    services::Configuration Services;
    engine::ui::UiTextOptions Ui;

    // Sets one option by its key (the option's name without "--") from its text. False, with the reason
    // in `error`, for an unknown key or a value the option cannot take.
    bool Set(std::string_view key, std::string_view value, std::string* error = nullptr);

    struct ReadResult {
        bool Ok = true;
        std::string Error;                  // why the client must not start
        std::vector<std::string> Warnings;  // lines to print and go on
    };
    // The options (without the program name) over the settings file of the data folder: `--data`, else
    // `defaultDataFolder`. A missing file is no error; an unknown key or a line that is no setting in it
    // is a warning. Nothing is read from the file after --help.
    ReadResult Read(const std::vector<std::string>& args, const std::filesystem::path& defaultDataFolder);

    // Makes the settings take effect where the game reads them: the transport's server, the client's
    // links, the address allow-list, the support address and the interface text. The services are started
    // with `Services` by the caller.
    void Apply() const;

    // The news page this configuration opens: NewsPage, else `news` under RemoteSettings.
    std::string NewsAddress() const;

    // The --help text, every option with what it is for.
    static std::string HelpText();
};
