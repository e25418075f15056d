/*
 * Reads models on a few worker threads and hands each over once, through a future kept under its
 * name. The constructor lists the files, makes a promise for each and only then starts the
 * workers, which draw indices from a shared counter. `Take` moves a future out of `waiting` and
 * blocks on it; `ReadAhead` adds one for a model in the left out folder. `waiting` has no lock, as
 * the workers never touch it.
 */
#include "engine/animation/ModelsAhead.h"

#include "engine/animation/Model.h"
#include "engine/content/ContentFiles.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

constexpr unsigned MostWorkers = 4;
constexpr std::string_view Extension = ".glb";

bool IsBelow(const std::filesystem::path& name, const std::filesystem::path& folder) {
    // Compares whole path elements, so "models/worlds2/a" is not below "models/worlds". A path
    // counts as below itself.
    return std::ranges::mismatch(folder, name).in1 == folder.end();
}

struct Listed {
    std::string name; ///< "models/hero".
    std::uintmax_t bytes;
};

/// The largest first, so that the workers finish close together. `leftOut` is a folder below `folder`, "models/worlds".
std::vector<Listed> ListModels(const std::filesystem::path& folder, const std::filesystem::path& leftOut) {
    std::vector<Listed> models;
    std::error_code unreadable;
    // An error of the iterator ends the walk without a throw. Models not listed are simply not
    // found by `Take`, and `Model::Load` reads them itself.
    for (std::filesystem::recursive_directory_iterator entry(folder, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        if (!entry->is_regular_file() || entry->path().extension() != Extension) continue;
        std::filesystem::path name = entry->path().lexically_relative(folder);
        if (IsBelow(name, leftOut)) continue;
        models.push_back({name.replace_extension().generic_string(), entry->file_size()});
    }
    std::ranges::sort(models, std::ranges::greater(), &Listed::bytes);
    return models;
}

} // namespace

struct ModelsAhead::Work {
    Work(const std::string& contentFolder, const std::string& leftOut)
        : folder(contentFolder), leftOutFolder(leftOut), models(ListModels(contentFolder, leftOut)) {
        for (std::size_t index = 0; index < models.size(); ++index) {
            // The future is taken while still on one thread. `promised` may move its promises as
            // it grows, so it must be complete before a worker starts.
            waiting.emplace(models[index].name, promised.emplace_back().get_future());
        }
        // `hardware_concurrency` may return 0, hence the floor of 2, which leaves at least one
        // worker. Four cores give 3 workers and sixteen give 4.
        const unsigned cores = std::max(std::thread::hardware_concurrency(), 2U) - 1;
        for (unsigned worker = 0; worker < std::min(cores, MostWorkers); ++worker)
            workers.emplace_back([this] { Run(); });
    }

    Asset<Model> Read(const std::string& name) const {
        return Model::Read(name, ContentFiles::ReadFrom(folder, name + std::string(Extension)));
    }

    void Run() {
        // The atomic increment gives an index to one worker only, so no two fulfil the same
        // promise.
        for (std::size_t index; (index = next++) < models.size();) {
            try {
                promised[index].set_value(Read(models[index].name));
            } catch (...) {
                // The exception waits in the future until `Take` asks for that model. Left to
                // escape, it would end the program, and the other models with it.
                promised[index].set_exception(std::current_exception());
            }
        }
    }

    const std::string folder;
    const std::string leftOutFolder;
    const std::vector<Listed> models;
    std::vector<std::promise<Asset<Model>>> promised;
    // Models not taken yet. A future from `std::async` waits for its thread when destroyed, and
    // `folder`, which that thread reads, is declared earlier and so outlives it.
    std::unordered_map<std::string, std::future<Asset<Model>>> waiting;
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers; ///< Last, so that they are joined before the rest goes.
};

ModelsAhead::Work* ModelsAhead::current = nullptr;

ModelsAhead::ModelsAhead(const std::string& contentFolder, const std::string& leftOut)
    : work(std::make_unique<Work>(contentFolder, leftOut)) {
    current = work.get();
}

ModelsAhead::~ModelsAhead() {
    // Cleared before `work` is destroyed, so that `Take` and `ReadAhead` find no pointer to it
    // afterwards.
    current = nullptr;
}

std::optional<Asset<Model>> ModelsAhead::Take(const std::string& name) {
    if (!current) return std::nullopt;
    const auto found = current->waiting.find(name);
    if (found == current->waiting.end()) return std::nullopt;
    std::future<Asset<Model>> model = std::move(found->second);
    // Erased before `get`, which may throw. A second `Take` of the name then gives nothing, and
    // the caller reads the file anew.
    current->waiting.erase(found);
    return model.get();
}

void ModelsAhead::ReadAhead(const std::string& name) {
    if (!current || !IsBelow(name, current->leftOutFolder) || current->waiting.contains(name)) return;
    current->waiting.emplace(name, std::async(std::launch::async, [work = current, name] { return work->Read(name); }));
}

} // namespace Engine
