#include "decoder/artwork/pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <array>
#include <vector>

#include "decoder/artwork/layout.h"
#include "decoder/artwork/primitives.h"
#include "decoder/model/schemes.h"

namespace decoder {

using platform::Canvas;
using platform::Colour;

namespace {

constexpr Colour wire_colour = platform::clNavy;
constexpr Colour dot_colour = platform::clTeal;
constexpr Colour element_fill = platform::clSilver;
constexpr Colour element_outline = platform::clGreen;
constexpr Colour contact_colour = platform::clRed;
constexpr Colour frame_colour = platform::clPurple;

// Radius of a modulo-2 adder and of a key contact.
constexpr int adder_radius = 9;
constexpr int contact_radius = 4;

enum class Align { left, centre, right };

struct Text {
    int x;  // left, centre or right end, by align
    int y;  // top
    QString text;
    Colour colour;
    int pixel_size;
    bool bold;
    Align align;
};

// Draws the circuit elements onto a canvas: wires and gaps pixel by pixel, text at the end
// with Qt's painter, smoothed.
class Drafter {
  public:
    explicit Drafter(Canvas& canvas) : c_(canvas) {}

    // A straight wire, both end points included.
    void wire(int x1, int y1, int x2, int y2) {
        c_.set_pen_colour(wire_colour);
        c_.set_pen_width(1);
        c_.set_pen_style(platform::PenStyle::solid);
        c_.move_to(x1, y1);
        c_.line_to(x2, y2);
        c_.set_pixel(x2, y2, wire_colour);
    }

    // A wire through the given corners.
    void path(std::initializer_list<std::array<int, 2>> points) {
        const std::array<int, 2>* prev = nullptr;
        for (const auto& p : points) {
            if (prev != nullptr)
                wire((*prev)[0], (*prev)[1], p[0], p[1]);
            prev = &p;
        }
    }

    // Junction of wires that are connected.
    void dot(int x, int y) { disc(x, y, 2, dot_colour, dot_colour); }

    // A switch terminal or common point: the switch line starts or ends right beside it.
    void terminal(int x, int y) { disc(x, y, 2, wire_colour, wire_colour); }

    // The gap itself, cleared of anything that crossed it, and the teal end marks just
    // outside both of its ends.
    void gap_marks(const jumper& j) {
        c_.set_brush_colour(platform::clAqua);
        if (j.horizontal == 1) {
            c_.fill_rect(j.x, j.y, j.x + jumper_length, j.y + 1);
        } else {
            c_.fill_rect(j.x, j.y, j.x + 1, j.y + jumper_length);
        }
        c_.set_brush_colour(dot_colour);
        if (j.horizontal == 1) {
            c_.fill_rect(j.x - 3, j.y - 2, j.x, j.y + 3);
            c_.fill_rect(j.x + jumper_length, j.y - 2, j.x + jumper_length + 3, j.y + 3);
        } else {
            c_.fill_rect(j.x - 2, j.y - 3, j.x + 3, j.y);
            c_.fill_rect(j.x - 2, j.y + jumper_length, j.x + 3, j.y + jumper_length + 3);
        }
    }

    // A register cell, corners included.
    void cell(int x1, int y1, int x2, int y2) {
        c_.set_brush_colour(element_fill);
        c_.fill_rect(x1, y1, x2 + 1, y2 + 1);
        outline(x1, y1, x2, y2, element_outline);
    }

    // A modulo-2 adder: a circle with a "+".
    void adder(int cx, int cy) {
        const int r = adder_radius;
        disc(cx, cy, r, element_outline, element_fill);
        wire(cx - r + 4, cy, cx + r - 4, cy);
        wire(cx, cy - r + 4, cx, cy + r - 4);
    }

    // A logic gate: a box with its symbol at the top.
    void gate(int x1, int y1, int x2, int y2, const QString& symbol, int symbol_size = 13) {
        cell(x1, y1, x2, y2);
        text((x1 + x2 + 1) / 2, y1 + 2, symbol, wire_colour, symbol_size, true, Align::centre);
    }

    // An inverter on a wire at height y, its box starting at x: a box "1" and the inversion
    // circle at its output. Returns the x just right of the circle.
    int inverter(int x, int y) {
        cell(x, y - 5, x + 17, y + 5);
        text(x + 9, y - 6, "1", wire_colour, 10, false, Align::centre);
        disc(x + 20, y, 3, element_outline, platform::clAqua);
        return x + 24;
    }

    // The two red contacts of a key: the pivot lies between them and the closed blade
    // reaches the far one.
    void key_contacts(const key_spot& k) {
        const int r = contact_radius;
        if (k.vertical == 1) {
            disc(k.x, k.y + r + 1, r, contact_colour, platform::clAqua);
            disc(k.x, k.y - key_blade - r, r, contact_colour, platform::clAqua);
        } else {
            disc(k.x - r - 1, k.y, r, contact_colour, platform::clAqua);
            disc(k.x + key_blade + r, k.y, r, contact_colour, platform::clAqua);
        }
    }

    // Where the wires meet the key contacts from outside.
    static std::array<int, 2> key_in(const key_spot& k) {
        return k.vertical == 1 ? std::array<int, 2>{k.x, k.y + 2 * contact_radius + 2}
                               : std::array<int, 2>{k.x - 2 * contact_radius - 2, k.y};
    }
    static std::array<int, 2> key_out(const key_spot& k) {
        return k.vertical == 1 ? std::array<int, 2>{k.x, k.y - key_blade - 2 * contact_radius - 1}
                               : std::array<int, 2>{k.x + key_blade + 2 * contact_radius + 1, k.y};
    }

    // Where wires meet a gap's end marks from outside.
    static std::array<int, 2> gap_in(const jumper& j) {
        return j.horizontal == 1 ? std::array<int, 2>{j.x - 4, j.y}
                                 : std::array<int, 2>{j.x, j.y - 4};
    }
    static std::array<int, 2> gap_out(const jumper& j) {
        return j.horizontal == 1 ? std::array<int, 2>{j.x + jumper_length + 3, j.y}
                                 : std::array<int, 2>{j.x, j.y + jumper_length + 3};
    }

    // Filled arrow heads, the tip at (x, y).
    void arrow_right(int x, int y) {
        for (int i = 0; i < 5; ++i)
            wire(x - i, y - i / 2 - i % 2, x - i, y + i / 2 + i % 2);
        wire(x - 8, y, x, y);
    }
    void arrow_down(int x, int y) {
        for (int i = 0; i < 5; ++i)
            wire(x - i / 2 - i % 2, y - i, x + i / 2 + i % 2, y - i);
    }
    void arrow_up(int x, int y) {
        for (int i = 0; i < 5; ++i)
            wire(x - i / 2 - i % 2, y + i, x + i / 2 + i % 2, y + i);
    }

    // A dashed frame around a register or block, corners included.
    void dashed_frame(int x1, int y1, int x2, int y2) {
        auto dashes = [this](int ax, int ay, int bx, int by) {
            const bool horizontal = ay == by;
            const int length = horizontal ? bx - ax : by - ay;
            for (int s = 0; s <= length; s += 7) {
                const int e = std::min(s + 3, length);
                for (int i = s; i <= e; ++i) {
                    const int x = horizontal ? ax + i : ax;
                    const int y = horizontal ? ay : ay + i;
                    // A frame is an annotation: it passes behind the wires it crosses.
                    if (c_.pixel(x, y) == platform::clAqua)
                        c_.set_pixel(x, y, frame_colour);
                }
            }
        };
        dashes(x1, y1, x2, y1);
        dashes(x1, y2, x2, y2);
        dashes(x1, y1, x1, y2);
        dashes(x2, y1, x2, y2);
    }

    void text(int x, int y, const QString& s, Colour colour, int pixel_size, bool bold = false,
              Align align = Align::left) {
        texts_.push_back({x, y, s, colour, pixel_size, bold, align});
    }

    // Paints the collected texts over the drawing.
    void finish() {
        QImage image(reinterpret_cast<uchar*>(c_.bits()), c_.width(), c_.height(),
                     QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        for (const Text& t : texts_) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setStyleHint(QFont::SansSerif);
            font.setPixelSize(t.pixel_size);
            font.setBold(t.bold);
            p.setFont(font);
            p.setPen(QColor::fromRgb(static_cast<QRgb>(t.colour)));
            const QFontMetrics m(font);
            const int w = m.horizontalAdvance(t.text);
            int left = t.x;
            if (t.align == Align::centre)
                left = t.x - w / 2;
            else if (t.align == Align::right)
                left = t.x - w;
            p.drawText(QRect(left, t.y, w + 2, m.height()), Qt::AlignLeft | Qt::AlignTop, t.text);
        }
        p.end();
        texts_.clear();
        c_.changed();
    }

  private:
    void disc(int cx, int cy, int r, Colour pen, Colour brush) {
        c_.set_pen_colour(pen);
        c_.set_pen_width(1);
        c_.set_pen_style(platform::PenStyle::solid);
        c_.set_brush_colour(brush);
        c_.ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
    }

    void hline(int x1, int x2, int y, Colour colour) {
        for (int x = x1; x <= x2; ++x)
            c_.set_pixel(x, y, colour);
    }
    void vline(int x, int y1, int y2, Colour colour) {
        for (int y = y1; y <= y2; ++y)
            c_.set_pixel(x, y, colour);
    }
    void outline(int x1, int y1, int x2, int y2, Colour colour) {
        hline(x1, x2, y1, colour);
        hline(x1, x2, y2, colour);
        vline(x1, y1, y2, colour);
        vline(x2, y1, y2, colour);
    }

    Canvas& c_;
    std::vector<Text> texts_;
};

// A register cell around the edit field that shows it: the field stands inside the cell.
struct CellBox {
    int x1, y1, x2, y2;
};

CellBox cell_around_field(const FieldPlace& f) {
    const int top = f.top - picture_top;
    return {f.left - 5, top - 5, f.left + f.width + 5, top + f.height + 4};
}

// Everything below the syndrome register that both decoders share in shape: the КЛС block
// reading the four cells through its rows, inverters and switches into the AND gate whose
// output is e; the error-detection OR of the cells with the "от БУ" gate and its output
// "Сброс РС"; the buffer register РПК with "v* ⊕ e", Кл3 and the information symbols.
struct LowerPart {
    int decoder_no;
    std::array<int, 4> tap_x;      // where cells 1..4 are tapped, on the register wire
    int register_y;                // height of the register wire at the taps
    std::array<int, 4> line_y;     // cells 1..4: height of their lines towards КЛС and OR
    std::array<int, 3> descent_x;  // cells 2..4: where their lines turn down to their rows
    std::array<int, 4> or_drop_x;  // cells 1..4: where they turn down to the OR inputs
    int or_left, or_top;           // error-detection OR, 80 pixels tall, inputs 20 apart
    int and2_left;                 // the "от БУ" gate
    int reset_x;                   // where its output turns down to "Сброс РС"
    int e_turn_x;                  // e leaves the AND gate and turns down here
    int e_y;                       // the e wire below КЛС
    int v_star_left_x;             // the received symbols come down to РПК here
    int received_y;                // ...from this height
};

void draw_lower_part(Drafter& d, const LowerPart& lp) {
    const auto& sw = switch_table(lp.decoder_no);
    const auto& keys = key_table(lp.decoder_no);
    const auto& fields = edit_field_places(lp.decoder_no);
    const LampGeometry& lamp = lamp_geometry(lp.decoder_no);
    const int tx = sw[0].terminal_x;
    const int cx = sw[0].common_x;

    // Cell taps and their lines: cell 1 turns straight down to row 4 and right to the OR;
    // cells 2..4 run left to their rows and are picked off for the OR on the way.
    const int cell1_x = lp.tap_x[0];
    d.dot(cell1_x, lp.register_y);
    d.wire(cell1_x, lp.register_y, cell1_x, sw[3].terminal_y[0]);
    d.dot(cell1_x, lp.line_y[0]);
    d.path({{cell1_x, lp.line_y[0]}, {lp.or_drop_x[0], lp.line_y[0]}});
    for (int c = 1; c < 4; ++c) {
        const int row = 3 - c;
        const int x = lp.tap_x[static_cast<std::size_t>(c)];
        const int y = lp.line_y[static_cast<std::size_t>(c)];
        const int down = lp.descent_x[static_cast<std::size_t>(c - 1)];
        d.dot(x, lp.register_y);
        d.path({{x, lp.register_y},
                {x, y},
                {down, y},
                {down, sw[static_cast<std::size_t>(row)].terminal_y[0]}});
    }
    d.dot(lp.tap_x[1], lp.line_y[1]);  // cell 2's line runs on to the OR
    d.wire(lp.tap_x[1], lp.line_y[1], lp.or_drop_x[1], lp.line_y[1]);

    // КЛС: each row's bit to terminal 0 directly and to terminal 1 through an inverter.
    const int junction_x = tx - 52;
    for (int r = 0; r < 4; ++r) {
        const auto& s = sw[static_cast<std::size_t>(r)];
        const int from_x = r == 3 ? cell1_x : lp.descent_x[static_cast<std::size_t>(2 - r)];
        d.wire(from_x, s.terminal_y[0], tx - 3, s.terminal_y[0]);
        d.dot(junction_x, s.terminal_y[0]);
        d.wire(junction_x, s.terminal_y[0], junction_x, s.terminal_y[1]);
        d.wire(junction_x, s.terminal_y[1], tx - 45, s.terminal_y[1]);
        const int after = d.inverter(tx - 44, s.terminal_y[1]);
        d.wire(after, s.terminal_y[1], tx - 3, s.terminal_y[1]);
        for (int t = 0; t < 3; ++t) {
            if (s.terminal_y[t] != -1)
                d.terminal(tx - 3, s.terminal_y[t]);
        }
        d.terminal(cx + 2, s.common_y);
    }
    // Row 4's third terminal: the constant "1" for a three-cell register.
    d.wire(tx - 26, sw[3].terminal_y[2], tx - 3, sw[3].terminal_y[2]);
    d.text(tx - 30, sw[3].terminal_y[2] - 7, "1", platform::clNavy, 12, true, Align::right);

    // The four-input AND gate; its output is the error signal e.
    const int and_left = cx + 17;
    const int and_right = cx + 37;
    const int and_top = sw[0].terminal_y[0] - 7;
    const int and_bottom = sw[3].terminal_y[2] - 1;
    for (const auto& s : sw)
        d.wire(cx + 4, s.common_y, and_left - 1, s.common_y);
    d.gate(and_left, and_top, and_right, and_bottom, "&");
    const int e_out_y = (and_top + and_bottom) / 2;
    d.path({{and_right + 1, e_out_y}, {lp.e_turn_x, e_out_y}, {lp.e_turn_x, lp.e_y}});
    d.text(and_right + 4, e_out_y - 15, "e", platform::clNavy, 13, true);
    d.dashed_frame(junction_x - 18, and_top - 9, and_right + 9, and_bottom + 9);
    d.text(junction_x - 22, and_bottom - 6, "КЛС", frame_colour, 13, true, Align::right);

    // Error detection: OR of the cells, gated with "от БУ", output "Сброс РС".
    const int or_right = lp.or_left + 24;
    const int or_bottom = lp.or_top + 80;
    for (int c = 0; c < 4; ++c) {
        const int x = lp.or_drop_x[static_cast<std::size_t>(c)];
        const int y = lp.or_top + 10 + 20 * c;
        if (c >= 2)
            d.dot(x, lp.line_y[static_cast<std::size_t>(c)]);
        d.path({{x, lp.line_y[static_cast<std::size_t>(c)]}, {x, y}, {lp.or_left - 1, y}});
    }
    d.gate(lp.or_left, lp.or_top, or_right, or_bottom, "1");
    d.text((lp.or_left + or_right) / 2, or_bottom + 3, "Обнаружение", platform::clNavy, 11, false,
           Align::centre);
    d.text((lp.or_left + or_right) / 2, or_bottom + 15, "ошибок", platform::clNavy, 11, false,
           Align::centre);
    const int out_y = (lamp.top + lamp.bottom) / 2;  // the lamp stands on this wire
    const int and2_right = lp.and2_left + 24;
    const int or_out_y = out_y - 7;
    d.path({{or_right + 1, or_out_y}, {lp.and2_left - 1, or_out_y}});
    d.gate(lp.and2_left, out_y - 14, and2_right, out_y + 14, "&", 12);
    const int bu_x = lp.and2_left - 10;
    d.path({{bu_x, out_y + 45}, {bu_x, out_y + 7}, {lp.and2_left - 1, out_y + 7}});
    d.arrow_up(bu_x, out_y + 34);
    d.text(bu_x, out_y + 47, "от БУ", platform::clNavy, 11, false, Align::centre);
    const int lamp_x = (lamp.left + lamp.right) / 2;
    d.path({{and2_right + 1, out_y}, {std::max(lamp_x, lp.reset_x), out_y}});
    d.dot(lp.reset_x, out_y);
    d.path({{lp.reset_x, out_y}, {lp.reset_x, out_y + 40}});
    d.arrow_down(lp.reset_x, out_y + 40);
    d.text(lp.reset_x, out_y + 43, "Сброс РС", platform::clNavy, 11, false, Align::centre);

    // Buffer register РПК, drawn as the wire of the received symbols v*, with its fields.
    const FieldPlace& first_buffer = fields[first_buffer_field];
    const FieldPlace& last_buffer = fields[first_buffer_field + 6];
    const auto& k3 = keys[kl3];
    const int v_y = k3.y;
    const int vsum_x = k3.x - 35;  // the adder "v* ⊕ e" just before Кл3
    d.path({{lp.v_star_left_x, lp.received_y},
            {lp.v_star_left_x, v_y},
            {vsum_x - adder_radius - 1, v_y}});
    d.text(lp.v_star_left_x + 16, v_y - 17, "V *", platform::clNavy, 13, true);
    const int buf_top = first_buffer.top - picture_top;
    const int buf_bottom = buf_top + first_buffer.height - 1;
    d.dashed_frame(first_buffer.left - 6, buf_top - 6, last_buffer.left + last_buffer.width + 5,
                   buf_bottom + 6);
    d.text((first_buffer.left + last_buffer.left + last_buffer.width) / 2, buf_bottom + 9, "РПК",
           frame_colour, 13, true, Align::centre);
    d.adder(vsum_x, v_y);
    d.text(vsum_x, v_y + adder_radius + 4, "v* ⊕ e", platform::clNavy, 12, false, Align::centre);
    // e down into that adder.
    d.path({{lp.e_turn_x, lp.e_y}, {vsum_x, lp.e_y}, {vsum_x, v_y - adder_radius - 1}});
    d.arrow_down(vsum_x, v_y - adder_radius - 1);

    // Кл3 and the information symbols.
    d.key_contacts(k3);
    d.wire(vsum_x + adder_radius + 1, v_y, Drafter::key_in(k3)[0], v_y);
    d.text(k3.x + 4, v_y + 7, "Кл3", platform::clRed, 13, true);
    const auto out = Drafter::key_out(k3);
    d.wire(out[0], v_y, 792, v_y);
    d.arrow_right(792, v_y);
    const FieldPlace& first_out = fields[first_output_field];
    const FieldPlace& last_out = fields[first_output_field + 3];
    d.text((first_out.left + last_out.left + last_out.width) / 2,
           last_out.top - picture_top + last_out.height + 6, "Информационные символы",
           platform::clNavy, 12, false, Align::centre);
}

// Decoder 1: the received symbols enter the syndrome register at its low end.
void draw_decoder1(Canvas& canvas) {
    Drafter d(canvas);
    const auto& j = jumper_table(1);
    const auto& keys = key_table(1);
    const auto& fields = edit_field_places(1);
    const auto& k1 = keys[kl1];
    const auto& k2 = keys[kl2];

    std::array<CellBox, 4> cells{};
    for (int i = 0; i < 4; ++i)
        cells[static_cast<std::size_t>(i)] =
            cell_around_field(fields[static_cast<std::size_t>(first_syndrome_field + i)]);

    const int in_y = k1.y;      // input wire, into the adder of cell 1 through gap 5
    const int reg_y = j[6].y;   // register wire from cell 1 on
    const int feedback_y = 78;  // output of cell 4, back over the taps
    const int branch_buffer_x = 76;
    const int branch_bypass_x = 89;
    const int bypass_y = 90;

    // Input through Кл1.
    d.wire(2, in_y, Drafter::key_in(k1)[0], in_y);
    d.arrow_right(Drafter::key_in(k1)[0], in_y);
    d.key_contacts(k1);
    d.text(k1.x + 4, in_y + 8, "Кл1", platform::clRed, 13, true);
    d.wire(Drafter::key_out(k1)[0], in_y, Drafter::gap_in(j[5])[0], in_y);
    d.dot(branch_buffer_x, in_y);
    d.dot(branch_bypass_x, in_y);
    d.dot(k2.x, in_y);

    // Adders and cells, joined by gap 6 between cell 1 and the adder of cell 2.
    const int adder1_y = j[5].y;
    d.adder(j[0].x, adder1_y);
    d.wire(Drafter::gap_out(j[5])[0], in_y, j[0].x - adder_radius - 1, in_y);
    for (int i = 1; i < 4; ++i)
        d.adder(j[static_cast<std::size_t>(i)].x, reg_y);
    for (const CellBox& c : cells)
        d.cell(c.x1, c.y1, c.x2, c.y2);
    d.wire(j[0].x + adder_radius + 1, adder1_y, cells[0].x1 - 1, adder1_y);
    d.wire(cells[0].x2 + 1, reg_y, Drafter::gap_in(j[6])[0], reg_y);
    d.wire(Drafter::gap_out(j[6])[0], reg_y, j[1].x - adder_radius - 1, reg_y);
    for (int i = 1; i < 4; ++i) {
        const int ax = j[static_cast<std::size_t>(i)].x;
        d.wire(ax + adder_radius + 1, reg_y, cells[static_cast<std::size_t>(i)].x1 - 1, reg_y);
        if (i < 3)
            d.wire(cells[static_cast<std::size_t>(i)].x2 + 1, reg_y,
                   j[static_cast<std::size_t>(i + 1)].x - adder_radius - 1, reg_y);
    }

    // Feedback from cell 4 over the taps g0..g3, each through its jumper gap.
    const int right_x = 760;
    d.path(
        {{cells[3].x2 + 1, reg_y}, {right_x, reg_y}, {right_x, feedback_y}, {j[0].x, feedback_y}});
    d.arrow_up(right_x, feedback_y + 30);
    for (int i = 0; i < 4; ++i) {
        const jumper& g = j[static_cast<std::size_t>(i)];
        const int adder_y = i == 0 ? adder1_y : reg_y;
        if (i > 0)
            d.dot(g.x, feedback_y);
        d.wire(g.x, feedback_y, g.x, Drafter::gap_in(g)[1]);
        d.wire(g.x, Drafter::gap_out(g)[1], g.x, adder_y - adder_radius - 1);
        d.arrow_down(g.x, adder_y - adder_radius - 1);
        d.text(g.x + 6, g.y + 13, QStringLiteral("g%1").arg(i), platform::clNavy, 13, true);
    }

    // Bypass of cell 1 through gap 4, over the tap g0 into the adder of cell 2.
    const int bypass_join_x = 300;
    d.path({{branch_bypass_x, in_y},
            {branch_bypass_x, bypass_y},
            {206, bypass_y},
            {206, j[4].y},
            Drafter::gap_in(j[4])});
    d.path({Drafter::gap_out(j[4]), {bypass_join_x, j[4].y}, {bypass_join_x, reg_y}});
    d.dot(bypass_join_x, reg_y);

    d.dashed_frame(j[0].x - adder_radius - 5, cells[0].y1 - 5, cells[3].x2 + 6, cells[0].y2 + 5);
    d.text(cells[3].x2 + 10, cells[0].y1 - 20, "РС", frame_colour, 13, true);

    // e back into the register through Кл2, between the bypass branch and gap 5.
    LowerPart lp{};
    lp.decoder_no = 1;
    lp.tap_x = {cells[0].x2 + 6, 410, 600, 730};
    lp.register_y = reg_y;
    lp.line_y = {184, 192, 200, 208};
    lp.descent_x = {242, 252, 262};
    lp.or_drop_x = {485, 475, 465, 455};
    lp.or_left = 500;
    lp.or_top = 235;
    lp.and2_left = 600;
    lp.reset_x = 662;
    lp.e_turn_x = 420;
    lp.e_y = 385;
    lp.v_star_left_x = branch_buffer_x;
    lp.received_y = in_y;
    draw_lower_part(d, lp);
    d.dot(lp.e_turn_x, lp.e_y);  // e goes both to Кл2 and to "v* ⊕ e"

    d.key_contacts(k2);
    d.wire(k2.x, in_y, k2.x, Drafter::key_out(k2)[1]);
    d.path({Drafter::key_in(k2), {k2.x, lp.e_y}, {lp.e_turn_x, lp.e_y}});
    d.arrow_up(k2.x, Drafter::key_out(k2)[1] - 12);
    d.text(k2.x + 8, k2.y - 22, "Кл2", platform::clRed, 13, true);
    // Gaps last, so that nothing drawn across one stays in it.
    for (int i = 0; i < jumper_count(1); ++i)
        d.gap_marks(j[static_cast<std::size_t>(i)]);
    d.finish();
}

// Decoder 2: the received symbols enter the syndrome register at its high end, added to the
// output of cell 4 in the adder in front of the feedback.
void draw_decoder2(Canvas& canvas) {
    Drafter d(canvas);
    const auto& j = jumper_table(2);
    const auto& keys = key_table(2);
    const auto& fields = edit_field_places(2);
    const auto& k1 = keys[kl1];
    const auto& k2 = keys[kl2];

    std::array<CellBox, 4> cells{};
    for (int i = 0; i < 4; ++i)
        cells[static_cast<std::size_t>(i)] =
            cell_around_field(fields[static_cast<std::size_t>(first_syndrome_field + i)]);

    const int in_y = k1.y;
    const int reg_y = j[4].y;
    const int feedback_y = 94;
    const int input_adder_x = 695;
    const int branch_buffer_x = 175;
    const int buffer_x = 20;
    const int buffer_turn_y = 70;

    // Input through Кл1, along the top and down into the input adder.
    d.wire(2, in_y, Drafter::key_in(k1)[0], in_y);
    d.arrow_right(Drafter::key_in(k1)[0], in_y);
    d.key_contacts(k1);
    d.text(k1.x + 4, in_y + 7, "Кл1", platform::clRed, 13, true);
    d.path({Drafter::key_out(k1),
            {k2.x, in_y},
            {k2.x, feedback_y},
            {input_adder_x + adder_radius + 1, feedback_y}});
    d.arrow_down(k2.x, feedback_y - 20);
    d.dot(k2.x, feedback_y);
    d.dot(branch_buffer_x, in_y);
    d.path({{branch_buffer_x, in_y}, {branch_buffer_x, buffer_turn_y}, {buffer_x, buffer_turn_y}});

    // Input adder: received symbol (or e) plus the output of cell 4 is the feedback.
    d.adder(input_adder_x, feedback_y);
    d.path({{cells[3].x2 + 1, reg_y},
            {input_adder_x, reg_y},
            {input_adder_x, feedback_y + adder_radius + 1}});
    d.arrow_up(input_adder_x, feedback_y + adder_radius + 1);
    d.wire(input_adder_x - adder_radius - 1, feedback_y, j[0].x, feedback_y);

    // Taps: g0 straight into cell 1, g1..g3 into the adders of cells 2..4.
    for (int i = 0; i < 4; ++i) {
        const jumper& g = j[static_cast<std::size_t>(i)];
        if (i > 0)
            d.dot(g.x, feedback_y);
        d.wire(g.x, feedback_y, g.x, Drafter::gap_in(g)[1]);
        if (i == 0) {
            d.path({Drafter::gap_out(g), {g.x, reg_y}, {cells[0].x1 - 1, reg_y}});
            d.arrow_right(cells[0].x1 - 1, reg_y);
        } else {
            d.adder(g.x, reg_y);
            d.wire(g.x, Drafter::gap_out(g)[1], g.x, reg_y - adder_radius - 1);
            d.arrow_down(g.x, reg_y - adder_radius - 1);
            d.wire(g.x + adder_radius + 1, reg_y, cells[static_cast<std::size_t>(i)].x1 - 1, reg_y);
        }
        d.text(g.x + 6, g.y + 13, QStringLiteral("g%1").arg(i), platform::clNavy, 13, true);
    }
    for (const CellBox& c : cells)
        d.cell(c.x1, c.y1, c.x2, c.y2);
    d.wire(cells[0].x2 + 1, reg_y, Drafter::gap_in(j[4])[0], reg_y);
    d.wire(Drafter::gap_out(j[4])[0], reg_y, j[1].x - adder_radius - 1, reg_y);
    for (int i = 1; i < 3; ++i)
        d.wire(cells[static_cast<std::size_t>(i)].x2 + 1, reg_y,
               j[static_cast<std::size_t>(i + 1)].x - adder_radius - 1, reg_y);

    d.dashed_frame(j[0].x - 8, cells[0].y1 - 6, cells[3].x2 + 6, cells[0].y2 + 5);
    d.text(j[0].x - 14, cells[0].y1 + 6, "РС", frame_colour, 13, true, Align::right);

    LowerPart lp{};
    lp.decoder_no = 2;
    lp.tap_x = {cells[0].x2 + 6, 385, 570, 688};
    lp.register_y = reg_y;
    lp.line_y = {200, 208, 216, 224};
    lp.descent_x = {212, 222, 232};
    lp.or_drop_x = {465, 455, 445, 435};
    lp.or_left = 480;
    lp.or_top = 251;
    lp.and2_left = 592;
    lp.reset_x = 660;
    lp.e_turn_x = 390;
    lp.e_y = 365;
    lp.v_star_left_x = buffer_x;
    lp.received_y = buffer_turn_y;
    draw_lower_part(d, lp);
    d.dot(keys[kl3].x - 35, lp.e_y);  // e goes both to Кл2 and to "v* ⊕ e"

    // e runs right below КЛС and up through Кл2 into the input adder.
    d.key_contacts(k2);
    d.path({{lp.e_turn_x, lp.e_y}, {k2.x, lp.e_y}, Drafter::key_in(k2)});
    d.wire(k2.x, Drafter::key_out(k2)[1], k2.x, feedback_y);
    d.arrow_up(k2.x, Drafter::key_out(k2)[1] - 30);
    d.text(k2.x + 9, k2.y - 22, "Кл2", platform::clRed, 13, true);
    for (int i = 0; i < jumper_count(2); ++i)
        d.gap_marks(j[static_cast<std::size_t>(i)]);
    d.finish();
}

}  // namespace

Canvas make_scheme_picture(int decoder_no) {
    Canvas canvas(scheme_picture_width, scheme_picture_height, platform::clAqua);
    if (decoder_no == 2) {
        draw_decoder2(canvas);
    } else {
        draw_decoder1(canvas);
    }
    return canvas;
}

Canvas make_splash_picture() {
    return artwork::make_splash_picture(QStringLiteral("ДЕКОДЕРЫ ПЦК"));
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
