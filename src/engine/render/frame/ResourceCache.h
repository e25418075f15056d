#pragma once

#include "engine/render/Resource.h"

#include <unordered_map>

namespace Engine {

/// One `Copy` for each resource that has been asked for and still exists.
template <typename Copy>
class ResourceCache {
public:
    /// First calls `update(copy, revision)` if the copy is out of date. A new copy has revision 0.
    template <typename Update>
    Copy& Get(const Resource& resource, Update update) {
        const std::shared_ptr<unsigned>& revision = resource.Revision();
        Entry& entry = entries[revision.get()];
        if (entry.revision != *revision) {
            entry.original = revision;
            update(entry.copy, entry.revision);
            entry.revision = *revision;
        }
        return entry.copy;
    }

    void DropOrphans() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.original.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<unsigned> original; ///< Also keeps the key's address from being used again.
        unsigned revision = 0;
        Copy copy;
    };

    std::unordered_map<const unsigned*, Entry> entries;
};

} // namespace Engine
