#pragma once
// A test with a stand-in stack of its own: a fresh folder per test for the stack's log and world file, the
// stack started on the tests' world or on the shipped one as the test changes it, and stopped (cleanly, or
// the test fails with the stack's log) with the folder removed after the test. Header-only, beside
// StackProcess, with the same definitions plus the shipped world (QM_LOCALSTACK_WORLD).
//
//     class LocalBag : public localstacktest::StackFixture {
//         void SetUp() override { StartStack(); }
//     };
//
// StackFixtureOf<::testing::TestWithParam<Row>> is the same for a table of cases.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/StackProcess.h"

namespace localstacktest {

template <class Base>
class StackFixtureOf : public Base {
public:
    // No content: the stack's tests speak the wire and need none.
    static constexpr const char* kNoContent = "/nonexistent/quillmoor-content";

    // Starts the stack on the tests' world (every tutorial done) with `args` after its --content.
    void StartStack(const std::vector<std::string>& args = {}) { Launch({}, args); }
    // Starts it on the shipped world as `change` leaves it, written to the test's folder.
    void StartStackOnShippedWorld(const std::function<void(nlohmann::json&)>& change,
                                  const std::vector<std::string>& args = {}) {
        nlohmann::json world = nlohmann::json::parse(std::ifstream(QM_LOCALSTACK_WORLD));
        if (change) change(world);
        const auto file = Folder() / "world.json";
        std::ofstream(file) << world.dump();
        Launch({"--world", file.string()}, args);
    }

    void TearDown() override {
        client.reset();
        if (stack) {
            EXPECT_EQ(stack->Stop(), 0) << "the stack did not stop cleanly:\n" << StackLog();
        }
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }

    // What the stack wrote to its standard error so far.
    std::string StackLog() const {
        std::ifstream file(dir / "stack.log");
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    // The test's own folder, made empty at the first ask: named after the test and this process, so tests
    // run side by side never share one.
    const std::filesystem::path& Folder() {
        if (dir.empty()) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            std::string name = std::string(test->test_suite_name()) + "-" + test->name();
            for (char& c : name)
                if (c == '/') c = '-';
            dir = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
        }
        return dir;
    }

    std::filesystem::path dir;
    // The stack's content folder: none unless the test serves some.
    std::string content = kNoContent;
    std::unique_ptr<StackProcess> stack;
    // The test's main player, for fixtures that sign one in; closed before the stack stops.
    std::unique_ptr<WireClient> client;

private:
    void Launch(std::vector<std::string> all, const std::vector<std::string>& args) {
        all.insert(all.end(), {"--content", content});
        all.insert(all.end(), args.begin(), args.end());
        stack = std::make_unique<StackProcess>(std::move(all), (Folder() / "stack.log").string());
        ASSERT_TRUE(stack->Started()) << "no address line: " << stack->Line() << "\n" << StackLog();
    }
};

using StackFixture = StackFixtureOf<::testing::Test>;

}  // namespace localstacktest
