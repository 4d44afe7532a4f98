/*
 * Listens for the server's collider debug message and outlines its rectangles with line renderers.
 * Start adds the listener and OnDestroy takes it away again. A message refills Line2DsList with
 * four segments a rectangle, and Draw then copies the list onto the renderers slot by slot,
 * creating those it is short of.
 */
#include "world/effects/DrawLineColliderDebug.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "net/EventCenter.h"
#include "net/QMGameEvent.h"

void DrawLineColliderDebug::RegisterTemplateType() {
    engine::ComponentFactory::Register<DrawLineColliderDebug>(TemplateTypeName)
        .Field("ColorLine", &DrawLineColliderDebug::ColorLine);
}

void DrawLineColliderDebug::Start() {
    EventCenter::AddListener(QMGameEvent::GAME_DEBUG_COLLIDERS, this,
                             &DrawLineColliderDebug::ListenerDebugCollider);
    _listening = true;
}

void DrawLineColliderDebug::OnDestroy() {
    // Without a finished Start there is no listener to remove.
    if (!_listening) return;
    EventCenter::RemoveListener(QMGameEvent::GAME_DEBUG_COLLIDERS, this,
                                &DrawLineColliderDebug::ListenerDebugCollider);
    _listening = false;
}

void DrawLineColliderDebug::ListenerDebugCollider(const Response& colliderResponse) {
    // A message is the whole picture, not an addition: one without colliders leaves the list
    // empty, and Draw then hides the old outlines.
    Line2DsList.clear();
    for (const auto& rectangle : colliderResponse.collider_debug().colliders()) {
        // Widened before adding: a rectangle at the end of the int range must not overflow.
        const auto x = static_cast<double>(rectangle.x());
        const auto y = static_cast<double>(rectangle.y());
        // Server y grows downwards and world y upwards, hence the minus signs. A rectangle at x
        // 250, y 100, 50 wide and 20 high gives left 2.5, right 3, top -1 and bottom -1.2.
        const float left = static_cast<float>(x / PPU_GAME);
        const float top = static_cast<float>(-(y / PPU_GAME));
        const float right = static_cast<float>((x + rectangle.width()) / PPU_GAME);
        const float bottom = static_cast<float>(-(y + rectangle.height()) / PPU_GAME);
        Line2DsList.push_back({{left, top, 0}, {right, top, 0}});
        Line2DsList.push_back({{left, top, 0}, {left, bottom, 0}});
        Line2DsList.push_back({{right, top, 0}, {right, bottom, 0}});
        Line2DsList.push_back({{left, bottom, 0}, {right, bottom, 0}});
    }
    Draw();
}

void DrawLineColliderDebug::Draw() {
    // Renderers are kept for the next message; the ones it does not need are hidden.
    while (_renderers.size() < Line2DsList.size()) {
        engine::GameObject* object = gameObject()->scene()->CreateObject("ColliderLine", transform());
        auto* line = object->AddComponent<engine::LineRenderer>();
        // The ends are world positions, so the parent transform must not shift them.
        line->useWorldSpace = true;
        line->startWidth = line->endWidth = LINE_WIDTH;
        line->SetSortingLayerName("Overlay");
        line->SetSortingOrder(SORTING_ORDER);
        _renderers.emplace_back(line);
    }
    // Runs over the renderers, not the segments: when 3 rectangles follow 5, slots 0 to 11 are
    // filled and 12 to 19 hidden.
    for (size_t i = 0; i < _renderers.size(); ++i) {
        engine::LineRenderer* line = _renderers[i].Get();
        if (!line) continue;
        const bool used = i < Line2DsList.size();
        line->gameObject()->SetActive(used);
        if (!used) continue;
        const auto ends = Line2DsList[i].ReturnLineArray();
        line->SetPosition(0, ends[0]);
        line->SetPosition(1, ends[1]);
        line->startColor = line->endColor = ColorLine;
    }
}
