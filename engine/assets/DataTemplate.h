#pragma once
// Object templates read from content: a JSON tree of named nodes, each with its placement, active flag,
// tag, layer, component records and children. The result is an engine::Template like any built in code,
// so both instantiate through Scene::Instantiate.
//
//   { "name": "Chest",                                   (optional on the root: the template's name)
//     "position": [0, 0.5, 0], "rotation": 0, "scale": [1, 1, 1],
//     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//              "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},       (user-interface nodes only)
//     "active": true, "tag": "Untagged", "layer": 0,
//     "components": [ {"type": "SpriteRenderer",
//                      "fields": {"sprite": {"asset": "chest_0"}, "sortingOrder": 2}} ],
//     "children": [ {"name": "Lid", "components": [ ... ], "children": [ ... ]} ] }
//
// Component types and their fields are those registered with ComponentFactory; field values are as in
// ContentFields.h, including references to assets ({"bundle": b, "asset": name}) and to nodes of the same
// template ({"node": "Lid"}, a path of child names from the root). Every fault (unknown key, component
// type or field, a value of the wrong shape, a reference that does not resolve) fails the read with the
// template's name and the node's path, so instantiation itself cannot fail on content.

#include <string>
#include <string_view>

#include "engine/assets/AssetResolver.h"
#include "engine/core/Scene.h"

namespace engine {

struct DataTemplateLimits {
    // Deeper trees and larger ones are refused; both bound the work one template file can ask for.
    static inline int maxDepth = 64;
    static inline int maxNodes = 10000;
};

// Throws ContentError, e.g. `template "Chest", node "Chest/Lid": unknown component type "Foo"`.
Template ReadDataTemplate(const std::string& name, std::string_view json, AssetResolver& assets);
// The same from parsed JSON.
Template ReadDataTemplate(const std::string& name, const nlohmann::json& root, AssetResolver& assets);

}  // namespace engine
