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

// The accepting messages, whole (each is translated as one text): encoders 1 and 2 name the
// generator polynomial g(x), encoder 3 the check polynomial h(x) of the row accepted.
struct Accepted {
    // Part of the lookup key because the same bits occur under both kinds with different codes:
    // 0b1011 is the g(x) of a (7,4) message and the h(x) of a (7,3) one.
    PolynomialKind kind;
    // Bit i is the coefficient of x^i, so 0b1011 stands for x^3 + x + 1.
    unsigned polynomial;
    const char* text;
};

const Accepted accepted[] = {
    {PolynomialKind::g, 0b1011u,
     PCK_TRANSLATABLE("model",
                      "\nСхема для кода (7,4)\n\n  с g(x) = x^3 + x + 1\n\n    собрана верно!")},
    {PolynomialKind::g, 0b1101u,
     PCK_TRANSLATABLE("model",
                      "\nСхема для кода (7,4)\n\n  с g(x) = x^3 + x^2 + 1\n\n    собрана верно!")},
    {PolynomialKind::g, 0b10111u,
     PCK_TRANSLATABLE(
         "model", "\nСхема для кода (7,3)\n\n  с g(x) = x^4 + x^2 + x + 1\n\n    собрана верно!")},
    {PolynomialKind::g, 0b11101u,
     PCK_TRANSLATABLE(
         "model",
         "\nСхема для кода (7,3)\n\n  с g(x) = x^4 + x^3 + x^2 + 1\n\n    собрана верно!")},
    {PolynomialKind::h, 0b11101u,
     PCK_TRANSLATABLE(
         "model",
         "\nСхема для кода (7,4)\n\n  с h(x) = x^4 + x^3 + x^2 + 1\n\n    собрана верно!")},
    {PolynomialKind::h, 0b10111u,
     PCK_TRANSLATABLE(
         "model", "\nСхема для кода (7,4)\n\n  с h(x) = x^4 + x^2 + x + 1\n\n    собрана верно!")},
    {PolynomialKind::h, 0b1011u,
     PCK_TRANSLATABLE("model",
                      "\nСхема для кода (7,3)\n\n  с h(x) = x^3 + x + 1\n\n    собрана верно!")},
    {PolynomialKind::h, 0b1101u,
     PCK_TRANSLATABLE("model",
                      "\nСхема для кода (7,3)\n\n  с h(x) = x^3 + x^2 + 1\n\n    собрана верно!")},
};

// Row 1..4 of scheme 1..6; nullptr out of range.
const AdmissibleRow* row_of(int scheme_no, int row) {
    const Circuit* c = circuit(scheme_no);
    // Rows count from 1 for callers, which leaves 0 free to mean no row; the range test must
    // precede the subtraction and the cast below.
    if (c == nullptr || row < 1 || row > admissible_row_count)
        return nullptr;
    return &c->rows[static_cast<std::size_t>(row - 1)];
}

}  // namespace

bool spot_hit(const jumper& j, int x, int y, int tolerance) {
    return gap_hit(j, x, y, tolerance);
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
    // The hits are collected before anything changes. Overlapping spots flip independently, so a
    // press on one placed and one free spot swaps them.
    const std::vector<int> hit = spots_at(s, x, y, tolerance);
    for (int i : hit)
        s.jumpers[i].placed = s.jumpers[i].placed == 1 ? 0 : 1;
    return hit;
}

std::vector<int> spots_in_reading_order(const schems& s) {
    std::vector<PictureBox> boxes;
    // Boxes are pushed in spot order, so a box's position in the list equals its index in jumpers.
    for (int i = 0; i < s.jumper_count(); ++i)
        boxes.push_back(gap_box(s.jumpers[i]));
    return reading_order(boxes);
}

std::vector<int> admissible_row(int scheme_no, int row) {
    std::vector<int> flags;
    if (const AdmissibleRow* r = row_of(scheme_no, row)) {
        // The row is stored as a string with one digit per spot: "0110" becomes 0, 1, 1, 0. An
        // unknown scheme or row leaves the result empty.
        for (const char* p = r->placed; *p != '\0'; ++p)
            flags.push_back(*p - '0');
    }
    return flags;
}

std::vector<int> placed_vector(const schems& s) {
    // Stops at jumper_count() because matching_row compares whole vectors, and entries beyond the
    // circuit's spots would make the lengths differ.
    std::vector<int> flags;
    for (int i = 0; i < s.jumper_count(); ++i)
        flags.push_back(s.jumpers[i].placed);
    return flags;
}

int matching_row(const schems& s) {
    const std::vector<int> flags = placed_vector(s);
    for (int row = 1; row <= admissible_row_count; ++row) {
        // Vector equality demands the same length and the same flag at every spot, so one extra
        // jumper rejects the assembly even if the rest is right. If two rows were equal, the lower
        // number would win.
        if (admissible_row(s.number(), row) == flags)
            return row;
    }
    return 0;
}

std::string acceptance_text(int scheme_no, int row) {
    const AdmissibleRow* r = row_of(scheme_no, row);
    if (r == nullptr)
        return {};
    // The pointer needs no test here: row_of returned a row, so the circuit exists.
    const PolynomialKind kind = circuit(scheme_no)->polynomial;
    for (const Accepted& a : accepted) {
        // Comparing the polynomial alone could pick the message of the wrong code, since each bit
        // pattern stands in the table twice.
        if (a.kind == kind && a.polynomial == r->polynomial)
            return a.text;
    }
    return {};
}

AssemblyVerdict check_assembly(const schems& s) {
    AssemblyVerdict verdict;
    // The row has to be set first, because accepted() reads it; 0 from matching_row leads to the
    // rejection.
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
