// SPDX-License-Identifier: MIT
#include "encoder/model/clock_parts.h"

namespace encoder::clock_parts {

void shift_into_code(schems& s, cell v) {
    // Runs from the far end so that each symbol is read before it is overwritten; the one in cell
    // 6 drops out.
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

void short_shift_info(schems& s) {
    s.info_cells[3] = s.info_cells[2];
    s.info_cells[2] = s.info_cells[1];
    s.info_cells[1] = empty_cell;
}

// The register cells are computed from the saved p, so their order is free, but info_cells[3]
// feeds both f and the code word and may be shifted only at the end. With g(x) = x^3 + x + 1, a
// zero register, K2 closed and an incoming 1, f is 1 and cells 2..4 become 1, 1, 0, the remainder
// 1 + x of x^3.
void type2_clock(schems& s, const Saved& p, int /*step_no*/, const CodeSize& c) {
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

int tapped_sum(const schems& s, const Saved& p, const CodeSize& c) {
    auto t = [&](int pn, int n) { return land(pn, jumper_flag(s, n - 1)); };
    int sum = mod2(mod2(t(p.p2, 2), t(p.p3, 3)), t(p.p4, 4));
    // With k = 3 a bridged spot 0 does not change the sum.
    if (c.k == 4)
        sum = mod2(sum, t(p.p1, 1));
    return sum;
}

}  // namespace encoder::clock_parts
