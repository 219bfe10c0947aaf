// SPDX-License-Identifier: MIT
// Rules every one-symbol field of both trainers follows: the key-up rule, the input check,
// the text of a cell and the caption of the step button.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "common/model/field_rules.h"

namespace {

// Holds the shared field rules to tables of literal inputs and expected texts, with no state
// carried between tests. A released key's code settles a field's text, the input check then takes
// just "0" or "1", and the last two tests go the other way, from numbers to displayed text. In the
// key table 48 and 96 give "0", 49 and 97 give "1", codes 8, 9 and 13 leave the text alone, and
// each other listed code gives "0".
TEST(KeyUp, NormalisesTheFieldByTheReleasedKey) {
    struct Case {
        int key;
        const char* name;
        const char* before;  // the text the key press left in the field
        const char* after;
    };
    // key code  key  text before  text after
    const Case cases[] = {
        {48, "main 0", "1", "0"},    {48, "main 0", "00", "0"},   {48, "main 0", "10", "0"},
        {49, "main 1", "0", "1"},    {49, "main 1", "", "1"},     {49, "main 1", "01", "1"},
        {49, "main 1", "10", "1"},   {8, "Backspace", "", ""},    {8, "Backspace", "1", "1"},
        {9, "Tab", "1", "1"},        {13, "Enter", "0", "0"},     {13, "Enter", "x", "x"},
        {50, "main 2", "1", "0"},    {50, "main 2", "12", "0"},   {57, "main 9", "1", "0"},
        {96, "keypad 0", "1", "0"},  {96, "keypad 0", "00", "0"}, {97, "keypad 1", "0", "1"},
        {97, "keypad 1", "01", "1"}, {97, "keypad 1", "", "1"},   {98, "keypad 2", "1", "0"},
        {105, "keypad 9", "1", "0"}, {65, "A", "1", "0"},         {65, "A", "1a", "0"},
        {90, "Z", "1", "0"},         {16, "Shift", "1", "0"},     {17, "Ctrl", "1", "0"},
        {18, "Alt", "1", "0"},       {46, "Delete", "1", "0"},    {37, "Left", "1", "0"},
        {38, "Up", "1", "0"},        {39, "Right", "1", "0"},     {40, "Down", "1", "0"},
        {0, "no code", "1", "0"},
    };
    for (const Case& c : cases) {
        // Many rows expect the same "0", so the trace names the key and the starting text of a
        // failing row.
        SCOPED_TRACE(std::string(c.name) + " on \"" + c.before + "\"");
        EXPECT_EQ(key_up_text(c.key, c.before), c.after);
    }
}

TEST(InputCheck, OnlyOneSymbolFieldsPass) {
    for (const char* good : {"0", "1"})
        EXPECT_TRUE(field_accepted(good));
    // "00" and "01" fail here although key-up would have reduced them to one digit: the check
    // itself repairs nothing. The letters l and O are listed because they look like 1 and 0.
    for (const char* bad : {"", " ", "00", "01", "2", "0 ", " 1", "l", "O"})
        EXPECT_FALSE(field_accepted(bad)) << '"' << bad << '"';
}

// An empty cell has its own value apart from 0, so a stored 0 must still be shown.
TEST(CellText, EmptyCellsShowNothing) {
    EXPECT_EQ(cell_text(empty_cell), "");
    EXPECT_EQ(cell_text(0), "0");
    EXPECT_EQ(cell_text(1), "1");
}

TEST(StepCaption, DigitThenBlankUpToNineThenTwoDigits) {
    EXPECT_STREQ(initial_step_caption, "Шаг моделирования - 0");
    // steps done  caption
    const std::pair<int, const char*> cases[] = {
        {1, "Шаг моделирования - 1 "},  {3, "Шаг моделирования - 3 "},
        {9, "Шаг моделирования - 9 "},  {10, "Шаг моделирования - 10"},
        {11, "Шаг моделирования - 11"}, {14, "Шаг моделирования - 14"},
    };
    // The blank after a single digit keeps these captions equally long: "1 " and "10" both fill
    // two places. The initial caption has no such blank.
    for (const auto& [n, caption] : cases)
        EXPECT_EQ(step_caption(n), caption) << n;
}

}  // namespace
