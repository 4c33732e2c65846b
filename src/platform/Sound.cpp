#include "platform/Sound.h"

#ifdef _WIN32
#include <windows.h>
#include <mmsystem.h>
#endif

namespace zelkor::platform {

bool PlayWaveAsync(const std::string& wave) {
  // The system player reads the header without knowing the buffer's size: only a whole RIFF
  // WAVE header goes to it.
  constexpr std::size_t kHeaderSize = 44;
  if (wave.size() < kHeaderSize || wave.compare(0, 4, "RIFF") != 0 || wave.compare(8, 4, "WAVE") != 0) return false;
#ifdef _WIN32
  return ::PlaySoundA(wave.data(), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT) != FALSE;
#else
  return false;
#endif
}

}  // namespace zelkor::platform
