/*
 * Keeps a shared list of enabled groups and finds the ones whose children or size differ from
 * their last layout. The horizontal input pass collects the children and stores a hash of the
 * current state; CheckAllForChanges later hashes again and queues the groups that no longer match.
 * The remaining helpers turn alignment and padding into child positions, with axis 0 horizontal
 * and 1 vertical.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine::ui {

namespace {
std::vector<Ref<LayoutGroup>>& Groups() {
    static std::vector<Ref<LayoutGroup>> groups;
    return groups;
}
}  // namespace

void LayoutGroup::CollectChildren() {
    _children.clear();
    RectTransform* rect = rectTransform();
    if (!rect) return;
    for (int i = 0; i < rect->childCount(); ++i) {
        auto* child = AsRect(rect->GetChild(i));
        if (child && child->gameObject()->activeSelf() && !LayoutUtility::IsIgnored(*child)) {
            _children.push_back(child);
        }
    }
}

// Storing the hash here makes the present state the baseline; until this runs again, a changed
// group is queued at every check.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    _signature = Signature();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

// The enum runs row by row, three to a row: MiddleRight is 5, giving 5 % 3 = 2, so 1.0 across, and
// 5 / 3 = 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    Vector2 size = rectTransform()->rect().size();
    float available = axis == 0 ? size.x : size.y;
    // Width 200, padding 10 and 20, block 100: surplus 70, so a centred block starts at 10 + 35 =
    // 45. An oversized block makes the surplus negative.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
    float size = axis == 0 ? child.sizeDelta.x : child.sizeDelta.y;
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

void LayoutGroup::SetDirty() {
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

std::uint64_t LayoutGroup::Signature() const {
    // The children (identity, active state and order) and this rectangle's size.
    std::uint64_t h = 1469598103934665603ull;
    // Multiplying after each xor makes the order count, so swapping two siblings changes the
    // result.
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    RectTransform* rect = rectTransform();
    if (!rect) return h;
    for (int i = 0; i < rect->childCount(); ++i) {
        Transform* c = rect->GetChild(i);
        mix(static_cast<std::uint32_t>(c->gameObject()->GetInstanceID()));
        mix(c->gameObject()->activeSelf() ? 1 : 2);
    }
    Vector2 size = rect->rect().size();
    mix(std::hash<float>{}(size.x));
    mix(std::hash<float>{}(size.y));
    return h;
}

void LayoutGroup::CheckAllForChanges() {
    auto& groups = Groups();
    std::erase_if(groups, [](const Ref<LayoutGroup>& g) { return !g; });
    // Walks a copy, so a group enabled or disabled meanwhile cannot invalidate the loop.
    for (auto& g : std::vector<Ref<LayoutGroup>>(groups)) {
        if (g && g->isActiveAndEnabled() && g->Signature() != g->_signature) g->SetDirty();
    }
}

void LayoutGroup::Awake() {
    gameObject()->MakeRect();
}

void LayoutGroup::OnEnable() {
    Groups().emplace_back(this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    std::erase_if(Groups(), [this](const Ref<LayoutGroup>& g) { return !g || g.Get() == this; });
    // Queues the parent directly, as SetDirty does nothing for an inactive group.
    if (auto* parent = AsRect(transform()->parent())) {
        LayoutRebuilder::MarkLayoutForRebuild(parent);
    }
}

}  // namespace engine::ui
