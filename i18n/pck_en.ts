<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>HelpItems</name>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Показать решение</source>
        <translation>Show Solution</translation>
    </message>
    <message>
        <source>Показать правильную настройку? Текущая настройка будет заменена.</source>
        <translation>Show the right setup? The current setup will be replaced.</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>SelfCheckControls</name>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Самопроверка</source>
        <translation>Self-Check</translation>
    </message>
    <message>
        <source>Шаг назад</source>
        <translation>Step Back</translation>
    </message>
    <message>
        <source>Показать</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Привет участникам соревнований</source>
        <translation>Greetings to the participants of the contest</translation>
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
    <name>TForm3</name>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Программная система моделирования работы</source>
        <translation>A software system that models the work of</translation>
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
        <translation>for the study of the cyclic codes (7,4) and (7,3):</translation>
    </message>
    <message>
        <source>моделирование работы кодеров и декодеров</source>
        <translation>how their encoders and decoders work</translation>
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
</context>
<context>
    <name>artwork::Splash</name>
    <message>
        <source>Программа моделирования работы</source>
        <translation>A program that models the work</translation>
    </message>
    <message>
        <source>кодеров и декодеров ПЦК</source>
        <translation>of cyclic code encoders and decoders</translation>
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
        <translation>Simulation step - 0</translation>
    </message>
    <message>
        <source>Шаг моделирования - </source>
        <translation>Simulation step - </translation>
    </message>
    <message>
        <source>для g(X) = X^3 + X + 1</source>
        <translation>for g(X) = X^3 + X + 1</translation>
    </message>
    <message>
        <source>для  g(X) = X^3 + X^2 + 1</source>
        <translation>for g(X) = X^3 + X^2 + 1</translation>
    </message>
    <message>
        <source>для g(X) = X^4 + X^2 + X + 1</source>
        <translation>for g(X) = X^4 + X^2 + X + 1</translation>
    </message>
    <message>
        <source>для g(X) = X^4 + X^3 + X^2 + 1</source>
        <translation>for g(X) = X^4 + X^3 + X^2 + 1</translation>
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
        <translation>Switches of the syndrome          - </translation>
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
        <translation>Encoder 1 with parallel input</translation>
    </message>
    <message>
        <source>Кодер 1 с последовательным вводом</source>
        <translation>Encoder 1 with serial input</translation>
    </message>
    <message>
        <source>Кодер 2 с параллельным вводом</source>
        <translation>Encoder 2 with parallel input</translation>
    </message>
    <message>
        <source>Кодер 2 с последовательным вводом</source>
        <translation>Encoder 2 with serial input</translation>
    </message>
    <message>
        <source>Кодер 3 с параллельным вводом</source>
        <translation>Encoder 3 with parallel input</translation>
    </message>
    <message>
        <source>Кодер 3 с последовательным вводом</source>
        <translation>Encoder 3 with serial input</translation>
    </message>
    <message>
        <source>
Схема собрана неверно!

     Исправьте схему.</source>
        <translation>
The circuit is assembled wrongly!

     Correct the circuit.</translation>
    </message>
    <message>
        <source>
Схема для кода (7,4)

  с g(x) = x^3 + x + 1

    собрана верно!</source>
        <translation>
The circuit for the code (7,4)

  with g(x) = x^3 + x + 1

    is assembled correctly!</translation>
    </message>
    <message>
        <source>
Схема для кода (7,4)

  с g(x) = x^3 + x^2 + 1

    собрана верно!</source>
        <translation>
The circuit for the code (7,4)

  with g(x) = x^3 + x^2 + 1

    is assembled correctly!</translation>
    </message>
    <message>
        <source>
Схема для кода (7,3)

  с g(x) = x^4 + x^2 + x + 1

    собрана верно!</source>
        <translation>
The circuit for the code (7,3)

  with g(x) = x^4 + x^2 + x + 1

    is assembled correctly!</translation>
    </message>
    <message>
        <source>
Схема для кода (7,3)

  с g(x) = x^4 + x^3 + x^2 + 1

    собрана верно!</source>
        <translation>
The circuit for the code (7,3)

  with g(x) = x^4 + x^3 + x^2 + 1

    is assembled correctly!</translation>
    </message>
    <message>
        <source>
Схема для кода (7,4)

  с h(x) = x^4 + x^3 + x^2 + 1

    собрана верно!</source>
        <translation>
The circuit for the code (7,4)

  with h(x) = x^4 + x^3 + x^2 + 1

    is assembled correctly!</translation>
    </message>
    <message>
        <source>
Схема для кода (7,4)

  с h(x) = x^4 + x^2 + x + 1

    собрана верно!</source>
        <translation>
The circuit for the code (7,4)

  with h(x) = x^4 + x^2 + x + 1

    is assembled correctly!</translation>
    </message>
    <message>
        <source>
Схема для кода (7,3)

  с h(x) = x^3 + x + 1

    собрана верно!</source>
        <translation>
The circuit for the code (7,3)

  with h(x) = x^3 + x + 1

    is assembled correctly!</translation>
    </message>
    <message>
        <source>
Схема для кода (7,3)

  с h(x) = x^3 + x^2 + 1

    собрана верно!</source>
        <translation>
The circuit for the code (7,3)

  with h(x) = x^3 + x^2 + 1

    is assembled correctly!</translation>
    </message>
    <message>
        <source>Верно</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Самопроверка: введите состояние после такта</source>
        <translation>Self-check: enter the state after the clock</translation>
    </message>
    <message>
        <source>Неверно: %1 ошибка. Исправьте или нажмите «Показать»</source>
        <translation>Wrong fields: %1. Correct them or press “Show”</translation>
    </message>
    <message>
        <source>Неверно: %1 ошибки. Исправьте или нажмите «Показать»</source>
        <translation>Wrong fields: %1. Correct them or press “Show”</translation>
    </message>
    <message>
        <source>Неверно: %1 ошибок. Исправьте или нажмите «Показать»</source>
        <translation>Wrong fields: %1. Correct them or press “Show”</translation>
    </message>
    <message>
        <source>Самопроверка: верно %1 из %2 такта</source>
        <translation>Self-check: clocks right: %1 of %2</translation>
    </message>
    <message>
        <source>Самопроверка: верно %1 из %2 тактов</source>
        <translation>Self-check: clocks right: %1 of %2</translation>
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
        <translation>key %1 closed</translation>
    </message>
    <message>
        <source>Кл%1 разомкнут</source>
        <translation>key %1 open</translation>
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
        <translation>The jumpers “%1” and “%2” are both placed, but they exclude each other: only one of them may be placed.</translation>
    </message>
    <message>
        <source>Не стоит ни одна из перемычек «%1» и «%2»: без одной из них цепь, которую они замыкают, остаётся разорванной.</source>
        <translation>Neither of the jumpers “%1” and “%2” is placed: without one of them the circuit they close stays broken.</translation>
    </message>
    <message>
        <source>Перемычка «%1» стоит без перемычки «%2», а одна без другой она не работает.</source>
        <translation>The jumper “%1” is placed without the jumper “%2”, and it does not work without it.</translation>
    </message>
    <message>
        <source>Перемычка «%1» относится к ячейке 1, а в регистре из трёх ячеек ячейка 1 не участвует.</source>
        <translation>The jumper “%1” belongs to cell 1, and a register of three cells leaves cell 1 out.</translation>
    </message>
    <message>
        <source>отвод g0 в сумматор ячейки 1</source>
        <translation>tap g0 into the adder of cell 1</translation>
    </message>
    <message>
        <source>отвод g1 в сумматор ячейки 2</source>
        <translation>tap g1 into the adder of cell 2</translation>
    </message>
    <message>
        <source>отвод g2 в сумматор ячейки 3</source>
        <translation>tap g2 into the adder of cell 3</translation>
    </message>
    <message>
        <source>отвод g3 в сумматор ячейки 4</source>
        <translation>tap g3 into the adder of cell 4</translation>
    </message>
    <message>
        <source>вход прямо в сумматор ячейки 2, в обход ячейки 1</source>
        <translation>input straight into the adder of cell 2, past cell 1</translation>
    </message>
    <message>
        <source>вход в сумматор ячейки 1</source>
        <translation>input into the adder of cell 1</translation>
    </message>
    <message>
        <source>выход ячейки 1 в сумматор ячейки 2</source>
        <translation>output of cell 1 into the adder of cell 2</translation>
    </message>
    <message>
        <source>отвод g0 в ячейку 1</source>
        <translation>tap g0 into cell 1</translation>
    </message>
    <message>
        <source>Схема декодера</source>
        <translation>Circuit of decoder</translation>
    </message>
    <message>
        <source>Лампа обнаружения ошибок мигает.</source>
        <translation>The error detection lamp is blinking.</translation>
    </message>
    <message>
        <source>Лампа обнаружения ошибок не горит.</source>
        <translation>The error detection lamp is off.</translation>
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
        <translation>direct bit</translation>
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
        <translation>Error put into position: %1</translation>
    </message>
    <message>
        <source>Ошибки внесены в разряды: %1</source>
        <translation>Errors put into positions: %1</translation>
    </message>
    <message>
        <source>этот параметр задан дважды</source>
        <translation>this option is given twice</translation>
    </message>
    <message>
        <source>после --received нужны ровно семь символов 0 или 1 — принятые символы r1 … r7 слева направо</source>
        <translation>--received needs exactly seven symbols 0 or 1 — the received symbols r1 … r7 from left to right</translation>
    </message>
    <message>
        <source>код задаётся как 7,4 или 7,3</source>
        <translation>the code is given as 7,4 or 7,3</translation>
    </message>
    <message>
        <source>многочлен задаётся номером от 1 до 4: 1 и 2 — многочлены кода (7,4), 3 и 4 — кода (7,3)</source>
        <translation>the polynomial is given by its number from 1 to 4: 1 and 2 are polynomials of the code (7,4), 3 and 4 of the code (7,3)</translation>
    </message>
    <message>
        <source>после него нужно значение</source>
        <translation>it needs a value after it</translation>
    </message>
    <message>
        <source>этот параметр пишется без значения</source>
        <translation>this option takes no value</translation>
    </message>
    <message>
        <source>такого параметра нет; программа понимает --received, --code, --polynomial и --from-encoder</source>
        <translation>there is no such option; the program knows --received, --code, --polynomial and --from-encoder</translation>
    </message>
    <message>
        <source>--code, --polynomial и --from-encoder действуют только вместе с --received</source>
        <translation>--code, --polynomial and --from-encoder work only together with --received</translation>
    </message>
    <message>
        <source>этот многочлен не принадлежит коду, заданному --code</source>
        <translation>this polynomial does not belong to the code given by --code</translation>
    </message>
    <message>
        <source>Выберите ПЦК. Комбинация от кодера</source>
        <translation>Choose the code. Word from the encoder</translation>
    </message>
    <message>
        <source>Выберите ПЦК. Комбинация из командной строки</source>
        <translation>Choose the code. Word from the command line</translation>
    </message>
    <message>
        <source>Выберите ПЦК. Комбинация от кодера: %1</source>
        <translation>Choose the code. Word from the encoder: %1</translation>
    </message>
    <message>
        <source>Выберите ПЦК. Комбинация из командной строки: %1</source>
        <translation>Choose the code. Word from the command line: %1</translation>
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
        <translation>From the encoder. Finish the input or add an error</translation>
    </message>
    <message>
        <source>Из командной строки. Закончите ввод или внесите ошибку</source>
        <translation>From the command line. Finish the input or add an error</translation>
    </message>
    <message>
        <source>Ошибка внесена. Закончите ввод или внесите ещё одну ошибку</source>
        <translation>Error added. Finish the input or add one more error</translation>
    </message>
    <message>
        <source>Ошибки внесены. Закончите ввод</source>
        <translation>Errors added. Finish the input</translation>
    </message>
    <message>
        <source>отвод g0 — сумматор ячейки 1</source>
        <translation>tap g0 — adder of cell 1</translation>
    </message>
    <message>
        <source>отвод g1 — сумматор ячейки 2</source>
        <translation>tap g1 — adder of cell 2</translation>
    </message>
    <message>
        <source>отвод g2 — сумматор ячейки 3</source>
        <translation>tap g2 — adder of cell 3</translation>
    </message>
    <message>
        <source>отвод g3 — сумматор ячейки 4</source>
        <translation>tap g3 — adder of cell 4</translation>
    </message>
    <message>
        <source>вход — сумматор ячейки 2</source>
        <translation>input — adder of cell 2</translation>
    </message>
    <message>
        <source>вход — сумматор ячейки 1</source>
        <translation>input — adder of cell 1</translation>
    </message>
    <message>
        <source>выход ячейки 1 — сумматор ячейки 2</source>
        <translation>output of cell 1 — adder of cell 2</translation>
    </message>
    <message>
        <source>отвод g0 — ячейка 1</source>
        <translation>tap g0 — cell 1</translation>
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
        <translation>Decoder %1, polynomial chosen: %2.</translation>
    </message>
    <message>
        <source>Декодер %1: многочлен ещё не выбран — выберите его в меню «Настройка».</source>
        <translation>Decoder %1: no polynomial chosen yet — choose it in the menu “Setup”.</translation>
    </message>
    <message>
        <source>Перемычки: регистр синдрома собран из %1, отводы задают многочлен %2 — это выбранный многочлен.</source>
        <translation>Jumpers: the syndrome register is built of %1, the taps give the polynomial %2 — the chosen polynomial.</translation>
    </message>
    <message>
        <source>Перемычки: регистр синдрома собран из %1, отводы задают многочлен %2.</source>
        <translation>Jumpers: the syndrome register is built of %1, the taps give the polynomial %2.</translation>
    </message>
    <message>
        <source>Выбранный многочлен имеет степень %1, а регистр из %2 ячеек даёт многочлен степени %3.</source>
        <translation>The chosen polynomial has degree %1, but a register of %2 cells gives a polynomial of degree %3.</translation>
    </message>
    <message>
        <source>Это синдром ошибки в символе, покидающем буфер, для %1.</source>
        <translation>This is the syndrome of an error in the symbol leaving the buffer, for %1.</translation>
    </message>
    <message>
        <source>Это не синдром ошибки в символе, покидающем буфер, для %1.</source>
        <translation>This is not the syndrome of an error in the symbol leaving the buffer, for %1.</translation>
    </message>
    <message>
        <source>обратная связь на вход ячейки 1 РПС</source>
        <translation>feedback to the input of check register cell 1</translation>
    </message>
    <message>
        <source>обратная связь на сумматор 1</source>
        <translation>feedback to adder 1</translation>
    </message>
    <message>
        <source>обратная связь на сумматор 2</source>
        <translation>feedback to adder 2</translation>
    </message>
    <message>
        <source>обратная связь на сумматор 3</source>
        <translation>feedback to adder 3</translation>
    </message>
    <message>
        <source>выход ячейки 1 РПС на сумматор 1</source>
        <translation>output of check register cell 1 to adder 1</translation>
    </message>
    <message>
        <source>выход ячейки 1 РИС на сумматор 1</source>
        <translation>output of information register cell 1 to adder 1</translation>
    </message>
    <message>
        <source>выход ячейки 1 РИС на ячейку 2 РИС</source>
        <translation>output of information register cell 1 to its cell 2</translation>
    </message>
    <message>
        <source>обратная связь на сумматор 4</source>
        <translation>feedback to adder 4</translation>
    </message>
    <message>
        <source>входная шина на сумматор 1</source>
        <translation>input line to adder 1</translation>
    </message>
    <message>
        <source>выход ячейки 1 РПС на сумматор 2</source>
        <translation>output of check register cell 1 to adder 2</translation>
    </message>
    <message>
        <source>входная шина на провод к сумматору 2</source>
        <translation>input line to the wire to adder 2</translation>
    </message>
    <message>
        <source>входная шина на ячейку 1 регистра задержки</source>
        <translation>input line to cell 1 of the delay register</translation>
    </message>
    <message>
        <source>выход ячейки 1 регистра задержки на ячейку 2</source>
        <translation>output of delay register cell 1 to cell 2</translation>
    </message>
    <message>
        <source>входная шина на провод к ячейке 2 регистра задержки</source>
        <translation>input line to the wire to cell 2 of the delay register</translation>
    </message>
    <message>
        <source>выход ячейки 1 на левый сумматор</source>
        <translation>output of cell 1 to the left adder</translation>
    </message>
    <message>
        <source>выход ячейки 2 на средний сумматор</source>
        <translation>output of cell 2 to the middle adder</translation>
    </message>
    <message>
        <source>выход ячейки 3 на правый сумматор</source>
        <translation>output of cell 3 to the right adder</translation>
    </message>
    <message>
        <source>выход ячейки 4 на правый сумматор</source>
        <translation>output of cell 4 to the right adder</translation>
    </message>
    <message>
        <source>входная шина на ячейку 1</source>
        <translation>input line to cell 1</translation>
    </message>
    <message>
        <source>выход ячейки 1 на ячейку 2</source>
        <translation>output of cell 1 to cell 2</translation>
    </message>
    <message>
        <source>входная шина на провод к ячейке 2</source>
        <translation>input line to the wire to cell 2</translation>
    </message>
    <message>
        <source>входной узел на ячейку 1</source>
        <translation>input node to cell 1</translation>
    </message>
    <message>
        <source>входной узел на провод к ячейке 2</source>
        <translation>input node to the wire to cell 2</translation>
    </message>
    <message>
        <source>Схема кодера 1 с параллельным вводом</source>
        <translation>Circuit of encoder 1 with parallel input</translation>
    </message>
    <message>
        <source>Схема кодера 1 с последовательным вводом</source>
        <translation>Circuit of encoder 1 with serial input</translation>
    </message>
    <message>
        <source>Схема кодера 2 с параллельным вводом</source>
        <translation>Circuit of encoder 2 with parallel input</translation>
    </message>
    <message>
        <source>Схема кодера 2 с последовательным вводом</source>
        <translation>Circuit of encoder 2 with serial input</translation>
    </message>
    <message>
        <source>Схема кодера 3 с параллельным вводом</source>
        <translation>Circuit of encoder 3 with parallel input</translation>
    </message>
    <message>
        <source>Схема кодера 3 с последовательным вводом</source>
        <translation>Circuit of encoder 3 with serial input</translation>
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
        <translation>feedback — input of check register cell 1</translation>
    </message>
    <message>
        <source>обратная связь — сумматор ячейки 2</source>
        <translation>feedback — adder of cell 2</translation>
    </message>
    <message>
        <source>обратная связь — сумматор ячейки 3</source>
        <translation>feedback — adder of cell 3</translation>
    </message>
    <message>
        <source>обратная связь — сумматор ячейки 4</source>
        <translation>feedback — adder of cell 4</translation>
    </message>
    <message>
        <source>выход ячейки 1 РПС — сумматор ячейки 2</source>
        <translation>output of check register cell 1 — adder of cell 2</translation>
    </message>
    <message>
        <source>выход ячейки 1 РИС — сумматор ячейки 2 РПС</source>
        <translation>output of information register cell 1 — adder of check register cell 2</translation>
    </message>
    <message>
        <source>выход ячейки 1 РИС — ячейка 2 РИС</source>
        <translation>output of information register cell 1 — its cell 2</translation>
    </message>
    <message>
        <source>обратная связь — сумматор ячейки 1</source>
        <translation>feedback — adder of cell 1</translation>
    </message>
    <message>
        <source>входная шина — сумматор ячейки 1</source>
        <translation>input line — adder of cell 1</translation>
    </message>
    <message>
        <source>входная шина — сумматор ячейки 2</source>
        <translation>input line — adder of cell 2</translation>
    </message>
    <message>
        <source>входная шина — ячейка 1 регистра задержки</source>
        <translation>input line — cell 1 of the delay register</translation>
    </message>
    <message>
        <source>ячейка 1 — ячейка 2 регистра задержки</source>
        <translation>cell 1 — cell 2 of the delay register</translation>
    </message>
    <message>
        <source>входная шина — ячейка 2 регистра задержки</source>
        <translation>input line — cell 2 of the delay register</translation>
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
        <translation>input line — cell 1</translation>
    </message>
    <message>
        <source>выход ячейки 1 — ячейка 2</source>
        <translation>output of cell 1 — cell 2</translation>
    </message>
    <message>
        <source>входная шина — ячейка 2</source>
        <translation>input line — cell 2</translation>
    </message>
    <message>
        <source>входной узел — ячейка 1</source>
        <translation>input node — cell 1</translation>
    </message>
    <message>
        <source>входной узел — ячейка 2</source>
        <translation>input node — cell 2</translation>
    </message>
    <message>
        <source>%1: регистр собран из %2, отводы задают многочлен %3.</source>
        <translation>%1: the register is built of %2, the taps give the polynomial %3.</translation>
    </message>
    <message>
        <source>%1: регистр РПС собран из %2, отводы задают многочлен %3.</source>
        <translation>%1: the check register is built of %2, the taps give the polynomial %3.</translation>
    </message>
    <message>
        <source>Регистр задержки собран из %1 ячеек, а регистр РПС — из %2: длина регистра задержки должна быть равна длине РПС.</source>
        <translation>The delay register is built of %1 cells and the check register of %2: the delay register must be as long as the check register.</translation>
    </message>
    <message>
        <source>Степень многочлена %1 не подходит: схема принимает %2 информационных символа, а у кода длины 7 степень g(x) равна %3.</source>
        <translation>The degree %1 of the polynomial does not fit: the circuit takes %2 information symbols, and for a code of length 7 the degree of g(x) is %3.</translation>
    </message>
    <message>
        <source>Многочлен %1 не делит %2 (остаток от деления: %3), поэтому он не может быть проверочным многочленом циклического кода длины 7.</source>
        <translation>The polynomial %1 does not divide %2 (remainder of the division: %3), so it cannot be the check polynomial of a cyclic code of length 7.</translation>
    </message>
    <message>
        <source>Многочлен %1 не делит %2 (остаток от деления: %3), поэтому он не может быть порождающим многочленом циклического кода длины 7.</source>
        <translation>The polynomial %1 does not divide %2 (remainder of the division: %3), so it cannot be the generator polynomial of a cyclic code of length 7.</translation>
    </message>
    <message>
        <source>У него нет свободного члена 1: такой многочлен делится на x, а %1 на x не делится.</source>
        <translation>It has no constant term 1: such a polynomial is divisible by x, and %1 is not.</translation>
    </message>
    <message>
        <source>Это проверочный многочлен кода %1: схема собрана верно.</source>
        <translation>This is the check polynomial of the code %1: the circuit is assembled right.</translation>
    </message>
    <message>
        <source>Это порождающий многочлен кода %1: схема собрана верно.</source>
        <translation>This is the generator polynomial of the code %1: the circuit is assembled right.</translation>
    </message>
    <message>
        <source>Сам многочлен %1 делит %2.</source>
        <translation>The polynomial %1 itself divides %2.</translation>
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
        <translation>The command line argument “%1” is not accepted: %2.</translation>
    </message>
    <message>
        <source>Программа запускается без переданной комбинации.</source>
        <translation>The program starts without a passed word.</translation>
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
        <translation>No jumpers are placed yet.</translation>
    </message>
    <message>
        <source>Сначала поставьте перемычки регистра синдрома: степень многочлена — это число его ячеек, а коэффициенты — отводы обратной связи g0 … g3. Затем щелчками по переключателям блока КЛС задайте синдром ошибки в символе, который покидает буфер, и нажмите «Закончить настройку».</source>
        <translation>First place the jumpers of the syndrome register: the degree of the polynomial is the number of its cells, and the coefficients are the feedback taps g0 … g3. Then click the switches of the syndrome logic to set the syndrome of an error in the symbol leaving the buffer, and press “Finish Setup”.</translation>
    </message>
    <message>
        <source>Это не выбранный многочлен: отводы не соответствуют его коэффициентам.</source>
        <translation>This is not the chosen polynomial: the taps do not match its coefficients.</translation>
    </message>
    <message>
        <source>Ячейка 1 не проверяется, а при многочлене степени 4 она входит в регистр синдрома.</source>
        <translation>Cell 1 is not checked, but with a polynomial of degree 4 it belongs to the syndrome register.</translation>
    </message>
    <message>
        <source>Ячейка 1 проверяется, а при многочлене степени 3 она в регистр синдрома не входит и всегда пуста.</source>
        <translation>Cell 1 is checked, but with a polynomial of degree 3 it is not part of the syndrome register and is always empty.</translation>
    </message>
    <message>
        <source>Сначала выберите проверочный многочлен h(x) кода (7,4) или (7,3). Его степень k — это число информационных символов и ячеек регистра, а коэффициенты говорят, отводы каких ячеек идут к сумматорам.</source>
        <translation>First choose the check polynomial h(x) of the code (7,4) or (7,3). Its degree k is the number of information symbols and of register cells, and its coefficients tell which cells have taps to the adders.</translation>
    </message>
    <message>
        <source>Сначала выберите порождающий многочлен g(x) кода (7,4) или (7,3). Его степень r — это число ячеек регистра РПС, а коэффициенты — отводы обратной связи.</source>
        <translation>First choose the generator polynomial g(x) of the code (7,4) or (7,3). Its degree r is the number of cells of the check register, and its coefficients are the feedback taps.</translation>
    </message>
    <message>
        <source>Затем после пункта «Настройка» щелчками по разрывам проводов поставьте перемычки отводов и перемычки, задающие длину регистров, и нажмите «Закончить настройку».</source>
        <translation>Then, after “Setup”, click the gaps in the wires to place the jumpers of the taps and the jumpers that set the length of the registers, and press “Finish Setup”.</translation>
    </message>
    <message>
        <source>Схема собрана неверно.</source>
        <translation>The circuit is assembled wrong.</translation>
    </message>
    <message>
        <source>Информационные символы:</source>
        <translation>Information symbols:</translation>
    </message>
    <message>
        <source>Кодовая комбинация:</source>
        <translation>Code word:</translation>
    </message>
</context>
<context>
    <name>morvelin::TForm1</name>
    <message>
        <source>Программа моделирования работы декодеров ПЦК</source>
        <translation>Simulation of Cyclic Code Decoders</translation>
    </message>
    <message>
        <source>Декодер %1</source>
        <translation>Decoder %1</translation>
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
        <source>Выберите ПЦК</source>
        <translation>Choose the code</translation>
    </message>
    <message>
        <source>Вы действительно хотите выйти из программы?</source>
        <translation>Do you really want to quit the program?</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Вы действительно хотите перейти к кодеру?</source>
        <translation>Do you really want to go over to the encoder?</translation>
    </message>
    <message>
        <source>Введите кодовую комбинацию</source>
        <translation>Enter the received word</translation>
    </message>
    <message>
        <source>Переходите к моделированию</source>
        <translation>Go on to the simulation</translation>
    </message>
    <message>
        <source>Выберите декодер или переходите к настройке</source>
        <translation>Choose the decoder or go on to the setup</translation>
    </message>
    <message>
        <source>Выберите декодер</source>
        <translation>Choose the decoder</translation>
    </message>
    <message>
        <source>Переходите к настройке</source>
        <translation>Go on to the setup</translation>
    </message>
    <message>
        <source>Выберите порождающий многочлен</source>
        <translation>Choose the generator polynomial</translation>
    </message>
    <message>
        <source>Настройте схему и переходите к вводу кодовой комбинации</source>
        <translation>Set up the circuit, then go on to the input of the received word</translation>
    </message>
    <message>
        <source>Переходите к вводу кодовой комбинации</source>
        <translation>Go on to the input of the received word</translation>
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
        <source>Внести ошибку</source>
        <translation>Add Error</translation>
    </message>
    <message>
        <source>П&amp;ЦК</source>
        <translation>C&amp;ode</translation>
    </message>
    <message>
        <source>&amp;Выбор</source>
        <translation>&amp;Choose</translation>
    </message>
    <message>
        <source>Декодер &amp;%1</source>
        <translation>Decoder &amp;%1</translation>
    </message>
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
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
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
        <source>&amp;Кодер</source>
        <translation>&amp;Encoder</translation>
    </message>
    <message>
        <source>Вы&amp;ход</source>
        <translation>E&amp;xit</translation>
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
        <translation>The help file cannot be read: there is a folder in its place.</translation>
    </message>
    <message>
        <source>Файл справки нельзя прочитать: на его месте не обычный файл, а устройство или канал.</source>
        <translation>The help file cannot be read: in its place is not an ordinary file but a device or a pipe.</translation>
    </message>
    <message>
        <source>Файл справки не открыт: он слишком велик (%1 МБ, а справка занимает меньше %2 МБ). Вероятно, файл повреждён.</source>
        <translation>The help file was not opened: it is too large (%1 MB, while the help takes less than %2 MB). The file is probably damaged.</translation>
    </message>
    <message>
        <source>Файл справки не открыт: в нём не текст в кодировке UTF-8. Вероятно, файл повреждён.</source>
        <translation>The help file was not opened: it does not hold text in the UTF-8 encoding. The file is probably damaged.</translation>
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
        <translation>&lt;p&gt;It is looked for in these folders:&lt;/p&gt;&lt;ul&gt;%1&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Файл: %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;File: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Чтобы вернуть справку, переустановите программу.&lt;/p&gt;</source>
        <translation>&lt;p&gt;To get the help back, reinstall the program.&lt;/p&gt;</translation>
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
        <translation>Larger</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Smaller</translation>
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
        <translation>Close the search (Esc)</translation>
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
        <translation>Continued from the end</translation>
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
    <name>platform::Shell</name>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Программа %1 не найдена</source>
        <translation>Program %1 not found</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>tessaril::TForm1</name>
    <message>
        <source>Программа моделирования кодеров ПЦК</source>
        <translation>Simulation of Cyclic Code Encoders</translation>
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
        <source>Выберите тип кодера</source>
        <translation>Choose the encoder type</translation>
    </message>
    <message>
        <source>Вы действительно хотите выйти из программы?</source>
        <translation>Do you really want to quit the program?</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Вы действительно хотите перейти к декодеру?</source>
        <translation>Do you really want to go over to the decoder?</translation>
    </message>
    <message>
        <source>Введите информационные символы</source>
        <translation>Enter the information symbols</translation>
    </message>
    <message>
        <source>Переходите к моделированию</source>
        <translation>Go on to the simulation</translation>
    </message>
    <message>
        <source>Переходите к настройке</source>
        <translation>Go on to the setup</translation>
    </message>
    <message>
        <source>Настройте схему и переходите к вводу информационных символов</source>
        <translation>Set up the circuit, then go on to the input of the information symbols</translation>
    </message>
    <message>
        <source>Переходите к вводу информационных символов</source>
        <translation>Go on to the input of the information symbols</translation>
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
        <source>&amp;Выбор</source>
        <translation>&amp;Choose</translation>
    </message>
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
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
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
        <source>&amp;Декодер</source>
        <translation>&amp;Decoder</translation>
    </message>
    <message>
        <source>Вы&amp;ход</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
</TS>
