/*
 * Writes dates and times as text, reads them back and asks the platform for the present one.
 * Reading goes in two stages: the shape is compared with a pattern first, because Number takes its
 * digits unchecked, and the ranges are tested once the numbers are known.
 */
#include "engine/platform/Calendar.h"

#include "engine/platform/Device.h"

#include <fmt/core.h>

#include <algorithm>

namespace Engine {
namespace {

using namespace std::chrono;

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// Whether `text` begins like `pattern`, in which '#' stands for any digit.
bool StartsLike(std::string_view text, std::string_view pattern) {
    // A text shorter than the pattern gives a shorter piece, which is never equal to it.
    return std::ranges::equal(pattern, text.substr(0, pattern.size()),
                              [](char wanted, char found) { return wanted == '#' ? IsDigit(found) : wanted == found; });
}

int Number(std::string_view digits) {
    int number = 0;
    for (const char digit : digits) number = number * 10 + (digit - '0');
    return number;
}

/// Reads "" or ".25"; digits beyond the millisecond are dropped.
std::optional<TimeSpan> ParseFraction(std::string_view text) {
    if (text.empty()) return TimeSpan::zero();
    if (!StartsLike(text, ".#") || !std::ranges::all_of(text.substr(1), IsDigit)) return std::nullopt;
    // The digits are filled up on the right: ".5" becomes "500" and ".25" becomes "250", while
    // ".1239" is cut to "123".
    return TimeSpan(Number(fmt::format("{:0<3}", text.substr(1, 3))));
}

/// The pattern takes year, month, day, hour, minute, second and millisecond.
std::string Format(const char* pattern, DateTime time) {
    // Rounding down, not towards zero, keeps the time of day from going negative before 1970.
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format(fmt::runtime(pattern), static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count(), clock.subseconds().count());
}

} // namespace

std::string ToIso8601(DateTime time) {
    return Format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", time);
}

std::string ToFileStamp(DateTime time) {
    // The pattern has six places for seven values; the millisecond is left over and ignored.
    return Format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", time);
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
    constexpr std::string_view pattern = "####-##-##T##:##:##";
    if (!StartsLike(text, pattern)) return std::nullopt;

    const auto pair = [&](std::size_t at) { return Number(text.substr(at, 2)); };
    const year_month_day date = year(Number(text.substr(0, 4))) / pair(5) / pair(8);
    const hours hour(pair(11));
    const minutes minute(pair(14));
    const seconds second(pair(17));
    // All that follows the seconds has to be a fraction, so a trailing "Z" or zone makes the whole
    // text unreadable.
    const std::optional<TimeSpan> fraction = ParseFraction(text.substr(pattern.size()));
    // The calendar check refuses days such as 30 February; a 60th second is refused too.
    if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s || !fraction) return std::nullopt;
    return local_days(date) + hour + minute + second + *fraction;
}

DateTime Calendar::Now() {
    return Device::Current().platform->Now();
}

} // namespace Engine
