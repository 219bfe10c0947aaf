// SPDX-License-Identifier: MIT
// The worked runs of the decoder through the window: after every press of the step button
// each field shows its cell, the keys are drawn as the circuit has them, and the caption
// counts the steps. The state after the last step is read while the closing message is
// open, as the student sees it.

#include "tests/windows/decoder/morvelin_fixture.h"

#include "decoder/model/simulation.h"

namespace morvelin_test {
namespace {

// One row of a worked run; '.' is an empty field, "" a column the example leaves open.
struct Row {
    int step;
    const char* input;     // Edit1..Edit7
    const char* syndrome;  // Edit8..Edit11 (syndrome cells 1..4)
    const char* buffer;    // Edit12..Edit18
    const char* output;    // Edit19..Edit22
    const char* keys;      // Кл1 Кл2 Кл3 after the step, 1 closed
};

struct Example {
    const char* name;
    int decoder_no;
    int polynomial;
    const char* received;
    std::vector<Row> rows;
};

const Example examples[] = {
    {"decoder1_x3_x_1_error_in_Edit6",
     1,
     1,
     "1001001",
     {
         // step  Edit1..7    РС      РПК        output  keys
         {1, ".100100", ".100", "1......", "....", "100"},
         {2, "..10010", ".010", "01.....", "....", "100"},
         {3, "...1001", ".001", "001....", "....", "100"},
         {4, "....100", ".010", "1001...", "....", "100"},
         {5, ".....10", ".001", "01001..", "....", "100"},
         {6, "......1", ".110", "001001.", "....", "100"},
         {7, ".......", ".111", "1001001", "....", "011"},
         {8, ".......", ".101", ".100100", "1...", "011"},
         {9, ".......", ".100", "..10010", "11..", "011"},
         {10, ".......", ".010", "...1001", "011.", "011"},
         {11, ".......", ".001", "....100", "1011", "010"},
         {12, ".......", ".110", ".....10", "1011", "010"},
         {13, ".......", ".011", "......1", "1011", "010"},
         {14, ".......", ".111", ".......", "1011", "010"},
     }},
    {"decoder2_x4_x2_x_1_error_in_Edit5",
     2,
     3,
     "0011001",
     {
         // step  Edit1..7    РС      РПК        output  keys
         {1, ".001100", "1110", "1......", "....", "100"},
         {2, "..00110", "0111", "01.....", "....", "100"},
         {3, "...0011", "1101", "001....", "....", "100"},
         {4, "....001", "0110", "1001...", "....", "100"},
         {5, ".....00", "1101", "11001..", "....", "100"},
         {6, "......0", "1000", "011001.", "....", "100"},
         {7, ".......", "0100", "0011001", "....", "011"},
         {8, ".......", "0010", ".001100", "1...", "011"},
         {9, ".......", "0001", "..00110", "01..", "011"},
         {10, ".......", "0000", "...0011", "101.", "010"},
         {11, ".......", "0000", "....001", "101.", "010"},
         {12, ".......", "0000", ".....00", "101.", "010"},
         {13, ".......", "0000", "......0", "101.", "010"},
         {14, ".......", "0000", ".......", "101.", "010"},
     }},
    {"decoder2_x4_x2_x_1_two_errors",
     2,
     3,
     "0001001",
     {
         {14, ".......", "1001", ".......", "001.", ""},
     }},
    {"decoder1_x4_x3_x2_1_error_in_Edit6",
     1,
     4,
     "1100111",
     {
         // step  РС after the step; the delivered symbols at the end
         {1, "", "1000", "", "", ""},
         {2, "", "1100", "", "", ""},
         {3, "", "1110", "", "", ""},
         {4, "", "0111", "", "", ""},
         {5, "", "1000", "", "", ""},
         {6, "", "1100", "", "", ""},
         {7, "", "1110", "", "", ""},
         {8, "", "0111", "", "", ""},
         {9, "", "0000", "", "", ""},
         {10, "", "0000", "", "", ""},
         {11, "", "0000", "", "", ""},
         {12, "", "0000", "", "", ""},
         {13, "", "0000", "", "", ""},
         {14, "", "0000", "", "101.", ""},
     }},
};

class WorkedExample : public MorvelinWindow, public ::testing::WithParamInterface<Example> {
  protected:
    // A closed key is a red blade along its wire; an open one leaves the wire's gap empty.
    bool key_drawn_closed(int key) {
        const kluch& k = *scheme().keys[key];
        const int x = k.vertical == 1 ? k.x : k.x + 20;
        const int y = k.vertical == 1 ? k.y - 20 : k.y;
        return picture()->canvas().pixel(x, y) == platform::clRed;
    }

    void check_row(const Row& row) {
        SCOPED_TRACE("after step " + std::to_string(row.step));
        if (*row.input != '\0') {
            EXPECT_EQ(fields(1, 7), QString::fromLatin1(row.input));
        }
        if (*row.syndrome != '\0') {
            EXPECT_EQ(fields(8, 11), QString::fromLatin1(row.syndrome));
        }
        if (*row.buffer != '\0') {
            EXPECT_EQ(fields(12, 18), QString::fromLatin1(row.buffer));
        }
        if (*row.output != '\0') {
            EXPECT_EQ(fields(19, 22), QString::fromLatin1(row.output));
        }
        if (*row.keys != '\0') {
            for (int key = 0; key < 3; ++key) {
                const bool closed = row.keys[key] == '1';
                EXPECT_EQ(scheme().keys[key]->closed, closed ? 1 : 0) << "Кл" << key + 1;
                EXPECT_EQ(key_drawn_closed(key), closed) << "Кл" << key + 1 << " on the picture";
            }
        }
        EXPECT_EQ(dut.Button3->text().toStdString(), step_caption(row.step));
    }
};

TEST_P(WorkedExample, EveryFieldAfterEveryStep) {
    const Example& example = GetParam();
    prepare(example.decoder_no, example.polynomial);
    enter(QString::fromLatin1(example.received));
    choose(dut.N5);
    EXPECT_EQ(dut.Button3->text(), QStringLiteral("Шаг моделирования - 0"));

    const Row* last = &example.rows.back();
    bool checked_last = false;
    boxes.on_box([&](const platform::MessageBoxRequest&) {
        check_row(*last);
        checked_last = true;
        return platform::IDOK;
    });
    std::size_t next = 0;
    for (int step = 1; step <= 14; ++step) {
        dut.Button3->click();
        if (step < 14 && next < example.rows.size() && example.rows[next].step == step) {
            check_row(example.rows[next]);
            ++next;
        }
    }
    EXPECT_TRUE(checked_last);
    EXPECT_EQ(boxes.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Runs, WorkedExample, ::testing::ValuesIn(examples),
                         [](const ::testing::TestParamInfo<Example>& p) {
                             return std::string(p.param.name);
                         });

}  // namespace
}  // namespace morvelin_test
