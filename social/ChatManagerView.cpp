#include "social/ChatManagerView.h"

#include "world/GameController.h"

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

void ChatManagerView::AddSystemMessageToList(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (!text.empty()) _systemMessages.emplace_back(text);
}

void ChatManagerView::ResetKeyboardHeight() {
    if (auto* world = GameController::Instance()) world->KeyBoardHeight.SetValue(0.0f);
}
