/*
 * Walks a template's JSON depth first and gathers the texts of its "model" members, entering the
 * file that a "template" member names at the point where it is met. One Search carries the visited
 * names and the result through the whole recursion.
 */
#include "engine/content/TemplateModels.h"

#include "engine/content/Value.h"

#include <algorithm>
#include <set>

namespace Engine {
namespace {

struct Search {
    void Look(const Value& value) {
        if (value.IsList()) {
            for (std::size_t index = 0; index < value.Length(); ++index) Look(value.Item(index));
        } else if (value.IsRecord()) {
            for (std::size_t index = 0; index < value.MemberCount(); ++index)
                LookAtMember(value.MemberName(index), value.Member(index));
        }
    }

    void LookAtMember(const std::string& name, const Value& member) {
        if (!member.IsText()) return Look(member);
        // The insert succeeds only for a name not met before, so a template used twice is searched
        // once.
        if (name == "template" && templates.insert(member.AsText()).second) Look(Value::OfFile(member.AsText()));
        if (name == "model" && std::ranges::find(models, member.AsText()) == models.end())
            models.push_back(member.AsText());
    }

    std::set<std::string> templates;
    std::vector<std::string> models;
};

} // namespace

std::vector<std::string> ModelsOfTemplate(const std::string& name) {
    Search search;
    // Counting the starting template as visited ends the recursion when an inner template leads
    // back to it.
    search.templates.insert(name);
    search.Look(Value::OfFile(name));
    return search.models;
}

} // namespace Engine
