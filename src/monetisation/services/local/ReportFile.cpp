/*
 * Collects report lines in memory and appends them to disk when the buffer is full, on Flush and
 * on destruction. The parameters are pasted in unchecked, so they have to be valid JSON.
 */
#include "monetisation/services/local/ReportFile.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Storage.h"

namespace BrevantaAnalytics {

ReportFile::ReportFile() : path(Engine::Application::DataFolder() + "analytics.jsonl") {}

ReportFile::~ReportFile() {
    Flush();
}

void ReportFile::Add(const std::string& service, const std::string& event, std::string_view parametersJson) {
    std::string line =
        ToJson({{"time", Engine::ToIso8601(Engine::Calendar::Now())}, {"service", service}, {"event", event}});
    line.pop_back(); // Reopens the object for a member that is JSON already.
    buffer.append(line).append(",\"parameters\":").append(parametersJson).append("}\n");
    if (buffer.size() >= BufferLimit) Flush();
}

void ReportFile::Flush() {
    if (buffer.empty()) return;
    Engine::Storage& disk = Engine::Storage::Disk();
    const std::size_t size = disk.Size(path);
    // With 520000 bytes on disk and 8200 to add, 528200 exceeds the limit of 524288 and the file
    // is renamed first; an empty file is not renamed.
    const bool hasRoom = size == 0 || size + buffer.size() <= SizeLimit || disk.Rename(path, path + ".1");
    if (!hasRoom || !disk.Append(path, buffer)) Engine::Log::Warning("{} could not be written.", path);
    // Cleared even after a failed write, so the buffer cannot grow without end.
    buffer.clear();
}

} // namespace BrevantaAnalytics
