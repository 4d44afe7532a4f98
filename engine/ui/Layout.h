#pragma once
// The layout hooks. Elements report their sizes (ILayoutElement: texts, images, nested groups, a
// LayoutElement's overrides); controllers place rectangles (ILayoutController: the layout groups set their
// children, the content-size fitter its own object). A rebuild runs bottom-up then top-down, width first:
//   1. CalculateLayoutInputHorizontal on every element, children before parents;
//   2. SetLayoutHorizontal on every controller, parents before children;
//   3. CalculateLayoutInputVertical, children first (a wrapping text knows its width by now);
//   4. SetLayoutVertical, parents first.
// Rebuilds are asked for with LayoutRebuilder::MarkLayoutForRebuild and run before canvases draw.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine::ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called before the widths below are read.
    virtual void CalculateLayoutInputHorizontal() {}
    // Called after this element's width is set, before the heights are read.
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    // Share of the space left over; 0 or below takes none.
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual float flexibleHeight() const { return -1; }
    // Where several elements on one object report, the highest priority that gives a value (0 or more) wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Places its children (horizontal, vertical and grid groups).
class ILayoutGroup : public ILayoutController {};
// Sizes its own rectangle (the content-size fitter).
class ILayoutSelfController : public ILayoutController {};

// An element that layout groups skip when it says so.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

enum class Axis { Horizontal = 0, Vertical = 1 };

// Sizes as the layout reads them, combined over every ILayoutElement of the rectangle's object.
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, Axis axis);
// At least the min size.
float GetPreferredSize(const RectTransform& rect, Axis axis);
float GetFlexibleSize(const RectTransform& rect, Axis axis);
inline float GetPreferredWidth(const RectTransform& rect) {
    return GetPreferredSize(rect, Axis::Horizontal);
}
inline float GetPreferredHeight(const RectTransform& rect) {
    return GetPreferredSize(rect, Axis::Vertical);
}
// True when an ILayoutIgnorer on the object asks layout groups to skip it.
bool IsIgnored(const RectTransform& rect);
}  // namespace LayoutUtility

class LayoutRebuilder {
public:
    // Queues a rebuild for the outermost layout group (or fitter) above `rect` that controls it, or for
    // `rect` itself. Cheap to call often; a rectangle is rebuilt once however many times it was marked.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Runs the four passes over `rect` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Runs every queued rebuild (Canvas::ForceUpdateCanvases and the canvases before drawing call this).
    static void RebuildPending();
    static bool HasPending();
};

}  // namespace engine::ui
