#pragma once

#include "monetisation/services/EventParameters.h"

#include <string>
#include <string_view>

namespace BrevantaAnalytics {

/// "analytics.jsonl" in the data folder, where the local services put what real ones would send: a JSON object a line.
class ReportFile {
public:
    static constexpr std::size_t BufferLimit = 8 * 1024; ///< Bytes held back before they are written unasked.
    static constexpr std::size_t SizeLimit = 512 * 1024; ///< Bytes; a full file becomes "analytics.jsonl.1".

    ReportFile();
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    void Add(const std::string& service, const std::string& event, std::string_view parametersJson = "{}");
    void Flush();

private:
    std::string path;
    std::string buffer;
};

} // namespace BrevantaAnalytics
