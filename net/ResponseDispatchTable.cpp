#include "net/ResponseDispatchTable.h"

#include <string>

#include "foundation/QmDebugger.h"
#include "protocol/SameMessage.h"

void ResponseDispatchTable::Register(Response::PayloadCase kind, std::string_view name, Handler handler) {
    const auto index = static_cast<size_t>(kind);
    if (index >= _rows.size()) _rows.resize(index + 1);
    _rows[index] = Row{kind, name, std::move(handler)};
}

const ResponseDispatchTable::Row* ResponseDispatchTable::Find(Response::PayloadCase kind) const {
    const auto index = static_cast<size_t>(kind);
    if (index >= _rows.size() || !_rows[index]) return nullptr;
    return &*_rows[index];
}

bool ResponseDispatchTable::SameAsLast(const Response& response, std::string_view encoded) const {
    if (!_hasLast) return false;
    if (_last == encoded) return true;
    // Equal messages can arrive as different bytes (field order); compare them as messages then.
    Response last;
    return last.ParseFromString(_last) && protocol::SameMessage(last, response);
}

void ResponseDispatchTable::Dispatch(const Response& response, std::string_view encoded) {
    auto kind = response.payload_case();
    const bool compares = ComparesWithLast(kind);
    const bool duplicate = compares && SameAsLast(response, encoded);
    if (!duplicate) {
        if (const Row* row = Find(kind); row && row->handler) {
            row->handler(response);
        } else {
            NoteUnhandled(response);
        }
    }
    if (compares) {
        _last.assign(encoded);
        _hasLast = true;
    } else {
        _hasLast = false;
    }
}

void ResponseDispatchTable::NoteUnhandled(const Response& response) {
    int kind = static_cast<int>(response.payload_case());
    if (kind == 0) {
        // A kind newer than this client parses as an unknown field; an empty message is no kind at all.
        const auto& unknown = response.GetReflection()->GetUnknownFields(response);
        if (unknown.field_count() == 0) return;
        kind = unknown.field(0).number();
    }
    // Kind numbers are the sender's to choose; past a bound, stop remembering them.
    if (_unhandled.size() >= MAX_REMEMBERED_UNHANDLED || !_unhandled.insert(kind).second) return;
    // The error level is the one that reaches the client's log; a warning would be written nowhere.
    QmDebugger::LogError("Response kind " + std::to_string(kind) + " has no handling; dropped");
}
