#pragma once
// The one-line description of a record field, with its warnings: what the record view shows
// under the byte cells for the field under the pointer.
#include <optional>
#include <string>
#include <string_view>

#include "semantics/CodeListFile.h"
#include "semantics/RecordField.h"

namespace zelkor::semantics {

struct FieldDescription {
  std::string text;      // the description line
  std::string suffix;    // shown in bold right after the text; empty when none
  bool warning = false;  // the text is shown in the warning colour (dark red)

  bool operator==(const FieldDescription&) const = default;
};

// The field value the record view passes when it shows no record.
inline constexpr int kNoRecordField = 100;

// The name of a code for a field (by the field's code table): from the kind's list file when
// it is present in lists, else from the built-in table. May be "?" or empty; fields without a
// code table give "?".
std::string FieldValueName(int field, int value, const CodeListFolder& lists);

// The description of the field that starts at field (a cell inside a field counts as its
// start) for a record of 64 hexadecimal digits; fileType is "ub" or "ja". Field 100 gives
// "Запись не существует", a record of 32 zero bytes "Запись пустая". A record text that is not
// 64 hexadecimal digits gives the Hex => Dec conversion error as a warning.
FieldDescription DescribeField(std::string_view recordHex, int field, std::string_view fileType,
                               const CodeListFolder& lists);

// The same for a record already parsed, so that batch callers describing every field of a
// record parse it once rather than once a field.
FieldDescription DescribeField(const RecordBytes& record, int field, std::string_view fileType,
                               const CodeListFolder& lists);

// What the record view does for one field: the description, and for the phrase field the
// phrase the dialogue pane is asked to show.
struct HelpShowResult {
  FieldDescription description;
  std::optional<int> phraseRequest;  // byte 14's value when field 13 of a real, non-empty record
  std::string listError;             // "Error N ..." when a list file could not be read
};

// recordIndex counts from 0; record 50 of a Buka file (index 49), any index past the layout's
// records and field kNoRecordField describe as "Запись не существует".
HelpShowResult HelpShow(std::string_view recordHex, std::string_view fileType, int recordIndex,
                        int field, const CodeListFolder& lists);

// Whether the dialogue pane follows a phrase request: the switch is on, a dialogue file is
// loaded (lastIndex is not 0) and the phrase is not above lastIndex (255 never is followed).
bool PhraseRequestApplies(int phrase, bool autoShowPhrase, int lastIndex);

// The plural form for a phrase count with a blank on each side: " фраз ", " фразу ", " фразы ".
std::string_view PhraseWord(int count);

}  // namespace zelkor::semantics
