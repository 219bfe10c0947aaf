// SPDX-License-Identifier: MIT
#include "decoder/model/simulation.h"

#include "common/model/translatable.h"
#include "decoder/model/codes.h"

namespace decoder {

const char* const run_finished_text = PCK_TRANSLATABLE("model", "Моделирование закончено!");
const char* const run_finished_caption = PCK_TRANSLATABLE("model", "Сообщение");

std::optional<std::array<int, 4>> syndrome_pattern(int decoder_no, int polynomial) {
    const Circuit* c = circuit(decoder_no);
    if (c == nullptr)
        return std::nullopt;
    // A lone syndrome serves every polynomial, so the polynomial is not range-checked here. With
    // several, polynomial 1 takes element 0, and a number past the last gives no pattern.
    if (c->syndromes.size() == 1)
        return c->syndromes.front();
    if (polynomial >= 1 && polynomial <= static_cast<int>(c->syndromes.size()))
        return c->syndromes[static_cast<std::size_t>(polynomial - 1)];
    return std::nullopt;
}

void start_run(schems& scheme) {
    scheme.step_count = run_steps;
    scheme.step = 1;
}

bool run_allowed(const ProgramState& state) {
    return state.setup_checked && state.combination_waiting && state.selected() != nullptr;
}

void start_run(ProgramState& state) {
    // Clearing this makes run_allowed refuse another run until a new combination is accepted.
    state.combination_waiting = false;
    if (schems* scheme = state.selected()) {
        start_run(*scheme);
        // The record takes its length from step_count, so the scheme must be started first.
        state.run_record.start(scheme->step_count);
    }
}

int decode_step(schems& scheme, int selected_code, int selected_polynomial) {
    const int n = scheme.step;
    kluch& k1 = *scheme.keys[kl1];
    kluch& k2 = *scheme.keys[kl2];
    kluch& k3 = *scheme.keys[kl3];

    // Кл1 lets the seven received symbols in, then Кл2 closes the correction loop.
    if (n <= 7) {
        k1.close();
    } else {
        k1.open();
    }
    if (n >= 8) {
        k2.close();
    } else {
        k2.open();
    }

    // The cells are copied before syndrome_clock changes them, so e and the register's next
    // contents both derive from the state before this clock.
    SyndromeInputs in{};
    in.s1 = symbol_of(scheme.syndrome_cells[1]);
    in.s2 = symbol_of(scheme.syndrome_cells[2]);
    in.s3 = symbol_of(scheme.syndrome_cells[3]);
    in.s4 = symbol_of(scheme.syndrome_cells[4]);
    in.x = symbol_of(scheme.input_cells[6]);
    in.K1 = k1.closed;
    in.K2 = k2.closed;
    in.four_cells = selected_code == 73;

    const auto pattern = syndrome_pattern(scheme.number(), selected_polynomial);
    // Needs s1 to s4 filled in above; without a pattern for the selection e stays 0.
    in.e = pattern && *pattern == std::array<int, 4>{in.s1, in.s2, in.s3, in.s4} ? 1 : 0;
    const int e = in.e;
    scheme.correction_signal = e;
    // The syndrome register by the decoder's own rule.
    scheme.circuit().syndrome_clock(scheme, in);

    // The corrected symbol v* ⊕ e leaves the buffer into the output register while Кл3 is
    // closed: four information symbols for (7,4), three for (7,3).
    const int corrected = mod2(e, symbol_of(scheme.buffer_cells[6]));
    // Steps 8 to 11 deliver for (7,4), steps 8 to 10 for (7,3). Without a code the limit 0 leaves
    // the range empty, so nothing is delivered.
    const int last_output_step = selected_code == 74 ? 11 : selected_code == 73 ? 10 : 0;
    if (n >= 8 && n <= last_output_step) {
        const int length = selected_code == 74 ? 4 : 3;
        // Shifting from the high end keeps each symbol intact; going upwards would copy cell 0
        // into all of them. For (7,4) the symbol of step 8 ends in cell 3 and that of step 11 in
        // cell 0.
        for (int i = length - 1; i > 0; --i)
            scheme.output_cells[i] = scheme.output_cells[i - 1];
        scheme.output_cells[0] = corrected;
    }

    for (int i = 6; i > 0; --i)
        scheme.buffer_cells[i] = scheme.buffer_cells[i - 1];
    // The buffer must take input cell 6 before the input shift below overwrites it.
    scheme.buffer_cells[0] = scheme.input_cells[6];
    for (int i = 6; i > 0; --i)
        scheme.input_cells[i] = scheme.input_cells[i - 1];
    scheme.input_cells[0] = empty_cell;

    // Keys are set for the coming clock, so the picture shows the next step's wiring.
    if (n <= 6) {
        k1.close();
    } else {
        k1.open();
    }
    if (n >= 7) {
        k2.close();
    } else {
        k2.open();
    }
    // The limits lie one step earlier than the delivery range: for (7,4) Кл3 is left closed after
    // steps 7 to 10, which are the settings for steps 8 to 11.
    if (n >= 7 && n <= last_output_step - 1) {
        k3.close();
    } else {
        k3.open();
    }

    scheme.step = n + 1;
    return e;
}

int decode_step(ProgramState& state) {
    schems* scheme = state.selected();
    if (scheme == nullptr)
        return 0;
    return decode_step(*scheme, state.selected_code, state.selected_polynomial);
}

bool run_finished(const schems& scheme) {
    // With 14 steps this holds at step 15 only. decode_step has no end check of its own, so the
    // caller has to stop clocking here.
    return scheme.step == scheme.step_count + 1;
}

bool lamp_should_blink(const schems& scheme, int selected_code) {
    if (selected_code != 73)
        return false;
    for (int i = 1; i <= 4; ++i) {
        if (scheme.syndrome_cells[i] == 1)
            return true;
    }
    return false;
}

bool finish_run(ProgramState& state) {
    const schems* scheme = state.selected();
    const bool blink = scheme != nullptr && lamp_should_blink(*scheme, state.selected_code);
    // The flag is only raised here and close_run lowers it. This has to run before close_run,
    // whose reset empties the syndrome cells the decision reads.
    if (blink)
        state.error_detected = 1;
    return blink;
}

const char* const delivered_label = PCK_TRANSLATABLE("model", "Информационные символы:");

std::string delivered_symbols(const schems& scheme, int selected_code) {
    return row_text(scheme.output_cells, information_count(selected_code));
}

void close_run(ProgramState& state) {
    state.error_detected = 0;
    if (schems* scheme = state.selected())
        scheme->reset();
}

}  // namespace decoder
