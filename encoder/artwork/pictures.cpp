// SPDX-License-Identifier: MIT
#include "encoder/artwork/pictures.h"

#include <QColor>
#include <QCoreApplication>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "common/artwork/legend.h"
#include "common/artwork/sketch.h"
#include "encoder/artwork/shapes.h"
#include "encoder/model/accessible_texts.h"
#include "encoder/model/circuit.h"

namespace encoder {

namespace {

using artwork::Align;
using artwork::Box;
using artwork::Dir;
using artwork::Point;
using artwork::Sketch;
using artwork::Weight;

constexpr int adder_radius = 12;

constexpr artwork::SketchStyle sketch_style = {
    key_shape,
    jumper_shape,
    platform::clNavy,  // outline of cells and adders
    3,                 // junction dot radius
    adder_radius,
    adder_radius - 5,     // half length of the adder's "+"
    8,                    // arrow head depth
    2,                    // rows of the arrow's one-pixel tip
    {6, 3, true, false},  // frames in the dashes of the dashed pen, over the wires
};

// A register cell around the box of its field: the field stands in its middle. Its wires
// meet it at the row y = field top + 12.
struct Cell {
    Box box;
    int cx;  // middle column
    int cy;  // the row its wires use
    int left() const { return box.left; }
    int right() const { return box.right; }  // first pixel right of the cell
    int top() const { return box.top; }
    int bottom() const { return box.bottom; }  // first pixel below the cell
};

Cell cell_around(const PictureBox& field) {
    Cell c{};
    c.box = Box{field.left - 9, field.top - 5, field.right + 9, field.bottom + 5};
    c.cx = field.left + (field.right - field.left) / 2;
    c.cy = field.top + 12;
    return c;
}

// A modulo-2 adder around (cx, cy) and the first pixels outside its circle.
struct Adder {
    int cx;
    int cy;
    Point centre() const { return {cx, cy}; }
    int left() const { return cx - adder_radius - 1; }
    int right() const { return cx + adder_radius + 1; }
    int top() const { return cy - adder_radius - 1; }
    int bottom() const { return cy + adder_radius + 1; }
};

// A silver strip behind a row of fields (an entry row or the code word), from the box of
// the first to that of the last.
void field_row(Sketch& sk, const PictureBox& first, const PictureBox& last) {
    sk.cell({first.left - 4, first.top - 4, last.right + 4, first.bottom + 4});
}

// The wire of every feedback line runs this far above the top of its jumper gaps.
constexpr int feedback_rise = 28;
// The output arrow ends here, at the right edge of the picture.
constexpr int output_arrow_tip = 792;
// Parallel inputs rise from this row.
constexpr int parallel_input_row = 396;
// The top of the legend of an English picture, in the strip under the step buttons.
constexpr int legend_top = 510;

// Four register cells from left to right.
struct Cells {
    Cell cell[4];
    const Cell& operator[](int i) const { return cell[i]; }
    const Cell* begin() const { return cell; }
    const Cell* end() const { return cell + 4; }
};

// The box of a cell of the circuit: where its field stands.
PictureBox box(const Circuit& c, CellGroup group, int index) {
    return *c.box_of({group, index});
}

// The four cells of a register of the circuit, from the left.
Cells cells_of(const Circuit& c, CellGroup group) {
    const int first = group == CellGroup::check ? 1 : 0;
    Cells cells{};
    for (int i = 0; i < 4; ++i)
        cells.cell[i] = cell_around(box(c, group, first + i));
    return cells;
}

// The circuit's gaps, spot 0 first, numbered as the circuit's jumpers are.
struct Gaps {
    std::vector<jumper> gap;
    const jumper& operator[](int i) const { return gap[static_cast<std::size_t>(i)]; }
};

Gaps gaps(const Circuit& c) {
    Gaps j;
    for (const CircuitSpot& spot : c.spots)
        j.gap.push_back(spot.gap());
    return j;
}

// Key i of the circuit as the picture shows it.
kluch key(const Circuit& c, int i) {
    return c.keys[static_cast<std::size_t>(i)].place.at_start();
}

QString key_name(int i) {
    return QStringLiteral("Кл%1").arg(i + 1);
}

// Contacts of key i with its label beside the blade, where neither position of the blade
// reaches: below a horizontal key, right of a vertical one.
void key_with_label(Sketch& sk, const Circuit& c, int i) {
    const kluch k = key(c, i);
    const Point at = k.vertical == 1 ? Point{k.x + 8, k.y - 30} : Point{k.x + 8, k.y + 7};
    sk.key_contacts(k);
    sk.text(at, key_name(i), artwork::contact_colour, 12, Weight::bold);
}

// A feedback drop: from the feedback line at `top` down through spot j to `to` (the top of
// an adder or a corner towards a register input).
void drop(Sketch& sk, const jumper& j, int top, Point to) {
    sk.wire({{j.x, top}, sk.before_gap(j)});
    sk.gap_marks(j);
    sk.wire({sk.after_gap(j), to});
}

// A horizontal run through spot j: from `from` to the gap and from the gap to `to`.
void through(Sketch& sk, const jumper& j, Point from, Point to) {
    sk.wire({from, sk.before_gap(j)});
    sk.gap_marks(j);
    sk.wire({sk.after_gap(j), to});
}

void into_adder_from_top(Sketch& sk, const Adder& a) {
    sk.arrow({a.cx, a.top()}, Dir::down);
}

void cells_and_frame(Sketch& sk, const Cells& cells) {
    for (const Cell& c : cells)
        sk.cell(c.box);
}

// The words on the pictures are in the language of the run; the names of the parts (РПС,
// РИС, Кл1...) are the same in every language, as the help writes them.
QString information_symbols() {
    return QCoreApplication::translate("artwork::Circuit", "Информационные символы");
}

void code_word_row(Sketch& sk, const Circuit& c) {
    const PictureBox first = box(c, CellGroup::code, 0);
    const PictureBox last = box(c, CellGroup::code, 6);
    field_row(sk, first, last);
    const int mid = (first.left + last.right) / 2;
    sk.text({mid, first.top - 22},
            QCoreApplication::translate("artwork::Circuit", "Кодовая комбинация"), platform::clNavy,
            12, Weight::normal, Align::centre);
}

void output_arrow(Sketch& sk, Point from) {
    sk.wire({from, {output_arrow_tip, from.y}});
    sk.arrow({output_arrow_tip, from.y}, Dir::right);
    sk.text({output_arrow_tip, from.y + 6},
            QCoreApplication::translate("artwork::Circuit", "Выход"), platform::clNavy, 12,
            Weight::normal, Align::right);
}

// Two keys to one output: the upper key's closed end runs right to `x`, down to the lower
// key's row, where the lower key's closed end joins it and the output arrow leaves.
void two_keys_to_output(Sketch& sk, const kluch& upper, const kluch& lower, int x) {
    const Point u = sk.key_end_side(upper);
    const Point l = sk.key_end_side(lower);
    sk.wire({u, {x, u.y}, {x, l.y}});
    sk.wire({l, {x, l.y}});
    sk.dot({x, l.y});
    output_arrow(sk, {x, l.y});
}

void register_label(Sketch& sk, Point at, const char* name) {
    sk.text(at, QString::fromUtf8(name), platform::clPurple, 14, Weight::bold);
}

Box frame_around(const Cell& first, const Cell& last, int left_extra, int top_extra) {
    return Box{first.left() - left_extra, first.top() - top_extra, last.right() + 10,
               first.bottom() + 11};
}

// A parallel input rising from below into the bottom of a cell.
void parallel_input(Sketch& sk, const Cell& c, int from_y) {
    sk.wire({{c.cx, from_y}, {c.cx, c.bottom()}});
    sk.arrow({c.cx, c.bottom()}, Dir::up);
}

// --- Scheme 1: encoder type 1, parallel input ---------------------------------------------
//
// The РПС divides by g(x): the output of cell 4 is fed back through Кл1 along the top and
// drops through spots 0..3 into cell 1 and adders 1..3. The РИС is loaded in parallel from
// below; cells 2..4 also load the РПС cells above them. Кл2 passes the information
// symbols, then Кл3 the check symbols, to the output.
void draw_scheme1(Sketch& sk, const Circuit& c) {
    const Gaps j = gaps(c);
    const kluch k1 = key(c, 0);
    const kluch k2 = key(c, 1);
    const kluch k3 = key(c, 2);
    const auto rps = cells_of(c, CellGroup::check);
    const auto ris = cells_of(c, CellGroup::info);
    const int row = rps[0].cy;
    const int top = j[0].y - feedback_rise;
    const Adder a[3] = {{j[1].x, row}, {j[2].x, row}, {j[3].x, row}};

    // РПС with its adders.
    cells_and_frame(sk, rps);
    for (const Adder& ad : a)
        sk.adder(ad.centre());
    through(sk, j[4], {rps[0].right(), j[4].y}, {a[0].left(), j[4].y});
    sk.arrow({a[0].left(), j[4].y}, Dir::right);
    for (int i = 0; i < 3; ++i) {
        sk.wire({{a[i].right(), row}, {rps[i + 1].left(), row}});
        sk.arrow({rps[i + 1].left() - 1, row}, Dir::right);
        sk.wire(
            {{rps[i + 1].right(), row}, {i < 2 ? a[i + 1].left() : sk.key_pivot_side(k3).x, row}});
        if (i < 2)
            sk.arrow({a[i + 1].left(), row}, Dir::right);
    }

    // Feedback: from the output of cell 4 up through Кл1, along the top, four drops.
    sk.dot({k1.x, row});
    sk.wire({{k1.x, row}, sk.key_pivot_side(k1)});
    sk.wire({sk.key_end_side(k1), {k1.x, top}, {j[0].x, top}});
    for (int i = 1; i <= 3; ++i) {
        sk.dot({j[i].x, top});
        drop(sk, j[i], top, {a[i - 1].cx, a[i - 1].top()});
        into_adder_from_top(sk, a[i - 1]);
    }
    drop(sk, j[0], top, {j[0].x, row});
    sk.wire({{j[0].x, row}, {rps[0].left(), row}});
    sk.arrow({rps[0].left() - 1, row}, Dir::right);
    key_with_label(sk, c, 0);

    // РИС: cell 1 from below, on to cell 2 through spot 6 and up to adder 1 through spot 5.
    cells_and_frame(sk, ris);
    const int ris_row = ris[0].cy;
    parallel_input(sk, ris[0], parallel_input_row);
    through(sk, j[6], {ris[0].right(), j[6].y}, {ris[1].left(), j[6].y});
    sk.arrow({ris[1].left() - 1, j[6].y}, Dir::right);
    sk.dot({j[5].x, j[6].y});
    sk.wire({{j[5].x, j[6].y}, sk.after_gap(j[5])});
    sk.gap_marks(j[5]);
    sk.wire({sk.before_gap(j[5]), {j[5].x, j[4].y}});
    sk.dot({j[5].x, j[4].y});
    for (int i = 1; i < 3; ++i) {
        sk.wire({{ris[i].right(), ris_row}, {ris[i + 1].left(), ris_row}});
        sk.arrow({ris[i + 1].left() - 1, ris_row}, Dir::right);
    }
    sk.wire({{ris[3].right(), ris_row}, sk.key_pivot_side(k2)});

    // Inputs of РИС cells 2..4, each with a branch up into the РПС cell above it.
    for (int i = 1; i < 4; ++i) {
        const Cell& lower = ris[i];
        const Cell& upper = rps[i];
        parallel_input(sk, lower, parallel_input_row);
        const int branch_y = lower.bottom() + 22;
        const int side = lower.cx - 30;
        const int up_y = upper.bottom() + 18;
        sk.dot({lower.cx, branch_y});
        sk.wire({{lower.cx, branch_y},
                 {side, branch_y},
                 {side, up_y},
                 {upper.cx, up_y},
                 {upper.cx, upper.bottom()}});
        sk.arrow({upper.cx, upper.bottom()}, Dir::up);
    }

    // Outputs: Кл3 passes the РПС, Кл2 the РИС.
    key_with_label(sk, c, 2);
    key_with_label(sk, c, 1);
    two_keys_to_output(sk, k3, k2, 745);

    sk.frame(frame_around(rps[0], rps[3], 14, 14));
    register_label(sk, {rps[0].left() - 14, rps[0].top() - 32}, "РПС");
    // The РИС frame takes in spot 5, so that it crosses the wire below the gap, not in it.
    const int ris_frame_top = std::min(ris[0].top() - 12, j[5].y - 12);
    sk.frame(frame_around(ris[0], ris[3], 14, ris[0].top() - ris_frame_top));
    register_label(sk, {ris[0].left() - 14, ris_frame_top - 18}, "РИС");
    sk.text({(ris[0].cx + ris[3].cx) / 2, parallel_input_row + 8}, information_symbols(),
            platform::clNavy, 12, Weight::normal, Align::centre);
    code_word_row(sk, c);
}

// --- Scheme 2: encoder type 1, serial input -------------------------------------------------
//
// The symbols come down the input bus. Through spot 4 (or 6, past cell 1) they enter the
// РПС, which divides with feedback through Кл1; through spot 7 (or 9, past delay cell 1)
// they enter the delay register, whose output Кл2 passes to the output after r clocks. Кл3
// passes the check symbols.
void draw_scheme2(Sketch& sk, const Circuit& c) {
    const Gaps j = gaps(c);
    const kluch k1 = key(c, 0);
    const kluch k2 = key(c, 1);
    const kluch k3 = key(c, 2);
    const auto rps = cells_of(c, CellGroup::check);
    const auto delay = cells_of(c, CellGroup::delay);
    const int row = rps[0].cy;
    const int top = std::min(j[0].y, j[2].y) - feedback_rise;
    const Adder a[4] = {{j[0].x, row}, {j[1].x, row}, {j[2].x, row}, {j[3].x, row}};

    // Entry row and input bus.
    const PictureBox entry_first = box(c, CellGroup::info, 0);
    const PictureBox entry_last = box(c, CellGroup::info, 3);
    field_row(sk, entry_first, entry_last);
    const int bus = 44;
    const int entry_bottom = entry_first.bottom + 4;
    sk.wire({{bus, entry_bottom}, {bus, j[9].y}});
    sk.arrow({bus, entry_bottom + 26}, Dir::down);
    sk.text({entry_last.right + 10, entry_first.top + 6},
            QCoreApplication::translate("artwork::Circuit", "Вход"), platform::clNavy, 12);

    // РПС: adder before every cell.
    cells_and_frame(sk, rps);
    for (const Adder& ad : a)
        sk.adder(ad.centre());
    sk.dot({bus, j[4].y});
    through(sk, j[4], {bus, j[4].y}, {a[0].left(), j[4].y});
    sk.arrow({a[0].left(), j[4].y}, Dir::right);
    for (int i = 0; i < 4; ++i) {
        sk.wire({{a[i].right(), row}, {rps[i].left(), row}});
        sk.arrow({rps[i].left() - 1, row}, Dir::right);
    }
    const int bypass1 = a[1].left() - 14;
    through(sk, j[5], {rps[0].right(), j[5].y}, {a[1].left(), j[5].y});
    sk.arrow({a[1].left(), j[5].y}, Dir::right);
    sk.dot({bus, j[6].y});
    through(sk, j[6], {bus, j[6].y}, {bypass1, j[6].y});
    sk.wire({{bypass1, j[6].y}, {bypass1, j[5].y}});
    sk.dot({bypass1, j[5].y});
    for (int i = 1; i < 3; ++i)
        sk.wire({{rps[i].right(), row}, {a[i + 1].left(), row}});
    for (int i = 1; i < 3; ++i)
        sk.arrow({a[i + 1].left(), row}, Dir::right);
    sk.wire({{rps[3].right(), row}, sk.key_pivot_side(k3)});

    // Feedback through Кл1 along the top into adders 1..4.
    sk.dot({k1.x, row});
    sk.wire({{k1.x, row}, sk.key_pivot_side(k1)});
    sk.wire({sk.key_end_side(k1), {k1.x, top}, {j[0].x, top}});
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            sk.dot({j[i].x, top});
        drop(sk, j[i], top, {a[i].cx, a[i].top()});
        into_adder_from_top(sk, a[i]);
    }
    key_with_label(sk, c, 0);

    // Delay register.
    cells_and_frame(sk, delay);
    const int drow = delay[0].cy;
    const int bypass2 = delay[1].left() - 50;
    sk.dot({bus, j[7].y});
    through(sk, j[7], {bus, j[7].y}, {delay[0].left(), j[7].y});
    sk.arrow({delay[0].left() - 1, j[7].y}, Dir::right);
    through(sk, j[8], {delay[0].right(), j[8].y}, {delay[1].left(), j[8].y});
    sk.arrow({delay[1].left() - 1, j[8].y}, Dir::right);
    through(sk, j[9], {bus, j[9].y}, {bypass2, j[9].y});
    sk.wire({{bypass2, j[9].y}, {bypass2, j[8].y}});
    sk.dot({bypass2, j[8].y});
    for (int i = 1; i < 3; ++i) {
        sk.wire({{delay[i].right(), drow}, {delay[i + 1].left(), drow}});
        sk.arrow({delay[i + 1].left() - 1, drow}, Dir::right);
    }
    sk.wire({{delay[3].right(), k2.y}, sk.key_pivot_side(k2)});
    sk.text({(delay[2].left() + delay[3].right()) / 2, delay[0].bottom() + 8},
            QCoreApplication::translate("artwork::Circuit", "Регистр задержки"), platform::clNavy,
            12, Weight::normal, Align::centre);

    key_with_label(sk, c, 2);
    key_with_label(sk, c, 1);
    two_keys_to_output(sk, k3, k2, 762);

    sk.frame(Box{a[0].left() - 10, rps[0].top() - 12, rps[3].right() + 10, rps[0].bottom() + 11});
    register_label(sk, {a[0].cx + 22, rps[0].top() - 30}, "РПС");
    code_word_row(sk, c);
}

// --- Schemes 3 and 4: encoder type 2 -----------------------------------------------------
//
// The РПС of scheme 1, but its feedback is the modulo-2 sum, in the adder at the top right,
// of the РПС output and the information symbol; the sum passes Кл2 into the feedback line.
// Кл1 passes the information symbols, Кл3 the check symbols, to the output.
struct Type2Register {
    Cells rps;
    Adder a[3];
    Adder top_adder;
};

Type2Register draw_type2_register(Sketch& sk, const Circuit& c) {
    const Gaps j = gaps(c);
    const kluch k2 = key(c, 1);
    const kluch k3 = key(c, 2);
    Type2Register r{cells_of(c, CellGroup::check), {}, {}};
    const int row = r.rps[0].cy;
    for (int i = 0; i < 3; ++i)
        r.a[i] = Adder{j[i + 1].x, row};
    const int top = k2.y;
    r.top_adder = Adder{sk.key_end_side(k2).x + 40, top};

    cells_and_frame(sk, r.rps);
    for (const Adder& ad : r.a)
        sk.adder(ad.centre());
    sk.adder(r.top_adder.centre());
    through(sk, j[4], {r.rps[0].right(), j[4].y}, {r.a[0].left(), j[4].y});
    sk.arrow({r.a[0].left(), j[4].y}, Dir::right);
    for (int i = 0; i < 3; ++i) {
        sk.wire({{r.a[i].right(), row}, {r.rps[i + 1].left(), row}});
        sk.arrow({r.rps[i + 1].left() - 1, row}, Dir::right);
        if (i < 2) {
            sk.wire({{r.rps[i + 1].right(), row}, {r.a[i + 1].left(), row}});
            sk.arrow({r.a[i + 1].left(), row}, Dir::right);
        }
    }
    // The РПС output runs to Кл3 and up into the top adder.
    sk.wire({{r.rps[3].right(), k3.y}, sk.key_pivot_side(k3)});
    sk.dot({r.top_adder.cx, k3.y});
    sk.wire({{r.top_adder.cx, k3.y}, {r.top_adder.cx, r.top_adder.bottom()}});
    sk.arrow({r.top_adder.cx, r.top_adder.bottom()}, Dir::up);
    // The sum through Кл2 into the feedback line, which drops into cell 1 and adders 1..3.
    sk.wire({{r.top_adder.left(), top}, sk.key_end_side(k2)});
    sk.wire({sk.key_pivot_side(k2), {j[0].x, top}});
    for (int i = 1; i <= 3; ++i) {
        sk.dot({j[i].x, top});
        drop(sk, j[i], top, {r.a[i - 1].cx, r.a[i - 1].top()});
        into_adder_from_top(sk, r.a[i - 1]);
    }
    drop(sk, j[0], top, {j[0].x, row});
    sk.wire({{j[0].x, row}, {r.rps[0].left(), row}});
    sk.arrow({r.rps[0].left() - 1, row}, Dir::right);
    key_with_label(sk, c, 1);
    key_with_label(sk, c, 2);

    sk.frame(frame_around(r.rps[0], r.rps[3], 14, 14));
    register_label(sk, {r.rps[0].left() - 14, r.rps[0].top() - 32}, "РПС");
    return r;
}

// The information symbol at (x, k1.y) joins the top adder from its right side: up at x to
// the adder's row, then left into the adder.
void info_into_top_adder(Sketch& sk, const Adder& top_adder, int x, int from_y) {
    sk.dot({x, from_y});
    sk.wire({{x, from_y}, {x, top_adder.cy}, {top_adder.right(), top_adder.cy}});
    sk.arrow({top_adder.right(), top_adder.cy}, Dir::left);
}

void draw_scheme3(Sketch& sk, const Circuit& c) {
    const Gaps j = gaps(c);
    const kluch k1 = key(c, 0);
    const kluch k3 = key(c, 2);
    const Type2Register r = draw_type2_register(sk, c);

    // РИС, loaded in parallel from below; cell 1 reaches cell 2 through spot 5.
    const auto ris = cells_of(c, CellGroup::info);
    cells_and_frame(sk, ris);
    const int ris_row = ris[0].cy;
    for (const Cell& cell : ris)
        parallel_input(sk, cell, parallel_input_row);
    through(sk, j[5], {ris[0].right(), j[5].y}, {ris[1].left(), j[5].y});
    sk.arrow({ris[1].left() - 1, j[5].y}, Dir::right);
    for (int i = 1; i < 3; ++i) {
        sk.wire({{ris[i].right(), ris_row}, {ris[i + 1].left(), ris_row}});
        sk.arrow({ris[i + 1].left() - 1, ris_row}, Dir::right);
    }
    sk.wire({{ris[3].right(), k1.y}, sk.key_pivot_side(k1)});
    info_into_top_adder(sk, r.top_adder, r.top_adder.cx + 40, k1.y);
    key_with_label(sk, c, 0);
    two_keys_to_output(sk, k3, k1, 750);

    sk.frame(frame_around(ris[0], ris[3], 14, 12));
    register_label(sk, {ris[0].left() - 14, ris[0].top() - 30}, "РИС");
    sk.text({(ris[0].cx + ris[3].cx) / 2, parallel_input_row + 8}, information_symbols(),
            platform::clNavy, 12, Weight::normal, Align::centre);
    code_word_row(sk, c);
}

void draw_scheme4(Sketch& sk, const Circuit& c) {
    const kluch k1 = key(c, 0);
    const kluch k3 = key(c, 2);
    const Type2Register r = draw_type2_register(sk, c);

    // The serial input line starts right of its entry row and runs to Кл1.
    const PictureBox first = box(c, CellGroup::info, 0);
    const PictureBox last = box(c, CellGroup::info, 3);
    field_row(sk, first, last);
    const int start = last.right + 4;
    sk.wire({{start, k1.y}, sk.key_pivot_side(k1)});
    sk.arrow({start + 16, k1.y}, Dir::right);
    sk.text({(first.left + last.right) / 2, first.top + 34}, information_symbols(),
            platform::clNavy, 12, Weight::normal, Align::centre);
    info_into_top_adder(sk, r.top_adder, r.top_adder.cx + 40, k1.y);
    key_with_label(sk, c, 0);
    two_keys_to_output(sk, k3, k1, 758);
    code_word_row(sk, c);
}

// --- Schemes 5 and 6: encoder type 3 -------------------------------------------------------
//
// One shift register towards the output. The outputs of the cells are tapped through spots
// 0..3 into a chain of adders along the top; their sum is the register's next input.
struct Type3Register {
    Cells cells;
    int chain_end_x;  // where the adder chain's sum leaves to the left
    int chain_y;
};

Type3Register draw_type3_register(Sketch& sk, const Circuit& circuit_of, int chain_y, int sum_x) {
    const Gaps j = gaps(circuit_of);
    Type3Register r{cells_of(circuit_of, CellGroup::check), sum_x, chain_y};
    const auto& c = r.cells;
    const int row = j[5].y;
    cells_and_frame(sk, c);
    const Adder a[3] = {{j[0].x, chain_y}, {j[1].x, chain_y}, {j[2].x, chain_y}};
    for (const Adder& ad : a)
        sk.adder(ad.centre());

    // Cell 1 to cell 2 through spot 5, cells 2..4 directly, cell 4 to the output.
    through(sk, j[5], {c[0].right(), row}, {c[1].left(), row});
    sk.arrow({c[1].left() - 1, row}, Dir::right);
    for (int i = 1; i < 3; ++i) {
        sk.wire({{c[i].right(), c[i].cy}, {c[i + 1].left(), c[i].cy}});
        sk.arrow({c[i + 1].left() - 1, c[i].cy}, Dir::right);
    }
    const int out_y = c[3].cy;
    sk.dot({j[3].x, out_y});
    output_arrow(sk, {c[3].right(), out_y});

    // Taps: the output of cell n up through spot n-1.
    const int tap_y[4] = {row, c[1].cy, c[2].cy, out_y};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            sk.dot({j[i].x, tap_y[i]});
        sk.wire({{j[i].x, tap_y[i]}, sk.after_gap(j[i])});
        sk.gap_marks(j[i]);
    }
    sk.dot({j[0].x, row});
    for (int i = 0; i < 3; ++i) {
        sk.wire({sk.before_gap(j[i]), {a[i].cx, a[i].bottom()}});
        sk.arrow({a[i].cx, a[i].bottom()}, Dir::up);
    }
    // Cell 4 joins cell 3 at the right-hand adder; the sums run left along the chain.
    sk.wire({sk.before_gap(j[3]), {j[3].x, chain_y}, {a[2].right(), chain_y}});
    sk.arrow({a[2].right(), chain_y}, Dir::left);
    for (int i = 2; i > 0; --i) {
        sk.wire({{a[i].left(), chain_y}, {a[i - 1].right(), chain_y}});
        sk.arrow({a[i - 1].right(), chain_y}, Dir::left);
    }
    sk.wire({{a[0].left(), chain_y}, {sum_x, chain_y}});
    return r;
}

// Spots 4 and 6 from the register input node at x: into cell 1, and past cell 1 into the
// wire before cell 2.
void register_inputs(Sketch& sk, const Circuit& circuit_of, const Type3Register& r, int node_x) {
    const Gaps j = gaps(circuit_of);
    const auto& c = r.cells;
    sk.dot({node_x, j[4].y});
    through(sk, j[4], {node_x, j[4].y}, {c[0].left(), j[4].y});
    sk.arrow({c[0].left() - 1, j[4].y}, Dir::right);
    sk.wire({{node_x, j[4].y}, {node_x, j[6].y}});
    const int bypass = c[1].left() - 30;
    through(sk, j[6], {node_x, j[6].y}, {bypass, j[6].y});
    sk.wire({{bypass, j[6].y}, {bypass, j[5].y}});
    sk.dot({bypass, j[5].y});
}

void draw_scheme5(Sketch& sk, const Circuit& c) {
    const kluch k1 = key(c, 0);
    const Type3Register r = draw_type3_register(sk, c, 100, k1.x);
    // The sum comes down through Кл1 onto the input bus.
    sk.wire({{k1.x, r.chain_y}, sk.key_end_side(k1)});
    sk.wire({sk.key_pivot_side(k1), {k1.x, c.spots[4].y}});
    register_inputs(sk, c, r, k1.x);
    key_with_label(sk, c, 0);
    for (const Cell& cell : r.cells)
        parallel_input(sk, cell, cell.bottom() + 60);
    sk.text({(r.cells[0].cx + r.cells[3].cx) / 2, r.cells[0].bottom() + 68}, information_symbols(),
            platform::clNavy, 12, Weight::normal, Align::centre);
    code_word_row(sk, c);
}

void draw_scheme6(Sketch& sk, const Circuit& c) {
    const kluch k1 = key(c, 0);
    const kluch k2 = key(c, 1);
    const Type3Register r = draw_type3_register(sk, c, 150, k2.x);
    const int node_x = k2.x;
    // The adder chain's sum comes down through Кл2 onto the register input node.
    sk.wire({{k2.x, r.chain_y}, sk.key_end_side(k2)});
    sk.wire({sk.key_pivot_side(k2), {node_x, c.spots[4].y}});
    // The serial input: from its entry row down and through Кл1 onto the same node.
    const PictureBox first = box(c, CellGroup::info, 0);
    const PictureBox last = box(c, CellGroup::info, 3);
    field_row(sk, first, last);
    const int down_x = sk.key_pivot_side(k1).x - 14;
    const int entry_bottom = first.bottom + 4;
    sk.wire({{down_x, entry_bottom}, {down_x, k1.y}, sk.key_pivot_side(k1)});
    sk.arrow({sk.key_pivot_side(k1).x, k1.y}, Dir::right);
    sk.text({first.left - 4, first.top - 22},
            QCoreApplication::translate("artwork::Circuit", "Вход"), platform::clNavy, 12);
    sk.wire({sk.key_end_side(k1), {node_x, k1.y}});
    register_inputs(sk, c, r, node_x);
    key_with_label(sk, c, 0);
    key_with_label(sk, c, 1);
    code_word_row(sk, c);
}

}  // namespace

platform::Canvas make_scheme_picture(int scheme_no, const artwork::Rendering& rendering) {
    platform::Canvas canvas(picture_width, picture_height, platform::clAqua, rendering.scale);
    const Circuit* c = circuit(scheme_no);
    if (c == nullptr)
        return canvas;
    // The strokes of each picture, in the circuit's order.
    using Drawing = void (*)(Sketch&, const Circuit&);
    static const Drawing drawings[] = {draw_scheme1, draw_scheme2, draw_scheme3,
                                       draw_scheme4, draw_scheme5, draw_scheme6};
    Sketch sk(canvas, sketch_style, rendering.labels);
    drawings[scheme_no - 1](sk, *c);
    // The strip under the step buttons is empty on every circuit.
    if (rendering.legend) {
        const QStringList lines =
            artwork::legend_lines(named_parts(scheme_no), static_cast<int>(c->keys.size()));
        for (qsizetype i = 0; i < lines.size(); ++i)
            sk.text({12, legend_top + 14 * static_cast<int>(i)}, lines[i], platform::clNavy, 11);
    }
    sk.finish();
    // Leave the pen as a fresh canvas has it, so the primitives start from a known state.
    canvas.set_pen_colour(platform::clBlack);
    canvas.set_pen_width(1);
    canvas.set_pen_style(platform::PenStyle::solid);
    canvas.set_brush_colour(platform::clWhite);
    canvas.move_to(0, 0);
    return canvas;
}

platform::Canvas make_splash_picture(double scale) {
    return artwork::make_splash_picture(
        QCoreApplication::translate("artwork::Splash", "КОДЕРЫ ПЦК"), scale);
}

QImage make_icon_image(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    // An aqua tile: a register cell feeding a modulo-2 adder, and below them an open key.
    const QColor navy(0, 0, 128);
    p.setPen(QPen(navy, 1.5));
    p.setBrush(QColor(0, 255, 255));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(QRectF(4, 5, 10, 11));
    p.drawLine(QPointF(14, 10.5), QPointF(18, 10.5));
    p.drawEllipse(QPointF(23, 10.5), 5, 5);
    p.drawLine(QPointF(20, 10.5), QPointF(26, 10.5));
    p.drawLine(QPointF(23, 7.5), QPointF(23, 13.5));
    const QColor red(255, 0, 0);
    p.setPen(QPen(red, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7, 24), 2, 2);
    p.drawEllipse(QPointF(25, 24), 2, 2);
    p.setPen(QPen(red, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 24), QPointF(20, 18.5));
    p.end();
    return image;
}

}  // namespace encoder
