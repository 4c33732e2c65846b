#include "manual/ManualTexts.h"

#include <array>

#include "l10n/Tr.h"

namespace zelkor::manual {
namespace {

constexpr std::array kTool = {
    ToolRow{ZTR_NOOP("Manual", "info ФАЙЛ.npc [--json]"), ZTR_NOOP("Manual", "формат (<code>ub</code>/<code>ja</code>), число записей и тип файла сценария")},
    ToolRow{ZTR_NOOP("Manual", "describe ФАЙЛ.npc [--record N] [--json] [--lists ПАПКА]"),
            ZTR_NOOP("Manual", "каждое поле каждой записи (или записи N): позиция, подпись, значение, описание, предупреждение")},
    ToolRow{ZTR_NOOP("Manual", "describe --hex HEX64 [--layout ub|ja] [--json]"), ZTR_NOOP("Manual", "то же для одной записи, заданной 64 шестнадцатеричными цифрами")},
    ToolRow{ZTR_NOOP("Manual", "lint ПУТЬ... [--lists ПАПКА]"),
            ZTR_NOOP("Manual", "все предупреждения непустых записей; в папках ищутся файлы <code>*.npc</code> в любом регистре; код "
            "выхода 1, если предупреждения есть, 2 — если файл не прочитан")},
    ToolRow{ZTR_NOOP("Manual", "convert ИЗ В [--to ub|ja]"),
            ZTR_NOOP("Manual", "переводит файл сценария в другой формат (по умолчанию — в противоположный); файл назначения не "
            "остается пустым или недописанным")},
    ToolRow{ZTR_NOOP("Manual", "codes ВИД [--lists ПАПКА]"), ZTR_NOOP("Manual", "таблица кодов одного вида (<code>N</code>, <code>T</code>, <code>I</code>, "
                                         "<code>Qi</code>, <code>Qo</code>, <code>A</code>, <code>R</code>)")},
    ToolRow{ZTR_NOOP("Manual", "extract ВИД... [--lists ПАПКА] [--force]"),
            ZTR_NOOP("Manual", "записывает файлы списков (<code>all</code> — все семь); существующий файл заменяется только с "
            "<code>--force</code>")},
    ToolRow{ZTR_NOOP("Manual", "edt dump ФАЙЛ --kind npc|comments|civ [--json] [--edition E]"), ZTR_NOOP("Manual", "все фразы файла диалога с номерами")},
    ToolRow{ZTR_NOOP("Manual", "edt info ФАЙЛ --kind ... [--json] [--edition E]"),
            ZTR_NOOP("Manual", "сведения окна «Информация о файле» и прочитанная кодировка текста (определенная или заданная)")},
    ToolRow{ZTR_NOOP("Manual", "edt listing ФАЙЛ [--kind npc] [-o ФАЙЛ] [--edition E]"),
            ZTR_NOOP("Manual", "текстовый листинг с комментариями (по умолчанию <code>Quotes.txt</code>)")},
    ToolRow{ZTR_NOOP("Manual", "edt export ФАЙЛ --kind ... -o ТЕКСТ [--edition E]"),
            ZTR_NOOP("Manual", "фразы в текст UTF-8, по строке <code>NNN&lt;TAB&gt;фраза</code> на фразу")},
    ToolRow{ZTR_NOOP("Manual", "edt import ТЕКСТ --kind ... -o ФАЙЛ [--edition E]"),
            ZTR_NOOP("Manual", "обратно в файл диалога, байт в байт как его сохраняет редактор; текст, который кодировка не "
            "вмещает, и слишком длинная фраза отвергаются с номером строки")},
    ToolRow{ZTR_NOOP("Manual", "json export ФАЙЛ.npc... [-o ФАЙЛ.json] [--comments] [--names ПАПКА] [--profile ИМЯ] [--edition E] "
            "[--meanwhile]"),
            ZTR_NOOP("Manual", "сценарии в JSON открытого движка (<code>script-records-NPCs.json</code>); <code>--comments</code> "
            "добавляет текст фраз и имена триггеров; сценарии сцен «тем временем» записываются только с "
            "<code>--meanwhile</code>")},
    ToolRow{ZTR_NOOP("Manual", "json import ФАЙЛ.json -o ПАПКА|ФАЙЛ.npc [--profile ИМЯ...] [--base ПАПКА|ФАЙЛ.npc] [--layout ub|ja] "
            "[--names ПАПКА]"),
            ZTR_NOOP("Manual", "обратно в файлы <code>NNN.npc</code>; с <code>--base</code> перечисленные записи заменяют записи "
            "базовых файлов; при любой ошибке файла ничего не записывается")},
    ToolRow{ZTR_NOOP("Manual", "json check ФАЙЛ.json [--layout ub|ja] [--names ПАПКА]"),
            ZTR_NOOP("Manual", "все ошибки такого файла, ничего не записывая; код выхода 1, если ошибки есть")},
    ToolRow{ZTR_NOOP("Manual", "diff A B [--json] [--edition E] [--lists ПАПКА]"),
            ZTR_NOOP("Manual", "сравнивает два файла сценария или диалога, или две папки мода: каждое различающееся поле с обоими "
            "описаниями, каждая различающаяся фраза; код выхода 0 — равны, 1 — различаются, 2 — ошибка")},
    ToolRow{ZTR_NOOP("Manual", "merge БАЗА НАШ ИХ -o ВЫХОД [--prefer ours|theirs] [--edition E] [--lists ПАПКА]"),
            ZTR_NOOP("Manual", "слияние трех версий файлов или папок поле за полем и фраза за фразой; без <code>--prefer</code> "
            "конфликты перечисляются, ничего не записывается и код выхода 1")},
    ToolRow{ZTR_NOOP("Manual", "xref ПАПКА [--fact N | --quest N | --item N | --npc N [--record R]] [--json] [--edition E] "
            "[--lists ПАПКА]"),
            ZTR_NOOP("Manual", "что записи папки мода говорят об одном триггере, квесте, предмете или НПЦ и записи: кто устанавливает "
            "и проверяет, дает и закрывает, держит и передает, кто передает управление и кому, какие фразы "
            "говорит; без вопроса — сводка по видам")},
    ToolRow{ZTR_NOOP("Manual", "check ПАПКА [--json] [--edition E] [--lists ПАПКА]"),
            ZTR_NOOP("Manual", "все проблемы папки мода по файлам и записям (<code>ошибка</code>, <code>предупреждение</code>, "
            "<code>сведения</code>): передача управления в отсутствующий файл, за последнюю или в пустую запись, "
            "пустая или отсутствующая фраза, квест или триггер, который никто не дает, и все предупреждения "
            "<code>lint</code>; код выхода 1 при ошибке или предупреждении, 2 — если папка не прочитана")},
    ToolRow{ZTR_NOOP("Manual", "graph ПАПКА [--npc N] -o ФАЙЛ.dot|ФАЙЛ.svg [--edition E] [--lists ПАПКА]"),
            ZTR_NOOP("Manual", "цепочки передачи управления как граф Graphviz: записи — узлы с номером и началом фразы, записи "
            "каждого НПЦ — отдельная группа; <code>.svg</code> рисует <code>dot</code>, если Graphviz установлен")},
    ToolRow{ZTR_NOOP("Manual", "simulate ПАПКА --npc N [--approach A] [--record R] [--fact F=0|1...] "
            "[--quest Q=notstarted|inprogress|done...] [--day D] [--desire X] [--item I] [--carries I...] "
            "[--amount M] "
            "[--condition C] [--grid G] [--said R,R...] [--recruited P,P...] [--meanwhile M] [--state ФАЙЛ] "
            "[--why R] [--json] [--lists ПАПКА]"),
            ZTR_NOOP("Manual", "пробный разговор: какая запись сработает при заданном состоянии игры (подход <code>friendly</code>, "
            "<code>direct</code>, <code>threaten</code>, <code>recruit</code>, <code>give</code>, "
            "<code>trigger</code>), что НПЦ скажет и сделает и кому передаст управление; с <code>--why R</code> — "
            "первое условие, из-за которого запись R не срабатывает; <code>--state</code> читает состояние, "
            "сохраненное окном «Пробный разговор»")},
    ToolRow{ZTR_NOOP("Manual", "xref ПАПКА|АРХИВ.slf [--over АРХИВ.slf] ..."), ZTR_NOOP("Manual", "то же для архива игры или для папки мода поверх архива: файлы папки заменяют одноименные файлы архива, "
            "как в игре; без <code>--over</code> берется <code>NPCData.slf</code> или <code>Data/NPCData.slf</code> "
            "рядом с папкой <code>NPCData</code>")},
    ToolRow{ZTR_NOOP("Manual", "check ПАПКА|АРХИВ.slf [--over АРХИВ.slf] ..."), ZTR_NOOP("Manual", "то же для архива игры или для папки мода поверх архива: файлы папки заменяют одноименные файлы архива, "
            "как в игре; без <code>--over</code> берется <code>NPCData.slf</code> или <code>Data/NPCData.slf</code> "
            "рядом с папкой <code>NPCData</code>")},
    ToolRow{ZTR_NOOP("Manual", "graph ПАПКА|АРХИВ.slf [--over АРХИВ.slf] ..."), ZTR_NOOP("Manual", "то же для архива игры или для папки мода поверх архива: файлы папки заменяют одноименные файлы архива, "
            "как в игре; без <code>--over</code> берется <code>NPCData.slf</code> или <code>Data/NPCData.slf</code> "
            "рядом с папкой <code>NPCData</code>")},
    ToolRow{ZTR_NOOP("Manual", "simulate ПАПКА|АРХИВ.slf [--over АРХИВ.slf] ..."), ZTR_NOOP("Manual", "то же для архива игры или для папки мода поверх архива: файлы папки заменяют одноименные файлы архива, "
            "как в игре; без <code>--over</code> берется <code>NPCData.slf</code> или <code>Data/NPCData.slf</code> "
            "рядом с папкой <code>NPCData</code>")},
    ToolRow{ZTR_NOOP("Manual", "diff A B [--over АРХИВ.slf] ..."), ZTR_NOOP("Manual", "то же для архива игры или для папки мода поверх архива: файлы папки заменяют одноименные файлы архива, "
            "как в игре; без <code>--over</code> берется <code>NPCData.slf</code> или <code>Data/NPCData.slf</code> "
            "рядом с папкой <code>NPCData</code>")},
    ToolRow{ZTR_NOOP("Manual", "merge БАЗА НАШ ИХ -o ВЫХОД [--over АРХИВ.slf] ..."),
            ZTR_NOOP("Manual", "то же для архивов и папок поверх архива; результат всегда отдельные файлы, архив не записывается")},
    ToolRow{ZTR_NOOP("Manual", "slf list АРХИВ.slf [--json]"),
            ZTR_NOOP("Manual", "файлы архива игры (<code>Data/NPCData.slf</code>, <code>Data/MercEDT.slf</code>) с размерами; файл "
            "архива называется в других командах как <code>АРХИВ.slf:ФАЙЛ</code>")},
    ToolRow{ZTR_NOOP("Manual", "slf extract АРХИВ.slf [ФАЙЛ...] -o ПАПКА [--force]"),
            ZTR_NOOP("Manual", "распаковывает файлы архива (все или названные) в папку, с подпапками; существующий файл заменяется "
            "только с <code>--force</code>; имя, ведущее за пределы папки, отвергается, и тогда ничего не "
            "записывается")},
};

}  // namespace

// The span points at kTool itself, which has static storage, and the views inside it refer to
// string literals, so callers can keep both for the whole run without copying. Its length follows
// the array, so the loop in BuildManualHtml picks up added or removed rows with no change there.
// kTool has internal linkage, which makes this function the way for other sources to reach the
// rows.
std::span<const ToolRow> ToolRows() { return kTool; }

}  // namespace zelkor::manual
