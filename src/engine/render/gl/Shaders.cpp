/*
 * Holds the renderer's GLSL as text and pairs a vertex with a fragment stage for each Shader. One
 * mesh vertex stage serves seven shaders: the #define lines from SourceOf switch its blocks and
 * outputs on, and the fragment stage gets the same lines so that its inputs match. Attribute
 * locations and uniform names are a contract with MeshPass and Programs, which set them by number
 * and by name.
 */
#include "engine/render/gl/Shaders.h"

// Colours stay sRGB-encoded from the vertex to the screen. The encoding is close to a power law, so the product of two
// encoded colours is the encoded product of the linear ones: the light is right, and no pixel pays for a pow().
// Everything that is blended has premultiplied alpha.

namespace Engine::Gl {
namespace {

constexpr std::string_view MeshVertexStage = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 hullNormal;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 uv;
layout(location = 5) in mat3x4 toWorld;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 emission;
layout(location = 10) in vec4 textureWindow;

uniform mat4 toClip;
uniform mat4 toShadowMap;
uniform vec3 toSun;
uniform vec3 gaze;
uniform float outlineWidth;

#if defined(LIT) || defined(UNLIT) || defined(WATER)
out vec4 albedo;
#endif
#if defined(LIT) || defined(UNLIT)
out vec4 glow; // Emission, and the rim in w.
#endif
#if defined(LIT) || defined(WATER)
out vec4 sunlight; // The place in the shadow map, and N.L in w.
#endif
#if defined(TEXTURED) || defined(WATER)
out vec2 place;
#endif

vec3 TurnToWorld(vec3 direction) {
    vec3 scaleSquared = (toWorld[0] * toWorld[0] + toWorld[1] * toWorld[1] + toWorld[2] * toWorld[2]).xyz;
    vec3 turned = vec4(direction / max(scaleSquared, 1e-10), 0.0) * toWorld;
    return turned * inversesqrt(dot(turned, turned) + 1e-20);
}

void main() {
    vec3 world = vec4(position, 1.0) * toWorld;
#ifdef OUTLINE
    // Thins on a thing that shrinks away, and in a close-up.
    float width = outlineWidth * min(min(length(toWorld[1].xyz) * 2.0, 1.0), 0.3 + (toClip * vec4(world, 1.0)).w * 0.025);
    // Stepping back keeps it out of small creases; at the feet it must not sink into the ground.
    float lowest = min(world.y, 0.0) + 0.015;
    world += (TurnToWorld(hullNormal) + gaze * clamp(world.y * 5.0 - 0.5, 0.0, 1.5)) * width;
    world.y = max(world.y, lowest);
#endif
    gl_Position = toClip * vec4(world, 1.0);

#if defined(LIT) || defined(UNLIT) || defined(WATER)
    albedo = color * tint;
#endif
#ifdef LIT
    vec3 facing = TurnToWorld(normal);
    float grazing = 1.0 - clamp(-dot(facing, gaze), 0.0, 1.0);
    glow = vec4(emission.rgb, 0.19 * grazing * grazing * grazing);
    // A slope looks up its shadow a little way off, so that the soft filter does not find the slope itself.
    vec3 lifted = world + facing * (0.07 * min(4.0 - 4.0 * facing.y, 1.0));
    sunlight = vec4((toShadowMap * vec4(lifted, 1.0)).xyz * 0.5 + 0.5, dot(facing, toSun));
#endif
#ifdef UNLIT
    glow = vec4(emission.rgb, 0.0);
#endif
#ifdef TEXTURED
    place = uv * textureWindow.xy + textureWindow.zw;
#endif
#ifdef WATER
    sunlight = vec4((toShadowMap * vec4(world, 1.0)).xyz * 0.5 + 0.5, 1.0);
    place = world.xz;
#endif
}
)";

// Only depth is wanted, and the rasteriser writes that by itself.
constexpr std::string_view ShadowFragment = "void main() {}";

constexpr std::string_view OutlineFragment = R"(
out vec4 pixel;

void main() {
    pixel = vec4(0.227, 0.125, 0.220, 1.0);
}
)";

// albedo.a is multiplied in at the end because the vertex colour is not premultiplied while the
// texture is: white with alpha 0.5 on a white texel with alpha 0.5, stored as 0.5, gives 1 * 0.5 *
// 0.5 = 0.25 for colour and alpha alike. Full shadow uses Ramp(0.0), the tone of a surface turned
// away from the sun, so a shadow cast on such a surface changes nothing. A light of 0.15 lies
// halfway from shade to halfTone.
constexpr std::string_view SurfaceFragment = R"(
in vec4 albedo;
in vec4 glow;
out vec4 pixel;

#ifdef TEXTURED
uniform mediump sampler2DArray picture;
in vec2 place;
#endif

#ifdef LIT
uniform highp sampler2DShadow shadowMap;
uniform vec2 shadowTexel;
in vec4 sunlight;

float SunshineAt(vec2 texels) {
    return texture(shadowMap, sunlight.xyz + vec3(texels * shadowTexel, 0.0));
}

// Three look-ups are the fewest that soften an edge whichever way it runs.
float Sunshine() {
    return (SunshineAt(vec2(0.72, 0.19)) + SunshineAt(vec2(-0.53, 0.53)) + SunshineAt(vec2(-0.19, -0.72))) / 3.0;
}

// In linear light: (0.44, 0.48, 0.70) at 0, (0.84, 0.79, 0.80) at 0.3 and (1.08, 1.02, 0.93) at 0.85.
vec3 Ramp(float light) {
    const vec3 shade = vec3(0.689, 0.716, 0.850);
    const vec3 halfTone = vec3(0.924, 0.898, 0.904);
    const vec3 sun = vec3(1.036, 1.009, 0.968);
    return shade + (halfTone - shade) * clamp(light / 0.3, 0.0, 1.0) +
           (sun - halfTone) * clamp((light - 0.3) / 0.55, 0.0, 1.0);
}
#endif

void main() {
    vec4 color = albedo;
#ifdef TEXTURED
    color *= texture(picture, vec3(place, 0.0));
#endif
#ifdef LIT
    color.rgb *= mix(Ramp(0.0), Ramp(sunlight.w), Sunshine()) + glow.w;
#endif
    pixel = vec4(color.rgb * albedo.a + glow.rgb * color.a, color.a);
}
)";

// The output is opaque; albedo.a only steers the shallows and the foam. In Sparkle a dash has its
// centre between 0.22 and 0.78 of its cell and reaches at most 1 / 4.8 = 0.21 sideways, so the
// cell's edge never cuts it off. It shows for half of a cycle of 5 units of time. Surf is solid
// once lapping reaches 0.84. The rings fade in between 0.3 and 0.5, and as time grows each moves
// to a smaller lapping, away from the shore.
constexpr std::string_view WaterFragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform float time;
in vec4 albedo; // The alpha is the nearness to the shore.
in vec4 sunlight;
in vec2 place;
out vec4 pixel;

// Like a sine from -1 to 1 with a period of 1, at a fraction of the cost.
vec4 Waves(vec4 phase) {
    vec4 t = abs(fract(phase) * 2.0 - 1.0);
    return t * t * (6.0 - 4.0 * t) - 1.0;
}

// Each cell of a drifting grid holds one dash of light, which swells and fades at its own time.
float Sparkle(vec2 point) {
    vec2 grid = point * vec2(0.42, 0.8);
    grid.x += floor(grid.y) * 0.37 + time * 0.05;
    vec3 random = fract(floor(grid).xyx * vec3(0.1031, 0.1030, 0.0973));
    random += dot(random, random.yxz + 33.33);
    random = fract((random.xxy + random.yzz) * random.zyx);
    float size = 1.0 - abs(fract(time * 0.2 + random.z) - 0.5) * 4.0;
    vec2 offset = (fract(grid) - 0.22 - random.xy * 0.56) * vec2(4.8, 19.0);
    return clamp((size - dot(offset, offset)) * 2.5, 0.0, 0.8);
}

void main() {
    vec4 swell = Waves(place.x * vec4(0.13, -0.09, 0.31, -0.43) + place.y * vec4(0.07, 0.17, -0.37, -0.23) +
                       time * vec4(0.09, 0.07, 0.19, 0.23));
    vec2 bent = place + swell.xy * 0.7 + swell.wz * 0.16;
    vec4 ripple = Waves(bent.x * vec4(0.21, -0.17, 0.05, 0.37) + bent.y * vec4(0.19, 0.27, -0.41, -0.11) +
                        time * vec4(0.05, -0.04, 0.06, 0.03));
    float crests = dot(ripple, vec4(1.0, 1.0, 1.0, 0.4));

    // Pale patches out at sea, and a net of light in the shallows.
    float shore = albedo.a;
    vec3 color = albedo.rgb + vec3(0.05, 0.055, 0.025) * clamp(crests * 5.0 - 3.5, 0.0, 1.0);
    color += vec3(0.10, 0.07, 0.04) * shore * clamp(1.0 - abs(crests) * 4.0, 0.0, 1.0);

    // A band of surf, and lines of foam that roll away from it.
    float lapping = shore + (swell.z + swell.w) * 0.022 + swell.x * 0.02;
    float surf = clamp((lapping - 0.82) * 50.0, 0.0, 1.0);
    float ring = abs(fract(lapping * 3.0 + time * 0.2) - 0.5);
    float rings = clamp((lapping * 0.2 - 0.035 - ring) * 24.0, 0.0, 0.85) * clamp(lapping * 5.0 - 1.5, 0.0, 1.0);
    color = mix(color, vec3(0.97, 1.0, 1.0), max(max(surf, rings), Sparkle(place)));
    pixel = vec4(color * mix(vec3(0.76, 0.83, 0.93), vec3(1.0), texture(shadowMap, sunlight.xyz)), 1.0);
}
)";

constexpr std::string_view BatchVertexStage = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 uv; // With the layer in z.
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec3 place;
out vec4 tint;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    place = uv;
    tint = color;
}
)";

// The product is written without the multiplication by alpha that SurfaceFragment does, so it is
// premultiplied only if the vertex colours are.
constexpr std::string_view BatchFragment = R"(
uniform mediump sampler2DArray picture;
in vec3 place;
in vec4 tint;
out vec4 pixel;

void main() {
    // The bias keeps text and icons on the sharper of two mip levels.
    pixel = tint * texture(picture, place, -0.55);
}
)";

// gl_VertexID alone yields the corners (-1, -1), (3, -1) and (-1, 3): one triangle that covers the
// whole screen without a vertex buffer. It takes a draw of three vertices.
constexpr std::string_view SmoothVertexStage = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

// Anti-aliasing: finds the edge through each pixel and blurs along it. On a software rasteriser this costs a sixth of
// what multisampling does.
constexpr std::string_view SmoothFragment = R"(
uniform sampler2D picture;
out vec4 pixel;

vec3 Near(vec2 pixels) {
    return texture(picture, (gl_FragCoord.xy + pixels) / vec2(textureSize(picture, 0))).rgb;
}

void main() {
    const vec3 luma = vec3(0.3, 0.59, 0.11);
    float rising = dot(Near(vec2(0.5, 0.5)) - Near(vec2(-0.5, -0.5)), luma);
    float falling = dot(Near(vec2(0.5, -0.5)) - Near(vec2(-0.5, 0.5)), luma);
    vec2 along = vec2(rising - falling, -rising - falling);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.06), -3.0, 3.0) * 0.3;
    pixel = vec4(0.5 * (Near(along) + Near(-along)), 1.0);
}
)";

} // namespace

ShaderSource SourceOf(Shader shader) {
    switch (shader) {
    case Shader::Shadow: return {"\n", MeshVertexStage, ShadowFragment};
    case Shader::Lit: return {"#define LIT\n", MeshVertexStage, SurfaceFragment};
    case Shader::LitTextured: return {"#define LIT\n#define TEXTURED\n", MeshVertexStage, SurfaceFragment};
    case Shader::Unlit: return {"#define UNLIT\n", MeshVertexStage, SurfaceFragment};
    case Shader::UnlitTextured: return {"#define UNLIT\n#define TEXTURED\n", MeshVertexStage, SurfaceFragment};
    case Shader::Outline: return {"#define OUTLINE\n", MeshVertexStage, OutlineFragment};
    case Shader::Water: return {"#define WATER\n", MeshVertexStage, WaterFragment};
    // On a horizontal edge with a brightness step d, rising is d and falling is -d, so along
    // becomes (2d, 0) and runs with the edge. A step of 0.05 puts the samples 0.1 / 0.06 * 0.3 =
    // 0.5 pixels to either side, and the clamp stops them at 0.9.
    case Shader::Smooth: return {"\n", SmoothVertexStage, SmoothFragment};
    // Stands for Shader::Batch.
    default: return {"\n", BatchVertexStage, BatchFragment};
    }
}

} // namespace Engine::Gl
