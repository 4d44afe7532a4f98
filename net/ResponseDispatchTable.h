#pragma once
// What every server message becomes: one row per Response payload kind, with the name it is logged under
// and the handler that converts it and raises its event. Kinds without a row are dropped.
// A join_room or mob_drop answer that is the same message as the one handled just before it is skipped.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "protocol/protocol.pb.h"

class ResponseDispatchTable {
public:
    using Handler = std::function<void(const Response&)>;
    static constexpr size_t MAX_REMEMBERED_UNHANDLED = 128;

    struct Row {
        Response::PayloadCase kind;
        std::string_view name;
        Handler handler;
    };

    // Replaces the row of that kind. Not from inside a handler: a row of a kind past the last one moves the
    // rows, the running handler's among them.
    void Register(Response::PayloadCase kind, std::string_view name, Handler handler);
    const Row* Find(Response::PayloadCase kind) const;

    // The kinds skipped when they repeat the message handled just before them; only these need the bytes.
    static constexpr bool ComparesWithLast(Response::PayloadCase kind) {
        return kind == Response::kJoinRoom || kind == Response::kMobDrop;
    }

    // Applies the duplicate rule, then the row; `encoded` is the message as it arrived. A handler's failure
    // reaches the caller, and then the message does not count as handled for the duplicate rule.
    void Dispatch(const Response& response, std::string_view encoded);

    // Kinds that arrived without a row (an unknown field number counts by its number); each is logged once.
    size_t UnhandledKinds() const { return _unhandled.size(); }

    // Forgets the message handled last (a new connection starts afresh).
    void ForgetLast() { _hasLast = false; }

private:
    bool SameAsLast(const Response& response, std::string_view encoded) const;

    void NoteUnhandled(const Response& response);

    // Indexed by kind: kinds are the payload's field numbers, a hundred or so, and a row is found for every
    // message.
    std::vector<std::optional<Row>> _rows;
    std::unordered_set<int> _unhandled;
    // The message handled last, as it arrived, when it was of a kind that compares with its successor: a
    // message of any other kind can never equal a join or a drop, so for those only the fact is kept.
    // The string keeps its capacity, so the kept bytes cost no allocation once the room is settled.
    std::string _last;
    bool _hasLast = false;
};
