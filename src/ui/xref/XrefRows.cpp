/*
 * Turns the mod index and its findings into what the tree and the table show. BranchChildren makes
 * the nodes under one branch and NodeRows lists the rows of a node, so both must read a node's
 * code the same way: a code value, a severity or a position in NpcFiles(). Nothing is kept between
 * calls, and a file position has a meaning only with the index it was taken from.
 */
#include "ui/xref/XrefRows.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>

#include "semantics/Description.h"
#include "semantics/RecordField.h"

namespace zelkor::ui::xref {
namespace {

using namespace zelkor::modindex;

// The texts of this file, translated in the window's context.
struct Xref {
  Q_DECLARE_TR_FUNCTIONS(Xref)
};
QString Q(const std::string& s) { return QString::fromStdString(s); }

QString RoleText(Role role) {
  switch (role) {
    case Role::Sets: return Xref::tr("устанавливает");
    case Role::RequiresTrue: return Xref::tr("требует TRUE");
    case Role::RequiresFalse: return Xref::tr("требует FALSE");
    case Role::Requires: return Xref::tr("требует квест");
    case Role::Gives: return Xref::tr("даёт");
    case Role::Closes: return Xref::tr("закрывает");
    case Role::Holds: return Xref::tr("должен иметь");
    case Role::HandsOver: return Xref::tr("передаёт игроку");
    case Role::PassesTo: return Xref::tr("передаёт управление");
    case Role::PassedFrom: return Xref::tr("получает управление");
    case Role::Says: return Xref::tr("говорит");
  }
  // Reached only by a value outside the cases above; with no default in the switch, a compiler can
  // warn when a new Role has no text.
  return {};
}

// Joins the field's name and its caption; a start that belongs to no field gives an empty text.
QString FieldText(int fieldStart) {
  const auto* field = semantics::FieldAtStart(fieldStart);
  if (field == nullptr) return {};
  return Q(std::string(field->name) + semantics::FieldCaption(fieldStart).caption);
}

XrefRow OccurrenceRow(const ModIndex& index, const Occurrence& o) {
  const NpcFileEntry& file = index.NpcFiles()[o.at.file];
  XrefRow row;
  row.path = Q(file.path);
  row.file = Q(file.name);
  row.record = o.at.record;
  row.fieldStart = o.fieldStart;
  row.field = FieldText(o.fieldStart);
  row.role = RoleText(o.role);
  row.description = Q(o.description);
  // A hand-over also names its other end, in "(в ...)" for PassedFrom and in "(→ ...)" for the
  // other roles.
  if (o.subject == Subject::Chain && o.other) {
    const QString other = Q(index.RecordName(*o.other));
    const QString to = o.role == Role::PassedFrom ? Xref::tr("(в %1)") : Xref::tr("(→ %1)");
    row.description += QStringLiteral("  ") + to.arg(other);
  }
  return row;
}

QString SeverityTitle(Severity s) { return Q(std::string(SeverityText(s))); }

// The name of a code for the tree, from the field that holds such codes.
QString CodeTitle(int field, int code, const semantics::CodeListFolder& lists) {
  return QStringLiteral("№_%1 <%2>").arg(code).arg(Q(semantics::FieldValueName(field, code, lists)));
}

// Records count from 1, so the loop includes RecordCount() itself. A record that both hands over
// and is handed to is still listed once, and the result ascends.
std::vector<int> ChainRecords(const ModIndex& index, std::size_t file) {
  std::vector<int> records;
  for (int r = 1; r <= index.NpcFiles()[file].RecordCount(); ++r) {
    const RecordRef ref{file, r};
    if (index.ChainFrom(ref) != nullptr || !index.ChainsInto(ref).empty()) records.push_back(r);
  }
  return records;
}

}  // namespace

QString BranchTitle(Branch branch) {
  switch (branch) {
    case Branch::Problems: return Xref::tr("Проблемы");
    case Branch::Facts: return Xref::tr("Триггеры");
    case Branch::Quests: return Xref::tr("Квесты");
    case Branch::Items: return Xref::tr("Предметы");
    case Branch::Chains: return Xref::tr("Цепочки");
  }
  return {};
}

std::vector<XrefChild> BranchChildren(Branch branch, const ModIndex& index, const std::vector<Finding>& findings,
                                      const semantics::CodeListFolder& lists) {
  std::vector<XrefChild> children;
  if (branch == Branch::Problems) {
    // The map orders by the enum's number and holds only severities that occur: findings of
    // severities 1, 0 and 1 give node 0 with "(1)" and then node 1 with "(2)".
    std::map<int, int> counts;
    for (const Finding& f : findings) ++counts[static_cast<int>(f.severity)];
    for (const auto& [severity, count] : counts) {
      children.push_back({XrefNode{branch, severity, {}},
                          QStringLiteral("%1 (%2)").arg(SeverityTitle(static_cast<Severity>(severity))).arg(count), {}});
    }
    return children;
  }
  if (branch == Branch::Chains) {
    for (std::size_t f = 0; f < index.NpcFiles().size(); ++f) {
      const std::vector<int> records = ChainRecords(index, f);
      // Scripts without hand-overs are skipped, so the node carries f and not its place among the
      // children: if file 0 has none, the first child may have code 1.
      if (records.empty()) continue;
      XrefChild script{XrefNode{branch, static_cast<int>(f), {}}, Q(index.NpcFiles()[f].name), {}};
      for (int r : records) {
        script.children.push_back({XrefNode{branch, static_cast<int>(f), r}, Xref::tr("Запись %1").arg(r), {}});
      }
      children.push_back(std::move(script));
    }
    return children;
  }
  const Subject subject = branch == Branch::Facts ? Subject::Fact : branch == Branch::Quests ? Subject::Quest : Subject::Item;
  // The start of a field that holds such codes, from which CodeTitle looks up the name.
  const int field = branch == Branch::Facts ? 4 : branch == Branch::Quests ? 15 : 2;
  for (int code : index.Codes(subject)) {
    const auto count = index.Of(subject, code).size();
    // The count is the size of the same index.Of list that NodeRows walks, so it equals the rows
    // shown. Its arg() runs before the strings are joined, so a percent sign in a name is left
    // alone.
    children.push_back({XrefNode{branch, code, {}}, CodeTitle(field, code, lists) + QStringLiteral(" (%1)").arg(count), {}});
  }
  return children;
}

std::vector<XrefRow> NodeRows(const XrefNode& node, const ModIndex& index, const std::vector<Finding>& findings) {
  std::vector<XrefRow> rows;
  switch (node.branch) {
    case Branch::Problems:
      for (const Finding& f : findings) {
        if (node.code && static_cast<int>(f.severity) != *node.code) continue;
        XrefRow row;
        // Without a position the path stays empty, and OpenRecord then ignores a double click on
        // the row.
        if (f.at) row.path = Q(index.NpcFiles()[f.at->file].path);
        row.file = Q(f.file);
        row.record = f.record;
        row.fieldStart = f.fieldStart;
        row.field = FieldText(f.fieldStart);
        row.role = SeverityTitle(f.severity);
        row.description = Q(f.message);
        rows.push_back(std::move(row));
      }
      return rows;
    case Branch::Facts:
    case Branch::Quests:
    case Branch::Items: {
      const Subject subject = node.branch == Branch::Facts ? Subject::Fact
                              : node.branch == Branch::Quests ? Subject::Quest : Subject::Item;
      if (node.code) {
        for (const Occurrence* o : index.Of(subject, *node.code)) rows.push_back(OccurrenceRow(index, *o));
      } else {
        // No code means the whole branch, in the order of Occurrences() and not grouped by code.
        for (const Occurrence& o : index.Occurrences())
          if (o.subject == subject) rows.push_back(OccurrenceRow(index, o));
      }
      return rows;
    }
    case Branch::Chains: {
      if (!node.code) {
        for (const Occurrence& o : index.Occurrences())
          if (o.subject == Subject::Chain) rows.push_back(OccurrenceRow(index, o));
        return rows;
      }
      const auto file = static_cast<std::size_t>(*node.code);
      // The code is a position, so it is checked against this index before use.
      if (file >= index.NpcFiles().size()) return rows;
      // A chosen record is listed alone; a script node lists the records ChainRecords finds, so
      // its rows come grouped by record in ascending order.
      const std::vector<int> records = node.record ? std::vector<int>{*node.record} : ChainRecords(index, file);
      for (int r : records) {
        for (const Occurrence& o : index.ChainOccurrences(RecordRef{file, r})) rows.push_back(OccurrenceRow(index, o));
      }
      return rows;
    }
  }
  return rows;
}

}  // namespace zelkor::ui::xref
