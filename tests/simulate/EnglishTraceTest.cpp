// In English the dry run's trace over the real game files says nothing in Russian: notes,
// effects, stops, the reasons a record does not fire and the names of the codes in them. The
// phrases the characters say are the game's own text and may be in any language.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "SimulateTestSupport.h"
#include "l10n/Tr.h"

namespace zelkor::simulate {
namespace english_trace_test {

// The first Cyrillic letter of a UTF-8 text (U+0400..U+04FF start with bytes D0..D3), or npos.
std::size_t CyrillicAt(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = static_cast<unsigned char>(text[i + 1]);
    if (lead >= 0xD0 && lead <= 0xD3 && (next & 0xC0) == 0x80) return i;
  }
  return std::string_view::npos;
}

// Every text of a trace and its chain but the phrases said.
void CollectTexts(const Trace& t, std::vector<std::string>& out) {
  for (const Effect& e : t.effects) out.push_back(e.text);
  for (const std::string& n : t.notes) out.push_back(n);
  if (!t.stopped.empty()) out.push_back(t.stopped);
  for (const Trace& next : t.chain) CollectTexts(next, out);
}

class EnglishTrace : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::is_directory(ZELKOR_REALDATA)) GTEST_SKIP() << "real game files not found at " << ZELKOR_REALDATA;
    l10n::SetLanguage(l10n::Language::English);
  }
  void TearDown() override { l10n::SetLanguage(l10n::Language::Russian); }
};

TEST_F(EnglishTrace, TalksAndReasonsOverTheRealFilesHaveNoRussian) {
  const std::vector<int> approaches = {approach::kFriendly, approach::kDirect,  approach::kThreaten,
                                       approach::kRecruit,  approach::kGivingItem, approach::kInitiating};
  int texts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ZELKOR_REALDATA)) {
    if (!entry.is_directory()) continue;
    const test::Sim sim(entry.path().string());
    const auto& files = sim.index.NpcFiles();
    for (std::size_t f = 0; f < files.size(); ++f) {
      if (!files[f].Readable() || !files[f].profile) continue;
      for (int a : approaches) {
        GameState state = test::With(a);
        state.given.item = 1;
        std::vector<std::string> out;
        CollectTexts(sim.Talk(*files[f].profile, state).trace, out);
        for (int r = 1; r <= files[f].RecordCount(); ++r) {
          if (files[f].HasRecord(r)) out.push_back(WhyNot(sim.index, sim.names, {f, r}, state).message);
        }
        for (const std::string& text : out) {
          EXPECT_EQ(CyrillicAt(text), std::string_view::npos)
              << files[f].name << " approach " << a << ": " << text;
          ++texts;
        }
      }
    }
  }
  EXPECT_GT(texts, 0);
}

}  // namespace english_trace_test
}  // namespace zelkor::simulate
