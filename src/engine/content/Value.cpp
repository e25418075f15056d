/*
 * Reads JSON content through light handles: a Value points at one node of a parsed document and
 * may carry a scene object from which references resolve. OfFile keeps the documents in per-run
 * state, so a handle must not outlive EndRun. Item and Member pass the document and scope on to
 * the child, and a read of the wrong kind ends in Fail, which works out the node's path and
 * throws.
 */
#include "engine/content/Value.h"

#include "engine/content/ContentFiles.h"
#include "engine/core/PerRun.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <map>

namespace Engine {

using Json = nlohmann::ordered_json;

struct Value::Document {
    explicit Document(const std::string& name) : file(name + ".json") {
        try {
            root = Json::parse(ContentFiles::Read(file));
        } catch (const Json::exception& error) {
            // JSON errors become a ContentError that names the file; other exceptions from the
            // read pass through unchanged.
            throw ContentError(file, error.what());
        }
    }

    std::string file;
    Json root;
};

namespace {

/// Only errors need a path, so it is searched for then, not carried along.
std::optional<std::string> PathTo(const Json* sought, const Json& from) {
    // Compares addresses, not contents, so equal values in different places stay distinct. In
    // {"a": [5, 7]} the node of the 7 gives "/a/1", and the root gives an empty path.
    if (&from == sought) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        if (const auto rest = PathTo(sought, item.value())) return "/" + item.key() + *rest;
    }
    return std::nullopt;
}

// An ordered_json object stores its members in a vector, so an index reaches one directly and in
// authored order. `index` must be below MemberCount().
const auto& MemberAt(const Json& record, std::size_t index) {
    return *(record.get_ref<const Json::object_t&>().begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace

Value Value::OfFile(const std::string& name) {
    // Parses only when the name is new to the map. Map entries never move, so the pointers in
    // earlier handles survive later insertions.
    const Document& document = PerRun<std::map<std::string, Document>>().try_emplace(name, name).first->second;
    return {document, document.root, nullptr};
}

bool Value::IsNull() const {
    return node->is_null();
}

bool Value::IsNumber() const {
    return node->is_number();
}

bool Value::IsText() const {
    return node->is_string();
}

bool Value::IsList() const {
    return node->is_array();
}

bool Value::IsRecord() const {
    return node->is_object();
}

bool Value::AsBool() const {
    if (!node->is_boolean()) FailExpecting("true or false");
    return node->get<bool>();
}

int Value::AsInt() const {
    // TruncateToInt saturates, so a whole number outside the range of int differs from its
    // conversion and is refused: 3000000000 would become 2147483647. A number written as 2.0 is
    // refused too, because it parses as floating point.
    if (!node->is_number_integer() || TruncateToInt(AsNumber()) != AsNumber()) FailExpecting("a whole number");
    return node->get<int>();
}

double Value::AsNumber() const {
    if (!IsNumber()) FailExpecting("a number");
    return node->get<double>();
}

const std::string& Value::AsText() const {
    if (!IsText()) FailExpecting("a text");
    return node->get_ref<const std::string&>();
}

std::size_t Value::Length() const {
    if (!IsList()) FailExpecting("a list");
    return node->size();
}

Value Value::Item(std::size_t index) const {
    if (index >= Length()) FailExpecting(fmt::format("a list of at least {}", index + 1));
    return {*document, (*node)[index], scope};
}

std::size_t Value::MemberCount() const {
    if (!IsRecord()) FailExpecting("a record");
    return node->size();
}

const std::string& Value::MemberName(std::size_t index) const {
    return MemberAt(*node, index).first;
}

Value Value::Member(std::size_t index) const {
    return {*document, MemberAt(*node, index).second, scope};
}

Value Value::SeenFrom(SceneObject& object) const {
    return {*document, *node, &object};
}

SceneObject& Value::AsObject() const {
    const std::string& path = AsText();
    // A value straight from OfFile has no scope; SeenFrom supplies one.
    if (!scope) Fail("only a template can refer to a scene object");
    if (path == ".") return *scope;
    // The first match on the way up wins, so a nearer object hides one of the same name further
    // out.
    for (Transform* around = &scope->GetTransform(); around; around = around->Parent()) {
        if (around->Object().Name() == path) return around->Object();
        if (Transform* found = around->Find(path)) return found->Object();
    }
    FailExpecting("the name of an object in this template");
}

void Value::Fail(std::string_view problem) const {
    const std::string path = PathTo(node, document->root).value_or("");
    throw ContentError(document->file, fmt::format("at {}: {}", path.empty() ? "/" : path, problem));
}

void Value::FailExpecting(std::string_view expected) const {
    // A list or record is reported by its type alone, which keeps the message short; a simple
    // value is shown as written in JSON, as in "expected a number, found true".
    Fail(fmt::format("expected {}, found {}", expected, node->is_structured() ? node->type_name() : node->dump()));
}

} // namespace Engine
