#include "progression/vendors/CatalogueEntry.h"

#include "engine/content/Fields.h"

namespace Skyhaul {

void CatalogueEntry::Describe(Engine::Fields& fields) {
    fields("isPremium", isPremium);
    fields("price", price, Engine::AtLeast(0));
    fields.Check(prefab && picture, "a template and a picture");
    fields.Check(!Name().empty(), "a file of its own, whose name is its save key");
}

} // namespace Skyhaul
