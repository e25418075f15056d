/*
 * Turns the path that a derived class lists in Trace into a strip with two vertices for each knot.
 * The ramps scale the width and the colour at each knot, and the look supplies the style for the
 * whole strip.
 */
#include "engine/render/effects/Ribbon.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"

namespace Engine {

void Ribbon::Describe(Fields& fields) {
    fields("width", width);
    fields("flat", flat);
    fields("widthAlong", widthAlong);
    fields("colorAlong", colorAlong);
    look.Describe(fields);
}

void Ribbon::Draw(DrawList& list) {
    struct Bench {
        std::vector<Knot> knots;
        std::vector<BatchVertex> vertices;
    };
    auto& [knots, vertices] = PerRun<Bench>();
    // Trace appends, so the list has to be empty before it.
    knots.clear();
    const bool repeats = Trace(knots);
    if (knots.size() < 2) return;

    const View& view = list.GetView();
    const Vec3 normal = flat ? -Up : view.forward;
    vertices.clear();
    for (std::size_t index = 0; index < knots.size(); ++index) {
        const Knot& knot = knots[index];
        // The neighbour's index is held within the list, so at either end one of the two
        // differences is zero.
        const Vec3 arriving = Normalized(knot.position - knots[index == 0 ? 0 : index - 1].position);
        const Vec3 leaving = Normalized(knots[std::min(index + 1, knots.size() - 1)].position - knot.position);
        // The sum of two unit directions points midway between them, which sets the edge evenly
        // across a bend. A width of 0.2 with a factor of 1 moves each vertex 0.1 from the knot.
        const Vec3 side =
            Normalized(glm::cross(normal, arriving + leaving)) * (0.5f * width * widthAlong.At(knot.along));
        const Color32 color = ToColor32(look.color * colorAlong.At(knot.along));
        vertices.push_back({knot.position + side, {knot.u, 0.0f}, color});
        vertices.push_back({knot.position - side, {knot.u, 1.0f}, color});
    }
    // The strip is sorted as one piece, by the depth of its last knot.
    BatchStyle style = look.Style(view.DepthOf(knots.back().position));
    style.repeat = repeats;
    list.AddStrip(style, vertices);
}

} // namespace Engine
