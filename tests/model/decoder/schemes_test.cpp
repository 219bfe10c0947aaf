// SPDX-License-Identifier: MIT
// The two decoder circuits as built at start-up, and their reset.
#include <gtest/gtest.h>

#include "decoder/model/state.h"

namespace {

// Empty is -1, because 0 and 1 are both real symbols.
void expect_all_cells_empty(const decoder::schems& s) {
    for (cell c : s.input_cells)
        EXPECT_EQ(c, -1);
    // Syndrome cells are numbered 1 to 4. Entry 0 is skipped here, so a test that cares about it
    // has to check it separately.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(s.syndrome_cells[i], -1);
    for (cell c : s.buffer_cells)
        EXPECT_EQ(c, -1);
    for (cell c : s.output_cells)
        EXPECT_EQ(c, -1);
}

void expect_keys(const decoder::schems& s, int k1, int k2, int k3) {
    EXPECT_EQ(s.keys[decoder::kl1]->closed, k1);
    EXPECT_EQ(s.keys[decoder::kl2]->closed, k2);
    EXPECT_EQ(s.keys[decoder::kl3]->closed, k3);
}

struct Spot {
    // The point is the upper or left end of the gap, not its middle. At tolerance 20, jumper 0 of
    // decoder 1 at (178, 101) is hit for 158 < X < 198 and 81 < Y < 161, so the area reaches 20
    // before the point and 60 past it along the gap. With horizontal set, the long side lies along
    // X.
    int x, y, horizontal;
};

// What a circuit is built with. The coordinates are written out here rather than taken from
// the model's tables: they are the check, as the pictures are drawn at them.
struct BuiltTables {
    int decoder_no;
    Spot jumpers[7];     // index: x y horizontal
    // A terminal y of -1 means the row has no third terminal; only the last row has three.
    int switches[4][6];  // row: terminal y 0..2, terminal x, common x, common y
    int keys[3][3];      // key: x y vertical
    int jumper_count;
};

// The switches of decoder 2 are those of decoder 1 moved 30 left and 16 down: terminal 232 becomes
// 248 and terminal x 340 becomes 310.
const BuiltTables built_tables[] = {
    // Decoder 1: tap g2 one pixel higher.
    {1,
     {{178, 101, 0},
      {345, 101, 0},
      {528, 100, 0},
      {662, 101, 0},
      {236, 122, 1},
      {120, 162, 1},
      {236, 163, 1}},
     {{232, 246, -1, 340, 365, 238},
      {266, 280, -1, 340, 365, 273},
      {300, 314, -1, 340, 365, 307},
      {335, 349, 363, 340, 365, 349}},
     {{21, 162, 0}, {101, 280, 1}, {495, 429, 0}},
     7},
    // Decoder 2: tap g3 one pixel higher; jumpers 5 and 6 unused and all zero.
    {2,
     {{148, 117, 0},
      {315, 117, 0},
      {498, 117, 0},
      {632, 116, 0},
      {206, 179, 1},
      {0, 0, 0},
      {0, 0, 0}},
     {{248, 262, -1, 310, 335, 254},
      {282, 296, -1, 310, 335, 289},
      {316, 330, -1, 310, 335, 323},
      {351, 365, 379, 310, 335, 365}},
     {{118, 44, 0}, {738, 258, 1}, {463, 438, 0}},
     5},
};

class BuiltCircuit : public testing::TestWithParam<BuiltTables> {};

TEST_P(BuiltCircuit, JumperSwitchAndKeyTables) {
    const BuiltTables& want = GetParam();
    decoder::ProgramState state;
    // The reference points into state, so state must outlive it. Only 1 and 2 may be dereferenced,
    // as scheme() gives null for 0 and 3.
    const decoder::schems& dut = *state.scheme(want.decoder_no);
    // All seven entries are compared for both decoders, so the unused ones of decoder 2 must
    // really be zero.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dut.jumpers[i].x, want.jumpers[i].x);
        EXPECT_EQ(dut.jumpers[i].y, want.jumpers[i].y);
        EXPECT_EQ(dut.jumpers[i].horizontal, want.jumpers[i].horizontal);
        EXPECT_EQ(dut.jumpers[i].placed, 0);
    }
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const decoder::syndrome_switch& s = dut.switches[i];
        EXPECT_EQ(s.terminal_y[0], want.switches[i][0]);
        EXPECT_EQ(s.terminal_y[1], want.switches[i][1]);
        EXPECT_EQ(s.terminal_y[2], want.switches[i][2]);
        EXPECT_EQ(s.terminal_x, want.switches[i][3]);
        EXPECT_EQ(s.common_x, want.switches[i][4]);
        EXPECT_EQ(s.common_y, want.switches[i][5]);
        EXPECT_EQ(s.position, 0);
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(dut.keys[k]->x, want.keys[k][0]);
        EXPECT_EQ(dut.keys[k]->y, want.keys[k][1]);
        EXPECT_EQ(dut.keys[k]->vertical, want.keys[k][2]);
    }
    // Both circuits hold seven jumper entries, so this count is what keeps loops off the unused
    // ones. An entry at (0, 0) would otherwise take a press at (5, 5).
    EXPECT_EQ(decoder::jumper_count(want.decoder_no), want.jumper_count);
}

INSTANTIATE_TEST_SUITE_P(BothDecoders, BuiltCircuit, testing::ValuesIn(built_tables),
                         [](const testing::TestParamInfo<BuiltTables>& p) {
                             // The suffix must be unique within the suite, so a second table row
                             // with the same decoder number would clash.
                             return "Decoder" + std::to_string(p.param.decoder_no);
                         });

TEST(Schems, TheDescriptionsMatchTheBuiltCircuits) {
    decoder::ProgramState state;
    for (int d = 1; d <= 2; ++d) {
        SCOPED_TRACE(d);
        const decoder::schems& s = *state.scheme(d);
        const decoder::Circuit& c = *decoder::circuit(d);
        // Addresses are compared: the circuit must refer to the shared description itself, not to
        // an equal copy.
        EXPECT_EQ(&s.circuit(), &c);
        for (int i = 0; i < 7; ++i) {
            // Entries beyond the decoder's spots stay all zero.
            const jumper want = i < static_cast<int>(c.spots.size())
                                    ? c.spots[static_cast<std::size_t>(i)].gap()
                                    : jumper{};
            EXPECT_EQ(want.x, s.jumpers[i].x);
            EXPECT_EQ(want.y, s.jumpers[i].y);
        }
        // One field per switch and key is enough to tie the description to the circuit;
        // BuiltCircuit compares the others with literal numbers.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(c.switches[static_cast<std::size_t>(i)].common_y, s.switches[i].common_y);
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(c.keys[static_cast<std::size_t>(k)].x, s.keys[k]->x);
        }
    }
}

TEST(Schems, StartUpStateOfBothCircuits) {
    decoder::ProgramState dut;
    EXPECT_EQ(dut.selected_code, 0);
    EXPECT_EQ(dut.selected_decoder, 0);
    EXPECT_EQ(dut.selected_polynomial, 0);
    EXPECT_EQ(dut.error_detected, 0);
    EXPECT_EQ(dut.lamp_phase, 0);
    EXPECT_EQ(dut.hit_tolerance, 20);
    EXPECT_EQ(dut.scheme(1), &dut.scheme1);
    EXPECT_EQ(dut.scheme(2), &dut.scheme2);
    EXPECT_EQ(dut.scheme(0), nullptr);
    EXPECT_EQ(dut.scheme(3), nullptr);
    EXPECT_EQ(dut.selected(), nullptr);
    for (decoder::schems* s : {dut.scheme(1), dut.scheme(2)}) {
        EXPECT_EQ(s->step, 0);
        expect_all_cells_empty(*s);
        // Кл1 closed with Кл2 and Кл3 open is also how the worked runs stand until clock 7 turns
        // the keys to 0 1 1.
        expect_keys(*s, 1, 0, 0);
        // A reset right after start-up changes nothing.
        s->reset();
        expect_all_cells_empty(*s);
        expect_keys(*s, 1, 0, 0);
    }
}

TEST(Schems, ResetKeepsSetupAndStepsButEmptiesCellsAndRestoresKeys) {
    decoder::ProgramState state;
    for (decoder::schems* dut : {state.scheme(1), state.scheme(2)}) {
        // Everything is first moved off its start-up value, so that kept and restored fields can
        // be told apart. Jumpers 1 and 4 exist in both decoders, and row 3 is the one that has a
        // position 2.
        dut->jumpers[1].placed = 1;
        dut->jumpers[4].placed = 1;
        dut->switches[3].position = 2;
        // Step and step count get different values, so mixing them up would show.
        dut->step = 15;
        dut->step_count = 14;
        for (cell& c : dut->input_cells)
            c = 1;
        for (cell& c : dut->syndrome_cells)
            c = 0;
        for (cell& c : dut->buffer_cells)
            c = 1;
        for (cell& c : dut->output_cells)
            c = 0;
        dut->keys[decoder::kl1]->open();
        dut->keys[decoder::kl2]->close();
        dut->keys[decoder::kl3]->close();

        dut->reset();

        expect_all_cells_empty(*dut);
        // The loop above wrote entry 0 too, and the helper does not look at it.
        EXPECT_EQ(dut->syndrome_cells[0], -1);
        expect_keys(*dut, 1, 0, 0);
        EXPECT_EQ(dut->jumpers[1].placed, 1);
        EXPECT_EQ(dut->jumpers[4].placed, 1);
        EXPECT_EQ(dut->switches[3].position, 2);
        // The step counter survives, so reset() alone does not take a circuit back to step 0.
        EXPECT_EQ(dut->step, 15);
        EXPECT_EQ(dut->step_count, 14);
    }
}

TEST(Schems, InitOperationsRestoreTheTables) {
    decoder::decoder1 dut;
    dut.jumpers[2].placed = 1;
    // A changed coordinate shows that init_jumpers() rewrites the whole entry and not just the
    // placed flag; 100 is the y of this jumper in the table. Unlike reset(), the init operations
    // discard the user's setup.
    dut.jumpers[2].y = 5;
    dut.switches[3].position = 2;
    dut.init_jumpers();
    dut.init_switches();
    EXPECT_EQ(dut.jumpers[2].placed, 0);
    EXPECT_EQ(dut.jumpers[2].y, 100);
    EXPECT_EQ(dut.switches[3].position, 0);
}

}  // namespace
