#pragma once
// The whole client in this process for client_fuzz, headless: signed in through the real login answer and
// standing on the landing page or in a world room, or fresh on its start-up road (StartPage::Startup), with
// every listener the client registers in place. Its requests go to a loopback peer that reads and throws them
// away; server messages go in through the transport's received bytes, so the real dispatch loop and rows
// handle them in the frames that follow.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ClientApp.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerInput.h"
#include "net/Domain/Friend/UserFriend.h"
#include "protocol/protocol.pb.h"
#include "shop/ShopFurnitureTabType.h"

class SocketConnect;

namespace fuzz {

class StartupServer;

// Accepts every connection on 127.0.0.1 and reads and discards what arrives, on a thread of its own.
class DiscardingPeer {
public:
    DiscardingPeer();
    ~DiscardingPeer();
    DiscardingPeer(const DiscardingPeer&) = delete;
    DiscardingPeer& operator=(const DiscardingPeer&) = delete;

    uint16_t Port() const { return _port; }

private:
    void Run();

    int _listener = -1;
    int _wake[2] = {-1, -1};
    uint16_t _port = 0;
    struct Thread;
    std::unique_ptr<Thread> _thread;
};

// Signed in on the landing page or in the park, or at the start-up road's first decision (the download
// page's, on the remote settings' answer): the title page, or a window waiting for the player there.
enum class StartPage { Landing, World, Startup };

// How often the sessions of this process played the start traffic: the login answer, the park's join.
struct ArrivalCounts {
    size_t logins = 0, joins = 0;
};
ArrivalCounts& Arrivals();

class ClientSession {
public:
    static constexpr int Width = 1136;
    static constexpr int Height = 640;

    // Starts a fresh client in `dataFolder`, connects it to `peer` and brings it to `page`; aborts (a
    // finding of its own) when the client never gets there. On the start-up road the client finds the
    // remote settings, the probe and the content store at `operators` and connects to `peer` only when
    // the title page has it do so.
    ClientSession(const DiscardingPeer& peer, const std::filesystem::path& dataFolder, StartPage page,
                  StartupServer* operators = nullptr);
    ~ClientSession();
    // Ends the client without the wait for its transfers: at exit no client follows, and the thread's own
    // storage the frames use (the scene walk's scratch, the text measures) is already gone then.
    void EndAtExit() { _operators = nullptr; }
    ClientSession(const ClientSession&) = delete;
    ClientSession& operator=(const ClientSession&) = delete;

    // Brings this client back to where a fresh one stands on `page`, cheaply: the windows and overlays an
    // input left are closed, and a join left waiting (Taint) is dropped by a reconnect as a player's would
    // be; the balances, the stored settings and the players an input added to the park are undone
    // directly, an input that changed nothing else costs no more, and from an untouched landing page,
    // another room's page or a home's editing the park is only its join away; otherwise (or when the join
    // alone leaves a difference) the world's views, furniture list and chat log are reset as a restart
    // resets them, and the start traffic is played again (the login answer, which sets the player's state
    // anew, and the park's join). False when that cannot undo what the last input did: the connection is
    // lost, a home's deletion still waits for its answer, or the scene, the balances, the room or the
    // stored settings still differ from the first arrival on that page; a fresh client must then be made.
    // A client that started on the start-up road (or one asked to go there) is never kept: what the road
    // leaves (a download's content, the identity it signed in as) is no state of the two signed-in pages.
    bool Reset(StartPage page);
    // The last input left a request waiting for an answer the peer never gives.
    void Taint() { _tainted = true; }

    // One message as the connection receives it, then `frames` frames; on the start-up road only once the
    // client has connected, as before that no server could have sent it.
    void Deliver(const Response& message, int frames);
    // A press and release on a control a tap would reach now: the one `choice` names (NamedButtons.h)
    // where it is there, else the first from the `choice`th shown (modulo their count) on; false when
    // none would.
    bool TapButton(size_t choice);
    // `count` frames of game time: the first few one by one, the rest in longer steps.
    void Frames(int count);

private:
    // One step of the client's loop, `frames` frames of game time long.
    void Step(int frames);
    bool StepUntil(bool (ClientSession::*done)() const, int maxFrames);
    // The start-up road waits on HTTP answers that come in real time: frames with a short sleep each until
    // the download page's decision was shown, or a real-time limit.
    void ReachStartupDecision();
    bool AtStartupDecision() const;
    bool OnLandingPage() const;
    bool InWorldRoom() const;
    // The park is the room the client keeps as its current one.
    bool KeepsThePark() const;
    // Plays the start traffic up to `page`, through the park's page when `bindAPage` even if the client
    // keeps the park; false when the client never gets there.
    bool Arrive(StartPage page, bool bindAPage = false);
    // The park's join on top of the landing page, the park's page settled and what it opened closed.
    bool JoinThePark();
    // Steps until the page router lets the navigator open again after a page change.
    void OutwaitTheNavigatorsHold();
    void ResetWorld();
    // Ends what a request left waiting for an answer the peer never gives; false when only a fresh client
    // can.
    bool EndWaits();
    void CloseWindows();
    struct Balances {
        int64_t gold = 0, cash = 0, tokens = 0;
        bool operator==(const Balances&) const = default;
    };
    Balances CurrentBalances() const;
    // Sets the balances the login answer sets; false when they were already so.
    bool RestoreBalances(const Balances& balances);
    // A new connection is one the login answer was given on: it keeps the connection alive.
    void AsLoggedIn();
    // What a reused client must share with a fresh one: every object's name, switch and place in the
    // tree (but for the object pool's idle instances and the stream timers' clock, which a client keeps
    // once it has made them), the page, the balances, the room, the clock's rate and the stored settings'
    // files. `place` is what a join of the park makes anew (the page router's tree, the page, the room),
    // `stored` what the player's account holds (the balances, the stored settings), `scene` the rest.
    struct Print {
        uint64_t place = 0, scene = 0, stored = 0;
        bool operator==(const Print&) const = default;
    };
    Print Fingerprint() const;
    // One stored setting as the file holds it, typed as SQLite stored it.
    struct StoredRow {
        std::string key;
        int type = 0;
        int64_t integer = 0;
        double real = 0;
        std::string text;
        bool operator==(const StoredRow&) const = default;
    };
    std::vector<StoredRow> StoredRows() const;
    // What putting the stored settings back touched that the client also holds outside the store.
    struct SettingsPut {
        // The player's name and gender, which the login answer also sets in the profile it keeps.
        bool profile = false;
        // The camera's zoom, which the header reads when a page is bound.
        bool zoom = false;
    };
    // Puts the stored settings back to `rows` through the store, as a restart would find them, and the
    // sound switches' effect with them.
    SettingsPut RestoreSettings(const std::vector<StoredRow>& rows);
    // Takes the players a message added to the park off it again, as the server's removals would; false
    // when there were none to take off.
    bool RemoveOtherPlayers();
    // The router names the park's page, settled or not.
    bool NamesTheParksPage() const;

    engine::ui::ScriptedInput _input;
    std::unique_ptr<ClientApp> _client;
    engine::Ref<SocketConnect> _socket;
    std::filesystem::path _dataFolder;
    // The fingerprint at the first arrival on each page, none before it.
    std::optional<Print> _baseline[2];
    // The balances, the stored settings, the furniture shop's first tab and the friend lists at that
    // arrival.
    Balances _arrivalBalances[2];
    std::vector<StoredRow> _arrivalSettings[2];
    ShopFurnitureTabType _arrivalShopTab[2] = {};
    struct Friends {
        std::vector<std::shared_ptr<Domain::Friend::UserFriend>> all, facebook;
    };
    Friends _arrivalFriends[2];
    bool _tainted = false;
    bool _onStartupRoad = false;
    // The operators' server a client on the start-up road asks; none for the others.
    StartupServer* _operators = nullptr;
    // Game time since the last arrival, in frames; the reset plays the arrival again past kCheapFrames
    // (30 s, within every wait the login starts).
    static constexpr long long kCheapFrames = 30 * 60;
    long long _framesSinceArrival = 0;
    // Frames stepped one by one at the start of a wait, and the longest step after them (a tenth of a
    // second, well within the engine's longest frame).
    static constexpr int kSingleFrames = 3;
    static constexpr int kFramesAStep = 6;
};

}  // namespace fuzz
