// SPDX-License-Identifier: MIT
#pragma once
// One decoder circuit as one value: everything the trainer knows of a decoder besides the
// strokes of its picture. Each of the two is described in its own file,
// decoder/model/circuits/decoder1.cpp and decoder2.cpp, and read from there by
//   - the circuit's state (schemes.h): its spots, switches and keys;
//   - setup (setup.h): the hit rules over the spots and switches, the check against the
//     admissible setups;
//   - the hint (explain.h): the spots' names, the pair rules, the jumper that puts cell 1
//     into the syndrome register, the syndromes to recognise;
//   - the screen reader (accessible_texts.h): the spots' labels and names;
//   - the run (simulation.h): the syndrome register's rule and the syndrome the КЛС block
//     recognises;
//   - the artwork: the spots, switches, keys, the boxes of the cells and the lamp;
//   - the window: the boxes of the cells, where it puts the field of each cell.
//
// Every coordinate is in picture pixels (0, 0 the top left of the 800-wide picture).
// Spots 0..3 of both decoders are the taps g0..g3 of the feedback.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/model/circuit_parts.h"
#include "common/model/nets.h"
#include "common/model/wiring.h"
#include "decoder/model/syndrome_switch.h"

namespace decoder {

class schems;

// Indices of the keys in a circuit's keys and in schems::keys.
constexpr int kl1 = 0;  // connects the received symbols to the decoder
constexpr int kl2 = 1;  // feeds the error signal e back into the syndrome register
constexpr int kl3 = 2;  // passes the corrected symbols to the output register

// The registers whose cells the picture shows: the received combination still waiting
// (input 0..6, 6 enters next), the syndrome register РС (cells 1..4 from the left), the
// buffer register РПК (0..6, symbols enter at 0), the delivered information symbols (0..3,
// the newest at 0) and the correction signal e (index 0).
enum class CellGroup { input, syndrome, buffer, output, correction };

// One cell of a decoder: its register and its number there.
using CellRef = CellOf<CellGroup>;

using CircuitCell = CellPlace<CellRef>;

// A wire of the decoder's picture and the rule of the value it carries
// (common/model/nets.h): keys are kl1..kl3, spots the decoder's jumper spots, switch rows
// the КЛС rows 0..3 (rows 1..4 from the top), and control signal 0 is "от БУ", which the
// control unit gives once the run is over with the code (7,3), to ask whether an error is
// left.
using Net = NetOf<CellRef>;
using Nets = NetList<CellRef>;
constexpr int control_unit_check = 0;

// Where the lamp of the error-detection output stands on a decoder picture.
struct LampGeometry {
    int left, top, right, bottom;  // bounding box of the circle
    int diagonal1[4];              // first diagonal: x1, y1, x2, y2
    int diagonal2[4];              // second diagonal
    int top_point[2];              // flood-fill points of the four parts
    int bottom_point[2];
    int left_point[2];
    int right_point[2];
};

// One admissible setup: `placed` of each jumper in index order (jumper_count entries
// used) and the positions of switch rows 1..4.
struct AdmissibleSetup {
    std::array<int, 7> jumpers;
    int jumper_count;
    std::array<int, 4> switches;
};

// What the syndrome register's rule reads at a clock: the cells before it as symbols, the
// received symbol entering, the correction signal e, the keys Кл1 and Кл2, and whether the
// register has four cells (the code (7,3)).
struct SyndromeInputs {
    int s1, s2, s3, s4;
    int x;
    int e;
    int K1, K2;
    bool four_cells;
};

// The syndrome register's rule of one clock: the new syndrome cells of the scheme from the
// inputs and its jumpers.
using SyndromeRule = void (*)(schems& scheme, const SyndromeInputs& in);

struct Circuit {
    int number = 0;  // decoder 1 or 2

    // The jumper spots (the taps labelled g0..g3, then the jumpers of cell 1) and how they
    // hang together; the jumper that passes cell 1 on to the adder of cell 2, which makes
    // the syndrome register four cells long.
    std::vector<CircuitSpot> spots;
    std::vector<SpotPair> pairs;
    int cell1_link = 0;
    // Rows 1..4 of the КЛС block from top to bottom, every one at terminal 0.
    std::array<syndrome_switch, 4> switches{};
    // Кл1, Кл2, Кл3 (kl1..kl3).
    std::array<CircuitKey, 3> keys{};
    // The admissible setup for each polynomial 1..4.
    std::array<AdmissibleSetup, 4> setups{};
    // The syndrome (cells 1..4) on which the КЛС block signals e = 1, for each polynomial
    // 1..4, or one for every polynomial.
    std::vector<std::array<int, 4>> syndromes;

    // Every cell the picture shows, with the box its field stands in.
    std::vector<CircuitCell> cells;
    LampGeometry lamp{};
    SyndromeRule syndrome_clock = nullptr;

    // Every wire of the picture as drawn, in nets that each carry one value, with the rule
    // of the wiring that gives it (a net's rule reads only the nets before it). The artwork
    // draws the wires from here. `unresolved_nets` lists the rules that name no earlier net:
    // none in a right description.
    std::vector<Net> nets;
    std::vector<std::string> unresolved_nets;

    // Keeps the nets of the list (and what it could not resolve).
    void take_nets(Nets list);

    // The box of the cell's field; nothing for a cell the picture does not have.
    std::optional<PictureBox> box_of(const CellRef& cell) const;
};

// The circuit of decoder n; nullptr outside 1..2.
const Circuit* circuit(int decoder_no);

// The lamp of decoder n (1 or 2; any other n gives decoder 1's).
const LampGeometry& lamp_geometry(int decoder_no);

// The two descriptions, each in its own file; circuit() builds each once.
Circuit describe_decoder1();
Circuit describe_decoder2();

// The fields of both decoders: the received combination and the two registers in rows of
// fields 17 pixels wide, 16 apart; the syndrome cells and e in a smaller box.
constexpr int cell_box_width = 17;
constexpr int tall_box_height = 26;
constexpr int low_box_height = 19;
// `count` cells of `group` from index `first` on, in a row of touching fields from (left,
// top); and one cell of the smaller height at (left, top).
void add_row(std::vector<CircuitCell>& cells, CellGroup group, int first, int count, int left,
             int top);
void add_low_cell(std::vector<CircuitCell>& cells, CellGroup group, int index, int left, int top);

}  // namespace decoder
