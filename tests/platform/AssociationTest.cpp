/*
 * Checks registration, lookup and removal of the .npc file association against an in-memory map
 * instead of the registry. The tests pass a MemoryStore and the scheme built from a made-up
 * program path to the association functions, then read the store's members directly to see the
 * outcome. The same program path has to go into registration and check, because the registered
 * command contains it. Faults and foreign entries are planted in the store between those calls.
 */
#include "platform/Association.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace zelkor::platform;

namespace association_test {

// The registry as the logic sees it: key paths (letter case ignored, as the registry does)
// and their default values.
class MemoryStore : public AssociationStore {
 public:
  // A missing key gives nothing, while a key with an empty default value gives an empty string;
  // "zelkor\shell\open" is registered with such an empty value.
  std::optional<std::string> Read(const std::string& key) override {
    const auto it = values.find(Lower(key));
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  bool Write(const std::string& key, const std::string& value) override {
    // The refusal list is compared with the key as given, before lowering, so an entry in it must
    // have the letter case the caller writes with.
    if (std::find(refused.begin(), refused.end(), key) != refused.end()) return false;
    values[Lower(key)] = value;
    return true;
  }
  // Takes the key and everything below it. The backslash added to the prefix keeps siblings:
  // removing "Zelkor" takes "zelkor\shell" but would leave "zelkor2". A key that is not there
  // still counts as success.
  bool Remove(const std::string& key) override {
    const std::string k = Lower(key);
    // The loop head has no increment because erase() already returns the next entry; stepping
    // again would skip one.
    for (auto it = values.begin(); it != values.end();)
      it = it->first == k || it->first.rfind(k + "\\", 0) == 0 ? values.erase(it) : std::next(it);
    return true;
  }
  void Publish(bool registered) override { published.push_back(registered); }

  static std::string Lower(std::string s) {
    // The cast to unsigned char matters: std::tolower is undefined for a negative char, which
    // bytes outside ASCII can be.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }
  std::map<std::string, std::string> values;
  std::vector<std::string> refused;
  // One element for each Publish call, so a test sees the number of calls as well as their flag.
  std::vector<bool> published;
};

TEST(RegistryAssociation, RegistrationWritesTheSixEntries) {
  MemoryStore store;
  EXPECT_TRUE(RegisterNpcAssociation(store, RegistryScheme("C:\\Program Files\\Zelkor\\Zelkor.exe")));
  // Keys are in lower case because the store lowers them on writing; values keep their letter
  // case.
  const std::map<std::string, std::string> expected = {
      {".npc", "Zelkor"},
      {"zelkor", "NPC SCRIPT FILE (Ja2/UB games)"},
      {"zelkor\\defaulticon", "C:\\Program Files\\Zelkor\\Zelkor.exe,3"},
      {"zelkor\\shell", "Open"},
      {"zelkor\\shell\\open", ""},
      {"zelkor\\shell\\open\\command", "\"C:\\Program Files\\Zelkor\\Zelkor.exe\" \"%1\""},
  };
  EXPECT_EQ(store.values, expected);
  // One notification for the whole registration, not one for each entry.
  EXPECT_EQ(store.published, std::vector<bool>{true});
}

TEST(RegistryAssociation, CheckComparesCommandAndExtension) {
  const std::string exe = "C:\\Tools\\Zelkor.exe";
  struct Case {
    const char* name;
    // Empty means the store stays exactly as registration left it.
    std::string key;
    std::optional<std::string> value;  // nothing: key removed
    bool associated;
  };
  const Case cases[] = {
      {"as registered", "", std::nullopt, true},
      {"command in other letter case", "Zelkor\\Shell\\Open\\Command", "\"c:\\TOOLS\\zelkor.EXE\" \"%1\"", true},
      {"extension in other letter case", ".npc", "ZELKOR", true},
      {"program moved", "Zelkor\\Shell\\Open\\Command", "\"D:\\Tools\\Zelkor.exe\" \"%1\"", false},
      {"old unquoted command", "Zelkor\\Shell\\Open\\Command", "C:\\Tools\\Zelkor.exe %1", false},
      {"another program owns .npc", ".npc", "OtherEditor", false},
      {"no command", "Zelkor\\Shell\\Open\\Command", std::nullopt, false},
      {"no extension", ".npc", std::nullopt, false},
      {"description changed", "Zelkor", "whatever", true},  // not part of the check
  };
  for (const auto& c : cases) {
    MemoryStore store;
    ASSERT_TRUE(RegisterNpcAssociation(store, RegistryScheme(exe)));
    if (!c.key.empty()) {
      if (c.value) {
        ASSERT_TRUE(store.Write(c.key, *c.value));
      } else {
        // Erases this one entry directly, since Remove() would take the keys below it as well.
        store.values.erase(MemoryStore::Lower(c.key));
      }
    }
    EXPECT_EQ(IsNpcAssociated(store, RegistryScheme(exe)), c.associated) << c.name;
  }
  MemoryStore empty;
  EXPECT_FALSE(IsNpcAssociated(empty, RegistryScheme(exe)));
  MemoryStore root;  // a program in the root folder of a drive
  ASSERT_TRUE(RegisterNpcAssociation(root, RegistryScheme("C:\\Zelkor.exe")));
  EXPECT_TRUE(IsNpcAssociated(root, RegistryScheme("C:\\Zelkor.exe")));
}

TEST(RegistryAssociation, AFailingEntryDoesNotStopTheOthers) {
  MemoryStore store;
  // Written with the capitals that registration uses, or the refusal would not match.
  store.refused = {"Zelkor\\DefaultIcon"};
  EXPECT_FALSE(RegisterNpcAssociation(store, RegistryScheme("C:\\Z.exe")));
  // Six entries less the refused one. The icon plays no part in the check, so the program still
  // counts as associated.
  EXPECT_EQ(store.values.size(), 5u);
  EXPECT_TRUE(IsNpcAssociated(store, RegistryScheme("C:\\Z.exe")));
}

TEST(RegistryAssociation, RemovalTakesOnlyWhatIsOurs) {
  const auto scheme = RegistryScheme("C:\\Tools\\Zelkor.exe");
  MemoryStore store;
  ASSERT_TRUE(RegisterNpcAssociation(store, scheme));
  store.values["unrelated"] = "x";
  RemoveNpcAssociation(store, scheme);
  // Comparing the whole map proves both halves at once: the six entries are gone and the foreign
  // one is untouched.
  EXPECT_EQ(store.values, (std::map<std::string, std::string>{{"unrelated", "x"}}));
  EXPECT_FALSE(IsNpcAssociated(store, scheme));

  // Another program took the extension since: its key stays, our class goes.
  MemoryStore taken;
  ASSERT_TRUE(RegisterNpcAssociation(taken, scheme));
  ASSERT_TRUE(taken.Write(".npc", "OtherEditor"));
  RemoveNpcAssociation(taken, scheme);
  EXPECT_EQ(taken.values, (std::map<std::string, std::string>{{".npc", "OtherEditor"}}));

  // Nothing there: nothing changes.
  MemoryStore none;
  none.values["unrelated"] = "x";
  RemoveNpcAssociation(none, scheme);
  EXPECT_EQ(none.values, (std::map<std::string, std::string>{{"unrelated", "x"}}));
}

}  // namespace association_test
