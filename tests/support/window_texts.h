// SPDX-License-Identifier: MIT
#pragma once
// The texts both trainers' windows show, in Russian and English: the tables of the window
// tests that walk each program in one language take them from here.

#include "tests/support/shown_texts.h"

namespace pck_test::texts {

inline const Said go_to_setup{"Переходите к настройке", "Now set up the circuit"};
inline const Said go_to_run{"Переходите к моделированию", "Now run the simulation"};
inline const Said running{"Моделирование работы схемы", "Simulating the circuit"};
inline const Said run_over{"Моделирование закончено", "Simulation finished"};
inline const Said error{"Ошибка", "Error"};
inline const Said message{"Сообщение", "Message"};
inline const Said wrong_input{"Ввод некорректен!", "Invalid input!"};
inline const Said run_end{"Моделирование закончено!", "Simulation finished!"};
inline const Said quit{"Вы действительно хотите выйти из программы?",
                       "Do you really want to exit the program?"};
inline const Said warning{"Предупреждение", "Warning"};
inline const Said finish_setup{"Закончить настройку", "Finish Setup"};
inline const Said finish_input{"Закончить ввод", "Finish Input"};
inline const Said first_step{"Шаг моделирования - 0", "Simulation Step - 0"};
inline const Said step_one{"Шаг моделирования - 1 ", "Simulation Step - 1 "};

}  // namespace pck_test::texts
