#include "settings/SettingsFile.h"

#include <fstream>

#include "npcfile/Cp1251.h"
#include "platform/PathText.h"
#include "settings/SettingsNumbers.h"

namespace zelkor::settings {
namespace {

// Letter case of the Latin and Cyrillic letters, which is all an executable's name will hold.
char32_t UpperLetter(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}
char32_t LowerLetter(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

std::string UpperCase(std::string_view utf8) {
  std::u32string cps = npcfile::Utf8ToCodePoints(utf8);
  for (char32_t& c : cps) c = UpperLetter(c);
  return npcfile::CodePointsToUtf8(cps);
}

std::string Capitalized(std::string_view utf8) {
  std::u32string cps = npcfile::Utf8ToCodePoints(utf8);
  for (std::size_t i = 0; i < cps.size(); ++i) cps[i] = i == 0 ? UpperLetter(cps[i]) : LowerLetter(cps[i]);
  return npcfile::CodePointsToUtf8(cps);
}

// A text value as the file can hold it: one line, in the code page.
std::string FileText(std::string_view utf8) {
  if (utf8.find_first_of("\r\n") != std::string_view::npos) return {};
  return npcfile::Utf8ToCp1251(utf8, '?');
}

const char* YesNo(bool value) { return value ? "1" : "0"; }

// Feeds the lines of a byte stream to ParseSettingsLine, keeping no more than the part of a
// line that counts, so a file of any size or content reads in constant memory.
class LineReader {
 public:
  explicit LineReader(SettingsFileValues& into) : into_(into) {}

  void Feed(std::string_view bytes) {
    for (char c : bytes) {
      if (c == '\n' && afterCr_) {  // the LF of a CR LF pair
        afterCr_ = false;
        continue;
      }
      afterCr_ = false;
      if (c == '\r' || c == '\n') {
        afterCr_ = c == '\r';
        EndLine();
        continue;
      }
      open_ = true;
      if (line_.size() < kMaxSettingsLine) line_.push_back(c);  // the rest of a long line is dropped
    }
  }
  void Finish() {
    if (open_) EndLine();
  }

 private:
  void EndLine() {
    ParseSettingsLine(line_, into_);
    line_.clear();
    open_ = false;
  }

  SettingsFileValues& into_;
  std::string line_;
  bool afterCr_ = false;
  bool open_ = false;  // a line has begun and has not ended yet
};

}  // namespace

std::string SettingsFilePath(std::string_view folder, std::string_view executableBaseName) {
  std::string path(folder);
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path.push_back(platform::kPathSeparator);
  path += Capitalized(executableBaseName);
  path += ".ini";
  return path;
}

bool ParseSettingsLine(std::string_view line, SettingsFileValues& into) {
  if (line.size() > kMaxSettingsLine) line = line.substr(0, kMaxSettingsLine);
  if (line.empty() || line[0] == ';' || line[0] == '[') return false;
  for (const SettingsKeyInfo& info : kSettingsKeys) {
    const std::size_t n = info.name.size();
    if (line.size() <= n || line.compare(0, n, info.name) != 0 || line[n] != '=') continue;
    std::string_view value = line.substr(n + 1);
    if (info.rule == ReadRule::FirstCharacter) value = value.substr(0, 1);
    into[info.key] = npcfile::Cp1251ToUtf8(value);
    return true;
  }
  return false;
}

SettingsFileValues ParseSettingsText(std::string_view bytes) {
  SettingsFileValues values;
  LineReader reader(values);
  reader.Feed(bytes);
  reader.Finish();
  return values;
}

std::string FormatSettingsText(const Settings& s, std::string_view executableBaseName,
                               char decimalSeparator) {
  auto num = [&](float v) { return FormatSingle(v, decimalSeparator); };
  std::string out;
  out.reserve(640);
  auto line = [&](std::string_view a, std::string_view b = {}) {
    out += a;
    out += b;
    out += "\r\n";
  };
  line("; ", FileText(UpperCase(executableBaseName)) + ": CONFIGURATION FILE");
  line("");
  line("[POSITION]");
  line("Top=", num(s.windowTop));
  line("Left=", num(s.windowLeft));
  line("Width=", num(s.windowWidth));
  line("Height=", num(s.windowHeight));
  line("wTop=", num(s.splitterTop));
  line("wLeft=", num(s.splitterLeft));
  line("lSize=", num(s.helpFontSize));
  line("lAlig=", std::to_string(s.helpAlignment));
  line("");
  line("[INTERFACE]");
  line("ToolTip=", YesNo(s.showHints));
  line("Animation=", YesNo(s.noCloseAnimation));
  line("FlagOverwrite=", YesNo(s.askBeforeReplace));
  line("ShowMessages=", YesNo(s.autoShowPhrase));
  line("edtTxtFontName=", FileText(s.dialogueFontName));
  line("edtTxtFontSize=", num(s.dialogueFontSize));
  line("edtTxtBold=", YesNo(s.dialogueBold));
  line("edtTxtItalic=", YesNo(s.dialogueItalic));
  line("edtTxtFon=", std::to_string(s.dialogueBackColor));
  line("RemebPath=", YesNo(s.rememberDialoguePath));
  line("AutoLoad=", YesNo(s.autoLoadDialogue));
  line("");
  line("[HISTORY]");
  line("Path=", FileText(s.npcPath));
  line("sPath=", FileText(s.dialoguePath));
  return out;
}

std::optional<SettingsFileValues> ReadSettingsFile(const std::string& path) {
  std::ifstream in(platform::ToFsPath(path), std::ios::binary);
  if (!in) return std::nullopt;
  SettingsFileValues values;
  LineReader reader(values);
  char buf[16384];
  std::uint64_t total = 0;
  while (in) {
    in.read(buf, sizeof buf);
    const std::streamsize got = in.gcount();
    if (got <= 0) break;
    total += static_cast<std::uint64_t>(got);
    reader.Feed(std::string_view(buf, static_cast<std::size_t>(got)));
  }
  // A read that broke off (not the end of the file) gives nothing rather than part of a file.
  if (in.bad() || total == 0) return std::nullopt;
  reader.Finish();
  return values;
}

}  // namespace zelkor::settings
