#pragma once

#include "engine/content/Asset.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

struct Model;

/// Reads every model of the content folder on worker threads, so that the start does not wait for them one after
/// another, but for those below `leftOut`, which are read only when asked for. While it lives, `Model::Load` takes its
/// models from here, waiting for any that is not done yet; a damaged file throws then, as it would have had it been
/// read there and then. One at a time.
class ModelsAhead {
public:
    ModelsAhead(const std::string& contentFolder, const std::string& leftOut);
    ModelsAhead(const ModelsAhead&) = delete;
    ModelsAhead& operator=(const ModelsAhead&) = delete;
    ~ModelsAhead(); ///< Waits for the workers.

    /// The model "models/hero", waited for, when it was read ahead and not taken yet. Main thread only.
    static std::optional<Asset<Model>> Take(const std::string& name);
    /// Starts reading "models/worlds/meadow", one of those left out and not loaded yet, on a worker of its own, unless
    /// it is being read already. Main thread only.
    static void ReadAhead(const std::string& name);

private:
    struct Work;
    static Work* current;
    std::unique_ptr<Work> work;
};

} // namespace Engine
