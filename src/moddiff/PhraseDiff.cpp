/*
 * Compares two phrase lists position by position and formats each difference as one line, so a
 * phrase inserted in the middle shows every later phrase that no longer matches its number.
 */
#include "moddiff/PhraseDiff.h"

#include <algorithm>
#include <cstdio>

#include "moddiff/DiffTexts.h"

namespace zelkor::moddiff {

std::vector<PhraseDiff> DiffPhrases(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  static const std::string kNone;
  std::vector<PhraseDiff> diffs;
  const std::size_t n = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& pa = i < a.size() ? a[i] : kNone;
    const std::string& pb = i < b.size() ? b[i] : kNone;
    // Only text decides: an empty phrase against a missing one is no difference. With lists of 2
    // and 3 entries, a non-empty third phrase gives index 2 with aAbsent set.
    if (pa != pb) diffs.push_back(PhraseDiff{static_cast<int>(i), pa, pb, i >= a.size(), i >= b.size()});
  }
  return diffs;
}

std::vector<PhraseDiff> DiffPhrases(const modindex::DialogueFileEntry& a, const modindex::DialogueFileEntry& b) {
  return DiffPhrases(a.phrases, b.phrases);
}

std::string PhraseTitle(int index) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", index);
  return texts::Fill(texts::kPhrase, {number});
}

std::string DiffLine(const PhraseDiff& diff) {
  return texts::Fill(texts::kPhraseLine, {PhraseTitle(diff.index), diff.a, diff.b});
}

}  // namespace zelkor::moddiff
