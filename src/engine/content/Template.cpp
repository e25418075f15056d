/*
 * Builds scene objects from template records. Template keeps the whole record and runs a fresh
 * Builder for each copy; the Builder applies nested files and the node's own members to a dormant
 * object, queues component values, and fills them in once all objects exist. The copy is then
 * parented, posed or deactivated as asked, and only after that woken. Describe does one trial
 * build, so that mistakes surface when the template is loaded.
 */
#include "engine/content/Template.h"

#include "engine/animation/Model.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/Fields.h"

namespace Engine {
namespace {

/// Builds in two rounds, all objects and components and then all fields, so that a field can refer to any of them.
class Builder {
public:
    SceneObject& Build(const Value& root) {
        SceneObject& object = SceneObject::CreateDormant("");
        Apply(root, object);
        // Values are filled in the order they were met. If a nested template sets a speed of 2 and
        // the node sets 3, the component is filled twice and ends with 3, while fields that the
        // second leaves out keep their first value.
        for (const auto& [component, values] : unfilled) Fill(*component, values);
        for (const Fields::LeftOut& list : leftOut) list.Check(); // Once every file has had its say.
        return object;
    }

private:
    static constexpr int DeepestNesting = 32;

    /// Later steps override earlier ones, and a node overrides the template that it nests.
    void Apply(const Value& node, SceneObject& object) {
        // The order matters: the nested template, model and mixins lay the ground, then the node's
        // own members change it.
        Fields fields(node);
        if (const auto nested = fields.Take("template")) Nest(*nested, object);
        if (const auto model = fields.Take("model")) Expand(*model, object);
        if (const auto mixins = fields.Take("mixins")) MixIn(*mixins, object);
        ApplyIdentity(fields, object);
        ApplyPose(fields, object.GetTransform());
        if (const auto components = fields.Take("components")) AddComponents(*components, object);
        if (const auto children = fields.Take("children")) AddChildren(*children, object);
        // Last, because an override may name an object that any of the steps above has just made.
        if (const auto overrides = fields.Take("overrides")) Override(*overrides, object);
        fields.RejectUnknown();
    }

    void Nest(const Value& name, SceneObject& object) {
        // Counts the files open inside one another, so a template that leads back to itself stops
        // at the 33rd level instead of exhausting the stack.
        if (++nesting > DeepestNesting) name.Fail("the template nests itself");
        try {
            Apply(Value::OfFile(name.AsText()), object);
        } catch (const MissingFile& missing) {
            // Reports the missing file at the value that named it.
            name.Fail(missing.what());
        }
        // Leaves the count at the current depth, so forty mixins side by side are still only one
        // level deep.
        --nesting;
    }

    static void Expand(const Value& name, SceneObject& object) {
        Asset<Model> model;
        Read(name, model);
        if (model) model->Expand(object);
    }

    /// Files that add to what is there by then, such as a ragdoll for any model with the same bones.
    void MixIn(const Value& names, SceneObject& object) {
        for (std::size_t index = 0; index < names.Length(); ++index) Nest(names.Item(index), object);
    }

    static void ApplyIdentity(Fields& fields, SceneObject& object) {
        // Each property is touched only when the node gives it, so what a nested template has set
        // survives.
        if (const auto name = fields.Take("name")) object.SetName(name->AsText());
        if (const auto active = fields.Take("active")) object.SetActive(active->AsBool());
        if (const auto layer = fields.Take("layer")) object.SetLayer(ReadLayer(*layer));
        if (const auto tag = fields.Take("tag")) {
            if (!Layers::IsTag(tag->AsText())) tag->FailExpecting("a tag of layers.json");
            object.SetTag(tag->AsText());
        }
    }

    static void ApplyPose(Fields& fields, Transform& transform) {
        // Starts from the pose so far, so a node that gives only a position keeps the rotation and
        // scale of its template.
        Vec3 position = transform.LocalPosition();
        Quat rotation = transform.LocalRotation();
        Vec3 scale = transform.LocalScale();
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
        transform.SetLocalPose(position, rotation, scale);
    }

    void AddComponents(const Value& components, SceneObject& object) {
        for (std::size_t index = 0; index < components.MemberCount(); ++index) {
            const Value values = components.Member(index).SeenFrom(object);
            const ComponentTypes::Type* type = ComponentTypes::Find(components.MemberName(index));
            if (!type) values.Fail("unknown component");
            // The component is made now but its values wait, since they may refer to objects that
            // later steps create.
            unfilled.emplace_back(&FindOrAdd(*type, object), values);
        }
    }

    static Component& FindOrAdd(const ComponentTypes::Type& type, SceneObject& object) {
        for (const auto& owned : object.Components()) {
            // Compares the exact type, so a component of a derived class does not count as a
            // match. Finding an existing one lets several files describe the same component
            // without adding it twice.
            if (Component& component = *owned; typeid(component) == *type.identity) return component;
        }
        return object.AddComponent(type.make());
    }

    void AddChildren(const Value& children, SceneObject& object) {
        for (std::size_t index = 0; index < children.Length(); ++index) {
            // Each item makes a new child, even when one of that name is there already; changing
            // an existing one is the work of "overrides".
            Apply(children.Item(index), SceneObject::Create("", &object.GetTransform()));
        }
    }

    void Override(const Value& overrides, SceneObject& object) {
        for (std::size_t index = 0; index < overrides.MemberCount(); ++index) {
            Transform* target = object.GetTransform().Find(overrides.MemberName(index));
            if (!target) overrides.Member(index).Fail("there is no such object to override");
            // An override is a full node, so it can also add components and children to its
            // target.
            Apply(overrides.Member(index), target->Object());
        }
    }

    void Fill(Component& component, const Value& values) {
        Fields fields(values);
        // Taken here, before the component describes its own fields, or RejectUnknown would refuse
        // it.
        if (const auto enabled = fields.Take("enabled")) component.SetEnabled(enabled->AsBool());
        component.Describe(fields);
        fields.RejectUnknown();
        // Not checked yet, because a later entry for the same component may still bring the list.
        std::ranges::move(fields.TakeLeftOut(), std::back_inserter(leftOut));
    }

    std::vector<std::pair<Component*, Value>> unfilled;
    std::vector<Fields::LeftOut> leftOut;
    int nesting = 0;
};

} // namespace

void Template::Describe(Fields& fields) {
    // Kept whole, since every copy is built from it anew.
    source = fields.TakeWhole();
    SceneObject& trial = Builder().Build(*source);
    // Read from the built object because the name may come from a nested template.
    name = trial.Name();
    trial.DestroyNow();
}

SceneObject& Template::Instantiate(Transform* parent) const {
    SceneObject& copy = BuildUnder(parent);
    copy.Wake();
    return copy;
}

SceneObject& Template::Instantiate(const Vec3& position, const Quat& rotation, Transform* parent) const {
    SceneObject& copy = BuildUnder(parent);
    // Set before Wake, so that the object is already in place when it wakes.
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    copy.Wake();
    return copy;
}

SceneObject& Template::InstantiateInactive(Transform* parent) const {
    SceneObject& copy = BuildUnder(parent);
    // Overrides whatever "active" the template gives, and comes before Wake so that the copy does
    // not wake as active.
    copy.SetActive(false);
    copy.Wake();
    return copy;
}

SceneObject& Template::BuildUnder(Transform* parent) const {
    // Describe must have run first; without a source this throws.
    SceneObject& copy = Builder().Build(source.value());
    copy.GetTransform().SetParent(parent, false);
    return copy;
}

} // namespace Engine
