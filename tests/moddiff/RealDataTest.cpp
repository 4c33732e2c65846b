// Diff and merge on real mod files: a map mod's scripts against the originals, a Chinese
// translation against the English text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "moddiff/ModFiles.h"

#include "moddiff/PathDiff.h"
#include "moddiff/PathMerge.h"
#include "ModDiffTestSupport.h"

namespace zelkor::moddiff {
namespace moddiff_real_data_test {

using namespace test;

std::string Real(const std::string& relative) { return std::string(ZELKOR_REALDATA) + "/" + relative; }

TEST(RealData, TranslationDiffsInItsOwnEdition) {
  if (!fs::exists(Real("ub-en")) || !fs::exists(Real("ub-zh-truncated"))) GTEST_SKIP() << "no real game data";
  const DiffReport r = DiffPaths(Real("ub-en"), Real("ub-zh-truncated"), BuiltInNames());
  ASSERT_TRUE(r.error.empty()) << r.error;
  const auto file = std::find_if(r.files.begin(), r.files.end(),
                                 [](const FileDiff& f) { return f.b.find("159.edt") != std::string::npos; });
  ASSERT_NE(file, r.files.end());
  ASSERT_FALSE(file->phrases.empty());
  EXPECT_EQ(file->phrases[0].index, 0);
  EXPECT_EQ(file->phrases[0].a.rfind("Hello? Hello?", 0), 0u);
  EXPECT_EQ(file->phrases[0].b.rfind("喂？喂？", 0), 0u);
}

TEST(RealData, MapModMergedOverTheOriginals) {
  const std::string original = Real("ja2-en-vanilla-slf/085.NPC"), mod = Real("wildfire607/085.NPC");
  if (!fs::exists(original) || !fs::exists(mod)) GTEST_SKIP() << "no real game data";
  TempFolder t;
  // The mod's changes over untouched originals give the mod's file byte for byte.
  const MergeReport same = MergePaths(original, mod, original, t.Path("085.NPC"), Prefer::None, BuiltInNames());
  ASSERT_TRUE(same.written) << MergeText(same);
  EXPECT_EQ(t.Read("085.NPC"), TempFolder::ReadPath(mod));
  // Our own change to a record the mod did not touch comes through beside the mod's.
  modindex::NpcFileEntry base = *ReadModFile(original).npc;
  std::string ours = TempFolder::ReadPath(original);
  const int untouched = [&] {
    const auto m = *ReadModFile(mod).npc;
    for (int r = 1; r <= 50; ++r)
      if (m.records[r - 1] == base.records[r - 1] && !modindex::IsEmptyRecord(base.records[r - 1])) return r;
    return 0;
  }();
  ASSERT_GT(untouched, 0);
  ours[(untouched - 1) * 32 + 19] = '\x07';  // the spare byte
  t.Write("ours.npc", ours);
  const MergeReport both = MergePaths(original, t.Path("ours.npc"), mod, t.Path("out.npc"), Prefer::None, BuiltInNames());
  ASSERT_TRUE(both.written) << MergeText(both);
  std::string want = TempFolder::ReadPath(mod);
  want[(untouched - 1) * 32 + 19] = '\x07';
  EXPECT_EQ(t.Read("out.npc"), want);
}

}  // namespace moddiff_real_data_test
}  // namespace zelkor::moddiff
