// SPDX-License-Identifier: MIT
#pragma once
// The two syndrome decoders of the trainer: the jumper spots of the generator polynomial,
// the four syndrome switches of the КЛС block, the keys Кл1..Кл3 and every register cell
// the picture shows.

#include <array>
#include <optional>

#include "common/model/types.h"
#include "decoder/model/syndrome_switch.h"

namespace decoder {

// Indices of the keys in schems::keys.
constexpr int kl1 = 0;  // connects the received symbols to the decoder
constexpr int kl2 = 1;  // feeds the error signal e back into the syndrome register
constexpr int kl3 = 2;  // passes the corrected symbols to the output register

// Where a key sits on the picture: pivot and orientation, as a kluch is built from.
struct key_spot {
    std::int32_t x;
    std::int32_t y;
    std::int32_t vertical;
};

// Base of both decoder circuits. The members are the circuit's state, read and written
// directly by every stage of the program; the four virtual operations put the circuit
// back into its state after construction.
class schems {
  public:
    schems() = default;
    virtual ~schems() = default;
    schems(const schems&) = delete;
    schems& operator=(const schems&) = delete;

    // Fill `switches` with the circuit's switch rows, every one at terminal 0.
    virtual void init_switches() {}
    // Fill `jumpers` with the circuit's spots, none placed.
    virtual void init_jumpers() {}
    // Кл1 closed, Кл2 and Кл3 open: the keys of the first clock.
    virtual void reset_keys() {}
    // Every input, syndrome, buffer and output cell and the correction signal to empty.
    virtual void clear_cells() {}

    // Keys to default, cells empty; jumpers, switches, step and step_count stay.
    void reset() {
        reset_keys();
        clear_cells();
    }

    // Jumper spots: decoder 1 uses all 7, decoder 2 the first 5 (the last two stay zero).
    jumper jumpers[7] = {};
    // Rows 1..4 of the КЛС block from top to bottom; they read syndrome cells 4, 3, 2, 1.
    syndrome_switch switches[4] = {};
    int step = 0;
    int step_count = 0;
    // The received combination still waiting at the input; element 6 enters next.
    cell input_cells[7] = {};
    // Syndrome register РС, elements 1..4 from left to right (cell 4 is the feedback);
    // element 0 is never used and stays empty.
    cell syndrome_cells[5] = {};
    // Buffer register РПК: symbols enter at element 0 and leave from element 6.
    cell buffer_cells[7] = {};
    // Delivered information symbols; the newest enters at element 0.
    cell output_cells[4] = {};
    // The correction signal e of the last clock, the output of the КЛС block that corrects
    // the symbol leaving the buffer; empty before the first clock of a run.
    cell correction_signal = empty_cell;
    // Кл1, Кл2, Кл3 (see kl1..kl3), built by the derived constructor; they live as long as
    // the circuit.
    kluch* keys[3] = {nullptr, nullptr, nullptr};

  protected:
    // Builds the three keys at their spots, open, and points `keys` at them.
    void place_keys(const std::array<key_spot, 3>& spots);

  private:
    std::array<std::optional<kluch>, 3> key_storage_;
};

// Decoder 1: the received symbols enter the syndrome register at its low end (cell 1, or
// cell 2 through the bypass jumper 4 when the register has three cells).
class decoder1 : public schems {
  public:
    decoder1();
    void init_switches() override;
    void init_jumpers() override;
    void reset_keys() override;
    void clear_cells() override;
};

// Decoder 2: the received symbols enter at the high end, added to the feedback of cell 4.
class decoder2 : public schems {
  public:
    decoder2();
    void init_switches() override;
    void init_jumpers() override;
    void reset_keys() override;
    void clear_cells() override;
};

// The fixed tables of decoder n (1 or 2; any other n gives decoder 1's): what init_jumpers,
// init_switches and the constructor put into the circuit. The artwork draws its gaps,
// terminals and keys at these coordinates.
const std::array<jumper, 7>& jumper_table(int decoder_no);
const std::array<syndrome_switch, 4>& switch_table(int decoder_no);
const std::array<key_spot, 3>& key_table(int decoder_no);

// How many jumper spots decoder n has: 7 for decoder 1, 5 for decoder 2.
int jumper_count(int decoder_no);

}  // namespace decoder
