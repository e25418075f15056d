/*
 * Turns the bytes of a binary glTF file into a `Model` of nodes, meshes and clips. `ReadGltf`
 * parses the bytes, walks the scene's nodes for their poses and meshes, and then reads each
 * animation into tracks, one for each node name. Accessor data goes through `ReadList`, which
 * checks its bounds and converts it to floats; whatever has a direction in space is then mirrored
 * to suit the game's axes. A broken requirement throws `std::runtime_error`, so the caller gets a
 * whole model or none.
 */
#include "engine/animation/GltfFile.h"

#include "engine/render/Mesh.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace Engine {
namespace {

// Bytes: a chunk of a binary glTF file opens with its length and its type, four bytes each.
constexpr std::size_t ChunkHeaderSize = 8;
constexpr float RestTolerance = 1e-4f; ///< Exporters round; a key this near to another counts as the same.

void Require(bool condition, std::string_view complaint) {
    if (!condition) {
        throw std::runtime_error(std::string(complaint));
    }
}

template <class Item>
const Item& Entry(const std::vector<Item>& items, int index, std::string_view kind) {
    // tinygltf gives an absent reference the index -1, so this also refuses things left out. The
    // sign is tested first, because the cast would turn -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
        throw std::runtime_error(fmt::format("there is no {} {}", kind, index));
    }
    return items[static_cast<std::size_t>(index)];
}

// glTF is right-handed and the game is left-handed: x is mirrored.
Vec3 Mirrored(const Vec3& vector) {
    return {-vector.x, vector.y, vector.z};
}

Quat MirroredRotation(const Vec4& xyzw) {
    // Mirroring x keeps the turn about x and reverses those about y and z, hence the two signs.
    // glTF puts w last, while the constructor takes it first. Normalizing removes what rounding in
    // the file has done to the length.
    return glm::normalize(Quat(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z));
}

Mat4 Mirrored(Mat4 matrix) {
    // The same as mirroring before and after the matrix: the first row and the first column change
    // sign, and their shared element, changed twice, stays. The x of the translation,
    // `matrix[3][0]`, is among those that change.
    for (int i = 1; i < 4; ++i) {
        matrix[0][i] = -matrix[0][i];
        matrix[i][0] = -matrix[i][0];
    }
    return matrix;
}

template <class Value>
bool AreAlike(const Value& a, const Value& b) {
    const Value difference = a + -b;
    // Compares squares and so needs no root. Vectors that differ by 0.00005 in one component are
    // alike, by 0.0002 they are not.
    return glm::dot(difference, difference) < RestTolerance * RestTolerance;
}

bool AreSame(const Vec3& a, const Vec3& b) {
    return AreAlike(a, b);
}

bool AreSame(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, and exporters may write either.
    return AreAlike(a, b) || AreAlike(a, -b);
}

/// Where an accessor's elements lie.
struct Elements {
    const unsigned char* first;
    std::size_t count;
    std::size_t stride; ///< Bytes.
    std::size_t width;  ///< Numbers in each.
    bool normalized;
};

/// Turns the numbers into floats, and puts each element `pitch` bytes after the one before.
template <class Stored>
void ReadNumbers(const Elements& elements, std::byte* out, std::size_t pitch) {
    // A normalized integer is a fraction of its type's largest value: the byte 51 becomes 51 / 255
    // = 0.2.
    const float unit = elements.normalized ? static_cast<float>(std::numeric_limits<Stored>::max()) : 1.0f;
    bool finite = true;
    for (std::size_t element = 0; element < elements.count; ++element) {
        for (std::size_t i = 0; i < elements.width; ++i) {
            Stored stored;
            // Copied bytewise, because the buffer need not be aligned for the type.
            std::memcpy(&stored, elements.first + element * elements.stride + i * sizeof stored, sizeof stored);
            const float number = static_cast<float>(stored) / unit;
            finite &= std::isfinite(number);
            // Where `pitch` is wider than the element, the bytes beyond it are left as the caller
            // filled them.
            std::memcpy(out + element * pitch + i * sizeof number, &number, sizeof number);
        }
    }
    Require(finite, "an accessor holds something that is not a number");
}

using NumberReader = void (*)(const Elements&, std::byte*, std::size_t);

NumberReader ReaderOf(int componentType) {
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumbers<float>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumbers<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumbers<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumbers<std::uint32_t>;
    // Signed integers end here too: just floats and the three unsigned types are read.
    default: throw std::runtime_error("an accessor holds an unsupported kind of number");
    }
}

/// Reads a list of floats, vectors or matrices. What an element lacks (a colour's alpha) is 1.
template <class Value>
std::vector<Value> ReadList(const tinygltf::Model& file, int index) {
    const auto& accessor = Entry(file.accessors, index, "accessor");
    const auto& view = Entry(file.bufferViews, accessor.bufferView, "buffer view");
    const auto& buffer = Entry(file.buffers, view.buffer, "buffer").data;
    // Found before the size is asked for, so that an unsupported type has already thrown and the
    // size below is that of a known one.
    const NumberReader read = ReaderOf(accessor.componentType);
    const auto numberSize =
        static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType)));
    const auto width =
        static_cast<std::size_t>(tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)));
    const std::size_t size = width * numberSize;
    // A view that gives no stride has 0, which means tightly packed: three floats then lie 12
    // bytes apart, while a given stride of 16 is kept.
    const std::size_t stride = std::max(view.byteStride, size);
    // An element may be narrower than `Value`, as a colour without alpha is, but never wider, or
    // `ReadNumbers` would write past the end of the list.
    Require(width * sizeof(float) <= sizeof(Value) && !accessor.sparse.isSparse, "an accessor is of the wrong type");
    // Each subtraction follows the comparison that keeps it from wrapping below zero. Three
    // elements of 12 bytes need 36, so a view of 40 bytes with an offset of 4 just holds them.
    // Because the count must be above 0, a list is never empty, and callers rely on that when they
    // use `back()` or `values[0]`.
    Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset &&
                accessor.count > 0 && accessor.count <= view.byteLength && accessor.byteOffset <= view.byteLength &&
                (accessor.count - 1) * stride + size <= view.byteLength - accessor.byteOffset,
            "an accessor reaches outside its buffer");

    std::vector<Value> list(accessor.count, Value(1.0f));
    read({&buffer[view.byteOffset + accessor.byteOffset], accessor.count, stride, width, accessor.normalized},
         reinterpret_cast<std::byte*>(list.data()), sizeof(Value));
    return list;
}

template <class Value>
std::vector<Value> ReadAttribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive, const char* name) {
    const auto found = primitive.attributes.find(name);
    // An attribute that the mesh lacks is no error and gives an empty list, unlike one that points
    // to a bad accessor.
    return found == primitive.attributes.end() ? std::vector<Value>() : ReadList<Value>(file, found->second);
}

std::vector<Vec3> Mirrored(std::vector<Vec3> vectors) {
    for (Vec3& vector : vectors) {
        vector = Mirrored(vector);
    }
    return vectors;
}

/// Turned over, because mirroring has turned them inside out.
std::vector<std::uint32_t> ReadTriangles(const tinygltf::Model& file, int accessor, std::size_t vertexCount) {
    // A mesh without indices passes -1 here and is refused by `Entry`, so only indexed meshes
    // load.
    const auto numbers = ReadList<float>(file, accessor);
    std::vector<std::uint32_t> indices;
    indices.reserve(numbers.size());
    for (const float index : numbers) {
        // Checked while still a float, before the cast to an unsigned number.
        Require(index >= 0.0f && index < static_cast<float>(vertexCount), "a triangle names a missing vertex");
        indices.push_back(static_cast<std::uint32_t>(index));
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Swapping two corners reverses the winding: 0, 1, 2 becomes 0, 2, 1.
        std::swap(indices[i + 1], indices[i + 2]);
    }
    return indices;
}

void ReadSkin(const tinygltf::Model& file, const tinygltf::Primitive& primitive, const tinygltf::Skin& skin,
              MeshData& data) {
    const auto inverseBindPoses = ReadList<Mat4>(file, skin.inverseBindMatrices);
    Require(inverseBindPoses.size() == skin.joints.size(), "a skin does not have one bind pose for each joint");
    for (std::size_t i = 0; i < skin.joints.size(); ++i) {
        // Bones keep the order of the skin's joints, because the vertices refer to them by that
        // position. The name is what ties a bone to a node.
        data.bones.push_back({Entry(file.nodes, skin.joints[i], "node").name, Mirrored(inverseBindPoses[i])});
    }
    const auto joints = ReadAttribute<Vec4>(file, primitive, "JOINTS_0");
    const auto weights = ReadAttribute<Vec4>(file, primitive, "WEIGHTS_0");
    Require(joints.size() == weights.size(), "a mesh's joints and weights differ in number");
    data.skin.resize(joints.size());
    for (std::size_t vertex = 0; vertex < joints.size(); ++vertex) {
        data.skin[vertex].weights = weights[vertex];
        for (int i = 0; i < 4; ++i) {
            const float joint = joints[vertex][i];
            // Bone numbers are stored in a byte, so 255 is the highest allowed even when a skin
            // has 300 joints. With 20 joints the highest is 19.
            Require(joint >= 0.0f && joint < std::min(static_cast<float>(data.bones.size()), 256.0f),
                    "a vertex names a missing joint");
            data.skin[vertex].bones[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(joint);
        }
    }
}

/// Held as they are drawn, in a quarter of the memory.
std::vector<Color32> ReadColors(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    const std::vector<Color> linear = ReadAttribute<Color>(file, primitive, "COLOR_0");
    // Sized beforehand, as `transform` writes into existing elements. A mesh without colours gets
    // an empty list.
    std::vector<Color32> colors(linear.size());
    std::ranges::transform(linear, colors.begin(), EncodeLinear);
    return colors;
}

void ReadMesh(const tinygltf::Model& file, const tinygltf::Node& source, const std::string& modelName,
              Model::Node& node) {
    const auto& primitives = Entry(file.meshes, source.mesh, "mesh").primitives;
    // A node has room for one mesh and one material, so a mesh split among several materials is
    // refused. The count is tested before `primitives[0]` is touched.
    Require(primitives.size() == 1 && primitives[0].mode == TINYGLTF_MODE_TRIANGLES,
            fmt::format("the mesh of \"{}\" must be one list of triangles", source.name));
    const tinygltf::Primitive& primitive = primitives[0];

    MeshData data;
    data.positions = Mirrored(ReadAttribute<Vec3>(file, primitive, "POSITION"));
    data.normals = Mirrored(ReadAttribute<Vec3>(file, primitive, "NORMAL"));
    data.colors = ReadColors(file, primitive);
    data.uvs = ReadAttribute<Vec2>(file, primitive, "TEXCOORD_0");
    // Read after the positions, whose number is the limit for the indices.
    data.indices = ReadTriangles(file, primitive.indices, data.positions.size());
    if (source.skin >= 0) {
        ReadSkin(file, primitive, Entry(file.skins, source.skin, "skin"), data);
    }
    node.mesh = std::make_shared<Mesh>(modelName + '#' + source.name, std::move(data));
    // Only the material's name is taken from the file: "Stone" leads to "materials/Stone", and a
    // primitive without a material to "materials/lit".
    node.material =
        "materials/" + (primitive.material < 0 ? "lit" : Entry(file.materials, primitive.material, "material").name);
}

Pose ReadPose(const tinygltf::Node& node) {
    // A `Pose` keeps position, rotation and scale apart, as do the animation channels that replace
    // them one by one; a matrix is not taken apart here.
    Require(node.matrix.empty(),
            fmt::format("\"{}\" has a matrix in place of a translation, rotation and scale", node.name));
    Pose pose;
    // tinygltf leaves the list empty when the file omits the value, and then the default of `Pose`
    // stands. The same goes for rotation and scale.
    if (const auto& t = node.translation; t.size() == 3) {
        pose.position = Mirrored(Vec3(t[0], t[1], t[2]));
    }
    if (const auto& r = node.rotation; r.size() == 4) {
        pose.rotation = MirroredRotation(Vec4(r[0], r[1], r[2], r[3]));
    }
    if (const auto& s = node.scale; s.size() == 3) {
        // Not mirrored: a scale along an axis is the same in either direction.
        pose.scale = Vec3(s[0], s[1], s[2]);
    }
    return pose;
}

/// Breadth first, so that parents come before their children.
std::vector<Model::Node> ReadNodes(const tinygltf::Model& file, const std::string& modelName) {
    struct Visit {
        int source, parent;
    };
    std::vector<Visit> visits;
    // A file that names no default scene has -1 here, and its first scene is taken.
    for (const int root : Entry(file.scenes, std::max(file.defaultScene, 0), "scene").nodes) {
        visits.push_back({root, Model::NoParent});
    }
    std::vector<Model::Node> nodes;
    std::vector<bool> seen(file.nodes.size());
    // `visits` is the queue and the number of finished nodes is the place in it. Each visit makes
    // exactly one node, so both lists share their indices: a root A with children B and C gives A,
    // B, C, the latter two with parent 0.
    while (nodes.size() < visits.size()) {
        // A copy, because adding the children may move the contents of `visits`.
        const Visit visit = visits[nodes.size()];
        const tinygltf::Node& source = Entry(file.nodes, visit.source, "node");
        // Besides shared children this catches a node that is its own ancestor, which would
        // otherwise keep the queue growing for ever.
        Require(!seen[static_cast<std::size_t>(visit.source)], "a node has more than one parent");
        seen[static_cast<std::size_t>(visit.source)] = true;
        for (const int child : source.children) {
            // The parent's own index, right only as long as its node has not been added below.
            visits.push_back({child, static_cast<int>(nodes.size())});
        }
        Model::Node& node = nodes.emplace_back();
        node.name = source.name;
        node.parent = visit.parent;
        node.pose = ReadPose(source);
        if (source.mesh >= 0) {
            ReadMesh(file, source, modelName, node);
        }
    }
    return nodes;
}

/// Returns whether the keys ever differ from `rest`. Keys that are all alike shrink to one.
template <class Value>
bool FillKeys(Keys<Value>& keys, Keys<Value> read, const Value& rest) {
    Require(read.times.size() == read.values.size(), "an animation's times and values differ in number");
    keys = std::move(read);
    // Each key is compared with the first, not with its neighbour, so a slow drift still counts as
    // movement once it exceeds the tolerance.
    if (std::ranges::all_of(keys.values, [&](const Value& value) { return AreSame(value, keys.values[0]); })) {
        // Times are cut along with the values, as `Keys::At` expects the two lists to match.
        keys.times.resize(1);
        keys.values.resize(1);
    }
    // More than one key left means that the value moves. A single one matters only if it differs
    // from the model's own pose.
    return keys.values.size() > 1 || !AreSame(keys.values[0], rest);
}

AnimationTrack& TrackOf(AnimationClip& clip, const std::string& node) {
    const auto found = std::ranges::find(clip.tracks, node, &AnimationTrack::node);
    // The channels for position, rotation and scale of one node meet in one track. The reference
    // holds only until another track is added.
    AnimationTrack& track = found != clip.tracks.end() ? *found : clip.tracks.emplace_back();
    track.node = node;
    return track;
}

void ReadChannel(const tinygltf::Model& file, const tinygltf::AnimationChannel& channel,
                 const tinygltf::AnimationSampler& sampler, AnimationClip& clip) {
    const tinygltf::Node& node = Entry(file.nodes, channel.target_node, "node");
    const auto times = ReadList<float>(file, sampler.input);
    Require(std::ranges::is_sorted(times), "an animation's keys are out of order");
    // Spline keys store tangents beside each value, so their values would not match the times one
    // to one.
    Require(sampler.interpolation != "CUBICSPLINE", "an animation has spline keys; export it sampled");
    const bool stepped = sampler.interpolation == "STEP";
    const Pose rest = ReadPose(node);
    // The clip lasts as long as its longest channel: ends at 1.2 and 2 seconds give 2. Taken from
    // the full list, before `FillKeys` may shorten its copy to one key.
    clip.length = std::max(clip.length, times.back());

    // Made before the path is looked at, so a channel of another kind, such as morph weights,
    // leaves a track without keys and still counts towards the length.
    AnimationTrack& track = TrackOf(clip, node.name);
    if (channel.target_path == "translation") {
        auto positions = Mirrored(ReadList<Vec3>(file, sampler.output));
        // Gathered with `|=`, so one channel that leaves the rest pose is enough, whatever the
        // order of the channels.
        track.leavesRest |= FillKeys(track.position, {times, std::move(positions), stepped}, rest.position);
    } else if (channel.target_path == "scale") {
        track.leavesRest |= FillKeys(track.scale, {times, ReadList<Vec3>(file, sampler.output), stepped}, rest.scale);
    } else if (channel.target_path == "rotation") {
        std::vector<Quat> rotations;
        std::ranges::transform(ReadList<Vec4>(file, sampler.output), std::back_inserter(rotations), MirroredRotation);
        track.leavesRest |= FillKeys(track.rotation, {times, std::move(rotations), stepped}, rest.rotation);
    }
}

void ReadExtras(const tinygltf::Value& extras, AnimationClip& clip) {
    if (extras.Has("loop")) {
        const tinygltf::Value& loop = extras.Get("loop");
        // Accepts true and false as well as numbers, where anything but 0 means looping.
        clip.loops = loop.IsBool() ? loop.Get<bool>() : loop.GetNumberAsDouble() != 0.0;
    }
    const std::size_t eventCount = extras.Has("events") ? extras.Get("events").ArrayLen() : 0;
    for (std::size_t i = 0; i < eventCount; ++i) {
        const tinygltf::Value& event = extras.Get("events").Get(static_cast<int>(i));
        Require(event.Has("name") && event.Get("name").IsString() && event.Has("time") && event.Get("time").IsNumber(),
                fmt::format("an event of \"{}\" lacks its name or its time", clip.name));
        const auto time = static_cast<float>(event.Get("time").GetNumberAsDouble());
        // An event at 2.5 in a clip of 2 seconds moves to 2, the end of a play, where
        // `EventQueue::Collect` still finds it.
        clip.events.push_back({event.Get("name").Get<std::string>(), std::clamp(time, 0.0f, clip.length)});
    }
    // Stable, so events at the same moment are announced in the order of the file.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
}

Asset<AnimationClip> ReadClip(const tinygltf::Model& file, const tinygltf::Animation& animation) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = animation.name;
    for (const auto& channel : animation.channels) {
        ReadChannel(file, channel, Entry(animation.samplers, channel.sampler, "sampler"), *clip);
    }
    // Has to follow the channels, because events are clamped to the length that those establish.
    ReadExtras(animation.extras, *clip);
    return clip;
}

tinygltf::Model Parse(std::string bytes) {
    // Taken before the padding is added: the parser is told the true size, and the extra bytes lie
    // beyond it.
    const auto size = static_cast<unsigned>(bytes.size());
    bytes.append(ChunkHeaderSize, '\0'); // The parser forgets this header when it checks the last chunk's length.
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks({}); // A model is one file: it may not name others.
    // Images in the file are not decoded; materials are found by name instead.
    parser.RemoveImageLoader();
    tinygltf::Model file;
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     size)) {
        // Only the first line of the parser's complaint is kept; without a line break, `substr`
        // takes all of it.
        throw std::runtime_error("not a sound binary glTF file: " + error.substr(0, error.find('\n')));
    }
    return file;
}

} // namespace

Model ReadGltf(const std::string& modelName, std::string bytes) {
    const tinygltf::Model file = Parse(std::move(bytes));
    Model model;
    model.nodes = ReadNodes(file, modelName);
    for (const auto& animation : file.animations) {
        model.clips.push_back(ReadClip(file, animation));
    }
    return model;
}

} // namespace Engine
