// SPDX-License-Identifier: MIT
#pragma once
// The nets of a circuit: every wire of its picture as drawn, cut into stretches that each
// carry one value, and for every stretch the rule of the wiring that gives that value from
// the state of the run. A net's value is what the next clock takes in from that wire: a
// cell's output carries the cell's contents, a key passes the value while it is closed and
// none while it is open, a jumper spot the same while a jumper bridges its gap, an adder
// gives the modulo-2 sum of what reaches it, and where wires meet the value that reaches
// the meeting point goes on.
//
// Both trainers describe their nets with these parts (encoder/model/circuit.h,
// decoder/model/circuit.h); the artwork draws every wire of a picture from its nets, so
// the wires and the nets are one and the same.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/model/picture_places.h"
#include "common/model/types.h"

// What a wire carries: 0, 1, or no value (a wire cut off by an open key or an open jumper
// gap, a wire from an empty cell, an input with nothing to enter).
enum class Signal : std::int8_t { none = -1, zero = 0, one = 1 };

// A cell's contents as the value on its output wire; an empty cell gives none.
constexpr Signal signal_of(cell c) {
    return c == 1 ? Signal::one : c == 0 ? Signal::zero : Signal::none;
}
// A symbol 0 or 1 as a value.
constexpr Signal signal_of_symbol(int symbol) {
    return symbol != 0 ? Signal::one : Signal::zero;
}
// A value as an adder or a gate reads it: no value reads as 0.
constexpr int symbol_of(Signal s) {
    return s == Signal::one ? 1 : 0;
}
// A value as a cell holds it: -1 for none.
constexpr cell cell_of(Signal s) {
    return s == Signal::one ? 1 : s == Signal::zero ? 0 : empty_cell;
}

// A wire as the picture draws it: a polyline of picture points, every leg horizontal or
// vertical, every point painted. Its direction is the pen's: a junction dot lies over the
// wires that arrive at it or pass it and under the wires that start at its middle.
using Polyline = std::vector<PicturePoint>;

// How a net gets its value.
enum class NetKind : std::uint8_t {
    cell_output,  // the output of `cell`: its contents, none while it is empty
    nothing,      // an input that carries no value during a run (a parallel input)
    constant,     // a fixed 1
    key,          // net from[0] through key `part` (0 Кл1, 1 Кл2, 2 Кл3): none while open
    spot,         // net from[0] through jumper spot `part`: none while its gap is open
    join,         // wires that meet: none while all of them carry none, else 1 if any does
    adder,        // modulo-2 sum of the nets, none read as 0: always 0 or 1
    inverter,     // NOT net from[0], none read as 0
    and_gate,     // AND of the nets, none read as 0
    or_gate,      // OR of the nets, none read as 0
    switch_row,   // row `part` of a switch block: the net of the terminal its switch is at
    control,      // signal `part` of the control unit
};

template <typename CellRef>
struct NetRuleOf {
    NetKind kind = NetKind::nothing;
    int part = -1;
    CellRef cell{};
    std::vector<int> from;  // earlier nets of the circuit, by index
};

template <typename CellRef>
struct NetOf {
    // ASCII, unique in its circuit: how pcktrace's CSV heads the net's column.
    const char* id = "";
    // What the net is, in the circuit's words ("выход ячейки 4 РПС"); a marked text.
    const char* name = "";
    NetRuleOf<CellRef> rule;
    std::vector<Polyline> wires;
    // The cells whose input the net is: a cell takes in, at the clock, what its input nets
    // carry.
    std::vector<CellRef> feeds;
};

// Whether a net shows only the state before the clock: the contents of a cell on its
// output wire, or a constant. Every other net (behind a key or a jumper, out of an adder
// or a gate) shows what the clock will make of that state.
template <typename CellRef>
bool shows_state(const NetOf<CellRef>& net) {
    return net.rule.kind == NetKind::cell_output || net.rule.kind == NetKind::nothing ||
           net.rule.kind == NetKind::constant;
}

// How a circuit's file writes its nets, in an order where every net comes after the nets
// its rule reads, which it names by id. A name that is no earlier net's id is kept in
// `unresolved` (the circuits' tests require it empty).
template <typename CellRef>
class NetList {
  public:
    using Net = NetOf<CellRef>;
    using Wires = std::vector<Polyline>;
    using Cells = std::vector<CellRef>;
    using Ids = std::initializer_list<const char*>;

    void cell(const char* id, const char* name, CellRef c, Wires wires, Cells feeds = {}) {
        add(id, name, NetKind::cell_output, -1, {}, std::move(wires), std::move(feeds)).rule.cell =
            c;
    }
    void nothing(const char* id, const char* name, Wires wires, Cells feeds = {}) {
        add(id, name, NetKind::nothing, -1, {}, std::move(wires), std::move(feeds));
    }
    void constant(const char* id, const char* name, Wires wires) {
        add(id, name, NetKind::constant, -1, {}, std::move(wires), {});
    }
    void key(const char* id, const char* name, int key, const char* from, Wires wires,
             Cells feeds = {}) {
        add(id, name, NetKind::key, key, {from}, std::move(wires), std::move(feeds));
    }
    void spot(const char* id, const char* name, int spot, const char* from, Wires wires,
              Cells feeds = {}) {
        add(id, name, NetKind::spot, spot, {from}, std::move(wires), std::move(feeds));
    }
    void join(const char* id, const char* name, Ids from, Wires wires, Cells feeds = {}) {
        add(id, name, NetKind::join, -1, from, std::move(wires), std::move(feeds));
    }
    // A wire that goes on from another one, carrying its value.
    void branch(const char* id, const char* name, const char* from, Wires wires, Cells feeds = {}) {
        add(id, name, NetKind::join, -1, {from}, std::move(wires), std::move(feeds));
    }
    void adder(const char* id, const char* name, Ids from, Wires wires, Cells feeds = {}) {
        add(id, name, NetKind::adder, -1, from, std::move(wires), std::move(feeds));
    }
    void inverter(const char* id, const char* name, const char* from, Wires wires) {
        add(id, name, NetKind::inverter, -1, {from}, std::move(wires), {});
    }
    void and_gate(const char* id, const char* name, Ids from, Wires wires, Cells feeds = {}) {
        add(id, name, NetKind::and_gate, -1, from, std::move(wires), std::move(feeds));
    }
    void or_gate(const char* id, const char* name, Ids from, Wires wires) {
        add(id, name, NetKind::or_gate, -1, from, std::move(wires), {});
    }
    // Row `row` of a switch block; `terminals` are the nets of its terminals 0, 1, 2.
    void switch_row(const char* id, const char* name, int row, Ids terminals, Wires wires) {
        add(id, name, NetKind::switch_row, row, terminals, std::move(wires), {});
    }
    void control(const char* id, const char* name, int signal, Wires wires) {
        add(id, name, NetKind::control, signal, {}, std::move(wires), {});
    }

    std::vector<Net> nets;
    std::vector<std::string> unresolved;

  private:
    Net& add(const char* id, const char* name, NetKind kind, int part, Ids from, Wires wires,
             Cells feeds) {
        Net net;
        net.id = id;
        net.name = name;
        net.rule.kind = kind;
        net.rule.part = part;
        for (const char* wanted : from)
            net.rule.from.push_back(index_of(wanted, id));
        net.wires = std::move(wires);
        net.feeds = std::move(feeds);
        nets.push_back(std::move(net));
        return nets.back();
    }

    int index_of(const char* wanted, const char* by) {
        for (std::size_t i = 0; i < nets.size(); ++i) {
            if (std::string(nets[i].id) == wanted)
                return static_cast<int>(i);
        }
        unresolved.push_back(std::string(by) + " reads " + wanted);
        return -1;
    }
};

// The value of every net, in the order of `nets`, from the state the rules read: `state`
// answers cell(CellRef) -> Signal, closed(key) -> bool, placed(spot) -> bool,
// position(row) -> int and control(signal) -> Signal.
template <typename CellRef, typename State>
std::vector<Signal> evaluate_nets(const std::vector<NetOf<CellRef>>& nets, const State& state) {
    std::vector<Signal> values(nets.size(), Signal::none);
    for (std::size_t i = 0; i < nets.size(); ++i) {
        const NetRuleOf<CellRef>& rule = nets[i].rule;
        const auto input = [&](std::size_t k) {
            const int at = k < rule.from.size() ? rule.from[k] : -1;
            return at >= 0 ? values[static_cast<std::size_t>(at)] : Signal::none;
        };
        Signal v = Signal::none;
        switch (rule.kind) {
            case NetKind::cell_output:
                v = state.cell(rule.cell);
                break;
            case NetKind::nothing:
                break;
            case NetKind::constant:
                v = Signal::one;
                break;
            case NetKind::key:
                v = state.closed(rule.part) ? input(0) : Signal::none;
                break;
            case NetKind::spot:
                v = state.placed(rule.part) ? input(0) : Signal::none;
                break;
            case NetKind::join:
                for (std::size_t k = 0; k < rule.from.size(); ++k) {
                    const Signal s = input(k);
                    if (s == Signal::one || (s == Signal::zero && v == Signal::none))
                        v = s;
                }
                break;
            case NetKind::adder: {
                int sum = 0;
                for (std::size_t k = 0; k < rule.from.size(); ++k)
                    sum ^= symbol_of(input(k));
                v = signal_of_symbol(sum);
                break;
            }
            case NetKind::inverter:
                v = signal_of_symbol(1 - symbol_of(input(0)));
                break;
            case NetKind::and_gate:
            case NetKind::or_gate: {
                const bool all = rule.kind == NetKind::and_gate;
                int result = all ? 1 : 0;
                for (std::size_t k = 0; k < rule.from.size(); ++k) {
                    const int s = symbol_of(input(k));
                    result = all ? (result & s) : (result | s);
                }
                v = signal_of_symbol(result);
                break;
            }
            case NetKind::switch_row: {
                const int position = state.position(rule.part);
                v = position >= 0 ? input(static_cast<std::size_t>(position)) : Signal::none;
                break;
            }
            case NetKind::control:
                v = state.control(rule.part);
                break;
        }
        values[i] = v;
    }
    return values;
}

// The values as a prediction may see them: only the nets that show the state before the
// clock keep their value (shows_state), every other one carries none.
template <typename CellRef>
std::vector<Signal> state_before_clock(const std::vector<NetOf<CellRef>>& nets,
                                       std::vector<Signal> values) {
    for (std::size_t i = 0; i < nets.size() && i < values.size(); ++i) {
        if (!shows_state(nets[i]))
            values[i] = Signal::none;
    }
    return values;
}

// "1", "0" or "·" (U+00B7) for no value, as the step tables write an empty cell.
const char* signal_text(Signal s);
