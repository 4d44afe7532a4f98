#pragma once
// The server's colliders of the current room, outlined over it while the server debugs: every rectangle of
// its collider message becomes four segments, drawn in one colour in front of the room.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/graphics/LineRenderer.h"
#include "protocol/protocol.pb.h"
#include "world/WorldLooks.h"

struct Line2D {
    engine::Vector3 Pos_1;
    engine::Vector3 Pos_2;

    std::array<engine::Vector3, 2> ReturnLineArray() const { return {Pos_1, Pos_2}; }
};

class DrawLineColliderDebug : public engine::Cloneable<DrawLineColliderDebug> {
public:
    static constexpr const char* TemplateTypeName = "DrawLineColliderDebug";
    static void RegisterTemplateType();

    // Server pixels to world units.
    static constexpr float PPU_GAME = 100;
    // Two server pixels wide.
    static constexpr float LINE_WIDTH = 0.02f;
    // In front of the room and its weather.
    static constexpr int SORTING_ORDER = 100;

    std::vector<Line2D> Line2DsList;
    engine::Color ColorLine = WorldLooks::RegionOutline;

    void ListenerDebugCollider(const Response& colliderResponse);

    // The renderers in use, one a segment; for the overlay's own checks.
    const std::vector<engine::Ref<engine::LineRenderer>>& Renderers() const { return _renderers; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Draw();

    std::vector<engine::Ref<engine::LineRenderer>> _renderers;
    bool _listening = false;
};
