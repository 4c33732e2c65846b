/*
 * Builds the lists of keys and values that tie *.npc files to the program, one for the Windows
 * registry and one for freedesktop folders, and applies such a list to an AssociationStore. The
 * schemes are plain data, so checking, registering and removing share the same code on both
 * systems. The order of entries matters: they are written in that order, and a removal's ownedIf
 * is an index into them. Registering and removing both end with Publish, even if a key could not
 * be written or removed.
 */
#include "platform/Association.h"

#include <cstdint>

namespace zelkor::platform {
namespace {

// Changes A to Z alone and ignores the locale, so the bytes of UTF-8 letters outside ASCII pass
// through unchanged.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; }

// Callers deal with Compare::None beforehand; passed in here, it would be compared without regard
// to case.
bool Matches(const std::string& found, const std::string& expected, Compare how) {
  if (how == Compare::Exact) return found == expected;
  if (found.size() != expected.size()) return false;
  for (std::size_t i = 0; i < found.size(); ++i)
    if (AsciiLower(found[i]) != AsciiLower(expected[i])) return false;
  return true;
}

// Desktop entries are UTF-8 text; a path that is not cannot be written into one.
bool IsValidUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<std::uint8_t>(s[i]);
    // The top bits of the first byte give the length: 0xD0 >> 5 is 6, so two bytes. A stray
    // continuation byte such as 0x80 gets 0 and is refused, as is a sequence cut off by the end of
    // the text.
    std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    std::uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
      const auto c = static_cast<std::uint8_t>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Smallest code point allowed for each length, indexed by len. It refuses overlong forms: C0
    // AF decodes to 0x2F, below the 0x80 that two bytes require.
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

}  // namespace

// The ".npc" entry must stay at index 0, because the first removal refers to it by that number.
// Only this entry and the command are compared, so a different icon or description does not make
// the check fail.
AssociationScheme RegistryScheme(const std::string& executablePath) {
  AssociationScheme s;
  // The program and the file are quoted so that folders with blanks in their names work.
  s.entries = {
      {".npc", kNpcProgId, Compare::IgnoreAsciiCase},
      {kNpcProgId, kNpcTypeDescription, Compare::None},
      {std::string(kNpcProgId) + "\\DefaultIcon", executablePath + ",3", Compare::None},
      {std::string(kNpcProgId) + "\\Shell", "Open", Compare::None},
      {std::string(kNpcProgId) + "\\Shell\\Open", "", Compare::None},
      {std::string(kNpcProgId) + "\\Shell\\Open\\Command", "\"" + executablePath + "\" \"%1\"",
       Compare::IgnoreAsciiCase},
  };
  // The extension's key may belong to another program by now; only ours is removed.
  s.removals = {{".npc", 0}, {kNpcProgId, std::nullopt}};
  return s;
}

// Escapes in two passes, first for the quoted argument and then for the key file. A $ in the path
// becomes \$ and then \\$, and a single backslash ends up as four.
std::optional<std::string> DesktopExecCommand(const std::string& executablePath) {
  if (executablePath.empty() || !IsValidUtf8(executablePath)) return std::nullopt;
  std::string quoted = "\"";
  for (char c : executablePath) {
    const auto b = static_cast<unsigned char>(c);
    // A line break would end the Exec line early, so control characters refuse the whole path.
    // Bytes from 0x80 up are allowed, as the UTF-8 check has already accepted them.
    if (b < 0x20 || b == 0x7F) return std::nullopt;
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted.push_back('\\');
    quoted.push_back(c);
  }
  quoted.push_back('"');
  // Then the rules of the key file itself: a literal % is %%, a backslash is \\.
  std::string value;
  for (char c : quoted) {
    if (c == '%') value += "%%";
    else if (c == '\\') value += "\\\\";
    else value.push_back(c);
  }
  // Added after the escaping, since its % has to stay single to work as the file placeholder.
  value += " %f";
  return value;
}

// The path appears only in the Exec line. Both files are compared exactly, so a program started
// from another path no longer counts as associated. The constants go into the XML unescaped and
// must stay free of & and <.
std::optional<AssociationScheme> DesktopScheme(const std::string& executablePath) {
  const auto exec = DesktopExecCommand(executablePath);
  if (!exec) return std::nullopt;
  AssociationScheme s;
  const std::string entry = std::string("[Desktop Entry]\n") +
                            "Type=Application\n"
                            "Name=Zelkor\n"
                            "Comment=" + kNpcTypeDescription + "\n" +
                            "Exec=" + *exec + "\n" +
                            "MimeType=" + kNpcMimeType + ";\n" +
                            "Icon=" + kNpcIconName + "\n" +
                            "Terminal=false\n"
                            "NoDisplay=true\n";
  const std::string mime = std::string(
                               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                               "  <mime-type type=\"") + kNpcMimeType + "\">\n" +
                           "    <comment>" + kNpcTypeDescription + "</comment>\n" +
                           "    <icon name=\"" + kNpcIconName + "\"/>\n" +
                           "    <glob pattern=\"*.npc\"/>\n"
                           "  </mime-type>\n"
                           "</mime-info>\n";
  // The type first, so that the entry never names a type the desktop does not know.
  s.entries = {{kMimePackageKey, mime, Compare::Exact}, {kDesktopEntryKey, entry, Compare::Exact}};
  // The reverse of the writing order: the entry goes before the type it names.
  s.removals = {{kDesktopEntryKey, std::nullopt}, {kMimePackageKey, std::nullopt}};
  return s;
}

bool IsNpcAssociated(AssociationStore& store, const AssociationScheme& scheme) {
  // A scheme with nothing to compare gives false instead of passing by default.
  bool anyCompared = false;
  for (const AssociationEntry& e : scheme.entries) {
    if (e.check == Compare::None) continue;
    anyCompared = true;
    const auto found = store.Read(e.key);
    if (!found || !Matches(*found, e.value, e.check)) return false;
  }
  return anyCompared;
}

bool RegisterNpcAssociation(AssociationStore& store, const AssociationScheme& scheme) {
  bool all = true;
  for (const AssociationEntry& e : scheme.entries)
    if (!store.Write(e.key, e.value)) all = false;
  store.Publish(true);
  return all;
}

void RemoveNpcAssociation(AssociationStore& store, const AssociationScheme& scheme) {
  for (const auto& r : scheme.removals) {
    if (r.ownedIf && *r.ownedIf < scheme.entries.size()) {
      // Ownership is read from the store at this moment, so a removal must come before any other
      // that deletes its owner's key. If ".npc" now holds another program's identifier, that key
      // is skipped and the loop goes on to the next.
      const AssociationEntry& owner = scheme.entries[*r.ownedIf];
      const auto found = store.Read(owner.key);
      // An entry the check ignores can still decide ownership, and then its value must match
      // exactly.
      const Compare how = owner.check == Compare::None ? Compare::Exact : owner.check;
      if (!found || !Matches(*found, owner.value, how)) continue;
    }
    store.Remove(r.key);
  }
  store.Publish(false);
}

}  // namespace zelkor::platform
