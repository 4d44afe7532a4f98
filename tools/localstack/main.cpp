// quillmoor-localstack: a stand-in game server, remote settings, content store, internet probe, the
// consent window's two pages, the news page and the social link's picture on loopback, so the client can be
// played with no network. Prints one line with its addresses, then logs to standard error until SIGINT or
// SIGTERM.

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tools/localstack/AccountFile.h"
#include "tools/localstack/ContentSet.h"
#include "tools/localstack/Crowd.h"
#include "tools/localstack/GameServer.h"
#include "tools/localstack/Lobby.h"
#include "tools/localstack/LobbyShop.h"
#include "tools/localstack/World.h"

namespace {

// The initial values are what a run without options uses. An empty `state` stands for accounts
// kept in memory. `crowd` is optional so that main can tell "no --crowd given" from "--crowd with
// 0 players": the second replaces the world file's crowd with none.
struct Options {
    uint16_t gamePort = 0;
    uint16_t httpPort = 0;
    std::string world = QM_LOCALSTACK_WORLD;
    std::string content = QM_LOCALSTACK_CONTENT;
    std::string clientVersion = QM_CLIENT_VERSION;
    std::string state;
    int tickMs = 40;
    int halfFrameMs = 30000;
    long outgoingCapKb = 8192;
    std::optional<localstack::CrowdSetting> crowd;
    bool withoutAvatar = false;
    bool tutorialsDone = false;
    bool basicTutorialDone = false;
};

// The defaults in this text are typed by hand: 30000 and 8192 repeat `halfFrameMs` and
// `outgoingCapKb` in Options, so change both places together. --help prints it to standard output,
// a bad option to standard error.
constexpr const char* kUsage =
    "usage: quillmoor-localstack [--game-port N] [--http-port N] [--world FILE] [--content DIR]\n"
    "                            [--state DIR] [--client-version X.Y.Z] [--tick-ms N] [--crowd N ROOM]\n"
    "                            [--without-avatar] [--tutorials-done] [--basic-tutorial-done]\n"
    "                            [--half-frame-ms N] [--outgoing-cap-kb N] [--ending-offer-s N]\n"
    "Serves on 127.0.0.1 only; a port of 0 (the default) takes a free one. The first line on standard\n"
    "output gives the addresses to start the client with. With --state the accounts are kept in\n"
    "DIR/accounts.sqlite and a returning player is the same player; without it they last one run.\n"
    "Login tokens: \"guest:ID\" is a guest; \"dev:USER\" or a web token naming user_id (or sub) and name\n"
    "is that development identity; any other token is a player of its own.\n"
    "--crowd N ROOM fills town room ROOM with N players of the stack's own, who walk and talk (the world\n"
    "file's \"crowd\" says the same; the option wins).\n"
    "--without-avatar starts new players without an avatar: they pick a starter set and a name first (the\n"
    "world file's starter \"withoutAvatar\" says the same).\n"
    "--tutorials-done starts new players with both tutorials done, --basic-tutorial-done past the basic\n"
    "one only (the world file's starter \"tutorialDone\" and \"basicTutorialDone\" say the same).\n"
    "--half-frame-ms N closes a connection that stops for N ms inside a frame (30000); --outgoing-cap-kb N\n"
    "closes one whose answers waiting to be written pass N KiB (8192), a player who does not read.\n"
    "--ending-offer-s N: the shop's hat that ends soon is sold until N s after the start (20).\n";

// The consent window's pages: the stand-in's own, saying what it keeps.
constexpr const char* kPrivacyPolicy =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Privacy policy (local play stack)</title>"
    "</head><body><h1>Privacy policy</h1><p>This is the local play stack on your own machine. It keeps each "
    "player's account and what they own and have done (bags, homes, pots, catches, log books, friends, "
    "tutorial progress) in its state folder, and nothing leaves this machine.</p>"
    "</body></html>\n";
constexpr const char* kTerms =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Terms and conditions (local play stack)"
    "</title></head><body><h1>Terms and conditions</h1><p>The local play stack is for trying the game on "
    "your own machine. Its world, its coins and its players are stand-ins.</p></body></html>\n";

// The news window's page, as the settings page opens it.
constexpr const char* kNews =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>News (local play stack)</title></head>"
    "<body><h1>News</h1><p>Welcome to the local town. Free coins come every minute you stay, the woods "
    "east of the park have monsters to fight, and your own home is a greenhouse.</p></body></html>\n";

// The picture a social link gives the profile: an 8 x 8 green square.
constexpr unsigned char kPicture[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x02, 0x00, 0x00, 0x00, 0x4b,
    0x6d, 0x29, 0xdc, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf0,
    0x59, 0x1f, 0x80, 0x15, 0x31, 0x0c, 0x2d, 0x09, 0x00, 0x54, 0xa8, 0x52, 0xc1, 0xff, 0xc7,
    0x12, 0x0f, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

// Takes the whole text as a decimal number or refuses it, and writes `port` only on success.
// "8080" passes; "80x" stops at the x, "70000" is over 65535, and "-1" is below 0, so those three
// are refused. "0" passes and asks for a free port.
bool ParsePort(const std::string& text, uint16_t& port) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<uint16_t>(value);
    return true;
}

// Handlers on the HTTP side log from other threads than main, so each line is written whole under
// this lock. The mutex is not recursive: nothing called while it is held may log.
std::mutex logMutex;
void Log(const std::string& line) {
    std::lock_guard lock(logMutex);
    std::cerr << "localstack: " << line << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // Options are handled from left to right, and a later one overwrites an earlier one of the
    // same name. An option lacking its value, or a port ParsePort refuses, matches no branch and
    // ends in the last else with exit code 2. --help therefore wins only over what stands after
    // it.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--game-port" && hasValue && ParsePort(argv[i + 1], options.gamePort)) {
            // ParsePort read the value without consuming it, so the step past it happens here. The
            // other branches do it inside `argv[++i]`.
            ++i;
        } else if (arg == "--http-port" && hasValue && ParsePort(argv[i + 1], options.httpPort)) {
            ++i;
        } else if (arg == "--world" && hasValue) {
            options.world = argv[++i];
        } else if (arg == "--content" && hasValue) {
            options.content = argv[++i];
        } else if (arg == "--state" && hasValue && *argv[i + 1] != '\0') {
            // An empty directory name is refused above as a bad option, because an empty `state`
            // means further down that no account file is opened.
            options.state = argv[++i];
        } else if (arg == "--tick-ms" && hasValue) {
            // atoi gives 0 for text that is no number, and a negative number is raised to the
            // floor: "-5" and "abc" both become 0 here. The next two options have a floor of 1, so
            // neither can be set to zero.
            options.tickMs = std::max(0, std::atoi(argv[++i]));
        } else if (arg == "--half-frame-ms" && hasValue) {
            options.halfFrameMs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--outgoing-cap-kb" && hasValue) {
            options.outgoingCapKb = std::max(1L, std::atol(argv[++i]));
        } else if (arg == "--ending-offer-s" && hasValue) {
            localstack::EndingOfferSeconds = std::max(0, std::atoi(argv[++i]));
        } else if (arg == "--crowd" && i + 2 < argc) {
            // Reads two values, hence the check for `i + 2`. A room that is not a number parses as
            // 0 and is refused, since 0 is not accepted as a room id. Zero players is allowed and
            // switches off a crowd the world file asks for.
            localstack::CrowdSetting crowd;
            crowd.players = std::atoi(argv[++i]);
            crowd.room = std::strtoull(argv[++i], nullptr, 10);
            if (crowd.players < 0 || crowd.players > localstack::kMaxCrowd || crowd.room == 0) {
                std::cerr << "quillmoor-localstack: --crowd takes 0 to " << localstack::kMaxCrowd
                          << " players and a room id\n";
                return 2;
            }
            options.crowd = crowd;
        } else if (arg == "--without-avatar") {
            options.withoutAvatar = true;
        } else if (arg == "--tutorials-done") {
            options.tutorialsDone = true;
        } else if (arg == "--basic-tutorial-done") {
            options.basicTutorialDone = true;
        } else if (arg == "--client-version" && hasValue) {
            options.clientVersion = argv[++i];
        } else {
            std::cerr << "quillmoor-localstack: bad option " << arg << "\n" << kUsage;
            return 2;
        }
    }

    // Signals are taken by sigwait below, never by a handler in whichever thread they land on.
    sigset_t stopSignals;
    // A new thread inherits the signal mask of the one that makes it, so the block must come
    // before anything below starts a thread. A stop signal that arrives during start-up stays
    // pending until sigwait picks it up.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Named so that it lives until main returns; an unnamed temporary would be gone at the end of
    // this statement.
    const localstack::ProtobufLogCounter protobufLog(Log);
    localstack::World world;
    try {
        world = localstack::World::FromFile(options.world);
    } catch (const std::exception& error) {
        std::cerr << "quillmoor-localstack: the world " << options.world << ": " << error.what() << "\n";
        return 1;
    }
    // The command line is laid over the world file here, before the world is checked and handed
    // on. The flags can only switch a setting on: leaving one out keeps what the file says.
    // --tutorials-done sets both marks, as the full tutorial includes the basic one.
    if (options.crowd) world.crowd = *options.crowd;
    if (options.withoutAvatar) world.starter.withoutAvatar = true;
    if (options.tutorialsDone) world.starter.tutorialDone = world.starter.basicTutorialDone = true;
    if (options.basicTutorialDone) world.starter.basicTutorialDone = true;
    // Checked after the options are applied, so a room from either source is covered. With 0
    // players the room is not looked at.
    if (world.crowd.players > 0 && !world.rooms.contains(world.crowd.room)) {
        std::cerr << "quillmoor-localstack: the crowd is for unknown room " << world.crowd.room << "\n";
        return 1;
    }
    // Copied out now because `world` is moved into the lobby below and must not be read after
    // that. The crowd itself is made much later.
    const localstack::CrowdSetting crowdSetting = world.crowd;
    std::string why;
    // Missing content does not stop the start: `content` then tests false, /version gives its
    // fallback values and the content route answers 404. `why` carries the reason into the log.
    const auto content = localstack::ContentSet::Load(options.content, why);
    if (!content) Log("no content to serve (" + why + "): every content address answers 404");

    // Declared before the lobby, which receives the bare pointer, so that it is destroyed after
    // it. It stays null without --state.
    std::unique_ptr<localstack::AccountFile> accounts;
    if (!options.state.empty()) {
        try {
            accounts = std::make_unique<localstack::AccountFile>(options.state, Log);
        } catch (const std::exception& error) {
            std::cerr << "quillmoor-localstack: " << error.what() << "\n";
            return 1;
        }
    }
    localstack::Lobby lobby(std::move(world), options.clientVersion, Log, accounts.get());
    // Held by pointer so that it can be built inside the try and still outlive it. Up to here and
    // until the HTTP thread starts, an early return leaves no thread of main's own to join.
    std::unique_ptr<localstack::GameServer> game;
    try {
        game = std::make_unique<localstack::GameServer>(lobby, Log, options.gamePort);
    } catch (const std::exception& error) {
        std::cerr << "quillmoor-localstack: " << error.what() << "\n";
        return 1;
    }

    httplib::Server http;
    // This handler and the content one capture main's locals by reference. That holds because the
    // HTTP thread is joined before main returns and those locals go. The numbers in the answer are
    // sent as strings, "0" included.
    http.Get("/version", [&](const httplib::Request&, httplib::Response& res) {
        const nlohmann::json answer = {
            {"version", options.clientVersion},
            {"assetBundleHash", content ? content->sizeMegabytes : std::string("0")},
            {"forceUpdate", "0"},
            {"assetBundleCrc", content ? content->digest : std::string()},
            {"state", ""},
            {"serverMsg", ""},
        };
        res.set_content(answer.dump(), "application/json");
    });
    http.Get("/probe",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    http.Get("/privacy_policy.html", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kPrivacyPolicy, "text/html; charset=utf-8");
    });
    http.Get("/terms_and_conditions.html", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kTerms, "text/html; charset=utf-8");
    });
    http.Get("/news", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kNews, "text/html; charset=utf-8");
    });
    // Where the demo social graph's messenger share goes: a page that says what was shared.
    http.Get("/messenger", [](const httplib::Request& req, httplib::Response& res) {
        // A request without `link` gives an empty value, so the page then ends after the colon.
        // Plain text makes a browser show the link as it was sent instead of reading markup in it.
        res.set_content("Shared with the demo messenger: " + req.get_param_value("link") + "\n",
                        "text/plain; charset=utf-8");
    });
    http.Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
        // The length is passed explicitly because the picture contains zero bytes, at which a C
        // string would end. `sizeof` works here only while kPicture is an array, not a pointer.
        res.set_content(reinterpret_cast<const char*>(kPicture), sizeof kPicture, "image/png");
    });
    // Everything after /content/, slashes included, is one key into the loaded set. The disk path
    // comes from the entry found, not from the request, so a file that is not in the set answers
    // 404 even if it exists.
    http.Get(R"(/content/(.+))", [&](const httplib::Request& req, httplib::Response& res) {
        // Both arms of the conditional need one type, so a default iterator stands in when there
        // is no content. It is never compared: the `!content` test below comes first.
        const auto file =
            content ? content->files.find(req.matches[1].str()) : decltype(content->files.end()){};
        if (!content || file == content->files.end()) {
            res.status = 404;
            return;
        }
        // The set was listed at start-up, so a file can have vanished since; that is logged,
        // unlike a name the set never had. The bytes are read whole into memory at each request,
        // without a cache.
        std::ifstream in(file->second, std::ios::binary);
        if (!in) {
            Log("content file missing on disk: " + file->second);
            res.status = 404;
            return;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        res.set_content(bytes.str(), "application/octet-stream");
    });
    // Both ways of binding end in one number: the port in use, or a value of 0 or below on
    // failure. With --http-port 8080 that is 8080, or -1 if the port is taken. Binding apart from
    // listening makes the real port known before any address is built from it.
    const int httpPort = options.httpPort == 0
                             ? http.bind_to_any_port("127.0.0.1")
                             : (http.bind_to_port("127.0.0.1", options.httpPort) ? options.httpPort : -1);
    if (httpPort <= 0) {
        std::cerr << "quillmoor-localstack: cannot listen on 127.0.0.1:" << options.httpPort << "\n";
        return 1;
    }

    const std::string base = "http://127.0.0.1:" + std::to_string(httpPort) + "/";
    lobby.SetHttpBase(base);
    // These settings, and the crowd below, are in place before game->Start(), so the server never
    // runs with others.
    game->TickPeriod = std::chrono::milliseconds(options.tickMs);
    game->HalfFrameTimeout = std::chrono::milliseconds(options.halfFrameMs);
    // Widened before multiplying, so the product is computed as size_t: the default 8192 KiB gives
    // 8388608 bytes.
    game->OutgoingCapBytes = static_cast<size_t>(options.outgoingCapKb) * 1024;
    // In the room before any client can connect: what the crowd's own arrival says reaches nobody.
    localstack::Crowd crowd(lobby, crowdSetting);
    if (crowdSetting.players > 0) {
        crowd.Start();
        // The server gets the address of a local. `crowd` is declared after `game` and so goes
        // first at the end of main; game->Stop() has run by then.
        game->Crowd = &crowd;
        Log("a crowd of " + std::to_string(crowd.Size()) + " in room " + std::to_string(crowdSetting.room));
    }
    game->Start();
    // Listening blocks until http.stop(), so it has its own thread and main stays free to wait for
    // signals. The loop after it checks about once a millisecond and gives up after 5000 rounds,
    // so a server that never comes up cannot hold main there.
    std::thread httpThread([&] { http.listen_after_bind(); });
    // A stop asked for before the server listens would be lost and leave the join below waiting for ever.
    for (int i = 0; i < 5000 && !http.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    Log("listening on loopback only (127.0.0.1); world " + options.world + ", content " + options.content +
        ", accounts " + (accounts ? accounts->Path().string() : std::string("in memory, for this run")) +
        ", client version " + options.clientVersion);
    // Printed only once both ports are bound, and flushed by endl, so a script reading through a
    // pipe gets it at once. It asks game->Port() because the option may have been 0. Log lines go
    // to standard error and do not mix with it.
    std::cout << "localstack game=127.0.0.1:" << game->Port() << " http=" << base
              << " remote-settings=" << base << " content-store=" << base << "content/ probe=" << base
              << "probe privacy-policy=" << base << "privacy_policy.html terms=" << base
              << "terms_and_conditions.html" << std::endl;

    int signal = 0;
    sigwait(&stopSignals, &signal);
    Log(std::string("stopping on ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
    // Stopping makes the listening call return, and only then can the join end; destroying a
    // thread that was not joined would terminate the program. The game server stops last, when no
    // HTTP request is running any more.
    http.stop();
    httpThread.join();
    game->Stop();
    return 0;
}
