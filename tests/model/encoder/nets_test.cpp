// SPDX-License-Identifier: MIT
// The nets of the six encoder circuits against the clock. The nets' rules are written from
// the wiring (which jumper joins which wire, which key cuts which path), the clock rules
// from the circuits' equations: the two are independent, and each checks the other.
//
// For every clock of every run, admissible or (as pcktrace --any traces it) not, the value
// on the nets into a cell is what that cell holds after the clock, and the value on the
// output is the symbol the code word takes. A cell takes in what its input nets carry where
// they meet; a cell of the check register (the РПС, the register of encoder 3) takes a wire
// with no value as 0, as a register's input reads an open line, while a cell of the РИС or
// the delay register, which only holds symbols, stays empty.
//
// Where the clock of a wrong assembly departs from the wiring, it does so by design and
// the departure is named below; an admissible run departs in one clock only.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "encoder/model/circuit.h"
#include "encoder/model/net_values.h"
#include "encoder/model/run_state.h"
#include "encoder/model/setup.h"
#include "encoder/model/shown_cells.h"
#include "encoder/model/simulation.h"
#include "encoder/model/state.h"

namespace {

using encoder::CellGroup;
using encoder::CellRef;
using encoder::Circuit;
using encoder::CodeSize;
using encoder::Net;

int spot_count(int n) {
    return static_cast<int>(encoder::circuit(n)->spots.size());
}

bool shown(const encoder::CellSet& cells, const CellRef& c) {
    const auto i = static_cast<std::size_t>(c.index);
    switch (c.group) {
        case CellGroup::check:
            return cells.check[i];
        case CellGroup::info:
            return cells.info[i];
        case CellGroup::delay:
            return cells.delay[i];
        case CellGroup::code:
            return cells.code[i];
    }
    return false;
}

cell cell_value(const encoder::RunState& s, const CellRef& c) {
    const auto i = static_cast<std::size_t>(c.index);
    switch (c.group) {
        case CellGroup::check:
            return s.check[i];
        case CellGroup::info:
            return s.info[i];
        case CellGroup::delay:
            return s.delay[i];
        case CellGroup::code:
            return s.code[i];
    }
    return empty_cell;
}

// What a cell takes in from a wire carrying `value`.
cell taken(const CellRef& c, Signal value) {
    if (c.group == CellGroup::info || c.group == CellGroup::delay)
        return cell_of(value);
    return symbol_of(value);
}

// The value that reaches a cell over all its input nets, as wires meet.
Signal into(const Circuit& circuit, const std::vector<Signal>& values, const CellRef& c) {
    Signal v = Signal::none;
    for (std::size_t i = 0; i < circuit.nets.size(); ++i) {
        for (const CellRef& fed : circuit.nets[i].feeds) {
            if (fed != c)
                continue;
            if (values[i] == Signal::one || (values[i] == Signal::zero && v == Signal::none))
                v = values[i];
        }
    }
    return v;
}

// Whether the code word takes a symbol at this clock: at every clock but those that fill a
// register first (the delay register of scheme 2, the register of scheme 6).
bool delivers(const Circuit& circuit, int step, const CodeSize& code) {
    switch (circuit.run_length) {
        case encoder::RunLength::seven_plus_r:
            return step > code.r;
        case encoder::RunLength::seven_plus_k:
            return step > code.k;
        case encoder::RunLength::seven:
            break;
    }
    return true;
}

// Why the clock may take into cell c something else than its input nets carry, by design
// of the clock rule; empty where it may not.
std::string departure(const Circuit& circuit, const std::vector<int>& placed, const CodeSize& code,
                      int step, const CellRef& c) {
    const auto is_placed = [&](int spot) { return placed[static_cast<std::size_t>(spot)] == 1; };
    // Scheme 1 with three information symbols shifts its РИС short in clocks 1..3 and whole
    // from clock 4: the 0 kept in the hidden cell 1 then moves into cell 2, though spot 6
    // (cell 1 to cell 2) is open, as the code (7,3) wants it.
    if (circuit.number == 1 && code.k == 3 && step == 4 && c == CellRef{CellGroup::info, 1})
        return "the hidden 0 of the РИС moves on across open spot 6";
    // The delay register of scheme 2 is as long as the check register, whatever its spots
    // 7..9 say.
    if (circuit.delay_spots && c.group == CellGroup::delay) {
        const encoder::DelaySpots& d = *circuit.delay_spots;
        const bool four =
            is_placed(d.four_cells[0]) && is_placed(d.four_cells[1]) && !is_placed(d.three_cells);
        const bool three =
            !is_placed(d.four_cells[0]) && !is_placed(d.four_cells[1]) && is_placed(d.three_cells);
        if ((code.r == 4 && !four) || (code.r == 3 && !three))
            return "the delay register follows r, not spots 7..9";
    }
    // Encoder 3 feeds its cell 2 from cell 1 for (7,4) and from the input for (7,3),
    // whatever spots 5 and 6 say.
    if (circuit.polynomial == encoder::PolynomialKind::h && c == CellRef{CellGroup::check, 2} &&
        (is_placed(5) != (code.k == 4) || is_placed(6) != (code.k == 3)))
        return "cell 2 of encoder 3 follows k, not spots 5 and 6";
    return {};
}

std::vector<int> flags_of(unsigned bits, int count) {
    std::vector<int> flags;
    for (int i = 0; i < count; ++i)
        flags.push_back((bits >> static_cast<unsigned>(i)) & 1U ? 1 : 0);
    return flags;
}

// One run of scheme n with these jumpers on this input, as pcktrace traces it; every
// clock checked. Returns the departures met, each once.
std::set<std::string> check_run(int n, const std::vector<int>& placed, unsigned input_bits) {
    encoder::ProgramState state;
    state.scheme_no = n;
    encoder::schems& s = *state.selected();
    for (std::size_t i = 0; i < placed.size(); ++i)
        s.jumpers[i].placed = placed[i];
    const CodeSize code = encoder::begin_input(state);
    const std::vector<int> input = flags_of(input_bits, code.k);
    encoder::load_symbols(s, encoder::fields_with_symbols(n, code, input));
    encoder::start_run(state);
    const Circuit& circuit = s.circuit();
    const encoder::CellSet cells = encoder::shown_cells(encoder::Stage::run, n, code);
    std::set<std::string> departures;
    while (!encoder::run_finished(s)) {
        const int step = s.step;
        const std::vector<Signal> values = encoder::net_values(s);
        const encoder::RunState before = encoder::capture(s);
        encoder::run_step(state);
        const encoder::RunState after = encoder::capture(s);
        std::set<std::string> checked;
        for (const Net& net : circuit.nets) {
            for (const CellRef& c : net.feeds) {
                const std::string where =
                    std::to_string(static_cast<int>(c.group)) + "/" + std::to_string(c.index);
                if (!shown(cells, c) || !checked.insert(where).second)
                    continue;
                if (c.group == CellGroup::code && !delivers(circuit, step, code)) {
                    EXPECT_EQ(after.code, before.code) << "step " << step;
                    continue;
                }
                const cell wired = taken(c, into(circuit, values, c));
                if (cell_value(after, c) == wired)
                    continue;
                const std::string why = departure(circuit, placed, code, step, c);
                EXPECT_FALSE(why.empty()) << "scheme " << n << ", step " << step << ", cell "
                                          << where << " (group/index): the wires give " << wired
                                          << ", the clock " << cell_value(after, c);
                departures.insert(why);
            }
        }
    }
    return departures;
}

TEST(EncoderNets, EveryAdmissibleClockTakesInWhatTheWiresCarry) {
    std::set<std::string> departures;
    for (int n = 1; n <= 6; ++n) {
        for (int row = 1; row <= encoder::admissible_row_count; ++row) {
            const std::vector<int> placed = encoder::admissible_row(n, row);
            const int k =
                encoder::circuit(n)->rows[static_cast<std::size_t>(row - 1)].code == 74 ? 4 : 3;
            for (unsigned input = 0; input < (1U << static_cast<unsigned>(k)); ++input) {
                SCOPED_TRACE("scheme " + std::to_string(n) + ", row " + std::to_string(row) +
                             ", input " + std::to_string(input));
                for (const std::string& d : check_run(n, placed, input))
                    departures.insert(d);
            }
        }
    }
    // The one place where an admissible run departs from its wiring.
    EXPECT_EQ(departures,
              std::set<std::string>{"the hidden 0 of the РИС moves on across open spot 6"});
}

TEST(EncoderNets, EveryAssemblyThatPcktraceTracesTakesInWhatTheWiresCarry) {
    for (int n = 1; n <= 6; ++n) {
        const int spots = spot_count(n);
        for (unsigned bits = 0; bits < (1U << static_cast<unsigned>(spots)); ++bits) {
            const std::vector<int> placed = flags_of(bits, spots);
            // Every input of a three-symbol code; for four symbols, enough to set each.
            for (const unsigned input : {0U, 1U, 2U, 4U, 7U, 8U, 9U, 15U}) {
                SCOPED_TRACE("scheme " + std::to_string(n) + ", jumpers " + std::to_string(bits) +
                             ", input " + std::to_string(input));
                check_run(n, placed, input);
            }
        }
    }
}

// --- What the nets are: ids, names, wires and rules hold together.

bool meets(const std::vector<Polyline>& wires, const std::function<bool(PicturePoint)>& near) {
    for (const Polyline& w : wires) {
        if (!w.empty() && (near(w.front()) || near(w.back())))
            return true;
    }
    return false;
}

TEST(EncoderNets, EveryNetIsNamedDrawnAndReadsOnlyEarlierNets) {
    for (int n = 1; n <= 6; ++n) {
        const Circuit& c = *encoder::circuit(n);
        SCOPED_TRACE("scheme " + std::to_string(n));
        EXPECT_TRUE(c.unresolved_nets.empty()) << c.unresolved_nets.front();
        std::set<std::string> ids;
        std::set<std::string> names;
        std::map<int, int> spot_uses;
        std::map<int, int> key_uses;
        for (std::size_t i = 0; i < c.nets.size(); ++i) {
            const Net& net = c.nets[i];
            SCOPED_TRACE(net.id);
            EXPECT_TRUE(ids.insert(net.id).second) << "id twice";
            EXPECT_TRUE(names.insert(net.name).second) << "name twice";
            for (const char* ch = net.id; *ch != '\0'; ++ch) {
                EXPECT_TRUE((*ch >= 'a' && *ch <= 'z') || (*ch >= '0' && *ch <= '9') || *ch == '_');
            }
            ASSERT_FALSE(net.wires.empty());
            for (const Polyline& w : net.wires) {
                ASSERT_GE(w.size(), 2U);
                for (std::size_t p = 1; p < w.size(); ++p)
                    EXPECT_TRUE(w[p].x == w[p - 1].x || w[p].y == w[p - 1].y) << "a leg askew";
            }
            for (const int from : net.rule.from) {
                EXPECT_GE(from, 0);
                EXPECT_LT(from, static_cast<int>(i));
            }
            if (net.rule.kind == NetKind::spot)
                ++spot_uses[net.rule.part];
            if (net.rule.kind == NetKind::key)
                ++key_uses[net.rule.part];
            for (const CellRef& fed : net.feeds) {
                if (fed.group != CellGroup::code) {
                    EXPECT_TRUE(c.box_of(fed).has_value());
                }
            }
        }
        // Every gap and every key stands on one wire that it cuts.
        for (int s = 0; s < static_cast<int>(c.spots.size()); ++s)
            EXPECT_EQ(spot_uses[s], 1) << "spot " << s;
        for (int k = 0; k < static_cast<int>(c.keys.size()); ++k)
            EXPECT_EQ(key_uses[k], 1) << "Кл" << k + 1;
    }
}

TEST(EncoderNets, AJumperOrKeyJoinsTheWiresThatMeetItsEnds) {
    for (int n = 1; n <= 6; ++n) {
        const Circuit& c = *encoder::circuit(n);
        for (const Net& net : c.nets) {
            SCOPED_TRACE("scheme " + std::to_string(n) + ", " + net.id);
            if (net.rule.kind != NetKind::spot && net.rule.kind != NetKind::key)
                continue;
            const Net& from = c.nets[static_cast<std::size_t>(net.rule.from.front())];
            // Along the gap's or the key's line: just before its start (a gap's end mark, a
            // key's contact at the pivot) or just after its end.
            bool horizontal = false;
            int x = 0;
            int y = 0;
            int length = 0;
            if (net.rule.kind == NetKind::spot) {
                const CircuitSpot& spot = c.spots[static_cast<std::size_t>(net.rule.part)];
                horizontal = spot.horizontal;
                x = spot.x;
                y = spot.y;
                length = 39;
            } else {
                const CircuitKey& key = c.keys[static_cast<std::size_t>(net.rule.part)].place;
                horizontal = !key.vertical;
                x = key.x;
                y = key.y;
                length = key.vertical ? -37 : 37;
            }
            const auto offset = [&](PicturePoint p, bool& on_line) {
                on_line = horizontal ? p.y == y : p.x == x;
                return horizontal ? p.x - x : p.y - y;
            };
            const auto side = [&](PicturePoint p) {
                bool on_line = false;
                const int d = offset(p, on_line);
                if (!on_line)
                    return 0;
                const int sign = length < 0 ? -1 : 1;
                if (d * sign < 0 && d * sign >= -13)
                    return -1;
                if (d * sign >= length * sign && d * sign <= length * sign + 12)
                    return 1;
                return 0;
            };
            const auto at = [&](int wanted) {
                return [&side, wanted](PicturePoint p) { return side(p) == wanted; };
            };
            EXPECT_TRUE((meets(from.wires, at(-1)) && meets(net.wires, at(1))) ||
                        (meets(from.wires, at(1)) && meets(net.wires, at(-1))))
                << "its wires do not meet the two ends of "
                << (net.rule.kind == NetKind::key ? "the key" : "the gap");
        }
    }
}

TEST(EncoderNets, APredictionSeesOnlyTheCellsOnTheirWires) {
    // Scheme 1 loaded with 1001: the cells' outputs show their contents, every net behind a
    // key, a jumper or an adder shows nothing while the student predicts the clock.
    encoder::ProgramState state;
    state.scheme_no = 1;
    encoder::schems& s = *state.selected();
    const std::vector<int> placed = encoder::admissible_row(1, 1);
    for (std::size_t i = 0; i < placed.size(); ++i)
        s.jumpers[i].placed = placed[i];
    const CodeSize code = encoder::begin_input(state);
    encoder::load_symbols(s, encoder::fields_with_symbols(1, code, {1, 0, 0, 1}));
    encoder::start_run(state);
    const std::vector<Net>& nets = s.circuit().nets;
    const std::vector<Signal> all = encoder::net_values(s);
    const std::vector<Signal> honest = state_before_clock(nets, all);
    ASSERT_EQ(honest.size(), nets.size());
    bool hidden_any = false;
    for (std::size_t i = 0; i < nets.size(); ++i) {
        SCOPED_TRACE(nets[i].id);
        if (nets[i].rule.kind == NetKind::cell_output) {
            EXPECT_EQ(honest[i], signal_of(cell_value(encoder::capture(s), nets[i].rule.cell)));
        } else if (nets[i].rule.kind != NetKind::nothing) {
            EXPECT_EQ(honest[i], Signal::none);
            hidden_any = hidden_any || all[i] != Signal::none;
        }
    }
    EXPECT_TRUE(hidden_any);
    // The wire of РИС cell 4 carries the 1 entered last, the feedback through Кл1 the 1 of
    // РПС cell 4, and the adder of cell 3 gives 0 ⊕ 1.
    const auto value_of = [&](const std::string& id) {
        for (std::size_t i = 0; i < nets.size(); ++i) {
            if (nets[i].id == id)
                return all[i];
        }
        return Signal::none;
    };
    EXPECT_EQ(value_of("ris4"), Signal::one);
    EXPECT_EQ(value_of("feedback"), Signal::one);
    EXPECT_EQ(value_of("sum3"), Signal::one);
    EXPECT_EQ(value_of("rps_k3"), Signal::none);  // Кл3 is open in the first clocks
    EXPECT_EQ(value_of("out"), Signal::one);
}

}  // namespace
