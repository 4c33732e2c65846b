/*
 * Pins how a text list of "code=name" lines is read and written. The same bytes go through a
 * description lookup by number, a pane listing and a status-bar lookup by code text, and each has
 * its own idea of which codes count and where a long name is cut. CodeListFolder turns a code kind
 * into a path and tells whether a list is there. ExtractList writes the built-in table of a kind
 * as such a file, and the tests read it back through the same readers. The steps inside a test
 * often build on what earlier steps left on disk.
 */
#include "semantics/CodeListFile.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "npcfile/Cp1251.h"
#include "platform/FileWriter.h"
#include "semantics/BuiltIn.h"
#include "SemanticsTestSupport.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace zelkor::semantics {
namespace code_list_file_test {

using testing::ReadAll;
using testing::TempFolder;

// Gathers the accepted lines in file order, duplicates included, by answering true to each
// callback so that reading goes on. The returned error text, empty when the read went well, is
// copied out only if the caller passed a pointer.
std::vector<std::pair<int, std::string>> PaneLines(const std::string& path, std::string* error = nullptr) {
  std::vector<std::pair<int, std::string>> lines;
  const std::string e = ReadPaneList(path, [&](const PaneListLine& line) {
    lines.emplace_back(line.code, line.name);
    return true;
  });
  if (error != nullptr) *error = e;
  return lines;
}

// One file content with the answer expected from each reader, so that a row shows where the
// readers disagree about the same bytes.
struct ReaderCase {
  std::string_view what;
  std::string content;                                   // the file's bytes (Windows-1251 or UTF-8)
  // A number, because this reader compares numeric values: the line "05=Five" answers to 5.
  int descValue;                                         // the description reader's lookup
  // "?" stands for "not found", and the test derives the expected found flag from it, so no row
  // can expect a real name that is "?".
  std::string descName;                                  // ... and its answer
  std::vector<std::pair<int, std::string>> paneLines;    // what the pane takes, in order
  // Text, because this reader compares the code as it is spelled: "057" finds the line
  // "057=Miguel", while "5" does not find "05=Five".
  std::string_view statusNumber;                         // the status-bar reader's lookup
  // nullopt means that no line matched; an empty string means that a line matched and its name is
  // empty, as with "157=".
  std::optional<std::string> statusName;                 // ... and its answer
};

// The description reader turns the code text into a number, the pane takes plain digit codes up to
// 65535, and the status bar wants the exact text. So "12ab=Mixed" is 12 for the first, nothing for
// the pane, and is not found by the status bar under "12".
TEST(CodeListReaders, ReadTheSameFileByTheirOwnRules) {
  // The lengths count the whole line with its code. Above 80 characters the description reader
  // keeps 77 and adds "...", so here "5=" leaves 75 of the 98 x's; the pane and the status bar
  // still give the full name.
  const std::string line100 = "5=" + std::string(98, 'x');
  const std::string line120 = "6=" + std::string(118, 'y');
  // One character over the 120 that the pane and the status bar take whole. They keep 117
  // characters of the line, which is "7=" and 115 z's, and add "...".
  const std::string line121 = "7=" + std::string(119, 'z');
  // Cyrillic letters as a Linux editor saves them: two bytes each in UTF-8.
  const auto zh = [](std::size_t n) {
    // zh(98) is 196 bytes but 98 characters. The rows built from it expect the same cuts as the
    // Latin ones, which holds only if the limits count characters and a cut never splits a letter.
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += "ж";
    return s;
  };
  // The mark must be dropped before a line is judged, or ";5=C" behind it would no longer start
  // with ";" and "5=Five" no longer with a digit. It does not settle the encoding either: one row
  // puts Windows-1251 text after it.
  const std::string bom = "\xEF\xBB\xBF";
  // Fractions in a code round to the nearest number and halves go to the even one: 12.5 reads as
  // 12, 13.5 as 14 and 2.51 as 3. Text without leading digits reads as 0. A code text of seven
  // characters is passed over by the description reader, so "0001234" is not found as 1234.
  const std::vector<ReaderCase> cases = {
      {"only the first = separates", "12=A=B\r\n", 12, "A=B", {{12, "A=B"}}, "12", "A=B"},
      {"leading zeros", "05=Five\r\n", 5, "Five", {{5, "Five"}}, "5", std::nullopt},
      {"leading zeros for the status bar", "057=Miguel\r\n", 57, "Miguel", {{57, "Miguel"}}, "057", "Miguel"},
      {"no leading digits reads as 0", "abc=Zero\r\n", 0, "Zero", {}, "abc", "Zero"},
      {"digits then text", "12ab=Mixed\r\n", 12, "Mixed", {}, "12", std::nullopt},
      {"empty code", "=NoCode\r\n", 0, "NoCode", {}, "", "NoCode"},
      {"code text longer than 6", "1234567=Long\r\n0001234=Pad\r\n", 1234, "?", {}, "1234567", "Long"},
      {"code above 65535", "65536=Big\r\n65535=Max\r\n", 65535, "Max", {{65535, "Max"}}, "65536", "Big"},
      {"half rounds to even", "12.5=Half\r\n13.5=Up\r\n", 12, "Half", {}, "12", std::nullopt},
      {"half rounds to even upward", "12.5=Half\r\n13.5=Up\r\n", 14, "Up", {}, "13.5", "Up"},
      {"fraction above a half", "2.51=R\r\n", 3, "R", {}, "2", std::nullopt},
      {"comments and empty lines", ";7=C\r\n\r\n;\r\n7=D\r\n", 7, "D", {{7, "D"}}, "7", "D"},
      {"a blank before ; makes a data line", " ;x=Y\r\n", 0, "Y", {}, " ;x", "Y"},
      {"lines without =", "no equals\r\n9\r\n9=Nine\r\n", 9, "Nine", {{9, "Nine"}}, "9", "Nine"},
      {"first match wins, duplicates listed", "7=First\r\n7=Second\r\n", 7, "First",
       {{7, "First"}, {7, "Second"}}, "7", "First"},
      {"LF and CR line ends", "1=One\n2=Two\r3=Three", 2, "Two", {{1, "One"}, {2, "Two"}, {3, "Three"}}, "3",
       "Three"},
      {"a name with Windows-1251 text", "31=\xc4\xe0\xed\xed\xfb\xe9\r\n", 31, "Данный", {{31, "Данный"}}, "31",
       "Данный"},
      {"an undefined byte", "4=a\x98z\r\n", 4, "a\xEF\xBF\xBDz", {{4, "a\xEF\xBF\xBDz"}}, "4",
       "a\xEF\xBF\xBDz"},
      {"an empty name", "157=\r\n", 157, "", {{157, ""}}, "157", ""},
      {"a line of 100 characters", line100 + "\r\n", 5, std::string(75, 'x') + "...",
       {{5, std::string(98, 'x')}}, "5", std::string(98, 'x')},
      {"a line of 120 characters", line120 + "\r\n", 6, std::string(75, 'y') + "...",
       {{6, std::string(118, 'y')}}, "6", std::string(118, 'y')},
      {"a line of 121 characters", line121 + "\r\n", 7, std::string(75, 'z') + "...",
       {{7, std::string(115, 'z') + "..."}}, "7", std::string(115, 'z') + "..."},
      {"a line of 81 characters", "8=" + std::string(79, 'w'), 8, std::string(75, 'w') + "...",
       {{8, std::string(79, 'w')}}, "8", std::string(79, 'w')},
      {"a line of 80 characters", "8=" + std::string(78, 'w'), 8, std::string(78, 'w'),
       {{8, std::string(78, 'w')}}, "8", std::string(78, 'w')},
      {"an empty file", "", 0, "?", {}, "0", std::nullopt},
      {"signs and blanks", "+5=P\r\n-5=M\r\n 6=B\r\n", 5, "?", {}, "+5", "P"},
      {"a UTF-8 file", "; список\r\n31=Данный\r\n", 31, "Данный", {{31, "Данный"}}, "31", "Данный"},
      {"a UTF-8 file with a byte-order mark", bom + "5=Пять\r\n", 5, "Пять", {{5, "Пять"}}, "5", "Пять"},
      {"a byte-order mark before ASCII text", bom + "5=Five\n", 5, "Five", {{5, "Five"}}, "5", "Five"},
      {"a byte-order mark before Windows-1251 text", bom + "31=\xc4\xe0\xed\xed\xfb\xe9\r\n", 31, "Данный",
       {{31, "Данный"}}, "31", "Данный"},
      {"a byte-order mark before a comment", bom + ";5=C\r\n6=D\r\n", 5, "?", {{6, "D"}}, "6", "D"},
      {"a UTF-8 line of 100 characters", "5=" + zh(98) + "\r\n", 5, zh(75) + "...", {{5, zh(98)}}, "5", zh(98)},
      {"a UTF-8 line of 121 characters", "7=" + zh(119) + "\r\n", 7, zh(75) + "...", {{7, zh(115) + "..."}}, "7",
       zh(115) + "..."},
      {"UTF-8 beyond the code page", "9=Ärger 中文\r\n", 9, "Ärger 中文", {{9, "Ärger 中文"}}, "9", "Ärger 中文"},
  };
  TempFolder folder;
  for (const ReaderCase& c : cases) {
    // Each row overwrites the same file, so a reader that remembered the content of an earlier
    // call would fail from the second row on.
    const std::string path = folder.Write("Items.txt", c.content);
    const ListNameLookup lookup = LookupListName(path, c.descValue);
    EXPECT_EQ(lookup.name, c.descName) << c.what;
    EXPECT_EQ(lookup.found, c.descName != "?") << c.what;
    // A code that is not in the list is an ordinary answer and not an error; the error text is
    // kept for files that cannot be read.
    EXPECT_TRUE(lookup.error.empty()) << c.what;
    EXPECT_EQ(FindListName(path, c.descValue), c.descName) << c.what;
    EXPECT_EQ(PaneLines(path), c.paneLines) << c.what;
    const StatusNameLookup status = FindStatusBarName(path, c.statusNumber);
    EXPECT_EQ(status.name, c.statusName) << c.what;
  }
}

// Odd content must neither stop a reader nor hide the lines after it, and a file that cannot be
// read must be reported through the error text.
TEST(CodeListReaders, SurviveGarbageHugeLinesAndMissingFiles) {
  TempFolder folder;
  std::string garbage;
  // 7919 is odd, so the low byte runs through all 256 values in every 256 steps, with NUL, CR and
  // LF among them. The largest product, 199999 * 7919, still fits a 32-bit int.
  for (int i = 0; i < 200000; ++i) garbage.push_back(static_cast<char>((i * 7919) % 256));
  const std::string huge = "3=" + std::string(3'000'000, 'h') + "\r\n4=After\r\n";
  // The length is given because a string built from the bare literal would end at the NUL. The
  // seven bytes are 5, =, a, NUL, b, CR and LF.
  const std::string nul = std::string("5=a\0b\r\n", 7);

  EXPECT_EQ(FindListName(folder.Write("g.txt", garbage), 123456), "?");
  // The result is ignored on purpose: the step only asks that the pane reader gets through the
  // garbage and returns.
  PaneLines(folder.File("g.txt"));

  const std::string hugePath = folder.Write("h.txt", huge);
  EXPECT_EQ(FindListName(hugePath, 3), "h" + std::string(74, 'h') + "...");
  // The line after the three million characters must still be found, so a long line is cut for the
  // answer but skipped to its real end.
  EXPECT_EQ(FindListName(hugePath, 4), "After");
  const auto pane = PaneLines(hugePath);
  ASSERT_EQ(pane.size(), 2u);
  EXPECT_EQ(pane[0].second, std::string(115, 'h') + "...");

  // The expected string has an explicit length of 3, so the comparison covers the NUL and the b
  // behind it.
  EXPECT_EQ(FindListName(folder.Write("n.txt", nul), 5), std::string("a\0b", 3));

  const std::string missing = folder.File("missing.txt");
  const ListNameLookup lookup = LookupListName(missing, 1);
  EXPECT_EQ(lookup.name, "?");
  // rfind with position 0 can match only at the start, which makes this a prefix test. The rest of
  // the message is left open.
  EXPECT_EQ(lookup.error.rfind("Error ", 0), 0u) << lookup.error;
  std::string paneError;
  EXPECT_TRUE(PaneLines(missing, &paneError).empty());
  EXPECT_EQ(paneError.rfind("Error ", 0), 0u);
  const StatusNameLookup status = FindStatusBarName(missing, "1");
  EXPECT_FALSE(status.name);
  EXPECT_FALSE(status.error.empty());
}

#ifndef _WIN32
// Opening a pipe for reading normally waits until somebody opens it for writing, and here nobody
// does. A reader that opened the path without checking what it is would hang the test instead of
// failing it.
TEST(CodeListReaders, RefuseAPipeInsteadOfBlockingOnIt) {
  TempFolder folder;
  CodeListFolder lists(folder.Path());
  ASSERT_EQ(::mkfifo(folder.File("Npc.txt").c_str(), 0600), 0);
  EXPECT_FALSE(lists.Present(CodeKind::N));
  const ListNameLookup lookup = LookupListName(lists.Path(CodeKind::N), 1);
  EXPECT_EQ(lookup.name, "?");
  EXPECT_EQ(lookup.error.rfind("Error ", 0), 0u);
  EXPECT_FALSE(FindStatusBarName(lists.Path(CodeKind::N), "1").error.empty());
  EXPECT_FALSE(ReadPaneList(lists.Path(CodeKind::N), [](const PaneListLine&) { return true; }).empty());
  EXPECT_FALSE(FindStatusBarName(folder.Path(), "1").error.empty());  // a folder is no list either
}
#endif

// One CodeListFolder object is used while files are created and removed, so by default presence
// has to be looked up again on each call.
TEST(CodeListFolder, NamesTheSevenFilesAndSeesThemComeAndGo) {
  TempFolder folder;
  CodeListFolder lists(folder.Path());
  const std::pair<CodeKind, std::string_view> names[] = {
      {CodeKind::N, "Npc.txt"},     {CodeKind::T, "Trigg.txt"},    {CodeKind::I, "Items.txt"},
      {CodeKind::Qi, "Q_Input.txt"}, {CodeKind::Qo, "Q_Output.txt"}, {CodeKind::A, "Action.txt"},
      {CodeKind::R, "React.txt"},
  };
  for (auto [kind, name] : names) {
    EXPECT_EQ(CodeListFileName(kind), name);
    EXPECT_EQ(lists.Path(kind), folder.File(name));
    EXPECT_FALSE(lists.Present(kind));
    // An empty file already counts as a present list.
    folder.Write(name, "");
    EXPECT_TRUE(lists.Present(kind));
  }
  std::filesystem::remove(folder.File("React.txt"));
  EXPECT_FALSE(lists.Present(CodeKind::R));
  // A folder given with a trailing slash must not lead to a doubled one in the path.
  EXPECT_EQ(CodeListPath(folder.Path() + "/", CodeKind::N), folder.Path() + "/Npc.txt");
}

#ifndef _WIN32
// On a file system that matches names in any letter case (Windows) there is no other spelling to
// find, and two spellings cannot live side by side.
TEST(CodeListFolder, FindsAListWhateverTheLetterCaseOfItsName) {
  TempFolder folder;
  // As copied from a Windows installation.
  folder.Write("NPC.TXT", "7=Caps\r\n");
  folder.Write("trigg.TXT", "5=Lower\r\n");
  // Both presence modes must find the other spellings. The files are written before the objects
  // are made, so the snapshot sees them too.
  for (const ListPresence presence : {ListPresence::EveryLookup, ListPresence::Snapshot}) {
    CodeListFolder lists(folder.Path(), presence);
    EXPECT_TRUE(lists.Present(CodeKind::N));
    EXPECT_EQ(lists.Path(CodeKind::N), folder.File("NPC.TXT"));
    EXPECT_EQ(FindListName(lists.Path(CodeKind::N), 7), "Caps");
    EXPECT_TRUE(lists.Present(CodeKind::T));
    EXPECT_EQ(FindListName(lists.Path(CodeKind::T), 5), "Lower");
    EXPECT_FALSE(lists.Present(CodeKind::I));
    // With no file in any spelling, the path falls back to the standard name.
    EXPECT_EQ(lists.Path(CodeKind::I), folder.File("Items.txt"));
  }
  // The file of the exact name wins; without it the first other spelling in name order.
  folder.Write("Npc.txt", "7=Exact\r\n");
  folder.Write("npc.txt", "7=Small\r\n");
  CodeListFolder lists(folder.Path());
  ASSERT_TRUE(lists.Present(CodeKind::N));
  EXPECT_EQ(FindListName(lists.Path(CodeKind::N), 7), "Exact");
  // With the exact name gone, "NPC.TXT" and "npc.txt" are left. Capitals sort before small
  // letters, so "NPC.TXT" is chosen.
  std::filesystem::remove(folder.File("Npc.txt"));
  ASSERT_TRUE(lists.Present(CodeKind::N));
  EXPECT_EQ(lists.Path(CodeKind::N), folder.File("NPC.TXT"));
  // A folder of the name is no list.
  std::filesystem::remove(folder.File("trigg.TXT"));
  std::filesystem::create_directory(folder.File("TRIGG.txt"));
  EXPECT_FALSE(lists.Present(CodeKind::T));
}
#endif

// The name a list line gives back to the description reader: lines over 80 characters keep 77.
std::string DescriptionCut(std::string_view code, const std::string& name) {
  // The name goes to Windows-1251 first, where a character is one byte, so size() and substr()
  // count characters.
  const std::string line = std::string(code) + "=" + npcfile::Utf8ToCp1251(name);
  if (line.size() <= 80) return name;
  // The 77 characters include the code and the "=". For code 31 that prefix takes 3, which leaves
  // 74 characters of the name.
  return npcfile::Cp1251ToUtf8(std::string_view(line).substr(code.size() + 1, 77 - code.size() - 1)) + "...";
}

// A round trip: each kind is written from its built-in table, then the raw bytes are checked, and
// then the pane and description readers must give back the codes and names of the table.
TEST(ExtractList, WritesEveryKindSoThatTheReadersGiveTheBuiltInNamesBack) {
  TempFolder folder;
  for (CodeKind kind : kAllCodeKinds) {
    const ExtractResult result = ExtractList(kind, folder.Path());
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_EQ(result.path, folder.File(CodeListFileName(kind)));
    const std::string bytes = ReadAll(result.path);

    // Header: five comments and an empty line, every line ended by CR LF.
    const std::string firstLine = "; " + npcfile::Utf8ToCp1251(result.path) + " Greated: ";
    EXPECT_EQ(bytes.rfind(firstLine, 0), 0u);
    // Searching for one joined text with its line ends proves that the remaining comments follow
    // each other directly and that an empty line closes the header.
    EXPECT_NE(bytes.find("\r\n" + npcfile::Utf8ToCp1251("; Вы можете изменять значения данного списка") +
                         "\r\n" + npcfile::Utf8ToCp1251("; и при наличии данного файла в директории с программой") +
                         "\r\n" + npcfile::Utf8ToCp1251("; данные будут загружаться из списка") +
                         "\r\n; Zelkor (v.2.01)\r\n\r\n"),
              std::string::npos);
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    std::size_t lines = 0, bareLf = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // An LF counts as a line end only with a CR before it; a lone LF goes to the other counter,
      // which must stay at 0.
      if (bytes[i] == '\n') (i > 0 && bytes[i - 1] == '\r') ? ++lines : ++bareLf;
    }
    EXPECT_EQ(bareLf, 0u);
    // Six header lines, the empty one included, and one line for each built-in code.
    EXPECT_EQ(lines, 6 + BuiltInCodes(kind).size());

    const auto pane = PaneLines(result.path);
    ASSERT_EQ(pane.size(), BuiltInCodes(kind).size());
    for (std::size_t i = 0; i < pane.size(); ++i) {
      // The code comes from the table and not from the index, since the tables may have gaps.
      const int code = BuiltInCodes(kind)[i];
      const std::string text = std::to_string(code);
      const std::string name = BuiltInName(kind, text);
      EXPECT_EQ(pane[i].first, code);
      // Lines of 121 characters or more come back shortened from the pane, so only shorter ones
      // can be compared with the full name.
      if (text.size() + 1 + npcfile::Utf8ToCp1251(name).size() < 121) {
        EXPECT_EQ(pane[i].second, name);
      }
      EXPECT_EQ(FindListName(result.path, code), DescriptionCut(text, name)) << CodeKindLetter(kind) << code;
    }
  }
  const std::string triggers = ReadAll(folder.File("Trigg.txt"));
  EXPECT_NE(triggers.find("\r\n0=" + npcfile::Utf8ToCp1251("Омерта освобождена") + "\r\n"), std::string::npos);
  // Codes without a name are written too, as "157=", so that the extracted list covers the same
  // codes as the table.
  EXPECT_NE(triggers.find("\r\n157=\r\n"), std::string::npos);
  EXPECT_EQ(triggers.substr(triggers.size() - 6), "499=\r\n");
  const std::string reactions = ReadAll(folder.File("React.txt"));
  EXPECT_NE(reactions.find("\r\n65494=" + npcfile::Utf8ToCp1251("НПЦ встает с инвалидного кресла") + "\r\n"),
            std::string::npos);
}

// The question is put only when a callback was passed and the file already exists. A refusal is
// its own status, apart from a failed write, and leaves the file untouched.
TEST(ExtractList, AsksBeforeReplacingOnlyWhenTheCallerWantsToBeAsked) {
  TempFolder folder;
  const std::string path = folder.Write("Action.txt", "old");
  std::string asked;
  const ExtractResult declined = ExtractList(CodeKind::A, folder.Path(), [&](const std::string& question) {
    asked = question;
    return false;
  });
  EXPECT_EQ(declined.status, ExtractStatus::Declined);
  EXPECT_FALSE(declined.ok());
  EXPECT_EQ(asked, "Файл " + path + "\nуже существует. Заменить его?");
  EXPECT_EQ(ReadAll(path), "old");

  EXPECT_TRUE(ExtractList(CodeKind::A, folder.Path(), [](const std::string&) { return true; }).ok());
  EXPECT_NE(ReadAll(path), "old");

  folder.Write("Action.txt", "old");
  // permissions() replaces all the bits by default, so the file has no write permission left when
  // the extraction runs.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  EXPECT_TRUE(ExtractList(CodeKind::A, folder.Path()).ok());  // no question, read-only or not
  EXPECT_EQ(ReadAll(path).rfind("; ", 0), 0u);

  // The callback would refuse, yet the extraction must succeed: React.txt does not exist yet, so
  // there is nothing to ask about.
  bool askedForNewFile = false;
  EXPECT_TRUE(ExtractList(CodeKind::R, folder.Path(), [&](const std::string&) {
                askedForNewFile = true;
                return false;
              }).ok());
  EXPECT_FALSE(askedForNewFile);
}

// A list is replaced as a whole or not at all. Under either fault setting the old content must
// survive and the failure must be reported.
TEST(ExtractList, AFailedWriteLeavesTheOldListAsItWas) {
  TempFolder folder;
  const std::string path = folder.Write("Trigg.txt", "1=Old\r\n");
  for (const platform::WriteFaults faults : {platform::WriteFaults{100, false}, platform::WriteFaults{-1, true}}) {
    platform::SetWriteFaultsForTesting(faults);
    const ExtractResult result = ExtractList(CodeKind::T, folder.Path());
    // The faults are a global setting and not an argument of ExtractList, so they are lifted
    // straight after the call, before other writes can meet them.
    platform::ResetWriteFaultsForTesting();
    EXPECT_EQ(result.status, ExtractStatus::WriteFailed);
    EXPECT_EQ(result.message.rfind("Error ", 0), 0u) << result.message;
    EXPECT_NE(result.message.find('\n'), std::string::npos);
    EXPECT_EQ(ReadAll(path), "1=Old\r\n");
    // Counts the folder entries: only the old list may remain, with no half-written helper file
    // beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
  }
  const ExtractResult missingFolder = ExtractList(CodeKind::T, folder.File("no/such/folder"));
  EXPECT_EQ(missingFolder.status, ExtractStatus::WriteFailed);
  EXPECT_EQ(missingFolder.message.rfind("Error ", 0), 0u);
}

TEST(ExtractList, NamesTheListByItsFullPathAlsoForARelativeFolder) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("lists"));
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  const ExtractResult result = ExtractList(CodeKind::A, "lists");
  // The working directory belongs to the whole process. It is restored before the ASSERT below,
  // which leaves the function when it fails and would otherwise strand the later tests in the
  // temporary folder.
  std::filesystem::current_path(before);
  ASSERT_TRUE(result.ok()) << result.message;
  const std::string full = (std::filesystem::path(folder.Path()) / "lists" / "Action.txt").string();
  EXPECT_EQ(result.path, full);
  EXPECT_EQ(ReadAll(full).rfind("; " + full + " Greated: ", 0), 0u);
}

// The order is spelled out here so that reordering the constant shows up as a failed test.
TEST(ExtractList, ExtractAllOrder) {
  EXPECT_EQ(kExtractAllOrder, (std::array<CodeKind, 7>{CodeKind::R, CodeKind::A, CodeKind::T, CodeKind::I,
                                                       CodeKind::N, CodeKind::Qi, CodeKind::Qo}));
}

}  // namespace code_list_file_test
}  // namespace zelkor::semantics
