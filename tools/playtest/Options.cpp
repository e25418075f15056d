/*
 * Turns the command line into Options. Parse walks the words in pairs of name and value and hands
 * each pair to SetOption, which picks the field and a helper to read the value. Whatever cannot be
 * read ends in std::invalid_argument with a message for the user.
 */
#include "playtest/Options.h"

#include <charconv>
#include <stdexcept>

namespace Playtest {

// The defaults in brackets restate those of the Options struct, and the names those in SetOption,
// so a change to one needs the other.
const char* const Usage = R"(Plays the game without a window, by touches alone, and reports how it went.

  playtest --mode 1|2 --seed N --until tutorial|world:N|minutes:N [options]

  --bot player|monkey      a sensible player, or one that also does things at random (player)
  --buying on|off          whether it buys anything after the tutorial (on)
  --data-dir DIR           starts from, and leaves, the save in that folder
  --restart-every SECONDS  quits and starts the game again that often
  --shots DIR              saves a picture of each new panel, zone, boss phase and world
)";

namespace {

int Number(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The end check refuses "12x", and the sign check "-5". An empty text and a number too large
    // for int come back as errors.
    if (error != std::errc() || end != text.end() || number < 0)
        throw std::invalid_argument("expected a whole number, not \"" + std::string(text) + '"');
    return number;
}

bool IsSecond(const std::string& value, const std::string& first, const std::string& second) {
    if (value != first && value != second) throw std::invalid_argument("expected " + first + " or " + second);
    // True means the second word, so the order of the words at each call sets the meaning: "off",
    // "on" makes "on" true.
    return value == second;
}

Goal ParseGoal(std::string_view text) {
    // For "world:3" this is "3". Without a colon, find gives npos, and adding 1 wraps to 0, so the
    // whole text is taken, which does no harm because no branch then uses it.
    const std::string_view count = text.substr(text.find(':') + 1);
    if (text == "tutorial") return {};
    if (text.starts_with("world:")) return {Goal::Kind::Worlds, Number(count)};
    if (text.starts_with("minutes:")) return {Goal::Kind::Minutes, Number(count)};
    throw std::invalid_argument("expected tutorial, world:N or minutes:N");
}

void SetOption(Options& options, const std::string& name, const std::string& value) {
    if (name == "--mode")
        options.secondVersion = IsSecond(value, "1", "2");
    else if (name == "--seed")
        options.seed = Number(value);
    else if (name == "--until")
        options.goal = ParseGoal(value);
    else if (name == "--bot")
        options.monkey = IsSecond(value, "player", "monkey");
    else if (name == "--buying")
        options.buying = IsSecond(value, "off", "on");
    else if (name == "--data-dir")
        options.dataFolder = value + '/';
    else if (name == "--restart-every")
        options.restartEvery = Number(value);
    else if (name == "--shots")
        options.shotsFolder = value + '/';
    else
        throw std::invalid_argument("there is no option " + name);
}

} // namespace

Options Options::Parse(std::span<const std::string> words) {
    if (words.empty()) throw std::invalid_argument("expected a mode, a seed and a goal");
    Options options;
    for (std::size_t index = 0; index < words.size(); index += 2) {
        // The length is checked first, so the last word is never read past. Refusing empty values
        // also keeps a folder option from turning into "/", the root, when SetOption appends its
        // separator.
        if (index + 1 == words.size() || words[index + 1].empty())
            throw std::invalid_argument(words[index] + " needs a value");
        // Pairs apply in order, so an option given twice takes its last value.
        SetOption(options, words[index], words[index + 1]);
    }
    return options;
}

} // namespace Playtest
