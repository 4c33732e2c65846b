#pragma once
// The plain values the mod index is made of: the files of a folder, the places where a record
// names a fact, quest, item, record or phrase, and the control hand-overs between records.
// Everything is a value; the index, the tool and the editor window share them as they are.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/DialogueKind.h"
#include "dialogue/TextEdition.h"
#include "semantics/RecordField.h"

namespace zelkor::modindex {

// What an occurrence is about.
enum class Subject { Fact, Quest, Item, Chain, Phrase };

// What the record does with its subject.
enum class Role {
  Sets,           // fact, bytes 21-22
  RequiresTrue,   // fact, bytes 05-06
  RequiresFalse,  // fact, bytes 07-08
  Requires,       // quest received, byte 09
  Gives,          // quest given, byte 16
  Closes,         // quest closed, byte 17
  Holds,          // item the NPC must hold, bytes 03-04
  HandsOver,      // item handed to the player, bytes 23-24
  PassesTo,       // control handed over, bytes 18-19, seen from the record that hands over
  PassedFrom,     // the same hand-over seen from the record that receives it
  Says,           // phrases spoken, bytes 14-15
};

// "sets", "requires-true", ..., "says": the names the tool's JSON uses.
std::string_view RoleName(Role role);
// "fact", "quest", "item", "chain", "phrase".
std::string_view SubjectName(Subject subject);

// One record of one NPC script file of the index.
struct RecordRef {
  std::size_t file = 0;  // index into ModIndex::NpcFiles()
  int record = 1;        // counted from 1, as the editor shows records
  bool operator==(const RecordRef&) const = default;
  auto operator<=>(const RecordRef&) const = default;
};

// One place where a record names something.
struct Occurrence {
  Subject subject = Subject::Fact;
  int code = 0;                    // fact, quest or item code; first phrase; byte 18 for chains
  Role role = Role::Sets;
  RecordRef at;                    // the record whose bytes hold it
  int fieldStart = 0;              // offset 0..31 of the field in the record
  std::string_view field;          // the field's name: triggerSet, questGiven, targetNpc, ...
  std::string description;         // the field's description line (text and bold suffix)
  std::optional<RecordRef> other;  // chains: the record at the other end, when there is one
};

// How byte 18 of a hand-over is read.
enum class ChainKind {
  Mercenary,  // 0: the closest mercenary who sees the NPC speaks his own quote (byte 19)
  Self,       // 1: a record of the same file
  Profile,    // any other value: a record of that profile's file
};

enum class ChainStatus {
  Linked,            // at least one target record exists and is not empty
  MercenaryQuote,    // nothing to link: the mercenary's own quote number
  NoTargetFile,      // no file of the target profile in the folder
  BeyondLastRecord,  // the target files exist but none has that record
  EmptyRecord,       // the target record exists but all its bytes are zero
};

// One control hand-over (bytes 18-19 not FF) with its target resolved as the game resolves it.
struct ChainLink {
  RecordRef from;
  int targetNpc = 0;      // byte 18
  int targetRecord = 0;   // byte 19, counted from 0 as in the file
  ChainKind kind = ChainKind::Profile;
  int targetProfile = -1; // the profile whose records are meant (-1 for a mercenary's quote)
  ChainStatus status = ChainStatus::Linked;
  // The records it may reach: one, or for the Queen and Elliot from outside a meanwhile scene
  // every file of theirs that has the record. Empty records only when no other one is left.
  std::vector<RecordRef> targets;
  std::vector<int> profiles;       // the profiles whose scripts were looked for (176 for Elliot's
                                   // scene 16 handing to the Queen; 75 and 160-176 from elsewhere)
  std::vector<std::size_t> files;  // the readable files of those profiles, looked in
  std::string description;  // the description of byte 18
};

// One NPC script file of the folder.
struct NpcFileEntry {
  std::string name;                  // as on disk, "057.NPC"
  std::string path;
  std::optional<int> profile;        // from the name; none for names without a number ("A2.NPC")
  std::string fileType;              // "ub" or "ja"; empty when the file could not be read
  std::vector<semantics::RecordBytes> records;  // 50 or 49
  std::string error;                 // why the file could not be read; empty when it was
  std::optional<std::size_t> dialogue;  // the dialogue file its phrases come from, when present
  std::string dialogueName;          // the name of that file ("075.EDT"); empty when the NPC has
                                     // no dialogue file in the folder by design (000: mercenaries)

  [[nodiscard]] bool Readable() const { return error.empty(); }
  [[nodiscard]] int RecordCount() const { return static_cast<int>(records.size()); }
  // True when record number (from 1) exists and is not 32 zero bytes.
  [[nodiscard]] bool HasRecord(int record) const;
  [[nodiscard]] bool IsEmptyRecord(int record) const;
};

// One dialogue file of the folder.
struct DialogueFileEntry {
  std::string name;
  std::string path;
  dialogue::DialogueKind kind = dialogue::DialogueKind::NpcDialogue;  // from the name
  std::optional<int> profile;        // NNN.EDT and D_NNN.EDT
  dialogue::TextEdition edition = dialogue::TextEdition::Russian;  // what the phrases were read as
  bool editionCertain = false;       // the file's own bytes showed the edition
  std::vector<std::string> phrases;  // UTF-8, the entries the file holds (not padded)
  std::string error;                 // why the file could not be read; empty when it was
  // Read for the checks alone (ReadDepth::Checks): no phrase is decoded, phrases stays empty
  // and `filled` tells which entries hold text; the edition is then the one asked for, if any.
  bool textsRead = true;
  std::vector<bool> filled;

  // The entries the file holds and whether one holds text, however the file was read.
  [[nodiscard]] std::size_t PhraseCount() const { return textsRead ? phrases.size() : filled.size(); }
  [[nodiscard]] bool HasText(std::size_t n) const { return textsRead ? !phrases[n].empty() : filled[n]; }
};

// How much of the files a reader takes in.
enum class ReadDepth {
  Full,    // every phrase's text, the editions, every description
  Checks,  // what the folder checks ask: which phrases hold text, no descriptions of occurrences
};

// A phrase a record says.
struct SpokenPhrase {
  int number = 0;
  bool inFile = false;   // the dialogue file holds an entry with that number
  std::string text;      // empty when not in the file or empty there
};

// True when all 32 bytes are zero.
bool IsEmptyRecord(const semantics::RecordBytes& record);

}  // namespace zelkor::modindex
