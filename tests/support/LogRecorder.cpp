/*
 * Keeps every log line in memory so that a test can count lines or demand that nothing went wrong.
 * The constructor installs a sink that files each line under `lines` and, for a warning or an
 * error, under a second list as well; the queries read those lists.
 */
#include "support/LogRecorder.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Testing {

LogRecorder::LogRecorder() {
    Engine::Log::SetSink([this](Engine::Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level == Engine::Log::Level::Warning) warnings.emplace_back(line);
        if (level == Engine::Log::Level::Error) errors.emplace_back(line);
    });
}

LogRecorder::~LogRecorder() {
    // The sink holds `this`, so it must be gone before the lists are.
    Engine::Log::SetSink({});
}

int LogRecorder::Count(std::string_view text) const {
    // Counts lines, not occurrences: a line that has the text twice counts once.
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::string LogRecorder::Problems() const {
    std::string problems;
    for (const std::string& line : errors) problems += "error: " + line + '\n';
    for (const std::string& line : warnings) problems += "warning: " + line + '\n';
    return problems;
}

void LogRecorder::Clear() {
    lines.clear();
    warnings.clear();
    errors.clear();
}

} // namespace Testing
