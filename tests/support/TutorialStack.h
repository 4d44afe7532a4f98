#pragma once
// The stack for a test of the tutorials: the shipped world with its starters' tutorials still to do, so a
// new guest starts in the basic tutorial. Header-only, beside StackProcess, with the same definitions.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/StackProcess.h"

namespace localstacktest {

// Writes that world to folder/world.json and starts the stack on it with `args` after it (such as
// --content), its standard error in folder/stack.log. The tests' world is the shipped one with the tutorial
// flag set: clearing it again gives the tutorials to do whichever way the shipped file has the flag.
inline std::unique_ptr<StackProcess> StartTutorialStack(const std::filesystem::path& folder,
                                                        const std::vector<std::string>& args = {}) {
    nlohmann::json world = nlohmann::json::parse(std::ifstream(QM_LOCALSTACK_DONE_WORLD));
    world["starter"]["tutorialDone"] = false;
    const std::filesystem::path file = folder / "world.json";
    std::ofstream(file) << world.dump();
    std::vector<std::string> all{"--world", file.string()};
    all.insert(all.end(), args.begin(), args.end());
    return std::make_unique<StackProcess>(std::move(all), (folder / "stack.log").string());
}

}  // namespace localstacktest
