#include "encoder/model/explain.h"

#include <cstddef>

#include "common/model/polynomials.h"
#include "encoder/model/input.h"
#include "encoder/model/setup.h"

namespace encoder {

namespace {

// Lines of the box: short enough for a message box beside the circuit picture.
constexpr int text_width = 64;

// The spot that puts cell 1 into the register, in every circuit.
constexpr int cell1_spot = 4;
// The tap of cell 1, which a three-cell register leaves out.
constexpr int cell1_tap = 0;

// What each spot bridges, per scheme (index 0 unused).
const std::vector<std::vector<std::string>> spot_names = {
    {},
    {"обратная связь — вход ячейки 1 РПС", "обратная связь — сумматор ячейки 2",
     "обратная связь — сумматор ячейки 3", "обратная связь — сумматор ячейки 4",
     "выход ячейки 1 РПС — сумматор ячейки 2", "выход ячейки 1 РИС — сумматор ячейки 2 РПС",
     "выход ячейки 1 РИС — ячейка 2 РИС"},
    {"обратная связь — сумматор ячейки 1", "обратная связь — сумматор ячейки 2",
     "обратная связь — сумматор ячейки 3", "обратная связь — сумматор ячейки 4",
     "входная шина — сумматор ячейки 1", "выход ячейки 1 РПС — сумматор ячейки 2",
     "входная шина — сумматор ячейки 2", "входная шина — ячейка 1 регистра задержки",
     "ячейка 1 — ячейка 2 регистра задержки", "входная шина — ячейка 2 регистра задержки"},
    {"обратная связь — вход ячейки 1 РПС", "обратная связь — сумматор ячейки 2",
     "обратная связь — сумматор ячейки 3", "обратная связь — сумматор ячейки 4",
     "выход ячейки 1 РПС — сумматор ячейки 2", "выход ячейки 1 РИС — ячейка 2 РИС"},
    {"обратная связь — вход ячейки 1 РПС", "обратная связь — сумматор ячейки 2",
     "обратная связь — сумматор ячейки 3", "обратная связь — сумматор ячейки 4",
     "выход ячейки 1 РПС — сумматор ячейки 2"},
    {"отвод ячейки 1", "отвод ячейки 2", "отвод ячейки 3", "отвод ячейки 4",
     "входная шина — ячейка 1", "выход ячейки 1 — ячейка 2", "входная шина — ячейка 2"},
    {"отвод ячейки 1", "отвод ячейки 2", "отвод ячейки 3", "отвод ячейки 4",
     "входной узел — ячейка 1", "выход ячейки 1 — ячейка 2", "входной узел — ячейка 2"},
};

// How the spots besides the taps hang together, per circuit.
// 1: the РИС cell 1 enters the РПС (spot 5) exactly when it is linked to cell 2 (spot 6);
//    РПС cell 1 (spot 4) and РИС cell 1 (spot 5) both feed the adder of cell 2.
// 2: the input enters РПС cell 1 (spot 4) together with its link to cell 2 (spot 5), which
//    shares the adder of cell 2 with the bypass (spot 6); the delay register takes four
//    cells with spots 7 and 8, three with spot 9 (spots 8 and 9 both feed its cell 2).
// 5, 6: the input enters cell 1 (spot 4) together with its link to cell 2 (spot 5), which
//    is the alternative of the bypass into cell 2 (spot 6).
const std::vector<SpotPair>& pairs_of(int scheme_no) {
    static const std::vector<SpotPair> none;
    static const std::vector<SpotPair> pairs1 = {{PairRule::together, 5, 6},
                                                 {PairRule::exclusive, 4, 5}};
    static const std::vector<SpotPair> pairs2 = {{PairRule::together, 4, 5},
                                                 {PairRule::exclusive, 5, 6},
                                                 {PairRule::together, 7, 8},
                                                 {PairRule::one_of, 8, 9}};
    static const std::vector<SpotPair> pairs56 = {{PairRule::together, 4, 5},
                                                  {PairRule::one_of, 5, 6}};
    switch (scheme_no) {
        case 1:
            return pairs1;
        case 2:
            return pairs2;
        case 5:
        case 6:
            return pairs56;
        default:
            return none;
    }
}

int flag(const schems& s, int spot) {
    return s.jumpers[spot].placed == 1 ? 1 : 0;
}

// The delay register of scheme 2: four cells with spots 7 and 8, three with spot 9; 0
// while its spots contradict each other (the pairs name that).
int delay_register_cells(const schems& s) {
    const bool four = flag(s, 7) == 1 && flag(s, 8) == 1 && flag(s, 9) == 0;
    const bool three = flag(s, 7) == 0 && flag(s, 8) == 0 && flag(s, 9) == 1;
    return four ? 4 : three ? 3 : 0;
}

const std::vector<std::string>& names_of(int scheme_no) {
    return spot_names[static_cast<std::size_t>(scheme_no >= 1 && scheme_no <= 6 ? scheme_no : 0)];
}

std::string code_name(int code) {
    return code == 74 ? "(7,4)" : "(7,3)";
}

std::string cells_text(int cells) {
    return unbroken(cells == 4 ? "4 ячеек (1–4)" : "3 ячеек (2–4)");
}

}  // namespace

int AssemblyExplanation::code() const {
    if (!admissible())
        return 0;
    const bool three_check_symbols = check_polynomial_scheme(scheme_no) ? cells == 4 : cells == 3;
    return three_check_symbols ? 74 : 73;
}

bool check_polynomial_scheme(int scheme_no) {
    return scheme_no == 5 || scheme_no == 6;
}

int register_cells(const schems& s) {
    return flag(s, cell1_spot) == 1 ? 4 : 3;
}

unsigned realised_polynomial(const schems& s) {
    const int cells = register_cells(s);
    unsigned p = 1u << cells;
    for (int i = 0; i < cells; ++i) {
        const int spot = check_polynomial_scheme(s.number()) ? 3 - i : 4 - cells + i;
        p |= static_cast<unsigned>(flag(s, spot)) << i;
    }
    return p;
}

AssemblyExplanation explain_assembly(const schems& s) {
    AssemblyExplanation e;
    e.scheme_no = s.number();
    for (int i = 0; i < s.jumper_count(); ++i)
        e.any_placed = e.any_placed || flag(s, i) == 1;
    e.cells = register_cells(s);
    e.information_symbols = decide_code(s).k;
    e.polynomial = realised_polynomial(s);

    e.flaws = pair_flaws(placed_vector(s), pairs_of(e.scheme_no));
    if (e.cells == 3 && flag(s, cell1_tap) == 1)
        e.flaws.push_back({FlawKind::outside_register, cell1_tap});
    if (e.scheme_no == 2) {
        e.delay_cells = delay_register_cells(s);
        if (e.delay_cells != 0 && e.delay_cells != e.cells)
            e.flaws.push_back({FlawKind::delay_length});
    }
    // g(x) has degree r = 7 - k; the register of h(x) has as many cells as symbols enter it,
    // which the same spot decides.
    if (!check_polynomial_scheme(e.scheme_no) && e.cells + e.information_symbols != 7)
        e.flaws.push_back({FlawKind::wrong_degree});
    if (!divides_x7_plus_1(e.polynomial))
        e.flaws.push_back({FlawKind::not_a_divisor});
    return e;
}

std::string bridged_wires(int scheme_no, int spot) {
    return name_at(names_of(scheme_no), spot);
}

std::string explanation_text(const AssemblyExplanation& e) {
    const bool h = check_polynomial_scheme(e.scheme_no);
    const std::string name = h ? "h(x)" : "g(x)";
    std::vector<std::string> paragraphs;
    if (!e.any_placed) {
        paragraphs.push_back("Перемычки ещё не поставлены.");
        if (h) {
            paragraphs.push_back(
                "Сначала выберите проверочный многочлен h(x) кода (7,4) или (7,3). Его степень "
                "k — это число информационных символов и ячеек регистра, а коэффициенты "
                "говорят, отводы каких ячеек идут к сумматорам.");
        } else {
            paragraphs.push_back(
                "Сначала выберите порождающий многочлен g(x) кода (7,4) или (7,3). Его степень "
                "r — это число ячеек регистра РПС, а коэффициенты — отводы обратной связи.");
        }
        paragraphs.push_back(
            "Затем после пункта «Настройка» щелчками по разрывам проводов поставьте "
            "перемычки отводов и перемычки, задающие длину регистров, и нажмите «Закончить "
            "настройку».");
        return wrapped_paragraphs(paragraphs, text_width);
    }

    paragraphs.push_back(std::string(scheme_caption(e.scheme_no)) + ": регистр " +
                         (h ? "" : "РПС ") + "собран из " + cells_text(e.cells) +
                         ", отводы задают многочлен " +
                         unbroken(name + " = " + polynomial_text(e.polynomial)) + ".");
    const std::vector<std::string>& names = names_of(e.scheme_no);
    for (const Flaw& f : e.flaws) {
        switch (f.kind) {
            case FlawKind::delay_length:
                paragraphs.push_back("Регистр задержки собран из " + std::to_string(e.delay_cells) +
                                     " ячеек, а регистр РПС — из " + std::to_string(e.cells) +
                                     ": длина регистра задержки должна быть равна длине РПС.");
                break;
            case FlawKind::wrong_degree:
                paragraphs.push_back("Степень многочлена " + std::to_string(e.cells) +
                                     " не подходит: схема принимает " +
                                     std::to_string(e.information_symbols) +
                                     " информационных символа, а у кода длины 7 степень "
                                     "g(x) равна " +
                                     unbroken("7 − " + std::to_string(e.information_symbols) +
                                              " = " + std::to_string(7 - e.information_symbols)) +
                                     ".");
                break;
            case FlawKind::not_a_divisor: {
                const unsigned rest = divide_polynomials(x7_plus_1, e.polynomial).remainder;
                std::string text = "Многочлен " + name + " не делит " + unbroken("x^7 + 1") +
                                   " (остаток от деления: " + unbroken(polynomial_text(rest)) +
                                   "), поэтому он не может быть " +
                                   (h ? "проверочным" : "порождающим") +
                                   " многочленом циклического кода длины 7.";
                if ((e.polynomial & 1u) == 0)
                    text += " У него нет свободного члена 1: такой многочлен делится на x, а " +
                            unbroken("x^7 + 1") + " на x не делится.";
                paragraphs.push_back(text);
                break;
            }
            default:
                paragraphs.push_back(wiring_flaw_text(f, names));
                break;
        }
    }
    if (e.admissible()) {
        paragraphs.push_back("Это " + std::string(h ? "проверочный" : "порождающий") +
                             " многочлен кода " + code_name(e.code()) + ": схема собрана верно.");
    } else {
        if (divides_x7_plus_1(e.polynomial))
            paragraphs.push_back("Сам многочлен " + name + " делит " + unbroken("x^7 + 1") + ".");
        paragraphs.push_back("Схема собрана неверно.");
    }
    return wrapped_paragraphs(paragraphs, text_width);
}

std::vector<int> solution_jumpers(int scheme_no) {
    return admissible_row(scheme_no, 1);
}

void place_solution(schems& s) {
    const std::vector<int> row = solution_jumpers(s.number());
    for (std::size_t i = 0; i < row.size(); ++i)
        s.jumpers[i].placed = row[i];
}

}  // namespace encoder
