#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class SceneObject;

/// A place in a JSON content file. Reading it as what it is not throws a `ContentError` that says where and why.
class Value {
public:
    /// The root of "<name>.json", which is parsed once for each run.
    static Value OfFile(const std::string& name);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool AsBool() const;
    int AsInt() const;
    double AsNumber() const;
    const std::string& AsText() const;

    std::size_t Length() const; ///< Of a list.
    Value Item(std::size_t index) const;

    std::size_t MemberCount() const; ///< Of a record, whose members keep their authored order.
    const std::string& MemberName(std::size_t index) const;
    Value Member(std::size_t index) const;

    /// The same place, with references resolved from `object`.
    Value SeenFrom(SceneObject& object) const;
    /// The object that this text names: "." is the object itself; any other name, or path of names, is looked for
    /// below the object, then below its parent, and so on up to the template's root.
    SceneObject& AsObject() const;

    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;

private:
    struct Document;

    Value(const Document& itsDocument, const nlohmann::ordered_json& itsNode, SceneObject* itsScope)
        : document(&itsDocument), node(&itsNode), scope(itsScope) {}

    const Document* document;
    const nlohmann::ordered_json* node;
    SceneObject* scope;
};

} // namespace Engine
