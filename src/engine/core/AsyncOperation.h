#pragma once

namespace Engine {

/// Work that finishes in a later frame. Shared between who does it and who polls it, on the main thread.
class AsyncOperation {
public:
    float Progress() const { return progress; } ///< 0 to 1.
    bool IsDone() const { return progress >= 1.0f; }
    void SetProgress(float value) { progress = value; }

private:
    float progress = 0.0f;
};

} // namespace Engine
