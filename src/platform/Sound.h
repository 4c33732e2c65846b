#pragma once
// The system's own player for a short wave sound, where the system has one (Windows): the
// editor's About chime without a sound library.
#include <string>

namespace zelkor::platform {

// Starts playing a RIFF WAVE image held in memory and returns at once; `wave` must stay alive
// and unchanged until the sound has ended. False when nothing plays: no system player, no
// sound device, or bytes that are no wave file.
[[nodiscard]] bool PlayWaveAsync(const std::string& wave);

}  // namespace zelkor::platform
