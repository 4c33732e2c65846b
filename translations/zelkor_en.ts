<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>DryRun</name>
    <message>
        <source>Пробный разговор...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Есть несохранённые изменения</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Xref</name>
    <message>
        <source>Перекрёстные ссылки...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelkor::ui::CompareWindow</name>
    <message>
        <source>Взять из другого файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сравнение с файлом %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фильтр:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>запись, поле, значение или слово описания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запись</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Этот файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Другой файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фраза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значения другого файла для выбранных строк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: все строки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значения другого файла для всех показанных строк, одним изменением</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Этот файл: %1 (%2)
Другой файл: %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Этот файл: %1
Другой файл: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Различий в полях</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Различий во фразах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 из %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кодировка открытого файла не может хранить фразы: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СРАВНИТЬ С ФАЙЛОМ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NPC файл не открыт: сравнивать не с чем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл диалогов не открыт: сравнивать не с чем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сравнить с файлом...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelkor::ui::DialoguePane</name>
    <message>
        <source>Русское издание (Windows-1251)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicode (английское, немецкое, китайское, корейское...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Польское издание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кодировка текста выбрана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кодировка текста определена по файлу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По файлу кодировку не определить: взята кодировка по умолчанию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кодировка текста</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фраза %1 содержит символы, которых нет в кодировке %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelkor::ui::FontDialog</name>
    <message>
        <source>Шрифт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Полужирный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Курсив</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АаБбВв AaBbCc 0123</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelkor::ui::Options</name>
    <message>
        <source>Не удалось связать файлы *.npc с этой программой.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Списки в папке: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>как в системе</source>
        <translation>same as the system</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске программы</source>
        <translation>The language changes the next time the program starts</translation>
    </message>
    <message>
        <source>&amp;Язык интерфейса:</source>
        <translation>Interface lan&amp;guage:</translation>
    </message>
</context>
</TS>
