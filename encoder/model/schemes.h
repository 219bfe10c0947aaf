// SPDX-License-Identifier: MIT
#pragma once
// The state of the six encoder circuits: the jumpers the student has placed, the keys
// Кл1..Кл3 as the clock has switched them, and the register cells. Where every spot, key
// and cell stands, and what it is, is the circuit's description (circuit.h).

#include <optional>

#include "common/model/types.h"
#include "encoder/model/circuit.h"

namespace encoder {

// Base of every encoder circuit. The members are the circuit's state, read and written
// directly by every stage of the program; the three virtual operations put the circuit
// back into its state after construction.
class schems {
  public:
    virtual ~schems() = default;
    schems(const schems&) = delete;
    schems& operator=(const schems&) = delete;

    // Fill `jumpers` with the circuit's spots, none placed.
    virtual void init_jumpers() {}
    // Every key of the circuit to its default state (the state of step 1).
    virtual void reset_keys() {}
    // Every code, check and information cell to empty.
    virtual void clear_cells() {}

    // Keys to default, cells empty; jumpers, step and step_count stay as they are.
    void reset() {
        reset_keys();
        clear_cells();
    }

    // Scheme number 1..6 of this circuit.
    int number() const { return circuit_.number; }
    // What the circuit is: its spots, keys, cells, rows and rules.
    const Circuit& circuit() const { return circuit_; }
    // How many entries of `jumpers` belong to the circuit (7, 10, 6, 5, 7, 7).
    int jumper_count() const;
    // How many entries of `keys` the circuit has (3, 3, 3, 3, 1, 2).
    int key_count() const;

    jumper jumpers[10] = {};
    int step = 0;
    int step_count = 0;
    // Element 0 receives the newest output symbol; older ones move towards element 6.
    cell code_cells[7] = {};
    // Elements 1..4 are the register cells from left to right; element 0 is never used.
    cell check_cells[5] = {};
    cell info_cells[4] = {};
    // Delay register of scheme 2 only.
    cell delay_cells[4] = {};
    // Кл1, Кл2, Кл3: only the first key_count() exist, the others are nullptr. They point
    // into the circuit's own storage and live as long as the circuit.
    kluch* keys[3] = {nullptr, nullptr, nullptr};

  protected:
    // Builds the circuit's keys at their pivots, open; reset_keys sets their first state.
    explicit schems(const Circuit& circuit);

  private:
    const Circuit& circuit_;
    std::optional<kluch> key_storage_[3];
};

// Encoder type 1 (division by g(x)) with parallel input: registers РПС and РИС.
class coder1 : public schems {
  public:
    coder1();
    void init_jumpers() override;
    void reset_keys() override;
    void clear_cells() override;
};

// Encoder type 1 with serial input and a delay register.
class coder2 : public schems {
  public:
    coder2();
    void init_jumpers() override;
    void reset_keys() override;
    void clear_cells() override;
};

// Encoder type 2 (premultiplied division) with parallel input.
class coder3 : public schems {
  public:
    coder3();
    void init_jumpers() override;
    void reset_keys() override;
    void clear_cells() override;
};

// Encoder type 2 with serial input.
class coder4 : public schems {
  public:
    coder4();
    void init_jumpers() override;
    void reset_keys() override;
    void clear_cells() override;
};

// Encoder type 3 (check polynomial h(x)) with parallel input.
class coder5 : public schems {
  public:
    coder5();
    void init_jumpers() override;
    void reset_keys() override;
    void clear_cells() override;
};

// Encoder type 3 with serial input.
class coder6 : public schems {
  public:
    coder6();
    void init_jumpers() override;
    void reset_keys() override;
    void clear_cells() override;
};

// Menu caption of scheme n (also the window caption while it is selected), e.g.
// "Кодер 1 с параллельным вводом"; empty outside 1..6.
const char* scheme_caption(int n);

}  // namespace encoder
