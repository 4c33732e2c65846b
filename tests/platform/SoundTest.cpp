// The system wave player is handed only whole wave files: anything else plays nothing, on
// Windows (under Wine in the cross build's run) before the system reads a byte of it.
#include <gtest/gtest.h>

#include <string>

#include "platform/Sound.h"

namespace zelkor::platform {
namespace sound_test {

std::string Header(const std::string& riff, const std::string& form, std::size_t size) {
  std::string bytes = riff + std::string(4, '\x10') + form;
  bytes.resize(size, '\0');
  return bytes;
}

TEST(PlayWaveAsync, RefusesWhatIsNoWholeWaveFile) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"nothing", ""},
      {"the RIFF mark alone", "RIFF"},
      {"a wave header cut short", Header("RIFF", "WAVE", 43)},
      {"another RIFF form", Header("RIFF", "AVI ", 64)},
      {"no RIFF file", Header("RIFX", "WAVE", 64)},
      {"an MP3 frame", std::string("\xFF\xFB\x90\x64") + std::string(60, '\0')},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(PlayWaveAsync(c.bytes)) << c.what;
  }
}

}  // namespace sound_test
}  // namespace zelkor::platform
