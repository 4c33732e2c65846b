<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CheckTexts</name>
    <message>
        <source>ошибка</source>
        <translation>error</translation>
    </message>
    <message>
        <source>предупреждение</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>сведения</source>
        <translation>info</translation>
    </message>
    <message>
        <source>Управление передаётся НПЦ №_%1, а его файла в папке нет</source>
        <translation>Control passes to NPC №_%1, but the folder has no file of his</translation>
    </message>
    <message>
        <source>Управление передаётся НПЦ №_%1, а в этой сцене его записи берутся из файла %2, которого в папке нет</source>
        <translation>Control passes to NPC №_%1, but in this scene his records come from the file %2, which is not in the folder</translation>
    </message>
    <message>
        <source>Управление передаётся НПЦ №_%1, а его файл %2 не прочитан</source>
        <translation>Control passes to NPC №_%1, but his file %2 could not be read</translation>
    </message>
    <message>
        <source>Управление передаётся на запись №_%1, а в файле %2 последняя запись №_%3</source>
        <translation>Control passes to record №_%1, but the last record of the file %2 is №_%3</translation>
    </message>
    <message>
        <source>Управление передаётся на запись №_%1 НПЦ №_%2, а такой записи нет ни в одном из его файлов</source>
        <translation>Control passes to record №_%1 of NPC №_%2, but none of his files has such a record</translation>
    </message>
    <message>
        <source>Управление передаётся на запись №_%1 файла %2: Запись пустая</source>
        <translation>Control passes to record №_%1 of the file %2: the record is empty</translation>
    </message>
    <message>
        <source>НПЦ говорит фразы (записей: %1), а файла диалогов %2 в папке нет</source>
        <translation>The NPC says phrases (records: %1), but the folder has no dialogue file %2</translation>
    </message>
    <message>
        <source>Фразы №_%1 нет в файле %2 (последняя фраза №_%3)</source>
        <translation>The file %2 has no phrase №_%1 (the last phrase is №_%3)</translation>
    </message>
    <message>
        <source>Фразы №_%1-%2 выходят за конец файла %3 (последняя фраза №_%4)</source>
        <translation>Phrases №_%1-%2 run past the end of the file %3 (the last phrase is №_%4)</translation>
    </message>
    <message>
        <source>Пустые фразы в файле %1: %2</source>
        <translation>Empty phrases in the file %1: %2</translation>
    </message>
    <message>
        <source>Квест №_%1 &lt;%2&gt; должен быть получен, но ни одна запись папки его не даёт</source>
        <translation>Quest №_%1 &lt;%2&gt; must have been received, but no record of the folder gives it</translation>
    </message>
    <message>
        <source>Квест №_%1 &lt;%2&gt; закрывается, но ни одна запись папки его не даёт</source>
        <translation>Quest №_%1 &lt;%2&gt; is completed, but no record of the folder gives it</translation>
    </message>
    <message>
        <source>Триггер №_%1 &lt;%2&gt; должен быть TRUE, но ни одна запись папки его не устанавливает (многие триггеры игра устанавливает сама)</source>
        <translation>Fact №_%1 &lt;%2&gt; must be TRUE, but no record of the folder sets it (the game sets many facts itself)</translation>
    </message>
    <message>
        <source>нет файла НПЦ №_%1</source>
        <translation>no file of NPC №_%1</translation>
    </message>
    <message>
        <source>НПЦ №_%1: нет записи №_%2</source>
        <translation>NPC №_%1: no record №_%2</translation>
    </message>
    <message>
        <source>наёмник: фраза №_%1</source>
        <translation>mercenary: phrase №_%1</translation>
    </message>
    <message>
        <source>Файл не прочитан: %1</source>
        <translation>File not read: %1</translation>
    </message>
    <message>
        <source>Квест №_%1 &lt;%2&gt; должен быть получен; ни одна запись папки его не даёт, но игра начинает его сама</source>
        <translation>Quest №_%1 &lt;%2&gt; must be received; no record of the folder gives it, but the game starts it itself</translation>
    </message>
    <message>
        <source>Квест №_%1 &lt;%2&gt; закрывается; ни одна запись папки его не даёт, но игра начинает его сама</source>
        <translation>Quest №_%1 &lt;%2&gt; is closed; no record of the folder gives it, but the game starts it itself</translation>
    </message>
    <message>
        <source>Байт 18 равен 0: управление получает ближайший наёмник, и байт 19 — номер его фразы (№_%1), а не номер записи</source>
        <translation>Byte 18 is 0: control goes to the closest mercenary, and byte 19 is the number of his phrase (№_%1), not a record number</translation>
    </message>
</context>
<context>
    <name>CodeKind</name>
    <message>
        <source>Имена</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Триггеры</source>
        <translation>Facts</translation>
    </message>
    <message>
        <source>Предметы</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Принимаемые квесты</source>
        <translation>Quests accepted</translation>
    </message>
    <message>
        <source>Завершенные квесты</source>
        <translation>Quests completed</translation>
    </message>
    <message>
        <source>Воздействия</source>
        <translation>Approaches</translation>
    </message>
    <message>
        <source>Реакции</source>
        <translation>Reactions</translation>
    </message>
</context>
<context>
    <name>CodeListPane</name>
    <message>
        <source>Список: %1 — файл %2</source>
        <translation>List: %1 — file %2</translation>
    </message>
    <message>
        <source>Список: %1 — встроенный</source>
        <translation>List: %1 — built-in</translation>
    </message>
</context>
<context>
    <name>CodeTable.AcceptedQuests</name>
    <message>
        <source>Доставить письмо Мигелю</source>
        <comment>0</comment>
        <translation>Deliver the letter to Miguel</translation>
    </message>
    <message>
        <source>Повстанцам нужна провизия из Драссена</source>
        <comment>1</comment>
        <translation>The rebels need food from Drassen</translation>
    </message>
    <message>
        <source>Награда за головы терористов</source>
        <comment>2</comment>
        <translation>Bounty on the terrorists&apos; heads</translation>
    </message>
    <message>
        <source>Босс предлагает $20,000 за Кубок</source>
        <comment>3</comment>
        <translation>Kingpin offers $20,000 for the chalice</translation>
    </message>
    <message>
        <source>Босс хочет свои деньги назад</source>
        <comment>4</comment>
        <translation>Kingpin wants his money back</translation>
    </message>
    <message>
        <source>Найти мальчишку Джои</source>
        <comment>5</comment>
        <translation>Find the boy Joey</translation>
    </message>
    <message>
        <source>Энжел хочет, чтобы Марию спасли</source>
        <comment>6</comment>
        <translation>Angel wants Maria rescued</translation>
    </message>
    <message>
        <source>Людям Читзены нужно вернуть Кубок</source>
        <comment>7</comment>
        <translation>Chitzena&apos;s people need their chalice back</translation>
    </message>
    <message>
        <source>Отряд в плену! (и Альма не освобожденна &lt;I-13&gt;)</source>
        <comment>8</comment>
        <translation>Squad captured! (and Alma not liberated &lt;I-13&gt;)</translation>
    </message>
    <message>
        <source>Отряд в плену! (и Альма освобожденна &lt;I-13&gt;)</source>
        <comment>9</comment>
        <translation>Squad captured! (and Alma liberated &lt;I-13&gt;)</translation>
    </message>
    <message>
        <source>Фермеры к востоку от Камбрии совсем охуели</source>
        <comment>10</comment>
        <translation>The farmers east of Cambria have gone totally crazy</translation>
    </message>
    <message>
        <source>Ученый Дейдраны сбежал!</source>
        <comment>11</comment>
        <translation>Deidranna&apos;s scientist has escaped!</translation>
    </message>
    <message>
        <source>Нужна видеокамера для робота</source>
        <comment>12</comment>
        <translation>A video camera is needed for the robot</translation>
    </message>
    <message>
        <source>Альму затерроризировали Кошки-Убийцы!</source>
        <comment>13</comment>
        <translation>Bloodcats terrorize Alma!</translation>
    </message>
    <message>
        <source>Отшельник знает все про этих тварей</source>
        <comment>14</comment>
        <translation>The hermit knows all about these creatures</translation>
    </message>
    <message>
        <source>Гигантские жуки в шахтах!</source>
        <comment>15</comment>
        <translation>Giant bugs in the mines!</translation>
    </message>
    <message>
        <source>Где-то есть пилот вертолета</source>
        <comment>16</comment>
        <translation>There is a helicopter pilot somewhere</translation>
    </message>
    <message>
        <source>Доставить Небесного Всадника к вертолету в Драссене</source>
        <comment>17</comment>
        <translation>Take Skyrider to his helicopter in Drassen</translation>
    </message>
    <message>
        <source>Нужно освободить Динамо из тюрьмы Тикса</source>
        <comment>18</comment>
        <translation>Free Dynamo from Tixa prison</translation>
    </message>
    <message>
        <source>Сопроводить туристов в драссенский аэропорт</source>
        <comment>19</comment>
        <translation>Escort the tourists to the Drassen airport</translation>
    </message>
    <message>
        <source>Очевидно, Дорин жестоко обращается с детьми</source>
        <comment>20</comment>
        <translation>Doreen is apparently abusing children</translation>
    </message>
    <message>
        <source>Мечта Кайла - владеть магазинчиком кожаной галантереи</source>
        <comment>21</comment>
        <translation>Kyle&apos;s dream: owning a leather shop</translation>
    </message>
    <message>
        <source>Шенк можеть достать топлива, если его доставить в Эстони</source>
        <comment>22</comment>
        <translation>Shank can get fuel if taken to Estoni</translation>
    </message>
    <message>
        <source>-\Найти и уничтожить ракеты</source>
        <comment>23</comment>
        <translation>-\Find and destroy the missiles</translation>
    </message>
    <message>
        <source>-\Интернет-соединение на лэптопе не работает</source>
        <comment>24</comment>
        <translation>-\The laptop&apos;s Internet connection is down</translation>
    </message>
    <message>
        <source>Убить Дейдрану\Убрать Кошек-Убийц со склада Бетти</source>
        <comment>25</comment>
        <translation>Kill Deidranna\Clear the bloodcats out of Betty&apos;s warehouse</translation>
    </message>
    <message>
        <source>-\Найти древний мушкет для Рауля</source>
        <comment>26</comment>
        <translation>-\Find an ancient musket for Raul</translation>
    </message>
</context>
<context>
    <name>CodeTable.Actions</name>
    <message>
        <source>Игрок говорит или дружески или прямо</source>
        <comment>0</comment>
        <translation>Player talks in a friendly way or directly</translation>
    </message>
    <message>
        <source>Игрок говорит дружески</source>
        <comment>1</comment>
        <translation>Player talks in a friendly way</translation>
    </message>
    <message>
        <source>Игрок говорит прямо</source>
        <comment>2</comment>
        <translation>Player talks directly</translation>
    </message>
    <message>
        <source>Игрок угрожает НПЦ</source>
        <comment>3</comment>
        <translation>Player threatens the NPC</translation>
    </message>
    <message>
        <source>Игрок хочет нанять НПЦ</source>
        <comment>4</comment>
        <translation>Player wants to recruit the NPC</translation>
    </message>
    <message>
        <source>НПЦ получает предмет от наемника\НПЦ</source>
        <comment>6</comment>
        <translation>NPC receives an item from a merc\NPC</translation>
    </message>
    <message>
        <source>Запись получила управление от другой записи\НПЦ</source>
        <comment>10</comment>
        <translation>Record received control from another record\NPC</translation>
    </message>
    <message>
        <source>Игрок пытается говорить с НПЦ (враждебным)</source>
        <comment>13</comment>
        <translation>Player tries to talk to the NPC (hostile)</translation>
    </message>
    <message>
        <source>Игрок виден, НПЦ враждебен и НПЦ сам вступает в разговор</source>
        <comment>14</comment>
        <translation>Player is seen, the NPC is hostile and starts the conversation itself</translation>
    </message>
    <message>
        <source>Игрок покидает сектор во время боя</source>
        <comment>15</comment>
        <translation>Player leaves the sector during combat</translation>
    </message>
    <message>
        <source>НПЦ соровождается и игрок пытается говорить с ним</source>
        <comment>16</comment>
        <translation>NPC is escorted and the player tries to talk to them</translation>
    </message>
    <message>
        <source>Игрок пытается что-то продать или купить у НПЦ (?и магазин закрыт\закрывается)</source>
        <comment>18</comment>
        <translation>Player tries to buy or sell something from the NPC (?and the shop is closed\closing)</translation>
    </message>
    <message>
        <source>Игрок пытается говорить с НПЦ (дружеским) во время боя</source>
        <comment>19</comment>
        <translation>Player tries to talk to the NPC (friendly) during combat</translation>
    </message>
    <message>
        <source>Игрок пытается что-то продать или купить у НПЦ</source>
        <comment>28</comment>
        <translation>Player tries to buy or sell something from the NPC</translation>
    </message>
    <message>
        <source>Игрок пытается говорить с раненным НПЦ</source>
        <comment>29</comment>
        <translation>Player tries to talk to a wounded NPC</translation>
    </message>
</context>
<context>
    <name>CodeTable.Approaches</name>
    <message>
        <source>нет подхода</source>
        <comment>0</comment>
        <translation>no approach</translation>
    </message>
    <message>
        <source>дружески</source>
        <comment>1</comment>
        <translation>friendly</translation>
    </message>
    <message>
        <source>прямо</source>
        <comment>2</comment>
        <translation>direct</translation>
    </message>
    <message>
        <source>угроза</source>
        <comment>3</comment>
        <translation>threaten</translation>
    </message>
    <message>
        <source>вербовка</source>
        <comment>4</comment>
        <translation>recruit</translation>
    </message>
    <message>
        <source>повтор</source>
        <comment>5</comment>
        <translation>repeat</translation>
    </message>
    <message>
        <source>передача предмета</source>
        <comment>6</comment>
        <translation>giving an item</translation>
    </message>
    <message>
        <source>НПЦ сам начинает разговор</source>
        <comment>7</comment>
        <translation>NPC starts the conversation</translation>
    </message>
    <message>
        <source>начало разговора</source>
        <comment>8</comment>
        <translation>start of the conversation</translation>
    </message>
    <message>
        <source>«кто ты?»</source>
        <comment>9</comment>
        <translation>&quot;who are you?&quot;</translation>
    </message>
    <message>
        <source>передача управления</source>
        <comment>10</comment>
        <translation>hand-over of control</translation>
    </message>
    <message>
        <source>первая помощь</source>
        <comment>11</comment>
        <translation>first aid</translation>
    </message>
    <message>
        <source>особое приветствие</source>
        <comment>12</comment>
        <translation>special greeting</translation>
    </message>
    <message>
        <source>реплика враждебного НПЦ</source>
        <comment>13</comment>
        <translation>hostile NPC&apos;s line</translation>
    </message>
    <message>
        <source>объявление вражды</source>
        <comment>14</comment>
        <translation>declaration of hostility</translation>
    </message>
    <message>
        <source>сопровождаемый не в том секторе</source>
        <comment>15</comment>
        <translation>escorted NPC in the wrong sector</translation>
    </message>
    <message>
        <source>разговор с сопровождаемым</source>
        <comment>16</comment>
        <translation>talk with the escorted NPC</translation>
    </message>
    <message>
        <source>приветствие</source>
        <comment>17</comment>
        <translation>greeting</translation>
    </message>
    <message>
        <source>закрытие магазина</source>
        <comment>18</comment>
        <translation>closing the shop</translation>
    </message>
    <message>
        <source>сектор небезопасен</source>
        <comment>19</comment>
        <translation>sector not safe</translation>
    </message>
    <message>
        <source>после пощёчины</source>
        <comment>20</comment>
        <translation>after a slap</translation>
    </message>
    <message>
        <source>после удара 0</source>
        <comment>21</comment>
        <translation>after punch 0</translation>
    </message>
    <message>
        <source>после удара 1</source>
        <comment>22</comment>
        <translation>after punch 1</translation>
    </message>
    <message>
        <source>после удара 2</source>
        <comment>23</comment>
        <translation>after punch 2</translation>
    </message>
    <message>
        <source>НПЦ открыл объект</source>
        <comment>24</comment>
        <translation>NPC opened a structure</translation>
    </message>
    <message>
        <source>НПЦ поднял предмет</source>
        <comment>25</comment>
        <translation>NPC picked up an item</translation>
    </message>
    <message>
        <source>НПЦ отдал предмет</source>
        <comment>26</comment>
        <translation>NPC gave an item</translation>
    </message>
    <message>
        <source>НПЦ ушёл с карты</source>
        <comment>27</comment>
        <translation>NPC left the map</translation>
    </message>
    <message>
        <source>купить или продать</source>
        <comment>28</comment>
        <translation>buy or sell</translation>
    </message>
    <message>
        <source>один из четырёх обычных</source>
        <comment>29</comment>
        <translation>one of the four standard ones</translation>
    </message>
    <message>
        <source>дружески, прямо или вербовка</source>
        <comment>30</comment>
        <translation>friendly, direct or recruit</translation>
    </message>
</context>
<context>
    <name>CodeTable.Characters</name>
    <message>
        <source>Барри</source>
        <comment>0</comment>
        <translation>Barry</translation>
    </message>
    <message>
        <source>Блад</source>
        <comment>1</comment>
        <translation>Blood</translation>
    </message>
    <message>
        <source>Рысь</source>
        <comment>2</comment>
        <translation>Lynx</translation>
    </message>
    <message>
        <source>Гризли</source>
        <comment>3</comment>
        <translation>Grizzly</translation>
    </message>
    <message>
        <source>Вики</source>
        <comment>4</comment>
        <translation>Vicki</translation>
    </message>
    <message>
        <source>Тревер</source>
        <comment>5</comment>
        <translation>Trevor</translation>
    </message>
    <message>
        <source>Хряп</source>
        <comment>6</comment>
        <translation>Grunty</translation>
    </message>
    <message>
        <source>Иван</source>
        <comment>7</comment>
        <translation>Ivan</translation>
    </message>
    <message>
        <source>Анаболик</source>
        <comment>8</comment>
        <translation>Steroid</translation>
    </message>
    <message>
        <source>Игорь</source>
        <comment>9</comment>
        <translation>Igor</translation>
    </message>
    <message>
        <source>Тень</source>
        <comment>10</comment>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Рыжий</source>
        <comment>11</comment>
        <translation>Red</translation>
    </message>
    <message>
        <source>Потрошитель</source>
        <comment>12</comment>
        <translation>Reaper</translation>
    </message>
    <message>
        <source>Фидель</source>
        <comment>13</comment>
        <translation>Fidel</translation>
    </message>
    <message>
        <source>Лиска</source>
        <comment>14</comment>
        <translation>Fox</translation>
    </message>
    <message>
        <source>Сидней</source>
        <comment>15</comment>
        <translation>Sidney</translation>
    </message>
    <message>
        <source>Гас</source>
        <comment>16</comment>
        <translation>Gus</translation>
    </message>
    <message>
        <source>Сдоба</source>
        <comment>17</comment>
        <translation>Buns</translation>
    </message>
    <message>
        <source>Айс</source>
        <comment>18</comment>
        <translation>Ice</translation>
    </message>
    <message>
        <source>Паук</source>
        <comment>19</comment>
        <translation>Spider</translation>
    </message>
    <message>
        <source>Клифф</source>
        <comment>20</comment>
        <translation>Cliff</translation>
    </message>
    <message>
        <source>Бык</source>
        <comment>21</comment>
        <translation>Bull</translation>
    </message>
    <message>
        <source>Стрелок</source>
        <comment>22</comment>
        <translation>Hitman</translation>
    </message>
    <message>
        <source>Тоска</source>
        <comment>23</comment>
        <translation>Buzz</translation>
    </message>
    <message>
        <source>Рейдер</source>
        <comment>24</comment>
        <translation>Raider</translation>
    </message>
    <message>
        <source>Сова</source>
        <comment>25</comment>
        <translation>Raven</translation>
    </message>
    <message>
        <source>Статик</source>
        <comment>26</comment>
        <translation>Static</translation>
    </message>
    <message>
        <source>Лен</source>
        <comment>27</comment>
        <translation>Len</translation>
    </message>
    <message>
        <source>Дэнни</source>
        <comment>28</comment>
        <translation>Danny</translation>
    </message>
    <message>
        <source>Маг</source>
        <comment>29</comment>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Стэфен</source>
        <comment>30</comment>
        <translation>Stephen</translation>
    </message>
    <message>
        <source>Лысый</source>
        <comment>31</comment>
        <translation>Scully</translation>
    </message>
    <message>
        <source>Злобный</source>
        <comment>32</comment>
        <translation>Malice</translation>
    </message>
    <message>
        <source>Док.Кью</source>
        <comment>33</comment>
        <translation>Dr. Q</translation>
    </message>
    <message>
        <source>Гвоздь</source>
        <comment>34</comment>
        <translation>Nails</translation>
    </message>
    <message>
        <source>Тор</source>
        <comment>35</comment>
        <translation>Thor</translation>
    </message>
    <message>
        <source>Стрелка</source>
        <comment>36</comment>
        <translation>Scope</translation>
    </message>
    <message>
        <source>Волк</source>
        <comment>37</comment>
        <translation>Wolf</translation>
    </message>
    <message>
        <source>ЭмДи</source>
        <comment>38</comment>
        <translation>MD</translation>
    </message>
    <message>
        <source>Лава</source>
        <comment>39</comment>
        <translation>Meltdown</translation>
    </message>
    <message>
        <source>Биф</source>
        <comment>40</comment>
        <translation>Biff</translation>
    </message>
    <message>
        <source>Нервный</source>
        <comment>41</comment>
        <translation>Haywire</translation>
    </message>
    <message>
        <source>Кардан</source>
        <comment>42</comment>
        <translation>Gasket</translation>
    </message>
    <message>
        <source>Бритва</source>
        <comment>43</comment>
        <translation>Razor</translation>
    </message>
    <message>
        <source>Фло</source>
        <comment>44</comment>
        <translation>Flo</translation>
    </message>
    <message>
        <source>Хоббит</source>
        <comment>45</comment>
        <translation>Gumpy</translation>
    </message>
    <message>
        <source>Ларри</source>
        <comment>46</comment>
        <translation>Larry</translation>
    </message>
    <message>
        <source>Ларри</source>
        <comment>47</comment>
        <translation>Larry (drunk)</translation>
    </message>
    <message>
        <source>Пума</source>
        <comment>48</comment>
        <translation>Cougar</translation>
    </message>
    <message>
        <source>Рикошет</source>
        <comment>49</comment>
        <translation>Numb</translation>
    </message>
    <message>
        <source>Мясо</source>
        <comment>50</comment>
        <translation>Bubba</translation>
    </message>
    <message>
        <source>PGMale 1</source>
        <comment>51</comment>
        <translation>PGMale 1</translation>
    </message>
    <message>
        <source>PGMale 2</source>
        <comment>52</comment>
        <translation>PGMale 2</translation>
    </message>
    <message>
        <source>PGMale 3</source>
        <comment>53</comment>
        <translation>PGMale 3</translation>
    </message>
    <message>
        <source>PGLady 1</source>
        <comment>54</comment>
        <translation>PGLady 1</translation>
    </message>
    <message>
        <source>PGLady 2</source>
        <comment>55</comment>
        <translation>PGLady 2</translation>
    </message>
    <message>
        <source>PGLady 3</source>
        <comment>56</comment>
        <translation>PGLady 3</translation>
    </message>
    <message>
        <source>Мигель\PGMale 4</source>
        <comment>57</comment>
        <translation>Miguel\PGMale 4</translation>
    </message>
    <message>
        <source>Карлос\Гастон</source>
        <comment>58</comment>
        <translation>Carlos\Gaston</translation>
    </message>
    <message>
        <source>Айра\Бычок</source>
        <comment>59</comment>
        <translation>Ira\Stogie</translation>
    </message>
    <message>
        <source>Димитрий\Мануэль</source>
        <comment>60</comment>
        <translation>Dimitri\Manuel</translation>
    </message>
    <message>
        <source>Девин\Биггинс</source>
        <comment>61</comment>
        <translation>Devin\Biggens</translation>
    </message>
    <message>
        <source>Робот\Джон Кульба</source>
        <comment>62</comment>
        <translation>Robot\John Kulba</translation>
    </message>
    <message>
        <source>Гамос\Робот</source>
        <comment>63</comment>
        <translation>Hamous\Robot</translation>
    </message>
    <message>
        <source>Слай (киллер)\Текс</source>
        <comment>64</comment>
        <translation>Slay (assassin)\Tex</translation>
    </message>
    <message>
        <source>RPC</source>
        <comment>65</comment>
        <translation>RPC</translation>
    </message>
    <message>
        <source>Динамо</source>
        <comment>66</comment>
        <translation>Dynamo</translation>
    </message>
    <message>
        <source>Шенк</source>
        <comment>67</comment>
        <translation>Shank</translation>
    </message>
    <message>
        <source>Игги</source>
        <comment>68</comment>
        <translation>Iggy</translation>
    </message>
    <message>
        <source>Винс</source>
        <comment>69</comment>
        <translation>Vince</translation>
    </message>
    <message>
        <source>Конрад</source>
        <comment>70</comment>
        <translation>Conrad</translation>
    </message>
    <message>
        <source>RPC</source>
        <comment>71</comment>
        <translation>RPC</translation>
    </message>
    <message>
        <source>Бешеный</source>
        <comment>72</comment>
        <translation>Maddog</translation>
    </message>
    <message>
        <source>Даррел\Бетти</source>
        <comment>73</comment>
        <translation>Darrel\Betty</translation>
    </message>
    <message>
        <source>Перко\Рауль</source>
        <comment>74</comment>
        <translation>Perko\Raul</translation>
    </message>
    <message>
        <source>Дейдрана\Моррис</source>
        <comment>75</comment>
        <translation>Deidranna\Morris</translation>
    </message>
    <message>
        <source>Онти\Джерри Мелоу</source>
        <comment>76</comment>
        <translation>Auntie\Jerry Melo</translation>
    </message>
    <message>
        <source>Энрико Чивальдори\Руди Твоскиду</source>
        <comment>77</comment>
        <translation>Enrico Chivaldori\Rudy Twoskidoo</translation>
    </message>
    <message>
        <source>Кармэн</source>
        <comment>78</comment>
        <translation>Carmen</translation>
    </message>
    <message>
        <source>Джо</source>
        <comment>79</comment>
        <translation>Joe</translation>
    </message>
    <message>
        <source>Стивен</source>
        <comment>80</comment>
        <translation>Steve</translation>
    </message>
    <message>
        <source>Крыс</source>
        <comment>81</comment>
        <translation>Rat</translation>
    </message>
    <message>
        <source>Мамаша</source>
        <comment>82</comment>
        <translation>Annie (Mom)</translation>
    </message>
    <message>
        <source>Крис (Иммитатор)</source>
        <comment>83</comment>
        <translation>Chris (Imposter)</translation>
    </message>
    <message>
        <source>Боб (травм. шахтер)</source>
        <comment>84</comment>
        <translation>Bob (injured miner)</translation>
    </message>
    <message>
        <source>Брэнда</source>
        <comment>85</comment>
        <translation>Brenda</translation>
    </message>
    <message>
        <source>Босс</source>
        <comment>86</comment>
        <translation>Kingpin</translation>
    </message>
    <message>
        <source>Дэррен Ван Гаусен</source>
        <comment>87</comment>
        <translation>Darren Van Haussen</translation>
    </message>
    <message>
        <source>Мария</source>
        <comment>88</comment>
        <translation>Maria</translation>
    </message>
    <message>
        <source>Энжел</source>
        <comment>89</comment>
        <translation>Angel</translation>
    </message>
    <message>
        <source>Джои</source>
        <comment>90</comment>
        <translation>Joey</translation>
    </message>
    <message>
        <source>Тони</source>
        <comment>91</comment>
        <translation>Tony</translation>
    </message>
    <message>
        <source>Фрэнк</source>
        <comment>92</comment>
        <translation>Frank</translation>
    </message>
    <message>
        <source>Спайк</source>
        <comment>93</comment>
        <translation>Spike</translation>
    </message>
    <message>
        <source>Дэймон</source>
        <comment>94</comment>
        <translation>Damon</translation>
    </message>
    <message>
        <source>Кайл</source>
        <comment>95</comment>
        <translation>Kyle</translation>
    </message>
    <message>
        <source>Микки О `Браен</source>
        <comment>96</comment>
        <translation>Micky O&apos;Brien</translation>
    </message>
    <message>
        <source>Всадник</source>
        <comment>97</comment>
        <translation>Skyrider</translation>
    </message>
    <message>
        <source>Пабло</source>
        <comment>98</comment>
        <translation>Pablo</translation>
    </message>
    <message>
        <source>Салватор Лаппус</source>
        <comment>99</comment>
        <translation>Salvatore Lappus</translation>
    </message>
    <message>
        <source>Отец Джон Уокер</source>
        <comment>100</comment>
        <translation>Father John Walker</translation>
    </message>
    <message>
        <source>Фатима</source>
        <comment>101</comment>
        <translation>Fatima</translation>
    </message>
    <message>
        <source>Кристин</source>
        <comment>102</comment>
        <translation>Christine (warden)</translation>
    </message>
    <message>
        <source>Гордон</source>
        <comment>103</comment>
        <translation>Gordon</translation>
    </message>
    <message>
        <source>Болтун</source>
        <comment>104</comment>
        <translation>Gabby</translation>
    </message>
    <message>
        <source>Док. Эрнест Пиппин (Ученый нижнего уровня Орты)</source>
        <comment>105</comment>
        <translation>Dr. Ernest Pippin (scientist of Orta&apos;s lower level)</translation>
    </message>
    <message>
        <source>Фред Моррис (нач. шахты)</source>
        <comment>106</comment>
        <translation>Fred Morris (mine foreman)</translation>
    </message>
    <message>
        <source>Мадам Лайла</source>
        <comment>107</comment>
        <translation>Madame Layla</translation>
    </message>
    <message>
        <source>Янни</source>
        <comment>108</comment>
        <translation>Yanni</translation>
    </message>
    <message>
        <source>Марта Грэхем</source>
        <comment>109</comment>
        <translation>Martha Graham</translation>
    </message>
    <message>
        <source>Тиффани Эдди</source>
        <comment>110</comment>
        <translation>Tiffany Eddie</translation>
    </message>
    <message>
        <source>Теодор Рексал</source>
        <comment>111</comment>
        <translation>Theodore Rexall</translation>
    </message>
    <message>
        <source>Химик</source>
        <comment>112</comment>
        <translation>Druggist</translation>
    </message>
    <message>
        <source>Джейк Камерон</source>
        <comment>113</comment>
        <translation>Jake Cameron</translation>
    </message>
    <message>
        <source>Пакос</source>
        <comment>114</comment>
        <translation>Pacos</translation>
    </message>
    <message>
        <source>Дейв Герард (Хаммер)</source>
        <comment>115</comment>
        <translation>Dave Gerard (Hummer)</translation>
    </message>
    <message>
        <source>Скиппер</source>
        <comment>116</comment>
        <translation>Skipper</translation>
    </message>
    <message>
        <source>Ганс</source>
        <comment>117</comment>
        <translation>Hans</translation>
    </message>
    <message>
        <source>Джон Кульба</source>
        <comment>118</comment>
        <translation>John Kulba</translation>
    </message>
    <message>
        <source>Мэри Кульба</source>
        <comment>119</comment>
        <translation>Mary Kulba</translation>
    </message>
    <message>
        <source>Генерал</source>
        <comment>120</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>Сержант Кротт</source>
        <comment>121</comment>
        <translation>Sergeant Krott</translation>
    </message>
    <message>
        <source>Арманд Ричи</source>
        <comment>122</comment>
        <translation>Armand Richie</translation>
    </message>
    <message>
        <source>Лора Ричи</source>
        <comment>123</comment>
        <translation>Lora Richie</translation>
    </message>
    <message>
        <source>Фрэнс Хинкль</source>
        <comment>124</comment>
        <translation>Franz Hinkle</translation>
    </message>
    <message>
        <source>Говард (аптекарь)</source>
        <comment>125</comment>
        <translation>Howard (pharmacist)</translation>
    </message>
    <message>
        <source>Сэм</source>
        <comment>126</comment>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Элдин (охранник музея)</source>
        <comment>127</comment>
        <translation>Eldin (museum guard)</translation>
    </message>
    <message>
        <source>Арнольд</source>
        <comment>128</comment>
        <translation>Arnold</translation>
    </message>
    <message>
        <source>Тина</source>
        <comment>129</comment>
        <translation>Tina</translation>
    </message>
    <message>
        <source>Фредо</source>
        <comment>130</comment>
        <translation>Fredo</translation>
    </message>
    <message>
        <source>Вальтер Баззон (Ученый верхнего уровня Орты)</source>
        <comment>131</comment>
        <translation>Walter Buzzon (scientist of Orta&apos;s upper level)</translation>
    </message>
    <message>
        <source>Дженни</source>
        <comment>132</comment>
        <translation>Jenny</translation>
    </message>
    <message>
        <source>Билли</source>
        <comment>133</comment>
        <translation>Billy</translation>
    </message>
    <message>
        <source>Брюстер</source>
        <comment>134</comment>
        <translation>Brewster</translation>
    </message>
    <message>
        <source>Элиот</source>
        <comment>135</comment>
        <translation>Elliot</translation>
    </message>
    <message>
        <source>Дерик (появляется после смерти Дейдраны)</source>
        <comment>136</comment>
        <translation>Derek (appears after Deidranna&apos;s death)</translation>
    </message>
    <message>
        <source>Оливер (появляется после смерти Дейдраны)</source>
        <comment>137</comment>
        <translation>Oliver (appears after Deidranna&apos;s death)</translation>
    </message>
    <message>
        <source>Вальдо (авиамеханик)</source>
        <comment>138</comment>
        <translation>Waldo (aircraft mechanic)</translation>
    </message>
    <message>
        <source>Дорин</source>
        <comment>139</comment>
        <translation>Doreen</translation>
    </message>
    <message>
        <source>Джим (киллер)</source>
        <comment>140</comment>
        <translation>Jim (assassin)</translation>
    </message>
    <message>
        <source>Джек (киллер)</source>
        <comment>141</comment>
        <translation>Jack (assassin)</translation>
    </message>
    <message>
        <source>Олаф (киллер)</source>
        <comment>142</comment>
        <translation>Olaf (assassin)</translation>
    </message>
    <message>
        <source>Рэй (киллер)</source>
        <comment>143</comment>
        <translation>Ray (assassin)</translation>
    </message>
    <message>
        <source>Ольга (киллерша)</source>
        <comment>144</comment>
        <translation>Olga (assassin)</translation>
    </message>
    <message>
        <source>Тайрон (киллер)</source>
        <comment>145</comment>
        <translation>Tyrone (assassin)</translation>
    </message>
    <message>
        <source>Шиз (робот)</source>
        <comment>146</comment>
        <translation>Madlab (robot)</translation>
    </message>
    <message>
        <source>Кейт</source>
        <comment>147</comment>
        <translation>Keith</translation>
    </message>
    <message>
        <source>Мэтт Дункан</source>
        <comment>148</comment>
        <translation>Matt Duncan</translation>
    </message>
    <message>
        <source>Майк</source>
        <comment>149</comment>
        <translation>Mike</translation>
    </message>
    <message>
        <source>Дэрил</source>
        <comment>150</comment>
        <translation>Daryl</translation>
    </message>
    <message>
        <source>Херв (бармэн)</source>
        <comment>151</comment>
        <translation>Herve (bartender)</translation>
    </message>
    <message>
        <source>Питер (бармэн)</source>
        <comment>152</comment>
        <translation>Peter (bartender)</translation>
    </message>
    <message>
        <source>Альберто (бармэн)</source>
        <comment>153</comment>
        <translation>Alberto (bartender)</translation>
    </message>
    <message>
        <source>Карло (бармэн)</source>
        <comment>154</comment>
        <translation>Carlo (bartender)</translation>
    </message>
    <message>
        <source>Мэнни (бармэн)</source>
        <comment>155</comment>
        <translation>Manny (bartender)</translation>
    </message>
    <message>
        <source>Освальд (нач. шахты)</source>
        <comment>156</comment>
        <translation>Oswald (mine foreman)</translation>
    </message>
    <message>
        <source>Кэльвин (нач. шахты)</source>
        <comment>157</comment>
        <translation>Calvin (mine foreman)</translation>
    </message>
    <message>
        <source>Карл (нач. шахты)</source>
        <comment>158</comment>
        <translation>Carl (mine foreman)</translation>
    </message>
    <message>
        <source>Спек Т.Кляйн</source>
        <comment>159</comment>
        <translation>Speck T. Kline</translation>
    </message>
    <message>
        <source>Хаммер</source>
        <comment>160</comment>
        <translation>Hummer</translation>
    </message>
    <message>
        <source>Эльдорадо</source>
        <comment>161</comment>
        <translation>Eldorado</translation>
    </message>
    <message>
        <source>Трак</source>
        <comment>162</comment>
        <translation>Ice cream truck</translation>
    </message>
</context>
<context>
    <name>CodeTable.CompletedQuests</name>
    <message>
        <source>Воссоединение с повстанцами</source>
        <comment>0</comment>
        <translation>Joined up with the rebels</translation>
    </message>
    <message>
        <source>Отец Уокер организует снабжение провизией</source>
        <comment>1</comment>
        <translation>Father Walker organizes the food supply</translation>
    </message>
    <message>
        <source>Все террористы пойманы</source>
        <comment>2</comment>
        <translation>All terrorists caught</translation>
    </message>
    <message>
        <source>Отдал кубок Боссу</source>
        <comment>3</comment>
        <translation>Gave the chalice to Kingpin</translation>
    </message>
    <message>
        <source>С Боссом покончено</source>
        <comment>4</comment>
        <translation>Done with Kingpin</translation>
    </message>
    <message>
        <source>Джои вернулся домой</source>
        <comment>5</comment>
        <translation>Joey is back home</translation>
    </message>
    <message>
        <source>Мария спасена</source>
        <comment>6</comment>
        <translation>Maria rescued</translation>
    </message>
    <message>
        <source>Кубок возвращен</source>
        <comment>7</comment>
        <translation>Chalice returned</translation>
    </message>
    <message>
        <source>Узники обнаружены!</source>
        <comment>8</comment>
        <translation>Prisoners found!</translation>
    </message>
    <message>
        <source>Допрос Дейдраны</source>
        <comment>9</comment>
        <translation>Deidranna&apos;s interrogation</translation>
    </message>
    <message>
        <source>Дело с фермерами решено</source>
        <comment>10</comment>
        <translation>The farmers are dealt with</translation>
    </message>
    <message>
        <source>Ученый Дейдраны обнаружен</source>
        <comment>11</comment>
        <translation>Deidranna&apos;s scientist found</translation>
    </message>
    <message>
        <source>Отдал камеру Шизу</source>
        <comment>12</comment>
        <translation>Gave the camera to Madlab</translation>
    </message>
    <message>
        <source>С Кошками покончено</source>
        <comment>13</comment>
        <translation>Done with the bloodcats</translation>
    </message>
    <message>
        <source>Отшельник обнаружен</source>
        <comment>14</comment>
        <translation>Hermit found</translation>
    </message>
    <message>
        <source>Убил королевского жука!</source>
        <comment>15</comment>
        <translation>Killed the queen bug!</translation>
    </message>
    <message>
        <source>Пилот вертолета обнаружен</source>
        <comment>16</comment>
        <translation>Helicopter pilot found</translation>
    </message>
    <message>
        <source>Небесный наездник работает на нас</source>
        <comment>17</comment>
        <translation>Skyrider works for us</translation>
    </message>
    <message>
        <source>Динамо больше не заключенный</source>
        <comment>18</comment>
        <translation>Dynamo is no longer a prisoner</translation>
    </message>
    <message>
        <source>С туристами все в порядке</source>
        <comment>19</comment>
        <translation>The tourists are safe</translation>
    </message>
    <message>
        <source>С Дорин покончено</source>
        <comment>20</comment>
        <translation>Done with Doreen</translation>
    </message>
    <message>
        <source>Отдал Кайлу документы на кожаную галантерею Энжела</source>
        <comment>21</comment>
        <translation>Gave Kyle the deed to Angel&apos;s leather shop</translation>
    </message>
    <message>
        <source>Джейк продаст топлива</source>
        <comment>22</comment>
        <translation>Jake will sell fuel</translation>
    </message>
    <message>
        <source>-\Ракеты уничтожены!</source>
        <comment>23</comment>
        <translation>-\Missiles destroyed!</translation>
    </message>
    <message>
        <source>-\Интернет-соединение на лэптопе заработало</source>
        <comment>24</comment>
        <translation>-\The laptop&apos;s Internet connection works again</translation>
    </message>
    <message>
        <source>Дейдрана убита\Кошек больше нет</source>
        <comment>25</comment>
        <translation>Deidranna killed\No more bloodcats</translation>
    </message>
    <message>
        <source>-\Мушкет продан Раулю</source>
        <comment>26</comment>
        <translation>-\Musket sold to Raul</translation>
    </message>
</context>
<context>
    <name>CodeTable.Facts</name>
    <message>
        <source>Омерта освобождена</source>
        <comment>0</comment>
        <translation>Omerta liberated</translation>
    </message>
    <message>
        <source>Драссен освобожден</source>
        <comment>1</comment>
        <translation>Drassen liberated</translation>
    </message>
    <message>
        <source>Сан-Мона освобождена</source>
        <comment>2</comment>
        <translation>San Mona liberated</translation>
    </message>
    <message>
        <source>Камбрия освобождена</source>
        <comment>3</comment>
        <translation>Cambria liberated</translation>
    </message>
    <message>
        <source>Альма освобождена</source>
        <comment>4</comment>
        <translation>Alma liberated</translation>
    </message>
    <message>
        <source>Грам освобожден</source>
        <comment>5</comment>
        <translation>Grumm liberated</translation>
    </message>
    <message>
        <source>Тикса освобождена</source>
        <comment>6</comment>
        <translation>Tixa liberated</translation>
    </message>
    <message>
        <source>Читзена освобождена</source>
        <comment>7</comment>
        <translation>Chitzena liberated</translation>
    </message>
    <message>
        <source>Эстони освобожден</source>
        <comment>8</comment>
        <translation>Estoni liberated</translation>
    </message>
    <message>
        <source>Балайм освобожден</source>
        <comment>9</comment>
        <translation>Balime liberated</translation>
    </message>
    <message>
        <source>Орта освобождена</source>
        <comment>10</comment>
        <translation>Orta liberated</translation>
    </message>
    <message>
        <source>Медуна освобождена</source>
        <comment>11</comment>
        <translation>Meduna liberated</translation>
    </message>
    <message>
        <source>Мигель (#057) найден</source>
        <comment>12</comment>
        <translation>Miguel (#057) found</translation>
    </message>
    <message>
        <source>Письмо доставлено</source>
        <comment>13</comment>
        <translation>Letter delivered</translation>
    </message>
    <message>
        <source>Налажено снабжение провизией</source>
        <comment>14</comment>
        <translation>Food route set up</translation>
    </message>
    <message>
        <source>Димитрий (#060) мертв</source>
        <comment>15</comment>
        <translation>Dimitri (#060) is dead</translation>
    </message>
    <message>
        <source>Фатима (#101) ответила на удивление Димитрия (#060)</source>
        <comment>16</comment>
        <translation>Fatima (#101) responded to Dimitri&apos;s (#060) surprise</translation>
    </message>
    <message>
        <source>Карлос (#058) крикнул &quot;Никому не двигаться!&quot;</source>
        <comment>17</comment>
        <translation>Carlos (#058) shouted &quot;Nobody move!&quot;</translation>
    </message>
    <message>
        <source>Фатима (#101) рассказала о письме</source>
        <comment>18</comment>
        <translation>Fatima (#101) told about the letter</translation>
    </message>
    <message>
        <source>Фатима (#101) пришла на место назначения</source>
        <comment>19</comment>
        <translation>Fatima (#101) reached her destination</translation>
    </message>
    <message>
        <source>Димитрий (#060) сказал, что у Фатимы (#101) есть доказательство</source>
        <comment>20</comment>
        <translation>Dimitri (#060) said Fatima (#101) has proof</translation>
    </message>
    <message>
        <source>Мигель (#057) подслушал разговор</source>
        <comment>21</comment>
        <translation>Miguel (#057) overheard the conversation</translation>
    </message>
    <message>
        <source>Мигель (#057) попросил письмо</source>
        <comment>22</comment>
        <translation>Miguel (#057) asked for the letter</translation>
    </message>
    <message>
        <source>Мигель (#057) прочел письмо</source>
        <comment>23</comment>
        <translation>Miguel (#057) read the letter</translation>
    </message>
    <message>
        <source>Айра (#059) высказалась о прочтении письма Мигелем (#057)</source>
        <comment>24</comment>
        <translation>Ira (#059) commented on Miguel (#057) reading the letter</translation>
    </message>
    <message>
        <source>Повстанцы не доверяют игроку</source>
        <comment>25</comment>
        <translation>The rebels do not trust the player</translation>
    </message>
    <message>
        <source>Игрок говорил с Фатимой (#101) до того, как отдал ей письмо</source>
        <comment>26</comment>
        <translation>Player spoke to Fatima (#101) before giving her the letter</translation>
    </message>
    <message>
        <source>Мигель (#057) дал задание в Драссене</source>
        <comment>27</comment>
        <translation>Miguel (#057) gave the Drassen quest</translation>
    </message>
    <message>
        <source>Мигель (#057) предложил взять Айру (#059)</source>
        <comment>28</comment>
        <translation>Miguel (#057) offered to take Ira (#059) along</translation>
    </message>
    <message>
        <source>Пакос ранен\убит</source>
        <comment>29</comment>
        <translation>Pacos wounded\killed</translation>
    </message>
    <message>
        <source>Пакос (#114) в секторе A10</source>
        <comment>30</comment>
        <translation>Pacos (#114) is in sector A10</translation>
    </message>
    <message>
        <source>Данный сектор безопасен</source>
        <comment>31</comment>
        <translation>Current sector is safe</translation>
    </message>
    <message>
        <source>Груз от Бобби Рэя в пути</source>
        <comment>32</comment>
        <translation>Bobby Ray&apos;s shipment in transit</translation>
    </message>
    <message>
        <source>Груз от Бобби Рэя ждет в Драссене</source>
        <comment>33</comment>
        <translation>Bobby Ray&apos;s shipment waiting in Drassen</translation>
    </message>
    <message>
        <source>№33 и груз прибыл менее 2 часов назад</source>
        <comment>34</comment>
        <translation>Fact 33 is true and the shipment arrived less than 2 hours ago</translation>
    </message>
    <message>
        <source>Большой груз ждет больше 2 часов (№33 истина, №34 ложь)</source>
        <comment>35</comment>
        <translation>Large shipment waiting over 2 hours (fact 33 true, fact 34 false)</translation>
    </message>
    <message>
        <source>Игрок обнаружил, что части груза не хватает</source>
        <comment>36</comment>
        <translation>Player found part of the shipment missing</translation>
    </message>
    <message>
        <source>Пабло (#098) наказан игроком (№36 и Пабло ранен игроком)</source>
        <comment>37</comment>
        <translation>Pablo (#098) punished by the player (fact 36 is true and Pablo was wounded by the player)</translation>
    </message>
    <message>
        <source>Пабло (#098) признался в краже</source>
        <comment>38</comment>
        <translation>Pablo (#098) admitted the theft</translation>
    </message>
    <message>
        <source>Пабло (#098) вернул товар (№37 сбрасывается)</source>
        <comment>39</comment>
        <translation>Pablo (#098) returned the goods (fact 37 is reset)</translation>
    </message>
    <message>
        <source>Мигель (#057) и повстанцы могут вступить в отряд</source>
        <comment>40</comment>
        <translation>Miguel (#057) and the rebels can join the team</translation>
    </message>
    <message>
        <source>Пабло (#098) получил взятку</source>
        <comment>41</comment>
        <translation>Pablo (#098) took a bribe</translation>
    </message>
    <message>
        <source>Всадник (#097) сопровождается отрядом</source>
        <comment>42</comment>
        <translation>Skyrider (#097) is escorted by the team</translation>
    </message>
    <message>
        <source>Всадник (#097) рядом со своим вертолетом в Драссене</source>
        <comment>43</comment>
        <translation>Skyrider (#097) is near his helicopter in Drassen</translation>
    </message>
    <message>
        <source>Всадник (#097) объяснил условия сделки</source>
        <comment>44</comment>
        <translation>Skyrider (#097) explained the terms of the deal</translation>
    </message>
    <message>
        <source>Игрок хотя бы раз выбирал вертолет на карте</source>
        <comment>45</comment>
        <translation>Player has selected the helicopter on the map at least once</translation>
    </message>
    <message>
        <source>НПЦ должны деньги</source>
        <comment>46</comment>
        <translation>NPC is owed money</translation>
    </message>
    <message>
        <source>НПЦ ранен</source>
        <comment>47</comment>
        <translation>NPC is wounded</translation>
    </message>
    <message>
        <source>НПЦ ранен игроком</source>
        <comment>48</comment>
        <translation>NPC was wounded by the player</translation>
    </message>
    <message>
        <source>Отцу Уокеру (#100) рассказали о нехватке провизии</source>
        <comment>49</comment>
        <translation>Father Walker (#100) was told about the food shortage</translation>
    </message>
    <message>
        <source>Айры (#059) нет в секторе</source>
        <comment>50</comment>
        <translation>Ira (#059) is not in the sector</translation>
    </message>
    <message>
        <source>Говорит Айра (#059)</source>
        <comment>51</comment>
        <translation>Ira (#059) is talking</translation>
    </message>
    <message>
        <source>Квест с провизией завершен</source>
        <comment>52</comment>
        <translation>Food quest is over</translation>
    </message>
    <message>
        <source>Пабло (#098) украл что-то из последнего груза</source>
        <comment>53</comment>
        <translation>Pablo (#098) stole something from the last shipment</translation>
    </message>
    <message>
        <source>Самолет с последним грузом разбился</source>
        <comment>54</comment>
        <translation>The plane with the last shipment crashed</translation>
    </message>
    <message>
        <source>Последний груз отправлен не в тот аэропорт</source>
        <comment>55</comment>
        <translation>The last shipment went to the wrong airport</translation>
    </message>
    <message>
        <source>Прошли сутки после сообщения о грузе в другом аэропорту</source>
        <comment>56</comment>
        <translation>A day has passed since the news of the shipment at the other airport</translation>
    </message>
    <message>
        <source>Потерянный груз прибыл поврежденным (№56 сбрасывается)</source>
        <comment>57</comment>
        <translation>The lost shipment arrived damaged (fact 56 is reset)</translation>
    </message>
    <message>
        <source>Потерянный груз утерян навсегда (№56 сбрасывается)</source>
        <comment>58</comment>
        <translation>The lost shipment is lost for good (fact 56 is reset)</translation>
    </message>
    <message>
        <source>Следующий груз может (случайно) потеряться</source>
        <comment>59</comment>
        <translation>The next shipment can (randomly) be lost</translation>
    </message>
    <message>
        <source>Следующий груз может (случайно) задержаться</source>
        <comment>60</comment>
        <translation>The next shipment can (randomly) be delayed</translation>
    </message>
    <message>
        <source>Ждет груз среднего размера</source>
        <comment>61</comment>
        <translation>A medium-sized shipment is waiting</translation>
    </message>
    <message>
        <source>Ждет груз большого размера</source>
        <comment>62</comment>
        <translation>A large shipment is waiting</translation>
    </message>
    <message>
        <source>У Дорин (#139) проснулась совесть</source>
        <comment>63</comment>
        <translation>Doreen (#139) had a change of heart</translation>
    </message>
    <message>
        <source>Игрок говорил с Гордоном (#103)</source>
        <comment>64</comment>
        <translation>Player spoke to Gordon (#103)</translation>
    </message>
    <message>
        <source>Айра (#059) жива и не нанята (в A10-2)</source>
        <comment>65</comment>
        <translation>Ira (#059) is alive and not hired (in A10-2)</translation>
    </message>
    <message>
        <source>Динамо (#066) попросил первую помощь</source>
        <comment>66</comment>
        <translation>Dynamo (#066) asked for first aid</translation>
    </message>
    <message>
        <source>Динамо (#066) можно нанять</source>
        <comment>67</comment>
        <translation>Dynamo (#066) can be recruited</translation>
    </message>
    <message>
        <source>НПЦ истекает кровью</source>
        <comment>68</comment>
        <translation>NPC is bleeding</translation>
    </message>
    <message>
        <source>Шенк (#067) хочет вступить в отряд</source>
        <comment>69</comment>
        <translation>Shank (#067) wants to join the team</translation>
    </message>
    <message>
        <source>НПЦ истекает кровью, но не опасно</source>
        <comment>70</comment>
        <translation>NPC is bleeding, but not badly</translation>
    </message>
    <message>
        <source>У отряда голова и Кармэн (#078) в Сан-Моне</source>
        <comment>71</comment>
        <translation>The team has a head and Carmen (#078) is in San Mona</translation>
    </message>
    <message>
        <source>У отряда голова и Кармэн (#078) в Камбрии</source>
        <comment>72</comment>
        <translation>The team has a head and Carmen (#078) is in Cambria</translation>
    </message>
    <message>
        <source>У отряда голова и Кармэн (#078) в Драссене</source>
        <comment>73</comment>
        <translation>The team has a head and Carmen (#078) is in Drassen</translation>
    </message>
    <message>
        <source>Отец Уокер (#100) пьян</source>
        <comment>74</comment>
        <translation>Father Walker (#100) is drunk</translation>
    </message>
    <message>
        <source>Раненые наемники в пределах 8 клеток от НПЦ</source>
        <comment>75</comment>
        <translation>Wounded mercs within 8 tiles of the NPC</translation>
    </message>
    <message>
        <source>Ровно один раненый наемник в пределах 8 клеток от НПЦ</source>
        <comment>76</comment>
        <translation>Exactly one wounded merc within 8 tiles of the NPC</translation>
    </message>
    <message>
        <source>Больше одного раненого наемника в пределах 8 клеток от НПЦ</source>
        <comment>77</comment>
        <translation>More than one wounded merc within 8 tiles of the NPC</translation>
    </message>
    <message>
        <source>Брэнда (#085) в магазине и жива</source>
        <comment>78</comment>
        <translation>Brenda (#085) is in the store and alive</translation>
    </message>
    <message>
        <source>Брэнда (#085) мертва</source>
        <comment>79</comment>
        <translation>Brenda (#085) is dead</translation>
    </message>
    <message>
        <source>Брэнда (#085) дома</source>
        <comment>80</comment>
        <translation>Brenda (#085) is at home</translation>
    </message>
    <message>
        <source>НПЦ - враг</source>
        <comment>81</comment>
        <translation>NPC is an enemy</translation>
    </message>
    <message>
        <source>Сила говорящего 84 и больше, рядом меньше 3 мужчин</source>
        <comment>82</comment>
        <translation>Speaker&apos;s strength is 84 or more, fewer than 3 men nearby</translation>
    </message>
    <message>
        <source>Сила говорящего 84 и больше, рядом не меньше 3 мужчин</source>
        <comment>83</comment>
        <translation>Speaker&apos;s strength is 84 or more, at least 3 men nearby</translation>
    </message>
    <message>
        <source>Ганс (#117) пропускает к Тони (#091)</source>
        <comment>84</comment>
        <translation>Hans (#117) lets the player see Tony (#091)</translation>
    </message>
    <message>
        <source>Ганс (#117) стоит на клетке 13523</source>
        <comment>85</comment>
        <translation>Hans (#117) is standing on tile 13523</translation>
    </message>
    <message>
        <source>Тони (#091) сегодня недоступен</source>
        <comment>86</comment>
        <translation>Tony (#091) is not available today</translation>
    </message>
    <message>
        <source>С НПЦ говорит женщина</source>
        <comment>87</comment>
        <translation>A woman is speaking to the NPC</translation>
    </message>
    <message>
        <source>Игрок посетил бордель</source>
        <comment>88</comment>
        <translation>Player has visited the brothel</translation>
    </message>
    <message>
        <source>Карла свободна</source>
        <comment>89</comment>
        <translation>Carla is available</translation>
    </message>
    <message>
        <source>Синди свободна</source>
        <comment>90</comment>
        <translation>Cindy is available</translation>
    </message>
    <message>
        <source>Бэмби свободна</source>
        <comment>91</comment>
        <translation>Bambi is available</translation>
    </message>
    <message>
        <source>Свободных девочек нет</source>
        <comment>92</comment>
        <translation>No girls are available</translation>
    </message>
    <message>
        <source>Игрок ждал девочку</source>
        <comment>93</comment>
        <translation>Player waited for a girl</translation>
    </message>
    <message>
        <source>Игрок заплатил нужную сумму</source>
        <comment>94</comment>
        <translation>Player paid the right amount</translation>
    </message>
    <message>
        <source>Наемники прошли мимо охранника</source>
        <comment>95</comment>
        <translation>The mercs walked past the goon</translation>
    </message>
    <message>
        <source>Больше одного наемника в пределах 3 клеток от НПЦ</source>
        <comment>96</comment>
        <translation>More than one merc within 3 tiles of the NPC</translation>
    </message>
    <message>
        <source>Хотя бы один наемник в пределах 3 клеток от НПЦ</source>
        <comment>97</comment>
        <translation>At least one merc within 3 tiles of the NPC</translation>
    </message>
    <message>
        <source>Босс (#086) ждет визита игрока</source>
        <comment>98</comment>
        <translation>Kingpin (#086) expects a visit from the player</translation>
    </message>
    <message>
        <source>Дэррен (#087) ждет денег от игрока</source>
        <comment>99</comment>
        <translation>Darren (#087) expects money from the player</translation>
    </message>
    <message>
        <source>Игрок в пределах 5 клеток и НПЦ виден</source>
        <comment>100</comment>
        <translation>Player within 5 tiles and the NPC is visible</translation>
    </message>
    <message>
        <source>Кармэн (#078) в Сан-Моне (C5)</source>
        <comment>101</comment>
        <translation>Carmen (#078) is in San Mona (C5)</translation>
    </message>
    <message>
        <source>Кармэн (#078) объяснил условия сделки</source>
        <comment>102</comment>
        <translation>Carmen (#078) explained the terms of the deal</translation>
    </message>
    <message>
        <source>Босс (#086) знает о пропаже денег</source>
        <comment>103</comment>
        <translation>Kingpin (#086) knows the money is gone</translation>
    </message>
    <message>
        <source>Игрок вернул деньги Боссу (#086)</source>
        <comment>104</comment>
        <translation>Player paid the money back to Kingpin (#086)</translation>
    </message>
    <message>
        <source>Фрэнк (#092) получил деньги (не на выпивку)</source>
        <comment>105</comment>
        <translation>Frank (#092) was given money (not for booze)</translation>
    </message>
    <message>
        <source>Игроку рассказали, что Босс (#086) смотрит бои</source>
        <comment>106</comment>
        <translation>Player was told that Kingpin (#086) watches the fights</translation>
    </message>
    <message>
        <source>Клуб закрывается и Дэррен (#087) предупредил игрока (сбрасывается каждый день)</source>
        <comment>107</comment>
        <translation>The club is closing and Darren (#087) has warned the player (reset every day)</translation>
    </message>
    <message>
        <source>Джои (#090) сопровождается отрядом</source>
        <comment>108</comment>
        <translation>Joey (#090) is escorted by the team</translation>
    </message>
    <message>
        <source>Джои (#090) в секторе C5</source>
        <comment>109</comment>
        <translation>Joey (#090) is in sector C5</translation>
    </message>
    <message>
        <source>Джои (#090) в пределах 5 клеток от Марты (#109) в секторе G8</source>
        <comment>110</comment>
        <translation>Joey (#090) is within 5 tiles of Martha (#109) in sector G8</translation>
    </message>
    <message>
        <source>Джои (#090) мертв</source>
        <comment>111</comment>
        <translation>Joey (#090) is dead</translation>
    </message>
    <message>
        <source>Хотя бы один наемник в пределах 5 клеток от Марты (#109)</source>
        <comment>112</comment>
        <translation>At least one merc within 5 tiles of Martha (#109)</translation>
    </message>
    <message>
        <source>Спайк (#093) стоит у двери (клетка 9817)</source>
        <comment>113</comment>
        <translation>Spike (#093) is standing at the door (tile 9817)</translation>
    </message>
    <message>
        <source>Энжел (#089) предложил жилет</source>
        <comment>114</comment>
        <translation>Angel (#089) offered the vest</translation>
    </message>
    <message>
        <source>Энжел (#089) продал жилет</source>
        <comment>115</comment>
        <translation>Angel (#089) sold the vest</translation>
    </message>
    <message>
        <source>Мария (#088) сопровождается отрядом</source>
        <comment>116</comment>
        <translation>Maria (#088) is escorted by the team</translation>
    </message>
    <message>
        <source>Мария (#088) сопровождается отрядом и находится в магазине кожаной галантереи</source>
        <comment>117</comment>
        <translation>Maria (#088) is escorted by the team and is inside the leather shop</translation>
    </message>
    <message>
        <source>Игрок хочет купить кожаный жилет</source>
        <comment>118</comment>
        <translation>Player wants to buy the leather vest</translation>
    </message>
    <message>
        <source>Люди Босса (#086) заметили побег Марии (#088), Босс теперь враг</source>
        <comment>119</comment>
        <translation>Kingpin&apos;s (#086) men noticed Maria&apos;s (#088) escape, Kingpin is now an enemy</translation>
    </message>
    <message>
        <source>Энжел (#089) оставил документы на прилавке</source>
        <comment>120</comment>
        <translation>Angel (#089) left the deed on the counter</translation>
    </message>
    <message>
        <source>Квест с Марией (#088) завершен</source>
        <comment>121</comment>
        <translation>Maria (#088) quest is over</translation>
    </message>
    <message>
        <source>Игрок сегодня перевязал НПЦ</source>
        <comment>122</comment>
        <translation>Player bandaged the NPC today</translation>
    </message>
    <message>
        <source>Дорин (#139) выдала свою преданность королеве</source>
        <comment>123</comment>
        <translation>Doreen (#139) revealed her allegiance to the Queen</translation>
    </message>
    <message>
        <source>Пабло (#098) не должен воровать у игрока</source>
        <comment>124</comment>
        <translation>Pablo (#098) should not steal from the player</translation>
    </message>
    <message>
        <source>Груз прибыл, но из-за низкой лояльности его увезли</source>
        <comment>125</comment>
        <translation>The shipment arrived, but loyalty was too low and it was taken away</translation>
    </message>
    <message>
        <source>Вертолет исправен</source>
        <comment>126</comment>
        <translation>The helicopter is in working order</translation>
    </message>
    <message>
        <source>Игрок дает $1000 или больше</source>
        <comment>127</comment>
        <translation>Player gives $1000 or more</translation>
    </message>
    <message>
        <source>Игрок дает меньше $1000</source>
        <comment>128</comment>
        <translation>Player gives less than $1000</translation>
    </message>
    <message>
        <source>Вальдо (#138) согласился починить поврежденный вертолет</source>
        <comment>129</comment>
        <translation>Waldo (#138) agreed to repair the damaged helicopter</translation>
    </message>
    <message>
        <source>Вертолет уничтожен</source>
        <comment>130</comment>
        <translation>The helicopter was destroyed</translation>
    </message>
    <message>
        <source>Вальдо (#138) рассказал о пилоте вертолета</source>
        <comment>131</comment>
        <translation>Waldo (#138) told about the helicopter pilot</translation>
    </message>
    <message>
        <source>Отец Уокер (#100) рассказал, как Дейдрана убивает больных</source>
        <comment>132</comment>
        <translation>Father Walker (#100) told how Deidranna kills the sick</translation>
    </message>
    <message>
        <source>Отец Уокер (#100) рассказал о семье Чивальдори</source>
        <comment>133</comment>
        <translation>Father Walker (#100) told about the Chivaldori family</translation>
    </message>
    <message>
        <source>Отец Уокер (#100) рассказал о тварях</source>
        <comment>134</comment>
        <translation>Father Walker (#100) told about the creatures</translation>
    </message>
    <message>
        <source>Лояльность нормальная</source>
        <comment>135</comment>
        <translation>Loyalty is OK</translation>
    </message>
    <message>
        <source>Лояльность низкая</source>
        <comment>136</comment>
        <translation>Loyalty is low</translation>
    </message>
    <message>
        <source>Лояльность высокая</source>
        <comment>137</comment>
        <translation>Loyalty is high</translation>
    </message>
    <message>
        <source>Дела игрока идут плохо</source>
        <comment>138</comment>
        <translation>The player is doing poorly</translation>
    </message>
    <message>
        <source>Игрок отдал Кармэну (#078) нужную голову</source>
        <comment>139</comment>
        <translation>Player gave Carmen (#078) the right head</translation>
    </message>
    <message>
        <source>Текущий сектор G9 (Камбрия)</source>
        <comment>140</comment>
        <translation>Current sector is G9 (Cambria)</translation>
    </message>
    <message>
        <source>Текущий сектор C5 (Сан-Мона)</source>
        <comment>141</comment>
        <translation>Current sector is C5 (San Mona)</translation>
    </message>
    <message>
        <source>Текущий сектор C13 (Драссен)</source>
        <comment>142</comment>
        <translation>Current sector is C13 (Drassen)</translation>
    </message>
    <message>
        <source>У Кармэна (#078) не меньше $10,000</source>
        <comment>143</comment>
        <translation>Carmen (#078) has at least $10,000 on him</translation>
    </message>
    <message>
        <source>Слай (#064) в отряде больше 48 часов</source>
        <comment>144</comment>
        <translation>Slay (#064) has been on the team for over 48 hours</translation>
    </message>
    <message>
        <source>Кармэн (#078) подозревает Слая (#064)</source>
        <comment>145</comment>
        <translation>Carmen (#078) is suspicious of Slay (#064)</translation>
    </message>
    <message>
        <source>Слай (#064) в текущем секторе</source>
        <comment>146</comment>
        <translation>Slay (#064) is in the current sector</translation>
    </message>
    <message>
        <source>Кармэн (#078) сделал последнее предупреждение</source>
        <comment>147</comment>
        <translation>Carmen (#078) gave the final warning</translation>
    </message>
    <message>
        <source>Винс (#069) объяснил, что должен брать плату</source>
        <comment>148</comment>
        <translation>Vince (#069) explained that he has to charge</translation>
    </message>
    <message>
        <source>Винс (#069) ждет денег (сбрасывается каждый день)</source>
        <comment>149</comment>
        <translation>Vince (#069) expects money (reset every day)</translation>
    </message>
    <message>
        <source>Игрок однажды украл медикаменты</source>
        <comment>150</comment>
        <translation>Player stole medical supplies once</translation>
    </message>
    <message>
        <source>Игрок снова украл медикаменты</source>
        <comment>151</comment>
        <translation>Player stole medical supplies again</translation>
    </message>
    <message>
        <source>Винса (#069) можно нанять</source>
        <comment>152</comment>
        <translation>Vince (#069) can be recruited</translation>
    </message>
    <message>
        <source>Винс (#069) сейчас лечит (в UB: аптекарь Элгин жив)</source>
        <comment>153</comment>
        <translation>Vince (#069) is doctoring now (in UB: Elgin the druggist is alive)</translation>
    </message>
    <message>
        <source>Винс (#069) нанят</source>
        <comment>154</comment>
        <translation>Vince (#069) was recruited</translation>
    </message>
    <message>
        <source>Слай (#064) предложил сделку</source>
        <comment>155</comment>
        <translation>Slay (#064) offered a deal</translation>
    </message>
    <message>
        <source>Все террористы убиты</source>
        <comment>156</comment>
        <translation>All terrorists killed</translation>
    </message>
    <message>
        <source>Мария (#088) оставлена не в том секторе</source>
        <comment>158</comment>
        <translation>Maria (#088) left in the wrong sector</translation>
    </message>
    <message>
        <source>Всадник (#097) оставлен не в том секторе</source>
        <comment>159</comment>
        <translation>Skyrider (#097) left in the wrong sector</translation>
    </message>
    <message>
        <source>Джои (#090) оставлен не в том секторе</source>
        <comment>160</comment>
        <translation>Joey (#090) left in the wrong sector</translation>
    </message>
    <message>
        <source>Джон (#118) оставлен не в том секторе</source>
        <comment>161</comment>
        <translation>John (#118) left in the wrong sector</translation>
    </message>
    <message>
        <source>Мэри (#119) оставлена не в том секторе</source>
        <comment>162</comment>
        <translation>Mary (#119) left in the wrong sector</translation>
    </message>
    <message>
        <source>Вальтер (#131) получил взятку</source>
        <comment>163</comment>
        <translation>Walter (#131) was bribed</translation>
    </message>
    <message>
        <source>Шенк (#067) в отряде, но говорит не он</source>
        <comment>164</comment>
        <translation>Shank (#067) is in the squad, but not the speaker</translation>
    </message>
    <message>
        <source>С Бешеным (#072) поговорили</source>
        <comment>165</comment>
        <translation>Maddog (#072) has been spoken to</translation>
    </message>
    <message>
        <source>Джейк (#113) рассказал о Шенке (#067)</source>
        <comment>166</comment>
        <translation>Jake (#113) told about Shank (#067)</translation>
    </message>
    <message>
        <source>Шенка (#067) нет в секторе</source>
        <comment>167</comment>
        <translation>Shank (#067) is not in the sector</translation>
    </message>
    <message>
        <source>Квест с кошками-убийцами идет больше 2 дней</source>
        <comment>168</comment>
        <translation>The bloodcat quest has been on for more than 2 days</translation>
    </message>
    <message>
        <source>Угроза Арманду (#122) подействовала</source>
        <comment>169</comment>
        <translation>The threat to Armand (#122) worked</translation>
    </message>
    <message>
        <source>Дейдрана УБИТА!</source>
        <comment>170</comment>
        <translation>Deidranna is DEAD!</translation>
    </message>
    <message>
        <source>Говорящий из AIM\человек из AIM в отряде в пределах 10 клеток</source>
        <comment>171</comment>
        <translation>Speaker is from AIM\an AIM merc in the squad within 10 tiles</translation>
    </message>
    <message>
        <source>Текущая шахта истощена</source>
        <comment>172</comment>
        <translation>Current mine is empty</translation>
    </message>
    <message>
        <source>Текущая шахта истощается</source>
        <comment>173</comment>
        <translation>Current mine is running out</translation>
    </message>
    <message>
        <source>Низкая лояльность города шахты (добыча снижена)</source>
        <comment>174</comment>
        <translation>Low loyalty in the mine&apos;s town (lower output)</translation>
    </message>
    <message>
        <source>Твари захватили текущую шахту</source>
        <comment>175</comment>
        <translation>Creatures have invaded the current mine</translation>
    </message>
    <message>
        <source>Игрок потерял текущую шахту</source>
        <comment>176</comment>
        <translation>Player lost the current mine</translation>
    </message>
    <message>
        <source>Текущая шахта работает в полную силу</source>
        <comment>177</comment>
        <translation>Current mine is at full production</translation>
    </message>
    <message>
        <source>Динамо (#066) говорит\в пределах 10 клеток от говорящего</source>
        <comment>178</comment>
        <translation>Dynamo (#066) is speaking\within 10 tiles of the speaker</translation>
    </message>
    <message>
        <source>Фред (#106) рассказал о тварях</source>
        <comment>179</comment>
        <translation>Fred (#106) told about the creatures</translation>
    </message>
    <message>
        <source>Мэтт (#148) рассказал о тварях</source>
        <comment>180</comment>
        <translation>Matt (#148) told about the creatures</translation>
    </message>
    <message>
        <source>Освальд (#156) рассказал о тварях</source>
        <comment>181</comment>
        <translation>Oswald (#156) told about the creatures</translation>
    </message>
    <message>
        <source>Кэльвин (#157) рассказал о тварях</source>
        <comment>182</comment>
        <translation>Calvin (#157) told about the creatures</translation>
    </message>
    <message>
        <source>Карл (#158) рассказал о тварях</source>
        <comment>183</comment>
        <translation>Carl (#158) told about the creatures</translation>
    </message>
    <message>
        <source>Кубок украден из музея</source>
        <comment>184</comment>
        <translation>The chalice was stolen from the museum</translation>
    </message>
    <message>
        <source>Джон (#118) сопровождается отрядом</source>
        <comment>185</comment>
        <translation>John (#118) is escorted by the team</translation>
    </message>
    <message>
        <source>Мэри (#119) и Джон (#118) сопровождаются отрядом</source>
        <comment>186</comment>
        <translation>Mary (#119) and John (#118) are escorted by the team</translation>
    </message>
    <message>
        <source>Мэри (#119) жива</source>
        <comment>187</comment>
        <translation>Mary (#119) is alive</translation>
    </message>
    <message>
        <source>Мэри (#119) сопровождается отрядом</source>
        <comment>188</comment>
        <translation>Mary (#119) is escorted by the team</translation>
    </message>
    <message>
        <source>Мэри (#119) истекает кровью</source>
        <comment>189</comment>
        <translation>Mary (#119) is bleeding</translation>
    </message>
    <message>
        <source>Джон (#118) жив</source>
        <comment>190</comment>
        <translation>John (#118) is alive</translation>
    </message>
    <message>
        <source>Джон (#118) истекает кровью</source>
        <comment>191</comment>
        <translation>John (#118) is bleeding</translation>
    </message>
    <message>
        <source>Джон (#118)\Мэри (#119) у аэропорта Драссена (B13)</source>
        <comment>192</comment>
        <translation>John (#118)\Mary (#119) is near the Drassen airport (B13)</translation>
    </message>
    <message>
        <source>Мэри (#119) мертва</source>
        <comment>193</comment>
        <translation>Mary (#119) is dead</translation>
    </message>
    <message>
        <source>Шахтеры расставлены</source>
        <comment>194</comment>
        <translation>Miners placed</translation>
    </message>
    <message>
        <source>Кротт (#121) собирается стрелять в игрока</source>
        <comment>195</comment>
        <translation>Krott (#121) is going to shoot the player</translation>
    </message>
    <message>
        <source>Шиз (#146) объяснил свое положение</source>
        <comment>196</comment>
        <translation>Madlab (#146) explained his situation</translation>
    </message>
    <message>
        <source>Шиз (#146) ждет огнестрельное оружие</source>
        <comment>197</comment>
        <translation>Madlab (#146) expects a firearm</translation>
    </message>
    <message>
        <source>Шиз (#146) ждет видеокамеру</source>
        <comment>198</comment>
        <translation>Madlab (#146) expects a video camera</translation>
    </message>
    <message>
        <source>Состояние предмета меньше 70%</source>
        <comment>199</comment>
        <translation>Item condition is below 70%</translation>
    </message>
    <message>
        <source>Шиз (#146) пожаловался на плохое оружие</source>
        <comment>200</comment>
        <translation>Madlab (#146) complained about a bad firearm</translation>
    </message>
    <message>
        <source>Шиз (#146) пожаловался на плохую видеокамеру</source>
        <comment>201</comment>
        <translation>Madlab (#146) complained about a bad video camera</translation>
    </message>
    <message>
        <source>Робот готов!</source>
        <comment>202</comment>
        <translation>The robot is ready!</translation>
    </message>
    <message>
        <source>Первый робот уничтожен</source>
        <comment>203</comment>
        <translation>The first robot was destroyed</translation>
    </message>
    <message>
        <source>Шиз (#146) получил хорошую видеокамеру</source>
        <comment>204</comment>
        <translation>Madlab (#146) got a good video camera</translation>
    </message>
    <message>
        <source>Робот готов во второй раз!</source>
        <comment>205</comment>
        <translation>The robot is ready a second time!</translation>
    </message>
    <message>
        <source>Второй робот уничтожен</source>
        <comment>206</comment>
        <translation>The second robot was destroyed</translation>
    </message>
    <message>
        <source>Игроку рассказали о шахтах</source>
        <comment>207</comment>
        <translation>The mines were explained to the player</translation>
    </message>
    <message>
        <source>Динамо (#066) в секторе J9</source>
        <comment>208</comment>
        <translation>Dynamo (#066) is in sector J9</translation>
    </message>
    <message>
        <source>Динамо (#066) жив</source>
        <comment>209</comment>
        <translation>Dynamo (#066) is alive</translation>
    </message>
    <message>
        <source>Еще не дравшийся наемник может драться и боев было меньше 3</source>
        <comment>210</comment>
        <translation>A merc who has not fought yet can fight, and fewer than 3 fights took place</translation>
    </message>
    <message>
        <source>Игрок получает доход с шахт Драссена, Камбрии, Альмы и Читзены</source>
        <comment>211</comment>
        <translation>Player earns mine income from Drassen, Cambria, Alma and Chitzena</translation>
    </message>
    <message>
        <source>Игрок побывал в K4_b1</source>
        <comment>212</comment>
        <translation>Player has been to K4_b1</translation>
    </message>
    <message>
        <source>Брюстер (#134) успел поговорить, пока начальник тюрьмы был жив</source>
        <comment>213</comment>
        <translation>Brewster (#134) got to talk while the warden was alive</translation>
    </message>
    <message>
        <source>Начальник тюрьмы мертв</source>
        <comment>214</comment>
        <translation>The warden is dead</translation>
    </message>
    <message>
        <source>Эрнест (#105) отдал нам оружие</source>
        <comment>215</comment>
        <translation>Ernest (#105) gave us the guns</translation>
    </message>
    <message>
        <source>Это первый бармен</source>
        <comment>216</comment>
        <translation>This is the first bartender</translation>
    </message>
    <message>
        <source>Это второй бармен</source>
        <comment>217</comment>
        <translation>This is the second bartender</translation>
    </message>
    <message>
        <source>Это третий бармен</source>
        <comment>218</comment>
        <translation>This is the third bartender</translation>
    </message>
    <message>
        <source>Это четвертый бармен</source>
        <comment>219</comment>
        <translation>This is the fourth bartender</translation>
    </message>
    <message>
        <source>Мэнни (#155) - бармен</source>
        <comment>220</comment>
        <translation>Manny (#155) is a bartender</translation>
    </message>
    <message>
        <source>Еще ничего не отремонтировано (отдавать игроку пока нечего)</source>
        <comment>221</comment>
        <translation>Nothing repaired yet (nothing to give the player for now)</translation>
    </message>
    <message>
        <source>Игрок купил что-то у Говарда (#125)</source>
        <comment>222</comment>
        <translation>Player bought something from Howard (#125)</translation>
    </message>
    <message>
        <source>Дейв (#115) продал машину</source>
        <comment>223</comment>
        <translation>Dave (#115) sold the vehicle</translation>
    </message>
    <message>
        <source>Машина Дейва (#115) готова</source>
        <comment>224</comment>
        <translation>Dave&apos;s (#115) vehicle is ready</translation>
    </message>
    <message>
        <source>Дейв (#115) ждет денег за машину</source>
        <comment>225</comment>
        <translation>Dave (#115) expects money for the vehicle</translation>
    </message>
    <message>
        <source>У Дейва (#115) есть бензин (решается случайно каждый день)</source>
        <comment>226</comment>
        <translation>Dave (#115) has gas (decided at random every day)</translation>
    </message>
    <message>
        <source>Машина на месте</source>
        <comment>227</comment>
        <translation>The vehicle is here</translation>
    </message>
    <message>
        <source>Игрок выиграл первый бой</source>
        <comment>228</comment>
        <translation>Player won the first fight</translation>
    </message>
    <message>
        <source>Робот нанят и перемещен</source>
        <comment>229</comment>
        <translation>The robot was recruited and moved</translation>
    </message>
    <message>
        <source>Бои в клубе запрещены</source>
        <comment>230</comment>
        <translation>No club fighting allowed</translation>
    </message>
    <message>
        <source>Игрок уже провел сегодня 3 боя</source>
        <comment>231</comment>
        <translation>Player has already fought 3 fights today</translation>
    </message>
    <message>
        <source>Игрок говорил с шахтером Драссена</source>
        <comment>232</comment>
        <translation>Player spoke to the Drassen miner</translation>
    </message>
    <message>
        <source>Дела игрока идут лучше чем на 50%</source>
        <comment>233</comment>
        <translation>Player is doing better than 50%</translation>
    </message>
    <message>
        <source>Дела игрока идут очень хорошо (лучше чем на 80%)</source>
        <comment>234</comment>
        <translation>Player is doing very well (better than 80%)</translation>
    </message>
    <message>
        <source>Отец Уокер (#100) пьян и включен фантастический режим</source>
        <comment>235</comment>
        <translation>Father Walker (#100) is drunk and the sci-fi option is on</translation>
    </message>
    <message>
        <source>Микки (#096) пьян</source>
        <comment>236</comment>
        <translation>Micky (#096) is drunk</translation>
    </message>
    <message>
        <source>Игрок пытался силой проникнуть в бордель</source>
        <comment>237</comment>
        <translation>Player tried to force the way into the brothel</translation>
    </message>
    <message>
        <source>Крысу (#081) действенно пригрозили 3 раза</source>
        <comment>238</comment>
        <translation>Rat (#081) was effectively threatened 3 times</translation>
    </message>
    <message>
        <source>Игрок заплатил за вход в бордель за двоих</source>
        <comment>239</comment>
        <translation>Player paid for two to enter the brothel</translation>
    </message>
    <message>
        <source>Игроку принадлежат 2 города, включая Омерту</source>
        <comment>242</comment>
        <translation>Player owns 2 towns, Omerta included</translation>
    </message>
    <message>
        <source>Игроку принадлежат 3 города, включая Омерту</source>
        <comment>243</comment>
        <translation>Player owns 3 towns, Omerta included</translation>
    </message>
    <message>
        <source>Игроку принадлежат 4 города, включая Омерту</source>
        <comment>244</comment>
        <translation>Player owns 4 towns, Omerta included</translation>
    </message>
    <message>
        <source>Димитрия (#060) можно нанять</source>
        <comment>245</comment>
        <translation>Dimitri (#060) can be recruited</translation>
    </message>
    <message>
        <source>Говорит мужчина, рядом женщина</source>
        <comment>248</comment>
        <translation>A man is speaking, a woman is present</translation>
    </message>
    <message>
        <source>Хикс женился на наемнице игрока</source>
        <comment>249</comment>
        <translation>Hicks married one of the player&apos;s mercs</translation>
    </message>
    <message>
        <source>Музей открыт</source>
        <comment>250</comment>
        <translation>The museum is open</translation>
    </message>
    <message>
        <source>Бордель открыт</source>
        <comment>251</comment>
        <translation>The brothel is open</translation>
    </message>
    <message>
        <source>Клуб открыт</source>
        <comment>252</comment>
        <translation>The club is open</translation>
    </message>
    <message>
        <source>Первый бой проведен</source>
        <comment>253</comment>
        <translation>The first fight has been fought</translation>
    </message>
    <message>
        <source>Идет первый бой</source>
        <comment>254</comment>
        <translation>The first fight is on</translation>
    </message>
    <message>
        <source>Босс (#086) представился</source>
        <comment>255</comment>
        <translation>Kingpin (#086) introduced himself</translation>
    </message>
    <message>
        <source>Босса (#086) нет в кабинете</source>
        <comment>256</comment>
        <translation>Kingpin (#086) is not in his office</translation>
    </message>
    <message>
        <source>Игрок ничего не должен Боссу (#086)</source>
        <comment>257</comment>
        <translation>Player owes Kingpin (#086) nothing</translation>
    </message>
    <message>
        <source>За Дэрила (#150) замуж выходит Фло (#044)</source>
        <comment>258</comment>
        <translation>The merc marrying Daryl (#150) is Flo (#044)</translation>
    </message>
    <message>
        <source>Кошки-убийцы в I16 уничтожены</source>
        <comment>259</comment>
        <translation>The bloodcats in I16 are killed</translation>
    </message>
    <message>
        <source>НПЦ съежился от страха</source>
        <comment>261</comment>
        <translation>NPC is cowering</translation>
    </message>
    <message>
        <source>Верхний и нижний уровни зачищены</source>
        <comment>264</comment>
        <translation>Top and bottom levels cleared</translation>
    </message>
    <message>
        <source>Верхний уровень зачищен</source>
        <comment>265</comment>
        <translation>Top level cleared</translation>
    </message>
    <message>
        <source>Нижний уровень зачищен</source>
        <comment>266</comment>
        <translation>Bottom level cleared</translation>
    </message>
    <message>
        <source>НПЦ нужно что-то сказать</source>
        <comment>267</comment>
        <translation>NPC needs to say something</translation>
    </message>
    <message>
        <source>Предмет уже присоединяли</source>
        <comment>268</comment>
        <translation>An item has been attached before</translation>
    </message>
    <message>
        <source>Всадника (#097) хоть раз сопровождали</source>
        <comment>269</comment>
        <translation>Skyrider (#097) has been escorted at least once</translation>
    </message>
    <message>
        <source>НПЦ не под обстрелом</source>
        <comment>270</comment>
        <translation>NPC is not under fire</translation>
    </message>
    <message>
        <source>Уиллис узнал о спасении Джои (#090)</source>
        <comment>271</comment>
        <translation>Willis heard about Joey&apos;s (#090) rescue</translation>
    </message>
    <message>
        <source>Уиллис дает скидку</source>
        <comment>272</comment>
        <translation>Willis gives a discount</translation>
    </message>
    <message>
        <source>Деревенщины Хиксы убиты</source>
        <comment>273</comment>
        <translation>The Hicks hillbillies are killed</translation>
    </message>
    <message>
        <source>Кейт (#147) закрыл свое дело</source>
        <comment>274</comment>
        <translation>Keith (#147) is out of business</translation>
    </message>
    <message>
        <source>Майк (#149) доступен армии</source>
        <comment>275</comment>
        <translation>Mike (#149) is available to the army</translation>
    </message>
    <message>
        <source>Босс (#086) может посылать убийц</source>
        <comment>276</comment>
        <translation>Kingpin (#086) can send assassins</translation>
    </message>
    <message>
        <source>В Эстони можно заправиться</source>
        <comment>277</comment>
        <translation>Refuelling is possible in Estoni</translation>
    </message>
    <message>
        <source>В музее сработала сигнализация</source>
        <comment>278</comment>
        <translation>The museum alarm went off</translation>
    </message>
    <message>
        <source>Говорит Бешеный (#072)</source>
        <comment>280</comment>
        <translation>Maddog (#072) is speaking</translation>
    </message>
    <message>
        <source>Энжел (#089) упомянул документы</source>
        <comment>282</comment>
        <translation>Angel (#089) mentioned the deed</translation>
    </message>
    <message>
        <source>Игги (#068) доступен армии</source>
        <comment>283</comment>
        <translation>Iggy (#068) is available to the army</translation>
    </message>
    <message>
        <source>Говорящий знает мнение Конрада (#070) о найме</source>
        <comment>284</comment>
        <translation>Speaker knows Conrad&apos;s (#070) opinion on recruiting</translation>
    </message>
    <message>
        <source>НПЦ враждебен\рассержен</source>
        <comment>289</comment>
        <translation>NPC is hostile\angry</translation>
    </message>
    <message>
        <source>?Отметка разговора с Боссом (#086)</source>
        <comment>290</comment>
        <translation>?Conversation mark with Kingpin (#086)</translation>
    </message>
    <message>
        <source>Тони (#091) в здании</source>
        <comment>291</comment>
        <translation>Tony (#091) is in the building</translation>
    </message>
    <message>
        <source>Говорит Шенк (#067)</source>
        <comment>292</comment>
        <translation>Shank (#067) is speaking</translation>
    </message>
    <message>
        <source>Пабло (#098) жив</source>
        <comment>293</comment>
        <translation>Pablo (#098) is alive</translation>
    </message>
    <message>
        <source>Дорин (#139) жива</source>
        <comment>294</comment>
        <translation>Doreen (#139) is alive</translation>
    </message>
    <message>
        <source>Вальдо (#138) жив</source>
        <comment>295</comment>
        <translation>Waldo (#138) is alive</translation>
    </message>
    <message>
        <source>Перко (#074) жив</source>
        <comment>296</comment>
        <translation>Perko (#074) is alive</translation>
    </message>
    <message>
        <source>?Отметка разговора с Тони (#091)</source>
        <comment>298</comment>
        <translation>?Conversation mark with Tony (#091)</translation>
    </message>
    <message>
        <source>Винс (#069) жив</source>
        <comment>299</comment>
        <translation>Vince (#069) is alive</translation>
    </message>
    <message>
        <source>?Отметка разговора с Шенком (#067), Динамо (#066) и Брюстером (#134)</source>
        <comment>301</comment>
        <translation>?Conversation mark with Shank (#067), Dynamo (#066) and Brewster (#134)</translation>
    </message>
    <message>
        <source>?Отметка разговора с Арнольдом (#128)</source>
        <comment>302</comment>
        <translation>?Conversation mark with Arnold (#128)</translation>
    </message>
    <message>
        <source>Ракетная винтовка существует</source>
        <comment>304</comment>
        <translation>The rocket rifle exists</translation>
    </message>
    <message>
        <source>Можно ездить на фургоне с мороженым</source>
        <comment>307</comment>
        <translation>The ice cream truck can be driven</translation>
    </message>
    <message>
        <source>?Отметка разговора с Брэндой (#085)</source>
        <comment>321</comment>
        <translation>?Conversation mark with Brenda (#085)</translation>
    </message>
    <message>
        <source>?Отметка разговора с Игги (#068)</source>
        <comment>348</comment>
        <translation>?Conversation mark with Iggy (#068)</translation>
    </message>
    <message>
        <source>?Отметка разговора с Бешеным (#072)</source>
        <comment>351</comment>
        <translation>?Conversation mark with Maddog (#072)</translation>
    </message>
    <message>
        <source>Игрок импортировал сохраненную игру и Мэри (#119) погибла</source>
        <comment>400</comment>
        <translation>Player imported a saved game and Mary (#119) died</translation>
    </message>
    <message>
        <source>Джон Кульба (#062) предложил нанять себя</source>
        <comment>401</comment>
        <translation>John Kulba (#062) offered to join</translation>
    </message>
    <message>
        <source>Текс (#064) в игре и жив, находится в магазине</source>
        <comment>402</comment>
        <translation>Tex (#064) is in the game, alive and in the store</translation>
    </message>
    <message>
        <source>Игрок заплатил Бетти (#073) за предмет больше заданной суммы</source>
        <comment>403</comment>
        <translation>Player paid Betty (#073) more than the set amount for an item</translation>
    </message>
    <message>
        <source>Игрок купил у Бетти (#073) видеокассету с Тексом</source>
        <comment>404</comment>
        <translation>Player bought a videotape with Tex from Betty (#073)</translation>
    </message>
    <message>
        <source>Товар Рауля (#074) изменился с прошлого визита</source>
        <comment>405</comment>
        <translation>Raul&apos;s (#074) goods have changed since the last visit</translation>
    </message>
    <message>
        <source>Игрок несколько раз угрожал Раулю (#074)</source>
        <comment>406</comment>
        <translation>Player threatened Raul (#074) several times</translation>
    </message>
    <message>
        <source>Игрок купил что-то у Рауля (#074)</source>
        <comment>407</comment>
        <translation>Player bought something from Raul (#074)</translation>
    </message>
    <message>
        <source>?Игрок угрожал Раулю (#074)</source>
        <comment>408</comment>
        <translation>?Player threatened Raul (#074)</translation>
    </message>
    <message>
        <source>Игрок купил у Рауля (#074) Барретт</source>
        <comment>412</comment>
        <translation>Player bought the Barrett from Raul (#074)</translation>
    </message>
    <message>
        <source>Наемник скажет фразу, когда закроется меню разговора</source>
        <comment>413</comment>
        <translation>A merc will say a line when the talk menu closes</translation>
    </message>
    <message>
        <source>Игрок импортировал сохраненную игру и Мигель погиб</source>
        <comment>414</comment>
        <translation>Player imported a saved game and Miguel died</translation>
    </message>
    <message>
        <source>Игрок импортировал сохраненную игру и Фатима\Пакос погибли</source>
        <comment>415</comment>
        <translation>Player imported a saved game and Fatima\Pacos died</translation>
    </message>
    <message>
        <source>Игрок импортировал сохраненную игру и Карлос погиб</source>
        <comment>416</comment>
        <translation>Player imported a saved game and Carlos died</translation>
    </message>
    <message>
        <source>Игрок импортировал сохраненную игру и Айра погибла</source>
        <comment>417</comment>
        <translation>Player imported a saved game and Ira died</translation>
    </message>
    <message>
        <source>Игрок импортировал сохраненную игру и Димитрий погиб</source>
        <comment>418</comment>
        <translation>Player imported a saved game and Dimitri died</translation>
    </message>
    <message>
        <source>Игрок импортировал сохраненную игру</source>
        <comment>419</comment>
        <translation>Player imported a saved game</translation>
    </message>
    <message>
        <source>Игрок убил всех кошек-убийц Бетти (#073)</source>
        <comment>420</comment>
        <translation>Player killed all of Betty&apos;s (#073) bloodcats</translation>
    </message>
    <message>
        <source>Биггинс (#061) в отряде</source>
        <comment>421</comment>
        <translation>Biggens (#061) is on the team</translation>
    </message>
    <message>
        <source>Вентилятор остановлен</source>
        <comment>422</comment>
        <translation>The fan is stopped</translation>
    </message>
    <message>
        <source>Биггинс (#061) в отряде и вентилятор остановлен</source>
        <comment>423</comment>
        <translation>Biggens (#061) is on the team and the fan is stopped</translation>
    </message>
    <message>
        <source>?Отметка разговора с НПЦ (как №430)</source>
        <comment>426</comment>
        <translation>?Conversation mark with an NPC (like fact 430)</translation>
    </message>
    <message>
        <source>?Отметка разговора с НПЦ (как №430)</source>
        <comment>427</comment>
        <translation>?Conversation mark with an NPC (like fact 430)</translation>
    </message>
    <message>
        <source>?Отметка разговора с НПЦ (как №430)</source>
        <comment>428</comment>
        <translation>?Conversation mark with an NPC (like fact 430)</translation>
    </message>
    <message>
        <source>?Отметка разговора с НПЦ (как №430)</source>
        <comment>429</comment>
        <translation>?Conversation mark with an NPC (like fact 430)</translation>
    </message>
    <message>
        <source>Игрок уже говорил с Мануэлем (#060)</source>
        <comment>430</comment>
        <translation>Player has already spoken to Manuel (#060)</translation>
    </message>
</context>
<context>
    <name>CodeTable.Items</name>
    <message>
        <source>Игнорируется</source>
        <comment>0</comment>
        <translation>Ignored</translation>
    </message>
    <message>
        <source>Глок 17</source>
        <comment>1</comment>
        <translation>Glock 17</translation>
    </message>
    <message>
        <source>Глок 18</source>
        <comment>2</comment>
        <translation>Glock 18</translation>
    </message>
    <message>
        <source>Беретта 92F</source>
        <comment>3</comment>
        <translation>Beretta 92F</translation>
    </message>
    <message>
        <source>Беретта 93R</source>
        <comment>4</comment>
        <translation>Beretta 93R</translation>
    </message>
    <message>
        <source>.38 S&amp;W специальный</source>
        <comment>5</comment>
        <translation>.38 S&amp;W Special</translation>
    </message>
    <message>
        <source>Барракуда</source>
        <comment>6</comment>
        <translation>Barracuda</translation>
    </message>
    <message>
        <source>Американский Орел</source>
        <comment>7</comment>
        <translation>Desert Eagle</translation>
    </message>
    <message>
        <source>Кольт .45</source>
        <comment>8</comment>
        <translation>Colt .45</translation>
    </message>
    <message>
        <source>H&amp;K MP5K</source>
        <comment>9</comment>
        <translation>H&amp;K MP5K</translation>
    </message>
    <message>
        <source>МЭК-10</source>
        <comment>10</comment>
        <translation>MAC-10</translation>
    </message>
    <message>
        <source>Томпсон M1A1</source>
        <comment>11</comment>
        <translation>Thompson M1A1</translation>
    </message>
    <message>
        <source>Коммандо</source>
        <comment>12</comment>
        <translation>Commando</translation>
    </message>
    <message>
        <source>H&amp;K MP53</source>
        <comment>13</comment>
        <translation>H&amp;K MP53</translation>
    </message>
    <message>
        <source>АКСУ-74</source>
        <comment>14</comment>
        <translation>AKSU-74</translation>
    </message>
    <message>
        <source>FN-P90</source>
        <comment>15</comment>
        <translation>FN P90</translation>
    </message>
    <message>
        <source>Тип-85</source>
        <comment>16</comment>
        <translation>Type-85</translation>
    </message>
    <message>
        <source>СКС</source>
        <comment>17</comment>
        <translation>SKS</translation>
    </message>
    <message>
        <source>Драгунов</source>
        <comment>18</comment>
        <translation>Dragunov</translation>
    </message>
    <message>
        <source>M24</source>
        <comment>19</comment>
        <translation>M24</translation>
    </message>
    <message>
        <source>Steyr AUG</source>
        <comment>20</comment>
        <translation>Steyr AUG</translation>
    </message>
    <message>
        <source>H&amp;K G41</source>
        <comment>21</comment>
        <translation>H&amp;K G41</translation>
    </message>
    <message>
        <source>Ругер Мини-14</source>
        <comment>22</comment>
        <translation>Ruger Mini-14</translation>
    </message>
    <message>
        <source>C-7</source>
        <comment>23</comment>
        <translation>C-7</translation>
    </message>
    <message>
        <source>FA-MAS</source>
        <comment>24</comment>
        <translation>FA-MAS</translation>
    </message>
    <message>
        <source>АК-74</source>
        <comment>25</comment>
        <translation>AK-74</translation>
    </message>
    <message>
        <source>АКМ</source>
        <comment>26</comment>
        <translation>AKM</translation>
    </message>
    <message>
        <source>M-14</source>
        <comment>27</comment>
        <translation>M-14</translation>
    </message>
    <message>
        <source>FN-FAL</source>
        <comment>28</comment>
        <translation>FN-FAL</translation>
    </message>
    <message>
        <source>H&amp;K G3A3</source>
        <comment>29</comment>
        <translation>H&amp;K G3A3</translation>
    </message>
    <message>
        <source>H&amp;K G11</source>
        <comment>30</comment>
        <translation>H&amp;K G11</translation>
    </message>
    <message>
        <source>Remington M870</source>
        <comment>31</comment>
        <translation>Remington M870</translation>
    </message>
    <message>
        <source>СПАС-15</source>
        <comment>32</comment>
        <translation>SPAS-15</translation>
    </message>
    <message>
        <source>КАВС</source>
        <comment>33</comment>
        <translation>CAWS</translation>
    </message>
    <message>
        <source>FN Миними</source>
        <comment>34</comment>
        <translation>FN Minimi</translation>
    </message>
    <message>
        <source>РПК-74</source>
        <comment>35</comment>
        <translation>RPK-74</translation>
    </message>
    <message>
        <source>H&amp;K 21</source>
        <comment>36</comment>
        <translation>H&amp;K 21</translation>
    </message>
    <message>
        <source>Боевой нож</source>
        <comment>37</comment>
        <translation>Combat knife</translation>
    </message>
    <message>
        <source>Метательный нож</source>
        <comment>38</comment>
        <translation>Throwing knife</translation>
    </message>
    <message>
        <source>Камень</source>
        <comment>39</comment>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Гранатомет М79</source>
        <comment>40</comment>
        <translation>M79 grenade launcher</translation>
    </message>
    <message>
        <source>Миномет</source>
        <comment>41</comment>
        <translation>Mortar</translation>
    </message>
    <message>
        <source>Камень (Сизоф)</source>
        <comment>42</comment>
        <translation>Rock (Sisyphus)</translation>
    </message>
    <message>
        <source>Когти Молодого Самца\Барретт M82A2</source>
        <comment>43</comment>
        <translation>Young male creature claws\Barrett M82A2</translation>
    </message>
    <message>
        <source>Когти Молодой Самки\Калико M-960A</source>
        <comment>44</comment>
        <translation>Old male creature claws\Calico M-960A</translation>
    </message>
    <message>
        <source>Когти Самца\H&amp;K PSG1</source>
        <comment>45</comment>
        <translation>Young female creature claws\H&amp;K PSG1</translation>
    </message>
    <message>
        <source>Когти Самки\Энфилд L85A1</source>
        <comment>46</comment>
        <translation>Old female creature claws\Enfield L85A1</translation>
    </message>
    <message>
        <source>Щупальца Королевской Особи\T.A.R. 21</source>
        <comment>47</comment>
        <translation>Queen creature tentacles\T.A.R. 21</translation>
    </message>
    <message>
        <source>Слюна Королевской Особи\ВСС ВИНТОРЕЗ</source>
        <comment>48</comment>
        <translation>Queen creature spit\VSS Vintorez</translation>
    </message>
    <message>
        <source>Кастет</source>
        <comment>49</comment>
        <translation>Brass knuckles</translation>
    </message>
    <message>
        <source>Подствольный гранатомет &quot;Клык&quot;</source>
        <comment>50</comment>
        <translation>Underslung grenade launcher</translation>
    </message>
    <message>
        <source>ПТГ</source>
        <comment>51</comment>
        <translation>Rocket launcher (LAW)</translation>
    </message>
    <message>
        <source>Когти Кошки-Убийцы</source>
        <comment>52</comment>
        <translation>Bloodcat claws</translation>
    </message>
    <message>
        <source>Укус Кошки-Убийцы</source>
        <comment>53</comment>
        <translation>Bloodcat bite</translation>
    </message>
    <message>
        <source>Мачете</source>
        <comment>54</comment>
        <translation>Machete</translation>
    </message>
    <message>
        <source>Ракетная винтовка</source>
        <comment>55</comment>
        <translation>Rocket rifle</translation>
    </message>
    <message>
        <source>Автомаг III</source>
        <comment>56</comment>
        <translation>Automag III</translation>
    </message>
    <message>
        <source>Слюна Новорожденного\Микро УЗИ</source>
        <comment>57</comment>
        <translation>Infant creature spit\Micro Uzi</translation>
    </message>
    <message>
        <source>Слюна Молодого Самца</source>
        <comment>58</comment>
        <translation>Young male creature spit</translation>
    </message>
    <message>
        <source>Слюна Старого Самца</source>
        <comment>59</comment>
        <translation>Old male creature spit</translation>
    </message>
    <message>
        <source>Танковое Орудие</source>
        <comment>60</comment>
        <translation>Tank cannon</translation>
    </message>
    <message>
        <source>Пистолет-дротик</source>
        <comment>61</comment>
        <translation>Dart gun</translation>
    </message>
    <message>
        <source>Окровав. метатательный нож</source>
        <comment>62</comment>
        <translation>Bloody throwing knife</translation>
    </message>
    <message>
        <source>Огнемет\Мушкет</source>
        <comment>63</comment>
        <translation>Flamethrower\Musket</translation>
    </message>
    <message>
        <source>Лом</source>
        <comment>64</comment>
        <translation>Crowbar</translation>
    </message>
    <message>
        <source>Автоматическая ракетная винтовка</source>
        <comment>65</comment>
        <translation>Auto rocket rifle</translation>
    </message>
    <message>
        <source>-\Calico M950</source>
        <comment>66</comment>
        <translation>-\Calico M950</translation>
    </message>
    <message>
        <source>-\Calico M900</source>
        <comment>67</comment>
        <translation>-\Calico M900</translation>
    </message>
    <message>
        <source>-\Модифицированный EMF Хэртфорд шестизарядный</source>
        <comment>68</comment>
        <translation>-\Modified EMF Hartford six-shooter</translation>
    </message>
    <message>
        <source>Обойма 9мм</source>
        <comment>71</comment>
        <translation>9mm clip</translation>
    </message>
    <message>
        <source>Обойма 9мм SMG</source>
        <comment>72</comment>
        <translation>9mm SMG mag</translation>
    </message>
    <message>
        <source>Обойма 9мм, ББ</source>
        <comment>73</comment>
        <translation>9mm clip, AP</translation>
    </message>
    <message>
        <source>Обойма 9мм SMG, ББ</source>
        <comment>74</comment>
        <translation>9mm SMG mag, AP</translation>
    </message>
    <message>
        <source>Обойма 9мм, СЦ</source>
        <comment>75</comment>
        <translation>9mm clip, HP</translation>
    </message>
    <message>
        <source>Обойма 9мм SMG, СЦ</source>
        <comment>76</comment>
        <translation>9mm SMG mag, HP</translation>
    </message>
    <message>
        <source>Быстрая обойма .38</source>
        <comment>77</comment>
        <translation>.38 speed loader</translation>
    </message>
    <message>
        <source>Быстрая обойма .38, ББ</source>
        <comment>78</comment>
        <translation>.38 speed loader, AP</translation>
    </message>
    <message>
        <source>Быстрая обойма .38, СЦ</source>
        <comment>79</comment>
        <translation>.38 speed loader, HP</translation>
    </message>
    <message>
        <source>Обойма .45</source>
        <comment>80</comment>
        <translation>.45 clip</translation>
    </message>
    <message>
        <source>Обойма .45 SMG</source>
        <comment>81</comment>
        <translation>.45 SMG mag</translation>
    </message>
    <message>
        <source>Обойма .45, ББ</source>
        <comment>82</comment>
        <translation>.45 clip, AP</translation>
    </message>
    <message>
        <source>Обойма .45 SMG, ББ</source>
        <comment>83</comment>
        <translation>.45 SMG mag, AP</translation>
    </message>
    <message>
        <source>Обойма .45, СЦ</source>
        <comment>84</comment>
        <translation>.45 clip, HP</translation>
    </message>
    <message>
        <source>Обойма .45 SMG, СЦ</source>
        <comment>85</comment>
        <translation>.45 SMG mag, HP</translation>
    </message>
    <message>
        <source>Быстрая обойма .357</source>
        <comment>86</comment>
        <translation>.357 speed loader</translation>
    </message>
    <message>
        <source>Обойма .357</source>
        <comment>87</comment>
        <translation>.357 clip</translation>
    </message>
    <message>
        <source>Быстрая обойма .357, ББ</source>
        <comment>88</comment>
        <translation>.357 speed loader, AP</translation>
    </message>
    <message>
        <source>Обойма .357, ББ</source>
        <comment>89</comment>
        <translation>.357 clip, AP</translation>
    </message>
    <message>
        <source>Быстрая обойма .357, СЦ</source>
        <comment>90</comment>
        <translation>.357 speed loader, HP</translation>
    </message>
    <message>
        <source>Обойма .357, СЦ</source>
        <comment>91</comment>
        <translation>.357 clip, HP</translation>
    </message>
    <message>
        <source>Обойма 5.45мм</source>
        <comment>92</comment>
        <translation>5.45mm mag</translation>
    </message>
    <message>
        <source>Обойма 5.45мм, СЦ</source>
        <comment>93</comment>
        <translation>5.45mm mag, HP</translation>
    </message>
    <message>
        <source>Обойма 5.56мм</source>
        <comment>94</comment>
        <translation>5.56mm mag</translation>
    </message>
    <message>
        <source>Обойма 5.56мм, СЦ</source>
        <comment>95</comment>
        <translation>5.56mm mag, HP</translation>
    </message>
    <message>
        <source>Обойма 7.62мм, ББ, 10</source>
        <comment>96</comment>
        <translation>7.62mm mag, AP, 10</translation>
    </message>
    <message>
        <source>Обойма 7.62мм, ББ, 30</source>
        <comment>97</comment>
        <translation>7.62mm mag, AP, 30</translation>
    </message>
    <message>
        <source>Обойма 7.62мм, СЦ, 10</source>
        <comment>98</comment>
        <translation>7.62mm mag, HP, 10</translation>
    </message>
    <message>
        <source>Обойма 7.62мм, СЦ, 30</source>
        <comment>99</comment>
        <translation>7.62mm mag, HP, 30</translation>
    </message>
    <message>
        <source>Обойма 7.62мм НАТО, 5</source>
        <comment>100</comment>
        <translation>7.62mm NATO mag, 5</translation>
    </message>
    <message>
        <source>Обойма 7.62мм НАТО, 20</source>
        <comment>101</comment>
        <translation>7.62mm NATO mag, 20</translation>
    </message>
    <message>
        <source>Обойма 7.62мм НАТО, 5 СЦ</source>
        <comment>102</comment>
        <translation>7.62mm NATO mag, 5, HP</translation>
    </message>
    <message>
        <source>Обойма 7.62мм НАТО, 20 СЦ</source>
        <comment>103</comment>
        <translation>7.62mm NATO mag, 20, HP</translation>
    </message>
    <message>
        <source>Обойма 4.7мм</source>
        <comment>104</comment>
        <translation>4.7mm mag</translation>
    </message>
    <message>
        <source>Обойма 5.7мм</source>
        <comment>105</comment>
        <translation>5.7mm mag</translation>
    </message>
    <message>
        <source>Обойма 5.7мм, СЦ</source>
        <comment>106</comment>
        <translation>5.7mm mag, HP</translation>
    </message>
    <message>
        <source>Обойма калибра 12</source>
        <comment>107</comment>
        <translation>12 gauge shells</translation>
    </message>
    <message>
        <source>Обойма калибра 12, КД</source>
        <comment>108</comment>
        <translation>12 gauge buckshot</translation>
    </message>
    <message>
        <source>Обойма КАВС</source>
        <comment>109</comment>
        <translation>CAWS shells</translation>
    </message>
    <message>
        <source>Обойма КАВС, КД</source>
        <comment>110</comment>
        <translation>CAWS flechettes</translation>
    </message>
    <message>
        <source>Мини-ракеты, ББ</source>
        <comment>111</comment>
        <translation>Mini rockets, AP</translation>
    </message>
    <message>
        <source>Мини-ракеты, Взр. (НЕ)</source>
        <comment>112</comment>
        <translation>Mini rockets, HE</translation>
    </message>
    <message>
        <source>Мини-ракеты, Взр., ББ (ИК)</source>
        <comment>113</comment>
        <translation>Mini rockets, HEAT</translation>
    </message>
    <message>
        <source>Дротик для транквилизации</source>
        <comment>114</comment>
        <translation>Tranquilizer dart</translation>
    </message>
    <message>
        <source>-\Ядро</source>
        <comment>115</comment>
        <translation>-\Musket ball</translation>
    </message>
    <message>
        <source>-\Обойма 12.7мм</source>
        <comment>116</comment>
        <translation>-\12.7mm mag</translation>
    </message>
    <message>
        <source>-\Обойма 9мм (50)</source>
        <comment>117</comment>
        <translation>-\9mm mag (50)</translation>
    </message>
    <message>
        <source>-\Обойма 9мм, ББ (50)</source>
        <comment>118</comment>
        <translation>-\9mm mag, AP (50)</translation>
    </message>
    <message>
        <source>-\Обойма 9мм, СЦ (50)</source>
        <comment>119</comment>
        <translation>-\9mm mag, HP (50)</translation>
    </message>
    <message>
        <source>-\Обойма 9мм тяж. (20)</source>
        <comment>120</comment>
        <translation>-\9mm heavy mag (20)</translation>
    </message>
    <message>
        <source>Парализующая граната</source>
        <comment>131</comment>
        <translation>Stun grenade</translation>
    </message>
    <message>
        <source>Граната со слезоточивым газом</source>
        <comment>132</comment>
        <translation>Tear gas grenade</translation>
    </message>
    <message>
        <source>Граната с горчичным газом</source>
        <comment>133</comment>
        <translation>Mustard gas grenade</translation>
    </message>
    <message>
        <source>Миниручная граната</source>
        <comment>134</comment>
        <translation>Mini grenade</translation>
    </message>
    <message>
        <source>Стандартная ручная граната</source>
        <comment>135</comment>
        <translation>Hand grenade</translation>
    </message>
    <message>
        <source>Сосуд кристаллов RDX</source>
        <comment>136</comment>
        <translation>Jar of RDX crystals</translation>
    </message>
    <message>
        <source>TNT</source>
        <comment>137</comment>
        <translation>TNT</translation>
    </message>
    <message>
        <source>HMX</source>
        <comment>138</comment>
        <translation>HMX</translation>
    </message>
    <message>
        <source>C1</source>
        <comment>139</comment>
        <translation>C1</translation>
    </message>
    <message>
        <source>Минометный снаряд</source>
        <comment>140</comment>
        <translation>Mortar shell</translation>
    </message>
    <message>
        <source>Мина</source>
        <comment>141</comment>
        <translation>Mine</translation>
    </message>
    <message>
        <source>C4</source>
        <comment>142</comment>
        <translation>C4</translation>
    </message>
    <message>
        <source>Осветительная мина</source>
        <comment>143</comment>
        <translation>Trip flare</translation>
    </message>
    <message>
        <source>Звуковая мина</source>
        <comment>144</comment>
        <translation>Trip klaxon</translation>
    </message>
    <message>
        <source>Заряд взрывчатки</source>
        <comment>145</comment>
        <translation>Shaped charge</translation>
    </message>
    <message>
        <source>Химический осветитель</source>
        <comment>146</comment>
        <translation>Break light</translation>
    </message>
    <message>
        <source>Граната 40мм</source>
        <comment>147</comment>
        <translation>40mm grenade</translation>
    </message>
    <message>
        <source>Граната 40мм со слезоточивым газом</source>
        <comment>148</comment>
        <translation>40mm tear gas grenade</translation>
    </message>
    <message>
        <source>Парализующая граната 40мм</source>
        <comment>149</comment>
        <translation>40mm stun grenade</translation>
    </message>
    <message>
        <source>Дымовая граната 40мм</source>
        <comment>150</comment>
        <translation>40mm smoke grenade</translation>
    </message>
    <message>
        <source>Дымовая граната</source>
        <comment>151</comment>
        <translation>Smoke grenade</translation>
    </message>
    <message>
        <source>Танковый снаряд</source>
        <comment>152</comment>
        <translation>Tank shell</translation>
    </message>
    <message>
        <source>Зажигание</source>
        <comment>153</comment>
        <translation>Ignition</translation>
    </message>
    <message>
        <source>Коктейль из тварей\Осветительная граната 40мм</source>
        <comment>154</comment>
        <translation>Creature cocktail\40mm flare grenade</translation>
    </message>
    <message>
        <source>Взрыв</source>
        <comment>155</comment>
        <translation>Explosion</translation>
    </message>
    <message>
        <source>Большой взрыв</source>
        <comment>156</comment>
        <translation>Big explosion</translation>
    </message>
    <message>
        <source>Взрыв слезоточивого газа</source>
        <comment>157</comment>
        <translation>Tear gas explosion</translation>
    </message>
    <message>
        <source>Газ малой твари</source>
        <comment>158</comment>
        <translation>Small creature gas</translation>
    </message>
    <message>
        <source>Газ большой твари</source>
        <comment>159</comment>
        <translation>Large creature gas</translation>
    </message>
    <message>
        <source>Бронежилет Флак</source>
        <comment>161</comment>
        <translation>Flak jacket</translation>
    </message>
    <message>
        <source>Бронежилет Флак-18</source>
        <comment>162</comment>
        <translation>Flak jacket 18</translation>
    </message>
    <message>
        <source>Бронежилет Флак с Био-покрытием</source>
        <comment>163</comment>
        <translation>Flak jacket, bio-coated</translation>
    </message>
    <message>
        <source>Бронежилет из Кевлара</source>
        <comment>164</comment>
        <translation>Kevlar vest</translation>
    </message>
    <message>
        <source>Бронежилет Кевлар-18</source>
        <comment>165</comment>
        <translation>Kevlar vest 18</translation>
    </message>
    <message>
        <source>Бронежилет из Кевлара с Био-покрытием</source>
        <comment>166</comment>
        <translation>Kevlar vest, bio-coated</translation>
    </message>
    <message>
        <source>Бронежилет Спектра</source>
        <comment>167</comment>
        <translation>Spectra vest</translation>
    </message>
    <message>
        <source>Бронежилет Спектра-18</source>
        <comment>168</comment>
        <translation>Spectra vest 18</translation>
    </message>
    <message>
        <source>Бронежилет Спектра с Био-покрытием</source>
        <comment>169</comment>
        <translation>Spectra vest, bio-coated</translation>
    </message>
    <message>
        <source>Кевларовые поножи</source>
        <comment>170</comment>
        <translation>Kevlar leggings</translation>
    </message>
    <message>
        <source>Поножи Кевлар-18</source>
        <comment>171</comment>
        <translation>Kevlar leggings 18</translation>
    </message>
    <message>
        <source>Кевларовые поножи с Био-покрытием</source>
        <comment>172</comment>
        <translation>Kevlar leggings, bio-coated</translation>
    </message>
    <message>
        <source>Поножи Спектра</source>
        <comment>173</comment>
        <translation>Spectra leggings</translation>
    </message>
    <message>
        <source>Поножи Спектра-18</source>
        <comment>174</comment>
        <translation>Spectra leggings 18</translation>
    </message>
    <message>
        <source>Поножи Спектра с Био-покрытием</source>
        <comment>175</comment>
        <translation>Spectra leggings, bio-coated</translation>
    </message>
    <message>
        <source>Стальная каска</source>
        <comment>176</comment>
        <translation>Steel helmet</translation>
    </message>
    <message>
        <source>Кевларовая каска</source>
        <comment>177</comment>
        <translation>Kevlar helmet</translation>
    </message>
    <message>
        <source>Каска Кевлар-18</source>
        <comment>178</comment>
        <translation>Kevlar helmet 18</translation>
    </message>
    <message>
        <source>Кевларовая каска с Био-покрытием</source>
        <comment>179</comment>
        <translation>Kevlar helmet, bio-coated</translation>
    </message>
    <message>
        <source>Каска Спектра</source>
        <comment>180</comment>
        <translation>Spectra helmet</translation>
    </message>
    <message>
        <source>Каска Спектра-18</source>
        <comment>181</comment>
        <translation>Spectra helmet 18</translation>
    </message>
    <message>
        <source>Каска Спектра с Био-покрытием</source>
        <comment>182</comment>
        <translation>Spectra helmet, bio-coated</translation>
    </message>
    <message>
        <source>Керамические пластины</source>
        <comment>183</comment>
        <translation>Ceramic plates</translation>
    </message>
    <message>
        <source>Кожа новорожденного существа</source>
        <comment>184</comment>
        <translation>Infant creature hide</translation>
    </message>
    <message>
        <source>Кожа детеныша существа</source>
        <comment>185</comment>
        <translation>Young male creature hide</translation>
    </message>
    <message>
        <source>Кожа взрослого существа</source>
        <comment>186</comment>
        <translation>Old male creature hide</translation>
    </message>
    <message>
        <source>Кожа Королевской Особи</source>
        <comment>187</comment>
        <translation>Queen creature hide</translation>
    </message>
    <message>
        <source>Кожаная куртка</source>
        <comment>188</comment>
        <translation>Leather jacket</translation>
    </message>
    <message>
        <source>Кожаная куртка с кевларом</source>
        <comment>189</comment>
        <translation>Leather jacket with Kevlar</translation>
    </message>
    <message>
        <source>Кожаная куртка Кевлар-18</source>
        <comment>190</comment>
        <translation>Leather jacket with Kevlar 18</translation>
    </message>
    <message>
        <source>Кожаная куртка Кевлар с Био-покрытием</source>
        <comment>191</comment>
        <translation>Leather jacket with Kevlar, bio-coated</translation>
    </message>
    <message>
        <source>Кожа Самки-Детеныша</source>
        <comment>192</comment>
        <translation>Young female creature hide</translation>
    </message>
    <message>
        <source>Кожа старой самки</source>
        <comment>193</comment>
        <translation>Old female creature hide</translation>
    </message>
    <message>
        <source>Футболка &quot;I love Arulco&quot;</source>
        <comment>194</comment>
        <translation>T-shirt &quot;I love Arulco&quot;</translation>
    </message>
    <message>
        <source>Футболка &quot;Deidranna Rules&quot;</source>
        <comment>195</comment>
        <translation>T-shirt &quot;Deidranna Rules&quot;</translation>
    </message>
    <message>
        <source>Куртка Охранника</source>
        <comment>196</comment>
        <translation>Guard&apos;s vest</translation>
    </message>
    <message>
        <source>Улучшенная Куртка Охранника</source>
        <comment>197</comment>
        <translation>Improved guard&apos;s vest</translation>
    </message>
    <message>
        <source>Куртка Охранника с Био-покрытием</source>
        <comment>198</comment>
        <translation>Guard&apos;s vest, bio-coated</translation>
    </message>
    <message>
        <source>Аптечка</source>
        <comment>201</comment>
        <translation>First aid kit</translation>
    </message>
    <message>
        <source>Аптечка Врача</source>
        <comment>202</comment>
        <translation>Medical kit</translation>
    </message>
    <message>
        <source>Набор инструментов</source>
        <comment>203</comment>
        <translation>Tool kit</translation>
    </message>
    <message>
        <source>Слесарный набор</source>
        <comment>204</comment>
        <translation>Locksmith kit</translation>
    </message>
    <message>
        <source>Набор камуфляжа</source>
        <comment>205</comment>
        <translation>Camouflage kit</translation>
    </message>
    <message>
        <source>Комплект ловушек</source>
        <comment>206</comment>
        <translation>Booby trap kit</translation>
    </message>
    <message>
        <source>Глушитель</source>
        <comment>207</comment>
        <translation>Silencer</translation>
    </message>
    <message>
        <source>Оптический прицел</source>
        <comment>208</comment>
        <translation>Sniper scope</translation>
    </message>
    <message>
        <source>Сошка</source>
        <comment>209</comment>
        <translation>Bipod</translation>
    </message>
    <message>
        <source>Усилитель слуха</source>
        <comment>210</comment>
        <translation>Extended ear</translation>
    </message>
    <message>
        <source>Прибор ночного видения</source>
        <comment>211</comment>
        <translation>Night goggles</translation>
    </message>
    <message>
        <source>Солнечные очки</source>
        <comment>212</comment>
        <translation>Sun goggles</translation>
    </message>
    <message>
        <source>Противогаз</source>
        <comment>213</comment>
        <translation>Gas mask</translation>
    </message>
    <message>
        <source>Фляжка</source>
        <comment>214</comment>
        <translation>Canteen</translation>
    </message>
    <message>
        <source>Металлоискатель</source>
        <comment>215</comment>
        <translation>Metal detector</translation>
    </message>
    <message>
        <source>Состав-18</source>
        <comment>216</comment>
        <translation>Compound 18</translation>
    </message>
    <message>
        <source>Королевское Желе</source>
        <comment>217</comment>
        <translation>Royal jelly</translation>
    </message>
    <message>
        <source>Банка Эликсира</source>
        <comment>218</comment>
        <translation>Jar of elixir</translation>
    </message>
    <message>
        <source>Деньги</source>
        <comment>219</comment>
        <translation>Money</translation>
    </message>
    <message>
        <source>Стекляная банка</source>
        <comment>220</comment>
        <translation>Glass jar</translation>
    </message>
    <message>
        <source>Сосуд с кровью существа</source>
        <comment>221</comment>
        <translation>Jar of creature blood</translation>
    </message>
    <message>
        <source>Тонизирующее средство</source>
        <comment>222</comment>
        <translation>Adrenaline booster</translation>
    </message>
    <message>
        <source>Детонатор</source>
        <comment>223</comment>
        <translation>Detonator</translation>
    </message>
    <message>
        <source>Дистанционный детонатор</source>
        <comment>224</comment>
        <translation>Remote detonator</translation>
    </message>
    <message>
        <source>Видеокассета</source>
        <comment>225</comment>
        <translation>Videotape</translation>
    </message>
    <message>
        <source>Бумаги (права на магазин)</source>
        <comment>226</comment>
        <translation>Deed (to the shop)</translation>
    </message>
    <message>
        <source>Письмо от Энрико</source>
        <comment>227</comment>
        <translation>Letter from Enrico</translation>
    </message>
    <message>
        <source>Дискета</source>
        <comment>228</comment>
        <translation>Floppy disk (terrorist info)</translation>
    </message>
    <message>
        <source>Кубок Удачи</source>
        <comment>229</comment>
        <translation>Chalice of Chance</translation>
    </message>
    <message>
        <source>Когти Кошки-Убийцы</source>
        <comment>230</comment>
        <translation>Bloodcat claws</translation>
    </message>
    <message>
        <source>Зубы Кошки-Убийцы</source>
        <comment>231</comment>
        <translation>Bloodcat teeth</translation>
    </message>
    <message>
        <source>Шкура Кошки-Убийцы</source>
        <comment>232</comment>
        <translation>Bloodcat pelt</translation>
    </message>
    <message>
        <source>Переключатель</source>
        <comment>233</comment>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Предмет Действия</source>
        <comment>234</comment>
        <translation>Action item</translation>
    </message>
    <message>
        <source>Регенирирующий допинг</source>
        <comment>235</comment>
        <translation>Regeneration booster</translation>
    </message>
    <message>
        <source>Шприц</source>
        <comment>236</comment>
        <translation>Syringe</translation>
    </message>
    <message>
        <source>Шприц</source>
        <comment>237</comment>
        <translation>Syringe</translation>
    </message>
    <message>
        <source>Шприц</source>
        <comment>238</comment>
        <translation>Syringe</translation>
    </message>
    <message>
        <source>Колба с Человеческой Кровью</source>
        <comment>239</comment>
        <translation>Jar of human blood</translation>
    </message>
    <message>
        <source>Право собственности</source>
        <comment>240</comment>
        <translation>Ownership papers</translation>
    </message>
    <message>
        <source>Лазерный прицел</source>
        <comment>241</comment>
        <translation>Laser scope</translation>
    </message>
    <message>
        <source>Дистанционный детонатор</source>
        <comment>242</comment>
        <translation>Remote bomb trigger</translation>
    </message>
    <message>
        <source>Кусачки</source>
        <comment>243</comment>
        <translation>Wire cutters</translation>
    </message>
    <message>
        <source>&quot;Утконос&quot;</source>
        <comment>244</comment>
        <translation>&quot;Duckbill&quot;</translation>
    </message>
    <message>
        <source>Бутылка спиртного</source>
        <comment>245</comment>
        <translation>Bottle of alcohol</translation>
    </message>
    <message>
        <source>УФ очки</source>
        <comment>246</comment>
        <translation>UV goggles</translation>
    </message>
    <message>
        <source>Пустой гранатомет</source>
        <comment>247</comment>
        <translation>Empty LAW</translation>
    </message>
    <message>
        <source>Голова</source>
        <comment>248</comment>
        <translation>Head</translation>
    </message>
    <message>
        <source>Голова обманщика</source>
        <comment>249</comment>
        <translation>Imposter&apos;s head</translation>
    </message>
    <message>
        <source>Голова Ти-Рекса</source>
        <comment>250</comment>
        <translation>T-Rex&apos;s head</translation>
    </message>
    <message>
        <source>Голова Убийцы</source>
        <comment>251</comment>
        <translation>Killer&apos;s head</translation>
    </message>
    <message>
        <source>Голова Химика</source>
        <comment>252</comment>
        <translation>Druggist&apos;s head</translation>
    </message>
    <message>
        <source>Голова Мамаши</source>
        <comment>253</comment>
        <translation>Mom&apos;s head</translation>
    </message>
    <message>
        <source>Голова Тиффани</source>
        <comment>254</comment>
        <translation>Tiffany&apos;s head</translation>
    </message>
    <message>
        <source>Вино</source>
        <comment>255</comment>
        <translation>Wine</translation>
    </message>
    <message>
        <source>Пиво</source>
        <comment>256</comment>
        <translation>Beer</translation>
    </message>
    <message>
        <source>Порножурнал</source>
        <comment>257</comment>
        <translation>Porn magazine</translation>
    </message>
    <message>
        <source>Видеокамера</source>
        <comment>258</comment>
        <translation>Video camera</translation>
    </message>
    <message>
        <source>ДУ робота</source>
        <comment>259</comment>
        <translation>Robot remote control</translation>
    </message>
    <message>
        <source>Коготь существа</source>
        <comment>260</comment>
        <translation>Creature claw</translation>
    </message>
    <message>
        <source>Плоть существа</source>
        <comment>261</comment>
        <translation>Creature flesh</translation>
    </message>
    <message>
        <source>Неопозн. орган существа</source>
        <comment>262</comment>
        <translation>Unknown creature organ</translation>
    </message>
    <message>
        <source>Пульт ДУ</source>
        <comment>263</comment>
        <translation>Remote trigger</translation>
    </message>
    <message>
        <source>Платиновые часы</source>
        <comment>264</comment>
        <translation>Platinum watch</translation>
    </message>
    <message>
        <source>Клюшки для гольфа</source>
        <comment>265</comment>
        <translation>Golf clubs</translation>
    </message>
    <message>
        <source>Уокмэн</source>
        <comment>266</comment>
        <translation>Walkman</translation>
    </message>
    <message>
        <source>Переносной телевизор</source>
        <comment>267</comment>
        <translation>Portable TV</translation>
    </message>
    <message>
        <source>Текущий Баланс</source>
        <comment>268</comment>
        <translation>Current balance</translation>
    </message>
    <message>
        <source>Сигары</source>
        <comment>269</comment>
        <translation>Cigars</translation>
    </message>
    <message>
        <source>Ключик</source>
        <comment>271</comment>
        <translation>Small key</translation>
    </message>
    <message>
        <source>Тюремный Ключ</source>
        <comment>272</comment>
        <translation>Prison key</translation>
    </message>
    <message>
        <source>Дешевый Ключ</source>
        <comment>273</comment>
        <translation>Cheap key</translation>
    </message>
    <message>
        <source>Скучный Ключ</source>
        <comment>274</comment>
        <translation>Dull key</translation>
    </message>
    <message>
        <source>Блестящий Ключ</source>
        <comment>275</comment>
        <translation>Shiny key</translation>
    </message>
    <message>
        <source>Ключ от висячего замка</source>
        <comment>276</comment>
        <translation>Padlock key</translation>
    </message>
    <message>
        <source>Электронный Ключ</source>
        <comment>277</comment>
        <translation>Electronic key</translation>
    </message>
    <message>
        <source>Ключ-карта</source>
        <comment>278</comment>
        <translation>Key card</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>279</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>280</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>281</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>282</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>283</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>284</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>285</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>286</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>287</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>288</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>289</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>290</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>291</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>292</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>293</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>294</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>295</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>296</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>297</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>298</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>299</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>300</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>301</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ключ</source>
        <comment>302</comment>
        <translation>Key</translation>
    </message>
    <message>
        <source>Серебреная тарелка</source>
        <comment>303</comment>
        <translation>Silver platter</translation>
    </message>
    <message>
        <source>Липкая лента</source>
        <comment>304</comment>
        <translation>Duct tape</translation>
    </message>
    <message>
        <source>Алюминиевый прут</source>
        <comment>305</comment>
        <translation>Aluminum rod</translation>
    </message>
    <message>
        <source>Пружина</source>
        <comment>306</comment>
        <translation>Spring</translation>
    </message>
    <message>
        <source>Прут и пружина</source>
        <comment>307</comment>
        <translation>Rod and spring</translation>
    </message>
    <message>
        <source>Стальная трубка</source>
        <comment>308</comment>
        <translation>Steel tube</translation>
    </message>
    <message>
        <source>Моментальный клей</source>
        <comment>309</comment>
        <translation>Quick glue</translation>
    </message>
    <message>
        <source>Усилитель оружия</source>
        <comment>310</comment>
        <translation>Gun barrel extender</translation>
    </message>
    <message>
        <source>Веревка</source>
        <comment>311</comment>
        <translation>String</translation>
    </message>
    <message>
        <source>Банка из-под содовой</source>
        <comment>312</comment>
        <translation>Tin can</translation>
    </message>
    <message>
        <source>Банка содовой и веревка</source>
        <comment>313</comment>
        <translation>Tin can and string</translation>
    </message>
    <message>
        <source>Мраморные шарики</source>
        <comment>314</comment>
        <translation>Marbles</translation>
    </message>
    <message>
        <source>Дисплей от игры</source>
        <comment>315</comment>
        <translation>Lame Boy (game display)</translation>
    </message>
    <message>
        <source>Медный провод</source>
        <comment>316</comment>
        <translation>Copper wire</translation>
    </message>
    <message>
        <source>Дисплей</source>
        <comment>317</comment>
        <translation>Display unit</translation>
    </message>
    <message>
        <source>Приставка к джойстику</source>
        <comment>318</comment>
        <translation>Fumble Pak</translation>
    </message>
    <message>
        <source>Рентген. лапма</source>
        <comment>319</comment>
        <translation>X-ray bulb</translation>
    </message>
    <message>
        <source>Пачка жвачки</source>
        <comment>320</comment>
        <translation>Pack of chewing gum</translation>
    </message>
    <message>
        <source>Рентгеновский аппарат</source>
        <comment>321</comment>
        <translation>X-ray flash device</translation>
    </message>
    <message>
        <source>Батарейки</source>
        <comment>322</comment>
        <translation>Batteries</translation>
    </message>
    <message>
        <source>Резинка</source>
        <comment>323</comment>
        <translation>Elastic</translation>
    </message>
    <message>
        <source>Рентген. определитель</source>
        <comment>324</comment>
        <translation>X-ray detector</translation>
    </message>
    <message>
        <source>Серебреный самородок</source>
        <comment>325</comment>
        <translation>Silver nugget</translation>
    </message>
    <message>
        <source>Золотой самородок</source>
        <comment>326</comment>
        <translation>Gold nugget</translation>
    </message>
    <message>
        <source>Канистра бензина</source>
        <comment>327</comment>
        <translation>Gas can</translation>
    </message>
    <message>
        <source>-\Видеокассета &quot;Тяжеловоз атакует&quot;</source>
        <comment>328</comment>
        <translation>-\Videotape &quot;Heavy Hauler Attacks&quot;</translation>
    </message>
    <message>
        <source>-\Видеокассета &quot;Дикий, дикий Ист&quot;</source>
        <comment>329</comment>
        <translation>-\Videotape &quot;The Wild, Wild East&quot;</translation>
    </message>
    <message>
        <source>-\Видеокассета &quot;Будет хонда - будем ездить!&quot;</source>
        <comment>330</comment>
        <translation>-\Videotape &quot;Got a Honda, Let&apos;s Ride!&quot;</translation>
    </message>
    <message>
        <source>-\Передатчик для лэптопа</source>
        <comment>331</comment>
        <translation>-\Laptop transmitter</translation>
    </message>
    <message>
        <source>-\Походная фляга</source>
        <comment>332</comment>
        <translation>-\Field canteen</translation>
    </message>
    <message>
        <source>-\Ручные часы &quot;MERC&quot;</source>
        <comment>333</comment>
        <translation>-\&quot;MERC&quot; wristwatch</translation>
    </message>
    <message>
        <source>-\Нож Сэма Гарвера</source>
        <comment>334</comment>
        <translation>-\Sam Garver&apos;s knife</translation>
    </message>
    <message>
        <source>-\Зонт &quot;MERC&quot;</source>
        <comment>335</comment>
        <translation>-\&quot;MERC&quot; umbrella</translation>
    </message>
    <message>
        <source>-\Инструкци</source>
        <comment>336</comment>
        <translation>-\Instructions</translation>
    </message>
</context>
<context>
    <name>CodeTable.Reactions</name>
    <message>
        <source>Реакция отсутствует и диалоговое окно не закрывается (если оно было открыто)</source>
        <comment>0</comment>
        <translation>No reaction, and the dialogue window stays open (if it was open)</translation>
    </message>
    <message>
        <source>НПЦ возвращает предмет переданный наемником</source>
        <comment>1</comment>
        <translation>NPC returns the item the merc gave</translation>
    </message>
    <message>
        <source>НПЦ вступает в отряд (бесплатно)</source>
        <comment>4</comment>
        <translation>NPC joins the team (for free)</translation>
    </message>
    <message>
        <source>НПЦ вступает в бой (и уже до этого был враждебен)</source>
        <comment>21</comment>
        <translation>NPC starts fighting (and was hostile already)</translation>
    </message>
    <message>
        <source>НПЦ вступает в бой (и становиться враждебен)</source>
        <comment>22</comment>
        <translation>NPC starts fighting (and turns hostile)</translation>
    </message>
    <message>
        <source>НПЦ вступает в отряд (за деньги)</source>
        <comment>23</comment>
        <translation>NPC joins the team (for money)</translation>
    </message>
    <message>
        <source>НПЦ прекращает разговор и диалоговое окно закрывается</source>
        <comment>24</comment>
        <translation>NPC ends the conversation and the dialogue window closes</translation>
    </message>
    <message>
        <source>Показ окна: купить-продать</source>
        <comment>41</comment>
        <translation>Shows the window: buy-sell</translation>
    </message>
    <message>
        <source>Загрузка сектора A10 с телепортацией туда одного отряда (выход из A10_B)</source>
        <comment>102</comment>
        <translation>Loads sector A10 and moves one squad there (exit from A10_B)</translation>
    </message>
    <message>
        <source>Экскортируемый НПЦ выходит из отряда</source>
        <comment>168</comment>
        <translation>The escorted NPC leaves the team</translation>
    </message>
    <message>
        <source>Окно как при допросе (сказать правду...)</source>
        <comment>221</comment>
        <translation>Window as in the interrogation (tell the truth...)</translation>
    </message>
    <message>
        <source>НПЦ исчезает (как при входе в A10_B)</source>
        <comment>262</comment>
        <translation>NPC disappears (as on entering A10_B)</translation>
    </message>
    <message>
        <source>Проиграть файл &quot;...\Data\Sounds.slf\TOILETFLUSH.WAV&quot; (UB)</source>
        <comment>65229</comment>
        <translation>Plays the file &quot;...\Data\Sounds.slf\TOILETFLUSH.WAV&quot; (UB)</translation>
    </message>
    <message>
        <source>НПЦ встает с инвалидного кресла</source>
        <comment>65494</comment>
        <translation>NPC gets up from the wheelchair</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Это не обычный файл (канал, сокет или устройство)</source>
        <translation>This is not a regular file (a pipe, socket or device)</translation>
    </message>
    <message>
        <source>ZELKOR - ОШИБКА ЗАГРУЗКИ</source>
        <translation>ZELKOR - LOADING ERROR</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>Ошибка во время чтения файла</source>
        <translation>Error while reading the file</translation>
    </message>
    <message>
        <source>Ошибка во время сохранения файла</source>
        <translation>Error while saving the file</translation>
    </message>
    <message>
        <source>Недостаточно места на диске</source>
        <translation>Not enough space on the disk</translation>
    </message>
    <message>
        <source>Исчерпана дисковая квота</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Нет прав на запись</source>
        <translation>No permission to write</translation>
    </message>
    <message>
        <source>Нет прав на чтение</source>
        <translation>No permission to read</translation>
    </message>
    <message>
        <source>Файловая система только для чтения</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Файл или папка не найдены</source>
        <translation>File or folder not found</translation>
    </message>
    <message>
        <source>Это папка, а не файл</source>
        <translation>This is a folder, not a file</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Слишком длинное имя файла</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Ошибка во время перевода Hex =&gt; Dec</source>
        <translation>Error while converting Hex =&gt; Dec</translation>
    </message>
    <message>
        <source>Диск %1
только для чтения
Укажите другой путь</source>
        <translation>Disk %1
is read-only
Choose another path</translation>
    </message>
    <message>
        <source>Диск %1
только для чтения</source>
        <translation>Disk %1
is read-only</translation>
    </message>
    <message>
        <source>Нет прав на запись: %1
Укажите другой путь</source>
        <translation>No permission to write: %1
Choose another path</translation>
    </message>
    <message>
        <source>Нет прав на запись: %1</source>
        <translation>No permission to write: %1</translation>
    </message>
    <message>
        <source>Это не обычный файл (канал, устройство или сокет)</source>
        <translation>This is not a regular file (a pipe, device or socket)</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Формат файла
%1 был изменен.
Загрузить файл заново?</source>
        <translation>The layout of the file
%1 has been changed.
Load the file again?</translation>
    </message>
</context>
<context>
    <name>CurrentFile</name>
    <message>
        <source>JA2-англ. JA2UB-любая версия</source>
        <translation>JA2 English, JA2 UB any version</translation>
    </message>
    <message>
        <source>Агония Власти</source>
        <translation>JA2 by Buka (Russian)</translation>
    </message>
    <message>
        <source>Тип файла:
%1
Записей: %2</source>
        <translation>File type:
%1
Records: %2</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>В файле (speech).edt максимум может быть 143 фразы (0-142)!</source>
        <translation>A (speech).edt file holds at most 143 phrases (0-142)!</translation>
    </message>
    <message>
        <source>Запись не передает управление</source>
        <translation>The record passes control nowhere</translation>
    </message>
    <message>
        <source>НПЦ ничего не скажет</source>
        <translation>The NPC says nothing</translation>
    </message>
    <message numerus="yes">
        <source>%n фраз</source>
        <translation>
            <numerusform>%n phrase</numerusform>
            <numerusform>%n phrases</numerusform>
        </translation>
    </message>
    <message>
        <source>Эта запись будет срабатывать всегда, без передачи на стандартные записи</source>
        <translation>This record fires every time, without passing on to the standard records</translation>
    </message>
    <message>
        <source>Эта запись сработает только один раз (во всей игре) и управление перейдет к стандартной записи</source>
        <translation>This record fires only once (in the whole game), and then control passes to the standard record</translation>
    </message>
    <message>
        <source>Эта запись сработает только один раз в день и до начала следующего дня управление перейдет к стандартной записи</source>
        <translation>This record fires only once a day, and until the next day begins control passes to the standard record</translation>
    </message>
    <message>
        <source>(возможны только три значения: 0, 2 или 4)</source>
        <translation>(only three values are possible: 0, 2 or 4)</translation>
    </message>
    <message>
        <source>Запись не проверяет наличия предметов у НПЦ</source>
        <translation>The record does not check whether the NPC holds an item</translation>
    </message>
    <message>
        <source>НПЦ не передает игроку никаких предметов</source>
        <translation>The NPC gives the player no item</translation>
    </message>
    <message>
        <source>Предмет %1 должен быть у НПЦ</source>
        <translation>The NPC must hold item %1</translation>
    </message>
    <message>
        <source>При соблюдении всех условий НПЦ передает игроку предмет %1</source>
        <translation>When all conditions are met, the NPC gives the player item %1</translation>
    </message>
    <message>
        <source>Запись не проверяет триггеры на логическое условие TRUE</source>
        <translation>The record checks no fact for TRUE</translation>
    </message>
    <message>
        <source>Запись не проверяет триггеры на логическое условие FALSE</source>
        <translation>The record checks no fact for FALSE</translation>
    </message>
    <message>
        <source>Запись не переводит трииггеры в логическое значение TRUE</source>
        <translation>The record sets no fact to TRUE</translation>
    </message>
    <message>
        <source>Триггер %1 должен иметь значение TRUE</source>
        <translation>Fact %1 must be TRUE</translation>
    </message>
    <message>
        <source>Триггер %1 должен иметь значение FALSE</source>
        <translation>Fact %1 must be FALSE</translation>
    </message>
    <message>
        <source>Триггер %1 будет переведен в значение TRUE</source>
        <translation>Fact %1 is set to TRUE</translation>
    </message>
    <message>
        <source>(всего существует 500 триггеров [0-499])</source>
        <translation>(there are 500 facts in all [0-499])</translation>
    </message>
    <message>
        <source>Запись не проверяет получение квестов игроком</source>
        <translation>The record does not check for a quest received by the player</translation>
    </message>
    <message>
        <source>Запись не дает квестов</source>
        <translation>The record gives no quest</translation>
    </message>
    <message>
        <source>Запись не закрывает квестов</source>
        <translation>The record completes no quest</translation>
    </message>
    <message>
        <source>Квест %1 уже должен быть получен игроком</source>
        <translation>The player must already have received quest %1</translation>
    </message>
    <message>
        <source>Игрок получает квест %1</source>
        <translation>The player receives quest %1</translation>
    </message>
    <message>
        <source>Квест %1 будет считаться выполненым</source>
        <translation>Quest %1 counts as completed</translation>
    </message>
    <message>
        <source>Эта запись не сработает никогда!</source>
        <translation>This record never fires!</translation>
    </message>
    <message>
        <source>Запись сработает с начала игры</source>
        <translation>The record can fire from the start of the game</translation>
    </message>
    <message>
        <source>Запись сработает только с %1 дня</source>
        <translation>The record fires only from day %1 on</translation>
    </message>
    <message>
        <source>, но значение байта 11 не верно!</source>
        <translation>, but the value of byte 11 is wrong!</translation>
    </message>
    <message>
        <source>Байт 10 не может иметь значение &quot;FF&quot;. Эта запись не сработает никогда!</source>
        <translation>Byte 10 cannot be &quot;FF&quot;. This record never fires!</translation>
    </message>
    <message>
        <source>Запись не может сработать с начала игры и до 0 дня!</source>
        <translation>The record cannot fire from the start of the game up to day 0!</translation>
    </message>
    <message>
        <source>Запись не может сработать с %1 и до %2 дня!</source>
        <translation>The record cannot fire from day %1 up to day %2!</translation>
    </message>
    <message>
        <source>Ограничения на срабатывание данной записи нет</source>
        <translation>This record has no last day</translation>
    </message>
    <message>
        <source>Запись сработает начиная с %1 и до %2 дня</source>
        <translation>The record fires from day %1 up to day %2</translation>
    </message>
    <message>
        <source>Уровень лидерства не может быть %1!</source>
        <translation>Leadership cannot be %1!</translation>
    </message>
    <message>
        <source>Запись сработает только если уровень лидерства говорящего с НПЦ наемника будет не меньше чем %1</source>
        <translation>The record fires only if the mercenary talking to the NPC has a leadership of at least %1</translation>
    </message>
    <message>
        <source>Запись сработает независимо от уровня лидерства говорящего с НПЦ наемника</source>
        <translation>The record fires whatever the leadership of the mercenary talking to the NPC</translation>
    </message>
    <message>
        <source>Значение байта 15 не верно!</source>
        <translation>The value of byte 15 is wrong!</translation>
    </message>
    <message>
        <source>НПЦ скажет фразу №_%1</source>
        <translation>The NPC says phrase №_%1</translation>
    </message>
    <message>
        <source>, но значение байта 15 не верно!</source>
        <translation>, but the value of byte 15 is wrong!</translation>
    </message>
    <message>
        <source>Байт 14 = &quot;FF&quot; &lt;НПЦ ничего не скажет&gt;, байт 15 должен быть равен &quot;01&quot;!</source>
        <translation>Byte 14 = &quot;FF&quot; (the NPC says nothing), byte 15 must be &quot;01&quot;!</translation>
    </message>
    <message>
        <source>Значение байта 14 не верно!</source>
        <translation>The value of byte 14 is wrong!</translation>
    </message>
    <message>
        <source>НПЦ не сможет сказать %1 после фразы №_%2, т. к. в файле (speech).edt может быть максимум 143 фразы (0-142)!</source>
        <translation>The NPC cannot say %1 starting with phrase №_%2: a (speech).edt file holds at most 143 phrases (0-142)!</translation>
    </message>
    <message>
        <source>По умолчанию этот байт должен быть равен &quot;01&quot;!</source>
        <translation>By default this byte must be &quot;01&quot;!</translation>
    </message>
    <message>
        <source>НПЦ скажет только фразу №_%1</source>
        <translation>The NPC says only phrase №_%1</translation>
    </message>
    <message>
        <source>НПЦ скажет %1 после фразы №_%2 (включительно)</source>
        <translation>The NPC says %1 starting with phrase №_%2</translation>
    </message>
    <message>
        <source>Управление переходит к %1</source>
        <translation>Control passes to %1</translation>
    </message>
    <message>
        <source>В игре всего 170 (0-169) персонажей!</source>
        <translation>The game has only 170 characters (0-169)!</translation>
    </message>
    <message>
        <source>Файл формата &quot;Агонии власти&quot; может иметь максимум 49 (0-48) записей!</source>
        <translation>A file in the Buka layout holds at most 49 records (0-48)!</translation>
    </message>
    <message>
        <source>Может быть не более 50 (0-49) записей по 32 байта!</source>
        <translation>There can be at most 50 records (0-49) of 32 bytes!</translation>
    </message>
    <message>
        <source>Управление передается на запись №_%1</source>
        <translation>Control passes to record №_%1</translation>
    </message>
    <message>
        <source>Данный байт у всех существующих НПЦ равен &quot;00&quot;</source>
        <translation>This byte is &quot;00&quot; in every existing NPC</translation>
    </message>
    <message>
        <source>Данный байт у всех существующих НПЦ равен &quot;00&quot;!</source>
        <translation>This byte is &quot;00&quot; in every existing NPC!</translation>
    </message>
    <message>
        <source>Запись не перемещает НПЦ</source>
        <translation>The record does not move the NPC</translation>
    </message>
    <message>
        <source>НПЦ переместиться на координаты %1</source>
        <translation>The NPC moves to grid number %1</translation>
    </message>
    <message>
        <source>Данные байты у всех существующих НПЦ равны &quot;00&quot;</source>
        <translation>These bytes are &quot;00&quot; in every existing NPC</translation>
    </message>
    <message>
        <source>Данные байты у всех существующих НПЦ равны &quot;00&quot;!</source>
        <translation>These bytes are &quot;00&quot; in every existing NPC!</translation>
    </message>
    <message>
        <source>Запись не существует</source>
        <translation>The record does not exist</translation>
    </message>
    <message>
        <source>Запись пустая</source>
        <translation>The record is empty</translation>
    </message>
</context>
<context>
    <name>Diagnostic</name>
    <message>
        <source>профиль %1</source>
        <translation>profile %1</translation>
    </message>
</context>
<context>
    <name>DialogueFile</name>
    <message>
        <source>Файл %1
%2 меньше чем %3 байт
Одна фраза имеет размер %3 байт</source>
        <translation>The file %1
%2 is smaller than %3 bytes
One phrase takes %3 bytes</translation>
    </message>
    <message>
        <source>Файл %1
%2 больше чем %3 байт
%4</source>
        <translation>The file %1
%2 is larger than %3 bytes
%4</translation>
    </message>
    <message>
        <source>%1
Фраза %2 содержит символы, которых нет в кодировке %3</source>
        <translation>%1
Phrase %2 holds characters that the encoding %3 does not have</translation>
    </message>
    <message>
        <source>Zelkor некоректный размер</source>
        <translation>Zelkor: wrong size</translation>
    </message>
</context>
<context>
    <name>DialogueInfo</name>
    <message>
        <source>Файл не открыт</source>
        <translation>No file open</translation>
    </message>
    <message>
        <source>Новый файл</source>
        <translation>New file</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Файл не сохранен</source>
        <translation>File not saved</translation>
    </message>
    <message>
        <source>Файл не найден</source>
        <translation>File not found</translation>
    </message>
    <message numerus="yes">
        <source>%n байт</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogueKind</name>
    <message>
        <source>(Тип: Диалоги НПЦ)</source>
        <translation>(Type: NPC dialogue)</translation>
    </message>
    <message>
        <source>Диалоги НПЦ</source>
        <translation>NPC dialogue</translation>
    </message>
    <message>
        <source>(всего может быть 143 [0-142] фразы по 480 байт)</source>
        <translation>(there can be 143 [0-142] phrases of 480 bytes in all)</translation>
    </message>
    <message>
        <source>(Диалоги НПЦ).EDT|*.EDT|все файлы|*.*</source>
        <translation>(NPC dialogue).EDT|*.EDT|all files|*.*</translation>
    </message>
    <message>
        <source>(Тип: Коментарии НПЦ)</source>
        <translation>(Type: NPC comments)</translation>
    </message>
    <message>
        <source>Комментарии НПЦ</source>
        <translation>NPC comments</translation>
    </message>
    <message>
        <source>(всего может быть 35 [0-34] фразы по 480 байт)</source>
        <translation>(there can be 35 [0-34] phrases of 480 bytes in all)</translation>
    </message>
    <message>
        <source>(Комметтарии НПЦ).EDT|*.EDT|все файлы|*.*</source>
        <translation>(NPC comments).EDT|*.EDT|all files|*.*</translation>
    </message>
    <message>
        <source>(Тип: Диалоги гражданских)</source>
        <translation>(Type: civilian dialogue)</translation>
    </message>
    <message>
        <source>Диалоги гражд-их</source>
        <translation>Civilian dialogue</translation>
    </message>
    <message>
        <source>(всего может быть 15 [0-14] фраз по 320 байт)</source>
        <translation>(there can be 15 [0-14] phrases of 320 bytes in all)</translation>
    </message>
    <message>
        <source>(Диалоги гражданских).EDT|*.EDT|все файлы|*.*</source>
        <translation>(Civilian dialogue).EDT|*.EDT|all files|*.*</translation>
    </message>
    <message>
        <source>ОТКРЫТИЕ (SPEECH).EDT ФАЙЛА...</source>
        <translation>OPENING A (SPEECH).EDT FILE...</translation>
    </message>
    <message>
        <source>Диалоги НПЦ (&lt;3номера&gt;.EDT)|*.edt|Гражд.(&lt;CIV+2н.&gt;.EDTили &lt;сектор&gt;.EDT)|*.edt|Комменнтарии НПЦ (&lt;D_+3номера&gt;.EDT)|*.edt</source>
        <translation>NPC dialogue (&lt;3 digits&gt;.EDT)|*.edt|Civilians (&lt;CIV+2 digits&gt;.EDT or sector name.EDT)|*.edt|NPC comments (&lt;D_+3 digits&gt;.EDT)|*.edt</translation>
    </message>
    <message>
        <source>СОХРАНИТЬ EDT ФАЙЛ КАК...</source>
        <translation>SAVE EDT FILE AS...</translation>
    </message>
</context>
<context>
    <name>DiffTexts</name>
    <message>
        <source>Запись %1</source>
        <translation>Record %1</translation>
    </message>
    <message>
        <source>Фраза %1</source>
        <translation>Phrase %1</translation>
    </message>
    <message>
        <source>байт %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>байты %1-%2</source>
        <translation>bytes %1-%2</translation>
    </message>
    <message>
        <source>Только в первом: %1</source>
        <translation>Only in the first: %1</translation>
    </message>
    <message>
        <source>Только во втором: %1</source>
        <translation>Only in the second: %1</translation>
    </message>
    <message>
        <source>Ошибка: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Формат файла: %1 → %2</source>
        <translation>File layout: %1 → %2</translation>
    </message>
    <message>
        <source>нет файла</source>
        <translation>no file</translation>
    </message>
    <message>
        <source>файл удалён</source>
        <translation>file deleted</translation>
    </message>
    <message>
        <source>файл изменён</source>
        <translation>file changed</translation>
    </message>
    <message>
        <source>Запись не существует</source>
        <translation>The record does not exist</translation>
    </message>
    <message>
        <source>Запись удалена полностью</source>
        <translation>Record deleted completely</translation>
    </message>
    <message>
        <source>Запись удалена стандартно</source>
        <translation>Record deleted the standard way</translation>
    </message>
    <message>
        <source>Запись изменена: %1</source>
        <translation>Record changed: %1</translation>
    </message>
    <message>
        <source>Запись исходная</source>
        <translation>Record as in the base</translation>
    </message>
    <message>
        <source>%1, %2 (%3): конфликт</source>
        <translation>%1, %2 (%3): conflict</translation>
    </message>
    <message>
        <source>%1: удалена с одной стороны и изменена с другой</source>
        <translation>%1: deleted on one side and changed on the other</translation>
    </message>
    <message>
        <source>Формат файла: разный с обеих сторон</source>
        <translation>File layout: different on both sides</translation>
    </message>
    <message>
        <source>Запись 50 не помещается в формат &quot;ja&quot; (49 записей)</source>
        <translation>Record 50 does not fit the &quot;ja&quot; layout (49 records)</translation>
    </message>
    <message>
        <source>%1: конфликт</source>
        <translation>%1: conflict</translation>
    </message>
    <message>
        <source>%1: кодировка файла-результата не может хранить эту фразу другого издания</source>
        <translation>%1: the encoding of the result file cannot hold this phrase of another edition</translation>
    </message>
    <message>
        <source>Файл удалён с одной стороны и изменён с другой</source>
        <translation>File deleted on one side and changed on the other</translation>
    </message>
    <message>
        <source>взято: %1</source>
        <translation>taken: %1</translation>
    </message>
    <message>
        <source>Файл %1 не NPC (*.npc) и не диалог (*.edt)</source>
        <translation>The file %1 is neither an NPC script (*.npc) nor a dialogue file (*.edt)</translation>
    </message>
    <message>
        <source>В папке %1 два файла с одним именем: %2 и %3</source>
        <translation>The folder %1 has two files of one name: %2 and %3</translation>
    </message>
    <message>
        <source>Файлы разного вида: %1 и %2</source>
        <translation>Files of different kinds: %1 and %2</translation>
    </message>
    <message>
        <source>Сравнивать можно два файла или две папки: %1 и %2</source>
        <translation>Only two files or two folders can be compared: %1 and %2</translation>
    </message>
    <message>
        <source>Сливать можно три файла или три папки</source>
        <translation>Only three files or three folders can be merged</translation>
    </message>
    <message>
        <source>Папка %1 не создаётся: %2</source>
        <translation>The folder %1 cannot be created: %2</translation>
    </message>
    <message>
        <source>Ошибка во время сохранения файла %1: %2</source>
        <translation>Error while saving the file %1: %2</translation>
    </message>
    <message>
        <source>%1: ошибка: %2</source>
        <translation>%1: error: %2</translation>
    </message>
    <message>
        <source>%1: удалён, не записан</source>
        <translation>%1: deleted, not written</translation>
    </message>
</context>
<context>
    <name>DryRun</name>
    <message>
        <source>запись №_%1</source>
        <translation>record №_%1</translation>
    </message>
    <message>
        <source>стандартная фраза №_%1</source>
        <translation>standard phrase №_%1</translation>
    </message>
    <message>
        <source>ничего не срабатывает</source>
        <translation>nothing fires</translation>
    </message>
    <message>
        <source>%1: %2 (подход %3)</source>
        <translation>%1: %2 (approach %3)</translation>
    </message>
    <message>
        <source>(пустая строка: не произносится)</source>
        <translation>(empty line: not spoken)</translation>
    </message>
    <message>
        <source>(нет в файле диалогов)</source>
        <translation>(not in the dialogue file)</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Фраза №_%1: %2</source>
        <translation>Phrase №_%1: %2</translation>
    </message>
    <message>
        <source>[в очереди] %1</source>
        <translation>[queued] %1</translation>
    </message>
    <message>
        <source>[сразу] %1</source>
        <translation>[at once] %1</translation>
    </message>
    <message>
        <source>Цепочка не кончается: пробный разговор остановлен</source>
        <translation>The chain does not end: the dry run was stopped</translation>
    </message>
    <message>
        <source>Пробный ра&amp;зговор...</source>
        <translation>&amp;Dry Run...</translation>
    </message>
</context>
<context>
    <name>EngineNames</name>
    <message>
        <source>%1: файл не читается</source>
        <translation>%1: the file cannot be read</translation>
    </message>
    <message>
        <source>%1: это не массив JSON</source>
        <translation>%1: not a JSON array</translation>
    </message>
    <message>
        <source>%1: запись %2 без %3 или internalName</source>
        <translation>%1: entry %2 without %3 or internalName</translation>
    </message>
    <message>
        <source>%1: запись %2: неверное значение %3 или internalName</source>
        <translation>%1: entry %2: invalid value of %3 or internalName</translation>
    </message>
    <message>
        <source>%1: имя %2 дано номерам %3 и %4</source>
        <translation>%1: the name %2 is given to numbers %3 and %4</translation>
    </message>
    <message>
        <source>%1: папка не найдена</source>
        <translation>%1: folder not found</translation>
    </message>
    <message>
        <source>%1: нет ни mercs-profile-info.json, ни файлов предметов</source>
        <translation>%1: neither mercs-profile-info.json nor item files</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>все файлы (*.*)</source>
        <translation>all files (*.*)</translation>
    </message>
    <message>
        <source>Buka: АВ</source>
        <translation>Buka: Russian JA2</translation>
    </message>
    <message>
        <source>ИЗМЕНЕНИЕ ФОРМАТА NPC ФАЙЛА</source>
        <translation>CHANGING THE LAYOUT OF AN NPC FILE</translation>
    </message>
    <message>
        <source>ОТКРЫТИЕ NPC ФАЙЛА</source>
        <translation>OPENING AN NPC FILE</translation>
    </message>
    <message>
        <source>ТЕКУЩИЙ ТИП NPC ФАЙЛА JA2:АВ (БУКА). СОХРАНИТЬ КАК...</source>
        <translation>CURRENT NPC FILE LAYOUT JA2: RUSSIAN (BUKA). SAVE AS...</translation>
    </message>
    <message>
        <source>ТЕКУЩИЙ ТИП NPC ФАЙЛА JA2:ENG., JA2UB:ENG. &amp; RUS. СОХРАНИТЬ КАК...</source>
        <translation>CURRENT NPC FILE LAYOUT JA2:ENG., JA2UB:ENG. &amp; RUS. SAVE AS...</translation>
    </message>
    <message>
        <source>СОХРАНИТЬ NPC ФАЙЛ КАК...</source>
        <translation>SAVE NPC FILE AS...</translation>
    </message>
    <message>
        <source>Все файлы</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Размер файла %1
меньше чем 1600 байт</source>
        <translation>The size of the file %1
is less than 1600 bytes</translation>
    </message>
    <message>
        <source>Размер файла %1
больше чем 1600 байт</source>
        <translation>The size of the file %1
is more than 1600 bytes</translation>
    </message>
</context>
<context>
    <name>FolderReader</name>
    <message>
        <source>Папка %1 не читается: %2</source>
        <translation>The folder %1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>%1: нужно целое число</source>
        <translation>%1: a whole number is needed</translation>
    </message>
    <message>
        <source>%1: %2 вне диапазона %3-%4</source>
        <translation>%1: %2 outside the range %3-%4</translation>
    </message>
    <message>
        <source>%1: ключ %2</source>
        <translation>%1: key %2</translation>
    </message>
    <message>
        <source>%1: нужно true или false</source>
        <translation>%1: true or false is needed</translation>
    </message>
    <message>
        <source>это не файл состояния пробного разговора</source>
        <translation>this is not a dry-run state file</translation>
    </message>
    <message>
        <source>quests: состояние квеста %1</source>
        <translation>quests: state of quest %1</translation>
    </message>
</context>
<context>
    <name>HelpInfo</name>
    <message>
        <source>Байты 01-02 (as Word) - Определяет как сработает запись.</source>
        <translation>Bytes 01-02 (as Word) - How the record fires.</translation>
    </message>
    <message>
        <source>Значение этого слова (2 байта) имеет три возможных значения: 0, 2, и 4.</source>
        <translation>This word (2 bytes) has three possible values: 0, 2 and 4.</translation>
    </message>
    <message>
        <source>&quot;00 00&quot; - Запись будет срабатывать всегда, без передачи на стандартные записи.</source>
        <translation>&quot;00 00&quot; - The record fires every time, without passing on to the standard records.</translation>
    </message>
    <message>
        <source>&quot;02 00&quot; - Запись сработает только один раз (во всей игре!) и в дальнейшем управление перейдет к стандартной записи. (Пример - НПЦ дает игроку квест)</source>
        <translation>&quot;02 00&quot; - The record fires only once (in the whole game!), and after that control passes to the standard record. (Example: the NPC gives the player a quest)</translation>
    </message>
    <message>
        <source>&quot;04 00&quot; - Запись сработает только один раз в день и до начала следующего дня управление перейдет к стандартной записи. (Пример - игрок оказал мед. помощь НПЦ)</source>
        <translation>&quot;04 00&quot; - The record fires only once a day, and until the next day begins control passes to the standard record. (Example: the player gave the NPC first aid)</translation>
    </message>
    <message>
        <source>В других случаях запись не сработает.</source>
        <translation>With any other value the record does not fire.</translation>
    </message>
    <message>
        <source>Байты 03-04 (as Word) - Код получаемого НПЦ предмета или код индивидуального условия.</source>
        <translation>Bytes 03-04 (as Word) - The item the NPC receives, or an NPC&apos;s own condition.</translation>
    </message>
    <message>
        <source>Код предмета, который должен быть у НПЦ (НПЦ получил его от игрока или от другого НПЦ), или код индивидуального условия, которое НПЦ начинает или продолжает.</source>
        <translation>The code of an item the NPC must hold (received from the player or from another NPC), or the code of an NPC&apos;s own condition that the NPC starts or continues.</translation>
    </message>
    <message>
        <source>&quot;00 00&quot; - Запись не проверяет наличия предметов у НПЦ.</source>
        <translation>&quot;00 00&quot; - The record does not check whether the NPC holds an item.</translation>
    </message>
    <message>
        <source>Значения от 1 до 350 - код предмета (список предметов - меню &quot;Коды Предметов&quot;).</source>
        <translation>Values 1 to 350 - an item code (the list of items: menu &quot;Item Codes&quot;).</translation>
    </message>
    <message>
        <source>Значения больше 350 - код индивидуального условия НПЦ.</source>
        <translation>Values above 350 - the code of an NPC&apos;s own condition.</translation>
    </message>
    <message>
        <source>Байты 05-06 (as Word) - Номер триггера.</source>
        <translation>Bytes 05-06 (as Word) - Fact number.</translation>
    </message>
    <message>
        <source>Номер триггера (0-499), который уже должен иметь значение TRUE, чтобы запись сработала (в начале игры все триггеры имеют значение FALSE).</source>
        <translation>The number of a fact (0-499) that must already be TRUE for the record to fire (at the start of the game every fact is FALSE).</translation>
    </message>
    <message>
        <source>Если байты имеют значение &quot;FF FF&quot;, то запись не проверяет триггеры на логическое условие TRUE.</source>
        <translation>If the bytes are &quot;FF FF&quot;, the record checks no fact for TRUE.</translation>
    </message>
    <message>
        <source>Байты 07-08 (as Word) - Номер триггера.</source>
        <translation>Bytes 07-08 (as Word) - Fact number.</translation>
    </message>
    <message>
        <source>Номер триггера (0-499), который должен иметь значение FALSE, чтобы запись сработала.</source>
        <translation>The number of a fact (0-499) that must be FALSE for the record to fire.</translation>
    </message>
    <message>
        <source>Если байты имеют значение &quot;FF FF&quot;, то запись не проверяет триггеры на логическое условие FALSE.</source>
        <translation>If the bytes are &quot;FF FF&quot;, the record checks no fact for FALSE.</translation>
    </message>
    <message>
        <source>Байт 09 (as Byte) - Номер уже принятого игроком квеста.</source>
        <translation>Byte 09 (as Byte) - A quest the player has already received.</translation>
    </message>
    <message>
        <source>Номер квеста, который игрок уже должен был получить (квест может быть показан в журнале или скрыт).</source>
        <translation>The number of a quest the player must already have received (the quest may be shown in the log or hidden).</translation>
    </message>
    <message>
        <source>Список квестов - меню &quot;Коды Принемаемых квестов&quot;.</source>
        <translation>The list of quests: menu &quot;Accepted Quest Codes&quot;.</translation>
    </message>
    <message>
        <source>Если байт имеет значение &quot;FF&quot;, то запись не проверяет получение квестов игроком.</source>
        <translation>If the byte is &quot;FF&quot;, the record does not check for a quest received by the player.</translation>
    </message>
    <message>
        <source>Байт 10 (as Byte) - Первый день.</source>
        <translation>Byte 10 (as Byte) - First day.</translation>
    </message>
    <message>
        <source>День игры, начиная с которого запись может сработать.</source>
        <translation>The day of the game from which on the record can fire.</translation>
    </message>
    <message>
        <source>&quot;00&quot; - Запись может сработать с начала игры.</source>
        <translation>&quot;00&quot; - The record can fire from the start of the game.</translation>
    </message>
    <message>
        <source>Если байт имеет значение &quot;FF&quot;, то запись не сработает никогда.</source>
        <translation>If the byte is &quot;FF&quot;, the record never fires.</translation>
    </message>
    <message>
        <source>Байт 11 (as Byte) - Последний день.</source>
        <translation>Byte 11 (as Byte) - Last day.</translation>
    </message>
    <message>
        <source>Последний день игры, в который запись еще может сработать (он должен быть больше первого дня, байт 10).</source>
        <translation>The last day of the game on which the record can still fire (it must be greater than the first day, byte 10).</translation>
    </message>
    <message>
        <source>Если байт имеет значение &quot;FF&quot;, то ограничения по дням нет.</source>
        <translation>If the byte is &quot;FF&quot;, there is no limit by days.</translation>
    </message>
    <message>
        <source>Байт 12 (as Byte) - Код воздействия.</source>
        <translation>Byte 12 (as Byte) - Approach code.</translation>
    </message>
    <message>
        <source>Код воздействия игрока на НПЦ: игрок говорит, угрожает, нанимает, передает предмет и т. д. (список - меню &quot;Коды Воздействий&quot;).</source>
        <translation>How the player approaches the NPC: talks, threatens, recruits, gives an item and so on (the list: menu &quot;Approach Codes&quot;).</translation>
    </message>
    <message>
        <source>Байт 13 (as Byte) - Уровень лидерства.</source>
        <translation>Byte 13 (as Byte) - Leadership.</translation>
    </message>
    <message>
        <source>Наименьший уровень лидерства наемника, который говорит с НПЦ, при котором запись сработает (от 1 до 100).</source>
        <translation>The least leadership of the mercenary talking to the NPC with which the record fires (1 to 100).</translation>
    </message>
    <message>
        <source>&quot;00&quot; - Уровень лидерства не проверяется (так бывает в записях, где НПЦ сам начинает разговор, и в стандартных ответах).</source>
        <translation>&quot;00&quot; - Leadership is not checked (as in records where the NPC starts the talk, and in the standard answers).</translation>
    </message>
    <message>
        <source>Значения больше 100 (&quot;64&quot; в Hex) не допускаются.</source>
        <translation>Values above 100 (&quot;64&quot; in Hex) are not allowed.</translation>
    </message>
    <message>
        <source>Байт 14 (as Byte) - Номер мессаги.</source>
        <translation>Byte 14 (as Byte) - Phrase number.</translation>
    </message>
    <message>
        <source>Номер фразы, которую скажет НПЦ, при соблюдении всех предыдущих условий.</source>
        <translation>The number of the phrase the NPC says when all the conditions before are met.</translation>
    </message>
    <message>
        <source>Если игра не найдет WAV-файл с таким номером то возникнет фатальная ошибка с выводом сообщения о не ненайденной фразе ( &lt;№_xxx&gt; и &lt;# ID-НПЦ&gt;) и аварийное завершение игры.</source>
        <translation>If the game finds no WAV file with this number, a fatal error reports the missing phrase ( &lt;№_xxx&gt; and &lt;# NPC ID&gt;) and the game stops.</translation>
    </message>
    <message>
        <source>Если байт имеет значение &quot;FF&quot;, то НПЦ ничего не скажет при срабатывании данной записи.</source>
        <translation>If the byte is &quot;FF&quot;, the NPC says nothing when this record fires.</translation>
    </message>
    <message>
        <source>Байт 15 (as Byte) - Кол-во мессаг.</source>
        <translation>Byte 15 (as Byte) - Number of phrases.</translation>
    </message>
    <message>
        <source>Количество фраз, которые НПЦ скажет одну за другой, начиная с фразы байта 14.</source>
        <translation>How many phrases the NPC says one after another, starting with the phrase of byte 14.</translation>
    </message>
    <message>
        <source>Обычно этот байт равен &quot;01&quot; - НПЦ скажет одну фразу.</source>
        <translation>Usually this byte is &quot;01&quot; - the NPC says one phrase.</translation>
    </message>
    <message>
        <source>Если байт 14 имеет значение &quot;FF&quot; (НПЦ ничего не скажет), то этот байт должен быть равен &quot;01&quot;.</source>
        <translation>If byte 14 is &quot;FF&quot; (the NPC says nothing), this byte must be &quot;01&quot;.</translation>
    </message>
    <message>
        <source>Последняя сказанная фраза не может иметь номер больше 142: в файле (speech).edt может быть максимум 143 фразы.</source>
        <translation>The last phrase said cannot have a number above 142: a (speech).edt file holds at most 143 phrases.</translation>
    </message>
    <message>
        <source>Байт 16 (as Byte) - Номер принимаемого игроком квеста.</source>
        <translation>Byte 16 (as Byte) - The quest the player receives.</translation>
    </message>
    <message>
        <source>Номер квеста, который игрок получает при соблюдении всех условий записи.</source>
        <translation>The number of the quest the player receives when all conditions of the record are met.</translation>
    </message>
    <message>
        <source>Если байт имеет значение &quot;FF&quot;, то запись не дает квестов.</source>
        <translation>If the byte is &quot;FF&quot;, the record gives no quest.</translation>
    </message>
    <message>
        <source>Байт 17 (as Byte) - Номер завершенного квеста.</source>
        <translation>Byte 17 (as Byte) - The quest completed.</translation>
    </message>
    <message>
        <source>Номер квеста, который закрывает НПЦ (в журнале появится запись о выполнении; список - меню &quot;Коды Завершенных квестов&quot;).</source>
        <translation>The number of the quest the NPC completes (the log shows it as done; the list: menu &quot;Completed Quest Codes&quot;).</translation>
    </message>
    <message>
        <source>Если байт имеет значение &quot;FF&quot;, то запись не закрывает квестов.</source>
        <translation>If the byte is &quot;FF&quot;, the record completes no quest.</translation>
    </message>
    <message>
        <source>Байт 18 (as Byte) - Номер НПЦ.</source>
        <translation>Byte 18 (as Byte) - NPC number.</translation>
    </message>
    <message>
        <source>Номер НПЦ (0-169), к записям которого переходит управление.</source>
        <translation>The number of the NPC (0-169) to whose records control passes.</translation>
    </message>
    <message>
        <source>Так несколько записей, в том числе записи разных НПЦ, связываются в одно действие, например в диалог.</source>
        <translation>This is how several records, those of different NPCs too, are chained into one action, a dialogue for example.</translation>
    </message>
    <message>
        <source>Если управление никуда не передается, то данный байт имеет значение &quot;FF&quot;.</source>
        <translation>If control passes nowhere, this byte is &quot;FF&quot;.</translation>
    </message>
    <message>
        <source>Байт 19 (as Byte) - Номер записи.</source>
        <translation>Byte 19 (as Byte) - Record number.</translation>
    </message>
    <message>
        <source>Этот байт определяет номер записи, на которую передается управление. (! первая запись в файле имеет номер 0, в этой программе записи считаются от 1). </source>
        <translation>This byte is the number of the record control passes to. (! the first record in the file has number 0; this program counts records from 1). </translation>
    </message>
    <message>
        <source>Байт 20 (as Byte) - Не используется.</source>
        <translation>Byte 20 (as Byte) - Not used.</translation>
    </message>
    <message>
        <source>Этот байт игрой не используется; у всех существующих НПЦ он равен &quot;00&quot;.</source>
        <translation>The game does not use this byte; in every existing NPC it is &quot;00&quot;.</translation>
    </message>
    <message>
        <source>Байты 21-22 (as Word) - Номер триггера.</source>
        <translation>Bytes 21-22 (as Word) - Fact number.</translation>
    </message>
    <message>
        <source>Номер триггера (0-499), который будет переведен в значение TRUE при соблюдении всех условий записи.</source>
        <translation>The number of a fact (0-499) that is set to TRUE when all conditions of the record are met.</translation>
    </message>
    <message>
        <source>Игра и сама устанавливает и сбрасывает большинство триггеров каждый день или при входе в сектор и выходе из него.</source>
        <translation>The game itself sets and clears most facts every day or on entering and leaving a sector.</translation>
    </message>
    <message>
        <source>Если байты имеют значение &quot;FF FF&quot;, то запись не переводит триггеры в значение TRUE.</source>
        <translation>If the bytes are &quot;FF FF&quot;, the record sets no fact to TRUE.</translation>
    </message>
    <message>
        <source>Байты 23-24 (as Word) - Код получаемого игроком предмета или код индивидуального условия НПЦ.</source>
        <translation>Bytes 23-24 (as Word) - The item the player receives, or an NPC&apos;s own condition.</translation>
    </message>
    <message>
        <source>Код предмета, который НПЦ передаст игроку при соблюдении условий байтов 01-22 (предмет должен быть в инвентаре НПЦ), или код индивидуального условия, которое НПЦ завершает или продолжает.</source>
        <translation>The code of an item the NPC gives the player when the conditions of bytes 01-22 are met (the item must be in the NPC&apos;s inventory), or the code of an NPC&apos;s own condition that the NPC ends or continues.</translation>
    </message>
    <message>
        <source>&quot;00 00&quot; - НПЦ не передает игроку никаких предметов.</source>
        <translation>&quot;00 00&quot; - The NPC gives the player no item.</translation>
    </message>
    <message>
        <source>Байты 25-26 (as Word) - Координаты</source>
        <translation>Bytes 25-26 (as Word) - Grid number</translation>
    </message>
    <message>
        <source>Номер клетки карты (grid number), в которую переместится НПЦ при соблюдении всех условий записи.</source>
        <translation>The map cell (grid number) the NPC moves to when all conditions of the record are met.</translation>
    </message>
    <message>
        <source>Если байты имеют значение &quot;FF FF&quot;, то НПЦ никуда не перемещается.</source>
        <translation>If the bytes are &quot;FF FF&quot;, the NPC does not move.</translation>
    </message>
    <message>
        <source>Байты 27-28 (as Word) - Код реакции.</source>
        <translation>Bytes 27-28 (as Word) - Reaction code.</translation>
    </message>
    <message>
        <source>Код немедленной реакции НПЦ, стандартной или индивидуальной (список - меню &quot;Коды Реакций&quot;).</source>
        <translation>The code of the NPC&apos;s immediate reaction, a standard or an NPC&apos;s own one (the list: menu &quot;Reaction Codes&quot;).</translation>
    </message>
    <message>
        <source>Байты 29-32 (as Bytes) - Не используются.</source>
        <translation>Bytes 29-32 (as Bytes) - Not used.</translation>
    </message>
    <message>
        <source>Эти байты игрой не используются; у всех существующих НПЦ они равны &quot;00 00 00 00&quot;.</source>
        <translation>The game does not use these bytes; in every existing NPC they are &quot;00 00 00 00&quot;.</translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>после значения лишние знаки</source>
        <translation>extra characters after the value</translation>
    </message>
    <message>
        <source>строка %1, знак %2: %3</source>
        <translation>line %1, character %2: %3</translation>
    </message>
    <message>
        <source>комментарий /* не закрыт</source>
        <translation>comment /* not closed</translation>
    </message>
    <message>
        <source>неизвестное слово</source>
        <translation>unknown word</translation>
    </message>
    <message>
        <source>файл кончился раньше значения</source>
        <translation>the file ended before the value</translation>
    </message>
    <message>
        <source>слишком глубокая вложенность</source>
        <translation>nesting too deep</translation>
    </message>
    <message>
        <source>ожидается ключ в кавычках</source>
        <translation>a key in quotes expected</translation>
    </message>
    <message>
        <source>после ключа ожидается двоеточие</source>
        <translation>a colon expected after the key</translation>
    </message>
    <message>
        <source>ожидается запятая или }</source>
        <translation>a comma or } expected</translation>
    </message>
    <message>
        <source>ожидается запятая или ]</source>
        <translation>a comma or ] expected</translation>
    </message>
    <message>
        <source>неполная \u-последовательность</source>
        <translation>incomplete \u sequence</translation>
    </message>
    <message>
        <source>неверная \u-последовательность</source>
        <translation>invalid \u sequence</translation>
    </message>
    <message>
        <source>в строке байты, которые не являются текстом UTF-8</source>
        <translation>the string holds bytes that are not UTF-8 text</translation>
    </message>
    <message>
        <source>строка не закрыта</source>
        <translation>string not closed</translation>
    </message>
    <message>
        <source>управляющий знак внутри строки</source>
        <translation>a control character inside a string</translation>
    </message>
    <message>
        <source>половина суррогатной пары</source>
        <translation>half of a surrogate pair</translation>
    </message>
    <message>
        <source>неизвестная escape-последовательность</source>
        <translation>unknown escape sequence</translation>
    </message>
    <message>
        <source>ожидается значение</source>
        <translation>a value expected</translation>
    </message>
    <message>
        <source>неверное число</source>
        <translation>invalid number</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Русский</source>
        <comment>the name of the language of this translation, in that language</comment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Zelkor — справка</source>
        <translation>Zelkor — manual</translation>
    </message>
    <message>
        <source>Поля записи</source>
        <translation>Fields of a record</translation>
    </message>
    <message>
        <source>Те же тексты показывает панель справки под ячейками.</source>
        <translation>The help pane under the cells shows the same texts.</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Клавиша</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Что делает</source>
        <translation>What it does</translation>
    </message>
    <message>
        <source>Для чего Zelkor</source>
        <translation>What Zelkor is for</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zelkor — редактор файлов сценариев НПЦ (&lt;code&gt;*.npc&lt;/code&gt;) и файлов диалогов (&lt;code&gt;*.EDT&lt;/code&gt;) игры Jagged Alliance 2 и дополнения Unfinished Business. Файл сценария всегда занимает 1600 байт: 50 записей по 32 байта (английская JA2 и UB) или маркер, 49 записей и хвост из 28 байт (издание «Агония власти» от Буки). Каждая запись — правило: условия (предмет у НПЦ, триггеры, квест, дни, действие игрока, лидерство) и следствия (фразы, квесты, триггер, предмет, перемещение, реакция, передача управления).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zelkor is an editor of the NPC script files (&lt;code&gt;*.npc&lt;/code&gt;) and the dialogue files (&lt;code&gt;*.EDT&lt;/code&gt;) of Jagged Alliance 2 and its add-on Unfinished Business. A script file is always 1600 bytes long: 50 records of 32 bytes (the English JA2 and UB), or a marker, 49 records and a tail of 28 bytes (the Russian edition by Buka). Each record is a rule: conditions (an item the NPC holds, facts, a quest, days, the player&apos;s approach, leadership) and consequences (phrases, quests, a fact, an item, a move, a reaction, control passed on).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Окно программы</source>
        <translation>The program&apos;s window</translation>
    </message>
    <message>
        <source>&lt;p&gt;Вверху — 32 ячейки байтов текущей записи и ползунок выбора записи. Под ячейками — описание поля под указателем мыши с предупреждениями о значениях, которые не могут работать, и справка по полю. Двойной щелчок по ячейке открывает редактор значения. Строка состояния показывает путь к файлу, имя НПЦ и позицию (запись:байт). Внизу — панель диалогов с текстом фразы, кнопками перехода и строкой состояния файла диалога.&lt;/p&gt;&lt;p&gt;Меню «Файл» открывает, создает и сохраняет файлы сценариев, а «Экспорт в JSON движка...» и «Импорт из JSON движка...» переводят открытый сценарий в JSON открытого движка и обратно. Меню «Запись» переходит между записями, копирует, вставляет и удаляет их, «Инструменты» меняют формат файла, открывают параметры, «Перекрёстные ссылки...», «Сравнить с файлом...» и «Пробный разговор...», «Коды» показывают таблицы кодов игры.&lt;/p&gt;</source>
        <translation>&lt;p&gt;At the top are the 32 byte cells of the current record and the slider that chooses the record. Under the cells: the description of the field under the mouse pointer, with warnings about values that cannot work, and the help on the field. A double click on a cell opens the value editor. The status bar shows the file&apos;s path, the NPC&apos;s name and the position (record:byte). At the bottom is the dialogue pane with the phrase&apos;s text, the buttons to move between phrases and the status bar of the dialogue file.&lt;/p&gt;&lt;p&gt;The menu “File” opens, creates and saves script files, and “Export to Engine JSON...” and “Import from Engine JSON...” turn the open script into the JSON of the open-source engine and back. The menu “Record” moves between records, copies, pastes and deletes them; “Tools” changes the file&apos;s layout and opens the options, “Cross-references...”, “Compare with file...” and “Dry run...”; “Codes” shows the game&apos;s code tables.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>открыть файл сценария</source>
        <translation>open a script file</translation>
    </message>
    <message>
        <source>создать файл сценария</source>
        <translation>create a script file</translation>
    </message>
    <message>
        <source>сохранить</source>
        <translation>save</translation>
    </message>
    <message>
        <source>сохранить как</source>
        <translation>save as</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>exit</translation>
    </message>
    <message>
        <source>первая и последняя запись</source>
        <translation>first and last record</translation>
    </message>
    <message>
        <source>следующая и предыдущая запись; с Ctrl — на 5 записей</source>
        <translation>next and previous record; with Ctrl, 5 records at a time</translation>
    </message>
    <message>
        <source>копировать и вставить запись</source>
        <translation>copy and paste a record</translation>
    </message>
    <message>
        <source>удалить запись стандартно</source>
        <translation>delete a record the standard way</translation>
    </message>
    <message>
        <source>удалить запись полностью</source>
        <translation>delete a record completely</translation>
    </message>
    <message>
        <source>редактировать значение текущего байта</source>
        <translation>edit the value of the current byte</translation>
    </message>
    <message>
        <source>выбрать и изменить тип файла</source>
        <translation>choose and change the file&apos;s layout</translation>
    </message>
    <message>
        <source>тип текущего файла</source>
        <translation>layout of the current file</translation>
    </message>
    <message>
        <source>параметры</source>
        <translation>options</translation>
    </message>
    <message>
        <source>перекрёстные ссылки папки мода</source>
        <translation>cross-references of the mod folder</translation>
    </message>
    <message>
        <source>пробный разговор</source>
        <translation>dry run of a conversation</translation>
    </message>
    <message>
        <source>отменить изменение (и перенос значений из сравниваемого файла)</source>
        <translation>undo a change (and values taken from the compared file)</translation>
    </message>
    <message>
        <source>повторить отмененное изменение</source>
        <translation>redo an undone change</translation>
    </message>
    <message>
        <source>коды реакций и воздействий</source>
        <translation>reaction and approach codes</translation>
    </message>
    <message>
        <source>коды триггеров, имена, предметы, принимаемые и завершенные квесты</source>
        <translation>fact codes, names, items, accepted and completed quests</translation>
    </message>
    <message>
        <source>эта справка</source>
        <translation>this manual</translation>
    </message>
    <message>
        <source>сведения о файле диалога</source>
        <translation>information on the dialogue file</translation>
    </message>
    <message>
        <source>сохранить файл диалога под другим именем</source>
        <translation>save the dialogue file under another name</translation>
    </message>
    <message>
        <source>меню фона, шрифта и кодировки текста фразы</source>
        <translation>menu of the phrase text&apos;s background, font and encoding</translation>
    </message>
    <message>
        <source>первая и последняя фраза</source>
        <translation>first and last phrase</translation>
    </message>
    <message>
        <source>предыдущая и следующая фраза</source>
        <translation>previous and next phrase</translation>
    </message>
    <message>
        <source>первая и последняя непустая фраза</source>
        <translation>first and last non-empty phrase</translation>
    </message>
    <message>
        <source>Панель диалогов</source>
        <translation>The dialogue pane</translation>
    </message>
    <message>
        <source>&lt;p&gt;Панель открывает, создает и сохраняет файлы диалогов трех видов: диалог НПЦ (143 фразы), комментарии НПЦ (35) и диалог гражданских (15). Открыв файл сценария, программа может сама загрузить файл диалога с тем же именем. При наведении на байт 14 панель показывает фразу, которую скажет НПЦ. Из файла диалога НПЦ можно получить текстовый листинг с комментариями (по умолчанию &lt;code&gt;Quotes.txt&lt;/code&gt;).&lt;/p&gt;&lt;p&gt;Фразы хранятся в одной из трех кодировок: &lt;b&gt;RU 1251&lt;/b&gt; — русское издание (коды Windows-1251), &lt;b&gt;Unicode&lt;/b&gt; — английское, немецкое, французское, китайское, корейское и другие, &lt;b&gt;PL&lt;/b&gt; — польское издание с буквами в искаженном игрой виде. Открывая файл, программа определяет кодировку по его байтам и показывает ее рядом с номером фразы; изменить ее можно в пункте «Кодировка текста» меню текста фразы (Ctrl+F3). Новые файлы создаются в последней выбранной там кодировке.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The pane opens, creates and saves dialogue files of three kinds: NPC dialogue (143 phrases), NPC comments (35) and civilian dialogue (15). Having opened a script file, the program can load the dialogue file of the same name by itself. When the pointer rests on byte 14, the pane shows the phrase the NPC will say. Of an NPC dialogue file a commented text listing can be made (&lt;code&gt;Quotes.txt&lt;/code&gt; by default).&lt;/p&gt;&lt;p&gt;Phrases are stored in one of three encodings: &lt;b&gt;RU 1251&lt;/b&gt;, the Russian edition (Windows-1251 codes); &lt;b&gt;Unicode&lt;/b&gt;, the English, German, French, Chinese, Korean and other editions; &lt;b&gt;PL&lt;/b&gt;, the Polish edition, with its letters in the form the game garbles them into. Opening a file, the program tells the encoding from its bytes and shows it beside the phrase number; it can be changed under “Text encoding” in the menu of the phrase text (Ctrl+F3). New files are created in the encoding last chosen there.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Сравнение с файлом</source>
        <translation>Comparing with a file</translation>
    </message>
    <message>
        <source>&lt;p&gt;«Инструменты» → «Сравнить с файлом...» сравнивает открытый файл сценария с другим файлом сценария, а файл диалога панели — с другим файлом &lt;code&gt;.EDT&lt;/code&gt;: таблица различающихся записей и полей (или фраз) с обоими значениями и описаниями, фильтр, двойной щелчок показывает запись и поле в главном окне. «Взять из другого файла» переносит значения другого файла в открытый — для выбранных строк или для всех показанных, одним изменением, которое отменяет Ctrl+Z.&lt;/p&gt;</source>
        <translation>&lt;p&gt;“Tools” → “Compare with file...” compares the open script file with another script file, and the pane&apos;s dialogue file with another &lt;code&gt;.EDT&lt;/code&gt; file: a table of the differing records and fields (or phrases) with both values and descriptions, a filter, and a double click that shows the record and field in the main window. “Take from the other file” copies the other file&apos;s values into the open one, for the selected rows or for all rows shown, as one change that Ctrl+Z undoes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Перекрёстные ссылки</source>
        <translation>Cross-references</translation>
    </message>
    <message>
        <source>&lt;p&gt;«Инструменты» → «Перекрёстные ссылки...» (Ctrl+R) показывает всю папку мода, в которой лежит открытый файл: кто устанавливает и проверяет каждый триггер, кто дает, требует и закрывает каждый квест, у кого должен быть и кто передает игроку каждый предмет, кому передает управление текущая запись и кто передает его ей, какие фразы она говорит, а также все проблемы папки (то же, что &lt;code&gt;zelkor-tool check&lt;/code&gt;). Фильтр сужает список, двойной щелчок показывает запись в главном окне, «Сохранить рисунок...» записывает цепочки в SVG или PNG.&lt;/p&gt;</source>
        <translation>&lt;p&gt;“Tools” → “Cross-references...” (Ctrl+R) shows the whole mod folder the open file lies in: who sets and checks each fact, who gives, needs and completes each quest, who must hold and who hands each item to the player, whom the current record passes control to and who passes it to the record, which phrases it says, and every problem of the folder (the same as &lt;code&gt;zelkor-tool check&lt;/code&gt;). The filter narrows the list, a double click shows the record in the main window, and “Save picture...” writes the chains as SVG or PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Пробный разговор</source>
        <translation>Dry run</translation>
    </message>
    <message>
        <source>&lt;p&gt;«Инструменты» → «Пробный разговор...» (Ctrl+T) отвечает без запуска игры, что сделает НПЦ. Слева — состояние игры: подход, день, желание говорить, предмет, список триггеров с поиском (триггеры, которые игра вычисляет сама, отмечены) и состояние каждого квеста. Справа — сработавшая запись или стандартная фраза, фразы так, как их скажет НПЦ, все следствия по порядку и цепочка переданных записей деревом; двойной щелчок показывает запись в главном окне. «Почему не срабатывает?» называет первое условие, которое не дает сработать записи, показанной в главном окне. «Сохранить состояние...» и «Загрузить состояние...» записывают и читают состояние в небольшой файл JSON; его читает и &lt;code&gt;zelkor-tool simulate --state&lt;/code&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;“Tools” → “Dry run...” (Ctrl+T) tells, without starting the game, what the NPC will do. On the left is the game state: the approach, the day, the desire to talk, the item, the list of facts with a search (the facts the game works out by itself are marked) and the state of each quest. On the right: the record that fires or the standard phrase, the phrases as the NPC will say them, every consequence in order, and the chain of records control passes to, as a tree; a double click shows the record in the main window. “Why does it not fire?” names the first condition that keeps the record shown in the main window from firing. “Save state...” and “Load state...” write and read the state as a small JSON file, which &lt;code&gt;zelkor-tool simulate --state&lt;/code&gt; reads too.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>JSON движка</source>
        <translation>Engine JSON</translation>
    </message>
    <message>
        <source>&lt;p&gt;«Файл» → «Экспорт в JSON движка...» записывает открытый сценарий в форме JSON открытого движка (&lt;code&gt;script-records-NPCs.json&lt;/code&gt;), «Импорт из JSON движка...» читает записи выбранного профиля из такого файла; файл с ошибкой не читается, а ошибка называется с профилем, номером и ключом.&lt;/p&gt;</source>
        <translation>&lt;p&gt;“File” → “Export to Engine JSON...” writes the open script in the JSON form of the open-source engine (&lt;code&gt;script-records-NPCs.json&lt;/code&gt;); “Import from Engine JSON...” reads the records of the chosen profile from such a file. A file with a fault is not read, and the fault is named with its profile, index and key.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&lt;p&gt;Окно «Параметры» (Ctrl+P) включает всплывающие подсказки, анимацию закрытия окон, вопрос перед заменой файлов списков, показ фразы по байту 14, запоминание пути к файлам диалогов и их автозагрузку, а также связывает файлы &lt;code&gt;.npc&lt;/code&gt; с программой и извлекает таблицы кодов в файлы списков, которые можно править.&lt;/p&gt;&lt;p&gt;Настройки хранятся в &lt;code&gt;Zelkor.ini&lt;/code&gt;: у переносной копии — рядом с программой, у установленной — в папке настроек пользователя (&lt;code&gt;~/.config/Zelkor&lt;/code&gt;); файлы списков — в &lt;code&gt;~/.local/share/Zelkor&lt;/code&gt;. Переменная &lt;code&gt;ZELKOR_HOME&lt;/code&gt; задает одну папку для всего.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The “Options” window (Ctrl+P) switches pop-up hints, the animation of closing windows, the question before list files are replaced, showing the phrase of byte 14, remembering the path of dialogue files and loading them by themselves; it also associates &lt;code&gt;.npc&lt;/code&gt; files with the program and extracts the code tables into list files that can be edited.&lt;/p&gt;&lt;p&gt;The settings are kept in &lt;code&gt;Zelkor.ini&lt;/code&gt;: for a portable copy beside the program, for an installed one in the user&apos;s settings folder (&lt;code&gt;~/.config/Zelkor&lt;/code&gt;); the list files in &lt;code&gt;~/.local/share/Zelkor&lt;/code&gt;. The variable &lt;code&gt;ZELKOR_HOME&lt;/code&gt; names one folder for everything.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Спутник редактора для командной строки на том же ядре. Он пишет в UTF-8, ошибки — в поток ошибок с ненулевым кодом выхода; у каждой команды есть &lt;code&gt;--help&lt;/code&gt;. Параметр &lt;code&gt;--edition auto|russian|unicode|polish&lt;/code&gt; задает кодировку текста файлов диалогов (&lt;code&gt;auto&lt;/code&gt; — по байтам файла), &lt;code&gt;--lists ПАПКА&lt;/code&gt; — папку файлов списков (по умолчанию та же, что у редактора). Подробно: &lt;code&gt;zelkor-tool --help&lt;/code&gt; и &lt;code&gt;man zelkor-tool&lt;/code&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The editor&apos;s command-line companion, on the same core. It writes UTF-8, and errors to standard error with a non-zero exit status; every command has &lt;code&gt;--help&lt;/code&gt;. The option &lt;code&gt;--edition auto|russian|unicode|polish&lt;/code&gt; gives the text encoding of dialogue files (&lt;code&gt;auto&lt;/code&gt;: from the file&apos;s bytes), &lt;code&gt;--lists DIR&lt;/code&gt; the folder of the list files (by default the editor&apos;s). In detail: &lt;code&gt;zelkor-tool --help&lt;/code&gt; and &lt;code&gt;man zelkor-tool&lt;/code&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>info ФАЙЛ.npc [--json]</source>
        <translation>info FILE.npc [--json]</translation>
    </message>
    <message>
        <source>формат (&lt;code&gt;ub&lt;/code&gt;/&lt;code&gt;ja&lt;/code&gt;), число записей и тип файла сценария</source>
        <translation>layout (&lt;code&gt;ub&lt;/code&gt;/&lt;code&gt;ja&lt;/code&gt;), number of records and type of a script file</translation>
    </message>
    <message>
        <source>describe ФАЙЛ.npc [--record N] [--json] [--lists ПАПКА]</source>
        <translation>describe FILE.npc [--record N] [--json] [--lists DIR]</translation>
    </message>
    <message>
        <source>каждое поле каждой записи (или записи N): позиция, подпись, значение, описание, предупреждение</source>
        <translation>every field of every record (or of record N): position, caption, value, description, warning</translation>
    </message>
    <message>
        <source>describe --hex HEX64 [--layout ub|ja] [--json]</source>
        <translation>describe --hex HEX64 [--layout ub|ja] [--json]</translation>
    </message>
    <message>
        <source>то же для одной записи, заданной 64 шестнадцатеричными цифрами</source>
        <translation>the same for one record given as 64 hexadecimal digits</translation>
    </message>
    <message>
        <source>lint ПУТЬ... [--lists ПАПКА]</source>
        <translation>lint PATH... [--lists DIR]</translation>
    </message>
    <message>
        <source>все предупреждения непустых записей; в папках ищутся файлы &lt;code&gt;*.npc&lt;/code&gt; в любом регистре; код выхода 1, если предупреждения есть, 2 — если файл не прочитан</source>
        <translation>every warning of the non-empty records; folders are searched for &lt;code&gt;*.npc&lt;/code&gt; files in any letter case; exit status 1 when there are warnings, 2 when a file could not be read</translation>
    </message>
    <message>
        <source>convert ИЗ В [--to ub|ja]</source>
        <translation>convert IN OUT [--to ub|ja]</translation>
    </message>
    <message>
        <source>переводит файл сценария в другой формат (по умолчанию — в противоположный); файл назначения не остается пустым или недописанным</source>
        <translation>converts a script file to another layout (by default to the other one); the target file is never left empty or half-written</translation>
    </message>
    <message>
        <source>codes ВИД [--lists ПАПКА]</source>
        <translation>codes KIND [--lists DIR]</translation>
    </message>
    <message>
        <source>таблица кодов одного вида (&lt;code&gt;N&lt;/code&gt;, &lt;code&gt;T&lt;/code&gt;, &lt;code&gt;I&lt;/code&gt;, &lt;code&gt;Qi&lt;/code&gt;, &lt;code&gt;Qo&lt;/code&gt;, &lt;code&gt;A&lt;/code&gt;, &lt;code&gt;R&lt;/code&gt;)</source>
        <translation>the code table of one kind (&lt;code&gt;N&lt;/code&gt;, &lt;code&gt;T&lt;/code&gt;, &lt;code&gt;I&lt;/code&gt;, &lt;code&gt;Qi&lt;/code&gt;, &lt;code&gt;Qo&lt;/code&gt;, &lt;code&gt;A&lt;/code&gt;, &lt;code&gt;R&lt;/code&gt;)</translation>
    </message>
    <message>
        <source>extract ВИД... [--lists ПАПКА] [--force]</source>
        <translation>extract KIND... [--lists DIR] [--force]</translation>
    </message>
    <message>
        <source>записывает файлы списков (&lt;code&gt;all&lt;/code&gt; — все семь); существующий файл заменяется только с &lt;code&gt;--force&lt;/code&gt;</source>
        <translation>writes the list files (&lt;code&gt;all&lt;/code&gt;: all seven); an existing file is replaced only with &lt;code&gt;--force&lt;/code&gt;</translation>
    </message>
    <message>
        <source>edt dump ФАЙЛ --kind npc|comments|civ [--json] [--edition E]</source>
        <translation>edt dump FILE --kind npc|comments|civ [--json] [--edition E]</translation>
    </message>
    <message>
        <source>все фразы файла диалога с номерами</source>
        <translation>every phrase of a dialogue file with its number</translation>
    </message>
    <message>
        <source>edt info ФАЙЛ --kind ... [--json] [--edition E]</source>
        <translation>edt info FILE --kind ... [--json] [--edition E]</translation>
    </message>
    <message>
        <source>сведения окна «Информация о файле» и прочитанная кодировка текста (определенная или заданная)</source>
        <translation>the figures of the “File information” window and the text encoding read (recognised or given)</translation>
    </message>
    <message>
        <source>edt listing ФАЙЛ [--kind npc] [-o ФАЙЛ] [--edition E]</source>
        <translation>edt listing FILE [--kind npc] [-o FILE] [--edition E]</translation>
    </message>
    <message>
        <source>текстовый листинг с комментариями (по умолчанию &lt;code&gt;Quotes.txt&lt;/code&gt;)</source>
        <translation>the commented text listing (&lt;code&gt;Quotes.txt&lt;/code&gt; by default)</translation>
    </message>
    <message>
        <source>edt export ФАЙЛ --kind ... -o ТЕКСТ [--edition E]</source>
        <translation>edt export FILE --kind ... -o TEXT [--edition E]</translation>
    </message>
    <message>
        <source>фразы в текст UTF-8, по строке &lt;code&gt;NNN&amp;lt;TAB&amp;gt;фраза&lt;/code&gt; на фразу</source>
        <translation>the phrases as UTF-8 text, one &lt;code&gt;NNN&amp;lt;TAB&amp;gt;phrase&lt;/code&gt; line each</translation>
    </message>
    <message>
        <source>edt import ТЕКСТ --kind ... -o ФАЙЛ [--edition E]</source>
        <translation>edt import TEXT --kind ... -o FILE [--edition E]</translation>
    </message>
    <message>
        <source>обратно в файл диалога, байт в байт как его сохраняет редактор; текст, который кодировка не вмещает, и слишком длинная фраза отвергаются с номером строки</source>
        <translation>back into a dialogue file, byte for byte as the editor saves it; text the encoding cannot hold and a phrase that is too long are refused with the line number</translation>
    </message>
    <message>
        <source>json export ФАЙЛ.npc... [-o ФАЙЛ.json] [--comments] [--names ПАПКА] [--profile ИМЯ] [--edition E] [--meanwhile]</source>
        <translation>json export FILE.npc... [-o FILE.json] [--comments] [--names DIR] [--profile NAME] [--edition E] [--meanwhile]</translation>
    </message>
    <message>
        <source>сценарии в JSON открытого движка (&lt;code&gt;script-records-NPCs.json&lt;/code&gt;); &lt;code&gt;--comments&lt;/code&gt; добавляет текст фраз и имена триггеров; сценарии сцен «тем временем» записываются только с &lt;code&gt;--meanwhile&lt;/code&gt;</source>
        <translation>the scripts in the JSON of the open-source engine (&lt;code&gt;script-records-NPCs.json&lt;/code&gt;); &lt;code&gt;--comments&lt;/code&gt; adds the phrases&apos; text and the facts&apos; names; the scripts of the “meanwhile” scenes are written only with &lt;code&gt;--meanwhile&lt;/code&gt;</translation>
    </message>
    <message>
        <source>json import ФАЙЛ.json -o ПАПКА|ФАЙЛ.npc [--profile ИМЯ...] [--base ПАПКА|ФАЙЛ.npc] [--layout ub|ja] [--names ПАПКА]</source>
        <translation>json import FILE.json -o DIR|FILE.npc [--profile NAME...] [--base DIR|FILE.npc] [--layout ub|ja] [--names DIR]</translation>
    </message>
    <message>
        <source>обратно в файлы &lt;code&gt;NNN.npc&lt;/code&gt;; с &lt;code&gt;--base&lt;/code&gt; перечисленные записи заменяют записи базовых файлов; при любой ошибке файла ничего не записывается</source>
        <translation>back into &lt;code&gt;NNN.npc&lt;/code&gt; files; with &lt;code&gt;--base&lt;/code&gt; the records listed replace those of the base files; on any fault of the file nothing is written</translation>
    </message>
    <message>
        <source>json check ФАЙЛ.json [--layout ub|ja] [--names ПАПКА]</source>
        <translation>json check FILE.json [--layout ub|ja] [--names DIR]</translation>
    </message>
    <message>
        <source>все ошибки такого файла, ничего не записывая; код выхода 1, если ошибки есть</source>
        <translation>every fault of such a file, writing nothing; exit status 1 when there is one</translation>
    </message>
    <message>
        <source>diff A B [--json] [--edition E] [--lists ПАПКА]</source>
        <translation>diff A B [--json] [--edition E] [--lists DIR]</translation>
    </message>
    <message>
        <source>сравнивает два файла сценария или диалога, или две папки мода: каждое различающееся поле с обоими описаниями, каждая различающаяся фраза; код выхода 0 — равны, 1 — различаются, 2 — ошибка</source>
        <translation>compares two script or dialogue files, or two mod folders: every differing field with both descriptions, every differing phrase; exit status 0 equal, 1 different, 2 an error</translation>
    </message>
    <message>
        <source>merge БАЗА НАШ ИХ -o ВЫХОД [--prefer ours|theirs] [--edition E] [--lists ПАПКА]</source>
        <translation>merge BASE OURS THEIRS -o OUT [--prefer ours|theirs] [--edition E] [--lists DIR]</translation>
    </message>
    <message>
        <source>слияние трех версий файлов или папок поле за полем и фраза за фразой; без &lt;code&gt;--prefer&lt;/code&gt; конфликты перечисляются, ничего не записывается и код выхода 1</source>
        <translation>three-way merge of files or folders, field by field and phrase by phrase; without &lt;code&gt;--prefer&lt;/code&gt; the conflicts are listed, nothing is written and the exit status is 1</translation>
    </message>
    <message>
        <source>xref ПАПКА [--fact N | --quest N | --item N | --npc N [--record R]] [--json] [--edition E] [--lists ПАПКА]</source>
        <translation>xref DIR [--fact N | --quest N | --item N | --npc N [--record R]] [--json] [--edition E] [--lists DIR]</translation>
    </message>
    <message>
        <source>что записи папки мода говорят об одном триггере, квесте, предмете или НПЦ и записи: кто устанавливает и проверяет, дает и закрывает, держит и передает, кто передает управление и кому, какие фразы говорит; без вопроса — сводка по видам</source>
        <translation>what the records of a mod folder say about one fact, quest, item, or NPC and record: who sets and checks, gives and completes, holds and hands over, who passes control and to whom, which phrases are said; without a question, a summary per kind</translation>
    </message>
    <message>
        <source>check ПАПКА [--json] [--edition E] [--lists ПАПКА]</source>
        <translation>check DIR [--json] [--edition E] [--lists DIR]</translation>
    </message>
    <message>
        <source>все проблемы папки мода по файлам и записям (&lt;code&gt;ошибка&lt;/code&gt;, &lt;code&gt;предупреждение&lt;/code&gt;, &lt;code&gt;сведения&lt;/code&gt;): передача управления в отсутствующий файл, за последнюю или в пустую запись, пустая или отсутствующая фраза, квест или триггер, который никто не дает, и все предупреждения &lt;code&gt;lint&lt;/code&gt;; код выхода 1 при ошибке или предупреждении, 2 — если папка не прочитана</source>
        <translation>every problem of a mod folder by file and record (&lt;code&gt;error&lt;/code&gt;, &lt;code&gt;warning&lt;/code&gt;, &lt;code&gt;info&lt;/code&gt;): control passed to a missing file, past the last record or to an empty one, an empty or missing phrase, a quest or fact nobody gives, and every &lt;code&gt;lint&lt;/code&gt; warning; exit status 1 on an error or warning, 2 when the folder could not be read</translation>
    </message>
    <message>
        <source>graph ПАПКА [--npc N] -o ФАЙЛ.dot|ФАЙЛ.svg [--edition E] [--lists ПАПКА]</source>
        <translation>graph DIR [--npc N] -o FILE.dot|FILE.svg [--edition E] [--lists DIR]</translation>
    </message>
    <message>
        <source>цепочки передачи управления как граф Graphviz: записи — узлы с номером и началом фразы, записи каждого НПЦ — отдельная группа; &lt;code&gt;.svg&lt;/code&gt; рисует &lt;code&gt;dot&lt;/code&gt;, если Graphviz установлен</source>
        <translation>the chains of control as a Graphviz graph: records are nodes with their number and the start of the phrase, each NPC&apos;s records a group of their own; &lt;code&gt;.svg&lt;/code&gt; is drawn by &lt;code&gt;dot&lt;/code&gt; when Graphviz is installed</translation>
    </message>
    <message>
        <source>simulate ПАПКА --npc N [--approach A] [--record R] [--fact F=0|1...] [--quest Q=notstarted|inprogress|done...] [--day D] [--desire X] [--item I] [--carries I...] [--amount M] [--condition C] [--grid G] [--said R,R...] [--recruited P,P...] [--meanwhile M] [--state ФАЙЛ] [--why R] [--json] [--lists ПАПКА]</source>
        <translation>simulate DIR --npc N [--approach A] [--record R] [--fact F=0|1...] [--quest Q=notstarted|inprogress|done...] [--day D] [--desire X] [--item I] [--carries I...] [--amount M] [--condition C] [--grid G] [--said R,R...] [--recruited P,P...] [--meanwhile M] [--state FILE] [--why R] [--json] [--lists DIR]</translation>
    </message>
    <message>
        <source>пробный разговор: какая запись сработает при заданном состоянии игры (подход &lt;code&gt;friendly&lt;/code&gt;, &lt;code&gt;direct&lt;/code&gt;, &lt;code&gt;threaten&lt;/code&gt;, &lt;code&gt;recruit&lt;/code&gt;, &lt;code&gt;give&lt;/code&gt;, &lt;code&gt;trigger&lt;/code&gt;), что НПЦ скажет и сделает и кому передаст управление; с &lt;code&gt;--why R&lt;/code&gt; — первое условие, из-за которого запись R не срабатывает; &lt;code&gt;--state&lt;/code&gt; читает состояние, сохраненное окном «Пробный разговор»</source>
        <translation>a dry run of a conversation: which record fires for a given game state (approach &lt;code&gt;friendly&lt;/code&gt;, &lt;code&gt;direct&lt;/code&gt;, &lt;code&gt;threaten&lt;/code&gt;, &lt;code&gt;recruit&lt;/code&gt;, &lt;code&gt;give&lt;/code&gt;, &lt;code&gt;trigger&lt;/code&gt;), what the NPC says and does and whom control passes to; with &lt;code&gt;--why R&lt;/code&gt;, the first condition that keeps record R from firing; &lt;code&gt;--state&lt;/code&gt; reads a state saved by the “Dry run” window</translation>
    </message>
    <message>
        <source>xref ПАПКА|АРХИВ.slf [--over АРХИВ.slf] ...</source>
        <translation>xref DIR|ARCHIVE.slf [--over ARCHIVE.slf] ...</translation>
    </message>
    <message>
        <source>то же для архива игры или для папки мода поверх архива: файлы папки заменяют одноименные файлы архива, как в игре; без &lt;code&gt;--over&lt;/code&gt; берется &lt;code&gt;NPCData.slf&lt;/code&gt; или &lt;code&gt;Data/NPCData.slf&lt;/code&gt; рядом с папкой &lt;code&gt;NPCData&lt;/code&gt;</source>
        <translation>the same for a game archive, or for a mod folder over an archive: the folder&apos;s files replace the archive&apos;s files of the same name, as in the game; without &lt;code&gt;--over&lt;/code&gt; the &lt;code&gt;NPCData.slf&lt;/code&gt; or &lt;code&gt;Data/NPCData.slf&lt;/code&gt; beside an &lt;code&gt;NPCData&lt;/code&gt; folder is taken</translation>
    </message>
    <message>
        <source>check ПАПКА|АРХИВ.slf [--over АРХИВ.slf] ...</source>
        <translation>check DIR|ARCHIVE.slf [--over ARCHIVE.slf] ...</translation>
    </message>
    <message>
        <source>graph ПАПКА|АРХИВ.slf [--over АРХИВ.slf] ...</source>
        <translation>graph DIR|ARCHIVE.slf [--over ARCHIVE.slf] ...</translation>
    </message>
    <message>
        <source>simulate ПАПКА|АРХИВ.slf [--over АРХИВ.slf] ...</source>
        <translation>simulate DIR|ARCHIVE.slf [--over ARCHIVE.slf] ...</translation>
    </message>
    <message>
        <source>diff A B [--over АРХИВ.slf] ...</source>
        <translation>diff A B [--over ARCHIVE.slf] ...</translation>
    </message>
    <message>
        <source>merge БАЗА НАШ ИХ -o ВЫХОД [--over АРХИВ.slf] ...</source>
        <translation>merge BASE OURS THEIRS -o OUT [--over ARCHIVE.slf] ...</translation>
    </message>
    <message>
        <source>то же для архивов и папок поверх архива; результат всегда отдельные файлы, архив не записывается</source>
        <translation>the same for archives and for folders over an archive; the result is always separate files, no archive is written</translation>
    </message>
    <message>
        <source>slf list АРХИВ.slf [--json]</source>
        <translation>slf list ARCHIVE.slf [--json]</translation>
    </message>
    <message>
        <source>файлы архива игры (&lt;code&gt;Data/NPCData.slf&lt;/code&gt;, &lt;code&gt;Data/MercEDT.slf&lt;/code&gt;) с размерами; файл архива называется в других командах как &lt;code&gt;АРХИВ.slf:ФАЙЛ&lt;/code&gt;</source>
        <translation>the files of a game archive (&lt;code&gt;Data/NPCData.slf&lt;/code&gt;, &lt;code&gt;Data/MercEDT.slf&lt;/code&gt;) with their sizes; other commands name a file of an archive as &lt;code&gt;ARCHIVE.slf:FILE&lt;/code&gt;</translation>
    </message>
    <message>
        <source>slf extract АРХИВ.slf [ФАЙЛ...] -o ПАПКА [--force]</source>
        <translation>slf extract ARCHIVE.slf [FILE...] -o DIR [--force]</translation>
    </message>
    <message>
        <source>распаковывает файлы архива (все или названные) в папку, с подпапками; существующий файл заменяется только с &lt;code&gt;--force&lt;/code&gt;; имя, ведущее за пределы папки, отвергается, и тогда ничего не записывается</source>
        <translation>unpacks the archive&apos;s files (all, or those named) into a folder, with subfolders; an existing file is replaced only with &lt;code&gt;--force&lt;/code&gt;; a name that leads outside the folder is refused, and then nothing is written</translation>
    </message>
</context>
<context>
    <name>ModifiedMark</name>
    <message>
        <source>Есть несохранённые изменения</source>
        <translation>There are unsaved changes</translation>
    </message>
</context>
<context>
    <name>PaneText</name>
    <message>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Файл не открыт!</source>
        <translation>No file open!</translation>
    </message>
</context>
<context>
    <name>PhraseListing</name>
    <message>
        <source>ДЕКОМПИЛИРОВАТЬ EDT ФАЙЛ И СОХРАНИТЬ КАК...</source>
        <translation>DECOMPILE EDT FILE AND SAVE AS...</translation>
    </message>
    <message>
        <source>*.txt|*.txt|все файлы (*.*)|*.*</source>
        <translation>*.txt|*.txt|all files (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>PhraseText</name>
    <message>
        <source>после \x нужны две шестнадцатеричные цифры</source>
        <translation>\x must be followed by two hexadecimal digits</translation>
    </message>
    <message>
        <source>код \x%1 нельзя сохранить в файле диалогов</source>
        <translation>the code \x%1 cannot be stored in a dialogue file</translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>строка должна начинаться с номера фразы</source>
        <translation>a line must begin with the phrase number</translation>
    </message>
    <message>
        <source>после номера фразы нужна табуляция</source>
        <translation>the phrase number must be followed by a tab</translation>
    </message>
    <message>
        <source>номер фразы больше %1</source>
        <translation>phrase number above %1</translation>
    </message>
    <message>
        <source>фраза %1 уже была</source>
        <translation>phrase %1 came before</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation>the text is not in UTF-8</translation>
    </message>
    <message>
        <source>управляющий символ в тексте (запишите его как \xNN)</source>
        <translation>a control character in the text (write it as \xNN)</translation>
    </message>
    <message>
        <source>символ %1 фразы нельзя записать в кодировке %2</source>
        <translation>character %1 of the phrase cannot be written in the encoding %2</translation>
    </message>
    <message>
        <source>фраза длиннее %1 символов (%2)</source>
        <translation>phrase longer than %1 characters (%2)</translation>
    </message>
</context>
<context>
    <name>QtUserDialogs</name>
    <message>
        <source>&amp;Да</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Нет</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>предмет %1 не имеет имени; записан числом</source>
        <translation>item %1 has no name; written as a number</translation>
    </message>
    <message>
        <source>квест %1 не имеет имени; записан числом</source>
        <translation>quest %1 has no name; written as a number</translation>
    </message>
    <message>
        <source>воздействие %1 не имеет имени; записан числом</source>
        <translation>approach %1 has no name; written as a number</translation>
    </message>
    <message>
        <source>профиль %1 не имеет имени; записан числом</source>
        <translation>profile %1 has no name; written as a number</translation>
    </message>
    <message>
        <source>байты 01-02</source>
        <translation>bytes 01-02</translation>
    </message>
    <message>
        <source>биты 0x%1 не имеют ключа в этой форме и не записаны</source>
        <translation>bits 0x%1 have no key in this form and are not written</translation>
    </message>
    <message>
        <source>триггер без triggerRecord: форма этого не допускает, импорт его не примет</source>
        <translation>triggerNPC without triggerRecord: the form does not allow it, and the import refuses it</translation>
    </message>
    <message>
        <source>байт 20</source>
        <translation>byte 20</translation>
    </message>
    <message>
        <source>значение %1 в этой форме не хранится</source>
        <translation>the value %1 is not kept in this form</translation>
    </message>
    <message>
        <source>байты 29-32</source>
        <translation>bytes 29-32</translation>
    </message>
    <message>
        <source>ненулевые байты в этой форме не хранятся</source>
        <translation>non-zero bytes are not kept in this form</translation>
    </message>
</context>
<context>
    <name>RecordImport</name>
    <message>
        <source>ожидается true или false</source>
        <translation>true or false expected</translation>
    </message>
    <message>
        <source>значение %1 вне пределов %2-%3</source>
        <translation>value %1 outside %2-%3</translation>
    </message>
    <message>
        <source>ожидается целое число</source>
        <translation>a whole number expected</translation>
    </message>
    <message>
        <source>имя %1 (%2) здесь недопустимо</source>
        <translation>the name %1 (%2) is not allowed here</translation>
    </message>
    <message>
        <source>неизвестное имя %1</source>
        <translation>unknown name %1</translation>
    </message>
    <message>
        <source>ожидается имя или число</source>
        <translation>a name or a number expected</translation>
    </message>
    <message>
        <source>ожидается объект</source>
        <translation>an object expected</translation>
    </message>
    <message>
        <source>неизвестный ключ</source>
        <translation>unknown key</translation>
    </message>
    <message>
        <source>нужны оба ключа: name и status</source>
        <translation>both keys are needed: name and status</translation>
    </message>
    <message>
        <source>ожидается NOTSTARTED, INPROGRESS или DONE</source>
        <translation>NOTSTARTED, INPROGRESS or DONE expected</translation>
    </message>
    <message>
        <source>нужен ровно один из ключей code и turnToFace</source>
        <translation>exactly one of the keys code and turnToFace is needed</translation>
    </message>
    <message>
        <source>коды 501-649 задаются ключом turnToFace</source>
        <translation>codes 501-649 are given by the key turnToFace</translation>
    </message>
    <message>
        <source>запись должна быть объектом</source>
        <translation>a record must be an object</translation>
    </message>
    <message>
        <source>не может стоять вместе с %1</source>
        <translation>cannot stand together with %1</translation>
    </message>
    <message>
        <source>номера 1000 и 1001 задаются ключами requiredAnyItem и requiredAnyRifle</source>
        <translation>numbers 1000 and 1001 are given by the keys requiredAnyItem and requiredAnyRifle</translation>
    </message>
    <message>
        <source>номера 65000-65003 задаются ключом userInterface</source>
        <translation>numbers 65000-65003 are given by the key userInterface</translation>
    </message>
    <message>
        <source>ожидается TURN_UI_OFF, TURN_UI_ON, SPECIAL_TURN_UI_OFF или SPECIAL_TURN_UI_ON</source>
        <translation>TURN_UI_OFF, TURN_UI_ON, SPECIAL_TURN_UI_OFF or SPECIAL_TURN_UI_ON expected</translation>
    </message>
    <message>
        <source>триггер без triggerRecord</source>
        <translation>triggerNPC without triggerRecord</translation>
    </message>
</context>
<context>
    <name>ScriptExport</name>
    <message>
        <source>сценарий сцены «тем временем» №_%1 персонажа %2 не записан: игра загружает сцены из их файлов .npc, а запись JSON с профилем %2 стала бы его обычным сценарием</source>
        <translation>the script of meanwhile scene №_%1 of %2 is not written: the game loads scenes from their own .npc files, and a JSON entry with the profile %2 would become his everyday script</translation>
    </message>
    <message>
        <source>у этого номера нет имени; записан числом</source>
        <translation>this number has no name; written as a number</translation>
    </message>
    <message>
        <source>сценарий сцены «тем временем» №_%1 записан с meanwhileIndex: игра загружает сцены из их файлов .npc и прочтёт эту запись как обычный сценарий %2</source>
        <translation>the script of meanwhile scene №_%1 is written with meanwhileIndex: the game loads scenes from their own .npc files and reads this entry as the everyday script %2</translation>
    </message>
</context>
<context>
    <name>ScriptImport</name>
    <message>
        <source>элемент %1: ожидается объект с ключами profile и records</source>
        <translation>element %1: an object with the keys profile and records expected</translation>
    </message>
    <message>
        <source>элемент %1: нет ключа profile</source>
        <translation>element %1: no key profile</translation>
    </message>
    <message>
        <source>неизвестный профиль</source>
        <translation>unknown profile</translation>
    </message>
    <message>
        <source>сцены «тем временем» есть только у QUEEN и ELLIOT</source>
        <translation>only QUEEN and ELLIOT have meanwhile scenes</translation>
    </message>
    <message>
        <source>%1 вне пределов 0-%2</source>
        <translation>%1 outside 0-%2</translation>
    </message>
    <message>
        <source>профиль указан второй раз</source>
        <translation>profile given a second time</translation>
    </message>
    <message>
        <source>неизвестный ключ</source>
        <translation>unknown key</translation>
    </message>
    <message>
        <source>нет массива records</source>
        <translation>no records array</translation>
    </message>
    <message>
        <source>запись без index</source>
        <translation>a record without index</translation>
    </message>
    <message>
        <source>index %1 вне пределов 0-49</source>
        <translation>index %1 outside 0-49</translation>
    </message>
    <message>
        <source>index указан второй раз</source>
        <translation>index given a second time</translation>
    </message>
    <message>
        <source>файл не читается как JSON: %1</source>
        <translation>the file does not read as JSON: %1</translation>
    </message>
    <message>
        <source>ключ повторяется в одном объекте</source>
        <translation>a key repeated in one object</translation>
    </message>
    <message>
        <source>файл должен быть массивом JSON</source>
        <translation>the file must be a JSON array</translation>
    </message>
    <message>
        <source>в файле формата Buka только %1 записей (0-%2)</source>
        <translation>a file in the Buka layout has only %1 records (0-%2)</translation>
    </message>
</context>
<context>
    <name>TextEdition</name>
    <message>
        <source>Unicode (польское издание)</source>
        <translation>Unicode (Polish edition)</translation>
    </message>
</context>
<context>
    <name>Tool</name>
    <message>
        <source>Неизвестный тип файла диалогов: %1 (npc, comments или civ)</source>
        <translation>Unknown kind of dialogue file: %1 (npc, comments or civ)</translation>
    </message>
    <message>
        <source>задано</source>
        <translation>given</translation>
    </message>
    <message>
        <source>определено по файлу</source>
        <translation>guessed from the file</translation>
    </message>
    <message>
        <source>по файлу не определить, взято по умолчанию</source>
        <translation>not to be told from the file, the default taken</translation>
    </message>
    <message>
        <source>Файл: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Файл открыт как: %1</source>
        <translation>File opened as: %1</translation>
    </message>
    <message>
        <source>Число существующих строк: %1</source>
        <translation>Number of existing lines: %1</translation>
    </message>
    <message>
        <source>Номер первой существующей строки: %1</source>
        <translation>Number of the first existing line: %1</translation>
    </message>
    <message>
        <source>Номер последней существующей строки: %1</source>
        <translation>Number of the last existing line: %1</translation>
    </message>
    <message>
        <source>Текущий размер файла на диске: %1</source>
        <translation>Current size of the file on disk: %1</translation>
    </message>
    <message>
        <source>Предпологаемый размер при сохранении: %1</source>
        <translation>Expected size when saved: %1</translation>
    </message>
    <message>
        <source>Издание текста: %1 (%2)</source>
        <translation>Text edition: %1 (%2)</translation>
    </message>
    <message>
        <source>Текстовый листинг составляется только для диалогов НПЦ (--kind npc)</source>
        <translation>A text listing is made only of NPC dialogue (--kind npc)</translation>
    </message>
    <message>
        <source>файл слишком большой для текста диалогов</source>
        <translation>the file is too large for dialogue text</translation>
    </message>
    <message>
        <source>%1: фраза %2 не может быть записана</source>
        <translation>%1: phrase %2 cannot be written</translation>
    </message>
    <message numerus="yes">
        <source>%n байт</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>предупреждение: %1: %2; фразы не добавлены</source>
        <translation>warning: %1: %2; phrases not added</translation>
    </message>
    <message>
        <source>Неизвестный профиль: %1</source>
        <translation>Unknown profile: %1</translation>
    </message>
    <message>
        <source>Ошибка во время сохранения файла
%1: %2</source>
        <translation>Error while saving the file
%1: %2</translation>
    </message>
    <message>
        <source>Неизвестное издание: %1 (russian, unicode или polish)</source>
        <translation>Unknown edition: %1 (russian, unicode or polish)</translation>
    </message>
    <message>
        <source>%1: в имени файла нет номера профиля; укажите его ключом --profile ИМЯ</source>
        <translation>%1: the file name holds no profile number; give it with --profile NAME</translation>
    </message>
    <message>
        <source>%1: номер профиля %2 больше 255</source>
        <translation>%1: profile number %2 is greater than 255</translation>
    </message>
    <message>
        <source>%1: профиль %2 уже дан файлом %3</source>
        <translation>%1: profile %2 is already given by the file %3</translation>
    </message>
    <message>
        <source>(--meanwhile записывает такие сценарии с meanwhileIndex)</source>
        <translation>(--meanwhile writes such scripts with meanwhileIndex)</translation>
    </message>
    <message>
        <source>предупреждение: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>файл слишком большой для файла записей сценариев</source>
        <translation>the file is too large for a file of script records</translation>
    </message>
    <message>
        <source>%1: профиля %2 в файле нет</source>
        <translation>%1: the file has no profile %2</translation>
    </message>
    <message>
        <source>%1: в файле нет ни одного профиля</source>
        <translation>%1: the file holds no profile at all</translation>
    </message>
    <message>
        <source>-o %1: в один файл пишется один профиль, а выбрано %2; укажите --profile или папку</source>
        <translation>-o %1: one file holds one profile, but %2 are chosen; give --profile or a folder</translation>
    </message>
    <message>
        <source>-o %1: папка не найдена</source>
        <translation>-o %1: folder not found</translation>
    </message>
    <message>
        <source>--base %1: один файл-основа подходит только к одному профилю</source>
        <translation>--base %1: one base file fits only one profile</translation>
    </message>
    <message>
        <source>--base %1: папка не найдена</source>
        <translation>--base %1: folder not found</translation>
    </message>
    <message>
        <source>--base %1: нет файла %2 для профиля %3</source>
        <translation>--base %1: no file %2 for profile %3</translation>
    </message>
    <message>
        <source>%1: %2, %3, ошибок нет</source>
        <translation>%1: %2, %3, no errors</translation>
    </message>
    <message numerus="yes">
        <source>%n профилей</source>
        <translation>
            <numerusform>%n profile</numerusform>
            <numerusform>%n profiles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n записей</source>
        <translation>
            <numerusform>%n record</numerusform>
            <numerusform>%n records</numerusform>
        </translation>
    </message>
    <message>
        <source>Ошибка во время записи в стандартный вывод: вывод не записан целиком</source>
        <translation>Error while writing to standard output: the output was not written whole</translation>
    </message>
    <message>
        <source>(нет в файле)</source>
        <translation>(not in the file)</translation>
    </message>
    <message>
        <source>simulate: %1 &quot;%2&quot;: ожидается число от %3 до %4</source>
        <translation>simulate: %1 &quot;%2&quot;: a number from %3 to %4 is expected</translation>
    </message>
    <message>
        <source>simulate: %1 &quot;%2&quot;: ожидается вид N=ЗНАЧЕНИЕ</source>
        <translation>simulate: %1 &quot;%2&quot;: the form N=VALUE is expected</translation>
    </message>
    <message>
        <source>файл слишком большой для файла состояния</source>
        <translation>the file is too large for a state file</translation>
    </message>
    <message>
        <source>simulate: --approach &quot;%1&quot;: ожидается friendly, direct, threaten, recruit, give, trigger, initial, repeat или число от 0 до 30</source>
        <translation>simulate: --approach &quot;%1&quot;: friendly, direct, threaten, recruit, give, trigger, initial, repeat or a number from 0 to 30 is expected</translation>
    </message>
    <message>
        <source>simulate: --fact %1: значение должно быть 0 или 1</source>
        <translation>simulate: --fact %1: the value must be 0 or 1</translation>
    </message>
    <message>
        <source>simulate: --quest %1: состояние должно быть notstarted, inprogress или done</source>
        <translation>simulate: --quest %1: the state must be notstarted, inprogress or done</translation>
    </message>
    <message>
        <source>запись №_%1</source>
        <translation>record #%1</translation>
    </message>
    <message>
        <source>стандартная фраза №_%1</source>
        <translation>standard phrase #%1</translation>
    </message>
    <message>
        <source>ничего</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source> (подход %1)</source>
        <translation> (approach %1)</translation>
    </message>
    <message>
        <source>(пустая строка: не произносится)</source>
        <translation>(empty line: not said)</translation>
    </message>
    <message>
        <source>(нет в файле диалогов)</source>
        <translation>(not in the dialogue file)</translation>
    </message>
    <message>
        <source>  фраза №_%1: %2</source>
        <translation>  phrase #%1: %2</translation>
    </message>
    <message>
        <source>в очереди</source>
        <translation>queued</translation>
    </message>
    <message>
        <source>сразу</source>
        <translation>at once</translation>
    </message>
    <message>
        <source>simulate: в папке %1 нет файла сценария НПЦ &quot;%2&quot;</source>
        <translation>simulate: the folder %1 has no NPC script file &quot;%2&quot;</translation>
    </message>
    <message>
        <source>simulate: в файле %1 нет записи №_%2</source>
        <translation>simulate: the file %1 has no record #%2</translation>
    </message>
    <message>
        <source>%1, запись №_%2: %3</source>
        <translation>%1, record #%2: %3</translation>
    </message>
    <message>
        <source>Но раньше в том же просмотре сработает запись №_%1</source>
        <translation>But record #%1 fires earlier in the same pass</translation>
    </message>
    <message>
        <source>Цепочка не кончается: пробный разговор остановлен</source>
        <translation>The chain does not end: the dry run was stopped</translation>
    </message>
    <message>
        <source>%1
%2: ни один файл не записан</source>
        <translation>%1
%2: no file was written</translation>
    </message>
    <message>
        <source>merge: остались конфликты, ничего не записано; разрешите их ключом --prefer ours|theirs</source>
        <translation>merge: conflicts left, nothing written; resolve them with --prefer ours|theirs</translation>
    </message>
    <message>
        <source>xref: в папке %1 нет файла сценария НПЦ &quot;%2&quot;</source>
        <translation>xref: no NPC script file for &quot;%2&quot; in %1</translation>
    </message>
    <message>
        <source>graph: в папке %1 нет файла сценария НПЦ &quot;%2&quot;</source>
        <translation>graph: no NPC script file for &quot;%2&quot; in %1</translation>
    </message>
    <message>
        <source>graph: Graphviz не установлен (нет программы &quot;dot&quot;), рисунок SVG не нарисован; установите пакет Debian graphviz или запишите граф ключом -o ФАЙЛ.dot</source>
        <translation>graph: Graphviz is not installed (no program &quot;dot&quot;), so no SVG could be drawn; install the Debian package graphviz, or write the graph with -o FILE.dot</translation>
    </message>
    <message>
        <source>graph: dot завершился с кодом %1; %2 оставлен как был</source>
        <translation>graph: dot failed with exit code %1; %2 is left as it was</translation>
    </message>
    <message>
        <source>graph: %1: рисунок, нарисованный dot, не прочитан</source>
        <translation>graph: %1: the picture drawn by dot could not be read</translation>
    </message>
    <message>
        <source>describe: укажите либо файл сценария НПЦ, либо --hex HEX64</source>
        <translation>describe: give either an NPC script file or --hex HEX64</translation>
    </message>
    <message>
        <source>codes: неизвестный вид &quot;%1&quot;; возможны %2</source>
        <translation>codes: unknown kind &quot;%1&quot;; use %2</translation>
    </message>
    <message>
        <source>extract: неизвестный вид &quot;%1&quot;; возможны %2 или all</source>
        <translation>extract: unknown kind &quot;%1&quot;; use %2 or all</translation>
    </message>
    <message>
        <source>: %1 «%2»</source>
        <translation>: %1 “%2”</translation>
    </message>
    <message>
        <source> (и ещё файлов наёмников: %1)</source>
        <translation> (and %1 more mercenary files)</translation>
    </message>
</context>
<context>
    <name>Trace</name>
    <message>
        <source>У персонажа %1 нет файла сценария в папке: разговор ничего не даёт</source>
        <translation>The folder has no script file of %1: the talk does nothing</translation>
    </message>
    <message>
        <source>Сектор небезопасен (триггер №_31 FALSE), и у НПЦ есть запись для подхода №_19: подход заменён на него</source>
        <translation>The sector is not safe (fact №_31 FALSE) and the NPC has a record for approach №_19: the approach is replaced by it</translation>
    </message>
    <message>
        <source>Повтор: НПЦ повторяет фразы записи №_%1, действия не повторяются</source>
        <translation>Repeat: the NPC repeats the phrases of record №_%1; the actions are not repeated</translation>
    </message>
    <message>
        <source>НПЦ поворачивается к ближайшему наёмнику</source>
        <translation>The NPC turns to the nearest mercenary</translation>
    </message>
    <message>
        <source>С НПЦ уже говорили сегодня: окно разговора открыто, но он ничего не говорит</source>
        <translation>Someone already talked to the NPC today: the talk window opens, but he says nothing</translation>
    </message>
    <message>
        <source>Первая помощь: игра проверяет такие записи как передачу управления, и ни одна не проходит</source>
        <translation>First aid: the game checks such records as a hand-over, and none passes</translation>
    </message>
    <message>
        <source>Записи для «купить или продать» нет: открывается окно торговли</source>
        <translation>No record for &quot;buy or sell&quot;: the trade window opens</translation>
    </message>
    <message>
        <source>Такой записи нет</source>
        <translation>There is no such record</translation>
    </message>
    <message>
        <source>Запись №_%1 не сработала при передаче управления: %2</source>
        <translation>Record №_%1 did not fire on the hand-over: %2</translation>
    </message>
    <message>
        <source>НПЦ сам подойдёт к наёмнику (запись №_%1 с наибольшим отношением); сама запись при этом не срабатывает</source>
        <translation>The NPC walks up to the mercenary himself (record №_%1, of the highest opinion); the record itself does not fire</translation>
    </message>
    <message>
        <source>НПЦ сам к наёмнику не подойдёт: подходящей записи нет</source>
        <translation>The NPC does not walk up to the mercenary: no record fits</translation>
    </message>
    <message>
        <source>Вступление перед передачей предмета: его действия стоят в очереди раньше</source>
        <translation>An introduction before the item is given: its actions come first in the queue</translation>
    </message>
    <message>
        <source>Даррен после вступления отменяет передачу и возвращает предмет</source>
        <translation>After the introduction Darren cancels the giving and returns the item</translation>
    </message>
    <message>
        <source>НПЦ враждебен (триггер №_81 TRUE): предмет он не берёт</source>
        <translation>The NPC is hostile (fact №_81 TRUE): he does not take the item</translation>
    </message>
    <message>
        <source>Какая запись сработает на деньги, решает код игры для этого персонажа; показано общее правило</source>
        <translation>The game&apos;s code for this character decides which record fires on money; the general rule is shown</translation>
    </message>
    <message>
        <source>Предмет возвращается игроку</source>
        <translation>The item goes back to the player</translation>
    </message>
    <message>
        <source>Подсказка жителя: фраза №_%1 файла подсказок; другие действия не выполняются</source>
        <translation>A civilian&apos;s hint: phrase №_%1 of the hint file; no other action is done</translation>
    </message>
    <message>
        <source>Начат квест %1</source>
        <translation>Quest %1 started</translation>
    </message>
    <message>
        <source>Ни одна запись файла подсказок не подходит</source>
        <translation>No record of the hint file fits</translation>
    </message>
    <message>
        <source>Ни одна запись не подошла: передача управления молча прерывается</source>
        <translation>No record fits: the hand-over stops silently</translation>
    </message>
    <message>
        <source>Стандартная фраза 2 или 3, наугад</source>
        <translation>Standard phrase 2 or 3, at random</translation>
    </message>
    <message>
        <source>После фразы окно разговора закрывается</source>
        <translation>After the phrase the talk window closes</translation>
    </message>
    <message>
        <source>НПЦ становится враждебным</source>
        <translation>The NPC turns hostile</translation>
    </message>
    <message>
        <source>После фразы 9 («отстань») окно разговора закрывается</source>
        <translation>After phrase 9 (&quot;go away&quot;) the talk window closes</translation>
    </message>
    <message>
        <source>НПЦ становится врагом</source>
        <translation>The NPC becomes an enemy</translation>
    </message>
    <message>
        <source>до фраз</source>
        <translation>before the phrases</translation>
    </message>
    <message>
        <source>НПЦ берёт предмет %1</source>
        <translation>The NPC takes item %1</translation>
    </message>
    <message>
        <source>Триггер %1 становится TRUE</source>
        <translation>Fact %1 becomes TRUE</translation>
    </message>
    <message>
        <source>Триггер %1 становится TRUE (такого триггера в игре нет: ничего не меняется)</source>
        <translation>Fact %1 becomes TRUE (the game has no such fact: nothing changes)</translation>
    </message>
    <message>
        <source>Триггер %1 становится TRUE (игра пересчитает этот факт при следующей проверке)</source>
        <translation>Fact %1 becomes TRUE (the game computes this fact again at its next check)</translation>
    </message>
    <message>
        <source>Квест %1 завершён</source>
        <translation>Quest %1 completed</translation>
    </message>
    <message>
        <source>Квест %1 начат</source>
        <translation>Quest %1 started</translation>
    </message>
    <message>
        <source>после фраз</source>
        <translation>after the phrases</translation>
    </message>
    <message>
        <source>Интерфейс блокируется на время разговора</source>
        <translation>The interface is locked for the talk</translation>
    </message>
    <message>
        <source>Интерфейс разблокируется</source>
        <translation>The interface is unlocked</translation>
    </message>
    <message>
        <source>Интерфейс блокируется (особая блокировка)</source>
        <translation>The interface is locked (special lock)</translation>
    </message>
    <message>
        <source>Особая блокировка интерфейса снимается</source>
        <translation>The special interface lock is lifted</translation>
    </message>
    <message>
        <source>НПЦ отдаёт предмет %1</source>
        <translation>The NPC gives item %1</translation>
    </message>
    <message>
        <source>НПЦ отдаёт предмет %1 (у НПЦ его нет: игра остановится с ошибкой)</source>
        <translation>The NPC gives item %1 (the NPC does not have it: the game stops with an error)</translation>
    </message>
    <message>
        <source>НПЦ уже стоит на клетку %1</source>
        <translation>The NPC already stands on grid %1</translation>
    </message>
    <message>
        <source>НПЦ переносится на клетку %1</source>
        <translation>The NPC is moved to grid %1 at once</translation>
    </message>
    <message>
        <source>НПЦ идёт на клетку %1 (окно разговора закрывается)</source>
        <translation>The NPC walks to grid %1 (the talk window closes)</translation>
    </message>
    <message>
        <source>по прибытии</source>
        <translation>on arrival</translation>
    </message>
    <message>
        <source>На клетке %1 срабатывает запись №_%2</source>
        <translation>On grid %1 record №_%2 fires</translation>
    </message>
    <message>
        <source>Наёмник, который видит НПЦ (выбранный наугад), говорит свою фразу №_%1</source>
        <translation>A mercenary who sees the NPC (chosen at random) says his phrase №_%1</translation>
    </message>
    <message>
        <source>Управление передаётся: %1, запись №_%2</source>
        <translation>Control passes to %1, record №_%2</translation>
    </message>
    <message>
        <source>У персонажа %1 нет файла сценария в папке: цепочка кончается</source>
        <translation>The folder has no script file of %1: the chain ends</translation>
    </message>
    <message>
        <source>В файле %1 нет записи №_%2: цепочка кончается</source>
        <translation>The file %1 has no record №_%2: the chain ends</translation>
    </message>
    <message>
        <source>Запись №_%1 не прошла проверку при передаче: %2. Цепочка кончается</source>
        <translation>Record №_%1 failed its check on the hand-over: %2. The chain ends</translation>
    </message>
    <message>
        <source>НПЦ поворачивается к %1</source>
        <translation>The NPC turns to %1</translation>
    </message>
    <message>
        <source>; какая запись дальше, решает код игры для этого действия</source>
        <translation>; the game&apos;s code for this action decides which record comes next</translation>
    </message>
    <message>
        <source>Сцена «тем временем» кончается: очередь разговора очищена, сценарии Королевы и Эллиота загружены заново</source>
        <translation>The meanwhile scene ends: the dialogue queue is cleared, the scripts of the Queen and Elliot are loaded again</translation>
    </message>
    <message>
        <source>не начат</source>
        <translation>not started</translation>
    </message>
    <message>
        <source>выполняется</source>
        <translation>in progress</translation>
    </message>
    <message>
        <source>завершён</source>
        <translation>done</translation>
    </message>
    <message>
        <source>Триггер %1 должен быть %2, а он %3 (этот факт вычисляет игра; здесь он задан вручную)</source>
        <translation>Fact %1 must be %2, but it is %3 (the game computes this fact; here it is set by hand)</translation>
    </message>
    <message>
        <source>Триггер %1 должен быть %2, а он %3</source>
        <translation>Fact %1 must be %2, but it is %3</translation>
    </message>
    <message>
        <source>Запись не ждёт никакого предмета, а игрок передаёт предмет</source>
        <translation>The record waits for no item, but the player gives one</translation>
    </message>
    <message>
        <source>Нужно передать предмет %1, а передан %2</source>
        <translation>Item %1 must be given, but %2 was given</translation>
    </message>
    <message>
        <source>Код %1 проверяется только при передаче предмета; в разговоре такая запись не сработает</source>
        <translation>Code %1 is checked only when an item is given; in a talk such a record does not fire</translation>
    </message>
    <message>
        <source>У НПЦ должен быть предмет %1, а его нет</source>
        <translation>The NPC must hold item %1, but does not</translation>
    </message>
    <message>
        <source>НПЦ должен стоять на клетке %1, а он на клетке %2</source>
        <translation>The NPC must stand on grid %1, but stands on grid %2</translation>
    </message>
    <message>
        <source>Квест %1: такого номера квеста в игре нет (игра остановится с ошибкой или прочтёт чужую память)</source>
        <translation>Quest %1: the game has no quest of this number (the game stops with an error or reads memory not its own)</translation>
    </message>
    <message>
        <source>Квест %1 должен быть в состоянии «%2», а он «%3»</source>
        <translation>Quest %1 must be &quot;%2&quot;, but it is &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Нужен подход не указан (годится только дружеский, прямой или передача управления), а сейчас %1</source>
        <translation>No approach given (only friendly, direct or a hand-over will do), but now it is %1</translation>
    </message>
    <message>
        <source>Нужен один из четырёх подходов (дружеский, прямой, угроза, вербовка), а сейчас %1</source>
        <translation>One of the four approaches (friendly, direct, threaten, recruit) is needed, but now it is %1</translation>
    </message>
    <message>
        <source>Нужен дружеский, прямой подход или вербовка, а сейчас %1</source>
        <translation>A friendly or direct approach or recruiting is needed, but now it is %1</translation>
    </message>
    <message>
        <source>Нужен подход %1, а сейчас %2</source>
        <translation>Approach %1 is needed, but now it is %2</translation>
    </message>
    <message>
        <source>Нужен новый день: с НПЦ уже говорили в день %1, а сегодня день %2</source>
        <translation>A new day is needed: the NPC was talked to on day %1, and today is day %2</translation>
    </message>
    <message>
        <source>Запись действует с дня %1, а сегодня день %2</source>
        <translation>The record holds from day %1 on, and today is day %2</translation>
    </message>
    <message>
        <source>Запись действует до дня %1, а сегодня день %2</source>
        <translation>The record holds up to day %1, and today is day %2</translation>
    </message>
    <message>
        <source>Запись уже отмечена как сказанная (флаг SAID в файле)</source>
        <translation>The record is already marked as said (the SAID flag in the file)</translation>
    </message>
    <message>
        <source>Запись уже сработала и отмечена как сказанная (SAID)</source>
        <translation>The record has already fired and is marked as said (SAID)</translation>
    </message>
    <message>
        <source>Триггер %1 должен быть и TRUE, и FALSE: запись не сработает никогда</source>
        <translation>Fact %1 must be both TRUE and FALSE: the record never fires</translation>
    </message>
    <message>
        <source>Нужно отношение НПЦ (лидерство) не меньше %1, а оно %2</source>
        <translation>The NPC&apos;s opinion (leadership) must be at least %1, but it is %2</translation>
    </message>
    <message>
        <source>сработает</source>
        <translation>fires</translation>
    </message>
    <message>
        <source>Цепочка не кончается: после %1 сработавших записей пробный разговор остановлен</source>
        <translation>The chain does not end: the dry run stopped after %1 records fired</translation>
    </message>
    <message>
        <source>Действие %1</source>
        <translation>Action %1</translation>
    </message>
    <message>
        <source>%1 скажет: «%2»</source>
        <translation>%1 will say: “%2”</translation>
    </message>
    <message>
        <source>Фраза №_%1 в файле %2: «%3»</source>
        <translation>Phrase №_%1 in file %2: “%3”</translation>
    </message>
    <message>
        <source>Фраза №_%1 в файле %2: «%3» (и ещё файлов наёмников: %4)</source>
        <translation>Phrase №_%1 in file %2: “%3” (and %4 more mercenary files)</translation>
    </message>
</context>
<context>
    <name>Xref</name>
    <message>
        <source>устанавливает</source>
        <translation>sets</translation>
    </message>
    <message>
        <source>требует TRUE</source>
        <translation>needs TRUE</translation>
    </message>
    <message>
        <source>требует FALSE</source>
        <translation>needs FALSE</translation>
    </message>
    <message>
        <source>требует квест</source>
        <translation>needs the quest</translation>
    </message>
    <message>
        <source>даёт</source>
        <translation>gives</translation>
    </message>
    <message>
        <source>закрывает</source>
        <translation>closes</translation>
    </message>
    <message>
        <source>должен иметь</source>
        <translation>must hold</translation>
    </message>
    <message>
        <source>передаёт игроку</source>
        <translation>hands to the player</translation>
    </message>
    <message>
        <source>передаёт управление</source>
        <translation>passes control</translation>
    </message>
    <message>
        <source>получает управление</source>
        <translation>gets control</translation>
    </message>
    <message>
        <source>говорит</source>
        <translation>says</translation>
    </message>
    <message>
        <source>(в %1)</source>
        <translation>(in %1)</translation>
    </message>
    <message>
        <source>(→ %1)</source>
        <translation>(→ %1)</translation>
    </message>
    <message>
        <source>Проблемы</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>Триггеры</source>
        <translation>Facts</translation>
    </message>
    <message>
        <source>Квесты</source>
        <translation>Quests</translation>
    </message>
    <message>
        <source>Предметы</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Цепочки</source>
        <translation>Chains</translation>
    </message>
    <message>
        <source>Запись %1</source>
        <translation>Record %1</translation>
    </message>
    <message>
        <source>Перекрёстные &amp;ссылки...</source>
        <translation>Cross-&amp;References...</translation>
    </message>
</context>
<context>
    <name>archive</name>
    <message>
        <source>В архиве %1 нет файла %2</source>
        <translation>Archive %1 has no file %2</translation>
    </message>
    <message>
        <source>Архив %1 повреждён: %2</source>
        <translation>Archive %1 is damaged: %2</translation>
    </message>
    <message>
        <source>Архив %1 не читается: %2</source>
        <translation>Archive %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>файл короче заголовка (%1 байт из %2)</source>
        <translation>the file is shorter than its header (%1 bytes of %2)</translation>
    </message>
    <message>
        <source>таблица из %1 записей не умещается в файле</source>
        <translation>a table of %1 entries does not fit in the file</translation>
    </message>
    <message>
        <source>имя записи %1 не кончается нулевым байтом</source>
        <translation>the name of entry %1 does not end in a zero byte</translation>
    </message>
    <message>
        <source>у записи %1 нет имени</source>
        <translation>entry %1 has no name</translation>
    </message>
    <message>
        <source>данные записи %1 лежат за пределами файла</source>
        <translation>the data of entry %1 lie outside the file</translation>
    </message>
    <message>
        <source>это не файл</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>заголовок не прочитан</source>
        <translation>the header could not be read</translation>
    </message>
    <message>
        <source>таблица записей не прочитана</source>
        <translation>the table of entries could not be read</translation>
    </message>
    <message>
        <source>данные записи %1 не прочитаны</source>
        <translation>the data of entry %1 could not be read</translation>
    </message>
</context>
<context>
    <name>zelkor::ui::CompareWindow</name>
    <message>
        <source>Взять из другого файла</source>
        <translation>Take from the other file</translation>
    </message>
    <message>
        <source>Сравнение с файлом %1</source>
        <translation>Comparison with the file %1</translation>
    </message>
    <message>
        <source>Фильтр:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>запись, поле, значение или слово описания</source>
        <translation>record, field, value or a word of the description</translation>
    </message>
    <message>
        <source>Запись</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Этот файл</source>
        <translation>This file</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Другой файл</source>
        <translation>Other file</translation>
    </message>
    <message>
        <source>Фраза</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Значения другого файла для выбранных строк</source>
        <translation>The other file&apos;s values for the selected rows</translation>
    </message>
    <message>
        <source>Значения другого файла для всех показанных строк, одним изменением</source>
        <translation>The other file&apos;s values for all rows shown, as one change</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Этот файл: %1 (%2)
Другой файл: %3 (%4)</source>
        <translation>This file: %1 (%2)
Other file: %3 (%4)</translation>
    </message>
    <message>
        <source>Этот файл: %1
Другой файл: %2</source>
        <translation>This file: %1
Other file: %2</translation>
    </message>
    <message>
        <source>Различий в полях</source>
        <translation>Differing fields</translation>
    </message>
    <message>
        <source>Различий во фразах</source>
        <translation>Differing phrases</translation>
    </message>
    <message>
        <source>%1: %2 из %3</source>
        <translation>%1: %2 of %3</translation>
    </message>
    <message>
        <source>Кодировка открытого файла не может хранить фразы: %1</source>
        <translation>The open file&apos;s encoding cannot hold the phrases: %1</translation>
    </message>
    <message>
        <source>СРАВНИТЬ С ФАЙЛОМ...</source>
        <translation>COMPARE WITH FILE...</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>NPC файл не открыт: сравнивать не с чем</source>
        <translation>No NPC file is open: nothing to compare</translation>
    </message>
    <message>
        <source>Файл диалогов не открыт: сравнивать не с чем</source>
        <translation>No dialogue file is open: nothing to compare</translation>
    </message>
    <message>
        <source>номер или слово фразы</source>
        <translation>phrase number or word</translation>
    </message>
    <message>
        <source>Файлы NPC (*.npc *.NPC)</source>
        <translation>NPC files (*.npc *.NPC)</translation>
    </message>
    <message>
        <source>Файлы диалогов (*.edt *.EDT)</source>
        <translation>Dialogue files (*.edt *.EDT)</translation>
    </message>
    <message>
        <source>%1: все строки</source>
        <translation>%1: all rows</translation>
    </message>
    <message>
        <source>%1: все показанные строки</source>
        <translation>%1: all rows shown</translation>
    </message>
    <message>
        <source>Запись 50 не существует в файле формата &quot;Агонии власти&quot;: не взято полей: %1</source>
        <translation>Record 50 does not exist in a file of the &quot;Agonia Vlasti&quot; layout: fields not taken: %1</translation>
    </message>
    <message>
        <source>Сравнить с &amp;файлом...</source>
        <translation>Compare with &amp;File...</translation>
    </message>
    <message>
        <source>В архиве %1 нет файлов NPC и диалогов</source>
        <translation>Archive %1 holds no NPC or dialogue files</translation>
    </message>
</context>
<context>
    <name>zelkor::ui::DialoguePane</name>
    <message>
        <source>Русское издание (Windows-1251)</source>
        <translation>Russian edition (Windows-1251)</translation>
    </message>
    <message>
        <source>Unicode (английское, немецкое, китайское, корейское...)</source>
        <translation>Unicode (English, German, Chinese, Korean...)</translation>
    </message>
    <message>
        <source>Польское издание</source>
        <translation>Polish edition</translation>
    </message>
    <message>
        <source>Кодировка текста выбрана</source>
        <translation>Text encoding chosen by hand</translation>
    </message>
    <message>
        <source>Кодировка текста определена по файлу</source>
        <translation>Text encoding recognised from the file</translation>
    </message>
    <message>
        <source>По файлу кодировку не определить: взята кодировка по умолчанию</source>
        <translation>The file does not show its encoding: the default one is used</translation>
    </message>
    <message>
        <source>Фраза %1 содержит символы, которых нет в кодировке %2</source>
        <translation>Phrase %1 holds characters that the encoding %2 does not have</translation>
    </message>
    <message>
        <source>(Автозагрузка: Файл %1 - не найден)</source>
        <translation>(Auto-load: file %1 not found)</translation>
    </message>
    <message>
        <source>Новый EDT файл</source>
        <translation>New EDT file</translation>
    </message>
    <message>
        <source>Сохранть %1?</source>
        <translation>Save %1?</translation>
    </message>
    <message>
        <source>Открыть EDT файл...</source>
        <translation>Open EDT file...</translation>
    </message>
    <message>
        <source>Создать EDT файл (Диалоги НПЦ)</source>
        <translation>New EDT file (NPC dialogue)</translation>
    </message>
    <message>
        <source>Сохранить EDT файл</source>
        <translation>Save EDT file</translation>
    </message>
    <message>
        <source>Раскомпилировать (!!!только для (НПЦ).*EDT)</source>
        <translation>Decompile to a text listing (NPC dialogue *.EDT only!)</translation>
    </message>
    <message>
        <source>Перейти к началу</source>
        <translation>Go to the first phrase</translation>
    </message>
    <message>
        <source>Предыдущая фраза</source>
        <translation>Previous phrase</translation>
    </message>
    <message>
        <source>Следующая фраза</source>
        <translation>Next phrase</translation>
    </message>
    <message>
        <source>Перейти в конец</source>
        <translation>Go to the last phrase</translation>
    </message>
    <message>
        <source>Информация о файле</source>
        <translation>File information</translation>
    </message>
    <message>
        <source>&amp;Фон Текста</source>
        <translation>Text &amp;Background</translation>
    </message>
    <message>
        <source>&amp;Шрифт Текста</source>
        <translation>Text &amp;Font</translation>
    </message>
    <message>
        <source>Комменнтарии НПЦ</source>
        <translation>NPC Comments</translation>
    </message>
    <message>
        <source>Диалоги Гражданских</source>
        <translation>Civilian Dialogue</translation>
    </message>
    <message>
        <source>&amp;Кодировка текста</source>
        <translation>Text &amp;Encoding</translation>
    </message>
</context>
<context>
    <name>zelkor::ui::FileProp</name>
    <message>
        <source>Файл открыт как</source>
        <translation>File opened as</translation>
    </message>
    <message>
        <source>Число существующих строк</source>
        <translation>Number of phrases in use</translation>
    </message>
    <message>
        <source>Номер первой существующей строки</source>
        <translation>Number of the first phrase in use</translation>
    </message>
    <message>
        <source>Номер последней существующей строки</source>
        <translation>Number of the last phrase in use</translation>
    </message>
    <message>
        <source>Текущий размер файла на диске</source>
        <translation>Current size of the file on disk</translation>
    </message>
    <message>
        <source>Предпологаемый размер при сохранении</source>
        <translation>Expected size when saved</translation>
    </message>
    <message>
        <source>Hot Keys:</source>
        <translation>Hot Keys:</translation>
    </message>
    <message>
        <source>Перейти к началу</source>
        <translation>Go to the first phrase</translation>
    </message>
    <message>
        <source>Перейти в конец</source>
        <translation>Go to the last phrase</translation>
    </message>
    <message>
        <source>Следующая строка</source>
        <translation>Next phrase</translation>
    </message>
    <message>
        <source>Предыдущая строка</source>
        <translation>Previous phrase</translation>
    </message>
    <message>
        <source>Перейти к первой существующей строке</source>
        <translation>Go to the first phrase in use</translation>
    </message>
    <message>
        <source>Перейти к последней существующей строке</source>
        <translation>Go to the last phrase in use</translation>
    </message>
    <message>
        <source>Шрифт и фон</source>
        <translation>Font and background</translation>
    </message>
    <message>
        <source>Сохранить файл как...</source>
        <translation>Save file as...</translation>
    </message>
    <message>
        <source>Вызов этого окна</source>
        <translation>Open this window</translation>
    </message>
    <message>
        <source>Стрелка вправо</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>Стрелка влево</source>
        <translation>Left arrow</translation>
    </message>
</context>
<context>
    <name>zelkor::ui::FontDialog</name>
    <message>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>&amp;Полужирный</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>&amp;Курсив</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>АаБбВв AaBbCc 0123</source>
        <translation>AaBbCc 0123</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Размер: %1</source>
        <translation>Size: %1</translation>
    </message>
</context>
<context>
    <name>zelkor::ui::MainWindow</name>
    <message>
        <source>JSON движка (*.json)</source>
        <translation>Engine JSON (*.json)</translation>
    </message>
    <message>
        <source>Все файлы (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message numerus="yes">
        <source>… и ещё %n</source>
        <translation>
            <numerusform>… and %n more</numerusform>
            <numerusform>… and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Профиль, которому принадлежит файл:</source>
        <translation>Profile the file belongs to:</translation>
    </message>
    <message>
        <source>ЭКСПОРТ В JSON ДВИЖКА...</source>
        <translation>EXPORT TO ENGINE JSON...</translation>
    </message>
    <message>
        <source>Ошибка во время сохранения файла
%1</source>
        <translation>Error while saving the file
%1</translation>
    </message>
    <message>
        <source>Файл записан. Предупреждения:</source>
        <translation>The file was written. Warnings:</translation>
    </message>
    <message>
        <source>ИМПОРТ ИЗ JSON ДВИЖКА...</source>
        <translation>IMPORT FROM ENGINE JSON...</translation>
    </message>
    <message>
        <source>Ошибка во время чтения файла
%1</source>
        <translation>Error while reading the file
%1</translation>
    </message>
    <message>
        <source>Файл не принят:</source>
        <translation>The file was refused:</translation>
    </message>
    <message>
        <source>В файле нет ни одного профиля</source>
        <translation>The file holds no profile</translation>
    </message>
    <message>
        <source>%1 (%2, записей: %3)</source>
        <translation>%1 (%2, records: %3)</translation>
    </message>
    <message>
        <source>Профиль для импорта:</source>
        <translation>Profile to import:</translation>
    </message>
    <message>
        <source>Импорт из JSON движка</source>
        <translation>Import from engine JSON</translation>
    </message>
    <message>
        <source>Сохранть новый NPC файл?</source>
        <translation>Save the new NPC file?</translation>
    </message>
    <message>
        <source>Сохранть %1 ?</source>
        <translation>Save %1?</translation>
    </message>
    <message>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <extracomment>Menu bar title; its access letter must not be S, C, V or X (the window&apos;s Alt keys)</extracomment>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Открыть...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Созд&amp;ать</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить &amp;как...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Запись</source>
        <extracomment>Menu bar title; its access letter must not be S, C, V or X (the window&apos;s Alt keys)</extracomment>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>Перейти к пе&amp;рвой</source>
        <translation>Go to &amp;First</translation>
    </message>
    <message>
        <source>Перейти к п&amp;оследней</source>
        <translation>Go to &amp;Last</translation>
    </message>
    <message>
        <source>С&amp;ледующая</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Пре&amp;дыдущая</source>
        <translation>Pre&amp;vious</translation>
    </message>
    <message>
        <source>Удалит&amp;ь стандартно</source>
        <translation>Delete &amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Удалить полностью</source>
        <translation>&amp;Delete Fully</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Вст&amp;авить</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Инструменты</source>
        <extracomment>Menu bar title; its access letter must not be S, C, V or X (the window&apos;s Alt keys)</extracomment>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Тип файла</source>
        <translation>File &amp;Type</translation>
    </message>
    <message>
        <source>Выбрать и &amp;Изменить</source>
        <translation>&amp;Select and Convert...</translation>
    </message>
    <message>
        <source>&amp;Текущий</source>
        <translation>&amp;Current</translation>
    </message>
    <message>
        <source>&amp;Редактировать</source>
        <translation>&amp;Edit Value</translation>
    </message>
    <message>
        <source>&amp;Параметры</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Коды</source>
        <extracomment>Menu bar title; its access letter must not be S, C, V or X (the window&apos;s Alt keys)</extracomment>
        <translation>Co&amp;des</translation>
    </message>
    <message>
        <source>Коды &amp;Реакций</source>
        <translation>&amp;Reaction Codes</translation>
    </message>
    <message>
        <source>Коды &amp;Воздействий</source>
        <translation>&amp;Approach Codes</translation>
    </message>
    <message>
        <source>Коды &amp;Триггеров</source>
        <translation>&amp;Fact Codes</translation>
    </message>
    <message>
        <source>Список &amp;Имен</source>
        <translation>&amp;Name List</translation>
    </message>
    <message>
        <source>Коды &amp;Предметов</source>
        <translation>&amp;Item Codes</translation>
    </message>
    <message>
        <source>Коды При&amp;немаемых квестов</source>
        <translation>Accepted &amp;Quest Codes</translation>
    </message>
    <message>
        <source>Коды Завершенных &amp;квестов</source>
        <translation>&amp;Completed Quest Codes</translation>
    </message>
    <message>
        <source>Помо&amp;щь</source>
        <extracomment>Menu bar title; its access letter must not be S, C, V or X (the window&apos;s Alt keys)</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help Contents</translation>
    </message>
    <message>
        <source>&amp;О Программе...</source>
        <translation>&amp;About Zelkor...</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Изменить значение</source>
        <translation>Change value</translation>
    </message>
    <message>
        <source>Не удается найти файл справки Zelkor.hlp
Этот файл должен быть в папке с запускаемой програмой</source>
        <translation>Cannot find the help file Zelkor.hlp
This file must be in the folder of the program</translation>
    </message>
    <message>
        <source>О программе Zelkor</source>
        <translation>About Zelkor</translation>
    </message>
    <message>
        <source>Удалить полностью</source>
        <translation>Delete fully</translation>
    </message>
    <message>
        <source>Удалить стандартно</source>
        <translation>Delete standard</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>П. клик-выделить Дв. клик-редактировать</source>
        <translation>Right click: select  Double click: edit</translation>
    </message>
    <message>
        <source>Л. клик-размер шрифта П. клик-положение</source>
        <translation>Left click: font size  Right click: alignment</translation>
    </message>
    <message>
        <source>Выбор записи</source>
        <translation>Record selector</translation>
    </message>
    <message>
        <source>Текущий файл...</source>
        <translation>Current file...</translation>
    </message>
    <message>
        <source>&amp;Экспорт в JSON движка...</source>
        <translation>&amp;Export to Engine JSON...</translation>
    </message>
    <message>
        <source>&amp;Импорт из JSON движка...</source>
        <translation>&amp;Import from Engine JSON...</translation>
    </message>
    <message>
        <source>Открыть из архива</source>
        <translation>Open from Archive</translation>
    </message>
    <message>
        <source>Архивы игры (*.slf)</source>
        <translation>Game archives (*.slf)</translation>
    </message>
    <message>
        <source>В архиве %1 нет файлов сценариев (*.npc)</source>
        <translation>Archive %1 holds no script files (*.npc)</translation>
    </message>
    <message>
        <source>Открыть из а&amp;рхива...</source>
        <translation>Open from A&amp;rchive...</translation>
    </message>
    <message>
        <source>Файлы в архиве %1:</source>
        <translation>Files in archive %1:</translation>
    </message>
    <message>
        <source>Файл не записан:</source>
        <translation>File not written:</translation>
    </message>
</context>
<context>
    <name>zelkor::ui::Options</name>
    <message>
        <source>Не удалось связать файлы *.npc с этой программой.</source>
        <translation>Could not associate *.npc files with this program.</translation>
    </message>
    <message>
        <source>Списки в папке: %1</source>
        <translation>Lists in the folder: %1</translation>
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
    <message>
        <source>Загрузка</source>
        <translation>Code Lists</translation>
    </message>
    <message>
        <source>Интерфейс</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Извлечь список</source>
        <translation>Extract list</translation>
    </message>
    <message>
        <source>Закр&amp;ыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Реакций</source>
        <translation>&amp;Reactions</translation>
    </message>
    <message>
        <source>&amp;Воздействий</source>
        <translation>&amp;Approaches</translation>
    </message>
    <message>
        <source>&amp;Триггеров</source>
        <translation>&amp;Facts</translation>
    </message>
    <message>
        <source>&amp;Предметов</source>
        <translation>&amp;Items</translation>
    </message>
    <message>
        <source>&amp;Имен</source>
        <translation>&amp;Names</translation>
    </message>
    <message>
        <source>&amp;Квестов (Принимаемых)</source>
        <translation>&amp;Quests (accepted)</translation>
    </message>
    <message>
        <source>Квестов (&amp;Завершенных)</source>
        <translation>Quests (com&amp;pleted)</translation>
    </message>
    <message>
        <source>Извлечь всё</source>
        <translation>Extract all</translation>
    </message>
    <message>
        <source>Запрос перед заменой</source>
        <translation>Ask before replacing</translation>
    </message>
    <message>
        <source>Ассоциировать файлы *.npc с этой прграммой</source>
        <translation>Associate *.npc files with this program</translation>
    </message>
    <message>
        <source>Показывать всплывающие подсказки (хинты)</source>
        <translation>Show tool tips (hints)</translation>
    </message>
    <message>
        <source>Блокировать анимацию при закрытие окон</source>
        <translation>No animation when windows close</translation>
    </message>
    <message>
        <source>Автоматически показывать текущую фразу</source>
        <translation>Show the current phrase automatically</translation>
    </message>
    <message>
        <source>Определять имя edt-файла при открытии npc-файла</source>
        <translation>Derive the EDT file name when an NPC file is opened</translation>
    </message>
    <message>
        <source>и сразу загружать если он есть в данной папке</source>
        <translation>and load it at once if it is in that folder</translation>
    </message>
    <message>
        <source>Помнить путь последнего открытого EDT файла</source>
        <translation>Remember the path of the last opened EDT file</translation>
    </message>
    <message>
        <source>Параметры...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Разное</source>
        <translation>Miscellaneous</translation>
    </message>
</context>
<context>
    <name>zelkor::ui::ValueEditor</name>
    <message>
        <source>Коды &amp;Реакций</source>
        <translation>&amp;Reaction Codes</translation>
    </message>
    <message>
        <source>Коды &amp;Воздействий</source>
        <translation>&amp;Approach Codes</translation>
    </message>
    <message>
        <source>Коды &amp;Триггеров</source>
        <translation>&amp;Fact Codes</translation>
    </message>
    <message>
        <source>Список &amp;Имен</source>
        <translation>&amp;Name List</translation>
    </message>
    <message>
        <source>Коды &amp;Предметов</source>
        <translation>&amp;Item Codes</translation>
    </message>
    <message>
        <source>Коды При&amp;немаемых квестов</source>
        <translation>Accepted &amp;Quest Codes</translation>
    </message>
    <message>
        <source>Коды Завершенных &amp;квестов</source>
        <translation>&amp;Completed Quest Codes</translation>
    </message>
    <message>
        <source>Выбор байта</source>
        <translation>Select byte</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Новое значение (Dec):</source>
        <translation>New value (Dec):</translation>
    </message>
    <message>
        <source>Encode number as</source>
        <translation>Encode number as</translation>
    </message>
    <message>
        <source>&amp;Byte</source>
        <extracomment>The keys B and W encode in every language: keep B and W as the access letters</extracomment>
        <translation>&amp;Byte</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <extracomment>The keys B and W encode in every language: keep B and W as the access letters</extracomment>
        <translation>&amp;Word</translation>
    </message>
    <message>
        <source>(Максимум 65535)</source>
        <translation>(Maximum 65535)</translation>
    </message>
    <message>
        <source>Результат (Hex):</source>
        <translation>Result (Hex):</translation>
    </message>
    <message>
        <source>&amp;Заменить</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>&amp;Применить</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Закр&amp;ыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Смотреть коды</source>
        <translation>View codes</translation>
    </message>
    <message>
        <source>Запись %1 : %2</source>
        <translation>Record %1 : %2</translation>
    </message>
    <message>
        <source>Ошибка при обновлении записи</source>
        <translation>Error while updating the record</translation>
    </message>
    <message>
        <source>Л. Клик-вставить; П. Клик-копировать в буфер</source>
        <translation>Left click: insert; right click: copy to the clipboard</translation>
    </message>
    <message>
        <source>Байты %1-%2</source>
        <translation>Bytes %1-%2</translation>
    </message>
    <message>
        <source>Байт %1</source>
        <translation>Byte %1</translation>
    </message>
</context>
<context>
    <name>zelkor::ui::simulate::DryRunWindow</name>
    <message>
        <source>Пробный разговор</source>
        <translation>Dry Run</translation>
    </message>
    <message>
        <source>Папка...</source>
        <translation>Folder...</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Прочитать файлы папки заново</source>
        <translation>Read the folder&apos;s files again</translation>
    </message>
    <message>
        <source>Сохранить состояние...</source>
        <translation>Save State...</translation>
    </message>
    <message>
        <source>Загрузить состояние...</source>
        <translation>Load State...</translation>
    </message>
    <message>
        <source>Следующий разговор</source>
        <translation>Next Conversation</translation>
    </message>
    <message>
        <source>Начать с состояния, в котором игра окажется после этого разговора</source>
        <translation>Start from the state the game will be in after this conversation</translation>
    </message>
    <message>
        <source>Почему не срабатывает?</source>
        <translation>Why Does It Not Fire?</translation>
    </message>
    <message>
        <source>Папка не выбрана: откройте файл NPC</source>
        <translation>No folder chosen: open an NPC file</translation>
    </message>
    <message>
        <source>В главном окне не показана запись</source>
        <translation>The main window shows no record</translation>
    </message>
    <message>
        <source>Файл главного окна не из этой папки</source>
        <translation>The main window&apos;s file is not from this folder</translation>
    </message>
    <message>
        <source>%1, запись №_%2: %3</source>
        <translation>%1, record №_%2: %3</translation>
    </message>
    <message>
        <source>(но раньше сработает запись №_%1)</source>
        <translation>(but record №_%1 fires first)</translation>
    </message>
    <message>
        <source>[по файлу на диске: изменения не сохранены]</source>
        <translation>[as the file on disk has it: changes not saved]</translation>
    </message>
    <message>
        <source>Ошибка во время чтения файла</source>
        <translation>Error while reading the file</translation>
    </message>
    <message>
        <source>Файл не прочитан: %1</source>
        <translation>The file was not read: %1</translation>
    </message>
    <message>
        <source>Сохранить состояние пробного разговора</source>
        <translation>Save the dry run state</translation>
    </message>
    <message>
        <source>Состояние пробного разговора (*.json)</source>
        <translation>Dry run state (*.json)</translation>
    </message>
    <message>
        <source>Ошибка во время сохранения файла</source>
        <translation>Error while saving the file</translation>
    </message>
    <message>
        <source>Загрузить состояние пробного разговора</source>
        <translation>Load a dry run state</translation>
    </message>
    <message>
        <source>Архив...</source>
        <translation>Archive...</translation>
    </message>
    <message>
        <source>Файлы архива игры (NPCData.slf) вместо папки</source>
        <translation>The files of a game archive (NPCData.slf) instead of a folder</translation>
    </message>
    <message>
        <source>Архив игры</source>
        <translation>Game archive</translation>
    </message>
</context>
<context>
    <name>zelkor::ui::simulate::StatePanel</name>
    <message>
        <source>Дружески (1)</source>
        <translation>Friendly (1)</translation>
    </message>
    <message>
        <source>Прямо (2)</source>
        <translation>Direct (2)</translation>
    </message>
    <message>
        <source>Угроза (3)</source>
        <translation>Threaten (3)</translation>
    </message>
    <message>
        <source>Вербовка (4)</source>
        <translation>Recruit (4)</translation>
    </message>
    <message>
        <source>Передать предмет (6)</source>
        <translation>Give an item (6)</translation>
    </message>
    <message>
        <source>Передача управления (10)</source>
        <translation>Hand-over of control (10)</translation>
    </message>
    <message>
        <source>Начало разговора (8)</source>
        <translation>Start of the conversation (8)</translation>
    </message>
    <message>
        <source>Повтор (5)</source>
        <translation>Repeat (5)</translation>
    </message>
    <message>
        <source>Купить или продать (28)</source>
        <translation>Buy or sell (28)</translation>
    </message>
    <message>
        <source>«Кто ты?» (9)</source>
        <translation>“Who are you?” (9)</translation>
    </message>
    <message>
        <source>НПЦ сам подходит (7)</source>
        <translation>The NPC comes up (7)</translation>
    </message>
    <message>
        <source>Первая помощь (11)</source>
        <translation>First aid (11)</translation>
    </message>
    <message>
        <source>не начат</source>
        <translation>not started</translation>
    </message>
    <message>
        <source>выполняется</source>
        <translation>in progress</translation>
    </message>
    <message>
        <source>завершён</source>
        <translation>done</translation>
    </message>
    <message>
        <source>При передаче предмета: предмет, который передаёт игрок; иначе предмет, который есть у НПЦ</source>
        <translation>When an item is given: the item the player gives; otherwise an item the NPC holds</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>например 1,5,12</source>
        <translation>for example 1,5,12</translation>
    </message>
    <message>
        <source>Поиск факта по номеру или имени</source>
        <translation>Find a fact by number or name</translation>
    </message>
    <message>
        <source>Персонаж:</source>
        <translation>Character:</translation>
    </message>
    <message>
        <source>Подход:</source>
        <translation>Approach:</translation>
    </message>
    <message>
        <source>Запись (для передачи управления):</source>
        <translation>Record (for a hand-over of control):</translation>
    </message>
    <message>
        <source>День:</source>
        <translation>Day:</translation>
    </message>
    <message>
        <source>Отношение (желание говорить):</source>
        <translation>Attitude (desire to talk):</translation>
    </message>
    <message>
        <source>Предмет:</source>
        <translation>Item:</translation>
    </message>
    <message>
        <source>Сумма денег:</source>
        <translation>Amount of money:</translation>
    </message>
    <message>
        <source>Клетка НПЦ:</source>
        <translation>NPC&apos;s grid number:</translation>
    </message>
    <message>
        <source>Последний день разговора:</source>
        <translation>Last day of talk:</translation>
    </message>
    <message>
        <source>Сцена «тем временем»:</source>
        <translation>“Meanwhile” scene:</translation>
    </message>
    <message>
        <source>Уже сказанные записи:</source>
        <translation>Records already said:</translation>
    </message>
    <message>
        <source>Факты (триггеры):</source>
        <translation>Facts:</translation>
    </message>
    <message>
        <source>Квесты:</source>
        <translation>Quests:</translation>
    </message>
    <message>
        <source>(сценарий наёмников игрока)</source>
        <translation>(the script of the player&apos;s mercenaries)</translation>
    </message>
    <message>
        <source>[вычисляет игра]</source>
        <translation>[computed by the game]</translation>
    </message>
    <message>
        <source>Этот факт игра вычисляет сама при каждой проверке; здесь он задаётся вручную</source>
        <translation>The game computes this fact itself at every check; here it is set by hand</translation>
    </message>
</context>
<context>
    <name>zelkor::ui::xref::ChainView</name>
    <message>
        <source>Не удалось разложить рисунок цепочек</source>
        <translation>The chain picture could not be laid out</translation>
    </message>
</context>
<context>
    <name>zelkor::ui::xref::XrefWindow</name>
    <message>
        <source>Перекрёстные ссылки</source>
        <translation>Cross-references</translation>
    </message>
    <message>
        <source>Папка...</source>
        <translation>Folder...</translation>
    </message>
    <message>
        <source>Фильтр</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Сохранить рисунок...</source>
        <translation>Save Picture...</translation>
    </message>
    <message>
        <source>Папка не выбрана</source>
        <translation>No folder chosen</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Запись</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Роль</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Папка мода</source>
        <translation>Mod folder</translation>
    </message>
    <message>
        <source>Сохранить рисунок цепочек</source>
        <translation>Save the chain picture</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Ошибка во время сохранения файла</source>
        <translation>Error while saving the file</translation>
    </message>
    <message>
        <source>Архив...</source>
        <translation>Archive...</translation>
    </message>
    <message>
        <source>Файлы архива игры (NPCData.slf) вместо папки</source>
        <translation>The files of a game archive (NPCData.slf) instead of a folder</translation>
    </message>
    <message>
        <source>Архив игры</source>
        <translation>Game archive</translation>
    </message>
</context>
</TS>
