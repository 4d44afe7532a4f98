// The whole client, signed in, facing a hostile server: well-formed messages of every kind with extreme
// values (built as converter_fuzz builds them) go in through the transport and are handled by the real rows
// and every listener behind them, a few frames each, with taps on the buttons they bring up in between.
// Whatever a message makes the client do (queue a window, start a routine, send a request, change the page)
// runs. A failure the dispatch loop catches is the game's own handling; anything else is a finding.
//
// Input, through fuzz::InputChoices: where the client stands (0 the landing page, 1 the park, 2 the start-up
// road, on a fresh client, after the operators' answers that the next choices shape: StartupServer.h), then
// up to fuzz::kMaxSteps (NamedButtons.h) steps of: a message (ResponseBuilder.h), how many frames follow it,
// how many taps follow those, and for each tap the control it presses (by name or among those a tap would
// reach, NamedButtons.h) and the frames after it; then whether the player asks for something
// (PlayerRequests.h), and if so what and the frames after it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/ClientSession.h"
#include "fuzz/FuzzContent.h"
#include "fuzz/NamedButtons.h"
#include "fuzz/PlayerRequests.h"
#include "fuzz/ResponseBuilder.h"
#include "fuzz/StartupServer.h"

// LeakSanitizer's own entry, there only in a sanitized build.
extern "C" __attribute__((weak)) int __lsan_do_recoverable_leak_check();

namespace {

// Inputs between two leak checks of the whole heap (a check takes as long as several inputs).
constexpr size_t kLeakCheckEvery = 1024;
constexpr int kFrameCounts[] = {1, 3, 12, 24};

// In memory where it can be, so that a busy disk's flush of the stored settings is not taken for a hang.
std::filesystem::path FolderBase() {
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
               ? std::filesystem::path("/dev/shm")
               : std::filesystem::temp_directory_path();
}

// One data folder for the whole run, emptied before every fresh client so that each starts as a first start.
struct DataFolder {
    std::filesystem::path path = FolderBase() / ("client_fuzz." + std::to_string(::getpid()));
    ~DataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

DataFolder& Folder() {
    static DataFolder folder;
    return folder;
}

fuzz::DiscardingPeer& Peer() {
    static fuzz::DiscardingPeer peer;
    return peer;
}

fuzz::StartupServer& Operators() {
    static fuzz::StartupServer server;
    return server;
}

int Frames(fuzz::Choices& choices) {
    return kFrameCounts[choices.Pick(std::size(kFrameCounts), 1)];
}

// The client the inputs share: made once and reset between inputs (ClientSession::Reset), made anew only
// when an input left it where the reset cannot bring it back. Never destroyed by the static destructors,
// which run after the game's own statics are gone; FinishSession ends it first at exit.
fuzz::ClientSession*& Session() {
    static fuzz::ClientSession* session = nullptr;
    return session;
}

void FinishSession() {
    delete Session();
    Session() = nullptr;
}

size_t inputs = 0, freshClients = 0, startupInputs = 0;

// What the inputs since the last check leaked stays unreachable, so a check now and then finds it as
// surely as one after every input; only which input did it is lost, and the input that ends the run
// here is only the last of them.
void CheckForLeaks() {
    if (__lsan_do_recoverable_leak_check && __lsan_do_recoverable_leak_check() != 0) {
        std::fprintf(stderr, "client_fuzz: memory leaked since the last check, at most %zu inputs ago\n",
                     kLeakCheckEvery);
        std::abort();
    }
}

void AtExit() {
    if (Session()) Session()->EndAtExit();
    FinishSession();
    fuzz::ReleaseShippedContent();
    std::fprintf(stderr,
                 "client_fuzz: %zu inputs (%zu on the start-up road), %zu fresh clients, %zu logins and %zu "
                 "joins played\n",
                 inputs, startupInputs, freshClients, fuzz::Arrivals().logins, fuzz::Arrivals().joins);
    CheckForLeaks();
}

fuzz::ClientSession& SessionFor(fuzz::StartPage page) {
    if (++inputs % kLeakCheckEvery == 0) CheckForLeaks();
    auto*& session = Session();
    if (session && session->Reset(page)) return *session;
    const bool first = !session;
    FinishSession();
    std::error_code ignored;
    std::filesystem::remove_all(Folder().path, ignored);
    session = new fuzz::ClientSession(Peer(), Folder().path, page, &Operators());
    ++freshClients;
    if (first) std::atexit(AtExit);
    return *session;
}

// Flags this target sets unless the command line gives them. libFuzzer's own leak detection runs an input
// again, and scans the whole heap, whenever it allocated more than it freed, which a client kept between
// inputs does nearly every time: more than half of the run's time. CheckForLeaks scans now and then instead.
// And each input that reaches a new function had its names looked up by a symbolizer process for a log line,
// a twentieth of the run's time while the corpus still grows fast.
std::vector<char*> g_arguments;
char g_noLeakDetection[] = "-detect_leaks=0";
char g_noFunctionNames[] = "-print_funcs=0";

bool Given(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(flag)) return true;
    return false;
}

}  // namespace

// Every allocation records the stack it came from, a tenth of the run's time at the default depth of 30
// frames: the client allocates in every frame. The nearest frames name what a report's allocation and
// release were; ASAN_OPTIONS=malloc_context_size=30 gives the whole stacks when a saved input is run again.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=8";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    g_arguments.assign(*argv, *argv + *argc);
    for (char* flag : {g_noLeakDetection, g_noFunctionNames}) {
        const std::string_view name(flag, std::string_view(flag).find('=') + 1);
        if (!Given(*argc, *argv, name)) g_arguments.push_back(flag);
    }
    *argc = static_cast<int>(g_arguments.size());
    g_arguments.push_back(nullptr);
    *argv = g_arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InputChoices choices({data, size});
    constexpr fuzz::StartPage kPages[] = {fuzz::StartPage::Landing, fuzz::StartPage::World,
                                          fuzz::StartPage::Startup};
    const auto page = kPages[choices.Pick(std::size(kPages), 0)];
    if (page == fuzz::StartPage::Startup) {
        ++startupInputs;
        Operators().Answer(fuzz::AnswerFor(fuzz::PickStartupShape(choices)));
    }
    fuzz::ClientSession& session = SessionFor(page);
    for (int step = 0; step < fuzz::kMaxSteps && !choices.Exhausted(); ++step) {
        const fuzz::BuiltResponse built = fuzz::BuildResponse(choices);
        session.Deliver(built.response, Frames(choices));
        for (uint32_t taps = choices.Pick(4, 0); taps > 0; --taps) {
            session.TapButton(choices.Pick(fuzz::kTapChoices, 0));
            session.Frames(Frames(choices));
        }
        if (choices.Pick(2, 0) == 1) {
            if (fuzz::SendPlayerRequest(choices)) session.Taint();
            session.Frames(Frames(choices));
        }
    }
    return 0;
}
