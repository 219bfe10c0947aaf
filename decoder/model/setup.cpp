// SPDX-License-Identifier: MIT
#include "decoder/model/setup.h"

#include <cstddef>

#include "common/model/translatable.h"

namespace decoder {

// Turns presses on the decoder picture into jumper and switch changes, and judges the resulting
// setup against the one admitted for the polynomial. press_picture alters the circuit and
// withdraws an earlier acceptance; judge_setup grants or refuses it again by storing the result of
// check_setup in `setup_checked`. The hit tests, the boxes and the ordered stops all work from the
// coordinates held in the circuit's jumpers and switches.
const char* const jumper_verdict_label = PCK_TRANSLATABLE("model", "Перемычки многочлена g(x) - ");
const char* const switch_verdict_label = PCK_TRANSLATABLE("model", "Переключатели синдрома    - ");

bool jumper_hit(const jumper& j, int x, int y, int tolerance) {
    return gap_hit(j, x, y, tolerance);
}

// The bounds are exclusive, and vertically the rectangle spans terminals 0 and 1 only; a third
// terminal does not extend it.
bool switch_hit(const syndrome_switch& s, int x, int y, int tolerance) {
    return s.terminal_x - tolerance < x && x < s.common_x + tolerance &&
           s.terminal_y[0] - tolerance < y && y < s.terminal_y[1] + tolerance;
}

PicturePoint switch_middle(const syndrome_switch& s) {
    return {(s.terminal_x + s.common_x) / 2, (s.terminal_y[0] + s.terminal_y[1]) / 2};
}

PictureBox switch_box(const syndrome_switch& s) {
    // The margin stays inside the 34 pixels between two rows' middles.
    constexpr int margin = 6;
    // Unlike the hit rectangle, the box reaches down to the third terminal where the row has one.
    const int bottom_terminal = s.has_third_terminal() ? s.terminal_y[2] : s.terminal_y[1];
    return {s.terminal_x - margin, s.terminal_y[0] - margin, s.common_x + margin + 1,
            bottom_terminal + margin + 1};
}

std::vector<SetupStop> setup_stops(const ProgramState& state, int decoder_no) {
    std::vector<SetupStop> stops;
    const schems* scheme = state.scheme(decoder_no);
    if (scheme == nullptr)
        return stops;
    // `boxes` runs parallel to `stops`: both get one entry per element in the same order, so an
    // index from reading_order picks the matching stop. Pushing to one without the other would
    // break this.
    std::vector<PictureBox> boxes;
    for (int i = 0; i < jumper_count(decoder_no); ++i) {
        stops.push_back({SetupStop::Kind::jumper, i});
        boxes.push_back(gap_box(scheme->jumpers[i]));
    }
    for (int i = 0; i < 4; ++i) {
        stops.push_back({SetupStop::Kind::syndrome_switch, i});
        boxes.push_back(switch_box(scheme->switches[i]));
    }
    std::vector<SetupStop> ordered;
    for (int i : reading_order(boxes))
        ordered.push_back(stops[static_cast<std::size_t>(i)]);
    return ordered;
}

// A row with three terminals cycles 0, 1, 2, 0; a row with two cycles 0, 1, 0. Any other position
// falls back to 0.
int next_switch_position(const syndrome_switch& s) {
    if (s.position == 0)
        return 1;
    if (s.position == 1 && s.has_third_terminal())
        return 2;
    return 0;
}

std::vector<int> jumpers_at(const ProgramState& state, int decoder_no, int x, int y) {
    std::vector<int> hits;
    const schems* scheme = state.scheme(decoder_no);
    if (scheme == nullptr)
        return hits;
    // The search does not stop at the first hit, so where hit areas overlap, one point returns
    // several indices, in ascending order.
    for (int i = 0; i < jumper_count(decoder_no); ++i) {
        if (jumper_hit(scheme->jumpers[i], x, y, state.hit_tolerance))
            hits.push_back(i);
    }
    return hits;
}

PressResult press_picture(ProgramState& state, int decoder_no, int x, int y) {
    PressResult result;
    schems* scheme = state.scheme(decoder_no);
    if (scheme == nullptr)
        return result;
    // The jumpers are looked up at the full tolerance, so this has to come before the tolerance is
    // lowered for the switches. Every jumper hit is toggled, and the same press can still advance
    // a switch.
    result.toggled_jumpers = jumpers_at(state, decoder_no, x, y);
    for (int i : result.toggled_jumpers) {
        jumper& j = scheme->jumpers[i];
        j.placed = j.placed == 1 ? 0 : 1;
    }
    // The switch rows lie 34 pixels apart: the narrower rectangle keeps a click on one row.
    state.hit_tolerance -= 10;
    for (int i = 0; i < 4; ++i) {
        syndrome_switch& s = scheme->switches[i];
        if (switch_hit(s, x, y, state.hit_tolerance)) {
            s.position = next_switch_position(s);
            result.advanced_switches.push_back(i);
        }
    }
    // Undoes the temporary reduction in the shared state; a return between the two changes would
    // leave later presses with a smaller tolerance. For example, a tolerance of 15 is 5 during the
    // switch loop and 15 again here.
    state.hit_tolerance += 10;
    // A press that hits nothing leaves an accepted setup accepted.
    if (!result.toggled_jumpers.empty() || !result.advanced_switches.empty())
        state.setup_checked = false;
    return result;
}

const AdmissibleSetup* admissible_setup(int decoder_no, int polynomial) {
    const Circuit* c = circuit(decoder_no);
    // Polynomials count from 1 and the setups from 0, so polynomial 4 reads element 3. The range
    // check must precede that index, and callers must handle null.
    if (c == nullptr || polynomial < 1 || polynomial > 4)
        return nullptr;
    return &c->setups[static_cast<std::size_t>(polynomial - 1)];
}

SetupVerdict check_setup(const schems& scheme, int decoder_no, int polynomial) {
    SetupVerdict verdict;
    const AdmissibleSetup* row = admissible_setup(decoder_no, polynomial);
    if (row == nullptr)
        return verdict;
    // Jumpers and switches are judged separately, so one part can be right while the other is
    // wrong. Each starts as true and a single mismatch clears it.
    verdict.jumpers = true;
    // Only the first `jumper_count` entries of the row are compared; jumper elements beyond them
    // have no influence on the verdict.
    for (int i = 0; i < row->jumper_count; ++i) {
        if (scheme.jumpers[i].placed != row->jumpers[static_cast<std::size_t>(i)]) {
            verdict.jumpers = false;
        }
    }
    verdict.switches = true;
    for (int i = 0; i < 4; ++i) {
        if (scheme.switches[i].position != row->switches[static_cast<std::size_t>(i)]) {
            verdict.switches = false;
        }
    }
    return verdict;
}

SetupVerdict check_setup(const ProgramState& state) {
    const schems* scheme = state.selected();
    if (scheme == nullptr)
        return SetupVerdict{};
    return check_setup(*scheme, state.selected_decoder, state.selected_polynomial);
}

SetupVerdict judge_setup(ProgramState& state) {
    const SetupVerdict verdict = check_setup(state);
    // Written on refusal as well as acceptance, so a failed check also withdraws an earlier
    // acceptance.
    state.setup_checked = verdict.accepted();
    return verdict;
}

const char* verdict_text(bool correct) {
    return correct ? PCK_TRANSLATABLE("model", "верно") : PCK_TRANSLATABLE("model", "неверно!");
}

}  // namespace decoder
