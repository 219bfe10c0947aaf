// SPDX-License-Identifier: MIT
// The nets of both decoders against the clock. The nets' rules are written from the
// wiring (which jumper joins which wire, which key cuts which path, which terminal each
// switch of КЛС takes), the clock rules from the decoders' equations: each checks the
// other.
//
// For every clock of every run, the value on the nets into a cell is what that cell holds
// after the clock: the cells of РС take a wire with no value as 0, the buffer РПК, which
// only holds symbols, stays empty; the e field shows the e of the clock; the output register
// takes the corrected symbol whenever Кл3 passes one, and keeps its symbols otherwise.
//
// The runs: both decoders, every polynomial, every code word with no, one and two errors;
// and as pcktrace --any traces them, every placing of the jumpers and every position of the
// switches. Where the clock of such a wrong setup departs from the wiring, it does so by
// design and the departure is named below.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "decoder/model/codes.h"
#include "decoder/model/input.h"
#include "decoder/model/net_values.h"
#include "decoder/model/run_state.h"
#include "decoder/model/setup.h"
#include "decoder/model/shown_cells.h"
#include "decoder/model/simulation.h"
#include "decoder/model/state.h"

namespace {

using decoder::CellGroup;
using decoder::CellRef;
using decoder::Circuit;
using decoder::Net;

struct DecoderSetup {
    int decoder_no;
    int polynomial;
    std::vector<int> jumpers;
    std::array<int, 4> switches;
};

DecoderSetup admissible(int d, int p) {
    const decoder::AdmissibleSetup& a = *decoder::admissible_setup(d, p);
    return {d, p, std::vector<int>(a.jumpers.begin(), a.jumpers.begin() + a.jumper_count),
            a.switches};
}

bool shown(const decoder::CellSet& cells, const CellRef& c) {
    const auto i = static_cast<std::size_t>(c.index);
    switch (c.group) {
        case CellGroup::input:
            return cells.input[i];
        case CellGroup::syndrome:
            return cells.syndrome[i];
        case CellGroup::buffer:
            return cells.buffer[i];
        case CellGroup::output:
            return cells.output[i];
        case CellGroup::correction:
            return cells.correction;
    }
    return false;
}

cell cell_value(const decoder::RunState& s, const CellRef& c) {
    const auto i = static_cast<std::size_t>(c.index);
    switch (c.group) {
        case CellGroup::input:
            return s.input[i];
        case CellGroup::syndrome:
            return s.syndrome[i];
        case CellGroup::buffer:
            return s.buffer[i];
        case CellGroup::output:
            return s.output[i];
        case CellGroup::correction:
            return s.correction;
    }
    return empty_cell;
}

std::size_t index_of(const Circuit& c, const std::string& id) {
    for (std::size_t i = 0; i < c.nets.size(); ++i) {
        if (c.nets[i].id == id)
            return i;
    }
    ADD_FAILURE() << "no net " << id;
    return 0;
}

// Why the clock may take into cell c something else than its input nets carry, by design
// of the clock rule; empty where it may not.
std::string departure(const DecoderSetup& setup, const decoder::schems& s, int code,
                      const CellRef& c) {
    // The clock takes the syndrome to recognise from the decoder and polynomial, not from
    // the switches: with other switches e on its wire is what they make of the cells.
    if (setup.switches != admissible(setup.decoder_no, setup.polynomial).switches)
        return "e follows the polynomial, not the switches";
    // Decoder 2 takes cell 1 into the adder of cell 2 whether or not jumper 4 is placed.
    if (setup.decoder_no == 2 && code == 73 && s.jumpers[4].placed == 0 &&
        c == CellRef{CellGroup::syndrome, 2})
        return "cell 1 of decoder 2 reaches cell 2 past open jumper 4";
    return {};
}

// One run of the setup on the received word r1..r7, every clock checked. Returns the
// departures met, each once.
std::set<std::string> check_run(const DecoderSetup& setup, const decoder::Combination& received) {
    decoder::ProgramState state;
    state.selected_decoder = setup.decoder_no;
    state.selected_polynomial = setup.polynomial;
    state.selected_code = decoder::code_of_polynomial(setup.polynomial);
    decoder::schems& s = *state.selected();
    for (std::size_t i = 0; i < setup.jumpers.size(); ++i)
        s.jumpers[i].placed = setup.jumpers[i];
    for (std::size_t i = 0; i < 4; ++i)
        s.switches[i].position = setup.switches[i];
    decoder::begin_input(state);
    decoder::ReceivedTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = std::to_string(received[i]);
    EXPECT_TRUE(decoder::load_received(s, texts));
    decoder::start_run(s);
    const Circuit& circuit = s.circuit();
    const int code = state.selected_code;
    const decoder::CellSet cells = decoder::shown_cells(decoder::Stage::run, code);
    const std::size_t out = index_of(circuit, "out");
    std::set<std::string> departures;
    while (!decoder::run_finished(s)) {
        const int step = s.step;
        const std::vector<Signal> values = decoder::net_values(s, code);
        const decoder::RunState before = decoder::capture(state);
        decoder::decode_step(state);
        const decoder::RunState after = decoder::capture(state);
        for (const decoder::CircuitCell& place : circuit.cells) {
            const CellRef& c = place.cell;
            if (!shown(cells, c))
                continue;
            // What reaches the cell over all its input nets, as wires meet.
            Signal v = Signal::none;
            bool fed = false;
            for (std::size_t i = 0; i < circuit.nets.size(); ++i) {
                for (const CellRef& f : circuit.nets[i].feeds) {
                    if (f != c)
                        continue;
                    fed = true;
                    if (values[i] == Signal::one ||
                        (values[i] == Signal::zero && v == Signal::none))
                        v = values[i];
                }
            }
            if (!fed)
                continue;
            if (c.group == CellGroup::output && values[out] == Signal::none) {
                // Кл3 passes nothing: the output register keeps what it has.
                EXPECT_EQ(after.output, before.output) << "step " << step;
                continue;
            }
            const cell wired = c.group == CellGroup::buffer ? cell_of(v) : symbol_of(v);
            if (cell_value(after, c) == wired)
                continue;
            const std::string why = departure(setup, s, code, c);
            EXPECT_FALSE(why.empty())
                << "decoder " << setup.decoder_no << ", polynomial " << setup.polynomial
                << ", step " << step << ", cell " << static_cast<int>(c.group) << "/" << c.index
                << " (group/index): the wires give " << wired << ", the clock "
                << cell_value(after, c);
            departures.insert(why);
        }
    }
    // After the last clock the control unit asks whether an error is left: the lamp's line
    // carries what the lamp shows.
    const std::vector<Signal> end = decoder::net_values(s, code);
    EXPECT_EQ(end[index_of(circuit, "lamp")] == Signal::one, decoder::lamp_should_blink(s, code));
    return departures;
}

decoder::Combination with_errors(decoder::Combination word, const std::vector<int>& positions) {
    for (const int n : positions)
        word[static_cast<std::size_t>(n - 1)] ^= 1;
    return word;
}

// Every error pattern of no, one and two errors, as positions 1..7.
std::vector<std::vector<int>> patterns() {
    std::vector<std::vector<int>> all = {{}};
    for (int i = 1; i <= 7; ++i)
        all.push_back({i});
    for (int i = 1; i <= 7; ++i) {
        for (int j = i + 1; j <= 7; ++j)
            all.push_back({i, j});
    }
    return all;
}

TEST(DecoderNets, EveryClockOfEveryRunTakesInWhatTheWiresCarry) {
    for (int d = 1; d <= 2; ++d) {
        for (int p = 1; p <= decoder::polynomial_count; ++p) {
            for (const decoder::Combination& word : decoder::code_words(p)) {
                for (const std::vector<int>& errors : patterns()) {
                    SCOPED_TRACE("decoder " + std::to_string(d) + ", polynomial " +
                                 std::to_string(p) + ", received " +
                                 decoder::combination_text(with_errors(word, errors)));
                    EXPECT_TRUE(check_run(admissible(d, p), with_errors(word, errors)).empty());
                }
            }
        }
    }
}

TEST(DecoderNets, EverySetupThatPcktraceTracesTakesInWhatTheWiresCarry) {
    std::set<std::string> departures;
    for (int d = 1; d <= 2; ++d) {
        const int count = decoder::jumper_count(d);
        for (int p = 1; p <= decoder::polynomial_count; ++p) {
            const std::vector<decoder::Combination> words = decoder::code_words(p);
            // A few received words: a code word, with one error and with two.
            const std::vector<decoder::Combination> received = {
                words[1], with_errors(words[2], {2}), with_errors(words[3], {6}),
                with_errors(words[5], {1, 7})};
            DecoderSetup setup = admissible(d, p);
            for (unsigned bits = 0; bits < (1U << static_cast<unsigned>(count)); ++bits) {
                for (int i = 0; i < count; ++i)
                    setup.jumpers[static_cast<std::size_t>(i)] =
                        (bits >> static_cast<unsigned>(i)) & 1U ? 1 : 0;
                for (const decoder::Combination& r : received) {
                    SCOPED_TRACE("decoder " + std::to_string(d) + ", polynomial " +
                                 std::to_string(p) + ", jumpers " + std::to_string(bits));
                    for (const std::string& why : check_run(setup, r))
                        departures.insert(why);
                }
            }
            setup = admissible(d, p);
            for (int position = 0; position < 24; ++position) {
                setup.switches = {position % 2, position / 2 % 2, position / 4 % 2, position / 8};
                for (const decoder::Combination& r : received) {
                    SCOPED_TRACE("decoder " + std::to_string(d) + ", polynomial " +
                                 std::to_string(p) + ", switches " + std::to_string(position));
                    for (const std::string& why : check_run(setup, r))
                        departures.insert(why);
                }
            }
        }
    }
    // Both departures happen: neither is dead code.
    EXPECT_EQ(departures,
              (std::set<std::string>{"e follows the polynomial, not the switches",
                                     "cell 1 of decoder 2 reaches cell 2 past open jumper 4"}));
}

// --- What the nets are: ids, names, wires and rules hold together.

TEST(DecoderNets, EveryNetIsNamedDrawnAndReadsOnlyEarlierNets) {
    for (int d = 1; d <= 2; ++d) {
        const Circuit& c = *decoder::circuit(d);
        SCOPED_TRACE("decoder " + std::to_string(d));
        EXPECT_TRUE(c.unresolved_nets.empty()) << c.unresolved_nets.front();
        std::set<std::string> ids;
        std::set<std::string> names;
        std::vector<int> spot_uses(c.spots.size(), 0);
        std::vector<int> key_uses(3, 0);
        std::vector<int> row_uses(4, 0);
        for (std::size_t i = 0; i < c.nets.size(); ++i) {
            const Net& net = c.nets[i];
            SCOPED_TRACE(net.id);
            EXPECT_TRUE(ids.insert(net.id).second) << "id twice";
            EXPECT_TRUE(names.insert(net.name).second) << "name twice";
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
            const auto part = static_cast<std::size_t>(net.rule.part);
            if (net.rule.kind == NetKind::spot)
                ++spot_uses.at(part);
            if (net.rule.kind == NetKind::key)
                ++key_uses.at(part);
            if (net.rule.kind == NetKind::switch_row) {
                ++row_uses.at(part);
                // A row has a net for each of its terminals.
                EXPECT_EQ(net.rule.from.size(), c.switches[part].has_third_terminal() ? 3U : 2U);
            }
            for (const CellRef& fed : net.feeds)
                EXPECT_TRUE(c.box_of(fed).has_value());
        }
        // Every gap, key and switch row stands on one wire that it cuts or chooses.
        EXPECT_EQ(spot_uses, std::vector<int>(c.spots.size(), 1));
        EXPECT_EQ(key_uses, std::vector<int>(3, 1));
        EXPECT_EQ(row_uses, std::vector<int>(4, 1));
    }
}

TEST(DecoderNets, AJumperOrKeyJoinsTheWiresThatMeetItsEnds) {
    for (int d = 1; d <= 2; ++d) {
        const Circuit& c = *decoder::circuit(d);
        for (const Net& net : c.nets) {
            if (net.rule.kind != NetKind::spot && net.rule.kind != NetKind::key)
                continue;
            SCOPED_TRACE("decoder " + std::to_string(d) + ", " + net.id);
            const Net& from = c.nets[static_cast<std::size_t>(net.rule.from.front())];
            bool horizontal = false;
            int x = 0;
            int y = 0;
            int length = 0;  // from the start of the gap or the pivot to its other end
            if (net.rule.kind == NetKind::spot) {
                const CircuitSpot& spot = c.spots[static_cast<std::size_t>(net.rule.part)];
                horizontal = spot.horizontal;
                x = spot.x;
                y = spot.y;
                length = 40;
            } else {
                const CircuitKey& key = c.keys[static_cast<std::size_t>(net.rule.part)];
                horizontal = !key.vertical;
                x = key.x;
                y = key.y;
                length = key.vertical ? -39 : 39;
            }
            // -1 just before the start (an end mark, the contact at the pivot), 1 just after
            // the other end, 0 elsewhere.
            const auto side = [&](PicturePoint p) {
                if (horizontal ? p.y != y : p.x != x)
                    return 0;
                const int sign = length < 0 ? -1 : 1;
                const int along = (horizontal ? p.x - x : p.y - y) * sign;
                if (along < 0 && along >= -11)
                    return -1;
                if (along >= length * sign && along <= length * sign + 10)
                    return 1;
                return 0;
            };
            const auto meets = [&](const Net& n, int wanted) {
                for (const Polyline& w : n.wires) {
                    if (side(w.front()) == wanted || side(w.back()) == wanted)
                        return true;
                }
                return false;
            };
            EXPECT_TRUE((meets(from, -1) && meets(net, 1)) || (meets(from, 1) && meets(net, -1)));
        }
    }
}

TEST(DecoderNets, TheWiresOfAFirstClockShowTheReceivedSymbolEntering) {
    // Decoder 1, X^3 + X + 1, the worked example's 1001001: r7 = 1 waits at the input and
    // passes Кл1 into the bypass of cell 1 and the buffer; Кл2 is open, so e stays off the
    // input of РС; the cells are empty and read 0, so the КЛС rows of their bits give 0
    // and e is 0.
    decoder::ProgramState state;
    const DecoderSetup setup = admissible(1, 1);
    state.selected_decoder = 1;
    state.selected_polynomial = 1;
    state.selected_code = 74;
    decoder::schems& s = *state.selected();
    for (std::size_t i = 0; i < setup.jumpers.size(); ++i)
        s.jumpers[i].placed = setup.jumpers[i];
    for (std::size_t i = 0; i < 4; ++i)
        s.switches[i].position = setup.switches[i];
    decoder::begin_input(state);
    decoder::load_received(s, {"1", "0", "0", "1", "0", "0", "1"});
    decoder::start_run(s);
    const std::vector<Signal> v = decoder::net_values(state);
    const Circuit& c = s.circuit();
    const auto at = [&](const char* id) { return v[index_of(c, id)]; };
    EXPECT_EQ(at("input"), Signal::one);
    EXPECT_EQ(at("in_k1"), Signal::one);
    EXPECT_EQ(at("bypass_sum2"), Signal::one);  // jumper 4 placed: three cells
    EXPECT_EQ(at("rs_sum1"), Signal::none);     // jumper 5 open
    EXPECT_EQ(at("buffer_in"), Signal::one);
    EXPECT_EQ(at("s2"), Signal::none);  // empty cells carry nothing...
    EXPECT_EQ(at("row1"), Signal::none);
    EXPECT_EQ(at("e"), Signal::zero);  // ...and read 0 in the AND gate
    EXPECT_EQ(at("e_k2"), Signal::none);
    EXPECT_EQ(at("sum2"), Signal::one);
    EXPECT_EQ(at("out"), Signal::none);  // Кл3 open
    EXPECT_EQ(at("control"), Signal::zero);
    EXPECT_EQ(at("lamp"), Signal::zero);
    // A prediction sees the symbol waiting and the cells, nothing the clock makes of them.
    const std::vector<Signal> honest = state_before_clock(c.nets, v);
    EXPECT_EQ(honest[index_of(c, "input")], Signal::one);
    EXPECT_EQ(honest[index_of(c, "in_k1")], Signal::none);
    EXPECT_EQ(honest[index_of(c, "sum2")], Signal::none);
    EXPECT_EQ(honest[index_of(c, "one")], Signal::one);
}

}  // namespace
