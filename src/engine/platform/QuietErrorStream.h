#pragma once

namespace Engine {

/// Discards all that is written to the standard error stream while it lives: for libraries that chatter there.
class QuietErrorStream {
public:
    QuietErrorStream();
    ~QuietErrorStream();
    QuietErrorStream(const QuietErrorStream&) = delete;
    QuietErrorStream& operator=(const QuietErrorStream&) = delete;

private:
    int original;
};

} // namespace Engine
