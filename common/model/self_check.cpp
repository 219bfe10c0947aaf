#include "common/model/self_check.h"

#include "common/model/field_rules.h"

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
    if (last_two >= 11 && last_two <= 14)
        return many;
    if (last == 1)
        return one;
    if (last >= 2 && last <= 4)
        return few;
    return many;
}

const char* const prediction_right_text = "Верно";
const char* const prediction_prompt_text = "Самопроверка: введите состояние после такта";

std::string prediction_wrong_text(int wrong) {
    return "Неверно: " + std::to_string(wrong) + " " +
           russian_plural(wrong, "ошибка", "ошибки", "ошибок") +
           ". Исправьте или нажмите «Показать»";
}

std::string score_text(int right, int steps) {
    // "из" takes the genitive: "из 1 такта", "из 7 тактов".
    return "Самопроверка: верно " + std::to_string(right) + " из " + std::to_string(steps) + " " +
           russian_plural(steps, "такта", "тактов", "тактов");
}

std::string caption_after_step_back(int steps_done) {
    return steps_done == 0 ? std::string(initial_step_caption) : step_caption(steps_done);
}
