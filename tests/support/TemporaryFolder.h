#pragma once

#include <string>

namespace Testing {

/// A new, empty folder that goes, with all that is in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// With a closing separator.
    const std::string& Path() const { return path; }

    /// Makes the folders on the way, too.
    void Write(const std::string& name, const std::string& bytes) const;
    /// Empty when there is no such file.
    std::string Read(const std::string& name) const;

private:
    std::string path;
};

} // namespace Testing
