#pragma once

#include "engine/core/Math.h"
#include "engine/core/Names.h"

#include <string_view>
#include <vector>

namespace Engine {

class Fields;

/// The number by which materials and property blocks know a property.
constexpr int PropertyId(std::string_view name) {
    return HashOf(name);
}

/// The properties that show in the picture. Any other can be stored and read back.
namespace Property {
inline constexpr int Tint = PropertyId("_Color");               ///< Multiplies the colour and the alpha.
inline constexpr int Emission = PropertyId("_EmissionColor");   ///< Is added after shading.
inline constexpr int TextureWindow = PropertyId("_MainTex_ST"); ///< Scale u, scale v, offset u, offset v.
} // namespace Property

/// Values by property. On a renderer they override the material's without costing a draw call.
class PropertyBlock {
public:
    /// A property that was never set reads as zero.
    Vec4 GetVector(int id) const;
    Color GetColor(int id) const { return GetVector(id); }
    float GetFloat(int id) const { return GetVector(id).x; }

    void SetVector(int id, const Vec4& value);
    void SetColor(int id, const Color& value) { SetVector(id, value); }
    void SetFloat(int id, float value) { SetVector(id, Vec4(value, 0.0f, 0.0f, 0.0f)); }

    /// Null when the property was never set.
    const Vec4* Find(int id) const;

    /// Lists the properties that show as the fields "color", "emission" and "textureWindow".
    void DescribeProperties(Fields& fields);

private:
    struct Entry {
        int id;
        Vec4 value;
    };

    std::vector<Entry> entries;
};

} // namespace Engine
