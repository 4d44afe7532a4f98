/*
 * Reads small system files and turns them into two display strings, one for the machine and one
 * for its operating system. Both have a fixed fallback, so a missing or blank source still gives
 * text to show. Nothing is cached: each call reads its sources again.
 */
#include "services/SystemDescription.h"

#include <sys/utsname.h>

#include <sstream>

#include "services/Files.h"

namespace services {

namespace {

std::string Trimmed(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

// The value of an os-release assignment: quoted (with backslash escapes) or bare.
std::string Unquoted(std::string_view value) {
    // For blank text the search gives npos, and npos + 1 wraps to 0, which leaves an empty view.
    value = std::string_view(value).substr(0, value.find_last_not_of(" \t\r") + 1);
    if (value.size() < 2 || (value.front() != '"' && value.front() != '\'') ||
        value.back() != value.front()) {
        return std::string(value);
    }
    std::string out;
    for (size_t i = 1; i + 1 < value.size(); ++i) {
        // A backslash right before the closing quote has nothing to escape and is kept as text;
        // elsewhere it is dropped and the character after it is taken literally.
        if (value[i] == '\\' && i + 2 < value.size()) ++i;
        out += value[i];
    }
    return out;
}

std::string PrettyName(const std::vector<std::filesystem::path>& files) {
    for (const auto& file : files) {
        auto text = ReadSmallFile(file);
        if (!text) continue;
        std::istringstream lines(*text);
        std::string line;
        while (std::getline(lines, line)) {
            constexpr std::string_view kKey = "PRETTY_NAME=";
            if (line.rfind(kKey, 0) == 0) {
                std::string name = Trimmed(Unquoted(std::string_view(line).substr(kKey.size())));
                // A blank name does not end the search: a later line of the same file may still
                // supply one.
                if (!name.empty()) return name;
            }
        }
        return {};  // the first readable file is the one that counts
    }
    return {};
}

}  // namespace

std::string SystemDescription::DeviceModel() const {
    auto text = ReadSmallFile(_sources.ProductName, 1024);
    std::string model = text ? Trimmed(*text) : std::string();
    return model.empty() ? "Linux PC" : model;
}

std::string SystemDescription::OperatingSystem() const {
    std::string name = PrettyName(_sources.OsRelease);
    if (name.empty()) name = "Linux";
    std::string release = _sources.KernelRelease;
    if (release.empty()) {
        utsname info{};
        // When uname fails the release stays empty, and the name is returned without a kernel
        // part.
        if (uname(&info) == 0) release = info.release;
    }
    return release.empty() ? name : name + ", kernel " + release;
}

}  // namespace services
