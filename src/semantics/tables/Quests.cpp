// Quest names by quest number: as the player accepts the quest and once it is completed.
// A backslash separates the JA2 quest from the UB one; 27 to 29 are listed without a name.
#include "l10n/Tr.h"
#include "semantics/tables/Tables.h"

namespace zelkor::semantics {

namespace {

// The numbers run from 0 to 29 without a gap, so here a row's index equals its quest number;
// inserting or dropping a row would break that. Rows 27 to 29 hold a plain empty literal because
// there is no text to translate, yet they must stay to keep the range complete. The number appears
// twice in a named row, as the code and as the macro's last argument, and the two must agree or
// the quest would get another quest's translation. Row 25 shows the two-part form: the text before
// the backslash is for JA2, the text after it for UB.
constexpr CodeName kAcceptedRows[] = {
    {0, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Доставить письмо Мигелю", "0")},
    {1, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Повстанцам нужна провизия из Драссена", "1")},
    {2, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Награда за головы терористов", "2")},
    {3, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Босс предлагает $20,000 за Кубок", "3")},
    {4, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Босс хочет свои деньги назад", "4")},
    {5, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Найти мальчишку Джои", "5")},
    {6, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Энжел хочет, чтобы Марию спасли", "6")},
    {7, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Людям Читзены нужно вернуть Кубок", "7")},
    {8, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Отряд в плену! (и Альма не освобожденна <I-13>)", "8")},
    {9, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Отряд в плену! (и Альма освобожденна <I-13>)", "9")},
    {10, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Фермеры к востоку от Камбрии совсем охуели", "10")},
    {11, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Ученый Дейдраны сбежал!", "11")},
    {12, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Нужна видеокамера для робота", "12")},
    {13, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Альму затерроризировали Кошки-Убийцы!", "13")},
    {14, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Отшельник знает все про этих тварей", "14")},
    {15, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Гигантские жуки в шахтах!", "15")},
    {16, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Где-то есть пилот вертолета", "16")},
    {17, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Доставить Небесного Всадника к вертолету в Драссене", "17")},
    {18, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Нужно освободить Динамо из тюрьмы Тикса", "18")},
    {19, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Сопроводить туристов в драссенский аэропорт", "19")},
    {20, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Очевидно, Дорин жестоко обращается с детьми", "20")},
    {21, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Мечта Кайла - владеть магазинчиком кожаной галантереи", "21")},
    {22, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Шенк можеть достать топлива, если его доставить в Эстони", "22")},
    {23, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "-\\Найти и уничтожить ракеты", "23")},
    {24, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "-\\Интернет-соединение на лэптопе не работает", "24")},
    {25, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "Убить Дейдрану\\Убрать Кошек-Убийц со склада Бетти", "25")},
    {26, ZTR_CODE_NOOP("CodeTable.AcceptedQuests", "-\\Найти древний мушкет для Рауля", "26")},
    {27, ""},
    {28, ""},
    {29, ""},
};

// Row N here is the outcome of row N in kAcceptedRows, so a quest added or renumbered in one array
// needs the same change in the other. The backslash split also matches: rows 23 to 26 have two
// parts in both arrays, and a leading "-" marks 23, 24 and 26 as having no JA2 quest. Both arrays
// use the same code strings, so only the context, CodeTable.CompletedQuests here, keeps quest 3's
// two translations apart. A row copied over from the accepted list must have its context changed
// too.
constexpr CodeName kCompletedRows[] = {
    {0, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Воссоединение с повстанцами", "0")},
    {1, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Отец Уокер организует снабжение провизией", "1")},
    {2, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Все террористы пойманы", "2")},
    {3, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Отдал кубок Боссу", "3")},
    {4, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "С Боссом покончено", "4")},
    {5, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Джои вернулся домой", "5")},
    {6, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Мария спасена", "6")},
    {7, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Кубок возвращен", "7")},
    {8, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Узники обнаружены!", "8")},
    {9, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Допрос Дейдраны", "9")},
    {10, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Дело с фермерами решено", "10")},
    {11, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Ученый Дейдраны обнаружен", "11")},
    {12, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Отдал камеру Шизу", "12")},
    {13, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "С Кошками покончено", "13")},
    {14, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Отшельник обнаружен", "14")},
    {15, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Убил королевского жука!", "15")},
    {16, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Пилот вертолета обнаружен", "16")},
    {17, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Небесный наездник работает на нас", "17")},
    {18, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Динамо больше не заключенный", "18")},
    {19, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "С туристами все в порядке", "19")},
    {20, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "С Дорин покончено", "20")},
    {21, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Отдал Кайлу документы на кожаную галантерею Энжела", "21")},
    {22, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Джейк продаст топлива", "22")},
    {23, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "-\\Ракеты уничтожены!", "23")},
    {24, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "-\\Интернет-соединение на лэптопе заработало", "24")},
    {25, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "Дейдрана убита\\Кошек больше нет", "25")},
    {26, ZTR_CODE_NOOP("CodeTable.CompletedQuests", "-\\Мушкет продан Раулю", "26")},
    {27, ""},
    {28, ""},
    {29, ""},
};

}  // namespace

// The span only points at the array, which has static storage duration and so stays valid for the
// whole run. constinit makes the compiler reject any initializer that would need run-time work, so
// code running during static initialization elsewhere can already read the table.
constinit const std::span<const CodeName> kAcceptedQuestTable = kAcceptedRows;
// Both spans have the same type, so swapping the two arrays would compile and show completed names
// for accepted quests.
constinit const std::span<const CodeName> kCompletedQuestTable = kCompletedRows;

}  // namespace zelkor::semantics
