// SPDX-License-Identifier: MIT
#include "common/model/self_check.h"

#include "common/model/field_rules.h"
#include "common/model/translatable.h"

// Converts between the self-check's values and its texts: a field's text becomes a cell to
// compare, and counts become messages or a button caption. For a message, russian_plural first
// picks the Russian template by the count, lookup then translates it, and the numbers are filled
// in last.
cell predicted_cell(const std::string& text) {
    if (text.empty())
        return empty_cell;
    if (text == "0")
        return 0;
    if (text == "1")
        return 1;
    return unreadable_cell;
}

const char* russian_plural(int n, const char* one, const char* few, const char* many) {
    const int last_two = (n < 0 ? -n : n) % 100;
    const int last = last_two % 10;
    // The teens must be caught before the last digit decides: 11 and 112 take many, while 21 takes
    // one and 22 few.
    if (last_two >= 11 && last_two <= 14)
        return many;
    if (last == 1)
        return one;
    if (last >= 2 && last <= 4)
        return few;
    return many;
}

const char* const prediction_right_text = PCK_TRANSLATABLE("model", "Верно");
const char* const prediction_prompt_text =
    PCK_TRANSLATABLE("model", "Самопроверка: введите состояние после такта");

std::string prediction_wrong_text(int wrong, const Translator& lookup) {
    const char* const text = russian_plural(
        wrong, PCK_TRANSLATABLE("model", "Неверно: %1 ошибка. Исправьте или нажмите «Показать»"),
        PCK_TRANSLATABLE("model", "Неверно: %1 ошибки. Исправьте или нажмите «Показать»"),
        PCK_TRANSLATABLE("model", "Неверно: %1 ошибок. Исправьте или нажмите «Показать»"));
    // The template is looked up with %1 still in it, so one entry serves every count of that form.
    return fill_text(lookup(text), {std::to_string(wrong)});
}

std::string score_text(int right, int steps, const Translator& lookup) {
    // "из" takes the genitive: "из 1 такта", "из 7 тактов".
    const char* const text =
        russian_plural(steps, PCK_TRANSLATABLE("model", "Самопроверка: верно %1 из %2 такта"),
                       PCK_TRANSLATABLE("model", "Самопроверка: верно %1 из %2 тактов"),
                       PCK_TRANSLATABLE("model", "Самопроверка: верно %1 из %2 тактов"));
    return fill_text(lookup(text), {std::to_string(right), std::to_string(steps)});
}

std::string caption_after_step_back(int steps_done, const Translator& lookup) {
    // At 0 the whole initial caption is looked up; the other branch would add a trailing blank, "0
    // ".
    return steps_done == 0 ? lookup(initial_step_caption)
                           : lookup(step_caption_prefix) + step_number_text(steps_done);
}
