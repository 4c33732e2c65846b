// zelkor-tool edt: reading, listing and converting dialogue files (*.EDT).
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "dialogue/DialogueFile.h"
#include "dialogue/DialogueInfo.h"
#include "dialogue/DialogueSave.h"
#include "dialogue/PhraseCodec.h"
#include "dialogue/PhraseListing.h"
#include "dialogue/PhraseText.h"
#include "l10n/Tr.h"
#include "platform/FileWriter.h"
#include "platform/PathText.h"
#include "tool/InputFile.h"
#include "tool/ToolCommand.h"

namespace zelkor::tool {
namespace edt_commands {

using namespace zelkor::dialogue;

// A phrase text file larger than this is not a dialogue export.
constexpr std::size_t kLargestPhraseText = 16u << 20;

// Ends the command by throwing, so destructors still run on the way out. As it never returns,
// callers may go on to use a value they have just tested, as KindOption does with *kind.
[[noreturn]] void Fail(const std::string& message, int exitCode = 2) {
  std::cerr << message << "\n";
  throw CLI::RuntimeError(exitCode);
}

// Works as a second guard behind the options' own check, and gives the message for a name that
// KindFromOptionName does not know.
DialogueKind KindOption(const std::string& name) {
  const auto kind = KindFromOptionName(name);
  if (!kind) Fail(l10n::Format(ZTR("Tool", "Неизвестный тип файла диалогов: %1 (npc, comments или civ)"), {name}));
  return *kind;
}

// The edition named by --edition; nothing for auto (the option's check refuses other names).
std::optional<TextEdition> EditionOption(const std::string& name) { return EditionFromOptionName(name); }

// The common way in for dump, info, listing and export: it returns a loaded file or ends the
// command with status 2. With no edition given, the choice is left to OpenDialogueFile, and
// file.edition and file.editionSource tell the result.
DialogueFile Open(const std::string& path, DialogueKind kind, const std::string& editionName) {
  DialogueFile file;
  if (const auto r = OpenDialogueFile(file, path, kind, EditionOption(editionName)); !r.ok()) {
    // Only a read failure gets the path added on a second line; the other messages are printed
    // unchanged.
    Fail(r.error == OpenError::ReadFailed ? r.message + "\n" + path : r.message);
  }
  return file;
}

// Listing, export and import all write through here. The refusal is asked for first, so a path
// that may not be written is turned down before ReplaceFile is called; a failed write names the
// path and the system's reason.
void WriteOut(const std::string& path, std::string_view bytes) {
  if (auto refusal = ReadOnlyRefusal(path)) Fail(*refusal);
  const auto r = platform::ReplaceFile(path, bytes);
  if (!r.ok()) Fail(std::string(kWriteErrorText) + "\n" + path + ": " + r.errorText);
}

// How `edt info` tells where the edition came from.
std::string EditionSourceText(EditionSource source) {
  // There is no default case, so a compiler can warn when a new source is added without a text.
  // The empty return below serves only values outside the enum.
  switch (source) {
    case EditionSource::Chosen: return ZTR("Tool", "задано");
    case EditionSource::Guessed: return ZTR("Tool", "определено по файлу");
    case EditionSource::Fallback: return ZTR("Tool", "по файлу не определить, взято по умолчанию");
  }
  return {};
}

// The plain form is the same ExportPhraseText that RunExport writes to a file, so the two outputs
// change together. The JSON form numbers phrases from 0 and lists each entry, empty ones included,
// so the index stays the phrase number.
void RunDump(const std::string& path, const std::string& kindName, const std::string& editionName, bool json) {
  const DialogueFile file = Open(path, KindOption(kindName), editionName);
  if (json) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < file.phrases.size(); ++i) {
      out.push_back({{"index", i}, {"text", file.phrases[i]}});
    }
    std::cout << out.dump(2) << "\n";
    return;
  }
  std::cout << ExportPhraseText(file.phrases, file.edition);
}

// Both forms show the same figures from ComputeDialogueInfo. The JSON keys and the edition's
// option name do not depend on the language, while the plain text is translated.
void RunInfo(const std::string& path, const std::string& kindName, const std::string& editionName, bool json) {
  const DialogueFile file = Open(path, KindOption(kindName), editionName);
  const DialogueInfo info = ComputeDialogueInfo(file);
  if (json) {
    nlohmann::ordered_json out;
    out["file"] = info.caption;
    out["kind"] = info.kindName;
    out["filled"] = info.filled;
    out["first"] = info.firstFilled;
    out["last"] = info.lastFilled;
    out["sizeOnDisk"] = info.sizeOnDisk;
    out["sizeAfterSave"] = info.sizeAfterSave;
    out["edition"] = EditionOptionName(file.edition);
    // Two flags tell three sources apart. Chosen gives guessed=false, certain=true; Guessed gives
    // true and true; Fallback gives true and false, as the file's bytes did not settle the
    // edition.
    out["editionGuessed"] = file.editionSource != EditionSource::Chosen;
    out["editionCertain"] = file.editionSource != EditionSource::Fallback;
    std::cout << out.dump(2) << "\n";
    return;
  }
  using l10n::Format;
  std::cout << Format(ZTR("Tool", "Файл: %1"), {info.caption}) << "\n"
            << Format(ZTR("Tool", "Файл открыт как: %1"), {info.kindName}) << "\n"
            << Format(ZTR("Tool", "Число существующих строк: %1"), {info.filled}) << "\n"
            << Format(ZTR("Tool", "Номер первой существующей строки: %1"), {info.firstFilled}) << "\n"
            << Format(ZTR("Tool", "Номер последней существующей строки: %1"), {info.lastFilled}) << "\n"
            << Format(ZTR("Tool", "Текущий размер файла на диске: %1"), {info.sizeOnDisk}) << "\n"
            << Format(ZTR("Tool", "Предпологаемый размер при сохранении: %1"), {info.sizeAfterSave}) << "\n"
            << Format(ZTR("Tool", "Издание текста: %1 (%2)"),
                      {EditionLabel(file.edition), EditionSourceText(file.editionSource)})
            << "\n";
}

// The output name is taken by value because an empty one is replaced by the default below.
void RunListing(const std::string& path, const std::string& kindName, const std::string& editionName,
                std::string out) {
  const DialogueKind kind = KindOption(kindName);
  // The kind is tested before the file is opened, so an unsupported kind is refused whatever the
  // state of the file.
  if (kind != DialogueKind::NpcDialogue) Fail(ZTR("Tool", "Текстовый листинг составляется только для диалогов НПЦ (--kind npc)"));
  const DialogueFile file = Open(path, kind, editionName);
  // The default is a bare file name, so the listing lands in the current directory and not beside
  // the dialogue file.
  if (out.empty()) out = std::string(kListingDefaultName);
  // The listing is encoded for the edition the file was opened with, so a wrong --edition affects
  // both the reading and the output.
  WriteOut(out, EncodeListing(BuildPhraseListing(file.phrases, ListingFontWrap()), file.edition));
  std::cout << path << " -> " << out << "\n";
}

void RunExport(const std::string& path, const std::string& kindName, const std::string& editionName,
               const std::string& out) {
  const DialogueFile file = Open(path, KindOption(kindName), editionName);
  WriteOut(out, ExportPhraseText(file.phrases, file.edition));
  // The number in brackets counts all entries of file.phrases, empty ones too, so it can be higher
  // than the "filled" figure of `edt info`.
  std::cout << path << " -> " << out << " (" << file.phrases.size() << ")\n";
}

// Reads, parses and encodes everything in memory and writes last, so a fault in the text leaves an
// existing output file untouched.
void RunImport(const std::string& textPath, const std::string& kindName, const std::string& editionName,
               const std::string& out) {
  const DialogueKind kind = KindOption(kindName);
  // Kept as an optional so that auto can be told from a named edition; a named one wins over the
  // line in the text.
  const std::optional<TextEdition> named = EditionOption(editionName);
  const std::string text = ReadInputFile(textPath, kLargestPhraseText, ZTR("Tool", "файл слишком большой для текста диалогов"));

  // Without an edition: the one the export named in its first line, else Windows-1251.
  const TextEdition edition = named.value_or(EditionOfPhraseText(text).value_or(TextEdition::Russian));
  // The kind and edition go to the parser as well as to the encoder below. Both calls must get the
  // same pair, or phrases would be checked for one form and written in another.
  const PhraseTextResult parsed = ParsePhraseText(text, kind, edition);
  if (!parsed.ok()) Fail(textPath + ": " + parsed.error);
  // EncodeFile reports the phrase it could not encode through this variable; it is read only when
  // no bytes came back.
  int bad = -1;
  const auto bytes = EncodeFile(parsed.phrases, kind, edition, &bad);
  if (!bytes) Fail(l10n::Format(ZTR("Tool", "%1: фраза %2 не может быть записана"), {textPath, std::to_string(bad)}));
  WriteOut(out, *bytes);
  std::cout << textPath << " -> " << out << " (" << ZTR_N("Tool", "%n байт", nullptr, bytes->size())
            << ")\n";
}

void Setup(CLI::App& app) {
  auto* edt = app.add_subcommand("edt", "Dialogue files (*.EDT): dump, information, listing, export and import");
  // Exactly one subcommand must follow `edt`; a bare `edt` is a usage error.
  edt->require_subcommand(1);
  const std::string kindHelp = "File kind: npc (NPC dialogue), comments (NPC comments, D_*.EDT), civ (civilians)";
  auto kindCheck = CLI::IsMember({"npc", "comments", "civ"}, CLI::ignore_case);
  const std::string editionHelp =
      "Text edition: auto (guessed from the file), russian (Windows-1251), unicode, polish";
  auto editionCheck = CLI::IsMember({"auto", "russian", "unicode", "polish"}, CLI::ignore_case);
  // The string must already hold "auto" when this is called, because capture_default_str takes its
  // current value for the help text. Capturing the locals by reference is fine only because the
  // lambda is used inside Setup alone.
  auto addEdition = [&](CLI::App* cmd, std::shared_ptr<std::string> edition) {
    cmd->add_option("--edition", *edition, editionHelp)->check(editionCheck)->capture_default_str();
  };
  {
    auto* cmd = edt->add_subcommand("dump", "Print every phrase with its number");
    auto path = std::make_shared<std::string>();
    auto kind = std::make_shared<std::string>();
    auto json = std::make_shared<bool>(false);
    cmd->add_option("file", *path, "The dialogue file")->required();
    cmd->add_option("--kind", *kind, kindHelp)->required()->check(kindCheck);
    cmd->add_flag("--json", *json, "Print an array of {index, text}");
    auto edition = std::make_shared<std::string>("auto");
    addEdition(cmd, edition);
    // The copy captures the shared pointers, not the strings. The values are read when the
    // callback runs, after parsing has filled them, and the pointers keep the option targets alive
    // until then.
    cmd->callback([=] { RunDump(*path, *kind, *edition, *json); });
  }
  {
    auto* cmd = edt->add_subcommand("info", "The figures of the information window");
    auto path = std::make_shared<std::string>();
    auto kind = std::make_shared<std::string>();
    auto json = std::make_shared<bool>(false);
    cmd->add_option("file", *path, "The dialogue file")->required();
    cmd->add_option("--kind", *kind, kindHelp)->required()->check(kindCheck);
    cmd->add_flag("--json", *json, "Print the figures as JSON");
    auto edition = std::make_shared<std::string>("auto");
    addEdition(cmd, edition);
    cmd->callback([=] { RunInfo(*path, *kind, *edition, *json); });
  }
  {
    auto* cmd = edt->add_subcommand("listing", "Write the commented text listing of an NPC dialogue file");
    auto path = std::make_shared<std::string>();
    // Unlike in the other subcommands, --kind has a default here and is not required, as npc is
    // the one kind RunListing accepts.
    auto kind = std::make_shared<std::string>("npc");
    auto out = std::make_shared<std::string>();
    cmd->add_option("file", *path, "The NPC dialogue file")->required();
    cmd->add_option("--kind", *kind, "File kind; only npc has a listing")->check(kindCheck);
    cmd->add_option("-o,--output", *out,
                    "The listing to write (Windows-1251; UTF-8 for other editions); default Quotes.txt here");
    auto edition = std::make_shared<std::string>("auto");
    addEdition(cmd, edition);
    cmd->callback([=] { RunListing(*path, *kind, *edition, *out); });
  }
  {
    auto* cmd = edt->add_subcommand("export", "Write the phrases as UTF-8 text, one NNN<TAB>phrase per line");
    auto path = std::make_shared<std::string>();
    auto kind = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    cmd->add_option("file", *path, "The dialogue file")->required();
    cmd->add_option("--kind", *kind, kindHelp)->required()->check(kindCheck);
    cmd->add_option("-o,--output", *out, "The text file to write")->required();
    auto edition = std::make_shared<std::string>("auto");
    addEdition(cmd, edition);
    cmd->callback([=] { RunExport(*path, *kind, *edition, *out); });
  }
  {
    auto* cmd = edt->add_subcommand("import", "Make a dialogue file from UTF-8 text of NNN<TAB>phrase lines");
    auto path = std::make_shared<std::string>();
    auto kind = std::make_shared<std::string>();
    auto out = std::make_shared<std::string>();
    cmd->add_option("text", *path, "The text file")->required();
    cmd->add_option("--kind", *kind, kindHelp)->required()->check(kindCheck);
    cmd->add_option("-o,--output", *out, "The dialogue file to write")->required();
    auto edition = std::make_shared<std::string>("auto");
    // Import does not use addEdition because auto means something else here: there are no dialogue
    // bytes to judge by, so the edition comes from the text's own line or falls back to russian.
    cmd->add_option("--edition", *edition,
                    "Text edition of the file to write: auto (as the export's \"; edition:\" line names it, "
                    "else russian), russian, unicode, polish")
        ->check(editionCheck)
        ->capture_default_str();
    cmd->callback([=] { RunImport(*path, *kind, *edition, *out); });
  }
}

// Setup is handed over during static initialization, before the command line is parsed.
const CommandRegistrar registrar{Setup};

}  // namespace edt_commands
}  // namespace zelkor::tool
