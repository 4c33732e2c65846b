// What the player does toward the NPC, by action code; a backslash reads as "or".
#include "l10n/Tr.h"
#include "semantics/tables/Tables.h"

namespace zelkor::semantics {

namespace {

// Codes have gaps, so a row's position is not its code: code 6 sits at index 5. Keep the rows
// ascending, and repeat each code as the macro's last argument, since translations are found by
// it. The same codes in the same order make up kActionCodeListResource, so a row added here needs
// an entry there too. In the literals a doubled backslash is one character at run time.
constexpr CodeName kRows[] = {
    {0, ZTR_CODE_NOOP("CodeTable.Actions", "Игрок говорит или дружески или прямо", "0")},
    {1, ZTR_CODE_NOOP("CodeTable.Actions", "Игрок говорит дружески", "1")},
    {2, ZTR_CODE_NOOP("CodeTable.Actions", "Игрок говорит прямо", "2")},
    {3, ZTR_CODE_NOOP("CodeTable.Actions", "Игрок угрожает НПЦ", "3")},
    {4, ZTR_CODE_NOOP("CodeTable.Actions", "Игрок хочет нанять НПЦ", "4")},
    {6, ZTR_CODE_NOOP("CodeTable.Actions", "НПЦ получает предмет от наемника\\НПЦ", "6")},
    {10, ZTR_CODE_NOOP("CodeTable.Actions", "Запись получила управление от другой записи\\НПЦ", "10")},
    {13, ZTR_CODE_NOOP("CodeTable.Actions", "Игрок пытается говорить с НПЦ (враждебным)", "13")},
    {14, ZTR_CODE_NOOP("CodeTable.Actions", "Игрок виден, НПЦ враждебен и НПЦ сам вступает в разговор", "14")},
    {15, ZTR_CODE_NOOP("CodeTable.Actions", "Игрок покидает сектор во время боя", "15")},
    {16, ZTR_CODE_NOOP("CodeTable.Actions", "НПЦ соровождается и игрок пытается говорить с ним", "16")},
    {18, ZTR_CODE_NOOP("CodeTable.Actions", "Игрок пытается что-то продать или купить у НПЦ (?и магазин закрыт\\закрывается)", "18")},
    {19, ZTR_CODE_NOOP("CodeTable.Actions", "Игрок пытается говорить с НПЦ (дружеским) во время боя", "19")},
    {28, ZTR_CODE_NOOP("CodeTable.Actions", "Игрок пытается что-то продать или купить у НПЦ", "28")},
    {29, ZTR_CODE_NOOP("CodeTable.Actions", "Игрок пытается говорить с раненным НПЦ", "29")},
};

}  // namespace

// The extern declaration in Tables.h gives this const external linkage; without that include it
// would be local to this file.
constinit const std::span<const CodeName> kActionTable = kRows;

}  // namespace zelkor::semantics
