#pragma once

#include <memory>
#include <string>

namespace Engine {

/// Shared content: a model, a sprite, a template, a record of tuning. Authored as its path under `content/` without
/// the extension; a record may also be written out in place.
template <class T>
using Asset = std::shared_ptr<T>;

/// A base for records that need their own file's name, without folder or extension.
class NamedAsset {
public:
    const std::string& Name() const { return name; }
    void NameAfter(const std::string& path) { name = path.substr(path.rfind('/') + 1); }

private:
    std::string name;
};

} // namespace Engine
