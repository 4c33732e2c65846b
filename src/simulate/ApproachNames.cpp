// The game's approach codes as the dry run names the approach being tried.
#include "simulate/ApproachNames.h"

#include "l10n/Tr.h"

namespace zelkor::simulate {

// Each entry's position equals the code in its third argument: index 4 holds "вербовка" with code
// "4", and the list runs from 0 to 30 without a gap. Keep the two in step when editing, because an
// entry inserted in the middle shifts every later name to another index. The array length comes
// from kApproachCount, so the two must change together: too many entries do not compile, while too
// few leave empty names at the end without an error. The last two entries, 29 and 30, describe
// groups of approaches rather than a single one; 30 stands for codes 1, 2 or 4.
const std::array<std::string_view, kApproachCount> kApproachNames = {
    ZTR_CODE_NOOP("CodeTable.Approaches", "нет подхода", "0"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "дружески", "1"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "прямо", "2"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "угроза", "3"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "вербовка", "4"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "повтор", "5"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "передача предмета", "6"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "НПЦ сам начинает разговор", "7"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "начало разговора", "8"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "«кто ты?»", "9"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "передача управления", "10"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "первая помощь", "11"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "особое приветствие", "12"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "реплика враждебного НПЦ", "13"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "объявление вражды", "14"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "сопровождаемый не в том секторе", "15"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "разговор с сопровождаемым", "16"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "приветствие", "17"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "закрытие магазина", "18"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "сектор небезопасен", "19"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "после пощёчины", "20"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "после удара 0", "21"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "после удара 1", "22"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "после удара 2", "23"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "НПЦ открыл объект", "24"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "НПЦ поднял предмет", "25"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "НПЦ отдал предмет", "26"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "НПЦ ушёл с карты", "27"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "купить или продать", "28"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "один из четырёх обычных", "29"),
    ZTR_CODE_NOOP("CodeTable.Approaches", "дружески, прямо или вербовка", "30"),
};

}  // namespace zelkor::simulate
