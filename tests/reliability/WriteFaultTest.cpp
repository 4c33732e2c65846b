// Every file the program writes, against a disk that fails after N bytes for every N and at
// the rename: the old file stays byte-identical, no temporary file is left, the in-memory
// state still counts as unsaved where it should, and the caller gets the failure to show.
#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>

#include "ReliabilitySupport.h"
#include "dialogue/DialogueFile.h"
#include "dialogue/DialogueSave.h"
#include "dialogue/PhraseCodec.h"
#include "dialogue/PhraseListing.h"
#include "npcfile/Common.h"
#include "npcfile/Conversion.h"
#include "npcfile/Cp1251.h"
#include "npcfile/RecordStore.h"
#include "platform/Association.h"
#include "platform/AssociationDesktop.h"
#include "semantics/CodeListFile.h"
#include "settings/SettingsFile.h"

namespace zelkor::reliability {
namespace write_fault_test {

using npcfile::ErrorKind;
using npcfile::FileErrorMessage;

// 1600 bytes in which every offset has its own value.
std::string PatternNpc(unsigned seed) {
  // Seven is odd, so 256 neighbouring offsets hold 256 different values before the sequence
  // repeats. The Buka marker cannot come out by chance: a first byte of 0x39 is followed by 0x40,
  // not 0x00.
  std::string bytes(npcfile::kNpcFileSize, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + seed) & 0xFF);
  return bytes;
}

std::string BukaNpc(unsigned seed) {
  std::string bytes = PatternNpc(seed);
  // The length 4 has to be given. Built from the literal alone, the string would end at the first
  // zero byte, and the replacement would shorten the file by three bytes.
  bytes.replace(0, 4, std::string("\x39\x00\x35\x00", 4));
  return bytes;
}

// --- NPC script files ------------------------------------------------------------------------

class NpcWriteFaultTest : public TempDirTest {};

// Each case edits a store, tries its save at the fault points, then saves on the working disk and
// reloads into a second store. The text is encoded once, before the faults, so the last save
// writes exactly what the failed ones tried to.
TEST_F(NpcWriteFaultTest, FailedSaveKeepsTheOldFileAndTheUnsavedEdit) {
  struct Case {
    const char* name;
    std::string oldBytes;  // empty: no file yet (a new store saved for the first time)
  };
  const Case cases[] = {{"standard", PatternNpc(3)}, {"buka", BukaNpc(5)}, {"new file", ""}};
  std::size_t points = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path target = dir_ / (std::string(c.name) + ".npc");
    npcfile::RecordStore store;
    // An empty oldBytes means the target is not created at all, so ReadBytes gives no value for it
    // and DriveFailingDisk requires the file to stay absent.
    if (c.oldBytes.empty()) {
      npcfile::NewNpcFile(store);
    } else {
      WriteBytes(target, c.oldBytes);
      ASSERT_TRUE(npcfile::ReadNpcFile(store, target.string()).ok());
    }
    // Sixty-four hex digits make one 32-byte record: record 7 becomes 32 bytes of 0xAA and record
    // 0 the bytes 1 to 32. Both differ from the seeded patterns, so there is an edit to detect.
    store.records[7] = std::string(64, 'A');
    store.records[0] = "0102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F20";
    ASSERT_TRUE(npcfile::IsNpcModified(store));
    const std::string text = npcfile::EncodeNpcFile(store);

    // The whole 1600-byte image is written whatever was edited, so the full set is 1600 faults,
    // after 0 to 1599 bytes, and one at the rename: 1601 attempts a case.
    points += DriveFailingDisk(dir_, target, npcfile::kNpcFileSize, [&](const FaultPoint& p) {
      const npcfile::FileOutcome outcome = npcfile::WriteNpcFile(target.string(), text);
      // ASSERT leaves only this lambda. DriveFailingDisk then sees HasFailure and stops, and the
      // check after the drive ends the test itself.
      ASSERT_FALSE(outcome.ok());
      // The expected code is ENOSPC for a fault in the content and EIO for one at the rename, so a
      // writer that reports one fixed code for both fails here.
      EXPECT_EQ(outcome.errorCode, ExpectedErrno(p));
      // What the Save command shows; the system's reason goes with it for the tool and logs.
      EXPECT_EQ(outcome.message, npcfile::FileErrorMessage(ErrorKind::Save, ExpectedErrno(p)));
      EXPECT_EQ(outcome.errorText, npcfile::SystemErrorText(ExpectedErrno(p)));
      // The writer gets a path and a text but no store, so an attempted save must not by itself
      // count the edit as saved.
      EXPECT_TRUE(npcfile::IsNpcModified(store));
    });
    if (HasFailure()) return;

    // The disk works again: the same save succeeds and the reload holds the edit.
    ASSERT_TRUE(npcfile::WriteNpcFile(target.string(), text).ok());
    std::string expected;
    // The text is hex while the file holds raw bytes, so the expected content is decoded before
    // the comparison.
    ASSERT_TRUE(npcfile::HexTextToBytes(text, expected).ok());
    EXPECT_EQ(ReadBytes(target), expected);
    // A fresh store shows that the records came from the disk; reading into the edited one could
    // hide a read that changed nothing.
    npcfile::RecordStore reloaded;
    ASSERT_TRUE(npcfile::ReadNpcFile(reloaded, target.string()).ok());
    EXPECT_EQ(reloaded.records, store.records);
    EXPECT_FALSE(npcfile::IsNpcModified(reloaded));
  }
  RecordPoints("WriteNpcFile", points);
}

// The old file's permissions survive a failed replacement too.
TEST_F(NpcWriteFaultTest, ReadOnlyOldFileStaysAsItWas) {
  const fs::path target = dir_ / "ro.npc";
  WriteBytes(target, PatternNpc(9));
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string text(npcfile::kEncodedLength, 'F');
  // The fault point goes unused: error codes are covered by the test above. The driver compares
  // bytes and file names but not permissions, hence the separate check after it.
  DriveFailingDisk(dir_, target, npcfile::kNpcFileSize, [&](const FaultPoint&) {
    EXPECT_FALSE(npcfile::WriteNpcFile(target.string(), text).ok());
  });
  // Masking with perms::all keeps the nine read, write and execute bits, so only those are
  // compared.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Once the disk works, the save is expected to replace even a read-only file; each pair of F
  // digits becomes one 0xFF byte.
  ASSERT_TRUE(npcfile::WriteNpcFile(target.string(), text).ok());
  EXPECT_EQ(ReadBytes(target), std::string(npcfile::kNpcFileSize, '\xFF'));
}

// A file reached through a symbolic link (a game folder linked into a work folder) is saved
// into the file itself; the link stays.
TEST_F(NpcWriteFaultTest, SaveThroughALinkReplacesTheLinkedFile) {
  fs::create_directories(dir_ / "game");
  const fs::path real = dir_ / "game" / "057.npc";
  const fs::path link = dir_ / "057.npc";
  WriteBytes(real, PatternNpc(2));
  std::error_code linkError;  // Windows gives links to privileged users only
  // A relative link target is resolved from the folder that holds the link, so game/057.npc leads
  // from dir_ to the real file.
  fs::create_symlink(fs::path("game") / "057.npc", link, linkError);
  if (linkError) GTEST_SKIP() << "no symbolic links here: " << linkError.message();
  const std::string text(npcfile::kEncodedLength, 'C');

  // The driver watches the linked file and its folder while the writes go in through the link's
  // path. A temporary file left beside the link is caught by the listing of dir_ afterwards.
  const std::size_t points = DriveFailingDisk(dir_ / "game", real, npcfile::kNpcFileSize, [&](const FaultPoint&) {
    EXPECT_FALSE(npcfile::WriteNpcFile(link.string(), text).ok());
    // is_symlink looks at the entry itself without following it. A writer that renamed its
    // temporary file onto the link's path would leave a regular file here.
    EXPECT_TRUE(fs::is_symlink(link));
  });
  EXPECT_EQ(ListFolder(dir_), (std::vector<std::string>{"057.npc", "game"}));
  ASSERT_TRUE(npcfile::WriteNpcFile(link.string(), text).ok());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(real), std::string(npcfile::kNpcFileSize, '\xCC'));
  EXPECT_EQ(ListFolder(dir_ / "game"), std::vector<std::string>{"057.npc"});
  RecordPoints("WriteNpcFile through a link", points);
}

// --- Conversion between the layouts ----------------------------------------------------------

TEST_F(NpcWriteFaultTest, FailedConversionKeepsSourceAndTarget) {
  struct Case {
    const char* name;
    std::string source;
    bool sameFile;       // convert in place
    bool targetExists;   // an older target is there to be replaced
  };
  const Case cases[] = {
      {"standard to buka, other file", PatternNpc(1), false, true},
      {"buka to standard, other file", BukaNpc(2), false, true},
      {"standard to buka, in place", PatternNpc(4), true, true},
      {"buka to standard, in place", BukaNpc(6), true, true},
      {"standard to buka, new target", PatternNpc(8), false, false},
  };
  std::size_t points = 0;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path source = dir_ / ("src" + std::to_string(n) + ".npc");
    // Converting in place passes one path as both source and target, so the driver's check and the
    // lambda's check of the source then look at the same file.
    const fs::path target = c.sameFile ? source : dir_ / ("dst" + std::to_string(n) + ".npc");
    ++n;
    WriteBytes(source, c.source);
    // Seed 77 is used by no source, so an old target cannot be mistaken for one. In-place cases do
    // not consult targetExists: the source is already there to be replaced.
    if (!c.sameFile && c.targetExists) WriteBytes(target, PatternNpc(77));

    // Both layouts fill kNpcFileSize bytes, so one size serves conversions in either direction.
    points += DriveFailingDisk(dir_, target, npcfile::kNpcFileSize, [&](const FaultPoint& p) {
      const npcfile::ConvertResult r = npcfile::ConvertNpcFile(source.string(), target.string());
      ASSERT_EQ(r.status, npcfile::ConvertStatus::WriteFailed);
      EXPECT_EQ(r.errorCode, ExpectedErrno(p));
      EXPECT_EQ(r.message, FileErrorMessage(ErrorKind::Save, ExpectedErrno(p)));
      EXPECT_EQ(ReadBytes(source), c.source);
    });
    if (HasFailure()) return;

    // Nothing is set up again before this call: the failed attempts must have left the source fit
    // for it.
    const npcfile::ConvertResult done = npcfile::ConvertNpcFile(source.string(), target.string());
    ASSERT_EQ(done.status, npcfile::ConvertStatus::Converted);
    // The layout is taken from the bytes kept in memory, since after an in-place conversion the
    // file on disk already has the other one.
    const npcfile::NpcLayout from = npcfile::SourceLayoutOf(c.source);
    EXPECT_EQ(ReadBytes(target), npcfile::ConvertNpcBytes(c.source, from, npcfile::OtherLayout(from)));
  }
  RecordPoints("ConvertNpcFile", points);
}

// --- Dialogue files --------------------------------------------------------------------------

class DialogueWriteFaultTest : public TempDirTest {};

// A file of a few entries of the kind, phrases "<kind> phrase i".
std::string SmallDialogueFile(dialogue::DialogueKind kind, int entries) {
  // The list has the kind's full entryCount and only the first slots are filled, so entries must
  // not exceed that count.
  std::vector<std::string> phrases(dialogue::KindInfo(kind).entryCount);
  for (int i = 0; i < entries; ++i) phrases[i] = "Фраза " + std::to_string(i) + " - " + std::string(dialogue::KindInfo(kind).optionName);
  const auto bytes = dialogue::EncodeFile(phrases, kind);
  // ASSERT can be used only in a function returning void, so this is an EXPECT, and a failed
  // encoding hands back an empty string.
  EXPECT_TRUE(bytes.has_value());
  return bytes.value_or("");
}

TEST_F(DialogueWriteFaultTest, FailedSaveKeepsTheOldFileAndStaysModified) {
  using dialogue::DialogueKind;
  const DialogueKind kinds[] = {DialogueKind::NpcDialogue, DialogueKind::NpcComments, DialogueKind::CivilianDialogue};
  std::size_t points = 0;
  for (DialogueKind kind : kinds) {
    const auto& info = dialogue::KindInfo(kind);
    SCOPED_TRACE(std::string(info.optionName));
    const fs::path target = dir_ / (std::string(info.optionName) + ".EDT");
    WriteBytes(target, SmallDialogueFile(kind, 3));
    dialogue::DialogueFile file;
    ASSERT_TRUE(dialogue::OpenDialogueFile(file, target.string(), kind).ok());
    // An edit, a new phrase further on, and one over the limit that a save cuts.
    file.phrases[1] = "Исправленная фраза";
    file.phrases[4] = std::string(info.phraseLimit + 5, 'x');
    const std::string cut(info.phraseLimit, 'x');
    // Phrase 4 is the last one filled, so the file runs to five entries, with the empty phrase 3
    // still taking its slot. Too small a figure would leave the last fault points untried; too
    // large a one would put faults after the end of the content, where the save succeeds.
    const std::size_t newSize = 5u * info.entrySize;

    points += DriveFailingDisk(dir_, target, newSize, [&](const FaultPoint& p) {
      // A save touches the object as well as the disk: the overlong phrase is cut even when the
      // write fails, while the modified state and the path must stay as they were.
      const dialogue::SaveResult r = dialogue::WriteFormat(file);
      ASSERT_EQ(r.error, dialogue::SaveError::WriteFailed);
      EXPECT_EQ(r.message, npcfile::FileErrorMessage(ErrorKind::Save, ExpectedErrno(p)));
      EXPECT_EQ(r.write.errorCode, ExpectedErrno(p));
      EXPECT_TRUE(dialogue::IsDialogueModified(file));
      EXPECT_EQ(file.phrases[1], "Исправленная фраза");
      EXPECT_EQ(file.phrases[4], cut);  // cut in memory as well, to be saved elsewhere
      EXPECT_EQ(file.path, target.string());
    });
    if (HasFailure()) return;

    ASSERT_TRUE(dialogue::WriteFormat(file).ok());
    EXPECT_FALSE(dialogue::IsDialogueModified(file));
    EXPECT_EQ(ReadBytes(target)->size(), newSize);
    dialogue::DialogueFile again;
    ASSERT_TRUE(dialogue::OpenDialogueFile(again, target.string(), kind).ok());
    // Whole lists are compared, so the cut phrase, the empty slots and the list's length must all
    // come back from the disk.
    EXPECT_EQ(again.phrases, file.phrases);
  }
  RecordPoints("WriteFormat", points);
}

TEST_F(DialogueWriteFaultTest, FailedFirstSaveOfANewFileLeavesNothing) {
  dialogue::DialogueFile file;
  dialogue::NewDialogue(file, dialogue::DialogueKind::NpcComments);
  file.phrases[0] = "Новая";
  const fs::path target = dir_ / "D_200.EDT";
  // With only phrase 0 filled, a file of this kind is 480 bytes, as the size check after the good
  // save confirms.
  const std::size_t points = DriveFailingDisk(dir_, target, 480, [&](const FaultPoint&) {
    const dialogue::SaveResult r = dialogue::SaveDialogueAs(file, target.string());
    ASSERT_EQ(r.error, dialogue::SaveError::WriteFailed);
    // Only a successful write may clear isNew; the check of the save route below expects the
    // object to be still in this state.
    EXPECT_TRUE(file.isNew);
    EXPECT_TRUE(dialogue::IsDialogueModified(file));
  });
  EXPECT_FALSE(fs::exists(target));
  // Still a new file: the next save asks for a path again.
  EXPECT_EQ(dialogue::ChooseSaveRoute(file), dialogue::SaveRoute::AskForPath);
  ASSERT_TRUE(dialogue::SaveDialogueAs(file, target.string()).ok());
  EXPECT_FALSE(file.isNew);
  EXPECT_EQ(ReadBytes(target)->size(), 480u);
  RecordPoints("SaveDialogueAs", points);
}

// --- The text listing ------------------------------------------------------------------------

TEST_F(DialogueWriteFaultTest, FailedListingKeepsTheOldListing) {
  std::vector<std::string> phrases(143);
  for (int i = 0; i < 6; ++i) phrases[i] = "Фраза номер " + std::to_string(i) + " для списка, довольно длинная, чтобы переноситься на строки";
  // The same wrap goes to the expected listing and to WriteListing. With another one the line
  // breaks could differ, and with them the size that sets the fault points.
  const auto width = dialogue::FixedCharacterWrap();
  const std::string bytes = dialogue::EncodeListing(dialogue::BuildPhraseListing(phrases, width));
  const fs::path target = dir_ / "Quotes.txt";
  WriteBytes(target, "старый список\r\n");

  const std::size_t points = DriveFailingDisk(dir_, target, bytes.size(), [&](const FaultPoint& p) {
    const platform::WriteResult r = dialogue::WriteListing(target.string(), phrases, width);
    ASSERT_FALSE(r.ok());
    // The stage tells the two kinds of fault apart independently of the error number.
    EXPECT_EQ(r.failedAt, p.atRename() ? platform::WriteStage::Rename : platform::WriteStage::Write);
    EXPECT_EQ(r.errorCode, ExpectedErrno(p));
    // What the program shows for it.
    EXPECT_EQ(npcfile::UnexpectedErrorMessage(r.errorCode, r.errorText),
              "Error " + std::to_string(ExpectedErrno(p)) + "\n" + npcfile::SystemErrorText(ExpectedErrno(p)));
  });
  ASSERT_TRUE(dialogue::WriteListing(target.string(), phrases, width).ok());
  EXPECT_EQ(ReadBytes(target), bytes);
  RecordPoints("WriteListing", points);
}

// --- Code list files -------------------------------------------------------------------------

class CodeListWriteFaultTest : public TempDirTest {};

TEST_F(CodeListWriteFaultTest, FailedExtractKeepsTheUsersList) {
  std::size_t points = 0;
  for (semantics::CodeKind kind : semantics::kAllCodeKinds) {
    SCOPED_TRACE(std::string(semantics::CodeKindLetter(kind)));
    const std::string path = semantics::CodeListPath(dir_.string(), kind);
    // The user's own edited list, which a failed extract must not lose.
    WriteBytes(path, npcfile::Utf8ToCp1251("; мой список\r\n7=Моё имя\r\n"));
    // The text is built from the current time, and the extract makes its own a little later. Only
    // the sizes need to agree, so the result below is checked by size and opening rather than byte
    // for byte.
    const std::size_t newSize = semantics::CodeListFileText(kind, path, std::time(nullptr)).size();
    int asked = 0;
    // The target exists at each attempt, so the extract has to ask first. Answering yes lets it go
    // on to the disk, where the fault waits.
    const semantics::ConfirmReplace yes = [&](const std::string&) {
      ++asked;
      return true;
    };

    // The count is kept for each kind, because asked starts from zero for each kind and the two
    // must match.
    const std::size_t tried = DriveFailingDisk(dir_, path, newSize, [&](const FaultPoint& p) {
      const semantics::ExtractResult r = semantics::ExtractList(kind, dir_.string(), yes);
      ASSERT_EQ(r.status, semantics::ExtractStatus::WriteFailed);
      EXPECT_EQ(r.path, path);
      EXPECT_EQ(r.message, npcfile::UnexpectedErrorMessage(ExpectedErrno(p), npcfile::SystemErrorText(ExpectedErrno(p))));
      // Looking the name up shows that the user's list is still usable: code 7 comes back in UTF-8
      // though the file holds it in the Cyrillic code page.
      EXPECT_EQ(semantics::FindListName(path, 7), "Моё имя");
    });
    points += tried;
    if (HasFailure()) return;
    EXPECT_EQ(asked, static_cast<int>(tried));

    ASSERT_TRUE(semantics::ExtractList(kind, dir_.string()).ok());
    const auto written = ReadBytes(path);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->size(), newSize);
    // With position 0, rfind can match only at the very start, so the file must begin with its own
    // path after a semicolon and a space.
    EXPECT_EQ(written->rfind("; " + path, 0), 0u);
  }
  RecordPoints("ExtractList", points);
}

// --- The settings file -----------------------------------------------------------------------

class SettingsWriteFaultTest : public TempDirTest {};

TEST_F(SettingsWriteFaultTest, FailedWriteKeepsTheOldSettings) {
  settings::Settings old;
  old.windowTop = 1200;
  old.npcPath = "/игры/ja2/057.npc";
  const fs::path target = dir_ / "Zelkor.ini";
  WriteBytes(target, settings::FormatSettingsText(old, "zelkor", '.'));
  // The reference is what the reader returns for the old file, not the old object, so both sides
  // of the later comparison have gone through the same text format.
  const auto oldValues = settings::ReadSettingsFile(target.string());
  ASSERT_TRUE(oldValues.has_value());

  settings::Settings next = old;
  next.windowTop = 2400;
  next.showHints = true;
  next.dialoguePath = "/игры/ja2/057.EDT";
  // Built with the same arguments as the writing call below: the length sets the fault points, and
  // the bytes are compared after the good write.
  const std::string bytes = settings::FormatSettingsText(next, "zelkor", '.');

  const std::size_t points = DriveFailingDisk(dir_, target, bytes.size(), [&](const FaultPoint& p) {
    const settings::SettingsWriteResult r = settings::WriteSettingsFile(target.string(), next, "zelkor", '.');
    ASSERT_EQ(r.outcome, settings::SettingsWriteOutcome::Failed);
    EXPECT_EQ(r.write.errorCode, ExpectedErrno(p));
    // Both sides are optional and the old one holds a value, so a file that can no longer be read
    // fails here as well.
    EXPECT_EQ(settings::ReadSettingsFile(target.string()), oldValues);
  });
  ASSERT_TRUE(settings::WriteSettingsFile(target.string(), next, "zelkor", '.').ok());
  EXPECT_EQ(ReadBytes(target), bytes);
  RecordPoints("WriteSettingsFile", points);
}

// --- The .npc association's files ------------------------------------------------------------

class AssociationWriteFaultTest : public TempDirTest {};

TEST_F(AssociationWriteFaultTest, FailedRegistrationKeepsTheEarlierOne) {
  int published = 0;
  // The callback only counts its calls and reports success, so it is not the cause of any refusal
  // below.
  platform::DesktopAssociationStore store((dir_ / "data").string(), (dir_ / "config").string(),
                                          [&](const std::vector<std::string>&, const platform::ToolEnvironment&) {
                                            ++published;
                                            return true;
                                          });
  const auto before = platform::DesktopScheme("/old/place/zelkor");
  const auto after = platform::DesktopScheme("/opt/zelkor/bin/zelkor");
  ASSERT_TRUE(before && after);
  // Needed before the loop: ListFolder throws on a missing folder, and the loop relies on this
  // registration to have made the folders it lists.
  ASSERT_TRUE(platform::RegisterNpcAssociation(store, *before));
  ASSERT_TRUE(platform::IsNpcAssociated(store, *before));

  std::size_t points = 0;
  for (const platform::AssociationEntry& e : after->entries) {
    SCOPED_TRACE(e.key);
    const fs::path target = dir_ / "data" / e.key;
    // Each entry is a file under data, named by its key and holding its value, so the value's
    // length sets the fault points. All these writes must fail, which leaves the earlier
    // registration whole for the checks below.
    points += DriveFailingDisk(target.parent_path(), target, e.value.size(), [&](const FaultPoint&) {
      EXPECT_FALSE(store.Write(e.key, e.value));
    });
  }
  // A registration on a failing disk says so and leaves the earlier one in force.
  platform::WriteFaults atRename;
  // Set by hand, since DriveFailingDisk watches a single target and a registration covers a whole
  // scheme. The reset has to come before the last registration, which is expected to succeed.
  atRename.failRename = true;
  platform::SetWriteFaultsForTesting(atRename);
  EXPECT_FALSE(platform::RegisterNpcAssociation(store, *after));
  platform::ResetWriteFaultsForTesting();
  EXPECT_TRUE(platform::IsNpcAssociated(store, *before));
  // Checked together with the line above: the failed call must neither damage the earlier scheme
  // nor pass for having installed the new one.
  EXPECT_FALSE(platform::IsNpcAssociated(store, *after));

  EXPECT_TRUE(platform::RegisterNpcAssociation(store, *after));
  EXPECT_TRUE(platform::IsNpcAssociated(store, *after));
  EXPECT_GT(published, 0);
  RecordPoints("DesktopAssociationStore::Write", points);
}

}  // namespace write_fault_test
}  // namespace zelkor::reliability
