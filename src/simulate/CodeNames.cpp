/*
 * Turns game codes into the texts that the dry run shows. Each per-kind method hands Tagged a
 * field start, and Tagged gets the name from FieldValueName and the folder's lists. ApproachName
 * takes the built-in table and the translator instead. The object holds a reference to the lists,
 * so the folder must outlive it.
 */
#include "simulate/CodeNames.h"

#include "l10n/Tr.h"
#include "semantics/Description.h"
#include "simulate/ApproachNames.h"

namespace zelkor::simulate {

// Field starts of the record whose code tables name each kind of code.
namespace {
constexpr int kFactField = 4, kQuestConditionField = 8, kApproachField = 11, kQuestGivenField = 15,
              kNpcField = 17, kItemField = 22, kActionField = 26;
}

std::string ApproachName(int approach) {
  // Tested before the index is used: 0 and 30 are the ends of the table, while -1 and 31 give "?".
  if (approach < 0 || approach >= kApproachCount) return "?";
  // The names are literals, so each view ends where its text does.
  return l10n::TrCode("CodeTable.Approaches", kApproachNames[static_cast<std::size_t>(approach)].data(),
                      std::to_string(approach).c_str());
}

std::string CodeNames::Tagged(int field, int value) const {
  return "№_" + std::to_string(value) + " <" + semantics::FieldValueName(field, value, lists_) + ">";
}

std::string CodeNames::Fact(int fact) const { return Tagged(kFactField, fact); }
std::string CodeNames::QuestCondition(int value) const { return Tagged(kQuestConditionField, value); }
std::string CodeNames::Quest(int quest) const { return Tagged(kQuestGivenField, quest); }
std::string CodeNames::Approach(int approach) const { return Tagged(kApproachField, approach); }
// Bypasses the field's code table, unlike Approach, so code 31 comes out as "№_31 <?>".
std::string CodeNames::TriedApproach(int approach) const {
  return "№_" + std::to_string(approach) + " <" + ApproachName(approach) + ">";
}

std::string CodeNames::Item(int item) const { return Tagged(kItemField, item); }
std::string CodeNames::Npc(int profile) const { return Tagged(kNpcField, profile); }
std::string CodeNames::Action(int action) const { return Tagged(kActionField, action); }

}  // namespace zelkor::simulate
