#pragma once

#include <string>

/// The game as the system sees it. Components hear of focus through `OnApplicationFocus`.
namespace Engine::Application {

// From content/application.json.
const std::string& Version();
const std::string& Identifier();

/// Where the player's files live, with a closing separator.
std::string DataFolder();

/// The nearest "content" folder beside or above the program, whatever the working directory.
std::string FindContentFolder();

/// Hands memory that was freed back to the system, where the allocator keeps it otherwise.
void ReleaseFreedMemory();
/// From now on a large block, such as a decoded picture, goes back to the system as soon as it is freed, rather than
/// staying with the game for what it asks for next. First thing, before the large blocks come.
void ReturnLargeBlocksAtOnce();

int TargetFrameRate();
/// Frames a second that are not to be exceeded; 0 or less is no cap.
void SetTargetFrameRate(int rate);
/// While the game loads, each frame follows the last as soon as it is done, whatever the target frame rate.
void SetLoading(bool loading);

/// Opens an http or https address in the system's browser. Anything else is refused with an error in the log.
void OpenUrl(const std::string& url);

} // namespace Engine::Application
