// The names the dry run gives codes, in Russian as written and in English by code.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Speaking.h"
#include "l10n/Tr.h"
#include "semantics/CodeListFile.h"
#include "simulate/ApproachNames.h"
#include "simulate/CodeNames.h"

namespace zelkor::simulate {
namespace code_names_test {

using zelkor::test::HasCyrillic;
using zelkor::test::Speaking;

// The lists are given a folder that is not expected to exist, so the names have to come from the
// built-in tables. The object is static because callers keep using the returned reference.
const semantics::CodeListFolder& NoLists() {
  static const semantics::CodeListFolder lists("/nonexistent/zelkor-no-lists");
  return lists;
}

struct ApproachCase {
  int approach;
  std::string_view russian, english;
};

TEST(CodeNames, TriedApproachesAreNamedInTheCurrentLanguage) {
  const ApproachCase cases[] = {
      {0, "нет подхода", "no approach"},
      {1, "дружески", "friendly"},
      {4, "вербовка", "recruit"},
      {9, "«кто ты?»", "\"who are you?\""},
      {10, "передача управления", "hand-over of control"},
      {30, "дружески, прямо или вербовка", "friendly, direct or recruit"},
  };
  // One CodeNames object serves both halves of the test. The language changes while it is alive,
  // so a name stored at construction would fail the English half.
  const CodeNames names(NoLists());
  for (const ApproachCase& c : cases) {
    EXPECT_EQ(ApproachName(c.approach), c.russian);
    EXPECT_EQ(names.TriedApproach(c.approach), "№_" + std::to_string(c.approach) + " <" + std::string(c.russian) + ">");
  }
  const Speaking english(l10n::Language::English);
  for (const ApproachCase& c : cases) {
    EXPECT_EQ(ApproachName(c.approach), c.english);
    EXPECT_EQ(names.TriedApproach(c.approach), "№_" + std::to_string(c.approach) + " <" + std::string(c.english) + ">");
  }
  // The cases above are samples; this loop covers the whole range from 0 to kApproachCount - 1, so
  // an approach added without an English name fails here.
  for (int approach = 0; approach < kApproachCount; ++approach) {
    const std::string name = ApproachName(approach);
    EXPECT_FALSE(name.empty() || HasCyrillic(name)) << approach << ": " << name;
  }
  // Codes outside the range, below zero included, must give a question mark instead of reading
  // past the table.
  for (int outside : {-1, kApproachCount, 255}) EXPECT_EQ(ApproachName(outside), "?");
}

TEST(CodeNames, OtherCodesAreNamedByTheTablesInTheCurrentLanguage) {
  const CodeNames names(NoLists());
  EXPECT_EQ(names.Fact(31), "№_31 <Данный сектор безопасен>");
  EXPECT_EQ(names.Npc(97), "№_97 <Всадник>");
  // The English names are asked of the object built while Russian was current, so the tables too
  // are consulted at each call.
  const Speaking english(l10n::Language::English);
  EXPECT_EQ(names.Fact(31), "№_31 <Current sector is safe>");
  EXPECT_EQ(names.Npc(97), "№_97 <Skyrider>");
  EXPECT_EQ(names.Item(219), "№_219 <Money>");
  EXPECT_EQ(names.Quest(0), "№_0 <Deliver the letter to Miguel>");
}

}  // namespace code_names_test
}  // namespace zelkor::simulate
