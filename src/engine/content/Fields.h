#pragma once

#include "engine/content/Asset.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Value.h"
#include "engine/core/Curve.h"
#include "engine/core/Names.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <bitset>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <unordered_map>

namespace Engine {

/// The figures that a field can sensibly hold: `fields("cooldown", cooldown, AtLeast(0))`. A pair, a vector or a list
/// holds only figures in the range.
struct Range {
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
    bool lowestIncluded = true;
    bool highestIncluded = true;

    bool Holds(double figure) const {
        return (lowestIncluded ? figure >= lowest : figure > lowest) &&
               (highestIncluded ? figure <= highest : figure < highest);
    }
    /// "a number of 0 or more", or "numbers of 0 or more" for several.
    std::string Expected(bool one) const;
};

constexpr Range AtLeast(double lowest) {
    return {.lowest = lowest};
}
constexpr Range Above(double lowest) {
    return {.lowest = lowest, .lowestIncluded = false};
}
constexpr Range Between(double lowest, double highest) {
    return {.lowest = lowest, .highest = highest};
}
/// A share of a whole, or a chance.
constexpr Range Share = Between(0.0, 1.0);

/// A list that the game cannot do without.
struct NotEmpty {};

/// Whether a number, or each of a pair, a vector or a list, lies in `range`.
template <class T>
bool Within(const T& figures, const Range& range) {
    if constexpr (std::is_arithmetic_v<T>) {
        return range.Holds(static_cast<double>(figures));
    } else if constexpr (requires {
                             figures.firstValue;
                             figures.secondValue;
                         }) {
        return Within(figures.firstValue, range) && Within(figures.secondValue, range);
    } else if constexpr (requires {
                             figures.least;
                             figures.most;
                         }) {
        return Within(figures.least, range) && Within(figures.most, range);
    } else if constexpr (requires { T::length(); }) {
        for (int index = 0; index < T::length(); ++index) {
            if (!Within(figures[index], range)) return false;
        }
        return true;
    } else {
        return std::ranges::all_of(figures, [&](const auto& figure) { return Within(figure, range); });
    }
}

class Fields;

template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

/// What `Describe` lists its fields to: `fields("speed", speed)`. A field that the content leaves out keeps its value.
/// To make a new kind of field, write a `Read(const Value&, Kind&)` beside the kind.
class Fields {
public:
    /// A `NotEmpty()` list that a record left out. It is checked once the record is whole, for a template may leave it
    /// to the one that it nests, or to a later file of the same object.
    struct LeftOut {
        Value record;
        std::string name;
        std::function<bool()> filled;

        void Check() const; ///< Stops the start unless the list has come by now.
    };

    explicit Fields(const Value& itsRecord);

    /// A value that breaks one of the `rules`, such as `AtLeast(0)` or `NotEmpty()`, stops the start there.
    template <class T, class... Rules>
    void operator()(std::string_view name, T& field, const Rules&... rules) {
        const auto value = Take(name);
        if (!value) {
            if constexpr (Record<T>) RememberPart(name, field);
            return (Remember(name, field, rules), ...);
        }
        if constexpr (Record<T>) {
            ReadPart(*value, field);
        } else {
            Read(*value, field);
        }
        (Enforce(*value, field, rules), ...);
    }

    /// The member of that name, for reading by hand.
    std::optional<Value> Take(std::string_view name);
    Value TakeWhole();
    /// Stops the start, saying what was `expected`, unless it `holds`.
    void Check(bool holds, std::string_view expected) const;
    void RejectUnknown() const;
    void CheckLeftOut() const; ///< For a record that is whole once it is read.
    std::vector<LeftOut> TakeLeftOut();

private:
    template <class T>
    static void Enforce(const Value& value, const T& field, const Range& range) {
        if (!Within(field, range)) value.FailExpecting(range.Expected(std::is_arithmetic_v<T>));
    }

    template <class T>
    static void Enforce(const Value& value, const T& field, NotEmpty /*rule*/) {
        if (std::empty(field)) value.FailExpecting("at least one item");
    }

    /// A record within this one is filled file by file with it, so what it leaves out is checked with it.
    template <Record T>
    void ReadPart(const Value& value, T& part) {
        Fields fields(value);
        part.Describe(fields);
        fields.RejectUnknown();
        std::ranges::move(fields.leftOut, std::back_inserter(leftOut));
    }

    /// Also a record left out whole may hold lists that are to come from elsewhere.
    template <Record T>
    void RememberPart(std::string_view name, T& part) {
        Fields none(record, Blank{});
        part.Describe(none);
        for (LeftOut& list : none.leftOut) {
            leftOut.push_back({record, std::string(name) + "/" + list.name, std::move(list.filled)});
        }
    }

    template <class T>
    static void Remember(std::string_view /*name*/, const T& /*field*/, const Range& /*range*/) {}

    template <class T>
    void Remember(std::string_view name, const T& field, NotEmpty /*rule*/) {
        leftOut.push_back({record, std::string(name), [&field] { return !std::empty(field); }});
    }

    struct Blank {};
    /// Gives no member and checks nothing, to learn what a record left out would have held.
    Fields(const Value& place, Blank /*unused*/) : record(place), blank(true) {}

    Value record;
    bool blank = false;
    std::bitset<128> taken;
    std::vector<LeftOut> leftOut;
};

void Read(const Value& value, bool& field);
void Read(const Value& value, int& field);
void Read(const Value& value, float& field);
void Read(const Value& value, std::string& field);
void Read(const Value& value, Vec2& field);  ///< [x, y], or one number for both.
void Read(const Value& value, Vec3& field);  ///< [x, y, z], or one number for all.
void Read(const Value& value, Vec4& field);  ///< Four numbers, or a colour "#RRGGBB" or "#RRGGBBAA".
void Read(const Value& value, Quat& field);  ///< Euler angles.
void Read(const Value& value, Curve& field); ///< Keys [time, value], [time, value, slope] or [time, value, in, out].
void Read(const Value& value, LayerMask& field);
int ReadLayer(const Value& value);

template <Record T>
void Read(const Value& value, T& record) {
    Fields fields(value);
    record.Describe(fields);
    fields.RejectUnknown();
    fields.CheckLeftOut();
}

template <class E>
requires std::is_enum_v<E>
void Read(const Value& value, E& field) {
    const std::optional<E> named = ValueNamed<E>(value.AsText());
    if (!named) value.FailExpecting("a value of " + std::string(TypeName<E>()));
    field = *named;
}

template <class T>
void Read(const Value& value, std::optional<T>& field) {
    if (value.IsNull()) return field.reset();
    if (!field) field = T();
    Read(value, *field);
}

template <class T>
void Read(const Value& value, std::vector<T>& list) {
    list = std::vector<T>(value.Length());
    for (std::size_t index = 0; index < list.size(); ++index) Read(value.Item(index), list[index]);
}

template <class T, std::size_t Size>
void Read(const Value& value, std::array<T, Size>& list) {
    if (value.Length() != Size) value.FailExpecting("a list of " + std::to_string(Size));
    for (std::size_t index = 0; index < Size; ++index) Read(value.Item(index), list[index]);
}

template <class T, class Order>
void Read(const Value& value, std::map<std::string, T, Order>& members) {
    for (std::size_t index = 0; index < value.MemberCount(); ++index) {
        Read(value.Member(index), members[value.MemberName(index)]);
    }
}

/// An object of the same template, or its component of type `T`; see `Value::AsObject`.
template <class T>
void Read(const Value& value, Ref<T>& reference) {
    if (value.IsNull()) {
        reference = nullptr;
    } else if constexpr (std::is_same_v<T, SceneObject>) {
        reference = &value.AsObject();
    } else {
        reference = value.AsObject().GetComponent<T>();
        if (!reference) value.FailExpecting("an object with a " + std::string(TypeName<T>()));
    }
}

/// The asset of that name, loaded once for each run. A `T` with `static Asset<T> Load(const std::string& name)` makes
/// itself; any other is a record read from "<name>.json". Throws `ContentError`.
template <class T>
Asset<T> LoadAsset(const std::string& name) {
    auto& loaded = PerRun<std::unordered_map<std::string, Asset<T>>>();
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    if constexpr (requires { T::Load(name); }) {
        return loaded[name] = T::Load(name);
    } else {
        const Value source = Value::OfFile(name);
        auto record = loaded[name] = std::make_shared<T>(); // Listed first: what it refers to may refer back.
        if constexpr (std::is_base_of_v<NamedAsset, T>) record->NameAfter(name);
        Read(source, *record);
        return record;
    }
}

/// Lets go of the loaded assets of type `T` that nothing else holds, so that their memory goes; a later load reads
/// such an asset again.
template <class T>
void ReleaseUnusedAssets() {
    std::erase_if(PerRun<std::unordered_map<std::string, Asset<T>>>(),
                  [](const auto& loaded) { return loaded.second.use_count() == 1; });
}

template <class T>
void Read(const Value& value, Asset<T>& asset) {
    if (value.IsNull()) return asset.reset();
    if constexpr (Record<T>) {
        if (value.IsRecord()) return Read(value, *(asset = std::make_shared<T>()));
    }
    try {
        asset = LoadAsset<T>(value.AsText());
    } catch (const MissingFile& missing) {
        value.Fail(missing.what());
    }
}

} // namespace Engine
