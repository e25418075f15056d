#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// Takes the log's lines, in place of the console, for as long as it lives. There is one at a time.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<std::string>& Lines() const { return lines; } ///< Of every level, in order.
    const std::vector<std::string>& Warnings() const { return warnings; }
    const std::vector<std::string>& Errors() const { return errors; }

    /// How many lines contain `text`.
    int Count(std::string_view text) const;
    /// The errors and warnings, a line each: `EXPECT_EQ(log.Problems(), "")`.
    std::string Problems() const;
    void Clear();

private:
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

} // namespace Testing
