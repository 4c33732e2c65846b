/*
 * Covers conversion between the Standard and Buka layouts of a 1600 byte file. The first tests
 * work on byte strings: how the source layout is recognised, then the shift by four bytes in each
 * direction and what it loses. The fixture tests run ConvertNpcFile on real files, which reads the
 * source, picks a target layout and writes the result, and they check that a refused or failed
 * conversion leaves an existing target as it was. The POSIX headers serve the last test, which
 * needs a child process.
 */
#include "npcfile/Conversion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "platform/FileWriter.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace zelkor::npcfile {
namespace conversion_test {

using test::PatternBytes;
using test::ReadBytes;
using test::WithStart;
using test::WriteBytes;

// The first four bytes are written as decimal numbers without padding, joined and compared with
// "570530". So 57, 0, 53, 0 matches, and so does 5, 70, 5, 30, while 57, 5, 30, 0 gives "575300"
// and does not.
TEST(ConversionTest, SourceTestComparesUnpaddedDecimalTexts) {
  struct Case {
    unsigned char start[4];
    bool buka;
  };
  const Case cases[] = {
      {{0x39, 0x00, 0x35, 0x00}, true},  // 57 0 53 0
      {{5, 70, 5, 30}, true},            // "5" "70" "5" "30"
      {{57, 0, 5, 30}, true},            // "57" "0" "5" "30"
      {{5, 70, 53, 0}, true},
      {{0x39, 0x00, 0x35, 0x01}, false},
      {{0x39, 0x00, 0x36, 0x00}, false},
      {{0, 0, 0, 0}, false},
      {{57, 5, 30, 0}, false},  // "575300"
  };
  for (const auto& c : cases) {
    const std::string bytes = WithStart(PatternBytes(), c.start[0], c.start[1], c.start[2], c.start[3]);
    EXPECT_EQ(IsBukaSource(bytes), c.buka) << int(c.start[0]) << "," << int(c.start[1]) << "," << int(c.start[2])
                                           << "," << int(c.start[3]);
  }
  // A single byte is too short to hold the four that are compared; the answer must be false, not a
  // read past the end.
  EXPECT_FALSE(IsBukaSource("\x39"));
}

// The size stays 1600: four marker bytes plus the first 1596 of the source, whose last four fall
// off.
TEST(ConversionTest, StandardToBukaShiftsBehindTheMarker) {
  const std::string source = PatternBytes(5);
  const std::string buka = StandardToBuka(source);
  ASSERT_EQ(buka.size(), 1600u);
  // The length is given because the marker contains zero bytes; without it the string would end
  // after the first character.
  EXPECT_EQ(buka.substr(0, 4), std::string("\x39\x00\x35\x00", 4));
  EXPECT_EQ(buka.substr(4), source.substr(0, 1596));
}

TEST(ConversionTest, BukaToStandardDropsTheMarkerAndPadsWithZeros) {
  const std::string source = WithStart(PatternBytes(6), 0x39, 0x00, 0x35, 0x00);
  const std::string standard = BukaToStandard(source);
  ASSERT_EQ(standard.size(), 1600u);
  EXPECT_EQ(standard.substr(0, 1596), source.substr(4));
  EXPECT_EQ(standard.substr(1596), std::string(4, '\0'));
}

// Bytes 1596 to 1599 are pushed out by the marker on the way to Buka, and the way back can only
// fill their place with zeros.
TEST(ConversionTest, RoundTripLosesOnlyTheLastFourBytesOfRecordFifty) {
  const std::string source = PatternBytes(8);
  const std::string back = BukaToStandard(StandardToBuka(source));
  EXPECT_EQ(back.substr(0, 1596), source.substr(0, 1596));
  EXPECT_EQ(back.substr(1596), std::string(4, '\0'));
}

// Two detectors are in play and may disagree. Conversion asks SourceLayoutOf, which uses the
// decimal comparison and says Buka for 5, 70, 5, 30, while loading asks DetectLayout, which says
// Standard for the same bytes.
TEST(ConversionTest, TheDecimalLookAlikeIsConvertedAsBuka) {
  const std::string source = WithStart(PatternBytes(), 5, 70, 5, 30);
  EXPECT_EQ(SourceLayoutOf(source), NpcLayout::Buka);
  EXPECT_EQ(DetectLayout(source), NpcLayout::Standard) << "loading still reads it as standard";
  EXPECT_EQ(ConvertNpcBytes(source, SourceLayoutOf(source), NpcLayout::Standard), BukaToStandard(source));
}

TEST(ConversionTest, ReloadQuestion) {
  EXPECT_EQ(FormatChangedQuestion("/a/b.npc"), "Формат файла\n/a/b.npc был изменен.\nЗагрузить файл заново?");
}

TEST(ConversionTest, OpenFileIsALoadedNotNewFileOfTheSamePath) {
  RecordStore store;
  store.path = "C:\\JA2\\057.NPC";
  EXPECT_FALSE(IsOpenFile(store, "C:\\JA2\\057.NPC")) << "only remembered, nothing loaded";
  // Decoding marks the store as loaded and keeps the path set before it, so the match below
  // succeeds, ignoring ASCII case. NewNpcFile later ends that match.
  DecodeNpcFile(store, std::string(1600, '\0'));
  EXPECT_TRUE(IsOpenFile(store, "c:\\ja2\\057.npc"));
  EXPECT_FALSE(IsOpenFile(store, "C:\\JA2\\058.NPC"));
  NewNpcFile(store);
  EXPECT_FALSE(IsOpenFile(store, "C:\\JA2\\057.NPC")) << "a new file is not on disk yet";
}

class ConvertFileTest : public test::TempDirTest {};

TEST_F(ConvertFileTest, ConvertsBothWaysAndCopiesForTheSameLayout) {
  const std::string standard = PatternBytes(11);
  const std::string buka = WithStart(PatternBytes(12), 0x39, 0x00, 0x35, 0x00);
  struct Case {
    const char* name;
    std::string source;
    std::optional<NpcLayout> target;
    ConvertStatus status;
    NpcLayout sourceLayout, targetLayout;
    std::string expected;
  };
  // Without a target the opposite layout is chosen and the status is Converted. Naming the
  // source's own layout gives Copied, with the bytes unchanged, so a Buka file is not given a
  // second marker.
  const Case cases[] = {
      {"stdDefault", standard, std::nullopt, ConvertStatus::Converted, NpcLayout::Standard, NpcLayout::Buka,
       StandardToBuka(standard)},
      {"bukaDefault", buka, std::nullopt, ConvertStatus::Converted, NpcLayout::Buka, NpcLayout::Standard,
       BukaToStandard(buka)},
      {"stdToStd", standard, NpcLayout::Standard, ConvertStatus::Copied, NpcLayout::Standard, NpcLayout::Standard,
       standard},
      {"bukaToBuka", buka, NpcLayout::Buka, ConvertStatus::Copied, NpcLayout::Buka, NpcLayout::Buka, buka},
  };
  for (const auto& c : cases) {
    const std::string in = PathOf(std::string(c.name) + ".in.npc");
    const std::string out = PathOf(std::string(c.name) + ".out.npc");
    WriteBytes(in, c.source);
    // The target already exists, which shows that its content is replaced as a whole and not
    // appended to or partly overwritten.
    WriteBytes(out, "previous");
    const ConvertResult r = ConvertNpcFile(in, out, c.target);
    EXPECT_TRUE(r.ok()) << c.name << ": " << r.message;
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(r.sourceLayout, c.sourceLayout) << c.name;
    EXPECT_EQ(r.targetLayout, c.targetLayout) << c.name;
    EXPECT_EQ(ReadBytes(out), c.expected) << c.name;
    EXPECT_EQ(ReadBytes(in), c.source) << c.name << ": source untouched";
  }
}

// With one path for both roles the source must be read completely before writing starts; shifting
// by four bytes while still reading would overwrite input not yet used.
TEST_F(ConvertFileTest, ConvertsInPlace) {
  const std::string path = PathOf("same.npc");
  WriteBytes(path, PatternBytes(13));
  ASSERT_TRUE(ConvertNpcFile(path, path).ok());
  EXPECT_EQ(ReadBytes(path), StandardToBuka(PatternBytes(13)));
}

TEST_F(ConvertFileTest, RefusesWrongSizesWithTheSizeMessage) {
  struct Case {
    std::size_t size;
    const char* word;
  };
  // The sizes are one below, one above and zero. An empty file counts as too small, not as a read
  // error, and the message names the source by its full path.
  for (const Case c : {Case{1599, "меньше"}, Case{1601, "больше"}, Case{0, "меньше"}}) {
    const std::string in = PathOf("size" + std::to_string(c.size) + ".npc");
    const std::string out = PathOf("out.npc");
    WriteBytes(in, std::string(c.size, '\x01'));
    WriteBytes(out, "keep");
    const ConvertResult r = ConvertNpcFile(in, out);
    EXPECT_EQ(r.status, ConvertStatus::WrongSize);
    EXPECT_EQ(r.message, "Размер файла " + in + "\n" + c.word + " чем 1600 байт");
    EXPECT_EQ(ReadBytes(out), "keep");
  }
}

TEST_F(ConvertFileTest, MissingSourceIsAReadError) {
  const ConvertResult r = ConvertNpcFile(PathOf("none.npc"), PathOf("out.npc"));
  EXPECT_EQ(r.status, ConvertStatus::ReadFailed);
  // Only the start is compared, so more text may follow the reason.
  EXPECT_THAT(r.message, ::testing::StartsWith("Ошибка во время чтения файла\nФайл или папка не найдены"));
  EXPECT_FALSE(std::filesystem::exists(PathOf("out.npc")));
}

TEST_F(ConvertFileTest, FailedWriteKeepsTheOldTargetWhole) {
  const std::string in = PathOf("in.npc");
  const std::string out = PathOf("out.npc");
  WriteBytes(in, PatternBytes(14));
  WriteBytes(out, PatternBytes(15));
  // Two different injected faults must end alike: a save error, the old target byte for byte, and
  // no extra file in the folder.
  for (const platform::WriteFaults f : {platform::WriteFaults{100, false}, platform::WriteFaults{-1, true}}) {
    platform::SetWriteFaultsForTesting(f);
    const ConvertResult r = ConvertNpcFile(in, out);
    // The faults are reset right after the conversion, before the checks, so that no failed
    // expectation or later test runs with them still in force.
    platform::ResetWriteFaultsForTesting();
    EXPECT_EQ(r.status, ConvertStatus::WriteFailed);
    EXPECT_THAT(r.message, ::testing::StartsWith("Ошибка во время сохранения файла\n"));
    EXPECT_EQ(ReadBytes(out), PatternBytes(15));
    EXPECT_THAT(test::Leftovers(dir_, {"in.npc", "out.npc"}), ::testing::IsEmpty());
  }
}

#ifndef _WIN32
// A target folder the user may not write to. Root may write anywhere, so the conversion runs
// in a child that has become an ordinary user.
TEST_F(ConvertFileTest, TargetInAFolderThatCannotBeWrittenIsRefused) {
  const std::string in = PathOf("in.npc");
  WriteBytes(in, PatternBytes(16));
  // Mode 0555 lets a user enter the folder but not create files in it. The parent folder and the
  // source are opened up for reading, so that after the change of user the target is the one thing
  // that can be refused.
  const std::filesystem::path locked = dir_ / "locked";
  std::filesystem::create_directory(locked);
  ::chmod(dir_.c_str(), 0755);
  ::chmod(in.c_str(), 0644);
  ::chmod(locked.c_str(), 0555);
  // A folder without write permission is no read-only disk: the message says what it is.
  const std::string expected = "Нет прав на запись: " + locked.string() + "\nУкажите другой путь";
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The group is changed first, because a process that has given up root may no longer change
    // it. Exit code 77 tells the parent that the change of user failed.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(77);
    // The child reports through its exit code, 0 for the expected refusal and 1 otherwise. It
    // leaves by _exit, so it does not run the parent's test cleanup or flush its copied output
    // buffers.
    const ConvertResult r = ConvertNpcFile(in, (locked / "out.npc").string());
    ::_exit(r.status == ConvertStatus::ReadOnlyTarget && r.message == expected ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The exit code has meaning only if the child ended normally, not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot drop to an ordinary user";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(std::filesystem::exists(locked / "out.npc"));
}
#endif

}  // namespace conversion_test
}  // namespace zelkor::npcfile
