#pragma once

#include <cstdint>
#include <string>

namespace Testing {

/// A .glb small enough to reason about, in glTF's own handedness. Its nodes are Body > Arm, Leg and Socket.
/// Each clip takes a second and lifts Arm and Leg alike: Idle holds them at 1, Run at 3, and Swing and Flinch raise
/// them from 2 to 4. Run and Swing have events.
inline std::string PuppetModel() {
    const float numbers[] = {0, 1,                      // 0: times
                             0, 1, 0, 0, 1, 0,          // 1: Idle
                             0, 3, 0, 0, 3, 0,          // 2: Run
                             0, 2, 0, 0, 4, 0,          // 3: Swing
                             1, 0, 0, 0, 1, 0, 0, 0, 0, // 4: a triangle that faces +z
                             0, 1, 2,                   // 5: its corners
                             0, 0, 0, 0, 0, 0};         // 6: rest
    const auto clip = [](const std::string& name, char values, const std::string& extras) {
        return R"({"name": ")" + name + R"(", "extras": {)" + extras + R"(},
            "samplers": [{"input": 0, "output": )" +
               values + R"(}, {"input": 0, "output": 6}],
            "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}},
                         {"sampler": 0, "target": {"node": 2, "path": "translation"}},
                         {"sampler": 1, "target": {"node": 3, "path": "translation"}}]})";
    };
    std::string json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2, 3]}],
        "nodes": [{"name": "Body", "mesh": 0, "children": [1], "translation": [1, 2, 3], "rotation": [0, 0.7071, 0, 0.7071]},
                  {"name": "Arm"}, {"name": "Leg"}, {"name": "Socket"}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 4}, "indices": 5}]}],
        "buffers": [{"byteLength": 152}], "bufferViews": [{"buffer": 0, "byteLength": 152}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"},
            {"bufferView": 0, "componentType": 5126, "count": 2, "type": "VEC3", "byteOffset": 8},
            {"bufferView": 0, "componentType": 5126, "count": 2, "type": "VEC3", "byteOffset": 32},
            {"bufferView": 0, "componentType": 5126, "count": 2, "type": "VEC3", "byteOffset": 56},
            {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "byteOffset": 80},
            {"bufferView": 0, "componentType": 5126, "count": 3, "type": "SCALAR", "byteOffset": 116},
            {"bufferView": 0, "componentType": 5126, "count": 2, "type": "VEC3", "byteOffset": 128}],
        "animations": [)";
    json += clip("Idle", '1', R"("loop": 1)") + ',' + clip("Flinch", '3', "") + ',';
    json += clip("Run", '2', R"("loop": 1, "events": [{"name": "Step", "time": 0.5}])") + ',';
    json += clip("Swing", '3', R"("events": [{"name": "End", "time": 1}, {"name": "Start", "time": 0},
                                             {"name": "Hit", "time": 0.5}])");
    json += "]}";
    json.resize((json.size() + 3) / 4 * 4, ' ');

    const auto word = [](std::size_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        return std::string(reinterpret_cast<const char*>(&bits), sizeof bits);
    };
    const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof numbers) + std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

} // namespace Testing
