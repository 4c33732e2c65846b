#pragma once
// The value editor's field list: 24 entries, the eight words and the sixteen single bytes of
// a record (the four spare bytes 29-32 are offered one by one).
#include <QCoreApplication>
#include <QString>

namespace zelkor::ui::value_editor {

inline constexpr int kFieldCount = 24;

// The first byte (0-based) of the field at list position 0..23.
constexpr int FirstByteOfPosition(int position) {
  if (position < 4) return 2 * position;
  if (position < 16) return position + 4;
  if (position < 20) return 20 + 2 * (position - 16);
  return position + 8;
}

// The list position holding byte index 0..31.
constexpr int PositionOfByte(int byteIndex) {
  if (byteIndex < 8) return byteIndex / 2;
  if (byteIndex < 20) return byteIndex - 4;
  if (byteIndex < 28) return 16 + (byteIndex - 20) / 2;
  return byteIndex - 8;
}

constexpr bool IsWordPosition(int position) {
  return position < 4 || (position >= 16 && position < 20);
}

// The help key of a field start: its own number, one key for the four spare bytes.
constexpr int HelpKeyOfByte(int firstByte) { return firstByte >= 28 ? 28 : firstByte; }

// "Байты 01-02" for a word, "Байт 09" or "Байт 14" for a byte.
inline QString PositionText(int position) {
  const int first = FirstByteOfPosition(position) + 1;
  auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  if (IsWordPosition(position))
    return QCoreApplication::translate("zelkor::ui::ValueEditor", "Байты %1-%2").arg(two(first), two(first + 1));
  return QCoreApplication::translate("zelkor::ui::ValueEditor", "Байт %1").arg(two(first));
}

// The encoded text of value v: "0C" as a byte, "2C 01" (low, high) as a word.
inline QString EncodeValue(unsigned v, bool asWord) {
  auto hex = [](unsigned n) { return QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0')).toUpper(); };
  if (!asWord) return hex(v);
  return hex(v % 256) + QLatin1Char(' ') + hex(v / 256);
}

}  // namespace zelkor::ui::value_editor
