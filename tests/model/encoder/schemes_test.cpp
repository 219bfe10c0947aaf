// SPDX-License-Identifier: MIT
// The six circuits as built at start-up: their jumper and key tables, default states, and
// what reset does and does not touch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/encoder/encoder_fixtures.h"

namespace {

// Expected position, orientation and default state of one key. The closed value serves twice: as
// the state at start-up and as the state reset must restore.
struct KeyDefault {
    int x, y, vertical, closed;
};

// One circuit's expected tables, written out by hand so that both the start-up test and the reset
// test compare against the same values. The order of spots and keys matters, because an entry's
// index is the index used in the circuit's own arrays.
struct SchemeShape {
    int number;
    int jumper_count;
    std::vector<jumper> spots;  // x, y, placed, horizontal
    std::vector<KeyDefault> keys;
    const char* caption;
};

// clang-format off
const std::vector<SchemeShape> shapes = {
    {1, 7, {{40, 107, 0, 0}, {214, 107, 0, 0}, {364, 107, 0, 0}, {508, 107, 0, 0},
            {119, 203, 0, 1}, {170, 272, 0, 0}, {189, 333, 0, 1}},
     {{624, 132, 1, 1}, {668, 331, 0, 1}, {658, 203, 0, 0}}, "Кодер 1 с параллельным вводом"},
    {2, 10, {{138, 88, 0, 0}, {314, 88, 0, 0}, {438, 89, 0, 0}, {562, 89, 0, 0},
             {54, 177, 0, 1}, {230, 177, 0, 1}, {55, 232, 0, 1}, {54, 305, 0, 1},
             {232, 305, 0, 1}, {53, 361, 0, 1}},
     {{659, 119, 1, 0}, {701, 305, 0, 0}, {698, 179, 0, 1}}, "Кодер 1 с последовательным вводом"},
    {3, 6, {{50, 96, 0, 0}, {198, 96, 0, 0}, {331, 96, 0, 0}, {468, 96, 0, 0},
            {117, 192, 0, 1}, {168, 321, 0, 1}},
     {{681, 320, 0, 1}, {512, 53, 0, 1}, {672, 192, 0, 0}}, "Кодер 2 с параллельным вводом"},
    {4, 5, {{63, 135, 0, 0}, {239, 135, 0, 0}, {363, 136, 0, 0}, {487, 136, 0, 0},
            {155, 225, 0, 1}},
     {{696, 335, 0, 1}, {532, 91, 0, 1}, {695, 228, 0, 0}}, "Кодер 2 с последовательным вводом"},
    {5, 7, {{224, 160, 0, 0}, {442, 160, 0, 0}, {587, 160, 0, 0}, {717, 159, 0, 0},
            {58, 242, 0, 1}, {264, 241, 0, 1}, {58, 294, 0, 1}},
     {{39, 170, 1, 1}}, "Кодер 3 с параллельным вводом"},
    {6, 7, {{293, 228, 0, 0}, {498, 228, 0, 0}, {622, 228, 0, 0}, {740, 227, 0, 0},
            {151, 310, 0, 1}, {333, 309, 0, 1}, {151, 362, 0, 1}},
     {{61, 310, 0, 1}, {132, 238, 1, 0}}, "Кодер 3 с последовательным вводом"},
};
// clang-format on

void expect_all_cells_empty(const encoder::schems& s) {
    // The delay cells are left out here because reset does not empty them in every circuit; the
    // reset test checks them separately.
    for (cell c : s.code_cells)
        EXPECT_EQ(c, empty_cell);
    for (cell c : s.check_cells)
        EXPECT_EQ(c, empty_cell);  // element 0 too
    for (cell c : s.info_cells)
        EXPECT_EQ(c, empty_cell);
}

// The loop runs over the table's keys, not over all three slots, because slots past a circuit's
// last key are null and must not be dereferenced.
void expect_default_keys(const encoder::schems& s, const SchemeShape& shape) {
    for (std::size_t i = 0; i < shape.keys.size(); ++i) {
        SCOPED_TRACE("key " + std::to_string(i + 1));
        EXPECT_EQ(s.keys[i]->closed, shape.keys[i].closed);
    }
}

TEST(Schemes, StartUpStateFollowsTheTablesOfEveryCircuit) {
    encoder::ProgramState state;
    EXPECT_EQ(state.scheme_no, 0);
    EXPECT_EQ(state.info_count, 0);
    EXPECT_EQ(state.check_count, 0);
    EXPECT_EQ(state.hit_tolerance, 20);
    // Numbers outside 1..6 give a null pointer, and so does selected() while scheme_no is 0.
    EXPECT_EQ(state.scheme(0), nullptr);
    EXPECT_EQ(state.scheme(7), nullptr);
    EXPECT_EQ(state.selected(), nullptr);
    for (const SchemeShape& shape : shapes) {
        SCOPED_TRACE("scheme " + std::to_string(shape.number));
        const encoder::schems* dut = state.scheme(shape.number);
        // This has to be an ASSERT: the lines below dereference the pointer, so going on after a
        // failure would crash the test.
        ASSERT_NE(dut, nullptr);
        EXPECT_EQ(dut->number(), shape.number);
        EXPECT_EQ(encoder::scheme_caption(shape.number), std::string(shape.caption));
        ASSERT_EQ(dut->jumper_count(), shape.jumper_count);
        // Ten is the spot count of the largest circuit, scheme 2. Scheme 4 has five, so its
        // entries 5..9 are compared with a zeroed jumper.
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE("spot " + std::to_string(i));
            // Spots past the circuit's own stay zero and are never examined.
            const jumper want =
                i < shape.jumper_count ? shape.spots[static_cast<std::size_t>(i)] : jumper{};
            EXPECT_EQ(dut->jumpers[i].x, want.x);
            EXPECT_EQ(dut->jumpers[i].y, want.y);
            EXPECT_EQ(dut->jumpers[i].placed, 0);
            EXPECT_EQ(dut->jumpers[i].horizontal, want.horizontal);
        }
        ASSERT_EQ(dut->key_count(), static_cast<int>(shape.keys.size()));
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE("key " + std::to_string(i + 1));
            // Scheme 5 has one key and scheme 6 has two; their remaining slots must be null.
            if (i >= shape.keys.size()) {
                EXPECT_EQ(dut->keys[i], nullptr);
                continue;
            }
            ASSERT_NE(dut->keys[i], nullptr);
            EXPECT_EQ(dut->keys[i]->x, shape.keys[i].x);
            EXPECT_EQ(dut->keys[i]->y, shape.keys[i].y);
            EXPECT_EQ(dut->keys[i]->vertical, shape.keys[i].vertical);
        }
        expect_default_keys(*dut, shape);
        expect_all_cells_empty(*dut);
        EXPECT_EQ(dut->step, 0);
        EXPECT_EQ(dut->step_count, 0);
    }
    // Comparing addresses shows that the named member and the numbered lookup are the same object,
    // so a change made through one is seen through the other.
    EXPECT_EQ(&state.scheme1, state.scheme(1));
    EXPECT_EQ(&state.scheme6, state.scheme(6));
    EXPECT_STREQ(encoder::scheme_caption(0), "");
}

TEST(Schemes, ResetClearsCellsAndKeysButKeepsJumpersAndSteps) {
    for (const SchemeShape& shape : shapes) {
        SCOPED_TRACE("scheme " + std::to_string(shape.number));
        encoder::ProgramState state;
        encoder::schems& dut = *state.scheme(shape.number);
        // Placing every second spot gives a mixed pattern, so a reset that cleared or filled all
        // the flags would be noticed below.
        for (int i = 0; i < dut.jumper_count(); i += 2)
            dut.jumpers[i].placed = 1;
        for (cell& c : dut.code_cells)
            c = 1;
        // 0 is a real symbol and differs from an empty cell, so these cells also have to change on
        // reset.
        for (cell& c : dut.check_cells)
            c = 0;
        for (cell& c : dut.info_cells)
            c = 1;
        for (cell& c : dut.delay_cells)
            c = 1;
        // Each key is moved away from its default, whichever that is: scheme 1 goes from closed,
        // closed, open to open, open, closed. Every key must then be put back by reset.
        for (int i = 0; i < dut.key_count(); ++i) {
            if (dut.keys[i]->closed == 1) {
                dut.keys[i]->open();
            } else {
                dut.keys[i]->close();
            }
        }
        // Start-up leaves both counters at 0, so nonzero values are needed to see that reset keeps
        // them.
        dut.step = 5;
        dut.step_count = 7;

        dut.reset();

        expect_all_cells_empty(dut);
        expect_default_keys(dut, shape);
        // Only the delay register's owner and the classes that share its clearing empty it.
        const bool clears_delay = shape.number == 2 || shape.number == 4 || shape.number == 6;
        // In schemes 1, 3 and 5 the planted 1 must survive, so adding the clearing to those
        // circuits would fail here.
        for (cell c : dut.delay_cells)
            EXPECT_EQ(c, clears_delay ? empty_cell : 1);
        for (int i = 0; i < dut.jumper_count(); ++i) {
            EXPECT_EQ(dut.jumpers[i].placed, i % 2 == 0 ? 1 : 0) << "spot " << i;
        }
        EXPECT_EQ(dut.step, 5);
        EXPECT_EQ(dut.step_count, 7);
    }
}

TEST(Schemes, FreshProgramStatesAreIndependent) {
    encoder::ProgramState first;
    first.scheme2.jumpers[3].placed = 1;
    first.scheme2.keys[0]->close();
    // The second state is built only after the first was changed, so any data shared between
    // states would carry the placed spot or the closed key over.
    encoder::ProgramState second;
    EXPECT_EQ(second.scheme2.jumpers[3].placed, 0);
    EXPECT_EQ(second.scheme2.keys[0]->closed, 0);
    // The keys are reached through pointers, so equal values are not enough: each state must point
    // to key objects of its own.
    EXPECT_NE(first.scheme2.keys[0], second.scheme2.keys[0]);
}

}  // namespace
