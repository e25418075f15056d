/*
 * Keeps the run's table from component names to their types, filled by Register and searched by
 * Find.
 */
#include "engine/content/ComponentTypes.h"

#include "engine/core/PerRun.h"

#include <unordered_map>

namespace Engine::ComponentTypes {

using Table = std::unordered_map<std::string_view, Type>;

void Register(std::string_view name, Type type) {
    // A name registered again takes the newer type. The table keeps only a view, so the name's
    // characters must outlive it.
    PerRun<Table>().insert_or_assign(name, type);
}

const Type* Find(std::string_view name) {
    const Table& table = PerRun<Table>();
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace Engine::ComponentTypes
