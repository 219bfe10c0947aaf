// SPDX-License-Identifier: MIT
#pragma once
// The state of the two syndrome decoders: the jumpers the student has placed, the
// positions of the four syndrome switches of the КЛС block, the keys Кл1..Кл3 as the clock
// has switched them, and every register cell. Where every spot, switch, key and cell stands,
// and what it is, is the decoder's description (circuit.h).

#include <array>
#include <optional>

#include "common/model/types.h"
#include "decoder/model/circuit.h"
#include "decoder/model/syndrome_switch.h"

namespace decoder {

// Base of both decoder circuits. The members are the circuit's state, read and written
// directly by every stage of the program; the four virtual operations put the circuit
// back into its state after construction.
class schems {
  public:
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

    // Decoder number 1 or 2 of this circuit.
    int number() const { return circuit_.number; }
    // What the circuit is: its spots, switches, keys, cells, setups and rules.
    const Circuit& circuit() const { return circuit_; }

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
    // Builds the three keys at their pivots, open, and points `keys` at them.
    explicit schems(const Circuit& circuit);

  private:
    const Circuit& circuit_;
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

// How many jumper spots decoder n has: 7 for decoder 1, 5 for decoder 2 (any other n gives
// decoder 1's).
int jumper_count(int decoder_no);

}  // namespace decoder
