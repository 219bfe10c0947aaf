// SPDX-License-Identifier: MIT
#pragma once
// One encoder circuit as one value: everything the trainer knows of a circuit besides the
// strokes of its picture. Each of the six is described in its own file,
// encoder/model/circuits/scheme1.cpp .. scheme6.cpp, and read from there by
//   - the circuit's state (schemes.h): its spots and keys;
//   - setup (setup.h): the hit rules over the spots, the check against the rows;
//   - the hint (explain.h): the spots' names, the pair rules, the polynomial kind;
//   - the screen reader (accessible_texts.h): the picture's name, the spots' names;
//   - input and the run (input.h, simulation.h): the spot that decides the code, the input
//     row, the key schedule, the run's length and the clock rule;
//   - the artwork: the spots, the keys and the boxes of the cells;
//   - the window: the boxes of the cells, where it puts the field of each cell.
//
// Every coordinate is in picture pixels (0, 0 the top left of the 800-wide picture).
// Spots 0..3 of every circuit are the taps of register cells 1..4, and spot 4 puts cell 1
// into the register (cell1_spot).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/model/circuit_parts.h"
#include "common/model/nets.h"
#include "common/model/wiring.h"

namespace encoder {

class schems;

// k information and r check symbols of the assembled code: (4, 3) or (3, 4).
struct CodeSize {
    int k = 3;
    int r = 4;
};

// The registers whose cells a picture shows. Check cells are numbered 1..4 from the left:
// the РПС of encoders 1 and 2, the one register of encoder 3. The others count from 0: the
// information cells (the РИС, or the entry row of the symbols still to be fed in), the
// delay register of scheme 2, and the code word (0 the newest symbol, on the left).
enum class CellGroup { check, info, delay, code };

// One cell of a circuit: its register and its number there.
using CellRef = CellOf<CellGroup>;

using CircuitCell = CellPlace<CellRef>;

// A wire of the circuit's picture and the rule of the value it carries (common/model/nets.h):
// keys are Кл1..Кл3 by index 0..2, spots the circuit's jumper spots.
using Net = NetOf<CellRef>;
using Nets = NetList<CellRef>;

// Encoders 1 and 2 divide by the generator polynomial g(x); encoder 3 realises the check
// polynomial h(x).
enum class PolynomialKind { g, h };

// One admissible assembly: the placed flag of every spot, spot 0 first ("0110011"), and
// what an assembly so made is accepted as: the code (74 or 73) and its polynomial (bit i
// the coefficient of x^i), which the accepting message names.
struct AdmissibleRow {
    const char* placed;
    int code;
    unsigned polynomial;
};

// A stretch of the clocks of a run, counted from 1, with k and r of the assembled code.
enum class Clocks {
    first_k,    // 1 .. k
    first_r,    // 1 .. r
    k_after_r,  // r + 1 .. r + k
    r_after_k,  // k + 1 .. k + r
};

// A key of the circuit and when the run closes it: during its stretch of clocks, or (not
// closed_inside) outside it. The clock before the first is the key's state at start.
struct Key {
    CircuitKey place;
    Clocks clocks;
    bool closed_inside;
};

// How many clocks a run takes: 7, or 7 + r (the delay register of scheme 2 fills first),
// or 7 + k (scheme 6 takes its k symbols in first).
enum class RunLength { seven, seven_plus_r, seven_plus_k };

// Check cells 1..4 as symbols, as they were before the clock: every cell changes at once.
struct Saved {
    int p1, p2, p3, p4;
};

// The register rules of one clock: the new cells of s from the saved ones, the jumpers and
// the keys of clock `step_no` (set already).
using ClockRule = void (*)(schems& s, const Saved& p, int step_no, const CodeSize& c);

// The spots of scheme 2's delay register: four cells with the two of `four_cells` placed,
// three with `three_cells` alone.
struct DelaySpots {
    int four_cells[2];
    int three_cells;
};

// Every cell's box, the field that shows it, is 17 x 26 pixels.
constexpr int cell_box_width = 17;
constexpr int cell_box_height = 26;

// The spot that puts cell 1 into the register, in every circuit; spots 0..3 are the taps.
constexpr int cell1_spot = 4;
// Every circuit has four admissible assemblies.
constexpr int admissible_row_count = 4;

struct Circuit {
    int number = 0;  // scheme 1..6
    const char* caption = "";  // menu item and window title, "Кодер 1 с параллельным вводом"
    const char* picture = "";  // what a screen reader calls the picture
    PolynomialKind polynomial = PolynomialKind::g;

    // The jumper spots, in the order of the circuit's `jumpers`, and how the ones besides
    // the taps hang together (the hint names a pair that breaks its rule).
    std::vector<CircuitSpot> spots;
    std::vector<SpotPair> pairs;
    std::optional<DelaySpots> delay_spots;
    std::array<AdmissibleRow, admissible_row_count> rows{};

    // The spot whose jumper decides the code at input, and the code (74 or 73) it means when
    // placed; open, it means the other one.
    int code_spot = 0;
    int code_when_placed = 74;

    // Every cell the picture shows, with the box its field stands in. A cell that is not
    // listed (the information cells of scheme 5) is never shown.
    std::vector<CircuitCell> cells;
    // The row of four cells the symbols are typed into: the information cells, or in scheme
    // 5 its register, which takes them in parallel. typed_in_entry_row: the row is the
    // entry row at the top left (schemes 2 and 6, whose cells on the circuit are another
    // register). fed_serially: the symbols enter one a clock through an input line.
    CellGroup input_row = CellGroup::info;
    bool typed_in_entry_row = false;
    bool fed_serially = false;
    // Loading the symbols also loads check cell i + 1 from information cell i, for i from
    // this on (scheme 1: РПС cells 2..4 from their branches; scheme 5: the whole register).
    std::optional<int> register_loaded_from;

    // Кл1, Кл2, Кл3 as far as the circuit has them.
    std::vector<Key> keys;
    RunLength run_length = RunLength::seven;
    ClockRule clock = nullptr;

    // Every wire of the picture as drawn, in nets that each carry one value, with the rule
    // of the wiring that gives it (a net's rule reads only the nets before it). The artwork
    // draws the wires from here. `unresolved_nets` lists the rules that name no earlier net:
    // none in a right description.
    std::vector<Net> nets;
    std::vector<std::string> unresolved_nets;

    // Keeps the nets of the list (and what it could not resolve).
    void take_nets(Nets list);

    // Whether the picture shows cells of the register (the delay register: scheme 2 only).
    bool has(CellGroup group) const;
    // The box of the cell, or nothing when the picture does not show it.
    std::optional<PictureBox> box_of(const CellRef& cell) const;
};

// The circuit of scheme n; nullptr outside 1..6.
const Circuit* circuit(int scheme_no);

// The six descriptions, each in its own file; circuit() builds each once.
Circuit describe_scheme1();
Circuit describe_scheme2();
Circuit describe_scheme3();
Circuit describe_scheme4();
Circuit describe_scheme5();
Circuit describe_scheme6();

// Cells shared by every circuit's description: the code word's seven fields in a row below
// the circuit at the right, cell 0 (the newest symbol) on the left.
void add_code_word(std::vector<CircuitCell>& cells);
// Four cells of `group` from index `first` on, their boxes' top left corners at these
// points.
void add_row(std::vector<CircuitCell>& cells, CellGroup group, int first,
             const std::array<PicturePoint, 4>& corners);

}  // namespace encoder
