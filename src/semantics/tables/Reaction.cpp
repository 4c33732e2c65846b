// How the NPC reacts at once, by reaction code.
#include "l10n/Tr.h"
#include "semantics/tables/Tables.h"

namespace zelkor::semantics {

namespace {

// Codes are sparse and reach 65494, so they must be searched for, not used as an index; 65229 and
// 65494 would not fit a signed 16-bit type. The order matches kReactionCodeListResource, and the
// two must change together. In row 65229 the backslashes are path separators, so code that splits
// names at a backslash would cut this one apart.
constexpr CodeName kRows[] = {
    {0, ZTR_CODE_NOOP("CodeTable.Reactions", "Реакция отсутствует и диалоговое окно не закрывается (если оно было открыто)", "0")},
    {1, ZTR_CODE_NOOP("CodeTable.Reactions", "НПЦ возвращает предмет переданный наемником", "1")},
    {4, ZTR_CODE_NOOP("CodeTable.Reactions", "НПЦ вступает в отряд (бесплатно)", "4")},
    {21, ZTR_CODE_NOOP("CodeTable.Reactions", "НПЦ вступает в бой (и уже до этого был враждебен)", "21")},
    {22, ZTR_CODE_NOOP("CodeTable.Reactions", "НПЦ вступает в бой (и становиться враждебен)", "22")},
    {23, ZTR_CODE_NOOP("CodeTable.Reactions", "НПЦ вступает в отряд (за деньги)", "23")},
    {24, ZTR_CODE_NOOP("CodeTable.Reactions", "НПЦ прекращает разговор и диалоговое окно закрывается", "24")},
    {41, ZTR_CODE_NOOP("CodeTable.Reactions", "Показ окна: купить-продать", "41")},
    {102, ZTR_CODE_NOOP("CodeTable.Reactions", "Загрузка сектора A10 с телепортацией туда одного отряда (выход из A10_B)", "102")},
    {168, ZTR_CODE_NOOP("CodeTable.Reactions", "Экскортируемый НПЦ выходит из отряда", "168")},
    {221, ZTR_CODE_NOOP("CodeTable.Reactions", "Окно как при допросе (сказать правду...)", "221")},
    {262, ZTR_CODE_NOOP("CodeTable.Reactions", "НПЦ исчезает (как при входе в A10_B)", "262")},
    {65229, ZTR_CODE_NOOP("CodeTable.Reactions", "Проиграть файл \"...\\Data\\Sounds.slf\\TOILETFLUSH.WAV\" (UB)", "65229")},
    {65494, ZTR_CODE_NOOP("CodeTable.Reactions", "НПЦ встает с инвалидного кресла", "65494")},
};

}  // namespace

// The array name kRows can recur in other table files because the unnamed namespace keeps it
// local; this span is what other files reach.
constinit const std::span<const CodeName> kReactionTable = kRows;

}  // namespace zelkor::semantics
