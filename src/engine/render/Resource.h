#pragma once

#include <memory>

namespace Engine {

/// Something the graphics keep a copy of, made when it is first drawn and dropped once the original is gone.
class Resource {
public:
    Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    /// Counts the changes, so that a copy can tell when it is out of date.
    const std::shared_ptr<unsigned>& Revision() const { return revision; }

protected:
    ~Resource() = default;
    void MarkChanged() { ++*revision; }

private:
    std::shared_ptr<unsigned> revision = std::make_shared<unsigned>(1);
};

} // namespace Engine
