// SPDX-License-Identifier: MIT
#include "encoder/model/setup.h"

#include <cstddef>

#include "common/model/translatable.h"

namespace encoder {

const char* const accepted_caption = PCK_TRANSLATABLE("model", "Сообщение");
const char* const rejection_text =
    PCK_TRANSLATABLE("model", "\nСхема собрана неверно!\n\n     Исправьте схему.");
const char* const rejection_caption = PCK_TRANSLATABLE("model", "Ошибка");

namespace {

// Admissible configurations, spot 0 first. In schemes 1..4 spots 0..3 are the feedback taps
// of g(x) and the remaining spots choose the register lengths of (7,4) or (7,3); in schemes
// 5 and 6 spots 0..3 tap the cells for h(x) and spots 4..6 choose three or four cells.
const char* const rows[7][admissible_row_count] = {
    {"", "", "", ""},
    {"0110011", "0101011", "1110100", "1011100"},
    {"0110001001", "0101001001", "1110110110", "1011110110"},
    {"011001", "010101", "111010", "101110"},
    {"01100", "01010", "11101", "10111"},
    {"1101110", "0111110", "0011001", "0101001"},
    {"1101110", "0111110", "0011001", "0101001"},
};

// The accepting messages, whole (each is translated as one text): encoders 1 and 2 (schemes
// 1..4) name the generator polynomial g(x), encoder 3 (schemes 5 and 6) the check
// polynomial h(x), in the order of the admissible rows.
const char* const accepted_g[admissible_row_count] = {
    PCK_TRANSLATABLE("model",
                     "\nСхема для кода (7,4)\n\n  с g(x) = x^3 + x + 1\n\n    собрана верно!"),
    PCK_TRANSLATABLE("model",
                     "\nСхема для кода (7,4)\n\n  с g(x) = x^3 + x^2 + 1\n\n    собрана верно!"),
    PCK_TRANSLATABLE(
        "model", "\nСхема для кода (7,3)\n\n  с g(x) = x^4 + x^2 + x + 1\n\n    собрана верно!"),
    PCK_TRANSLATABLE(
        "model", "\nСхема для кода (7,3)\n\n  с g(x) = x^4 + x^3 + x^2 + 1\n\n    собрана верно!")};
const char* const accepted_h[admissible_row_count] = {
    PCK_TRANSLATABLE(
        "model", "\nСхема для кода (7,4)\n\n  с h(x) = x^4 + x^3 + x^2 + 1\n\n    собрана верно!"),
    PCK_TRANSLATABLE(
        "model", "\nСхема для кода (7,4)\n\n  с h(x) = x^4 + x^2 + x + 1\n\n    собрана верно!"),
    PCK_TRANSLATABLE("model",
                     "\nСхема для кода (7,3)\n\n  с h(x) = x^3 + x + 1\n\n    собрана верно!"),
    PCK_TRANSLATABLE("model",
                     "\nСхема для кода (7,3)\n\n  с h(x) = x^3 + x^2 + 1\n\n    собрана верно!")};

bool in_range(int scheme_no, int row) {
    return scheme_no >= 1 && scheme_no <= 6 && row >= 1 && row <= admissible_row_count;
}

}  // namespace

bool spot_hit(const jumper& j, int x, int y, int tolerance) {
    // The rectangle runs 20 pixels (with the default tolerance) before the gap's start to
    // 59 after it along the gap, and 20 pixels to either side across it.
    const int along_end = tolerance + 40;
    if (j.horizontal == 1) {
        return j.x - tolerance < x && x < j.x + along_end && j.y - tolerance < y &&
               y < j.y + tolerance;
    }
    return j.x - tolerance < x && x < j.x + tolerance && j.y - tolerance < y && y < j.y + along_end;
}

std::vector<int> spots_at(const schems& s, int x, int y, int tolerance) {
    std::vector<int> hit;
    for (int i = 0; i < s.jumper_count(); ++i) {
        if (spot_hit(s.jumpers[i], x, y, tolerance))
            hit.push_back(i);
    }
    return hit;
}

std::vector<int> toggle_spots_at(schems& s, int x, int y, int tolerance) {
    const std::vector<int> hit = spots_at(s, x, y, tolerance);
    for (int i : hit)
        s.jumpers[i].placed = s.jumpers[i].placed == 1 ? 0 : 1;
    return hit;
}

std::vector<int> spots_in_reading_order(const schems& s) {
    std::vector<PictureBox> boxes;
    for (int i = 0; i < s.jumper_count(); ++i)
        boxes.push_back(gap_box(s.jumpers[i]));
    return reading_order(boxes);
}

std::vector<int> admissible_row(int scheme_no, int row) {
    std::vector<int> flags;
    if (!in_range(scheme_no, row))
        return flags;
    for (const char* p = rows[scheme_no][row - 1]; *p != '\0'; ++p)
        flags.push_back(*p - '0');
    return flags;
}

std::vector<int> placed_vector(const schems& s) {
    std::vector<int> flags;
    for (int i = 0; i < s.jumper_count(); ++i)
        flags.push_back(s.jumpers[i].placed);
    return flags;
}

int matching_row(const schems& s) {
    const std::vector<int> flags = placed_vector(s);
    for (int row = 1; row <= admissible_row_count; ++row) {
        if (admissible_row(s.number(), row) == flags)
            return row;
    }
    return 0;
}

std::string acceptance_text(int scheme_no, int row) {
    if (!in_range(scheme_no, row))
        return {};
    const char* const* texts = scheme_no <= 4 ? accepted_g : accepted_h;
    return texts[row - 1];
}

AssemblyVerdict check_assembly(const schems& s) {
    AssemblyVerdict verdict;
    verdict.row = matching_row(s);
    if (verdict.accepted()) {
        verdict.text = acceptance_text(s.number(), verdict.row);
        verdict.caption = accepted_caption;
    } else {
        verdict.text = rejection_text;
        verdict.caption = rejection_caption;
    }
    return verdict;
}

}  // namespace encoder
