#pragma once
// What the player's taps on views not built yet would ask for: one of the request API's senders, chosen and
// given its arguments by the fuzz input; or the player's hand on the world itself (a tap on a sprite, a
// touch held or dragged). Several senders remember something that a later answer's row or
// listener reads (the log book asked for, a shown advert, the home being deleted, a pending join), so the
// messages that follow meet those states too. The seed writer records a request by its name, so a seed can
// ask what a player asks and then get the server's real answer to it.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "fuzz/ResponseBuilder.h"

namespace fuzz {

// What the player's tap on the world ("tap_sprite") aims at: a sprite that answers taps, furniture of the
// room (its doors, and in a home its pots), the greenhouse tutorial's lit pots, a gift, a townsman, the
// player's or another's avatar, or anything with a shape at all (monsters, what they drop).
enum class WorldSprite : uint32_t { Pressable, Furniture, Pot, Gift, Townsman, Avatar, Anything, Count };

// Calls one sender on the scene's request API; does nothing without one. True when the request API now
// waits for an answer that will never come (a join, a home's deletion).
bool SendPlayerRequest(Choices& choices);

// One value a sender is given: an id, a count, a flag or an enum's value as a number, or a text.
struct PlannedArgument {
    template <class Value>
    requires std::is_integral_v<Value> || std::is_enum_v<Value> PlannedArgument(Value value)
        : number(static_cast<int64_t>(value)) {}
    PlannedArgument(std::string value) : text(std::move(value)) {}
    PlannedArgument(const char* value) : text(value) {}
    int64_t number = 0;
    std::string text;
};

// Appends the choices that make SendPlayerRequest call the sender named `kind` with `arguments`, given in
// the order the sender reads them (a list as its length, then its elements); the values left out are the
// usual ones. False when no sender has that name, or it reads fewer values than given.
bool RecordPlayerRequest(RecordedChoices& choices, std::string_view kind,
                         const std::vector<PlannedArgument>& arguments = {});

}  // namespace fuzz
