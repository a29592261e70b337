/*
 * Builds a tree of objects from authored data in two passes. Shape creates objects and components,
 * a template before its overrides, and queues the components' fields; ReadFields then reads the
 * queue, when the objects that a field may name already exist. In that second pass a component's
 * Read reaches the static SceneReferences functions, which find the running Builder through a
 * static pointer and search outwards from the object being read. The root is inactive until both
 * passes are done, so that no Awake meets half-read fields.
 */
#include "engine/scene/scene_template.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/scene/scene.h"

namespace {

constexpr int DEEPEST_TEMPLATE_CHAIN = 32;

/// Splits "left<separator>right"; without the separator the right is empty.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string_view::npos ? "" : text.substr(at + 1)};
}

/// One instantiation: first all objects and components, then their fields, so that any may refer to any other.
class Builder {
public:
    static inline const Builder* current = nullptr;

    // Builders nest like a stack: one begun while another runs becomes the current one, and its
    // destructor hands the place back, also when an exception ends it.
    Builder() : outer(std::exchange(current, this)) {}
    ~Builder() { current = outer; }

    /// Answers whether the object is to be active.
    bool Shape(SceneObject& object, const Data& data, bool active, int depth = 0) {
        if (depth > DEEPEST_TEMPLATE_CHAIN) data.Fail("the template contains itself");
        if (const Data base = data["template"]; base.Exists()) {
            const Data source = Assets::Follow(base);
            // The template goes first, so that what is read from this data below overrides it. The
            // raised depth is also handed to the children, so a template that holds itself in a
            // child is caught as well.
            active = Shape(object, source.With(data["with"], source["parameters"]), active, ++depth);
        }
        data.Read("name", object.Name);
        data.Read("tag", object.Tag);
        data.Read("layer", object.Layer);
        data.Read("position", object.LocalPosition);
        data.Read("active", active);
        ReadTurnAndScale(object, data);

        for (const auto& [key, fields] : data["components"].Members()) AddComponent(object, key, fields);

        // A copy, taken before the loop adds children: an entry can match what came from the
        // template, but not an earlier entry of the same list. Two new entries named "Chair"
        // therefore make two objects.
        const std::vector<SceneObject*> inherited = object.Children();
        for (const Data& childData : data["children"].Items()) {
            std::string name;
            childData.Read("name", name);
            const auto same = std::ranges::find(inherited, name, &SceneObject::Name);
            SceneObject& child = name.empty() || same == inherited.end() ? *Scene::Create(name, &object) : **same;
            // Passing IsActive lets an override that doesn't mention "active" keep the template's
            // choice.
            child.SetActive(Shape(child, childData, child.IsActive(), depth));
        }
        return active;
    }

    void ReadFields() {
        // A component that a template gives and its user overrides is queued twice, the template's
        // fields first, so the later read wins.
        for (const auto& [component, fields] : unread) {
            reader = &component->Object();
            if (const Data enabled = fields["enabled"]; enabled.Exists()) component->SetEnabled(enabled.As<bool>());
            component->Read(fields);
        }
    }

    static const Builder& Current(const Data& field) {
        if (!current || !current->reader) field.Fail("only a component can refer to the scene");
        return *current;
    }

    /// The first answer of `search` for the reader's object, its parent and so on up to the whole scene.
    template <class Search>
    auto Outwards(Search search) const {
        for (SceneObject* scope = reader; scope; scope = scope->Parent()) {
            if (auto found = search(*scope)) return found;
        }
        return search(Scene::Root());
    }

    SceneObject& FindObject(const Data& field, std::string_view path) const {
        auto [name, rest] = Split(path, '/');
        Ref<SceneObject> object = name == "." ? Ref<SceneObject>(reader) : Outwards([name = name](SceneObject& scope) {
            return scope.Name == name ? Ref<SceneObject>(&scope) : scope.Find(name);
        });
        // "Table/Cup" takes the nearest Table, then the first Cup at any depth below it, as Find
        // isn't limited to direct children.
        while (object && !rest.empty()) {
            std::tie(name, rest) = Split(rest, '/');
            object = object->Find(name);
        }
        if (!object) field.Fail(fmt::format("there is no object \"{}\"", path));
        return *object;
    }

    Component& FindComponent(const Data& field, std::string_view reference, const SceneReferences::Filter& fits) const {
        const auto [path, label] = Split(reference, ':');
        for (const auto& component : FindObject(field, path).Components()) {
            if (fits(*component) && (label.empty() || LabelOf(*component) == label)) return *component;
        }
        field.Fail(fmt::format("\"{}\" has no component of the kind that is needed here", reference));
    }

private:
    static void ReadTurnAndScale(SceneObject& object, const Data& data) {
        if (const Data rotation = data["rotation"]; rotation.IsNumber()) {
            object.LocalRotation.z = rotation.As<float>();
        } else {
            data.Read("rotation", object.LocalRotation);
        }
        if (const Data scale = data["scale"]; scale.IsNumber()) {
            object.LocalScale = Vec3(scale.As<float>());
        } else {
            data.Read("scale", object.LocalScale);
        }
    }

    void AddComponent(SceneObject& object, const std::string& key, const Data& fields) {
        // The key includes the label, so "Type:Label" in an override finds the template's
        // component again. A new key yields null here and has its component created.
        Component*& component = components[{&object, key}];
        if (!component) {
            const std::string_view type = Split(key, ':').first;
            auto created = ComponentRegistry::Create(type);
            if (!created) fields.Fail(fmt::format("there is no component type \"{}\"", type));
            component = &object.Add(std::move(created));
        }
        unread.emplace_back(component, fields);
    }

    // The answer is a view into a key of the map, so it must not outlive the builder. A component
    // that this builder did not add has an empty label.
    std::string_view LabelOf(const Component& component) const {
        for (const auto& [key, candidate] : components) {
            if (candidate == &component) return Split(key.second, ':').second;
        }
        return {};
    }

    const Builder* outer;
    SceneObject* reader = nullptr;
    std::map<std::pair<const SceneObject*, std::string>, Component*> components;
    std::vector<std::pair<Component*, Data>> unread;
};

Ref<SceneObject> Build(const Data& source, SceneObject* parent, bool wake) {
    const Ref<SceneObject> root = Scene::Create("", parent);
    root->SetActive(false);
    try {
        Builder builder;
        const Data defaults = source["parameters"];
        // An object authored as inactive stays so even for Instantiate, and InstantiateAsleep
        // passes false, which nothing here can raise. The root has no user to give it a "with", so
        // its parameters take their defaults.
        wake &= builder.Shape(*root, defaults.Exists() ? source.With({}, defaults) : source, true);
        builder.ReadFields();
    } catch (const DataError& failure) {
        Log::Error("{}", failure.what());
        root->Destroy();
        return nullptr;
    }
    // The builder's scope has closed, so the Awakes that this sets off run with all fields read
    // and the former builder current again.
    root->SetActive(wake);
    return root;
}

} // namespace

Ref<SceneObject> SceneTemplate::Instantiate(SceneObject* parent) const {
    return Build(source, parent, true);
}

Ref<SceneObject> SceneTemplate::InstantiateAsleep(SceneObject* parent) const {
    return Build(source, parent, false);
}

Ref<SceneObject> SceneReferences::FindObject(const Data& field) {
    return &Builder::Current(field).FindObject(field, field.As<std::string>());
}

Component& SceneReferences::FindComponent(const Data& field, const Filter& fits) {
    return Builder::Current(field).FindComponent(field, field.As<std::string>(), fits);
}

SceneReferences::Listener SceneReferences::FindListener(const Data& field) {
    // Must outlive name and object, which are views into it.
    const auto text = field.As<std::string>();
    const auto [name, object] = Split(text, '@');
    const ComponentRegistry::Method* method = ComponentRegistry::FindMethod(name);
    if (!method) field.Fail(fmt::format("there is no method \"{}\"", name));

    const Builder& builder = Builder::Current(field);
    if (!object.empty()) return {builder.FindComponent(field, object, method->IsOf), method->Call};

    // The reader's object and all below it are searched first, then its parent's whole subtree,
    // and so on up.
    Component* nearest = builder.Outwards([method](SceneObject& scope) -> Component* {
        for (const auto& component : scope.GetAllInChildren<Component>()) {
            if (method->IsOf(*component)) return component;
        }
        return nullptr;
    });
    if (!nearest) field.Fail(fmt::format("no component has \"{}\"", name));
    return {*nearest, method->Call};
}
