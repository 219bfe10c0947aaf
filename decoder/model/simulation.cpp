// SPDX-License-Identifier: MIT
#include "decoder/model/simulation.h"

#include "common/model/translatable.h"
#include "decoder/model/codes.h"

namespace decoder {

const char* const run_finished_text = PCK_TRANSLATABLE("model", "Моделирование закончено!");
const char* const run_finished_caption = PCK_TRANSLATABLE("model", "Сообщение");

std::optional<std::array<int, 4>> syndrome_pattern(int decoder_no, int polynomial) {
    // Decoder 1: X^6 mod g(X), coefficient of X^0 in the lowest used cell (cell 2 for the
    // degree-3 polynomials, whose cell 1 stays empty and reads 0).
    static const std::array<int, 4> decoder1_patterns[4] = {
        {0, 1, 0, 1},  // X^6 mod (X^3 + X + 1) = 1 + X^2
        {0, 0, 1, 1},  // X^6 mod (X^3 + X^2 + 1) = X + X^2
        {1, 1, 0, 1},  // X^6 mod (X^4 + X^2 + X + 1) = 1 + X + X^3
        {0, 1, 1, 1},  // X^6 mod (X^4 + X^3 + X^2 + 1) = X + X^2 + X^3
    };
    if (decoder_no == 2)
        return std::array<int, 4>{0, 0, 0, 1};
    if (decoder_no == 1 && polynomial >= 1 && polynomial <= 4) {
        return decoder1_patterns[polynomial - 1];
    }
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
    state.combination_waiting = false;
    if (schems* scheme = state.selected()) {
        start_run(*scheme);
        state.run_record.start(scheme->step_count);
    }
}

int decode_step(schems& scheme, int selected_code, int selected_decoder, int selected_polynomial) {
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

    const int s1 = symbol_of(scheme.syndrome_cells[1]);
    const int s2 = symbol_of(scheme.syndrome_cells[2]);
    const int s3 = symbol_of(scheme.syndrome_cells[3]);
    const int s4 = symbol_of(scheme.syndrome_cells[4]);
    const int x = symbol_of(scheme.input_cells[6]);
    const int K1 = k1.closed;
    const int K2 = k2.closed;
    auto J = [&scheme](int i) { return scheme.jumpers[i].placed == 1 ? 1 : 0; };

    const auto pattern = syndrome_pattern(selected_decoder, selected_polynomial);
    const int e = pattern && *pattern == std::array<int, 4>{s1, s2, s3, s4} ? 1 : 0;
    scheme.correction_signal = e;

    const bool four_cells = selected_code == 73;
    if (selected_decoder == 1) {
        // The symbols enter at the low end; e re-enters only through J5, the input of cell 1.
        if (four_cells) {
            scheme.syndrome_cells[1] = mod2((K2 & e & J(5)) | (K1 & J(5) & x), J(0) & s4);
        }
        scheme.syndrome_cells[2] = mod2((s1 & J(6)) | (K1 & J(4) & x), J(1) & s4);
        scheme.syndrome_cells[3] = mod2(s2, J(2) & s4);
        scheme.syndrome_cells[4] = mod2(s3, J(3) & s4);
    } else if (selected_decoder == 2) {
        // The symbols enter at the high end, added to the feedback; the old cell 1 always
        // reaches the adder of cell 2 (jumper 4 is drawn but not consulted).
        const int f = mod2((e & K2) | (x & K1), s4);
        if (four_cells)
            scheme.syndrome_cells[1] = f & J(0);
        scheme.syndrome_cells[2] = mod2(f & J(1), s1);
        scheme.syndrome_cells[3] = mod2(f & J(2), s2);
        scheme.syndrome_cells[4] = mod2(f & J(3), s3);
    }

    // The corrected symbol v* ⊕ e leaves the buffer into the output register while Кл3 is
    // closed: four information symbols for (7,4), three for (7,3).
    const int corrected = mod2(e, symbol_of(scheme.buffer_cells[6]));
    const int last_output_step = selected_code == 74 ? 11 : selected_code == 73 ? 10 : 0;
    if (n >= 8 && n <= last_output_step) {
        const int length = selected_code == 74 ? 4 : 3;
        for (int i = length - 1; i > 0; --i)
            scheme.output_cells[i] = scheme.output_cells[i - 1];
        scheme.output_cells[0] = corrected;
    }

    for (int i = 6; i > 0; --i)
        scheme.buffer_cells[i] = scheme.buffer_cells[i - 1];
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
    return decode_step(*scheme, state.selected_code, state.selected_decoder,
                       state.selected_polynomial);
}

bool run_finished(const schems& scheme) {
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
