#pragma once
// A player's line as the chat log and the short view show it.

#include <string>
#include <string_view>

namespace Social {

// ChatManagerView::MESSAGE_FORMAT filled in with the name's colour and the speaker's name and words shown
// as written (never as markup), appended to `out`.
void AppendPlayerLine(std::string& out, std::string_view colour, std::string_view name,
                      std::string_view said);

}  // namespace Social
