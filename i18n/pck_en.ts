<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>SplashWindow</name>
    <message>
        <source>Привет участникам соревнований</source>
        <translation>Greetings to the participants of the contest</translation>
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
        <source>ПЦК</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Выбор</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Декодер %1</source>
        <translation>Decoder %1</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Ввод</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Моделирование</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help Topics</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Кодер</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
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
        <source>Выбор</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Ввод</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Моделирование</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help Topics</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Декодер</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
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
</context>
</TS>
