#pragma once
// What this machine is, for the support mail: the device model (the firmware's product name, or
// "Linux PC" when it cannot be read) and the operating system (the os-release pretty name with the
// kernel release, "Debian GNU/Linux 12 (bookworm), kernel 6.1.0-18-amd64").

#include <filesystem>
#include <string>
#include <vector>

namespace services {

class SystemDescription {
public:
    struct Sources {
        std::filesystem::path ProductName = "/sys/class/dmi/id/product_name";
        std::vector<std::filesystem::path> OsRelease = {"/etc/os-release", "/usr/lib/os-release"};
        // Empty: the running kernel's.
        std::string KernelRelease;
    };

    SystemDescription() = default;
    explicit SystemDescription(Sources sources) : _sources(std::move(sources)) {}

    std::string DeviceModel() const;
    std::string OperatingSystem() const;

private:
    Sources _sources;
};

}  // namespace services
