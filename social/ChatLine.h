#pragma once
// A player's line as the chat log and the short view show it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Social {

// Where the characters a line shows lie in it, as offsets and lengths: the name, ": " and the words. None
// (count 0) when a name or words had to be cut around a no-parse closer they hold.
struct ShownPieces {
    struct Piece {
        uint32_t at = 0, size = 0;
    };
    std::array<Piece, 3> pieces{};
    uint8_t count = 0;
};

// ChatManagerView::MESSAGE_FORMAT filled in with the name's colour and the speaker's name and words shown
// as written (never as markup), appended to `out`; where its shown characters lie in `out`.
ShownPieces AppendPlayerLine(std::string& out, std::string_view colour, std::string_view name,
                             std::string_view said);

}  // namespace Social
