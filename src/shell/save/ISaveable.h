#pragma once

namespace Skyhaul {

/// A component that keeps keys in the save file.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    virtual void SaveData() = 0; ///< Writes its keys into the cache.
    virtual void LoadData() = 0; ///< Reads its keys, each with its default. Only the owner calls this.
};

} // namespace Skyhaul
