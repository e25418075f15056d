/*
 * Turns the words of the command line into a Request. The first word picks the defaults, the
 * second names the output, and the rest are subjects or options with a value, in any order; an
 * option given twice keeps the last value. A word that cannot be read ends in
 * std::invalid_argument.
 */
#include "preview/Request.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace Preview {

const char* const Usage = R"(Draws models and templates with the game's renderer.

  preview sheet OUT.png SUBJECT... [options]   each subject by itself, filling its picture
  preview play  OUT.png SUBJECT... [options]   all of them together, through the play camera

A subject is NAME[#CLIP][@X,Y,Z[,YAW]], such as models/hero#Run@0,0,2,180 or worlds/meadow_scenery.

  --frames N      a strip of N moments
  --seconds S     the time of the last moment (default: one play of the clip, or else the start)
  --size W,H      pixels of one picture (sheet 256,256; play 540,960)
  --pitch DEGREES (sheet 25; play 50)
  --yaw DEGREES   turns the subjects of a sheet (155), or the play camera (0)
  --at X,Y,Z      where the play camera looks
  --distance M    how far away the play camera stands (40)
  --timed N       also draws N frames and prints how long one takes
)";

namespace {

/// Reads from `least` to `most` numbers with commas between them; those left out are 0.
Engine::Vec4 Numbers(const std::string& text, int least, int most) {
    std::string spaced = text;
    std::ranges::replace(spaced, ',', ' ');
    std::istringstream stream(spaced);
    Engine::Vec4 numbers(0.0f);
    // The loop looks for the end before reading, since a read past it would set the fail flag that
    // is tested below.
    int count = 0;
    while (count < most && !stream.eof() && stream >> numbers[count]) ++count;
    // With 3 to 4 numbers wanted, "1,2" has too few, "1,2,x" fails to read, and "1,2,3,4,5" leaves
    // text over.
    if (count < least || stream.fail() || !stream.eof()) throw std::invalid_argument("cannot read \"" + text + "\"");
    return numbers;
}

Subject ParseSubject(const std::string& word) {
    const std::size_t at = word.find('@');
    const std::string name = word.substr(0, at);
    const Engine::Vec4 place = at == std::string::npos ? Engine::Vec4(0.0f) : Numbers(word.substr(at + 1), 3, 4);
    const std::size_t mark = name.find('#');
    // For models/hero#Run@0,0,2,180 the asset is models/hero, the clip keeps the whole
    // models/hero#Run, and the fourth number, 180, becomes the yaw.
    return {name.substr(0, mark), mark == std::string::npos ? "" : name, place, place.w};
}

// Frames are held to 1 to 64, so that a length of time can be divided by them, and each side of a
// picture to 16 to 4096 pixels.
void SetOption(Request& request, const std::string& name, const std::string& value) {
    const auto number = [&] { return Numbers(value, 1, 1).x; };
    if (name == "--frames")
        request.frames = std::clamp(Engine::RoundToInt(number()), 1, 64);
    else if (name == "--seconds")
        request.seconds = number();
    else if (name == "--size")
        request.size = glm::clamp(Engine::Vec2(Numbers(value, 2, 2)), 16.0f, 4096.0f);
    else if (name == "--pitch")
        request.pitch = number();
    else if (name == "--yaw")
        request.yaw = number();
    else if (name == "--at")
        request.target = Numbers(value, 3, 3);
    else if (name == "--distance")
        request.distance = number();
    else if (name == "--timed")
        request.timedFrames = Engine::RoundToInt(number());
    else
        throw std::invalid_argument("there is no option " + name);
}

// Fields not named here keep the defaults of Request, such as a distance of 40.
Request Defaults(const std::string& kind) {
    if (kind == "sheet") return {.kind = Request::Kind::Sheet, .size = {256, 256}, .pitch = 25.0f, .yaw = 155.0f};
    if (kind == "play") return {.kind = Request::Kind::Play, .size = {540, 960}, .pitch = 50.0f};
    throw std::invalid_argument("expected sheet or play");
}

} // namespace

Request Request::Parse(std::span<const std::string> words) {
    Request request = Defaults(words.empty() ? "" : words[0]);
    for (std::size_t i = 2; i < words.size(); ++i) {
        // The reference stays on the option's name when `i` moves on to its value.
        const std::string& word = words[i];
        if (!word.starts_with("--"))
            request.subjects.push_back(ParseSubject(word));
        else if (++i < words.size())
            SetOption(request, word, words[i]);
        else
            throw std::invalid_argument(word + " needs a value");
    }
    // Subjects are read from the third word on, so having one proves that words[1] exists.
    if (request.subjects.empty()) throw std::invalid_argument("expected a file to write and something to draw");
    request.output = words[1];
    return request;
}

} // namespace Preview
