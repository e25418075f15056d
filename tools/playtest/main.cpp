/*
 * Turns the command line into options, plays one run and exits with 0 or 1 by its result, or 2
 * after an exception.
 */
#include "playtest/run/Run.h"

#include <fmt/core.h>

#include <vector>

int main(int count, char** words) {
    try {
        const auto options = Playtest::Options::Parse(std::vector<std::string>(words + 1, words + count));
        return Playtest::Run(options).Play() ? 0 : 1;
    } catch (const std::invalid_argument& error) {
        // This handler must stay first, since std::invalid_argument is a std::exception too and
        // would lose the usage text.
        fmt::print(stderr, "playtest: {}\n\n{}", error.what(), Playtest::Usage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
    }
    return 2;
}
