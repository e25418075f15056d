/*
 * Passes the filter's mesh to Fields under the name "mesh".
 */
#include "engine/render/MeshFilter.h"

#include "engine/content/Fields.h"
#include "engine/render/Mesh.h"

namespace Engine {

void MeshFilter::Describe(Fields& fields) {
    fields("mesh", mesh);
}

} // namespace Engine
