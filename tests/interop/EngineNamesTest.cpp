// The compiled-in names and a mod's own profile and item files laid over them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "interop/EngineNames.h"

namespace zelkor::interop {
namespace engine_names_test {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Spot checks on the tables. Codes may have gaps: quest 23 and item 0 have no name, and NameOf
// answers with a null pointer, so its result may be dereferenced only for a code known to be
// named. CodeOf and FactName answer with an empty optional instead.
TEST(BuiltInNames, HoldTheEnginesTables) {
  const EngineNames& names = DefaultEngineNames();
  EXPECT_EQ(names.profiles.size(), 170u);
  EXPECT_EQ(names.items.size(), 305u);
  EXPECT_EQ(*names.profiles.NameOf(57), "MIGUEL");
  EXPECT_EQ(names.profiles.CodeOf("FATIMA"), 101);
  EXPECT_EQ(*names.quests.NameOf(25), "KILL_DEIDRANNA");
  EXPECT_EQ(names.quests.NameOf(23), nullptr);
  EXPECT_EQ(*names.approaches.NameOf(30), "FRIENDLY_DIRECT_OR_RECRUIT");
  EXPECT_EQ(names.items.NameOf(0), nullptr);
  EXPECT_EQ(FactName(81), "FACT_NPC_IS_ENEMY");
  EXPECT_EQ(FactName(430), "FACT_MANUEL_DIALOGUE_STATE_1_REACHED");
  EXPECT_EQ(FactName(40), std::nullopt);
}

// The table stays one-to-one in both directions. Setting code 2 to "A" takes the name from code 1
// and drops "B", which leaves a single pair, 2 and "A".
TEST(NameTable, ANameMovesWithItsLastCode) {
  NameTable t;
  t.Set(1, "A");
  t.Set(2, "B");
  t.Set(2, "A");
  EXPECT_EQ(t.NameOf(1), nullptr);
  EXPECT_EQ(*t.NameOf(2), "A");
  EXPECT_EQ(t.CodeOf("A"), 2);
  EXPECT_EQ(t.CodeOf("B"), std::nullopt);
}

// Gives each test an empty directory of its own in place of a mod's data folder.
class ModNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // Two random numbers in the name keep test processes that run at the same time out of each
    // other's files.
    dir_ = fs::temp_directory_path() / ("zelkor-names-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // With an error code remove_all reports failure without throwing, so a file that cannot be
    // deleted does not fail the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before LoadModNames reads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  fs::path dir_;
};

// Files overlay single codes: 57 is renamed and the old name MIGUEL no longer resolves, while 58
// stays CARLOS. items.json and weapons.json both feed the one item table.
TEST_F(ModNamesTest, ReplaceAndExtendTheBuiltInNames) {
  Write("mercs-profile-info.json", R"([ // comments as in the engine's files
      {"profileID": 57, "internalName": "MIGUEL_MOD", "type": "RPC"},
      {"profileID": 200, "internalName": "NEWCOMER"}])");
  Write("items.json", R"([{"itemIndex": 400, "internalName": "GOLD_BAR"}, {"itemIndex": 1, "internalName": "PISTOL"}])");
  Write("weapons.json", R"([{"itemIndex": 2, "internalName": "GLOCK_18"}])");
  EngineNames names = BuiltInEngineNames();
  const ModNamesResult r = LoadModNames(names, dir_.string());
  // errors[0] is evaluated only when the assertion fails, thus when there is an error to show.
  ASSERT_TRUE(r.ok()) << r.errors[0];
  EXPECT_EQ(r.filesRead.size(), 3u);
  EXPECT_EQ(*names.profiles.NameOf(57), "MIGUEL_MOD");
  EXPECT_EQ(names.profiles.CodeOf("MIGUEL"), std::nullopt);
  EXPECT_EQ(names.profiles.CodeOf("NEWCOMER"), 200);
  EXPECT_EQ(*names.profiles.NameOf(58), "CARLOS");
  EXPECT_EQ(*names.items.NameOf(400), "GOLD_BAR");
  EXPECT_EQ(*names.items.NameOf(1), "PISTOL");
  EXPECT_EQ(names.items.CodeOf("GLOCK_17"), std::nullopt);
  EXPECT_EQ(*names.items.NameOf(3), "BERETTA_92F");
}

// A fault rejects the file as a whole. In the first case the entry for item 5 is valid alone, yet
// the repeated name in the next entry keeps it from being applied, and item 5 is still SW38.
TEST_F(ModNamesTest, FaultsAreListedAndChangeNothing) {
  const struct {
    const char* file;
    const char* text;
    const char* fault;
  } cases[] = {
      {"items.json", R"([{"itemIndex": 5, "internalName": "X"}, {"itemIndex": 6, "internalName": "X"}])", "имя X"},
      {"items.json", R"([{"itemIndex": 5}])", "без itemIndex или internalName"},
      {"items.json", R"([{"itemIndex": -5, "internalName": "X"}])", "неверное значение"},
      {"mercs-profile-info.json", R"([{"profileID": 300, "internalName": "X"}])", "неверное значение"},
      {"mercs-profile-info.json", R"({"profileID": 3})", "не массив"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Without this the faulty file of the previous case would be read again and could supply
    // errors[0].
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Write(c.file, c.text);
    EngineNames names = BuiltInEngineNames();
    const ModNamesResult r = LoadModNames(names, dir_.string());
    ASSERT_FALSE(r.ok());
    EXPECT_THAT(r.errors[0], HasSubstr(c.fault));
    EXPECT_EQ(*names.items.NameOf(5), "SW38");
  }
  // A directory with none of the known files is an error, just like one that does not exist.
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  EngineNames names = BuiltInEngineNames();
  EXPECT_FALSE(LoadModNames(names, dir_.string()).ok());
  EXPECT_FALSE(LoadModNames(names, (dir_ / "missing").string()).ok());
}

}  // namespace engine_names_test
}  // namespace zelkor::interop
