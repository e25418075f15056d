#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

using TimeSpan = std::chrono::milliseconds;

/// A date and time as the clock on the player's wall shows it: `Calendar::Now() + std::chrono::minutes(5)`.
using DateTime = std::chrono::local_time<TimeSpan>;

/// ISO 8601 without a zone: "2025-03-09T14:05:00.250".
std::string ToIso8601(DateTime time);

/// Reads what ToIso8601 writes; the fraction of a second is optional.
std::optional<DateTime> ParseIso8601(std::string_view text);

/// "2025-03-09_14-05-00", which every file system accepts in a name.
std::string ToFileStamp(DateTime time);

namespace Calendar {

/// The platform's local date and time. It runs on while the game is paused or closed.
DateTime Now();

} // namespace Calendar
} // namespace Engine
