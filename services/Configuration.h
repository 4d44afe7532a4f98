#pragma once
// The user-facing configuration of the stand-in services, filled by the executable from its settings file
// and command line. Every address is empty ("not configured") unless set, and an unconfigured service
// fails at once instead of reaching a host nobody named.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct Configuration {
    // Guest ids, the signed-in user, logs, captures and shares live here; empty: memory only.
    std::filesystem::path DataFolder;

    // The development identity the provider sign-ins (game services, social network, Apple) sign in as,
    // and the token it hands the game server. Empty: <data>/development-identity.json, or none.
    std::string IdentityUser;
    std::string IdentityToken;

    // Base address of the content store; a store path is appended to it segment by segment.
    std::string ContentStore;

    // Deep-link schemes the desktop may open besides http, https and mailto (for example "quillmoor").
    std::vector<std::string> DeepLinkSchemes;

    // The push device token to hand out; empty: the device has none.
    std::string PushToken;

    // JSON file with the social account, its friends and the app id; relative to the data folder.
    // Empty: <data>/social-graph.json when it exists.
    std::filesystem::path SocialGraphFile;

    // Programs that open an address or a file on the desktop, and that name the handler of a scheme.
    std::string OpenerProgram = "xdg-open";
    std::string HandlerQueryProgram = "xdg-mime";

    // The address the app was opened with (`quillmoor 'quillmoor://invite?...'` or --open-url).
    std::string OpenUrl;

    // Sets one option by its key from its text. False, with the reason in `error`, for an unknown key or
    // a value the option cannot take.
    bool Set(std::string_view key, std::string_view value, std::string* error = nullptr);

    struct Option {
        std::string_view Key;
        std::string_view Help;
    };
    // Every key Set takes, for the executable's --help and settings file.
    static const std::vector<Option>& Options();
};

}  // namespace services
