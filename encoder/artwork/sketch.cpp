/*
 * Paints the parts of a circuit picture onto a shared Canvas and works out where wires have to
 * end. The free functions turn field, jumper and key positions into wire points, using the same
 * offsets the Sketch methods use for marks and contacts, so a changed offset must change in both.
 * Pen and brush settings stay on the canvas between calls, so the drawing methods set what they
 * need first. Labels bypass them and go straight into the pixel buffer.
 */
#include "encoder/artwork/sketch.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace encoder::art {

namespace {

// Half-size of a junction dot and of a gap's end mark across the wire.
constexpr int dot_radius = 3;
constexpr int mark_half_width = 3;
constexpr int arrow_length = 8;
// Odd, so that half of it (5) on each side of the middle column gives a centred circle; the
// key_*_side functions use it to end wires just outside.
constexpr int contact_size = 11;

}  // namespace

Cell cell_under(const FieldPlace& field) {
    // Field places are client coordinates, while the canvas starts picture_top rows lower.
    const int fy = field.top - picture_top;
    Cell c{};
    // Right and bottom are excluded: a field at left 100 and 17 wide gives columns 91 to 125, with
    // cx = 108 exactly in the middle.
    c.box = Box{field.left - 9, fy - 5, field.left + field.width + 9, fy + field.height + 5};
    c.cx = field.left + field.width / 2;
    c.cy = fy + 12;
    return c;
}

// The gap itself (the three lines a jumper covers) stays background; each end mark is two
// pixels deep just outside the gap, so that drawing or erasing a jumper never touches it.
Point before_gap(const jumper& j) {
    // The mark fills x - 2 and x - 1, so the wire's last pixel is x - 3.
    if (j.horizontal == 1)
        return {j.x - 3, j.y};
    return {j.x, j.y - 3};
}

Point after_gap(const jumper& j) {
    if (j.horizontal == 1)
        return {j.x + jumper_length + 2, j.y};
    return {j.x, j.y + jumper_length + 2};
}

Point key_pivot_side(const kluch& k) {
    // The lower circle fills rows y + 1 to y + 11; the wire starts at y + 12.
    if (k.vertical == 1)
        return {k.x, k.y + contact_size + 1};
    return {k.x - contact_size - 1, k.y};
}

Point key_end_side(const kluch& k) {
    if (k.vertical == 1)
        return {k.x, k.y - blade_length - contact_size};
    return {k.x + blade_length + contact_size, k.y};
}

void Sketch::wire(std::initializer_list<Point> points) {
    c_.set_pen_colour(wire_colour);
    c_.set_pen_width(1);
    c_.set_pen_style(platform::PenStyle::solid);
    const Point* p = points.begin();
    // An empty list must leave here, since both the first and the last point are read below.
    if (p == points.end())
        return;
    c_.move_to(p->x, p->y);
    for (++p; p != points.end(); ++p)
        c_.line_to(p->x, p->y);
    const Point last = *std::prev(points.end());
    // line_to leaves out its end point, so the last pixel is set by hand; a single point thus
    // still shows.
    c_.set_pixel(last.x, last.y, wire_colour);
}

void Sketch::dot(Point p) {
    c_.set_pen_colour(junction_colour);
    c_.set_brush_colour(junction_colour);
    c_.set_pen_width(1);
    c_.set_pen_style(platform::PenStyle::solid);
    c_.ellipse(p.x - dot_radius, p.y - dot_radius, p.x + dot_radius + 1, p.y + dot_radius + 1);
}

void Sketch::arrow(Point tip, Dir d) {
    // Rows grow from the tip backwards, 1, 1, 3, 3, 5, 5, 7, 7 pixels wide, because half is i / 2.
    for (int i = 0; i < arrow_length; ++i) {
        const int half = i / 2;
        for (int o = -half; o <= half; ++o) {
            switch (d) {
                case Dir::right:
                    c_.set_pixel(tip.x - i, tip.y + o, wire_colour);
                    break;
                case Dir::left:
                    c_.set_pixel(tip.x + i, tip.y + o, wire_colour);
                    break;
                case Dir::down:
                    c_.set_pixel(tip.x + o, tip.y - i, wire_colour);
                    break;
                case Dir::up:
                    c_.set_pixel(tip.x + o, tip.y + i, wire_colour);
                    break;
            }
        }
    }
}

void Sketch::cell(const Cell& cell) {
    silver_box(cell.box);
}

// A silver box with a navy outline: a register cell, or the row of entry fields.
void Sketch::silver_box(const Box& b) {
    c_.set_brush_colour(cell_colour);
    c_.fill_rect(b.left, b.top, b.right, b.bottom);
    // The outline runs on the last included pixels, hence the - 1 on the excluded edges.
    wire({{b.left, b.top},
          {b.right - 1, b.top},
          {b.right - 1, b.bottom - 1},
          {b.left, b.bottom - 1},
          {b.left, b.top}});
}

void Sketch::adder(const Adder& a) {
    const int r = adder_radius;
    c_.set_pen_colour(wire_colour);
    c_.set_pen_width(1);
    c_.set_pen_style(platform::PenStyle::solid);
    c_.set_brush_colour(cell_colour);
    c_.ellipse(a.cx - r, a.cy - r, a.cx + r + 1, a.cy + r + 1);
    // Arms of 7 pixels keep the plus sign 5 short of the circle's radius.
    const int arm = r - 5;
    wire({{a.cx - arm, a.cy}, {a.cx + arm, a.cy}});
    wire({{a.cx, a.cy - arm}, {a.cx, a.cy + arm}});
}

void Sketch::gap_marks(const jumper& j) {
    c_.set_brush_colour(junction_colour);
    const int h = mark_half_width;
    if (j.horizontal == 1) {
        // Two pixels deep along the wire and 7 across it, ending right where the gap begins.
        c_.fill_rect(j.x - 2, j.y - h, j.x, j.y + h + 1);
        c_.fill_rect(j.x + jumper_length, j.y - h, j.x + jumper_length + 2, j.y + h + 1);
    } else {
        c_.fill_rect(j.x - h, j.y - 2, j.x + h + 1, j.y);
        c_.fill_rect(j.x - h, j.y + jumper_length, j.x + h + 1, j.y + jumper_length + 2);
    }
}

void Sketch::key_contacts(const kluch& k, const QString& label, Point label_at) {
    c_.set_pen_colour(contact_colour);
    c_.set_pen_width(2);
    c_.set_pen_style(platform::PenStyle::solid);
    c_.set_brush_colour(platform::clAqua);
    const int s = contact_size;
    const int half = s / 2;
    if (k.vertical == 1) {
        // Below the pivot and above the closed end, touching neither blade.
        c_.ellipse(k.x - half, k.y + 1, k.x + half + 1, k.y + 1 + s);
        const int top = k.y - blade_length - s + 1;
        c_.ellipse(k.x - half, top, k.x + half + 1, top + s);
    } else {
        c_.ellipse(k.x - s, k.y - half, k.x, k.y + half + 1);
        const int left = k.x + blade_length;
        c_.ellipse(left, k.y - half, left + s, k.y + half + 1);
    }
    c_.set_pen_width(1);
    text(label_at, label, contact_colour, 12, left_aligned, true);
}

void Sketch::frame(const Box& b) {
    c_.set_pen_colour(frame_colour);
    c_.set_pen_width(1);
    c_.set_pen_style(platform::PenStyle::dash);
    // Not drawn through wire(), which would reset the pen to solid navy.
    c_.move_to(b.left, b.top);
    c_.line_to(b.right - 1, b.top);
    c_.line_to(b.right - 1, b.bottom - 1);
    c_.line_to(b.left, b.bottom - 1);
    c_.line_to(b.left, b.top);
    c_.set_pen_style(platform::PenStyle::solid);
}

void Sketch::field_row(const FieldPlace& first, const FieldPlace& last) {
    // Top and height come from the first field alone, so both fields must share one row, with
    // `last` at the right.
    const int top = first.top - picture_top;
    silver_box({first.left - 4, top - 4, last.left + last.width + 4, top + first.height + 4});
}

void Sketch::text(Point at, const QString& s, platform::Colour colour, int pixel_size, Align align,
                  bool bold) {
    // The image wraps the canvas's own pixels without copying, which requires 4 bytes per pixel
    // and rows without padding.
    QImage image(reinterpret_cast<uchar*>(c_.bits()), c_.width(), c_.height(), c_.width() * 4,
                 QImage::Format_RGB32);
    QPainter painter(&image);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(s);
    int x = at.x;
    if (align == centred)
        x -= w / 2;
    if (align == right_aligned)
        x -= w;
    // drawText expects the baseline, so the ascent is added to make at.y the top of the text.
    painter.drawText(x, at.y + metrics.ascent(), s);
    painter.end();
    // Comes after painter.end(), once the text is completely in the buffer.
    c_.changed();
}

}  // namespace encoder::art
