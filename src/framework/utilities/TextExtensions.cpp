#include "framework/utilities/TextExtensions.h"

namespace Orvelle {
inline namespace CoreExtensions {

std::string AddSpaces(std::string_view text) {
    std::string spaced;
    for (const char letter : text) {
        const bool followsSmall = !spaced.empty() && spaced.back() >= 'a' && spaced.back() <= 'z';
        if (followsSmall && letter >= 'A' && letter <= 'Z') spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

std::string FindStringInsideBrackets(std::string_view text) {
    for (std::size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open + 1)) {
        const std::size_t close = text.rfind(']', text.find(')', open));
        if (close != std::string_view::npos && close > open)
            return std::string(text.substr(open + 1, close - open - 1));
    }
    return {};
}

} // namespace CoreExtensions
} // namespace Orvelle
