// SPDX-License-Identifier: MIT
#include "common/model/workflow.h"

namespace workflow {

// Each constant points at a string literal, so it needs no freeing and is ready before any dynamic
// initialisation. The literal is also the lookup key: rewording it here orphans its existing
// translation.
const char* const go_to_setup_text = PCK_TRANSLATABLE("model", "Переходите к настройке");
const char* const go_to_run_text = PCK_TRANSLATABLE("model", "Переходите к моделированию");
const char* const running_text = PCK_TRANSLATABLE("model", "Моделирование работы схемы");
const char* const ended_text = PCK_TRANSLATABLE("model", "Моделирование закончено");
const char* const exit_question_text =
    PCK_TRANSLATABLE("model", "Вы действительно хотите выйти из программы?");
const char* const warning_caption = PCK_TRANSLATABLE("model", "Предупреждение");
const char* const hint_caption = PCK_TRANSLATABLE("model", "Подсказка");
// Question and consequence share one literal, because lookup takes a text whole.
const char* const solution_question_text =
    PCK_TRANSLATABLE("model", "Показать правильную настройку? Текущая настройка будет заменена.");
// The macro drops its context argument, so only the Russian text reaches the pointer.
const char* const end_work_question_text = PCK_TRANSLATABLE(
    "model", "Закончить работу над заданием? Протокол будет записан, задание закрыто.");

}  // namespace workflow
