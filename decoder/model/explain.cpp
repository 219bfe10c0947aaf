// SPDX-License-Identifier: MIT
#include "decoder/model/explain.h"

#include <cstddef>
#include <initializer_list>

#include "common/model/polynomials.h"
#include "decoder/model/codes.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"

namespace decoder {

namespace {

// Texts longer than a line, each one literal: the check that every Russian text is
// marked reads one literal per mark.
// clang-format off
const char* const no_polynomial_text =
    PCK_TRANSLATABLE("model", "Декодер %1: многочлен ещё не выбран — выберите его в меню «Настройка».");
// The only advice given while no jumper is placed; %1 takes the range of taps from
// coefficient_taps().
const char* const first_steps_text =
    PCK_TRANSLATABLE("model", "Сначала поставьте перемычки регистра синдрома: степень многочлена — это число его ячеек, а коэффициенты — отводы обратной связи %1. Затем щелчками по переключателям блока КЛС задайте синдром ошибки в символе, который покидает буфер, и нажмите «Закончить настройку».");
// Chosen only when jumpers_right() holds; otherwise the next text states the same two facts
// without calling the polynomial the chosen one.
const char* const jumpers_chosen_text =
    PCK_TRANSLATABLE("model", "Перемычки: регистр синдрома собран из %1, отводы задают многочлен %2 — это выбранный многочлен.");
const char* const jumpers_text =
    PCK_TRANSLATABLE("model", "Перемычки: регистр синдрома собран из %1, отводы задают многочлен %2.");
// %1 is the degree of the chosen polynomial; %2 and %3 both take the cell count, since a register
// of r cells realises a polynomial of degree r.
const char* const degree_text =
    PCK_TRANSLATABLE("model", "Выбранный многочлен имеет степень %1, а регистр из %2 ячеек даёт многочлен степени %3.");
const char* const cell1_unchecked_text =
    PCK_TRANSLATABLE("model", "Ячейка 1 не проверяется, а при многочлене степени 4 она входит в регистр синдрома.");
const char* const cell1_checked_text =
    PCK_TRANSLATABLE("model", "Ячейка 1 проверяется, а при многочлене степени 3 она в регистр синдрома не входит и всегда пуста.");
// clang-format on

constexpr int text_width = 64;
// The tap g0, which a three-cell register leaves out.
constexpr int cell1_tap = 0;

// One flag per jumper spot of this decoder, in spot order, so that an index into the result is a
// spot number. A value of `placed` other than 1 counts as not placed.
std::vector<int> placed_flags(const schems& scheme, int decoder_no) {
    std::vector<int> flags;
    for (int i = 0; i < jumper_count(decoder_no); ++i)
        flags.push_back(scheme.jumpers[i].placed == 1 ? 1 : 0);
    return flags;
}

// The names of the spots, spot 0 first.
std::vector<std::string> names_of(int decoder_no) {
    const Circuit* c = circuit(decoder_no);
    return c != nullptr ? spot_names(c->spots) : std::vector<std::string>{};
}

std::string upper_text(unsigned p) {
    return unbroken("g(X) = " + ::polynomial_text(p, 'X'));
}

std::string cells_text(int cells, const Translator& lookup) {
    return unbroken(lookup(cells == 4 ? PCK_TRANSLATABLE("model", "4 ячеек (1–4)")
                                      : PCK_TRANSLATABLE("model", "3 ячеек (2–4)")));
}

// The taps that carry the coefficients of the chosen polynomial, "g1 … g3" for degree 3
// (cell 1 is left out), "g0 … g3" for degree 4 or while no polynomial is chosen.
std::string coefficient_taps(const SetupExplanation& e) {
    const Circuit* c = circuit(e.decoder_no);
    const int degree = e.polynomial != 0 ? polynomial_degree(generator_bits(e.polynomial)) : 4;
    // Keeps the index 4 - degree within spots 0..3: degree 4 starts at g0, degree 1 would start at
    // g3. Without a circuit or with another degree the full range is named.
    if (c == nullptr || degree < 1 || degree > 4)
        return unbroken("g0 \u2026 g3");
    const int first = 4 - degree;
    return unbroken(spot_label(c->spots[static_cast<std::size_t>(first)], first) + " \u2026 " +
                    spot_label(c->spots[3], 3));
}

// Joins the four cells into one list before filling the sentence, so translations see a single %1.
// For {not_checked, 0, 0, 1} the list reads "ячейка 1 — не проверяется, ячейка 2 — 0, ячейка 3 —
// 0, ячейка 4 — 1".
std::string recognised_text(const std::array<int, 4>& cells, const Translator& lookup) {
    std::string list;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            list += ", ";
        list +=
            fill_text(lookup(PCK_TRANSLATABLE("model", "ячейка %1 — %2")),
                      {std::to_string(i + 1),
                       cells[i] == not_checked ? lookup(PCK_TRANSLATABLE("model", "не проверяется"))
                                               : std::to_string(cells[i])});
    }
    return fill_text(lookup(PCK_TRANSLATABLE("model", "Переключатели распознают синдром: %1.")),
                     {list});
}

}  // namespace

// The link jumper out of cell 1 alone decides the length; its spot differs between the decoders
// and comes from the circuit. A number other than 1 is read as decoder 2.
int register_cells(const schems& scheme, int decoder_no) {
    const Circuit* c = circuit(decoder_no == 1 ? 1 : 2);
    return scheme.jumpers[c->cell1_link].placed == 1 ? 4 : 3;
}

// Bit r, for r cells, is set from the start, so the result has degree r even with no tap placed.
// With three cells and jumpers 1 and 2 placed it is 8 + 1 + 2 = 11, X^3 + X + 1; with the link and
// jumpers 0 and 1 it is 16 + 1 + 2 = 19, X^4 + X + 1.
unsigned realised_polynomial(const schems& scheme, int decoder_no) {
    const int cells = register_cells(scheme, decoder_no);
    unsigned p = 1u << cells;
    for (int i = 0; i < cells; ++i) {
        // Skips the taps below the first cell in use: three cells start at jumper 1, four at
        // jumper 0. A jumper on g0 therefore leaves a three-cell result unchanged.
        if (scheme.jumpers[4 - cells + i].placed == 1)
            p |= 1u << i;
    }
    return p;
}

// Row order is turned round into cell order. Positions 0, 1, 1, 2 in rows 1 to 4 give
// {not_checked, 0, 0, 1}: row 1 asks for a 1 in cell 4, and row 4 ignores cell 1.
std::array<int, 4> recognised_syndrome(const schems& scheme) {
    std::array<int, 4> cells{};
    for (int row = 0; row < 4; ++row) {
        const int position = scheme.switches[row].position;
        // Row 1 reads cell 4, row 4 cell 1.
        cells[static_cast<std::size_t>(3 - row)] = position == 0   ? 1
                                                   : position == 1 ? 0
                                                                   : not_checked;
    }
    return cells;
}

// Gathers the facts first, then judges them. Wiring flaws are found with or without a chosen
// polynomial; the comparison of degree, taps and switches needs one, so without it the function
// returns early with those lists incomplete.
SetupExplanation explain_setup(const schems& scheme, int decoder_no, int polynomial) {
    SetupExplanation e;
    e.decoder_no = decoder_no;
    // A number without a generator polynomial becomes 0, "none chosen", which the rest of the
    // function and the text builder test for.
    e.polynomial = generator_bits(polynomial) != 0 ? polynomial : 0;
    const std::vector<int> flags = placed_flags(scheme, decoder_no);
    for (int f : flags)
        e.any_placed = e.any_placed || f == 1;
    e.cells = register_cells(scheme, decoder_no);
    e.realised = realised_polynomial(scheme, decoder_no);
    e.recognised = recognised_syndrome(scheme);

    if (const Circuit* c = circuit(decoder_no))
        e.jumper_flaws = pair_flaws(flags, c->pairs);
    // realised_polynomial() does not read g0 in a three-cell register, so a jumper left there has
    // to be reported separately or it would pass unnoticed.
    if (e.cells == 3 && flags[cell1_tap] == 1)
        e.jumper_flaws.push_back({FlawKind::outside_register, cell1_tap});
    if (e.polynomial == 0)
        return e;

    const unsigned chosen = generator_bits(e.polynomial);
    const int degree = polynomial_degree(chosen);
    // With the wrong number of cells the polynomials differ in any case, so the degree is named
    // alone; the taps are judged only once the length is right.
    if (e.cells != degree) {
        e.jumper_flaws.push_back({FlawKind::wrong_degree});
    } else if (e.realised != chosen) {
        e.jumper_flaws.push_back({FlawKind::other_polynomial});
    }

    // The pattern of an error in the symbol leaving the buffer; a three-cell register leaves
    // cell 1 empty, and the gate must not look at it.
    const std::array<int, 4> wanted = *syndrome_pattern(decoder_no, e.polynomial);
    // The degree of the chosen polynomial, not the number of cells now connected, decides whether
    // cell 1 belongs in the check. The switches are thus judged against the goal even while the
    // jumpers are still wrong.
    if (degree == 4 && e.recognised[0] == not_checked)
        e.switch_flaws.push_back(SwitchFlaw::cell1_not_checked);
    if (degree == 3 && e.recognised[0] != not_checked)
        e.switch_flaws.push_back(SwitchFlaw::cell1_checked);
    // For degree 3 cell 1 is left out, having its own flaw above. Unchecked cells are skipped as
    // well, so an ignored cell 1 at degree 4 does not also count as another syndrome.
    for (std::size_t i = degree == 4 ? 0 : 1; i < 4; ++i) {
        if (e.recognised[i] != not_checked && e.recognised[i] != wanted[i]) {
            e.switch_flaws.push_back(SwitchFlaw::other_syndrome);
            // One entry is enough however many cells differ: the flaw says that the pattern is
            // wrong, not where.
            break;
        }
    }
    return e;
}

// Without a selected decoder the result is the default one, with decoder_no 0.
SetupExplanation explain_setup(const ProgramState& state) {
    const schems* scheme = state.selected();
    if (scheme == nullptr)
        return SetupExplanation{};
    // A polynomial left over from another code is treated as none chosen, so the setup is not
    // measured against a g(X) the current code does not offer.
    const int polynomial = polynomial_offered(state.selected_code, state.selected_polynomial)
                               ? state.selected_polynomial
                               : 0;
    return explain_setup(*scheme, state.selected_decoder, polynomial);
}

std::string bridged_wires(int decoder_no, int jumper) {
    return name_at(names_of(decoder_no), jumper);
}

// Builds paragraphs in a fixed order: the choice, the register and its flaws, then the switches
// and their verdict. The two early returns cut this short when no jumper is placed and when no
// polynomial is chosen.
std::string explanation_text(const SetupExplanation& e, const Translator& lookup) {
    const auto say = [&lookup](const char* text, std::initializer_list<std::string> args) {
        return fill_text(lookup(text), args);
    };
    std::vector<std::string> paragraphs;
    const std::string chosen =
        e.polynomial != 0 ? upper_text(generator_bits(e.polynomial)) : std::string();
    const std::string decoder_no = std::to_string(e.decoder_no);
    paragraphs.push_back(e.polynomial != 0
                             ? say(PCK_TRANSLATABLE("model", "Декодер %1, выбран многочлен %2."),
                                   {decoder_no, chosen})
                             : say(no_polynomial_text, {decoder_no}));
    // With an empty board the switches are not described either; the student gets the first steps
    // instead.
    if (!e.any_placed) {
        paragraphs.push_back(lookup(PCK_TRANSLATABLE("model", "Перемычки ещё не поставлены.")));
        paragraphs.push_back(say(first_steps_text, {coefficient_taps(e)}));
        return wrapped_paragraphs(paragraphs, text_width);
    }

    // Matching polynomials are not enough for the affirming text. With jumpers 0, 1 and 2 placed
    // and no link, the register realises X^3 + X + 1, but the stray g0 is a flaw, so the neutral
    // text is used and the flaw follows.
    paragraphs.push_back(
        say(e.polynomial != 0 && e.jumpers_right() ? jumpers_chosen_text : jumpers_text,
            {cells_text(e.cells, lookup), upper_text(e.realised)}));
    const std::vector<std::string> names = names_of(e.decoder_no);
    for (const Flaw& f : e.jumper_flaws) {
        if (f.kind == FlawKind::wrong_degree) {
            paragraphs.push_back(
                say(degree_text, {std::to_string(polynomial_degree(generator_bits(e.polynomial))),
                                  std::to_string(e.cells), std::to_string(e.cells)}));
        } else if (f.kind == FlawKind::other_polynomial) {
            paragraphs.push_back(lookup(PCK_TRANSLATABLE(
                "model",
                "Это не выбранный многочлен: отводы не соответствуют его коэффициентам.")));
        } else {
            // The remaining kinds are wiring flaws, from pair_flaws() or a jumper outside the
            // register, and are described by the names of their spots.
            paragraphs.push_back(wiring_flaw_text(f, names, lookup));
        }
    }

    paragraphs.push_back(recognised_text(e.recognised, lookup));
    // Without a chosen polynomial there is no syndrome to compare with, so the text ends at what
    // the switches recognise.
    if (e.polynomial == 0)
        return wrapped_paragraphs(paragraphs, text_width);
    // SwitchFlaw::other_syndrome gets no paragraph of its own: the closing verdict covers it,
    // because any switch flaw makes switches_right() false.
    for (SwitchFlaw f : e.switch_flaws) {
        if (f == SwitchFlaw::cell1_not_checked) {
            paragraphs.push_back(lookup(cell1_unchecked_text));
        } else if (f == SwitchFlaw::cell1_checked) {
            paragraphs.push_back(lookup(cell1_checked_text));
        }
    }
    paragraphs.push_back(say(
        e.switches_right()
            ? PCK_TRANSLATABLE("model", "Это синдром ошибки в символе, покидающем буфер, для %1.")
            : PCK_TRANSLATABLE("model",
                               "Это не синдром ошибки в символе, покидающем буфер, для %1."),
        {chosen}));
    return wrapped_paragraphs(paragraphs, text_width);
}

// The setup is looked up before anything is written, which is what leaves the scheme untouched on
// failure. On success all jumpers of the setup and all four switches are overwritten, so nothing
// of the student's attempt is mixed in.
bool place_solution(schems& scheme, int decoder_no, int polynomial) {
    const AdmissibleSetup* setup = admissible_setup(decoder_no, polynomial);
    if (setup == nullptr)
        return false;
    for (int i = 0; i < setup->jumper_count; ++i)
        scheme.jumpers[i].placed = setup->jumpers[static_cast<std::size_t>(i)];
    for (int row = 0; row < 4; ++row)
        scheme.switches[row].position = setup->switches[static_cast<std::size_t>(row)];
    return true;
}

}  // namespace decoder
