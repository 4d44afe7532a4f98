#pragma once
// A recycled cell of a chat log: one child per line kind, only the row's kind shown.

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "net/Domain/Enums/DomainEnums.h"

struct ChatLogEntry;

class ChatMessageView : public engine::Cloneable<ChatMessageView, engine::ui::ListCellView> {
public:
    static constexpr size_t KindCount = 4;  // SYSTEM, NPC, ADMIN, USER; NONE shows nothing

    ChatMessageView() = default;
    // A copy names none of the original's children.
    ChatMessageView(const ChatMessageView& other) : Cloneable(other) {}

    // "ChatLog-" + the kind's name.
    static std::string IdentifierOf(Domain::Enums::ChatMessageEnums kind);
    void SetText(const ChatLogEntry& entry, float width);

    std::array<engine::Ref<engine::GameObject>, KindCount> KindObjects;
    std::array<engine::Ref<engine::ui::Text>, KindCount> KindTexts;
};
