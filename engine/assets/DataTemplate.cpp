/*
 * Turns a JSON tree of nodes into a Template whose build function recreates that tree as game
 * objects. Reading takes two passes: the first flattens the nodes into a vector and finds their
 * component types, the second reads the component fields once every node is known. The result no
 * longer needs the JSON and is shared, unchanged, by each build. Build then creates objects, adds
 * components, applies fields and switches off inactive nodes, in that order.
 */
#include "engine/assets/DataTemplate.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/ComponentFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

using nlohmann::json;

// Keys left out of "rect" keep these values, so an empty "rect" object still gives a 100 by 100
// rectangle anchored at the centre.
struct RectPlacement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
};

// Filled in two steps: ReadRecord sets the type and points fields into the caller's JSON, then
// ReadFields turns that JSON into applies and clears the pointer.
struct ComponentRecord {
    const ComponentFactory::Type* type = nullptr;
    const json* fields = nullptr;  // only while reading
    std::vector<ComponentFactory::Apply> applies;
};

// Parent and children are indices into TemplateData::nodes, since pointers would dangle when the
// vector grows. The path starts with the root's own name and serves error messages, while a
// {"node": ...} reference starts below the root: the node reported as "Menu/Panel" is referred to
// as "Panel".
struct Node {
    std::string name;
    std::string path;
    int parent = -1;
    std::vector<int> children;
    Vector3 position;
    float rotation = 0;
    Vector3 scale = Vector3::One();
    std::optional<RectPlacement> rect;
    bool active = true;
    std::string tag = "Untagged";
    int layer = 0;
    std::vector<ComponentRecord> components;
};

struct TemplateData {
    std::vector<Node> nodes;  // depth first: a parent comes before its children
};

// A value read with the codecs, outside any field table.
template <class V>
V Plain(const json& value, ReadContext& context) {
    // Runs the deferred value at once against an empty BuildContext, so it suits only values that
    // need no built objects.
    return ReadValue<V>(value, context)(BuildContext{});
}

// Acts as its own ReadContext: the codecs call back into it for assets and nodes while Read is
// running, which is the only time _data points at the tree.
class TemplateReader final : public ReadContext {
public:
    TemplateReader(std::string name, AssetResolver& assets) : _name(std::move(name)), _assets(assets) {}

    std::shared_ptr<TemplateData> Read(const json& root) {
        auto data = std::make_shared<TemplateData>();
        _data = data.get();
        AddNode(root, -1, 0);
        // Starts only after AddNode has stored the whole tree, so a field can refer to a node that
        // comes later in the file.
        for (size_t i = 0; i < _data->nodes.size(); ++i) {
            for (auto& record : _data->nodes[i].components) ReadFields(static_cast<int>(i), record);
        }
        _data = nullptr;
        return data;
    }

    AnyAsset ResolveAsset(AssetKind kind, const json& reference) override {
        return _assets.Resolve(kind, ParseAssetReference(reference));
    }

    int ResolveNode(const json& reference) override {
        if (!reference.is_object() || reference.size() != 1 || !reference.contains("node") ||
            !reference["node"].is_string()) {
            content_detail::Expected("{\"node\": path}", reference);
        }
        const std::string path = reference["node"].get<std::string>();
        // Index 0 is the root, and an empty path stays there. "Panel/Title" first looks for
        // "Panel" among the root's children, then for "Title" among that node's children. A
        // trailing slash changes nothing, but a doubled one looks for a child with an empty name.
        int at = 0;
        size_t start = 0;
        while (start < path.size()) {
            size_t end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            const std::string_view part(path.data() + start, end - start);
            int next = -1;
            // Among siblings of the same name the first one wins.
            for (int child : _data->nodes[static_cast<size_t>(at)].children) {
                if (_data->nodes[static_cast<size_t>(child)].name == part) {
                    next = child;
                    break;
                }
            }
            if (next < 0) throw ContentError("no node \"" + path + "\" in the template");
            at = next;
            start = end + 1;
        }
        return at;
    }

    bool NodeHasComponent(int node, bool (*accepts)(TypeTag)) override {
        const Node& target = _data->nodes.at(static_cast<size_t>(node));
        // A node's transform is not listed among its components, so it is tested here: a
        // RectTransform when the node has "rect", otherwise a plain Transform.
        if (accepts(target.rect ? TagOf<RectTransform>() : TagOf<Transform>())) return true;
        for (const auto& record : target.components) {
            if (record.type->Is(accepts)) return true;
        }
        return false;
    }

private:
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw ContentError("template \"" + _name + "\", node \"" + path + "\": " + what);
    }

    // Reads one node's keys, stores the node, then recurses into its children. That gives the
    // depth-first order in which a parent's index is always lower than its children's.
    void AddNode(const json& source, int parent, int depth) {
        const bool isRoot = parent < 0;
        const std::string parentPath = isRoot ? "" : _data->nodes[static_cast<size_t>(parent)].path + "/";
        if (!source.is_object()) Fail(parentPath + "?", "a node must be a JSON object");
        // The root has depth 0, so a node at exactly maxDepth is still accepted. The limit also
        // bounds this function's recursion.
        if (depth > DataTemplateLimits::maxDepth) Fail(parentPath + "?", "nodes nested too deeply");
        if (static_cast<int>(_data->nodes.size()) >= DataTemplateLimits::maxNodes) {
            Fail(parentPath + "?", "more than " + std::to_string(DataTemplateLimits::maxNodes) + " nodes");
        }

        Node node;
        node.parent = parent;
        // Read ahead of the other keys because the path in their error messages needs it; the loop
        // below then skips "name".
        if (const auto name = source.find("name"); name != source.end()) {
            if (!name->is_string()) Fail(parentPath + "?", "\"name\" must be a text");
            node.name = name->get<std::string>();
        } else if (isRoot) {
            node.name = _name;
        } else {
            Fail(parentPath + "?", "a child node needs a \"name\"");
        }
        node.path = parentPath + node.name;
        // This is the slot the node will take when it is pushed below. Nothing else may be added
        // to the vector before then, or the parent would list the wrong child.
        const int index = static_cast<int>(_data->nodes.size());
        if (!isRoot) _data->nodes[static_cast<size_t>(parent)].children.push_back(index);

        // Both are only remembered in the loop, because keys need not arrive in a useful order and
        // children must wait until this node is stored.
        const json* components = nullptr;
        const json* children = nullptr;
        for (auto it = source.begin(); it != source.end(); ++it) {
            const std::string& key = it.key();
            try {
                if (key == "name") {
                } else if (key == "position") {
                    node.position = Plain<Vector3>(*it, *this);
                } else if (key == "rotation") {
                    node.rotation = Plain<float>(*it, *this);
                } else if (key == "scale") {
                    node.scale = Plain<Vector3>(*it, *this);
                } else if (key == "rect") {
                    node.rect = ReadRect(*it);
                } else if (key == "active") {
                    node.active = Plain<bool>(*it, *this);
                } else if (key == "tag") {
                    node.tag = Plain<std::string>(*it, *this);
                } else if (key == "layer") {
                    node.layer = Plain<int>(*it, *this);
                    if (node.layer < 0 || node.layer > 31) throw ContentError("a layer is 0 to 31");
                } else if (key == "components") {
                    if (!it->is_array()) content_detail::Expected("an array of component records", *it);
                    components = &*it;
                } else if (key == "children") {
                    if (!it->is_array()) content_detail::Expected("an array of nodes", *it);
                    children = &*it;
                } else {
                    throw ContentError("unknown key");
                }
            } catch (const ContentError& e) {
                Fail(node.path, "\"" + key + "\": " + e.what());
            }
        }
        // Kept outside the try block above because ReadRecord's errors already carry the node's
        // path and would otherwise be wrapped twice.
        if (components) {
            for (const json& record : *components) node.components.push_back(ReadRecord(node.path, record));
        }
        // Must come before the recursion: each child reads its parent's path from the vector and
        // adds itself to the stored children list. The local node is moved from here, so only
        // index is used afterwards.
        _data->nodes.push_back(std::move(node));
        if (children) {
            for (const json& child : *children) AddNode(child, index, depth + 1);
        }
    }

    RectPlacement ReadRect(const json& source) {
        if (!source.is_object()) content_detail::Expected("an object", source);
        RectPlacement rect;
        for (auto it = source.begin(); it != source.end(); ++it) {
            Vector2* target = it.key() == "anchorMin"          ? &rect.anchorMin
                              : it.key() == "anchorMax"        ? &rect.anchorMax
                              : it.key() == "pivot"            ? &rect.pivot
                              : it.key() == "anchoredPosition" ? &rect.anchoredPosition
                              : it.key() == "sizeDelta"        ? &rect.sizeDelta
                                                               : nullptr;
            if (!target) throw ContentError("unknown key \"" + it.key() + "\"");
            *target = Plain<Vector2>(*it, *this);
        }
        return rect;
    }

    // Looks up the component type but leaves the fields unread, so NodeHasComponent can answer for
    // every node before the first field is read.
    ComponentRecord ReadRecord(const std::string& path, const json& source) {
        if (!source.is_object() || !source.contains("type") || !source["type"].is_string()) {
            Fail(path, "a component record needs a \"type\" text");
        }
        for (auto it = source.begin(); it != source.end(); ++it) {
            if (it.key() != "type" && it.key() != "fields")
                Fail(path, "unknown key \"" + it.key() + "\" in a component record");
        }
        const std::string typeName = source["type"].get<std::string>();
        ComponentRecord record;
        record.type = ComponentFactory::Find(typeName);
        if (!record.type) Fail(path, "unknown component type \"" + typeName + "\"");
        if (const auto fields = source.find("fields"); fields != source.end()) record.fields = &*fields;
        return record;
    }

    void ReadFields(int node, ComponentRecord& record) {
        // A record without "fields" gets no applies, and its component stays as it was
        // constructed.
        if (!record.fields) return;
        try {
            record.applies = record.type->ReadFields(*record.fields, *this);
        } catch (const ContentError& e) {
            Fail(_data->nodes[static_cast<size_t>(node)].path, record.type->name() + ": " + e.what());
        }
        // The JSON may be gone by the time the template is built, so the pointer is dropped once
        // the applies hold the values.
        record.fields = nullptr;
    }

    std::string _name;
    AssetResolver& _assets;
    TemplateData* _data = nullptr;
};

// Fills an existing root object and creates the rest below it. Entry i of build.objects belongs to
// node i, so indices given out by ResolveNode stay valid here. The root must be in a scene if the
// template has child nodes, as they are created through it.
void Build(const TemplateData& data, GameObject& root) {
    BuildContext build;
    build.objects.reserve(data.nodes.size());
    for (const Node& node : data.nodes) {
        if (node.parent < 0) {
            root.SetName(node.name);
            build.objects.push_back(&root);
        } else {
            // The parent comes earlier in the vector, so its object has already been made and
            // placed.
            Transform* parent = build.objects[static_cast<size_t>(node.parent)]->transform();
            build.objects.push_back(root.scene()->CreateObject(node.name, parent));
        }
        GameObject& object = *build.objects.back();
        // With "rect" present the rectangle decides the placement and "position" is ignored;
        // rotation and scale apply in both cases.
        if (node.rect) {
            RectTransform* rect = object.MakeRect();
            rect->anchorMin = node.rect->anchorMin;
            rect->anchorMax = node.rect->anchorMax;
            rect->pivot = node.rect->pivot;
            rect->anchoredPosition = node.rect->anchoredPosition;
            rect->sizeDelta = node.rect->sizeDelta;
        } else {
            object.transform()->SetLocalPosition(node.position);
        }
        object.transform()->SetLocalRotationZ(node.rotation);
        object.transform()->SetLocalScale(node.scale);
        object.tag = node.tag;
        object.layer = node.layer;
    }
    // Every component exists before any field is set, so references between them resolve in any order.
    std::vector<std::vector<Component*>> made(data.nodes.size());
    for (size_t i = 0; i < data.nodes.size(); ++i) {
        for (const auto& record : data.nodes[i].components) {
            // Added in record order, so made[i][c] is the component of record c when the applies
            // run.
            made[i].push_back(build.objects[i]->AddComponent(record.type->Construct()));
        }
    }
    for (size_t i = 0; i < data.nodes.size(); ++i) {
        const auto& records = data.nodes[i].components;
        for (size_t c = 0; c < records.size(); ++c) {
            for (const auto& apply : records[c].applies) apply(*made[i][c], build);
        }
    }
    // Done last, so no object is switched off here until all components have been added and their
    // fields set.
    for (size_t i = 0; i < data.nodes.size(); ++i) {
        if (!data.nodes[i].active) build.objects[i]->SetActive(false);
    }
}

}  // namespace

// {"asset": "town"} sets the name and leaves the bundle at its default. A value that is not an
// object, an empty object or a lone "bundle" leaves named false and is refused at the end.
AssetReference ParseAssetReference(const json& source) {
    AssetReference reference;
    bool named = false;
    if (source.is_object()) {
        for (auto it = source.begin(); it != source.end(); ++it) {
            if (!it->is_string()) content_detail::Expected("{\"bundle\": text, \"asset\": text}", source);
            if (it.key() == "asset") {
                reference.name = it->get<std::string>();
                named = true;
            } else if (it.key() == "bundle") {
                reference.bundle = it->get<std::string>();
            } else {
                content_detail::Expected("{\"bundle\": text, \"asset\": text}", source);
            }
        }
    }
    if (!named) content_detail::Expected("{\"asset\": name} with an optional \"bundle\"", source);
    return reference;
}

Template ReadDataTemplate(const std::string& name, const nlohmann::json& root, AssetResolver& assets) {
    std::shared_ptr<const TemplateData> data = TemplateReader(name, assets).Read(root);
    // The lambda holds a share of the parsed tree, which therefore outlives the reader and is not
    // parsed again for each build.
    return Template(name, [data](GameObject& object) { Build(*data, object); });
}

Template ReadDataTemplate(const std::string& name, std::string_view text, AssetResolver& assets) {
    // The last argument turns off the parser's exceptions, so bad text gives a discarded value and
    // is reported as a ContentError like other content faults.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) throw ContentError("template \"" + name + "\": not JSON");
    return ReadDataTemplate(name, root, assets);
}

}  // namespace engine
