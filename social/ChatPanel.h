#pragma once
// Makes the world chat panel's widgets: a landscape canvas holding the panel that the world controller
// slides in and out, with its input row, log, short view and emoji box.

#include "engine/core/Scene.h"

class ChatManagerView;

ChatManagerView* BuildChatPanel(engine::Scene& scene);
// One emoji button of an emoji box (an IconButton on its root), the world's and the private chat's.
engine::Template EmojiIconTemplate();
