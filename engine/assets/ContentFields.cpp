/*
 * Turns JSON into vectors, colours, rectangles and templates, throwing ContentError when the shape
 * is wrong. Each Read checks and converts at once and wraps the result with Constant, so the later
 * call ignores its BuildContext and returns the stored value. Errors say only what was wrong; the
 * vector codec and FieldTable::Read catch them and put the item number or field name in front.
 */
#include "engine/assets/ContentFields.h"

namespace engine {
namespace content_detail {

std::string Describe(const nlohmann::json& json) {
    std::string text = json.dump();
    // Keeps messages within 80 bytes: 80 pass whole, while 81 become the first 77 plus three dots.
    if (text.size() > 80) text = text.substr(0, 77) + "...";
    return text;
}

void Expected(std::string_view what, const nlohmann::json& got) {
    throw ContentError("expected " + std::string(what) + ", got " + Describe(got));
}

// Both bounds are inclusive. A bad item reports the whole array, and once this returns the
// callers' get<float>() calls meet numbers only.
void ExpectArray(const nlohmann::json& json, size_t minimum, size_t maximum, std::string_view what) {
    if (!json.is_array() || json.size() < minimum || json.size() > maximum) Expected(what, json);
    for (const auto& item : json) {
        if (!item.is_number()) Expected(what, json);
    }
}

// Whole numbers pass as well, so 3 reads as 3.0f.
float Number(const nlohmann::json& json) {
    if (!json.is_number()) Expected("a number", json);
    return json.get<float>();
}

}  // namespace content_detail

using content_detail::Constant;
using content_detail::ExpectArray;

Deferred<Vector2> FieldCodec<Vector2>::Read(const nlohmann::json& json, ReadContext&) {
    ExpectArray(json, 2, 2, "[x, y]");
    return Constant(Vector2{json[0].get<float>(), json[1].get<float>()});
}

Deferred<Vector3> FieldCodec<Vector3>::Read(const nlohmann::json& json, ReadContext&) {
    ExpectArray(json, 3, 3, "[x, y, z]");
    return Constant(Vector3{json[0].get<float>(), json[1].get<float>(), json[2].get<float>()});
}

Deferred<Vector4> FieldCodec<Vector4>::Read(const nlohmann::json& json, ReadContext&) {
    ExpectArray(json, 4, 4, "[x, y, z, w]");
    return Constant(
        Vector4{json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), json[3].get<float>()});
}

// Items go through the integer codec, not ExpectArray, which would let fractions in: [1, 2.5]
// fails on 2.5, as does a value outside int.
Deferred<Vector2Int> FieldCodec<Vector2Int>::Read(const nlohmann::json& json, ReadContext&) {
    if (!json.is_array() || json.size() != 2) content_detail::Expected("[x, y] of whole numbers", json);
    return Constant(Vector2Int{FieldCodec<int>::Parse(json[0]), FieldCodec<int>::Parse(json[1])});
}

Deferred<Vector3Int> FieldCodec<Vector3Int>::Read(const nlohmann::json& json, ReadContext&) {
    if (!json.is_array() || json.size() != 3) content_detail::Expected("[x, y, z] of whole numbers", json);
    return Constant(Vector3Int{FieldCodec<int>::Parse(json[0]), FieldCodec<int>::Parse(json[1]),
                               FieldCodec<int>::Parse(json[2])});
}

Deferred<Color> FieldCodec<Color>::Read(const nlohmann::json& json, ReadContext&) {
    ExpectArray(json, 3, 4, "[r, g, b] or [r, g, b, a]");
    // A missing alpha means opaque: [1, 0, 0] gives (1, 0, 0, 1). Components are not clamped.
    const float alpha = json.size() == 4 ? json[3].get<float>() : 1.0f;
    return Constant(Color{json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), alpha});
}

Deferred<Rect> FieldCodec<Rect>::Read(const nlohmann::json& json, ReadContext&) {
    ExpectArray(json, 4, 4, "[x, y, width, height]");
    return Constant(
        Rect{json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), json[3].get<float>()});
}

Deferred<Template> FieldCodec<Template>::Read(const nlohmann::json& json, ReadContext& context) {
    // Null is a valid value meaning no template; it must be caught before ResolveAsset, which
    // throws on a reference it cannot resolve.
    if (json.is_null()) return Constant(Template());
    auto found = context.ResolveAsset(AssetKind::Template, json).As<Template>();
    if (!found)
        throw ContentError("reference " + content_detail::Describe(json) + " is not an object template");
    return Constant(*found);
}

}  // namespace engine
