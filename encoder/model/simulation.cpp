// SPDX-License-Identifier: MIT
#include "encoder/model/simulation.h"

#include "common/model/translatable.h"

namespace encoder {

const char* const run_end_text = PCK_TRANSLATABLE("model", "Моделирование закончено!");
const char* const run_end_caption = PCK_TRANSLATABLE("model", "Сообщение");

namespace {

// (x is 1): an empty cell and 0 both give 0.
int is1(cell c) {
    return symbol_of(c);
}

int land(int a, int b) {
    return (a != 0 && b != 0) ? 1 : 0;
}
int land(int a, int b, int c) {
    return land(land(a, b), c);
}
int lor(int a, int b) {
    return (a != 0 || b != 0) ? 1 : 0;
}

void set_key(schems& s, int index, bool closed) {
    if (closed) {
        s.keys[index]->close();
    } else {
        s.keys[index]->open();
    }
}

void shift_into_code(schems& s, cell v) {
    for (int i = 6; i > 0; --i)
        s.code_cells[i] = s.code_cells[i - 1];
    s.code_cells[0] = v;
}

void full_shift_info(schems& s) {
    s.info_cells[3] = s.info_cells[2];
    s.info_cells[2] = s.info_cells[1];
    s.info_cells[1] = s.info_cells[0];
    s.info_cells[0] = empty_cell;
}

// With k = 3 the 0 of the hidden first field waits in info_cells[0].
void short_shift_info(schems& s) {
    s.info_cells[3] = s.info_cells[2];
    s.info_cells[2] = s.info_cells[1];
    s.info_cells[1] = empty_cell;
}

struct Saved {
    int p1, p2, p3, p4;
};

int jumper_flag(const schems& s, int n) {
    return s.jumpers[n].placed == 1 ? 1 : 0;
}
int key_flag(const schems& s, int n) {
    return s.keys[n]->closed == 1 ? 1 : 0;
}

// Type 1 with parallel input: the РПС divides by g(x) with feedback through Кл1 while Кл2
// passes the РИС symbols out; then Кл3 passes the remainder.
void step_coder1(schems& s, const Saved& p, int step_no, const CodeSize& c) {
    const int K1 = key_flag(s, 0), K2 = key_flag(s, 1), K3 = key_flag(s, 2);
    auto J = [&](int n) { return jumper_flag(s, n); };
    if (c.k == 3)
        s.check_cells[1] = land(p.p4, J(0), K1);
    const int a = step_no == 1 ? land(J(5), is1(s.info_cells[0])) : land(p.p1, J(4));
    s.check_cells[2] = mod2(a, land(p.p4, J(1), K1));
    s.check_cells[3] = mod2(p.p2, land(p.p4, J(2), K1));
    s.check_cells[4] = mod2(p.p3, land(p.p4, J(3), K1));
    shift_into_code(s, lor(land(is1(s.info_cells[3]), K2), land(p.p4, K3)));
    if (c.k == 3 && step_no <= 3) {
        short_shift_info(s);
    } else {
        full_shift_info(s);
    }
}

// Type 1 with serial input: the symbols fill the РПС and the delay register during the first
// r clocks, then leave through Кл2 while the РПС divides; Кл3 passes the remainder last.
void step_coder2(schems& s, const Saved& p, int step_no, const CodeSize& c) {
    const int K1 = key_flag(s, 0), K2 = key_flag(s, 1), K3 = key_flag(s, 2);
    auto J = [&](int n) { return jumper_flag(s, n); };
    const int in = is1(s.info_cells[3]);
    if (c.k == 3) {
        s.check_cells[1] = mod2(land(J(4), in), land(K1, p.p4, J(0)));
        s.check_cells[2] = mod2(land(p.p1, J(5)), land(K1, p.p4, J(1)));
    } else {
        s.check_cells[2] = mod2(land(J(6), in), land(K1, p.p4, J(1)));
    }
    s.check_cells[3] = mod2(p.p2, land(p.p4, J(2), K1));
    s.check_cells[4] = mod2(p.p3, land(p.p4, J(3), K1));
    if (step_no > c.r) {
        shift_into_code(s, lor(land(is1(s.delay_cells[3]), K2), land(p.p4, K3)));
    }
    // The delay register is r cells long: cells 1..3 for (7,4), 0..3 for (7,3).
    s.delay_cells[3] = s.delay_cells[2];
    s.delay_cells[2] = s.delay_cells[1];
    if (c.k == 4) {
        s.delay_cells[1] = s.info_cells[3];
    } else {
        s.delay_cells[1] = s.delay_cells[0];
        s.delay_cells[0] = s.info_cells[3];
    }
    full_shift_info(s);
}

// Type 2 (schemes 3 and 4): the information symbol is added to the register output before
// the feedback, so the remainder is ready when the last symbol has left.
void step_coder3(schems& s, const Saved& p, const CodeSize& c) {
    const int K1 = key_flag(s, 0), K2 = key_flag(s, 1), K3 = key_flag(s, 2);
    auto J = [&](int n) { return jumper_flag(s, n); };
    const int f = mod2(is1(s.info_cells[3]), p.p4);
    auto b = [&](int n) { return land(f, K2, J(n)); };
    if (c.k == 3) {
        s.check_cells[1] = b(0);
        s.check_cells[2] = mod2(b(1), land(p.p1, J(4)));
    } else {
        s.check_cells[2] = b(1);
    }
    s.check_cells[3] = mod2(b(2), p.p2);
    s.check_cells[4] = mod2(b(3), p.p3);
    shift_into_code(s, lor(land(is1(s.info_cells[3]), K1), land(p.p4, K3)));
    if (c.k == 3) {
        short_shift_info(s);
    } else {
        full_shift_info(s);
    }
}

// Sum of the register cells tapped through spots 0..3 (cell n through spot n-1); with k = 3
// cell 1 is bypassed and takes no part.
int tapped_sum(const schems& s, const Saved& p, const CodeSize& c) {
    auto t = [&](int pn, int n) { return land(pn, jumper_flag(s, n - 1)); };
    int sum = mod2(mod2(t(p.p2, 2), t(p.p3, 3)), t(p.p4, 4));
    if (c.k == 4)
        sum = mod2(sum, t(p.p1, 1));
    return sum;
}

// Type 3 with parallel input: the loaded register shifts towards the output and the tapped
// sum, through Кл1, forms the check symbols behind the information symbols.
void step_coder5(schems& s, const Saved& p, const CodeSize& c) {
    const int K1 = key_flag(s, 0);
    if (c.k == 4) {
        s.check_cells[1] = land(K1, tapped_sum(s, p, c));
        s.check_cells[2] = p.p1;
    } else {
        s.check_cells[2] = land(K1, tapped_sum(s, p, c));
    }
    s.check_cells[3] = p.p2;
    s.check_cells[4] = p.p3;
    shift_into_code(s, p.p4);
}

// Type 3 with serial input: the symbols enter through Кл1 during the first k clocks; then
// the register shifts out while the tapped sum enters through Кл2.
void step_coder6(schems& s, const Saved& p, int step_no, const CodeSize& c) {
    const int K2 = key_flag(s, 1);
    const int entering =
        s.info_cells[3] != empty_cell ? s.info_cells[3] : land(K2, tapped_sum(s, p, c));
    if (c.k == 4) {
        s.check_cells[1] = entering;
        s.check_cells[2] = p.p1;
    } else {
        s.check_cells[2] = entering;
    }
    s.check_cells[3] = p.p2;
    s.check_cells[4] = p.p3;
    if (c.k == 3) {
        short_shift_info(s);
    } else {
        full_shift_info(s);
    }
    if (step_no > c.k)
        shift_into_code(s, p.p4);
}

}  // namespace

int run_length(int scheme_no, const CodeSize& c) {
    switch (scheme_no) {
        case 2:
            return 7 + c.r;
        case 6:
            return 7 + c.k;
        default:
            return 7;
    }
}

void start_run(schems& s, const CodeSize& c) {
    s.step_count = run_length(s.number(), c);
    s.step = 1;
}

void start_run(ProgramState& state) {
    if (schems* s = state.selected()) {
        start_run(*s, assembled_code(state));
        state.run_record.start(s->step_count);
    }
}

void set_keys_for_step(schems& s, int step_no, const CodeSize& c) {
    const int k = c.k, r = c.r;
    switch (s.number()) {
        case 1:
        case 3:
        case 4: {
            const bool input_phase = step_no <= k;
            set_key(s, 0, input_phase);
            set_key(s, 1, input_phase);
            set_key(s, 2, !input_phase);
            break;
        }
        case 2: {
            const bool output_phase = r < step_no && step_no <= r + k;
            set_key(s, 0, output_phase);
            set_key(s, 1, output_phase);
            set_key(s, 2, !output_phase);
            break;
        }
        case 5:
            set_key(s, 0, step_no <= r);
            break;
        case 6: {
            const bool feedback_phase = k < step_no && step_no <= k + r;
            set_key(s, 0, !feedback_phase);
            set_key(s, 1, feedback_phase);
            break;
        }
        default:
            break;
    }
}

void run_step(schems& s, const CodeSize& c) {
    const int step_no = s.step;
    const Saved p{is1(s.check_cells[1]), is1(s.check_cells[2]), is1(s.check_cells[3]),
                  is1(s.check_cells[4])};
    set_keys_for_step(s, step_no, c);
    switch (s.number()) {
        case 1:
            step_coder1(s, p, step_no, c);
            break;
        case 2:
            step_coder2(s, p, step_no, c);
            break;
        case 3:
        case 4:
            step_coder3(s, p, c);
            break;
        case 5:
            step_coder5(s, p, c);
            break;
        case 6:
            step_coder6(s, p, step_no, c);
            break;
        default:
            break;
    }
    // Keys are set for the coming clock, so the picture shows the next step's wiring.
    set_keys_for_step(s, step_no + 1, c);
    s.step = step_no + 1;
}

void run_step(ProgramState& state) {
    if (schems* s = state.selected())
        run_step(*s, assembled_code(state));
}

bool run_finished(const schems& s) {
    return s.step_count > 0 && s.step == s.step_count + 1;
}

void finish_run(schems& s) {
    s.reset();
}

const char* const run_result_label = PCK_TRANSLATABLE("model", "Кодовая комбинация:");

std::string run_result_symbols(const schems& s) {
    return row_text(s.code_cells, 7);
}

void leave_run(schems& s) {
    s.reset_keys();
}

}  // namespace encoder
