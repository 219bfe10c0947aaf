// SPDX-License-Identifier: MIT
#pragma once
// Assembling a circuit: which jumper spots lie under the pointer, and whether the placed
// jumpers form one of the admissible configurations of the circuit.

#include <string>
#include <vector>

#include "common/model/picture_places.h"
#include "encoder/model/schemes.h"

namespace encoder {

// Whether the pointer at picture (x, y) lies in the hit rectangle of spot j (gap_hit): all
// four bounds are exclusive and the rectangle reaches `tolerance` pixels around the gap.
bool spot_hit(const jumper& j, int x, int y, int tolerance);

// Indices of every spot of s, in table order, whose hit rectangle holds (x, y). Rectangles
// may overlap (scheme 1, spots 5 and 6), so a point can hit more than one spot.
std::vector<int> spots_at(const schems& s, int x, int y, int tolerance);

// A press at (x, y): toggles `placed` of every spot under the pointer and returns their
// indices in table order (the window draws the newly placed ones).
std::vector<int> toggle_spots_at(schems& s, int x, int y, int tolerance);

// The spots of s in the order the keyboard walks them: row by row from the top of the
// picture, each row from the left. A key press on a spot presses at its gap_middle(), which
// hits that spot alone.
std::vector<int> spots_in_reading_order(const schems& s);

// The admissible `placed` vector of row 1..4 (admissible_row_count) of scheme 1..6, spot 0
// first (jumper_count entries); empty for a row or scheme out of range.
std::vector<int> admissible_row(int scheme_no, int row);

// The `placed` flags of the circuit's own spots, spot 0 first.
std::vector<int> placed_vector(const schems& s);

// The first admissible row 1..4 that the placed jumpers of s equal spot by spot; 0 if none.
int matching_row(const schems& s);

// What the assembly check answers: the accepting message naming code and polynomial, or
// the rejection. Texts are the exact message-box texts, line breaks and blanks included.
struct AssemblyVerdict {
    int row = 0;  // 1..4 when accepted, 0 when rejected
    std::string text;
    std::string caption;
    bool accepted() const { return row != 0; }
};

AssemblyVerdict check_assembly(const schems& s);

// The message text of an accepted row 1..4 of scheme 1..6 (schemes 1..4 name g(x), 5 and 6
// name h(x)); empty out of range.
std::string acceptance_text(int scheme_no, int row);

extern const char* const accepted_caption;  // "Сообщение"
extern const char* const rejection_text;  // "\nСхема собрана неверно!\n\n     Исправьте схему."
extern const char* const rejection_caption;  // "Ошибка"

}  // namespace encoder
