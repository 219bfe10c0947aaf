// SPDX-License-Identifier: MIT
#include "encoder/model/explain.h"

#include <cstddef>
#include <initializer_list>

#include "common/model/polynomials.h"
#include "encoder/model/input.h"
#include "encoder/model/setup.h"

namespace encoder {

namespace {

// Texts longer than a line, each one literal: the check that every Russian text is
// marked reads one literal per mark.
// clang-format off
const char* const first_steps_h_text =
    PCK_TRANSLATABLE("model", "Сначала выберите проверочный многочлен h(x) кода (7,4) или (7,3). Его степень k — это число информационных символов и ячеек регистра, а коэффициенты говорят, отводы каких ячеек идут к сумматорам.");
const char* const first_steps_g_text =
    PCK_TRANSLATABLE("model", "Сначала выберите порождающий многочлен g(x) кода (7,4) или (7,3). Его степень r — это число ячеек регистра РПС, а коэффициенты — отводы обратной связи.");
const char* const then_setup_text =
    PCK_TRANSLATABLE("model", "Затем после пункта «Настройка» щелчками по разрывам проводов поставьте перемычки отводов и перемычки, задающие длину регистров, и нажмите «Закончить настройку».");
// %1 is the delay register's cell count, %2 that of the РПС.
const char* const delay_length_text =
    PCK_TRANSLATABLE("model", "Регистр задержки собран из %1 ячеек, а регистр РПС — из %2: длина регистра задержки должна быть равна длине РПС.");
// %3 takes the whole subtraction, such as "7 − 4 = 3", while %1 is the degree, which equals the
// cell count.
const char* const degree_text =
    PCK_TRANSLATABLE("model", "Степень многочлена %1 не подходит: схема принимает %2 информационных символа, а у кода длины 7 степень g(x) равна %3.");
const char* const not_check_divisor_text =
    PCK_TRANSLATABLE("model", "Многочлен %1 не делит %2 (остаток от деления: %3), поэтому он не может быть проверочным многочленом циклического кода длины 7.");
const char* const not_generator_divisor_text =
    PCK_TRANSLATABLE("model", "Многочлен %1 не делит %2 (остаток от деления: %3), поэтому он не может быть порождающим многочленом циклического кода длины 7.");
const char* const no_constant_term_text =
    PCK_TRANSLATABLE("model", "У него нет свободного члена 1: такой многочлен делится на x, а %1 на x не делится.");
// clang-format on

// Lines of the box: short enough for a message box beside the circuit picture.
constexpr int text_width = 64;

// The tap of cell 1, which a three-cell register leaves out.
constexpr int cell1_tap = 0;

int flag(const schems& s, int spot) {
    return s.jumpers[spot].placed == 1 ? 1 : 0;
}

// The delay register of scheme 2: four cells with both spots of its cell 1 placed, three
// with the spot past cell 1 alone; 0 while its spots contradict each other (the pairs name
// that).
int delay_register_cells(const schems& s, const DelaySpots& d) {
    // Only two of the eight combinations of the three flags are valid: 1, 1, 0 gives four cells
    // and 0, 0, 1 gives three. A half-made setting such as 1, 0, 0 gives 0.
    const int a = flag(s, d.four_cells[0]);
    const int b = flag(s, d.four_cells[1]);
    const int past = flag(s, d.three_cells);
    const bool four = a == 1 && b == 1 && past == 0;
    const bool three = a == 0 && b == 0 && past == 1;
    return four ? 4 : three ? 3 : 0;
}

// The names of the spots, spot 0 first.
std::vector<std::string> names_of(int scheme_no) {
    // An unknown scheme number gives an empty list.
    const Circuit* c = circuit(scheme_no);
    return c != nullptr ? spot_names(c->spots) : std::vector<std::string>{};
}

// Every code other than 74, even the 0 of an inadmissible assembly, reads as (7,3), so call it
// only for an admissible one.
std::string code_name(int code) {
    return code == 74 ? "(7,4)" : "(7,3)";
}

std::string cells_text(int cells, const Translator& lookup) {
    return unbroken(lookup(cells == 4 ? PCK_TRANSLATABLE("model", "4 ячеек (1–4)")
                                      : PCK_TRANSLATABLE("model", "3 ячеек (2–4)")));
}

}  // namespace

// The cell count means opposite things for the two kinds of polynomial. Cells of h(x) count the
// information symbols, so four cells leave 7 - 4 = 3 check symbols; cells of g(x) count the check
// symbols themselves, so three cells give the same code (7,4).
int AssemblyExplanation::code() const {
    if (!admissible())
        return 0;
    const bool three_check_symbols = check_polynomial_scheme(scheme_no) ? cells == 4 : cells == 3;
    return three_check_symbols ? 74 : 73;
}

bool check_polynomial_scheme(int scheme_no) {
    const Circuit* c = circuit(scheme_no);
    return c != nullptr && c->polynomial == PolynomialKind::h;
}

// One spot decides the length: bridged, cell 1 belongs to the register; open, the register is
// cells 2..4. The degree in realised_polynomial and the code in AssemblyExplanation::code both
// follow from it.
int register_cells(const schems& s) {
    return flag(s, cell1_spot) == 1 ? 4 : 3;
}

// The leading term comes from the register length and is always present; the spots supply only the
// lower coefficients. For h(x) the coefficient of x^i sits at spot 3 - i, so flags 1, 1, 0, 1 on
// spots 0..3 of a four-cell register give 16 + 8 + 4 + 1 = 0b11101. For g(x) the spots run
// upwards, from 0 with four cells and from 1 with three, so 1, 1, 0 on spots 1..3 gives 0b1011.
// With three cells spot 0 is never read.
unsigned realised_polynomial(const schems& s) {
    const int cells = register_cells(s);
    unsigned p = 1u << cells;
    for (int i = 0; i < cells; ++i) {
        const int spot = check_polynomial_scheme(s.number()) ? 3 - i : 4 - cells + i;
        p |= static_cast<unsigned>(flag(s, spot)) << i;
    }
    return p;
}

// Collects every flaw instead of stopping at the first, and explanation_text prints them in the
// order they are pushed here. The polynomial is worked out even when the wiring contradicts
// itself, so the text can judge the two separately.
AssemblyExplanation explain_assembly(const schems& s) {
    AssemblyExplanation e;
    e.scheme_no = s.number();
    for (int i = 0; i < s.jumper_count(); ++i)
        e.any_placed = e.any_placed || flag(s, i) == 1;
    e.cells = register_cells(s);
    e.information_symbols = decide_code(s).k;
    e.polynomial = realised_polynomial(s);

    e.flaws = pair_flaws(placed_vector(s), s.circuit().pairs);
    // realised_polynomial skips this spot in a three-cell register, so without this check a stray
    // tap would pass unnoticed beside a correct polynomial.
    if (e.cells == 3 && flag(s, cell1_tap) == 1)
        e.flaws.push_back({FlawKind::outside_register, cell1_tap});
    if (const std::optional<DelaySpots>& delay = s.circuit().delay_spots) {
        e.delay_cells = delay_register_cells(s, *delay);
        // Zero means the delay spots already contradict each other, and comparing lengths would
        // add a misleading second complaint.
        if (e.delay_cells != 0 && e.delay_cells != e.cells)
            e.flaws.push_back({FlawKind::delay_length});
    }
    // g(x) has degree r = 7 - k; the register of h(x) has as many cells as symbols enter it,
    // which the same spot decides.
    if (!check_polynomial_scheme(e.scheme_no) && e.cells + e.information_symbols != 7)
        e.flaws.push_back({FlawKind::wrong_degree});
    // Tested apart from the degree: three cells with three information symbols fail the check
    // above because 3 + 3 is not 7, even when the polynomial, say 0b1011, is a divisor.
    if (!divides_x7_plus_1(e.polynomial))
        e.flaws.push_back({FlawKind::not_a_divisor});
    return e;
}

std::string bridged_wires(int scheme_no, int spot) {
    return name_at(names_of(scheme_no), spot);
}

// Builds the text as a list of paragraphs: what was assembled, one paragraph for each flaw, then
// the verdict. An assembly with nothing placed gets the first steps instead.
std::string explanation_text(const AssemblyExplanation& e, const Translator& lookup) {
    const bool h = check_polynomial_scheme(e.scheme_no);
    const std::string name = h ? "h(x)" : "g(x)";
    const std::string x7 = unbroken("x^7 + 1");
    // The marked template goes through the lookup before its placeholders are filled, so the
    // translator receives the text as marked, not a finished sentence.
    const auto say = [&lookup](const char* text, std::initializer_list<std::string> args) {
        return fill_text(lookup(text), args);
    };
    std::vector<std::string> paragraphs;
    // Returns before the flaws are read. An empty assembly counts as three cells with no taps,
    // that is x^3, and would otherwise be reported as a non-divisor before the user has begun.
    if (!e.any_placed) {
        paragraphs.push_back(lookup(PCK_TRANSLATABLE("model", "Перемычки ещё не поставлены.")));
        if (h) {
            paragraphs.push_back(lookup(first_steps_h_text));
        } else {
            paragraphs.push_back(lookup(first_steps_g_text));
        }
        paragraphs.push_back(lookup(then_setup_text));
        return wrapped_paragraphs(paragraphs, text_width);
    }

    paragraphs.push_back(say(
        h ? PCK_TRANSLATABLE("model", "%1: регистр собран из %2, отводы задают многочлен %3.")
          : PCK_TRANSLATABLE("model", "%1: регистр РПС собран из %2, отводы задают многочлен %3."),
        {lookup(scheme_caption(e.scheme_no)), cells_text(e.cells, lookup),
         unbroken(name + " = " + polynomial_text(e.polynomial))}));
    const std::vector<std::string> names = names_of(e.scheme_no);
    for (const Flaw& f : e.flaws) {
        switch (f.kind) {
            case FlawKind::delay_length:
                paragraphs.push_back(say(delay_length_text,
                                         {std::to_string(e.delay_cells), std::to_string(e.cells)}));
                break;
            case FlawKind::wrong_degree:
                paragraphs.push_back(say(
                    degree_text, {std::to_string(e.cells), std::to_string(e.information_symbols),
                                  unbroken("7 \u2212 " + std::to_string(e.information_symbols) +
                                           " = " + std::to_string(7 - e.information_symbols))}));
                break;
            case FlawKind::not_a_divisor: {
                // The remainder shows why the division fails: for x^3 + 1, x^7 + 1 leaves x + 1.
                const unsigned rest = divide_polynomials(x7_plus_1, e.polynomial).remainder;
                std::string text = say(h ? not_check_divisor_text : not_generator_divisor_text,
                                       {name, x7, unbroken(polynomial_text(rest))});
                // A polynomial with a zero lowest bit is a multiple of x, whereas x^7 + 1 has the
                // constant term 1, so this reason is added to the remainder.
                if ((e.polynomial & 1u) == 0)
                    text += " " + say(no_constant_term_text, {x7});
                paragraphs.push_back(text);
                break;
            }
            // The flaws from pair_flaws and outside_register arrive here, and so will any new
            // FlawKind without a case of its own.
            default:
                paragraphs.push_back(wiring_flaw_text(f, names, lookup));
                break;
        }
    }
    if (e.admissible()) {
        paragraphs.push_back(say(
            h ? PCK_TRANSLATABLE("model", "Это проверочный многочлен кода %1: схема собрана верно.")
              : PCK_TRANSLATABLE("model",
                                 "Это порождающий многочлен кода %1: схема собрана верно."),
            {code_name(e.code())}));
    } else {
        // Here the fault lies in the wiring or the degree, so the user is told that the polynomial
        // itself need not be blamed.
        if (divides_x7_plus_1(e.polynomial))
            paragraphs.push_back(
                say(PCK_TRANSLATABLE("model", "Сам многочлен %1 делит %2."), {name, x7}));
        paragraphs.push_back(lookup(PCK_TRANSLATABLE("model", "Схема собрана неверно.")));
    }
    return wrapped_paragraphs(paragraphs, text_width);
}

// Other admissible rows are correct too, but the solution shown is always row 1.
std::vector<int> solution_jumpers(int scheme_no) {
    return admissible_row(scheme_no, 1);
}

// Writes the zeros of the row as well as the ones, so bridges the user placed elsewhere in its
// range are removed. An empty row leaves the scheme as it was.
void place_solution(schems& s) {
    const std::vector<int> row = solution_jumpers(s.number());
    for (std::size_t i = 0; i < row.size(); ++i)
        s.jumpers[i].placed = row[i];
}

}  // namespace encoder
