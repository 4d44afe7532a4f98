#include "services/Configuration.h"

#include <cctype>
#include <functional>

namespace services {

namespace {

struct Entry {
    Configuration::Option option;
    std::function<bool(Configuration&, std::string_view)> set;
};

std::string Trimmed(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t");
    return std::string(text.substr(begin, end - begin + 1));
}

// A comma-separated list of schemes: letters, digits, "+", "-", "." and a letter first.
bool SetSchemes(Configuration& config, std::string_view value) {
    std::vector<std::string> schemes;
    while (!value.empty()) {
        size_t comma = value.find(',');
        std::string scheme = Trimmed(value.substr(0, comma));
        value = comma == std::string_view::npos ? std::string_view{} : value.substr(comma + 1);
        if (scheme.empty()) continue;
        if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return false;
        for (char& c : scheme) {
            auto u = static_cast<unsigned char>(c);
            if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return false;
            c = static_cast<char>(std::tolower(u));
        }
        schemes.push_back(std::move(scheme));
    }
    config.DeepLinkSchemes = std::move(schemes);
    return true;
}

template <class Member>
std::function<bool(Configuration&, std::string_view)> Text(Member Configuration::*member) {
    return [member](Configuration& config, std::string_view value) {
        config.*member = Member(value);
        return true;
    };
}

// One row per option: the key, what it is for, and how its text is taken.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {{"identity-user", "user id the provider sign-ins sign in as (development identity)"},
         Text(&Configuration::IdentityUser)},
        {{"identity-token", "token of the development identity, handed to the game server"},
         Text(&Configuration::IdentityToken)},
        {{"content-store", "base address of the content store (bundle downloads)"},
         Text(&Configuration::ContentStore)},
        {{"deep-link-schemes",
          "comma-separated link schemes the desktop may open besides http, https, mailto"},
         SetSchemes},
        {{"push-token", "push device token to hand to the game server (default: none)"},
         Text(&Configuration::PushToken)},
        {{"social-graph", "JSON file of the social account, friends and app id (default: social-graph.json)"},
         Text(&Configuration::SocialGraphFile)},
        {{"opener", "program that opens addresses and files on the desktop (default: xdg-open)"},
         Text(&Configuration::OpenerProgram)},
        {{"handler-query", "program that names the handler of a link scheme (default: xdg-mime)"},
         Text(&Configuration::HandlerQueryProgram)},
        {{"open-url", "address the app is opened with, as from an invite link"},
         Text(&Configuration::OpenUrl)},
    };
    return entries;
}

}  // namespace

bool Configuration::Set(std::string_view key, std::string_view value, std::string* error) {
    for (const Entry& entry : Entries()) {
        if (entry.option.Key != key) continue;
        if (entry.set(*this, value)) return true;
        if (error) *error = std::string(key) + " does not take that value";
        return false;
    }
    if (error) *error = "unknown option " + std::string(key);
    return false;
}

const std::vector<Configuration::Option>& Configuration::Options() {
    static const std::vector<Option> options = [] {
        std::vector<Option> list;
        for (const Entry& entry : Entries()) list.push_back(entry.option);
        return list;
    }();
    return options;
}

}  // namespace services
