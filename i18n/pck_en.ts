<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>LabWork</name>
    <message>
        <source>это папка, а не файл</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>файл больше 1 МиБ, а задание занимает несколько сотен байтов</source>
        <translation>the file is larger than 1 MiB, and a task takes a few hundred bytes</translation>
    </message>
    <message>
        <source>«%1» — задание для программы %2, а это программа %3.</source>
        <translation>“%1” is a task for the program %2, and this program is %3.</translation>
    </message>
    <message>
        <source>Вариант %1/%2</source>
        <translation>Variant %1/%2</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Протокол не записан в папку «%1».
%2</source>
        <translation>The protocol could not be written into the folder “%1”.
%2</translation>
    </message>
    <message>
        <source>

Он записан в папку «%1». Работа продолжается; протокол можно сохранить и в другую папку: «Задание» → «Сохранить протокол…».</source>
        <translation>

It is written into the folder “%1”. The work goes on; the protocol can also be saved into another folder: “Task” → “Save Protocol…”.</translation>
    </message>
    <message>
        <source>

Работа хранится в памяти программы: сохраните протокол в другую папку («Задание» → «Сохранить протокол…»).</source>
        <translation>

The work is kept in the program&apos;s memory: save the protocol into another folder (“Task” → “Save Protocol…”).</translation>
    </message>
    <message>
        <source>Открыть задание</source>
        <translation>Open Task</translation>
    </message>
    <message>
        <source>Задания (*.task.json)</source>
        <translation>Tasks (*.task.json)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Сохранить протокол</source>
        <translation>Save Protocol</translation>
    </message>
    <message>
        <source>Протоколы (*.protocol.json)</source>
        <translation>Protocols (*.protocol.json)</translation>
    </message>
    <message>
        <source>Протокол не сохранён.
%1

Работа хранится в памяти программы: выберите другую папку.</source>
        <translation>The protocol is not saved.
%1

The work is kept in the program&apos;s memory: choose another folder.</translation>
    </message>
    <message>
        <source>Протокол записан в папку «%1»:
%2
%3</source>
        <translation>The protocol is written into the folder “%1”:
%2
%3</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Привет участникам соревнований</source>
        <translation>Welcome to All Contestants</translation>
    </message>
    <message>
        <source>Программа моделирования работы кодеров и декодеров ПЦК</source>
        <translation>Simulation of Cyclic Code Encoders and Decoders</translation>
    </message>
    <message>
        <source>Версия 2.0</source>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <source>Запуск программы</source>
        <translation>Starting the program</translation>
    </message>
</context>
<context>
    <name>StudentDialog</name>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>&amp;Фамилия и имя:</source>
        <translation>&amp;Surname and name:</translation>
    </message>
    <message>
        <source>&amp;Группа:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <source>Введите фамилию и имя.</source>
        <translation>Enter the surname and name.</translation>
    </message>
    <message>
        <source>Введите группу.</source>
        <translation>Enter the group.</translation>
    </message>
    <message>
        <source>Фамилия, имя и группа будут записаны в протокол работы.</source>
        <translation>Your surname, name and group go into the protocol of the work.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>О программе...</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Программная система моделирования работы</source>
        <translation>A software system for simulating</translation>
    </message>
    <message>
        <source>кодеров и декодеров ПЦК</source>
        <translation>cyclic code encoders and decoders</translation>
    </message>
    <message>
        <source>Версия 2.0</source>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <source>Учебная программа</source>
        <translation>A teaching program</translation>
    </message>
    <message>
        <source>по изучению циклических кодов (7,4) и (7,3):</source>
        <translation>for studying the (7,4) and (7,3) cyclic codes:</translation>
    </message>
    <message>
        <source>моделирование работы кодеров и декодеров</source>
        <translation>simulation of their encoders and decoders</translation>
    </message>
    <message>
        <source>2026 г.</source>
        <translation>2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TrainerWindow</name>
    <message>
        <source>&amp;Настройка</source>
        <translation>&amp;Setup</translation>
    </message>
    <message>
        <source>Вв&amp;од</source>
        <translation>&amp;Input</translation>
    </message>
    <message>
        <source>&amp;Моделирование</source>
        <translation>Si&amp;mulation</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help Topics</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Вы&amp;ход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Закончить настройку</source>
        <translation>Finish Setup</translation>
    </message>
    <message>
        <source>Закончить ввод</source>
        <translation>Finish Input</translation>
    </message>
    <message>
        <source>Шаг назад</source>
        <translation>Step Back</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>&amp;Выбор</source>
        <translation>&amp;Choose</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Временная диаграмма</source>
        <translation>&amp;Timing Diagram</translation>
    </message>
    <message>
        <source>В&amp;ид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Увеличить</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>У&amp;меньшить</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>&amp;Обычный размер</source>
        <translation>&amp;Normal Size</translation>
    </message>
    <message>
        <source>&amp;Демонстрация</source>
        <translation>&amp;Demonstration</translation>
    </message>
    <message>
        <source>&amp;Самопроверка</source>
        <translation>&amp;Self-Check</translation>
    </message>
    <message>
        <source>&amp;Подсказка</source>
        <translation>H&amp;int</translation>
    </message>
    <message>
        <source>Показать &amp;решение</source>
        <translation>Show &amp;Solution</translation>
    </message>
    <message>
        <source>&amp;Режим</source>
        <translation>M&amp;ode</translation>
    </message>
    <message>
        <source>неверно</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>&amp;Задание</source>
        <translation>&amp;Task</translation>
    </message>
    <message>
        <source>&amp;Открыть задание…</source>
        <translation>&amp;Open Task…</translation>
    </message>
    <message>
        <source>&amp;Сохранить протокол…</source>
        <translation>&amp;Save Protocol…</translation>
    </message>
    <message>
        <source>&amp;Закончить работу</source>
        <translation>&amp;End Work</translation>
    </message>
    <message>
        <source>&amp;Сигналы на проводах</source>
        <translation>&amp;Signals on Wires</translation>
    </message>
</context>
<context>
    <name>artwork::Circuit</name>
    <message>
        <source>Обнаружение
ошибок</source>
        <translation>Error
detection</translation>
    </message>
    <message>
        <source>Информационные символы</source>
        <translation>Information symbols</translation>
    </message>
    <message>
        <source>Кодовая комбинация</source>
        <translation>Code word</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Вход</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Регистр задержки</source>
        <translation>Delay register</translation>
    </message>
    <message>
        <source>от %1</source>
        <extracomment>the input of the gate from the control unit, %1 its name</extracomment>
        <translation>from %1</translation>
    </message>
    <message>
        <source>Сброс %1</source>
        <extracomment>the reset signal of the syndrome register, %1 its name</extracomment>
        <translation>Reset %1</translation>
    </message>
    <message>
        <source>%1: регистр проверочных символов</source>
        <extracomment>a legend entry of the English picture, %1 the name the picture writes</extracomment>
        <translation>%1: check register</translation>
    </message>
    <message>
        <source>%1: регистр информационных символов</source>
        <extracomment>a legend entry of the English picture, %1 the name the picture writes</extracomment>
        <translation>%1: information register</translation>
    </message>
    <message>
        <source>%1: регистр синдрома</source>
        <extracomment>a legend entry of the English picture, %1 the name the picture writes</extracomment>
        <translation>%1: syndrome register</translation>
    </message>
    <message>
        <source>%1: буферный регистр</source>
        <extracomment>a legend entry of the English picture, %1 the name the picture writes</extracomment>
        <translation>%1: buffer register</translation>
    </message>
    <message>
        <source>%1: схема распознавания синдрома</source>
        <extracomment>a legend entry of the English picture, %1 the name the picture writes</extracomment>
        <translation>%1: syndrome logic</translation>
    </message>
    <message>
        <source>%1: блок управления</source>
        <extracomment>a legend entry of the English picture, %1 the name the picture writes</extracomment>
        <translation>%1: control unit</translation>
    </message>
    <message>
        <source>%1: ключ</source>
        <extracomment>a legend entry of the English picture, %1 the key&apos;s name</extracomment>
        <translation>%1: key</translation>
    </message>
    <message>
        <source>%1: ключи</source>
        <extracomment>a legend entry of the English picture, %1 the keys&apos; names</extracomment>
        <translation>%1: keys</translation>
    </message>
</context>
<context>
    <name>artwork::Splash</name>
    <message>
        <source>Программа моделирования работы</source>
        <translation>A program for simulating</translation>
    </message>
    <message>
        <source>кодеров и декодеров ПЦК</source>
        <translation>cyclic code encoders and decoders</translation>
    </message>
    <message>
        <source>Версия 2.0</source>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <source>ДЕКОДЕРЫ ПЦК</source>
        <translation>DECODERS</translation>
    </message>
    <message>
        <source>КОДЕРЫ ПЦК</source>
        <translation>ENCODERS</translation>
    </message>
</context>
<context>
    <name>model</name>
    <message>
        <source>Шаг моделирования - 0</source>
        <translation>Simulation Step - 0</translation>
    </message>
    <message>
        <source>Шаг моделирования - </source>
        <translation>Simulation Step - </translation>
    </message>
    <message>
        <source>для g(X) = X^3 + X + 1</source>
        <translation>g(X) = X^3 + X + 1</translation>
    </message>
    <message>
        <source>для  g(X) = X^3 + X^2 + 1</source>
        <translation>g(X) = X^3 + X^2 + 1</translation>
    </message>
    <message>
        <source>для g(X) = X^4 + X^2 + X + 1</source>
        <translation>g(X) = X^4 + X^2 + X + 1</translation>
    </message>
    <message>
        <source>для g(X) = X^4 + X^3 + X^2 + 1</source>
        <translation>g(X) = X^4 + X^3 + X^2 + 1</translation>
    </message>
    <message>
        <source>ПЦК ( 7, 4 )</source>
        <translation>Code ( 7, 4 )</translation>
    </message>
    <message>
        <source>ПЦК ( 7, 3 )</source>
        <translation>Code ( 7, 3 )</translation>
    </message>
    <message>
        <source>Ввод некорректен!</source>
        <translation>Invalid input!</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Перемычки многочлена g(x) - </source>
        <translation>Jumpers of the polynomial g(x) - </translation>
    </message>
    <message>
        <source>Переключатели синдрома    - </source>
        <translation>Switches of the syndrome logic - </translation>
    </message>
    <message>
        <source>верно</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>неверно!</source>
        <translation>wrong!</translation>
    </message>
    <message>
        <source>Моделирование закончено!</source>
        <translation>Simulation finished!</translation>
    </message>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Кодер 1 с параллельным вводом</source>
        <translation>Encoder 1 with Parallel Input</translation>
    </message>
    <message>
        <source>Кодер 1 с последовательным вводом</source>
        <translation>Encoder 1 with Serial Input</translation>
    </message>
    <message>
        <source>Кодер 2 с параллельным вводом</source>
        <translation>Encoder 2 with Parallel Input</translation>
    </message>
    <message>
        <source>Кодер 2 с последовательным вводом</source>
        <translation>Encoder 2 with Serial Input</translation>
    </message>
    <message>
        <source>Кодер 3 с параллельным вводом</source>
        <translation>Encoder 3 with Parallel Input</translation>
    </message>
    <message>
        <source>Кодер 3 с последовательным вводом</source>
        <translation>Encoder 3 with Serial Input</translation>
    </message>
    <message>
        <source>
Схема собрана неверно!

     Исправьте схему.</source>
        <translation>
The circuit is assembled incorrectly!

     Correct the circuit.</translation>
    </message>
    <message>
        <source>
Схема для кода (7,4)

  с g(x) = x^3 + x + 1

    собрана верно!</source>
        <translation>
The circuit for the (7,4) code

  with g(x) = x^3 + x + 1

    is assembled correctly!</translation>
    </message>
    <message>
        <source>
Схема для кода (7,4)

  с g(x) = x^3 + x^2 + 1

    собрана верно!</source>
        <translation>
The circuit for the (7,4) code

  with g(x) = x^3 + x^2 + 1

    is assembled correctly!</translation>
    </message>
    <message>
        <source>
Схема для кода (7,3)

  с g(x) = x^4 + x^2 + x + 1

    собрана верно!</source>
        <translation>
The circuit for the (7,3) code

  with g(x) = x^4 + x^2 + x + 1

    is assembled correctly!</translation>
    </message>
    <message>
        <source>
Схема для кода (7,3)

  с g(x) = x^4 + x^3 + x^2 + 1

    собрана верно!</source>
        <translation>
The circuit for the (7,3) code

  with g(x) = x^4 + x^3 + x^2 + 1

    is assembled correctly!</translation>
    </message>
    <message>
        <source>
Схема для кода (7,4)

  с h(x) = x^4 + x^3 + x^2 + 1

    собрана верно!</source>
        <translation>
The circuit for the (7,4) code

  with h(x) = x^4 + x^3 + x^2 + 1

    is assembled correctly!</translation>
    </message>
    <message>
        <source>
Схема для кода (7,4)

  с h(x) = x^4 + x^2 + x + 1

    собрана верно!</source>
        <translation>
The circuit for the (7,4) code

  with h(x) = x^4 + x^2 + x + 1

    is assembled correctly!</translation>
    </message>
    <message>
        <source>
Схема для кода (7,3)

  с h(x) = x^3 + x + 1

    собрана верно!</source>
        <translation>
The circuit for the (7,3) code

  with h(x) = x^3 + x + 1

    is assembled correctly!</translation>
    </message>
    <message>
        <source>
Схема для кода (7,3)

  с h(x) = x^3 + x^2 + 1

    собрана верно!</source>
        <translation>
The circuit for the (7,3) code

  with h(x) = x^3 + x^2 + 1

    is assembled correctly!</translation>
    </message>
    <message>
        <source>Верно</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Самопроверка: введите состояние после такта</source>
        <translation>Self-check: enter the state after the next clock</translation>
    </message>
    <message>
        <source>Неверно: %1 ошибка. Исправьте или нажмите «Показать»</source>
        <translation>Mistakes: %1. Correct the fields or press “Show”</translation>
    </message>
    <message>
        <source>Неверно: %1 ошибки. Исправьте или нажмите «Показать»</source>
        <translation>Mistakes: %1. Correct the fields or press “Show”</translation>
    </message>
    <message>
        <source>Неверно: %1 ошибок. Исправьте или нажмите «Показать»</source>
        <translation>Mistakes: %1. Correct the fields or press “Show”</translation>
    </message>
    <message>
        <source>Самопроверка: верно %1 из %2 такта</source>
        <translation>Self-check score: %1 out of %2</translation>
    </message>
    <message>
        <source>Самопроверка: верно %1 из %2 тактов</source>
        <translation>Self-check score: %1 out of %2</translation>
    </message>
    <message>
        <source>установлена</source>
        <translation>placed</translation>
    </message>
    <message>
        <source>не установлена</source>
        <translation>not placed</translation>
    </message>
    <message>
        <source>Кл%1 замкнут</source>
        <translation>Key %1 closed</translation>
    </message>
    <message>
        <source>Кл%1 разомкнут</source>
        <translation>Key %1 open</translation>
    </message>
    <message>
        <source>Установлена перемычка %1</source>
        <translation>Jumper %1 placed</translation>
    </message>
    <message>
        <source>Установлены перемычки %1</source>
        <translation>Jumpers %1 placed</translation>
    </message>
    <message>
        <source>Перемычки «%1» и «%2» стоят обе, а они исключают друг друга: может стоять только одна из них.</source>
        <translation>The jumpers “%1” and “%2” are both placed, but they exclude each other: only one of the two may be placed.</translation>
    </message>
    <message>
        <source>Не стоит ни одна из перемычек «%1» и «%2»: без одной из них цепь, которую они замыкают, остаётся разорванной.</source>
        <translation>Neither of the jumpers “%1” and “%2” is placed: without one of them the connection they make stays broken.</translation>
    </message>
    <message>
        <source>Перемычка «%1» стоит без перемычки «%2», а одна без другой она не работает.</source>
        <translation>The jumper “%1” is placed without the jumper “%2”: it does not work on its own.</translation>
    </message>
    <message>
        <source>Перемычка «%1» относится к ячейке 1, а в регистре из трёх ячеек ячейка 1 не участвует.</source>
        <translation>The jumper “%1” belongs to cell 1, but a three-cell register does not use cell 1.</translation>
    </message>
    <message>
        <source>Схема декодера</source>
        <translation>Circuit diagram of decoder</translation>
    </message>
    <message>
        <source>Лампа обнаружения ошибок мигает.</source>
        <translation>The error-detection lamp is blinking.</translation>
    </message>
    <message>
        <source>Лампа обнаружения ошибок не горит.</source>
        <translation>The error-detection lamp is off.</translation>
    </message>
    <message>
        <source>инверсия</source>
        <translation>inverted</translation>
    </message>
    <message>
        <source>константа 1</source>
        <translation>constant 1</translation>
    </message>
    <message>
        <source>прямой бит</source>
        <translation>direct</translation>
    </message>
    <message>
        <source>Принятый символ</source>
        <translation>Received symbol</translation>
    </message>
    <message>
        <source>Ячейка РС</source>
        <translation>Syndrome register cell</translation>
    </message>
    <message>
        <source>Ячейка РПК</source>
        <translation>Buffer register cell</translation>
    </message>
    <message>
        <source>Информационный символ</source>
        <translation>Information symbol</translation>
    </message>
    <message>
        <source>Ошибка внесена в разряд: %1</source>
        <translation>Error introduced in position: %1</translation>
    </message>
    <message>
        <source>Ошибки внесены в разряды: %1</source>
        <translation>Errors introduced in positions: %1</translation>
    </message>
    <message>
        <source>этот параметр задан дважды</source>
        <translation>this option is given twice</translation>
    </message>
    <message>
        <source>после --received нужны ровно семь символов 0 или 1 — принятые символы r1 … r7 слева направо</source>
        <translation>--received takes exactly seven symbols, each 0 or 1: the received symbols r1 … r7 from left to right</translation>
    </message>
    <message>
        <source>код задаётся как 7,4 или 7,3</source>
        <translation>the code is given as 7,4 or 7,3</translation>
    </message>
    <message>
        <source>многочлен задаётся номером от 1 до 4: 1 и 2 — многочлены кода (7,4), 3 и 4 — кода (7,3)</source>
        <translation>the polynomial is given by its number, 1 to 4: 1 and 2 are the polynomials of the (7,4) code, 3 and 4 those of the (7,3) code</translation>
    </message>
    <message>
        <source>после него нужно значение</source>
        <translation>it must be followed by a value</translation>
    </message>
    <message>
        <source>этот параметр пишется без значения</source>
        <translation>this option takes no value</translation>
    </message>
    <message>
        <source>такого параметра нет; программа понимает --received, --code, --polynomial и --from-encoder</source>
        <translation>there is no such option; the program accepts --received, --code, --polynomial and --from-encoder</translation>
    </message>
    <message>
        <source>--code, --polynomial и --from-encoder действуют только вместе с --received</source>
        <translation>--code, --polynomial and --from-encoder are valid only together with --received</translation>
    </message>
    <message>
        <source>этот многочлен не принадлежит коду, заданному --code</source>
        <translation>this polynomial does not belong to the code given by --code</translation>
    </message>
    <message>
        <source>Выберите ПЦК. Комбинация от кодера</source>
        <translation>Choose a code. Word from the encoder</translation>
    </message>
    <message>
        <source>Выберите ПЦК. Комбинация из командной строки</source>
        <translation>Choose a code. Word from the command line</translation>
    </message>
    <message>
        <source>Выберите ПЦК. Комбинация от кодера: %1</source>
        <translation>Choose a code. Word from the encoder: %1</translation>
    </message>
    <message>
        <source>Выберите ПЦК. Комбинация из командной строки: %1</source>
        <translation>Choose a code. Word from the command line: %1</translation>
    </message>
    <message>
        <source>От кодера: %1, а выбран другой</source>
        <translation>From the encoder: %1, but another is chosen</translation>
    </message>
    <message>
        <source>Из командной строки: %1, а выбран другой</source>
        <translation>From the command line: %1, but another is chosen</translation>
    </message>
    <message>
        <source>От кодера. Закончите ввод или внесите ошибку</source>
        <translation>Word from the encoder. Finish the input or add an error</translation>
    </message>
    <message>
        <source>Из командной строки. Закончите ввод или внесите ошибку</source>
        <translation>Word from the command line. Finish the input or add an error</translation>
    </message>
    <message>
        <source>Ошибка внесена. Закончите ввод или внесите ещё одну ошибку</source>
        <translation>Error added. Finish the input or add another error</translation>
    </message>
    <message>
        <source>Ошибки внесены. Закончите ввод</source>
        <translation>Errors added. Finish the input</translation>
    </message>
    <message>
        <source>отвод g0 — сумматор ячейки 1</source>
        <translation>tap g0 to the adder of cell 1</translation>
    </message>
    <message>
        <source>отвод g1 — сумматор ячейки 2</source>
        <translation>tap g1 to the adder of cell 2</translation>
    </message>
    <message>
        <source>отвод g2 — сумматор ячейки 3</source>
        <translation>tap g2 to the adder of cell 3</translation>
    </message>
    <message>
        <source>отвод g3 — сумматор ячейки 4</source>
        <translation>tap g3 to the adder of cell 4</translation>
    </message>
    <message>
        <source>вход — сумматор ячейки 2</source>
        <translation>input to the adder of cell 2</translation>
    </message>
    <message>
        <source>вход — сумматор ячейки 1</source>
        <translation>input to the adder of cell 1</translation>
    </message>
    <message>
        <source>выход ячейки 1 — сумматор ячейки 2</source>
        <translation>output of cell 1 to the adder of cell 2</translation>
    </message>
    <message>
        <source>отвод g0 — ячейка 1</source>
        <translation>tap g0 to cell 1</translation>
    </message>
    <message>
        <source>4 ячеек (1–4)</source>
        <translation>4 cells (1–4)</translation>
    </message>
    <message>
        <source>3 ячеек (2–4)</source>
        <translation>3 cells (2–4)</translation>
    </message>
    <message>
        <source>Декодер %1, выбран многочлен %2.</source>
        <translation>Decoder %1 with the chosen polynomial %2.</translation>
    </message>
    <message>
        <source>Декодер %1: многочлен ещё не выбран — выберите его в меню «Настройка».</source>
        <translation>Decoder %1: no polynomial has been chosen yet; choose one in the “Setup” menu.</translation>
    </message>
    <message>
        <source>Перемычки: регистр синдрома собран из %1, отводы задают многочлен %2 — это выбранный многочлен.</source>
        <translation>Jumpers: the syndrome register has %1, and its taps define the polynomial %2, which is the chosen one.</translation>
    </message>
    <message>
        <source>Перемычки: регистр синдрома собран из %1, отводы задают многочлен %2.</source>
        <translation>Jumpers: the syndrome register has %1, and its taps define the polynomial %2.</translation>
    </message>
    <message>
        <source>Выбранный многочлен имеет степень %1, а регистр из %2 ячеек даёт многочлен степени %3.</source>
        <translation>The chosen polynomial has degree %1, but a register of %2 cells gives a polynomial of degree %3.</translation>
    </message>
    <message>
        <source>Это синдром ошибки в символе, покидающем буфер, для %1.</source>
        <translation>For %1, this is the syndrome of an error in the symbol leaving the buffer.</translation>
    </message>
    <message>
        <source>Это не синдром ошибки в символе, покидающем буфер, для %1.</source>
        <translation>For %1, this is not the syndrome of an error in the symbol leaving the buffer.</translation>
    </message>
    <message>
        <source>Схема кодера 1 с параллельным вводом</source>
        <translation>Circuit diagram of encoder 1 with parallel input</translation>
    </message>
    <message>
        <source>Схема кодера 1 с последовательным вводом</source>
        <translation>Circuit diagram of encoder 1 with serial input</translation>
    </message>
    <message>
        <source>Схема кодера 2 с параллельным вводом</source>
        <translation>Circuit diagram of encoder 2 with parallel input</translation>
    </message>
    <message>
        <source>Схема кодера 2 с последовательным вводом</source>
        <translation>Circuit diagram of encoder 2 with serial input</translation>
    </message>
    <message>
        <source>Схема кодера 3 с параллельным вводом</source>
        <translation>Circuit diagram of encoder 3 with parallel input</translation>
    </message>
    <message>
        <source>Схема кодера 3 с последовательным вводом</source>
        <translation>Circuit diagram of encoder 3 with serial input</translation>
    </message>
    <message>
        <source>Перемычка</source>
        <translation>Jumper</translation>
    </message>
    <message>
        <source>Ячейка РПС</source>
        <translation>Check register cell</translation>
    </message>
    <message>
        <source>Ячейка регистра</source>
        <translation>Register cell</translation>
    </message>
    <message>
        <source>Ячейка РИС</source>
        <translation>Information register cell</translation>
    </message>
    <message>
        <source>Ячейка регистра задержки</source>
        <translation>Delay register cell</translation>
    </message>
    <message>
        <source>Символ кодовой комбинации</source>
        <translation>Code word symbol</translation>
    </message>
    <message>
        <source>обратная связь — вход ячейки 1 РПС</source>
        <translation>feedback to the input of check register cell 1</translation>
    </message>
    <message>
        <source>обратная связь — сумматор ячейки 2</source>
        <translation>feedback to the adder of cell 2</translation>
    </message>
    <message>
        <source>обратная связь — сумматор ячейки 3</source>
        <translation>feedback to the adder of cell 3</translation>
    </message>
    <message>
        <source>обратная связь — сумматор ячейки 4</source>
        <translation>feedback to the adder of cell 4</translation>
    </message>
    <message>
        <source>выход ячейки 1 РПС — сумматор ячейки 2</source>
        <translation>output of check register cell 1 to the adder of cell 2</translation>
    </message>
    <message>
        <source>выход ячейки 1 РИС — сумматор ячейки 2 РПС</source>
        <translation>output of information register cell 1 to the adder of check register cell 2</translation>
    </message>
    <message>
        <source>выход ячейки 1 РИС — ячейка 2 РИС</source>
        <translation>output of information register cell 1 to information register cell 2</translation>
    </message>
    <message>
        <source>обратная связь — сумматор ячейки 1</source>
        <translation>feedback to the adder of cell 1</translation>
    </message>
    <message>
        <source>входная шина — сумматор ячейки 1</source>
        <translation>input line to the adder of cell 1</translation>
    </message>
    <message>
        <source>входная шина — сумматор ячейки 2</source>
        <translation>input line to the adder of cell 2</translation>
    </message>
    <message>
        <source>входная шина — ячейка 1 регистра задержки</source>
        <translation>input line to delay register cell 1</translation>
    </message>
    <message>
        <source>ячейка 1 — ячейка 2 регистра задержки</source>
        <translation>delay register cell 1 to cell 2</translation>
    </message>
    <message>
        <source>входная шина — ячейка 2 регистра задержки</source>
        <translation>input line to delay register cell 2</translation>
    </message>
    <message>
        <source>отвод ячейки 1</source>
        <translation>tap of cell 1</translation>
    </message>
    <message>
        <source>отвод ячейки 2</source>
        <translation>tap of cell 2</translation>
    </message>
    <message>
        <source>отвод ячейки 3</source>
        <translation>tap of cell 3</translation>
    </message>
    <message>
        <source>отвод ячейки 4</source>
        <translation>tap of cell 4</translation>
    </message>
    <message>
        <source>входная шина — ячейка 1</source>
        <translation>input line to cell 1</translation>
    </message>
    <message>
        <source>выход ячейки 1 — ячейка 2</source>
        <translation>output of cell 1 to cell 2</translation>
    </message>
    <message>
        <source>входная шина — ячейка 2</source>
        <translation>input line to cell 2</translation>
    </message>
    <message>
        <source>входной узел — ячейка 1</source>
        <translation>input node to cell 1</translation>
    </message>
    <message>
        <source>входной узел — ячейка 2</source>
        <translation>input node to cell 2</translation>
    </message>
    <message>
        <source>%1: регистр собран из %2, отводы задают многочлен %3.</source>
        <translation>%1: the register has %2, and its taps define the polynomial %3.</translation>
    </message>
    <message>
        <source>%1: регистр РПС собран из %2, отводы задают многочлен %3.</source>
        <translation>%1: the check register has %2, and its taps define the polynomial %3.</translation>
    </message>
    <message>
        <source>Регистр задержки собран из %1 ячеек, а регистр РПС — из %2: длина регистра задержки должна быть равна длине РПС.</source>
        <translation>The delay register has %1 cells and the check register %2: the delay register must be as long as the check register.</translation>
    </message>
    <message>
        <source>Степень многочлена %1 не подходит: схема принимает %2 информационных символа, а у кода длины 7 степень g(x) равна %3.</source>
        <translation>The polynomial has the wrong degree, %1: the circuit takes %2 information symbols, and a code of length 7 then needs g(x) of degree %3.</translation>
    </message>
    <message>
        <source>Многочлен %1 не делит %2 (остаток от деления: %3), поэтому он не может быть проверочным многочленом циклического кода длины 7.</source>
        <translation>The polynomial %1 does not divide %2 (the remainder is %3), so it cannot be the check polynomial of a cyclic code of length 7.</translation>
    </message>
    <message>
        <source>Многочлен %1 не делит %2 (остаток от деления: %3), поэтому он не может быть порождающим многочленом циклического кода длины 7.</source>
        <translation>The polynomial %1 does not divide %2 (the remainder is %3), so it cannot be the generator polynomial of a cyclic code of length 7.</translation>
    </message>
    <message>
        <source>У него нет свободного члена 1: такой многочлен делится на x, а %1 на x не делится.</source>
        <translation>It has no constant term: such a polynomial is divisible by x, but %1 is not.</translation>
    </message>
    <message>
        <source>Это проверочный многочлен кода %1: схема собрана верно.</source>
        <translation>This is a check polynomial of the %1 code: the circuit is assembled correctly.</translation>
    </message>
    <message>
        <source>Это порождающий многочлен кода %1: схема собрана верно.</source>
        <translation>This is a generator polynomial of the %1 code: the circuit is assembled correctly.</translation>
    </message>
    <message>
        <source>Сам многочлен %1 делит %2.</source>
        <translation>The polynomial %1 itself does divide %2.</translation>
    </message>
    <message>
        <source>Перемычки не установлены</source>
        <translation>No jumpers placed</translation>
    </message>
    <message>
        <source>Переключатели:</source>
        <translation>Switches:</translation>
    </message>
    <message>
        <source>Переключатель %1: ячейка %2 РС</source>
        <translation>Switch %1: syndrome register cell %2</translation>
    </message>
    <message>
        <source>Сигнал исправления e</source>
        <translation>Correction signal e</translation>
    </message>
    <message>
        <source>Аргумент командной строки «%1» не принят: %2.</source>
        <translation>The command-line argument “%1” was rejected: %2.</translation>
    </message>
    <message>
        <source>Программа запускается без переданной комбинации.</source>
        <translation>The program starts without the word given on the command line.</translation>
    </message>
    <message>
        <source>ячейка %1 — %2</source>
        <translation>cell %1 — %2</translation>
    </message>
    <message>
        <source>не проверяется</source>
        <translation>not checked</translation>
    </message>
    <message>
        <source>Переключатели распознают синдром: %1.</source>
        <translation>The switches recognise the syndrome: %1.</translation>
    </message>
    <message>
        <source>Перемычки ещё не поставлены.</source>
        <translation>No jumpers have been placed yet.</translation>
    </message>
    <message>
        <source>Это не выбранный многочлен: отводы не соответствуют его коэффициентам.</source>
        <translation>This is not the chosen polynomial: the taps do not match its coefficients.</translation>
    </message>
    <message>
        <source>Ячейка 1 не проверяется, а при многочлене степени 4 она входит в регистр синдрома.</source>
        <translation>Cell 1 is not checked, but with a polynomial of degree 4 it is part of the syndrome register.</translation>
    </message>
    <message>
        <source>Ячейка 1 проверяется, а при многочлене степени 3 она в регистр синдрома не входит и всегда пуста.</source>
        <translation>Cell 1 is checked, but with a polynomial of degree 3 it is not part of the syndrome register and is always empty.</translation>
    </message>
    <message>
        <source>Сначала выберите проверочный многочлен h(x) кода (7,4) или (7,3). Его степень k — это число информационных символов и ячеек регистра, а коэффициенты говорят, отводы каких ячеек идут к сумматорам.</source>
        <translation>First choose a check polynomial h(x) of the (7,4) or the (7,3) code. Its degree k is the number of information symbols and of register cells, and its coefficients tell which cells are tapped to the adders.</translation>
    </message>
    <message>
        <source>Сначала выберите порождающий многочлен g(x) кода (7,4) или (7,3). Его степень r — это число ячеек регистра РПС, а коэффициенты — отводы обратной связи.</source>
        <translation>First choose a generator polynomial g(x) of the (7,4) or the (7,3) code. Its degree r is the number of cells in the check register, and its coefficients give the feedback taps.</translation>
    </message>
    <message>
        <source>Затем после пункта «Настройка» щелчками по разрывам проводов поставьте перемычки отводов и перемычки, задающие длину регистров, и нажмите «Закончить настройку».</source>
        <translation>Then choose “Setup”, click the gaps in the wires to place the tap jumpers and the jumpers that set the lengths of the registers, and press “Finish Setup”.</translation>
    </message>
    <message>
        <source>Схема собрана неверно.</source>
        <translation>The circuit is assembled incorrectly.</translation>
    </message>
    <message>
        <source>Информационные символы:</source>
        <translation>Information symbols:</translation>
    </message>
    <message>
        <source>Кодовая комбинация:</source>
        <translation>Code word:</translation>
    </message>
    <message>
        <source>строка не длиннее %1 символов</source>
        <translation>a string of at most %1 characters</translation>
    </message>
    <message>
        <source>целое число от %1 до %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>true или false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>объект JSON { … }</source>
        <translation>a JSON object { … }</translation>
    </message>
    <message>
        <source>массив JSON [ … ]</source>
        <translation>a JSON array [ … ]</translation>
    </message>
    <message>
        <source>РПС</source>
        <translation>check register</translation>
    </message>
    <message>
        <source>РИС</source>
        <translation>information register</translation>
    </message>
    <message>
        <source>Регистр задержки</source>
        <translation>Delay register</translation>
    </message>
    <message>
        <source>Кодовая комбинация</source>
        <translation>Code word</translation>
    </message>
    <message>
        <source>Вход</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>РС</source>
        <translation>syndrome register</translation>
    </message>
    <message>
        <source>РПК</source>
        <translation>buffer register</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Протокол лабораторной работы</source>
        <translation>Lab report</translation>
    </message>
    <message>
        <source>Декодер %1</source>
        <translation>Decoder %1</translation>
    </message>
    <message>
        <source>информационные символы %1</source>
        <translation>information symbols %1</translation>
    </message>
    <message>
        <source>принятая комбинация %1</source>
        <translation>received word %1</translation>
    </message>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Задание</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Затрачено времени</source>
        <translation>Time spent</translation>
    </message>
    <message>
        <source>(работа не закончена)</source>
        <translation>(the work was not finished)</translation>
    </message>
    <message>
        <source>Схема, как её собрал студент</source>
        <translation>The circuit as the student assembled it</translation>
    </message>
    <message>
        <source>Итоги</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>собрана с %1-й попытки</source>
        <translation>assembled at try %1</translation>
    </message>
    <message>
        <source>не собрана, попыток: %1</source>
        <translation>not assembled, tries: %1</translation>
    </message>
    <message>
        <source>засчитывается попыток: %1</source>
        <translation>tries that count: %1</translation>
    </message>
    <message>
        <source>Сборка схемы</source>
        <translation>Assembly</translation>
    </message>
    <message>
        <source>Подсказок</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Решение показано</source>
        <translation>Solution shown</translation>
    </message>
    <message>
        <source>да, до сборки</source>
        <translation>yes, before the assembly</translation>
    </message>
    <message>
        <source>Тактов верно с первой попытки</source>
        <translation>Clocks right at the first try</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>нет ответа</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>Вердикт декодера</source>
        <translation>Decoder verdict</translation>
    </message>
    <message>
        <source>Прогонов начато / закончено</source>
        <translation>Runs started / finished</translation>
    </message>
    <message>
        <source>Такты</source>
        <translation>Clocks</translation>
    </message>
    <message>
        <source>Такт</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Состояние после такта</source>
        <translation>State after the clock</translation>
    </message>
    <message>
        <source>Первая попытка студента</source>
        <translation>The student&apos;s first try</translation>
    </message>
    <message>
        <source>не пройден</source>
        <translation>not reached</translation>
    </message>
    <message>
        <source>неверно: %1</source>
        <translation>wrong: %1</translation>
    </message>
    <message>
        <source>просмотрен</source>
        <translation>watched</translation>
    </message>
    <message>
        <source>показан</source>
        <translation>shown</translation>
    </message>
    <message>
        <source>Временная диаграмма</source>
        <translation>Timing diagram</translation>
    </message>
    <message>
        <source>Файл протокола «%1» не найден.</source>
        <translation>The protocol file “%1” is not found.</translation>
    </message>
    <message>
        <source>Файл протокола «%1» не читается: %2.</source>
        <translation>The protocol file “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>Файл протокола «%1» — не JSON: строка %2, столбец %3: %4.</source>
        <translation>The protocol file “%1” is not JSON: line %2, column %3: %4.</translation>
    </message>
    <message>
        <source>Файл «%1» — не протокол: в нём нет поля «format» со значением «pck-protocol».</source>
        <translation>The file “%1” is no protocol: it has no field “format” with the value “pck-protocol”.</translation>
    </message>
    <message>
        <source>Протокол «%1» записан в версии %2 формата, а эта программа читает версию %3. Нужна более новая программа.</source>
        <translation>The protocol “%1” is written in version %2 of the format, and this program reads version %3. A newer program is needed.</translation>
    </message>
    <message>
        <source>В протоколе «%1» нет поля «%2».</source>
        <translation>The protocol “%1” has no field “%2”.</translation>
    </message>
    <message>
        <source>В протоколе «%1» поле «%2» = %3, а допустимо: %4.</source>
        <translation>In the protocol “%1” the field “%2” is %3; allowed: %4.</translation>
    </message>
    <message>
        <source>В протоколе «%1» неизвестное поле «%2»; здесь допустимы: %3.</source>
        <translation>The protocol “%1” has the unknown field “%2”; allowed here: %3.</translation>
    </message>
    <message>
        <source>Протокол «%1» повреждён: контрольная сумма не совпадает с содержимым.</source>
        <translation>The protocol “%1” is damaged: the checksum does not match the content.</translation>
    </message>
    <message>
        <source>ячейки регистра символами 0, 1, «.», «?», «-»</source>
        <translation>the cells of a register as the characters 0, 1, “.”, “?”, “-”</translation>
    </message>
    <message>
        <source>имена ячеек</source>
        <translation>names of cells</translation>
    </message>
    <message>
        <source>%1 ч %2 мин %3 с</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>%1 мин %2 с</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Схема собрана верно, но для другого многочлена: в задании %1</source>
        <translation>The circuit is assembled correctly, but for another polynomial: the task has %1</translation>
    </message>
    <message>
        <source>Файл задания «%1» не найден.</source>
        <translation>The task file “%1” is not found.</translation>
    </message>
    <message>
        <source>Файл задания «%1» не читается: %2.</source>
        <translation>The task file “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>Файл задания «%1» — не JSON: строка %2, столбец %3: %4.</source>
        <translation>The task file “%1” is not JSON: line %2, column %3: %4.</translation>
    </message>
    <message>
        <source>Файл «%1» — не задание: в нём нет поля «format» со значением «pck-task».</source>
        <translation>The file “%1” is no task: it has no field “format” with the value “pck-task”.</translation>
    </message>
    <message>
        <source>Задание «%1» записано в версии %2 формата, а эта программа читает версию %3. Нужна более новая программа.</source>
        <translation>The task “%1” is written in version %2 of the format, and this program reads version %3. A newer program is needed.</translation>
    </message>
    <message>
        <source>В задании «%1» нет поля «%2».</source>
        <translation>The task “%1” has no field “%2”.</translation>
    </message>
    <message>
        <source>В задании «%1» поле «%2» = %3, а допустимо: %4.</source>
        <translation>In the task “%1” the field “%2” is %3; allowed: %4.</translation>
    </message>
    <message>
        <source>В задании «%1» неизвестное поле «%2»; здесь допустимы: %3.</source>
        <translation>The task “%1” has the unknown field “%2”; allowed here: %3.</translation>
    </message>
    <message>
        <source>Файл «%1» — протокол, а не задание.</source>
        <translation>The file “%1” is a protocol, not a task.</translation>
    </message>
    <message>
        <source>Вариант %1, задание %2</source>
        <translation>Variant %1, exercise %2</translation>
    </message>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>&quot;g(x) = …&quot; или &quot;h(x) = …&quot; — многочлен кода (7,4) или (7,3), например &quot;g(x) = x^3 + x + 1&quot;</source>
        <translation>&quot;g(x) = …&quot; or &quot;h(x) = …&quot;, a polynomial of the code (7,4) or (7,3), for example &quot;g(x) = x^3 + x + 1&quot;</translation>
    </message>
    <message>
        <source>%1 символа 0 или 1 для кода (7,%3): u0…u%2, как их вводят в поля слева направо</source>
        <translation>%1 characters 0 or 1 for the code (7,%3): u0…u%2, as they are typed into the fields from left to right</translation>
    </message>
    <message>
        <source>&quot;%1&quot; — код многочлена %2</source>
        <translation>&quot;%1&quot;, the code of the polynomial %2</translation>
    </message>
    <message>
        <source>7 символов 0 или 1: r1…r7, как их вводят в поля слева направо</source>
        <translation>7 characters 0 or 1: r1…r7, as they are typed into the fields from left to right</translation>
    </message>
    <message>
        <source>путь к папке без управляющих символов</source>
        <translation>the path of a folder without control characters</translation>
    </message>
    <message>
        <source>Результат декодирования</source>
        <translation>Decoding result</translation>
    </message>
    <message>
        <source>Что произошло с принятой комбинацией?</source>
        <translation>What happened to the received word?</translation>
    </message>
    <message>
        <source>Ошибок нет</source>
        <translation>No errors</translation>
    </message>
    <message>
        <source>Ошибка в разряде %1 — исправлена</source>
        <translation>Error in digit %1, corrected</translation>
    </message>
    <message>
        <source>Обнаружена неисправимая ошибка</source>
        <translation>An uncorrectable error detected</translation>
    </message>
    <message>
        <source>две ошибки</source>
        <translation>two errors</translation>
    </message>
    <message>
        <source>три ошибки</source>
        <translation>three errors</translation>
    </message>
    <message>
        <source>четыре ошибки</source>
        <translation>four errors</translation>
    </message>
    <message>
        <source>пять ошибок</source>
        <translation>five errors</translation>
    </message>
    <message>
        <source>шесть ошибок</source>
        <translation>six errors</translation>
    </message>
    <message>
        <source>семь ошибок</source>
        <translation>seven errors</translation>
    </message>
    <message>
        <source>Ответ верный.</source>
        <translation>The answer is right.</translation>
    </message>
    <message>
        <source>Ответ неверный.</source>
        <translation>The answer is wrong.</translation>
    </message>
    <message>
        <source>Декодер не обнаружил ошибок.</source>
        <translation>The decoder found no error.</translation>
    </message>
    <message>
        <source>Декодер исправил ошибку в разряде %1.</source>
        <translation>The decoder corrected an error in digit %1.</translation>
    </message>
    <message>
        <source>Декодер обнаружил неисправимую ошибку.</source>
        <translation>The decoder detected an uncorrectable error.</translation>
    </message>
    <message>
        <source>Ошибок не обнаружено</source>
        <translation>No error detected</translation>
    </message>
    <message>
        <source>Исправлена ошибка в разряде %1</source>
        <translation>Error in digit %1 corrected</translation>
    </message>
    <message>
        <source>Переданная комбинация %1 — не кодовое слово для %2</source>
        <translation>The word sent, %1, is no code word of %2</translation>
    </message>
    <message>
        <source>Переданы %1, выданы %2:</source>
        <translation>Sent %1, delivered %2:</translation>
    </message>
    <message>
        <source>ошибок нет</source>
        <translation>no errors</translation>
    </message>
    <message>
        <source>ошибка в разряде %1 исправлена</source>
        <translation>the error in digit %1 is corrected</translation>
    </message>
    <message>
        <source>ошибка в разряде %1 не исправлена</source>
        <translation>the error in digit %1 is not corrected</translation>
    </message>
    <message>
        <source>%1 для кода %2 обнаружены, но не исправляются</source>
        <translation>%1 are detected with the code %2, but cannot be corrected</translation>
    </message>
    <message>
        <source>%1 для кода %2 не исправляются</source>
        <translation>%1 cannot be corrected with the code %2</translation>
    </message>
    <message>
        <source>%1, но информационные символы выданы верно</source>
        <translation>%1, yet the information symbols are delivered right</translation>
    </message>
    <message>
        <source>ошибок не было, но символы выданы неверно</source>
        <translation>there were no errors, yet the symbols are delivered wrong</translation>
    </message>
    <message>
        <source>Сначала поставьте перемычки регистра синдрома: степень многочлена — это число его ячеек, а коэффициенты — отводы обратной связи %1. Затем щелчками по переключателям блока КЛС задайте синдром ошибки в символе, который покидает буфер, и нажмите «Закончить настройку».</source>
        <translation>First place the jumpers of the syndrome register: the degree of the polynomial is the number of its cells, and its coefficients give the feedback taps %1. Then click the switches of the syndrome logic to set the syndrome of an error in the symbol leaving the buffer, and press “Finish Setup”.</translation>
    </message>
    <message>
        <source>такого параметра нет; программа понимает %1</source>
        <translation>there is no such option; the program knows %1</translation>
    </message>
    <message>
        <source>это не параметр и не значение параметра; программа понимает %1</source>
        <translation>this is neither an option nor the value of one; the program knows %1</translation>
    </message>
    <message>
        <source>Программа запускается как обычно.</source>
        <translation>The program starts as usual.</translation>
    </message>
    <message>
        <source>замкнут</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>разомкнут</source>
        <translation>open</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Такт %1</source>
        <translation>Clock %1</translation>
    </message>
    <message>
        <source>РС %1</source>
        <translation>Syndrome %1</translation>
    </message>
    <message>
        <source>РПК %1</source>
        <translation>Buffer %1</translation>
    </message>
    <message>
        <source>Входной символ</source>
        <translation>Input symbol</translation>
    </message>
    <message>
        <source>Кл%1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>Ключ Кл%1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>Выходной символ</source>
        <translation>Output symbol</translation>
    </message>
    <message>
        <source>РПС %1</source>
        <translation>Check %1</translation>
    </message>
    <message>
        <source>Ячейка %1</source>
        <translation>Cell %1</translation>
    </message>
    <message>
        <source>РИС %1</source>
        <translation>Info %1</translation>
    </message>
    <message>
        <source>Задержка %1</source>
        <translation>Delay %1</translation>
    </message>
    <message>
        <source>Переходите к настройке</source>
        <translation>Now set up the circuit</translation>
    </message>
    <message>
        <source>Переходите к моделированию</source>
        <translation>Now run the simulation</translation>
    </message>
    <message>
        <source>Моделирование работы схемы</source>
        <translation>Simulating the circuit</translation>
    </message>
    <message>
        <source>Моделирование закончено</source>
        <translation>Simulation finished</translation>
    </message>
    <message>
        <source>Вы действительно хотите выйти из программы?</source>
        <translation>Do you really want to exit the program?</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Показать правильную настройку? Текущая настройка будет заменена.</source>
        <translation>Show the correct setup? Your current setup will be replaced.</translation>
    </message>
    <message>
        <source>Выберите ПЦК</source>
        <translation>Choose a code</translation>
    </message>
    <message>
        <source>Выберите декодер</source>
        <translation>Choose a decoder</translation>
    </message>
    <message>
        <source>Выберите декодер или переходите к настройке</source>
        <translation>Choose a decoder or set up the circuit</translation>
    </message>
    <message>
        <source>Выберите порождающий многочлен</source>
        <translation>Choose a generator polynomial</translation>
    </message>
    <message>
        <source>Настройте схему и переходите к вводу кодовой комбинации</source>
        <translation>Set up the circuit, then enter the received word</translation>
    </message>
    <message>
        <source>Переходите к вводу кодовой комбинации</source>
        <translation>Now enter the received word</translation>
    </message>
    <message>
        <source>Введите кодовую комбинацию</source>
        <translation>Enter the received word</translation>
    </message>
    <message>
        <source>Вы действительно хотите перейти к кодеру?</source>
        <translation>Do you really want to switch to the encoder program?</translation>
    </message>
    <message>
        <source>Выберите тип кодера</source>
        <translation>Choose an encoder circuit</translation>
    </message>
    <message>
        <source>Настройте схему и переходите к вводу информационных символов</source>
        <translation>Set up the circuit, then enter the information symbols</translation>
    </message>
    <message>
        <source>Переходите к вводу информационных символов</source>
        <translation>Now enter the information symbols</translation>
    </message>
    <message>
        <source>Введите информационные символы</source>
        <translation>Enter the information symbols</translation>
    </message>
    <message>
        <source>Вы действительно хотите перейти к декодеру?</source>
        <translation>Do you really want to switch to the decoder program?</translation>
    </message>
    <message>
        <source>%1 — регистр проверочных символов</source>
        <translation>%1, the check register</translation>
    </message>
    <message>
        <source>%1 — регистр информационных символов</source>
        <translation>%1, the information register</translation>
    </message>
    <message>
        <source>%1 — регистр синдрома</source>
        <translation>%1, the syndrome register</translation>
    </message>
    <message>
        <source>%1 — буферный регистр</source>
        <translation>%1, the buffer register</translation>
    </message>
    <message>
        <source>%1 — схема распознавания синдрома</source>
        <translation>%1, the syndrome logic</translation>
    </message>
    <message>
        <source>%1 — блок управления</source>
        <translation>%1, the control unit</translation>
    </message>
    <message>
        <source>%1 — ключ %2</source>
        <translation>%1, key %2</translation>
    </message>
    <message>
        <source>%1 — ключи %2</source>
        <translation>%1, keys %2</translation>
    </message>
    <message>
        <source>Обозначения на схеме: %1.</source>
        <translation>Labels on the diagram: %1.</translation>
    </message>
    <message>
        <source>вход</source>
        <translation>input</translation>
    </message>
    <message>
        <source>вход за Кл1</source>
        <translation>input behind key 1</translation>
    </message>
    <message>
        <source>обход ячейки 1</source>
        <translation>bypass of cell 1</translation>
    </message>
    <message>
        <source>вход РПК</source>
        <translation>input of the buffer register</translation>
    </message>
    <message>
        <source>выход ячейки 1 РС</source>
        <translation>output of syndrome register cell 1</translation>
    </message>
    <message>
        <source>выход ячейки 2 РС</source>
        <translation>output of syndrome register cell 2</translation>
    </message>
    <message>
        <source>выход ячейки 3 РС</source>
        <translation>output of syndrome register cell 3</translation>
    </message>
    <message>
        <source>выход ячейки 4 РС</source>
        <translation>output of syndrome register cell 4</translation>
    </message>
    <message>
        <source>выход ячейки 1 РС через инвертор</source>
        <translation>output of syndrome register cell 1, inverted</translation>
    </message>
    <message>
        <source>выход ячейки 2 РС через инвертор</source>
        <translation>output of syndrome register cell 2, inverted</translation>
    </message>
    <message>
        <source>выход ячейки 3 РС через инвертор</source>
        <translation>output of syndrome register cell 3, inverted</translation>
    </message>
    <message>
        <source>выход ячейки 4 РС через инвертор</source>
        <translation>output of syndrome register cell 4, inverted</translation>
    </message>
    <message>
        <source>строка 1 КЛС</source>
        <translation>syndrome logic row 1</translation>
    </message>
    <message>
        <source>строка 2 КЛС</source>
        <translation>syndrome logic row 2</translation>
    </message>
    <message>
        <source>строка 3 КЛС</source>
        <translation>syndrome logic row 3</translation>
    </message>
    <message>
        <source>строка 4 КЛС</source>
        <translation>syndrome logic row 4</translation>
    </message>
    <message>
        <source>сигнал e</source>
        <translation>signal e</translation>
    </message>
    <message>
        <source>сигнал e за Кл2</source>
        <translation>signal e behind key 2</translation>
    </message>
    <message>
        <source>вход РС</source>
        <translation>input of the syndrome register</translation>
    </message>
    <message>
        <source>вход РС в сумматор ячейки 1</source>
        <translation>syndrome register input to the adder of cell 1</translation>
    </message>
    <message>
        <source>отвод g0 в сумматор ячейки 1</source>
        <translation>tap g0 to the adder of cell 1</translation>
    </message>
    <message>
        <source>отвод g1 в сумматор ячейки 2</source>
        <translation>tap g1 to the adder of cell 2</translation>
    </message>
    <message>
        <source>отвод g2 в сумматор ячейки 3</source>
        <translation>tap g2 to the adder of cell 3</translation>
    </message>
    <message>
        <source>отвод g3 в сумматор ячейки 4</source>
        <translation>tap g3 to the adder of cell 4</translation>
    </message>
    <message>
        <source>выход сумматора ячейки 1</source>
        <translation>output of the adder of cell 1</translation>
    </message>
    <message>
        <source>ячейка 1 в сумматор ячейки 2</source>
        <translation>cell 1 to the adder of cell 2</translation>
    </message>
    <message>
        <source>обход ячейки 1 в сумматор ячейки 2</source>
        <translation>bypass of cell 1 to the adder of cell 2</translation>
    </message>
    <message>
        <source>вход сумматора ячейки 2</source>
        <translation>input of the adder of cell 2</translation>
    </message>
    <message>
        <source>выход сумматора ячейки 2</source>
        <translation>output of the adder of cell 2</translation>
    </message>
    <message>
        <source>выход сумматора ячейки 3</source>
        <translation>output of the adder of cell 3</translation>
    </message>
    <message>
        <source>выход сумматора ячейки 4</source>
        <translation>output of the adder of cell 4</translation>
    </message>
    <message>
        <source>выход РПК (v*)</source>
        <translation>output of the buffer register (v*)</translation>
    </message>
    <message>
        <source>выход сумматора v* ⊕ e</source>
        <translation>output of the adder v* ⊕ e</translation>
    </message>
    <message>
        <source>информационные символы за Кл3</source>
        <translation>information symbols behind key 3</translation>
    </message>
    <message>
        <source>выход «Обнаружение ошибок»</source>
        <translation>output of “Error detection”</translation>
    </message>
    <message>
        <source>сигнал от БУ</source>
        <translation>signal from the control unit</translation>
    </message>
    <message>
        <source>выход на лампу и «Сброс РС»</source>
        <translation>output to the lamp and the syndrome register reset</translation>
    </message>
    <message>
        <source>вход сумматора на входе РС</source>
        <translation>input of the adder at the syndrome register input</translation>
    </message>
    <message>
        <source>обратная связь</source>
        <translation>feedback</translation>
    </message>
    <message>
        <source>отвод g0 в ячейку 1</source>
        <translation>tap g0 to cell 1</translation>
    </message>
    <message>
        <source>выход ячейки 1 РПС</source>
        <translation>output of check register cell 1</translation>
    </message>
    <message>
        <source>выход ячейки 2 РПС</source>
        <translation>output of check register cell 2</translation>
    </message>
    <message>
        <source>выход ячейки 3 РПС</source>
        <translation>output of check register cell 3</translation>
    </message>
    <message>
        <source>выход ячейки 4 РПС</source>
        <translation>output of check register cell 4</translation>
    </message>
    <message>
        <source>обратная связь за Кл1</source>
        <translation>feedback behind key 1</translation>
    </message>
    <message>
        <source>обратная связь в ячейку 1 РПС</source>
        <translation>feedback to check register cell 1</translation>
    </message>
    <message>
        <source>обратная связь в сумматор ячейки 2</source>
        <translation>feedback to the adder of cell 2</translation>
    </message>
    <message>
        <source>обратная связь в сумматор ячейки 3</source>
        <translation>feedback to the adder of cell 3</translation>
    </message>
    <message>
        <source>обратная связь в сумматор ячейки 4</source>
        <translation>feedback to the adder of cell 4</translation>
    </message>
    <message>
        <source>выход ячейки 1 РИС</source>
        <translation>output of information register cell 1</translation>
    </message>
    <message>
        <source>выход ячейки 2 РИС</source>
        <translation>output of information register cell 2</translation>
    </message>
    <message>
        <source>выход ячейки 3 РИС</source>
        <translation>output of information register cell 3</translation>
    </message>
    <message>
        <source>выход ячейки 4 РИС</source>
        <translation>output of information register cell 4</translation>
    </message>
    <message>
        <source>параллельный вход ячейки 1 РИС</source>
        <translation>parallel input of information register cell 1</translation>
    </message>
    <message>
        <source>параллельный вход ячеек 2 РИС и РПС</source>
        <translation>parallel input of information and check register cells 2</translation>
    </message>
    <message>
        <source>параллельный вход ячеек 3 РИС и РПС</source>
        <translation>parallel input of information and check register cells 3</translation>
    </message>
    <message>
        <source>параллельный вход ячеек 4 РИС и РПС</source>
        <translation>parallel input of information and check register cells 4</translation>
    </message>
    <message>
        <source>ячейка 1 РИС в ячейку 2 РИС</source>
        <translation>information register cell 1 to cell 2</translation>
    </message>
    <message>
        <source>ячейка 1 РПС в сумматор ячейки 2</source>
        <translation>check register cell 1 to the adder of cell 2</translation>
    </message>
    <message>
        <source>ячейка 1 РИС в сумматор ячейки 2 РПС</source>
        <translation>information register cell 1 to the adder of check register cell 2</translation>
    </message>
    <message>
        <source>выход РПС за Кл3</source>
        <translation>check register output behind key 3</translation>
    </message>
    <message>
        <source>выход РИС за Кл2</source>
        <translation>information register output behind key 2</translation>
    </message>
    <message>
        <source>выход кодера</source>
        <translation>encoder output</translation>
    </message>
    <message>
        <source>входная шина</source>
        <translation>input line</translation>
    </message>
    <message>
        <source>обратная связь в сумматор ячейки 1</source>
        <translation>feedback to the adder of cell 1</translation>
    </message>
    <message>
        <source>входная шина в сумматор ячейки 1</source>
        <translation>input line to the adder of cell 1</translation>
    </message>
    <message>
        <source>входная шина в сумматор ячейки 2</source>
        <translation>input line to the adder of cell 2</translation>
    </message>
    <message>
        <source>входная шина в ячейку 1 регистра задержки</source>
        <translation>input line to delay register cell 1</translation>
    </message>
    <message>
        <source>выход ячейки 1 регистра задержки</source>
        <translation>output of delay register cell 1</translation>
    </message>
    <message>
        <source>ячейка 1 в ячейку 2 регистра задержки</source>
        <translation>delay register cell 1 to cell 2</translation>
    </message>
    <message>
        <source>входная шина в ячейку 2 регистра задержки</source>
        <translation>input line to delay register cell 2</translation>
    </message>
    <message>
        <source>вход ячейки 2 регистра задержки</source>
        <translation>input of delay register cell 2</translation>
    </message>
    <message>
        <source>выход ячейки 2 регистра задержки</source>
        <translation>output of delay register cell 2</translation>
    </message>
    <message>
        <source>выход ячейки 3 регистра задержки</source>
        <translation>output of delay register cell 3</translation>
    </message>
    <message>
        <source>выход ячейки 4 регистра задержки</source>
        <translation>output of delay register cell 4</translation>
    </message>
    <message>
        <source>выход регистра задержки за Кл2</source>
        <translation>delay register output behind key 2</translation>
    </message>
    <message>
        <source>параллельный вход ячейки 2 РИС</source>
        <translation>parallel input of information register cell 2</translation>
    </message>
    <message>
        <source>параллельный вход ячейки 3 РИС</source>
        <translation>parallel input of information register cell 3</translation>
    </message>
    <message>
        <source>параллельный вход ячейки 4 РИС</source>
        <translation>parallel input of information register cell 4</translation>
    </message>
    <message>
        <source>выход сумматора обратной связи</source>
        <translation>output of the feedback adder</translation>
    </message>
    <message>
        <source>обратная связь за Кл2</source>
        <translation>feedback behind key 2</translation>
    </message>
    <message>
        <source>выход РИС за Кл1</source>
        <translation>information register output behind key 1</translation>
    </message>
    <message>
        <source>последовательный вход</source>
        <translation>serial input</translation>
    </message>
    <message>
        <source>выход ячейки 1</source>
        <translation>output of cell 1</translation>
    </message>
    <message>
        <source>выход ячейки 2</source>
        <translation>output of cell 2</translation>
    </message>
    <message>
        <source>выход ячейки 3</source>
        <translation>output of cell 3</translation>
    </message>
    <message>
        <source>выход ячейки 4</source>
        <translation>output of cell 4</translation>
    </message>
    <message>
        <source>параллельный вход ячейки 1</source>
        <translation>parallel input of cell 1</translation>
    </message>
    <message>
        <source>параллельный вход ячейки 2</source>
        <translation>parallel input of cell 2</translation>
    </message>
    <message>
        <source>параллельный вход ячейки 3</source>
        <translation>parallel input of cell 3</translation>
    </message>
    <message>
        <source>параллельный вход ячейки 4</source>
        <translation>parallel input of cell 4</translation>
    </message>
    <message>
        <source>отвод ячейки 1 в левый сумматор</source>
        <translation>tap of cell 1 to the left-hand adder</translation>
    </message>
    <message>
        <source>отвод ячейки 2 в средний сумматор</source>
        <translation>tap of cell 2 to the middle adder</translation>
    </message>
    <message>
        <source>отвод ячейки 3 в правый сумматор</source>
        <translation>tap of cell 3 to the right-hand adder</translation>
    </message>
    <message>
        <source>отвод ячейки 4 в правый сумматор</source>
        <translation>tap of cell 4 to the right-hand adder</translation>
    </message>
    <message>
        <source>выход правого сумматора</source>
        <translation>output of the right-hand adder</translation>
    </message>
    <message>
        <source>выход среднего сумматора</source>
        <translation>output of the middle adder</translation>
    </message>
    <message>
        <source>выход левого сумматора</source>
        <translation>output of the left-hand adder</translation>
    </message>
    <message>
        <source>входная шина в ячейку 1</source>
        <translation>input line to cell 1</translation>
    </message>
    <message>
        <source>ячейка 1 в ячейку 2</source>
        <translation>cell 1 to cell 2</translation>
    </message>
    <message>
        <source>входная шина в ячейку 2</source>
        <translation>input line to cell 2</translation>
    </message>
    <message>
        <source>вход ячейки 2</source>
        <translation>input of cell 2</translation>
    </message>
    <message>
        <source>сумма за Кл2</source>
        <translation>sum behind key 2</translation>
    </message>
    <message>
        <source>входной узел</source>
        <translation>input node</translation>
    </message>
    <message>
        <source>входной узел в ячейку 1</source>
        <translation>input node to cell 1</translation>
    </message>
    <message>
        <source>входной узел в ячейку 2</source>
        <translation>input node to cell 2</translation>
    </message>
    <message>
        <source>Закончить работу над заданием? Протокол будет записан, задание закрыто.</source>
        <translation>End the work on the task? The protocol will be written and the task closed.</translation>
    </message>
    <message>
        <source>Выданы %1 верно, ошибок нет</source>
        <translation>Delivered %1 right, no errors</translation>
    </message>
    <message>
        <source>Выданы %1 верно, исправлен разряд %2</source>
        <translation>Delivered %1 right, digit %2 corrected</translation>
    </message>
    <message>
        <source>Выданы %1 вместо %2: одна ошибка</source>
        <translation>Delivered %1, not %2: one error</translation>
    </message>
    <message>
        <source>Выданы %1 вместо %2: %3</source>
        <translation>Delivered %1, not %2: %3</translation>
    </message>
    <message>
        <source>Выданы %1 верно при %2 ошибках</source>
        <translation>Delivered %1 right with %2 errors</translation>
    </message>
    <message>
        <source>Выданы %1 вместо %2, ошибок не было</source>
        <translation>Delivered %1, not %2, without errors</translation>
    </message>
    <message>
        <source>Выданы %1: ошибок не обнаружено</source>
        <translation>Delivered %1: no error detected</translation>
    </message>
    <message>
        <source>Выданы %1: исправлен разряд %2</source>
        <translation>Delivered %1: digit %2 corrected</translation>
    </message>
    <message>
        <source>Выданы %1: неисправимая ошибка</source>
        <translation>Delivered %1: uncorrectable error</translation>
    </message>
    <message>
        <source>Выданы %1</source>
        <translation>Delivered %1</translation>
    </message>
    <message>
        <source>Выданы %1 верно, ошибки найдены</source>
        <translation>Delivered %1 right, errors detected</translation>
    </message>
    <message>
        <source>Выданы %1 вместо %2: ошибки найдены</source>
        <translation>Delivered %1, not %2: errors detected</translation>
    </message>
</context>
<context>
    <name>morvelin::OutcomeDialog</name>
    <message>
        <source>Разряд</source>
        <translation>Digit</translation>
    </message>
</context>
<context>
    <name>morvelin::TForm1</name>
    <message>
        <source>Программа моделирования работы декодеров ПЦК</source>
        <translation>Simulation of Cyclic Code Decoders</translation>
    </message>
    <message>
        <source>Внести ошибку</source>
        <translation>Add Error</translation>
    </message>
    <message>
        <source>П&amp;ЦК</source>
        <translation>Co&amp;de</translation>
    </message>
    <message>
        <source>Декодер &amp;%1</source>
        <translation>Decoder &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Кодер</source>
        <translation>&amp;Encoder</translation>
    </message>
</context>
<context>
    <name>morvelin::TForm2</name>
    <message>
        <source>Результат настройки</source>
        <translation>Setup Result</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>platform::HelpFile</name>
    <message>
        <source>Файл справки «%1» не найден.</source>
        <translation>The help file “%1” was not found.</translation>
    </message>
    <message>
        <source>Файл справки нельзя прочитать: %1.</source>
        <translation>The help file cannot be read: %1.</translation>
    </message>
    <message>
        <source>Файл справки нельзя прочитать: на его месте папка.</source>
        <translation>The help file cannot be read: it is a folder.</translation>
    </message>
    <message>
        <source>Файл справки нельзя прочитать: на его месте не обычный файл, а устройство или канал.</source>
        <translation>The help file cannot be read: it is not a regular file but a device or a pipe.</translation>
    </message>
    <message>
        <source>Файл справки не открыт: он слишком велик (%1 МБ, а справка занимает меньше %2 МБ). Вероятно, файл повреждён.</source>
        <translation>The help file was not opened: it is too large (%1 MB, whereas the help takes less than %2 MB). The file is probably damaged.</translation>
    </message>
    <message>
        <source>Файл справки не открыт: в нём не текст в кодировке UTF-8. Вероятно, файл повреждён.</source>
        <translation>The help file was not opened: it is not UTF-8 text. The file is probably damaged.</translation>
    </message>
    <message>
        <source>Файл справки пуст.</source>
        <translation>The help file is empty.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Справка недоступна&lt;/h3&gt;&lt;p&gt;%1&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Help is not available&lt;/h3&gt;&lt;p&gt;%1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Он ищется в этих папках:&lt;/p&gt;&lt;ul&gt;%1&lt;/ul&gt;</source>
        <translation>&lt;p&gt;These folders were searched for it:&lt;/p&gt;&lt;ul&gt;%1&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Файл: %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;File: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Чтобы вернуть справку, переустановите программу.&lt;/p&gt;</source>
        <translation>&lt;p&gt;To restore the help, reinstall the program.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Найти...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>Найти далее</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>Найти ранее</source>
        <translation>Find Previous</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <source>Печать...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Текст для поиска</source>
        <translation>Text to find</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Закрыть поиск (Esc)</source>
        <translation>Close the search bar (Esc)</translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Не найдено</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Продолжено с конца</source>
        <translation>Continued from the bottom</translation>
    </message>
    <message>
        <source>Продолжено с начала</source>
        <translation>Continued from the top</translation>
    </message>
    <message>
        <source>Печать справки</source>
        <translation>Print Help</translation>
    </message>
    <message>
        <source>Печать недоступна: модуль печати не загружается (%1).</source>
        <translation>Printing is not available: the printing module cannot be loaded (%1).</translation>
    </message>
</context>
<context>
    <name>platform::MessageBox</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>platform::SaveFiles</name>
    <message>
        <source>Папка для протокола не указана.</source>
        <translation>No folder is given for the protocol.</translation>
    </message>
    <message>
        <source>«%1» — не папка, а файл.</source>
        <translation>“%1” is a file, not a folder.</translation>
    </message>
    <message>
        <source>Не удаётся создать папку «%1».</source>
        <translation>The folder “%1” cannot be made.</translation>
    </message>
    <message>
        <source>Имя файла «%1» не годится.</source>
        <translation>The file name “%1” cannot be used.</translation>
    </message>
    <message>
        <source>Не удаётся записать в папку «%1»: %2</source>
        <translation>Cannot write into the folder “%1”: %2</translation>
    </message>
    <message>
        <source>Не удаётся записать файл «%1»: %2</source>
        <translation>Cannot write the file “%1”: %2</translation>
    </message>
</context>
<context>
    <name>platform::Shell</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Программа %1 не найдена</source>
        <translation>The program %1 was not found</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Программа %1 не запускается: %2 — не исполняемый файл</source>
        <translation>Program %1 cannot be started: %2 is not an executable file</translation>
    </message>
    <message>
        <source>Программа %1 не запускается: %2 (%3)</source>
        <translation>Program %1 cannot be started: %2 (%3)</translation>
    </message>
</context>
<context>
    <name>platform::TimingWindow</name>
    <message>
        <source>Сигнал</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Печать временной диаграммы</source>
        <translation>Print Timing Diagram</translation>
    </message>
    <message>
        <source>Принтер не принимает страницу.</source>
        <translation>The printer does not accept the page.</translation>
    </message>
    <message>
        <source>Временная диаграмма</source>
        <translation>Timing Diagram</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Тактов ещё нет</source>
        <translation>No clocks yet</translation>
    </message>
    <message>
        <source>Временная диаграмма — %1</source>
        <translation>Timing Diagram — %1</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Сохранить временную диаграмму</source>
        <translation>Save Timing Diagram</translation>
    </message>
    <message>
        <source>временная_диаграмма.png</source>
        <translation>timing_diagram.png</translation>
    </message>
    <message>
        <source>Временная диаграмма не сохранена.
%1</source>
        <translation>The timing diagram was not saved.
%1</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Не удаётся нарисовать диаграмму.</source>
        <translation>The diagram cannot be drawn.</translation>
    </message>
    <message>
        <source>Временная диаграмма не напечатана.
%1</source>
        <translation>The timing diagram was not printed.
%1</translation>
    </message>
</context>
<context>
    <name>tessaril::TForm1</name>
    <message>
        <source>Программа моделирования кодеров ПЦК</source>
        <translation>Simulation of Cyclic Code Encoders</translation>
    </message>
    <message>
        <source>&amp;Декодер</source>
        <translation>&amp;Decoder</translation>
    </message>
</context>
</TS>
