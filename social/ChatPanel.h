#pragma once
// Makes the world chat panel's widgets: a landscape canvas holding the panel that the world controller
// slides in and out, with its input row, log, short view and emoji box.

namespace engine {
class Scene;
}
class ChatManagerView;

ChatManagerView* BuildChatPanel(engine::Scene& scene);
