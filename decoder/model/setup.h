// SPDX-License-Identifier: MIT
#pragma once
// Setting up a decoder with the mouse and checking the setup: which jumper or switch a
// click hits, how a switch turns, and whether jumpers and switches realise the chosen
// polynomial.

#include <array>
#include <vector>

#include "common/model/picture_places.h"
#include "decoder/model/state.h"

namespace decoder {

// True when picture point (x, y) lies strictly inside the jumper's hit rectangle (gap_hit):
// the gap widened by `tolerance` on every side (the borders themselves do not hit).
bool jumper_hit(const jumper& j, int x, int y, int tolerance);

// True when (x, y) lies strictly inside the switch's rectangle: terminal_x - t < x <
// common_x + t, terminal_y[0] - t < y < terminal_y[1] + t. A mouse press passes
// hit_tolerance - 10 as t (switch_tolerance); the third terminal adds nothing.
bool switch_hit(const syndrome_switch& s, int x, int y, int tolerance);

// The tolerance a mouse press uses for the switches: hit_tolerance lowered by 10.
inline int switch_tolerance(int hit_tolerance) {
    return hit_tolerance - 10;
}

// Where to press to hit one jumper or one switch: the middle of the jumper's gap and of the
// switch's hit rectangle hit that jumper or switch and no other of its decoder.
using ::gap_middle;
using ::PicturePoint;
PicturePoint switch_middle(const syndrome_switch& s);

// The box of the switch: every terminal and the common point with a margin, where the
// keyboard's focus mark stands around it.
PictureBox switch_box(const syndrome_switch& s);

// One thing of a decoder's picture the keyboard reaches during setup: a jumper spot or a
// syndrome switch (row index 0..3).
struct SetupStop {
    enum class Kind { jumper, syndrome_switch } kind;
    int index;
    bool operator==(const SetupStop& other) const {
        return kind == other.kind && index == other.index;
    }
};

// The jumpers and switches of decoder n in the order the keyboard walks them: row by row
// from the top of the picture, each row from the left. A key press on one presses at its
// gap_middle() or switch_middle(). Empty outside 1..2.
std::vector<SetupStop> setup_stops(const ProgramState& state, int decoder_no);

// The position a click turns the switch to: 0 -> 1 -> 0, or 0 -> 1 -> 2 -> 0 with a third
// terminal.
int next_switch_position(const syndrome_switch& s);

// Indices (ascending) of the jumpers of decoder n whose rectangles contain (x, y), with the
// state's hit_tolerance: the ones a press toggles and the mouse-move hover marks in red.
std::vector<int> jumpers_at(const ProgramState& state, int decoder_no, int x, int y);

// What one mouse press on a decoder's picture changed, so the window can draw it.
struct PressResult {
    std::vector<int> toggled_jumpers;    // indices, ascending; read `placed` for the new state
    std::vector<int> advanced_switches;  // switch indices 0..3 (rows 1..4), ascending
};

// A mouse press at (x, y) on decoder n's picture (any button): toggles every jumper hit,
// then, with hit_tolerance lowered by 10 for the duration, advances every switch hit. A
// press that changes anything takes the setup's acceptance back (setup_checked).
PressResult press_picture(ProgramState& state, int decoder_no, int x, int y);

// The admissible setup (circuit.h) of decoder n for polynomial p; nullptr outside 1..2 /
// 1..4.
const AdmissibleSetup* admissible_setup(int decoder_no, int polynomial);

// The two verdicts of the check; false also when decoder or polynomial is out of range.
struct SetupVerdict {
    bool jumpers = false;
    bool switches = false;
    bool accepted() const { return jumpers && switches; }
};

// Compares every jumper of the scheme (placed and open alike) and every switch position
// with the admissible row of decoder n and polynomial p.
SetupVerdict check_setup(const schems& scheme, int decoder_no, int polynomial);
// The same for the selected decoder and polynomial of the state.
SetupVerdict check_setup(const ProgramState& state);
// "Закончить настройку": check_setup of the state, whose verdict also decides whether the
// setup counts as checked (setup_checked) until its next change.
SetupVerdict judge_setup(ProgramState& state);

// The setup-result dialog's texts: its two row labels, and the verdict shown after each
// ("верно" in clNavy, regular; "неверно!" in clRed, bold and underlined).
extern const char* const jumper_verdict_label;  // "Перемычки многочлена g(x) - "
extern const char* const switch_verdict_label;  // "Переключатели синдрома    - "
const char* verdict_text(bool correct);

}  // namespace decoder
