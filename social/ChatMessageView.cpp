#include "social/ChatMessageView.h"

#include "engine/core/Transform.h"
#include "net/Domain/Enums/EnumNames.h"
#include "social/ChatManagerView.h"

std::string ChatMessageView::IdentifierOf(Domain::Enums::ChatMessageEnums kind) {
    return "ChatLog-" + Domain::Enums::EnumName(kind);
}

void ChatMessageView::SetText(const ChatLogEntry& entry, float width) {
    cellIdentifier = IdentifierOf(entry.Kind);
    const auto kind = static_cast<size_t>(entry.Kind);
    for (size_t i = 0; i < KindCount; ++i)
        if (KindObjects[i]) KindObjects[i]->SetActive(i == kind);
    if (kind >= KindCount) return;
    auto* text = KindTexts[kind].Get();
    if (!text) return;
    // Player lines carry their colours as markup (their own words escaped); the others show as written.
    text->SetSupportRichText(entry.Kind == Domain::Enums::ChatMessageEnums::USER);
    text->SetText(entry.Text);
    if (auto* rect = text->rectTransform()) rect->sizeDelta = {width, entry.Height};
}
