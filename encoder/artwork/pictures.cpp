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

// The output arrow at the right edge of the picture, on the row of `from`.
void output_arrow_head(Sketch& sk, Point from) {
    sk.arrow({output_arrow_tip, from.y}, Dir::right);
    sk.text({output_arrow_tip, from.y + 6},
            QCoreApplication::translate("artwork::Circuit", "Выход"), platform::clNavy, 12,
            Weight::normal, Align::right);
}

// Where the paths of two keys join and the output leaves: the junction and the arrow.
void output_from_join(Sketch& sk, Point join) {
    sk.dot(join);
    output_arrow_head(sk, join);
}

// The head of an input rising from below into the bottom of a cell.
void input_arrow_up(Sketch& sk, const Cell& c) {
    sk.arrow({c.cx, c.bottom()}, Dir::up);
}

void register_label(Sketch& sk, Point at, const char* name) {
    sk.text(at, QString::fromUtf8(name), platform::clPurple, 14, Weight::bold);
}

Box frame_around(const Cell& first, const Cell& last, int left_extra, int top_extra) {
    return Box{first.left() - left_extra, first.top() - top_extra, last.right() + 10,
               first.bottom() + 11};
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
    const auto rps = cells_of(c, CellGroup::check);
    const auto ris = cells_of(c, CellGroup::info);
    const int row = rps[0].cy;
    const int top = j[0].y - feedback_rise;
    const Adder a[3] = {{j[1].x, row}, {j[2].x, row}, {j[3].x, row}};

    sk.nets(c.nets);
    // РПС with its adders.
    cells_and_frame(sk, rps);
    for (const Adder& ad : a)
        sk.adder(ad.centre());
    sk.gap_marks(j[4]);
    sk.arrow({a[0].left(), j[4].y}, Dir::right);
    for (int i = 0; i < 3; ++i) {
        sk.arrow({rps[i + 1].left() - 1, row}, Dir::right);
        if (i < 2)
            sk.arrow({a[i + 1].left(), row}, Dir::right);
    }

    // Feedback: from the output of cell 4 up through Кл1, along the top, four drops.
    sk.dot({k1.x, row});
    for (int i = 1; i <= 3; ++i) {
        sk.dot({j[i].x, top});
        sk.gap_marks(j[i]);
        into_adder_from_top(sk, a[i - 1]);
    }
    sk.gap_marks(j[0]);
    sk.arrow({rps[0].left() - 1, row}, Dir::right);
    key_with_label(sk, c, 0);

    // РИС: cell 1 from below, on to cell 2 through spot 6 and up to adder 1 through spot 5.
    cells_and_frame(sk, ris);
    const int ris_row = ris[0].cy;
    input_arrow_up(sk, ris[0]);
    sk.gap_marks(j[6]);
    sk.arrow({ris[1].left() - 1, j[6].y}, Dir::right);
    sk.dot({j[5].x, j[6].y});
    sk.gap_marks(j[5]);
    sk.dot({j[5].x, j[4].y});
    for (int i = 1; i < 3; ++i)
        sk.arrow({ris[i + 1].left() - 1, ris_row}, Dir::right);

    // Inputs of РИС cells 2..4, each with a branch up into the РПС cell above it.
    for (int i = 1; i < 4; ++i) {
        input_arrow_up(sk, ris[i]);
        sk.dot({ris[i].cx, ris[i].bottom() + 22});
        input_arrow_up(sk, rps[i]);
    }

    // Outputs: Кл3 passes the РПС, Кл2 the РИС.
    key_with_label(sk, c, 2);
    key_with_label(sk, c, 1);
    output_from_join(sk, {745, sk.key_end_side(k2).y});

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
    const auto rps = cells_of(c, CellGroup::check);
    const auto delay = cells_of(c, CellGroup::delay);
    const int row = rps[0].cy;
    const int top = std::min(j[0].y, j[2].y) - feedback_rise;
    const Adder a[4] = {{j[0].x, row}, {j[1].x, row}, {j[2].x, row}, {j[3].x, row}};

    sk.nets(c.nets);
    // Entry row and input bus.
    const PictureBox entry_first = box(c, CellGroup::info, 0);
    const PictureBox entry_last = box(c, CellGroup::info, 3);
    field_row(sk, entry_first, entry_last);
    const int bus = 44;
    sk.arrow({bus, entry_first.bottom + 4 + 26}, Dir::down);
    sk.text({entry_last.right + 10, entry_first.top + 6},
            QCoreApplication::translate("artwork::Circuit", "Вход"), platform::clNavy, 12);

    // РПС: adder before every cell.
    cells_and_frame(sk, rps);
    for (const Adder& ad : a)
        sk.adder(ad.centre());
    sk.dot({bus, j[4].y});
    sk.gap_marks(j[4]);
    sk.arrow({a[0].left(), j[4].y}, Dir::right);
    for (int i = 0; i < 4; ++i)
        sk.arrow({rps[i].left() - 1, row}, Dir::right);
    sk.gap_marks(j[5]);
    sk.arrow({a[1].left(), j[5].y}, Dir::right);
    sk.dot({bus, j[6].y});
    sk.gap_marks(j[6]);
    sk.dot({a[1].left() - 14, j[5].y});
    for (int i = 1; i < 3; ++i)
        sk.arrow({a[i + 1].left(), row}, Dir::right);

    // Feedback through Кл1 along the top into adders 1..4.
    sk.dot({k1.x, row});
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            sk.dot({j[i].x, top});
        sk.gap_marks(j[i]);
        into_adder_from_top(sk, a[i]);
    }
    key_with_label(sk, c, 0);

    // Delay register.
    cells_and_frame(sk, delay);
    const int drow = delay[0].cy;
    sk.dot({bus, j[7].y});
    sk.gap_marks(j[7]);
    sk.arrow({delay[0].left() - 1, j[7].y}, Dir::right);
    sk.gap_marks(j[8]);
    sk.arrow({delay[1].left() - 1, j[8].y}, Dir::right);
    sk.gap_marks(j[9]);
    sk.dot({delay[1].left() - 50, j[8].y});
    for (int i = 1; i < 3; ++i)
        sk.arrow({delay[i + 1].left() - 1, drow}, Dir::right);
    sk.text({(delay[2].left() + delay[3].right()) / 2, delay[0].bottom() + 8},
            QCoreApplication::translate("artwork::Circuit", "Регистр задержки"), platform::clNavy,
            12, Weight::normal, Align::centre);

    key_with_label(sk, c, 2);
    key_with_label(sk, c, 1);
    output_from_join(sk, {762, sk.key_end_side(k2).y});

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
    sk.gap_marks(j[4]);
    sk.arrow({r.a[0].left(), j[4].y}, Dir::right);
    for (int i = 0; i < 3; ++i) {
        sk.arrow({r.rps[i + 1].left() - 1, row}, Dir::right);
        if (i < 2)
            sk.arrow({r.a[i + 1].left(), row}, Dir::right);
    }
    // The РПС output runs to Кл3 and up into the top adder.
    sk.dot({r.top_adder.cx, k3.y});
    sk.arrow({r.top_adder.cx, r.top_adder.bottom()}, Dir::up);
    // The sum through Кл2 into the feedback line, which drops into cell 1 and adders 1..3.
    for (int i = 1; i <= 3; ++i) {
        sk.dot({j[i].x, top});
        sk.gap_marks(j[i]);
        into_adder_from_top(sk, r.a[i - 1]);
    }
    sk.gap_marks(j[0]);
    sk.arrow({r.rps[0].left() - 1, row}, Dir::right);
    key_with_label(sk, c, 1);
    key_with_label(sk, c, 2);

    sk.frame(frame_around(r.rps[0], r.rps[3], 14, 14));
    register_label(sk, {r.rps[0].left() - 14, r.rps[0].top() - 32}, "РПС");
    return r;
}

// The information symbol at (x, y) joins the top adder from its right side: up at x to the
// adder's row, then left into the adder.
void info_into_top_adder(Sketch& sk, const Adder& top_adder, int x, int y) {
    sk.dot({x, y});
    sk.arrow({top_adder.right(), top_adder.cy}, Dir::left);
}

void draw_scheme3(Sketch& sk, const Circuit& c) {
    const Gaps j = gaps(c);
    const kluch k1 = key(c, 0);
    sk.nets(c.nets);
    const Type2Register r = draw_type2_register(sk, c);

    // РИС, loaded in parallel from below; cell 1 reaches cell 2 through spot 5.
    const auto ris = cells_of(c, CellGroup::info);
    cells_and_frame(sk, ris);
    const int ris_row = ris[0].cy;
    for (const Cell& cell : ris)
        input_arrow_up(sk, cell);
    sk.gap_marks(j[5]);
    sk.arrow({ris[1].left() - 1, j[5].y}, Dir::right);
    for (int i = 1; i < 3; ++i)
        sk.arrow({ris[i + 1].left() - 1, ris_row}, Dir::right);
    info_into_top_adder(sk, r.top_adder, r.top_adder.cx + 40, k1.y);
    key_with_label(sk, c, 0);
    output_from_join(sk, {750, sk.key_end_side(k1).y});

    sk.frame(frame_around(ris[0], ris[3], 14, 12));
    register_label(sk, {ris[0].left() - 14, ris[0].top() - 30}, "РИС");
    sk.text({(ris[0].cx + ris[3].cx) / 2, parallel_input_row + 8}, information_symbols(),
            platform::clNavy, 12, Weight::normal, Align::centre);
    code_word_row(sk, c);
}

void draw_scheme4(Sketch& sk, const Circuit& c) {
    const kluch k1 = key(c, 0);
    sk.nets(c.nets);
    const Type2Register r = draw_type2_register(sk, c);

    // The serial input line starts right of its entry row and runs to Кл1.
    const PictureBox first = box(c, CellGroup::info, 0);
    const PictureBox last = box(c, CellGroup::info, 3);
    field_row(sk, first, last);
    sk.arrow({last.right + 4 + 16, k1.y}, Dir::right);
    sk.text({(first.left + last.right) / 2, first.top + 34}, information_symbols(),
            platform::clNavy, 12, Weight::normal, Align::centre);
    info_into_top_adder(sk, r.top_adder, r.top_adder.cx + 40, k1.y);
    key_with_label(sk, c, 0);
    output_from_join(sk, {758, sk.key_end_side(k1).y});
    code_word_row(sk, c);
}

// --- Schemes 5 and 6: encoder type 3 -------------------------------------------------------
//
// One shift register towards the output. The outputs of the cells are tapped through spots
// 0..3 into a chain of adders along the top; their sum is the register's next input.
Cells draw_type3_register(Sketch& sk, const Circuit& circuit_of, int chain_y) {
    const Gaps j = gaps(circuit_of);
    const Cells c = cells_of(circuit_of, CellGroup::check);
    const int row = j[5].y;
    cells_and_frame(sk, c);
    const Adder a[3] = {{j[0].x, chain_y}, {j[1].x, chain_y}, {j[2].x, chain_y}};
    for (const Adder& ad : a)
        sk.adder(ad.centre());

    // Cell 1 to cell 2 through spot 5, cells 2..4 directly, cell 4 to the output.
    sk.gap_marks(j[5]);
    sk.arrow({c[1].left() - 1, row}, Dir::right);
    for (int i = 1; i < 3; ++i)
        sk.arrow({c[i + 1].left() - 1, c[i].cy}, Dir::right);
    const int out_y = c[3].cy;
    sk.dot({j[3].x, out_y});
    output_arrow_head(sk, {c[3].right(), out_y});

    // Taps: the output of cell n up through spot n-1.
    const int tap_y[4] = {row, c[1].cy, c[2].cy, out_y};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            sk.dot({j[i].x, tap_y[i]});
        sk.gap_marks(j[i]);
    }
    sk.dot({j[0].x, row});
    for (const Adder& ad : a)
        sk.arrow({ad.cx, ad.bottom()}, Dir::up);
    // Cell 4 joins cell 3 at the right-hand adder; the sums run left along the chain.
    sk.arrow({a[2].right(), chain_y}, Dir::left);
    for (int i = 2; i > 0; --i)
        sk.arrow({a[i - 1].right(), chain_y}, Dir::left);
    return c;
}

// Spots 4 and 6 from the register input node at x: into cell 1, and past cell 1 into the
// wire before cell 2.
void register_inputs(Sketch& sk, const Circuit& circuit_of, const Cells& c, int node_x) {
    const Gaps j = gaps(circuit_of);
    sk.dot({node_x, j[4].y});
    sk.gap_marks(j[4]);
    sk.arrow({c[0].left() - 1, j[4].y}, Dir::right);
    sk.gap_marks(j[6]);
    sk.dot({c[1].left() - 30, j[5].y});
}

void draw_scheme5(Sketch& sk, const Circuit& c) {
    const kluch k1 = key(c, 0);
    sk.nets(c.nets);
    const Cells cells = draw_type3_register(sk, c, 100);
    // The sum comes down through Кл1 onto the input bus.
    register_inputs(sk, c, cells, k1.x);
    key_with_label(sk, c, 0);
    for (const Cell& cell : cells)
        input_arrow_up(sk, cell);
    sk.text({(cells[0].cx + cells[3].cx) / 2, cells[0].bottom() + 68}, information_symbols(),
            platform::clNavy, 12, Weight::normal, Align::centre);
    code_word_row(sk, c);
}

void draw_scheme6(Sketch& sk, const Circuit& c) {
    const kluch k1 = key(c, 0);
    const kluch k2 = key(c, 1);
    sk.nets(c.nets);
    const Cells cells = draw_type3_register(sk, c, 150);
    // The adder chain's sum comes down through Кл2 onto the register input node; the serial
    // input comes from its entry row down and through Кл1 onto the same node.
    const PictureBox first = box(c, CellGroup::info, 0);
    const PictureBox last = box(c, CellGroup::info, 3);
    field_row(sk, first, last);
    sk.arrow({sk.key_pivot_side(k1).x, k1.y}, Dir::right);
    sk.text({first.left - 4, first.top - 22},
            QCoreApplication::translate("artwork::Circuit", "Вход"), platform::clNavy, 12);
    register_inputs(sk, c, cells, k2.x);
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
