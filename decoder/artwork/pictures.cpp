// SPDX-License-Identifier: MIT
#include "decoder/artwork/pictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>

#include "common/artwork/legend.h"
#include "common/artwork/sketch.h"
#include "decoder/artwork/primitives.h"
#include "decoder/artwork/shapes.h"
#include "decoder/model/accessible_texts.h"
#include "decoder/model/circuit.h"

namespace decoder {

using platform::Canvas;
using platform::Colour;

namespace {

using artwork::Align;
using artwork::Box;
using artwork::Dir;
using artwork::Point;
using artwork::Sketch;
using artwork::Weight;

constexpr Colour wire_colour = artwork::wire_colour;
constexpr Colour element_outline = platform::clGreen;
constexpr Colour frame_colour = artwork::frame_colour;

constexpr int adder_radius = 9;
// The legend of an English picture: right-aligned above the top wire.
constexpr int legend_right = 790;
constexpr int legend_top = 4;

constexpr artwork::SketchStyle sketch_style = {
    key_shape,
    jumper_shape,
    element_outline,  // outline of cells and adders
    2,                // junction dot radius
    adder_radius,
    adder_radius - 4,     // half length of the adder's "+"
    5,                    // arrow head depth
    1,                    // rows of the arrow's one-pixel tip
    {4, 3, false, true},  // frames in short dashes behind the wires
};

// Key i of the circuit as the sketch draws it: the pivot and the direction of its wire.
kluch key_at(const Circuit& c, int i) {
    return c.keys[static_cast<std::size_t>(i)].at_start();
}

// The circuit's gaps, spot 0 first, numbered as the circuit's jumpers are.
std::vector<jumper> gaps(const Circuit& c) {
    std::vector<jumper> j;
    for (const CircuitSpot& spot : c.spots)
        j.push_back(spot.gap());
    return j;
}

// A switch terminal or common point: the switch line starts or ends right beside it.
void terminal(Sketch& sk, Point p) {
    sk.circle(p, 2, wire_colour, wire_colour);
}

// A logic gate: a cell with its symbol at the top; corners (x1, y1) and (x2, y2) included.
void gate(Sketch& sk, int x1, int y1, int x2, int y2, const QString& symbol, int symbol_size = 13) {
    sk.cell({x1, y1, x2 + 1, y2 + 1});
    sk.text({(x1 + x2 + 1) / 2, y1 + 2}, symbol, wire_colour, symbol_size, Weight::bold,
            Align::centre);
}

// An inverter on a wire at height y, its box starting at x: a box "1" and the inversion
// circle at its output, which ends 24 pixels right of x.
void inverter(Sketch& sk, int x, int y) {
    sk.cell({x, y - 5, x + 18, y + 6});
    sk.text({x + 9, y - 6}, "1", wire_colour, 10, Weight::normal, Align::centre);
    sk.circle({x + 20, y}, 3, element_outline, platform::clAqua);
}

// A register cell around the box of its field: the field stands inside the cell.
Box cell_around_field(const PictureBox& f) {
    return {f.left - 5, f.top - 5, f.right + 6, f.bottom + 5};
}

// The four cells of the syndrome register around their fields, cell 1 first.
std::array<Box, 4> syndrome_cells(const Circuit& c) {
    std::array<Box, 4> cells{};
    for (int i = 0; i < 4; ++i)
        cells[static_cast<std::size_t>(i)] =
            cell_around_field(*c.box_of({CellGroup::syndrome, i + 1}));
    return cells;
}

// Everything below the syndrome register that both decoders share in shape: the КЛС block
// reading the four cells through its rows, inverters and switches into the AND gate whose
// output is e; the error-detection OR of the cells with the "от БУ" gate and its output
// "Сброс РС"; the buffer register РПК with "v* ⊕ e", Кл3 and the information symbols. The
// wires are the circuit's nets, drawn before; here are the junctions, elements and labels.
struct LowerPart {
    const Circuit* circuit;
    std::array<int, 4> tap_x;      // where cells 1..4 are tapped, on the register wire
    int register_y;                // height of the register wire at the taps
    std::array<int, 4> line_y;     // cells 1..4: height of their lines towards КЛС and OR
    std::array<int, 4> or_drop_x;  // cells 1..4: where they turn down to the OR inputs
    int or_left, or_top;           // error-detection OR, 80 pixels tall, inputs 20 apart
    int and2_left;                 // the "от БУ" gate
    int reset_x;                   // where its output turns down to "Сброс РС"
    int v_star_left_x;             // the received symbols come down to РПК here
};

void draw_lower_part(Sketch& sk, const LowerPart& lp) {
    const Circuit& d = *lp.circuit;
    const auto& sw = d.switches;
    const LampGeometry& lamp = d.lamp;
    const int tx = sw[0].terminal_x;
    const int cx = sw[0].common_x;

    // Cell taps: cell 1 turns straight down to row 4 and right to the OR; cells 2..4 run
    // left to their rows and are picked off for the OR on the way.
    sk.dot({lp.tap_x[0], lp.register_y});
    sk.dot({lp.tap_x[0], lp.line_y[0]});
    for (int c = 1; c < 4; ++c)
        sk.dot({lp.tap_x[static_cast<std::size_t>(c)], lp.register_y});
    sk.dot({lp.tap_x[1], lp.line_y[1]});  // cell 2's line runs on to the OR

    // КЛС: each row's bit to terminal 0 directly and to terminal 1 through an inverter.
    const int junction_x = tx - 52;
    for (int r = 0; r < 4; ++r) {
        const auto& s = sw[static_cast<std::size_t>(r)];
        sk.dot({junction_x, s.terminal_y[0]});
        inverter(sk, tx - 44, s.terminal_y[1]);
        for (int t = 0; t < 3; ++t) {
            if (s.terminal_y[t] != -1)
                terminal(sk, {tx - 3, s.terminal_y[t]});
        }
        terminal(sk, {cx + 2, s.common_y});
    }
    // Row 4's third terminal: the constant "1" for a three-cell register.
    sk.text({tx - 30, sw[3].terminal_y[2] - 7}, "1", platform::clNavy, 12, Weight::bold,
            Align::right);

    // The four-input AND gate; its output is the error signal e.
    const int and_left = cx + 17;
    const int and_right = cx + 37;
    const int and_top = sw[0].terminal_y[0] - 7;
    const int and_bottom = sw[3].terminal_y[2] - 1;
    gate(sk, and_left, and_top, and_right, and_bottom, "&");
    const int e_out_y = (and_top + and_bottom) / 2;
    sk.text({and_right + 4, e_out_y - 15}, "e", platform::clNavy, 13, Weight::bold);
    sk.frame({junction_x - 18, and_top - 9, and_right + 10, and_bottom + 10});
    sk.text({junction_x - 22, and_bottom - 6}, "КЛС", frame_colour, 13, Weight::bold, Align::right);

    // Error detection: OR of the cells, gated with "от БУ", output "Сброс РС".
    const int or_right = lp.or_left + 24;
    const int or_bottom = lp.or_top + 80;
    for (int c = 2; c < 4; ++c)
        sk.dot({lp.or_drop_x[static_cast<std::size_t>(c)], lp.line_y[static_cast<std::size_t>(c)]});
    gate(sk, lp.or_left, lp.or_top, or_right, or_bottom, "1");
    // The words on the pictures are in the language of the run, the names of the parts (РС,
    // БУ, Кл1...) the same in every language. The two lines are one text, so that a
    // translation may order its words as its language needs.
    const QStringList detection =
        QCoreApplication::translate("artwork::Circuit", "Обнаружение\nошибок").split(u'\n');
    for (int line = 0; line < detection.size(); ++line) {
        sk.text({(lp.or_left + or_right) / 2, or_bottom + 3 + 12 * line}, detection[line],
                platform::clNavy, 11, Weight::normal, Align::centre);
    }
    const int out_y = (lamp.top + lamp.bottom) / 2;  // the lamp stands on this wire
    const int and2_right = lp.and2_left + 24;
    gate(sk, lp.and2_left, out_y - 14, and2_right, out_y + 14, "&", 12);
    const int bu_x = lp.and2_left - 10;
    sk.arrow({bu_x, out_y + 34}, Dir::up);
    sk.text({bu_x, out_y + 47},
            //: the input of the gate from the control unit, %1 its name
            QCoreApplication::translate("artwork::Circuit", "от %1").arg(QStringLiteral("БУ")),
            platform::clNavy, 11, Weight::normal, Align::centre);
    sk.dot({lp.reset_x, out_y});
    sk.arrow({lp.reset_x, out_y + 40}, Dir::down);
    sk.text({lp.reset_x, out_y + 43},
            //: the reset signal of the syndrome register, %1 its name
            QCoreApplication::translate("artwork::Circuit", "Сброс %1").arg(QStringLiteral("РС")),
            platform::clNavy, 11, Weight::normal, Align::centre);

    // Buffer register РПК, drawn as the wire of the received symbols v*, with its fields.
    const PictureBox first_buffer = *d.box_of({CellGroup::buffer, 0});
    const PictureBox last_buffer = *d.box_of({CellGroup::buffer, 6});
    const kluch k3 = key_at(d, kl3);
    const int v_y = k3.y;
    const int vsum_x = k3.x - 35;  // the adder "v* ⊕ e" just before Кл3
    sk.text({lp.v_star_left_x + 16, v_y - 17}, "V *", platform::clNavy, 13, Weight::bold);
    const int buf_top = first_buffer.top;
    const int buf_bottom = first_buffer.bottom - 1;
    sk.frame({first_buffer.left - 6, buf_top - 6, last_buffer.right + 6, buf_bottom + 7});
    sk.text({(first_buffer.left + last_buffer.right) / 2, buf_bottom + 9}, "РПК", frame_colour, 13,
            Weight::bold, Align::centre);
    sk.adder({vsum_x, v_y});
    sk.text({vsum_x, v_y + adder_radius + 4}, "v* ⊕ e", platform::clNavy, 12, Weight::normal,
            Align::centre);
    // e down into that adder.
    sk.arrow({vsum_x, v_y - adder_radius - 1}, Dir::down);

    // Кл3 and the information symbols.
    sk.key_contacts(k3);
    sk.text({k3.x + 4, v_y + 7}, "Кл3", platform::clRed, 13, Weight::bold);
    sk.arrow({792, v_y}, Dir::right);
    const PictureBox first_out = *d.box_of({CellGroup::output, 0});
    const PictureBox last_out = *d.box_of({CellGroup::output, 3});
    sk.text({(first_out.left + last_out.right) / 2, last_out.bottom + 6},
            QCoreApplication::translate("artwork::Circuit", "Информационные символы"),
            platform::clNavy, 12, Weight::normal, Align::centre);
}

// Decoder 1: the received symbols enter the syndrome register at its low end.
void draw_decoder1(Canvas& canvas, bool labels) {
    Sketch sk(canvas, sketch_style, labels);
    const Circuit& d = *circuit(1);
    const std::vector<jumper> j = gaps(d);
    const kluch k1 = key_at(d, kl1);
    const kluch k2 = key_at(d, kl2);
    const std::array<Box, 4> cells = syndrome_cells(d);

    const int in_y = k1.y;      // input wire, into the adder of cell 1 through gap 5
    const int reg_y = j[6].y;   // register wire from cell 1 on
    const int feedback_y = 78;  // output of cell 4, back over the taps
    const int branch_buffer_x = 76;
    const int branch_bypass_x = 89;

    sk.nets(d.nets);
    // Input through Кл1.
    sk.arrow({sk.key_pivot_side(k1).x, in_y}, Dir::right);
    sk.key_contacts(k1);
    sk.text({k1.x + 4, in_y + 8}, "Кл1", platform::clRed, 13, Weight::bold);
    sk.dot({branch_buffer_x, in_y});
    sk.dot({branch_bypass_x, in_y});
    sk.dot({k2.x, in_y});

    // Adders and cells, joined by gap 6 between cell 1 and the adder of cell 2.
    sk.adder({j[0].x, j[5].y});
    for (int i = 1; i < 4; ++i)
        sk.adder({j[static_cast<std::size_t>(i)].x, reg_y});
    for (const Box& c : cells)
        sk.cell(c);

    // Feedback from cell 4 over the taps g0..g3, each through its jumper gap.
    sk.arrow({760, feedback_y + 30}, Dir::up);
    for (int i = 0; i < 4; ++i) {
        const jumper& g = j[static_cast<std::size_t>(i)];
        const int adder_y = i == 0 ? j[5].y : reg_y;
        if (i > 0)
            sk.dot({g.x, feedback_y});
        sk.arrow({g.x, adder_y - adder_radius - 1}, Dir::down);
        sk.text({g.x + 6, g.y + 13}, QString::fromUtf8(d.spots[static_cast<std::size_t>(i)].label),
                platform::clNavy, 13, Weight::bold);
    }

    // Bypass of cell 1 through gap 4, over the tap g0 into the adder of cell 2.
    sk.dot({300, reg_y});

    sk.frame(
        {j[0].x - adder_radius - 5, cells[0].top - 5, cells[3].right + 6, cells[0].bottom + 5});
    sk.text({cells[3].right + 9, cells[0].top - 20}, "РС", frame_colour, 13, Weight::bold);

    LowerPart lp{};
    lp.circuit = &d;
    lp.tap_x = {cells[0].right + 5, 410, 600, 730};
    lp.register_y = reg_y;
    lp.line_y = {184, 192, 200, 208};
    lp.or_drop_x = {485, 475, 465, 455};
    lp.or_left = 500;
    lp.or_top = 235;
    lp.and2_left = 600;
    lp.reset_x = 662;
    lp.v_star_left_x = branch_buffer_x;
    draw_lower_part(sk, lp);
    sk.dot({420, 385});  // e goes both to Кл2 and to "v* ⊕ e"

    // e back into the register through Кл2, between the bypass branch and gap 5.
    sk.key_contacts(k2);
    sk.arrow({k2.x, sk.key_end_side(k2).y - 12}, Dir::up);
    sk.text({k2.x + 8, k2.y - 22}, "Кл2", platform::clRed, 13, Weight::bold);
    // Gaps last, so that nothing drawn across one stays in it.
    for (const jumper& gap : j)
        sk.gap_marks(gap);
    sk.finish();
}

// Decoder 2: the received symbols enter the syndrome register at its high end, added to the
// output of cell 4 in the adder in front of the feedback.
void draw_decoder2(Canvas& canvas, bool labels) {
    Sketch sk(canvas, sketch_style, labels);
    const Circuit& d = *circuit(2);
    const std::vector<jumper> j = gaps(d);
    const kluch k1 = key_at(d, kl1);
    const kluch k2 = key_at(d, kl2);
    const std::array<Box, 4> cells = syndrome_cells(d);

    const int in_y = k1.y;
    const int reg_y = j[4].y;
    const int feedback_y = 94;
    const int input_adder_x = 695;
    const int branch_buffer_x = 175;
    const int buffer_x = 20;

    sk.nets(d.nets);
    // Input through Кл1, along the top and down into the input adder.
    sk.arrow({sk.key_pivot_side(k1).x, in_y}, Dir::right);
    sk.key_contacts(k1);
    sk.text({k1.x + 4, in_y + 7}, "Кл1", platform::clRed, 13, Weight::bold);
    sk.arrow({k2.x, feedback_y - 20}, Dir::down);
    sk.dot({k2.x, feedback_y});
    sk.dot({branch_buffer_x, in_y});

    // Input adder: received symbol (or e) plus the output of cell 4 is the feedback.
    sk.adder({input_adder_x, feedback_y});
    sk.arrow({input_adder_x, feedback_y + adder_radius + 1}, Dir::up);

    // Taps: g0 straight into cell 1, g1..g3 into the adders of cells 2..4.
    for (int i = 0; i < 4; ++i) {
        const jumper& g = j[static_cast<std::size_t>(i)];
        if (i > 0)
            sk.dot({g.x, feedback_y});
        if (i == 0) {
            sk.arrow({cells[0].left - 1, reg_y}, Dir::right);
        } else {
            sk.adder({g.x, reg_y});
            sk.arrow({g.x, reg_y - adder_radius - 1}, Dir::down);
        }
        sk.text({g.x + 6, g.y + 13}, QString::fromUtf8(d.spots[static_cast<std::size_t>(i)].label),
                platform::clNavy, 13, Weight::bold);
    }
    for (const Box& c : cells)
        sk.cell(c);

    sk.frame({j[0].x - 8, cells[0].top - 6, cells[3].right + 6, cells[0].bottom + 5});
    sk.text({j[0].x - 14, cells[0].top + 6}, "РС", frame_colour, 13, Weight::bold, Align::right);

    LowerPart lp{};
    lp.circuit = &d;
    lp.tap_x = {cells[0].right + 5, 385, 570, 688};
    lp.register_y = reg_y;
    lp.line_y = {200, 208, 216, 224};
    lp.or_drop_x = {465, 455, 445, 435};
    lp.or_left = 480;
    lp.or_top = 251;
    lp.and2_left = 592;
    lp.reset_x = 660;
    lp.v_star_left_x = buffer_x;
    draw_lower_part(sk, lp);
    sk.dot({d.keys[kl3].x - 35, 365});  // e goes both to Кл2 and to "v* ⊕ e"

    // e runs right below КЛС and up through Кл2 into the input adder.
    sk.key_contacts(k2);
    sk.arrow({k2.x, sk.key_end_side(k2).y - 30}, Dir::up);
    sk.text({k2.x + 9, k2.y - 22}, "Кл2", platform::clRed, 13, Weight::bold);
    for (const jumper& gap : j)
        sk.gap_marks(gap);
    sk.finish();
}

}  // namespace

Canvas make_scheme_picture(int decoder_no, const artwork::Rendering& rendering) {
    Canvas canvas(scheme_picture_width, scheme_picture_height, platform::clAqua, rendering.scale);
    if (decoder_no == 2) {
        draw_decoder2(canvas, rendering.labels);
    } else {
        draw_decoder1(canvas, rendering.labels);
    }
    // Above the top wire, right of the received symbols, the picture is empty.
    if (rendering.legend && rendering.labels) {
        Sketch sk(canvas, sketch_style, true);
        const QStringList lines = artwork::legend_lines(
            named_parts(decoder_no), static_cast<int>(circuit(decoder_no)->keys.size()), 3);
        for (qsizetype i = 0; i < lines.size(); ++i)
            sk.text({legend_right, legend_top + 14 * static_cast<int>(i)}, lines[i],
                    platform::clNavy, 11, Weight::normal, Align::right);
        sk.finish();
    }
    return canvas;
}

Canvas make_splash_picture(double scale) {
    return artwork::make_splash_picture(
        QCoreApplication::translate("artwork::Splash", "ДЕКОДЕРЫ ПЦК"), scale);
}

QImage make_icon_image(int size) {
    // A small syndrome register on aqua: an adder with "+" in front of two cells, the
    // feedback over them, and the red error-detection lamp.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 32.0, size / 32.0);
    auto colour = [](Colour c) { return QColor::fromRgb(static_cast<QRgb>(c)); };
    p.setPen(QPen(colour(platform::clNavy), 1.5));
    p.setBrush(colour(platform::clAqua));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
    p.setPen(QPen(colour(platform::clNavy), 1.5));
    p.drawLine(QPointF(3, 19), QPointF(29, 19));
    p.drawPolyline(QPolygonF({QPointF(26, 19), QPointF(26, 8), QPointF(8, 8), QPointF(8, 15)}));
    p.setPen(QPen(colour(platform::clGreen), 1.2));
    p.setBrush(colour(platform::clSilver));
    p.drawEllipse(QPointF(8, 19), 4, 4);
    p.drawRect(QRectF(14, 14.5, 5, 9));
    p.drawRect(QRectF(20.5, 14.5, 5, 9));
    p.setPen(QPen(colour(platform::clNavy), 1.2));
    p.drawLine(QPointF(5.5, 19), QPointF(10.5, 19));
    p.drawLine(QPointF(8, 16.5), QPointF(8, 21.5));
    p.setPen(QPen(colour(platform::clBlack), 1));
    p.setBrush(colour(platform::clRed));
    p.drawEllipse(QPointF(24, 26.5), 3, 3);
    p.setBrush(colour(platform::clYellow));
    p.drawPie(QRectF(21, 23.5, 6, 6), 45 * 16, 90 * 16);
    p.drawPie(QRectF(21, 23.5, 6, 6), 225 * 16, 90 * 16);
    p.end();
    return image;
}

}  // namespace decoder
