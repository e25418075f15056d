/*
 * Formats log lines and hands each to the current sink, or to spdlog while none is set.
 */
#include "engine/core/Log.h"

#include <spdlog/spdlog.h>

namespace Engine::Log {
namespace {

Sink currentSink;

spdlog::level::level_enum ConsoleLevel(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

} // namespace

void SetSink(Sink sink) {
    currentSink = std::move(sink);
}

void Write(Level level, std::string_view line) {
    if (currentSink) {
        currentSink(level, line);
    } else {
        spdlog::log(ConsoleLevel(level), line);
    }
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    fmt::memory_buffer line;
    fmt::vformat_to(fmt::appender(line), format, arguments);
    // The view points into a local buffer, so a sink that keeps the line must copy it.
    Write(level, std::string_view(line.data(), line.size()));
}

} // namespace Engine::Log
