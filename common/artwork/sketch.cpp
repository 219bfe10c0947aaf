// SPDX-License-Identifier: MIT
#include "common/artwork/sketch.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace artwork {

using platform::Colour;

// Draws the elements of a circuit picture on the canvas and collects labels, which finish() paints
// last. Both wire() overloads end in polyline(), which also notes in starts_ where the wire begins
// and heads; dot() reads those notes, so a dot belongs after the wires it joins. adder() draws its
// plus through wire() and leaves such notes too. The before/after and pivot/end helpers give the
// pixels where wires meet the marks and contacts, computed from the same style sizes that draw
// them.
void Sketch::wire(std::initializer_list<Point> points) {
    polyline(points.begin(), points.end());
}

void Sketch::wire(const Polyline& points) {
    std::vector<Point> at;
    at.reserve(points.size());
    for (const PicturePoint& p : points)
        at.push_back({p.x, p.y});
    polyline(at.data(), at.data() + at.size());
}

void Sketch::polyline(const Point* first, const Point* last) {
    // An empty list draws nothing; without this return, first->x and std::prev(last) would read
    // outside the range.
    if (first == last)
        return;
    c_.set_pen_colour(wire_colour);
    c_.set_pen_width(1);
    c_.set_pen_style(platform::PenStyle::solid);
    c_.move_to(first->x, first->y);
    for (const Point* p = first + 1; p != last; ++p)
        c_.line_to(p->x, p->y);
    // The end point is painted by itself, so it is navy however line_to treats the end of a
    // segment. A single point has no segment, and this pixel alone shows it.
    const Point end = *std::prev(last);
    c_.set_pixel(end.x, end.y, wire_colour);
    // A one-point wire heads towards itself, which gives dot() a zero direction and a leg of 0.
    starts_.push_back({*first, first + 1 != last ? first[1] : *first});
}

void Sketch::dot(Point p) {
    // The disc goes first and covers whatever is there; the loop then repaints the wires that
    // start at its middle.
    circle(p, style_.dot_radius, junction_colour, junction_colour);
    const auto sign = [](int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
    for (const Start& s : starts_) {
        if (s.at.x != p.x || s.at.y != p.y)
            continue;
        // Steps of -1, 0 or 1 follow legs that are horizontal, vertical or at 45 degrees. A wire
        // from (10, 10) towards (30, 10) gives dx 1, dy 0 and leg 20; with radius 3, pixels 10 to
        // 13 turn navy.
        const int dx = sign(s.towards.x - p.x);
        const int dy = sign(s.towards.y - p.y);
        const int leg = std::max(std::abs(s.towards.x - p.x), std::abs(s.towards.y - p.y));
        // A first leg shorter than the radius ends the stub at its bend: leg 2 with radius 3
        // paints only i = 0 to 2.
        for (int i = 0; i <= std::min(style_.dot_radius, leg); ++i)
            c_.set_pixel(p.x + dx * i, p.y + dy * i, wire_colour);
    }
}

void Sketch::circle(Point centre, int radius, Colour outline, Colour fill) {
    c_.set_pen_colour(outline);
    c_.set_pen_width(1);
    c_.set_pen_style(platform::PenStyle::solid);
    c_.set_brush_colour(fill);
    // The extra 1 makes the box an odd 2 * radius + 1 wide, centred on the point: radius 3 at x =
    // 10 gives 7 to 14, that is pixels 7 to 13 with the right edge excluded.
    c_.ellipse(centre.x - radius, centre.y - radius, centre.x + radius + 1, centre.y + radius + 1);
}

void Sketch::arrow(Point tip, Dir d) {
    for (int i = 0; i < style_.arrow_length; ++i) {
        // With arrow_tip 2, rows 0 and 1 give half 0, rows 2 and 3 give 1, row 4 gives 2: widths
        // 1, 1, 3, 3, 5.
        const int half = (i + 2 - style_.arrow_tip) / 2;
        for (int o = -half; o <= half; ++o) {
            // Row i lies i pixels behind the tip, against the pointing direction; y grows
            // downwards, so a down arrow goes back with tip.y - i.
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

void Sketch::cell(const Box& b) {
    c_.set_brush_colour(cell_colour);
    c_.fill_rect(b.left, b.top, b.right, b.bottom);
    for (int x = b.left; x < b.right; ++x) {
        // The outline is set over the fill, inside the box, hence the - 1 on the excluded right
        // and bottom edges.
        c_.set_pixel(x, b.top, style_.outline);
        c_.set_pixel(x, b.bottom - 1, style_.outline);
    }
    for (int y = b.top; y < b.bottom; ++y) {
        c_.set_pixel(b.left, y, style_.outline);
        c_.set_pixel(b.right - 1, y, style_.outline);
    }
}

void Sketch::adder(Point centre) {
    circle(centre, style_.adder_radius, style_.outline, cell_colour);
    const int arm = style_.adder_arm;
    // The arms must follow circle(), whose fill would cover them.
    wire({{centre.x - arm, centre.y}, {centre.x + arm, centre.y}});
    wire({{centre.x, centre.y - arm}, {centre.x, centre.y + arm}});
}

void Sketch::gap_marks(const jumper& spot) {
    const JumperShape& j = style_.jumper;
    // An odd number of lines is centred on the wire: 3 lines give across 1, rows y - 1 to y + 1.
    const int across = j.lines / 2;
    const int h = j.mark_half_width;
    c_.set_brush_colour(platform::clAqua);
    if (spot.horizontal == 1) {
        c_.fill_rect(spot.x, spot.y - across, spot.x + j.length, spot.y + across + 1);
    } else {
        c_.fill_rect(spot.x - across, spot.y, spot.x + across + 1, spot.y + j.length);
    }
    c_.set_brush_colour(junction_colour);
    if (spot.horizontal == 1) {
        c_.fill_rect(spot.x - j.mark_depth, spot.y - h, spot.x, spot.y + h + 1);
        c_.fill_rect(spot.x + j.length, spot.y - h, spot.x + j.length + j.mark_depth,
                     spot.y + h + 1);
    } else {
        c_.fill_rect(spot.x - h, spot.y - j.mark_depth, spot.x + h + 1, spot.y);
        c_.fill_rect(spot.x - h, spot.y + j.length, spot.x + h + 1,
                     spot.y + j.length + j.mark_depth);
    }
}

Point Sketch::before_gap(const jumper& spot) const {
    // With mark_depth 2, length 40 and x = 100, the marks fill 98 to 99 and 140 to 141, so the
    // wire stops at 97 here and resumes at 142 in after_gap(). Only this side needs the + 1,
    // because the gap's own first pixel is x.
    const int d = style_.jumper.mark_depth + 1;
    if (spot.horizontal == 1)
        return {spot.x - d, spot.y};
    return {spot.x, spot.y - d};
}

Point Sketch::after_gap(const jumper& spot) const {
    const int d = style_.jumper.length + style_.jumper.mark_depth;
    if (spot.horizontal == 1)
        return {spot.x + d, spot.y};
    return {spot.x, spot.y + d};
}

void Sketch::key_contacts(const kluch& key) {
    const int s = style_.key.contact_size;
    const int blade = style_.key.blade_length;
    const int half = s / 2;
    c_.set_pen_colour(contact_colour);
    c_.set_pen_width(style_.key.contact_pen_width);
    c_.set_pen_style(platform::PenStyle::solid);
    c_.set_brush_colour(platform::clAqua);
    if (key.vertical == 1) {
        // Below the pivot and above the closed end, touching neither blade.
        c_.ellipse(key.x - half, key.y + 1, key.x + half + 1, key.y + 1 + s);
        // The + 1 mirrors the pivot contact: with y = 100, blade 20 and size 5 the upper ring
        // takes rows 76 to 80, and key_end_side() gives 75, the next pixel out.
        const int top = key.y - blade - s + 1;
        c_.ellipse(key.x - half, top, key.x + half + 1, top + s);
    } else {
        c_.ellipse(key.x - s, key.y - half, key.x, key.y + half + 1);
        const int left = key.x + blade;
        c_.ellipse(left, key.y - half, left + s, key.y + half + 1);
    }
    // The pen belongs to the shared canvas, so its width goes back to one pixel for later drawing.
    c_.set_pen_width(1);
}

Point Sketch::key_pivot_side(const kluch& key) const {
    const int d = style_.key.contact_size + 1;
    if (key.vertical == 1)
        return {key.x, key.y + d};
    return {key.x - d, key.y};
}

Point Sketch::key_end_side(const kluch& key) const {
    const int d = style_.key.blade_length + style_.key.contact_size;
    if (key.vertical == 1)
        return {key.x, key.y - d};
    return {key.x + d, key.y};
}

void Sketch::frame(const Box& b) {
    const int right = b.right - 1;
    const int bottom = b.bottom - 1;
    const int width = right - b.left;
    const int height = bottom - b.top;
    // For a box from 0 to 11, right is 10 and width 10: a clockwise side paints within 0 to 9 and
    // leaves pixel 10 to the next. The other branch adds 1 to reach both corners.
    if (style_.frame.clockwise) {
        dashed_run({b.left, b.top}, 1, 0, width);
        dashed_run({right, b.top}, 0, 1, height);
        dashed_run({right, bottom}, -1, 0, width);
        dashed_run({b.left, bottom}, 0, -1, height);
    } else {
        dashed_run({b.left, b.top}, 1, 0, width + 1);
        dashed_run({b.left, bottom}, 1, 0, width + 1);
        dashed_run({b.left, b.top}, 0, 1, height + 1);
        dashed_run({right, b.top}, 0, 1, height + 1);
    }
}

void Sketch::dashed_run(Point start, int step_x, int step_y, int count) {
    const FrameStyle& f = style_.frame;
    for (int i = 0; i < count; ++i) {
        // The pattern restarts with a dash on each side: dash 3 and gap 2 paint i = 0, 1, 2 and
        // skip 3, 4. Dash plus gap must not be 0, or the remainder is undefined.
        if (i % (f.dash + f.gap) >= f.dash)
            continue;
        const int x = start.x + step_x * i;
        const int y = start.y + step_y * i;
        // The test reads what is already on the canvas, so a frame that passes behind wires must
        // be drawn after them.
        if (!f.behind_wires || c_.pixel(x, y) == platform::clAqua)
            c_.set_pixel(x, y, frame_colour);
    }
}

void Sketch::text(Point at, const QString& s, Colour colour, int pixel_size, Weight weight,
                  Align align) {
    labels_.push_back({at, s, colour, pixel_size, weight, align});
}

namespace {

// A picture area around `box` whose top left falls on whole device pixels at `scale` (a
// picture coordinate v with v * scale a whole number): text painted there from that corner
// lands on the very device pixels it lands on when painted on the whole picture.
platform::Area aligned_area(const QRect& box, double scale) {
    // Finds the smallest step whose multiples are whole device pixels: scale 1.25 gives 4, so a
    // left edge of 10 moves to 8. If none up to 64 fits, step stays 0 and the area starts at the
    // picture's corner.
    int step = 0;
    for (int k = 1; k <= 64 && step == 0; ++k) {
        if (std::abs(k * scale - std::round(k * scale)) < 1e-9)
            step = k;
    }
    const auto down = [step](int v) { return step == 0 || v <= 0 ? 0 : v - v % step; };
    // QRect::right() is the last pixel inside, while the area excludes its right edge, hence the +
    // 1.
    return {down(box.left()), down(box.top()), box.right() + 1, box.bottom() + 1};
}

}  // namespace

void Sketch::finish() {
    if (draw_labels_) {
        for (const Label& label : labels_) {
            const QFont font = label_font(label.pixel_size, label.weight == Weight::bold);
            // Placed by the metrics of the picture's own size, so that a label stands at the
            // same picture coordinates at every scale.
            const QFontMetrics metrics(font);
            const int w = metrics.horizontalAdvance(label.text);
            int x = label.at.x;
            if (label.align == Align::centre)
                x -= w / 2;
            if (label.align == Align::right)
                x -= w;
            const int baseline = label.at.y + metrics.ascent();
            // Only the pixels the glyphs may touch are painted at the device's resolution:
            // their ink and the line they stand on, with room to spare all round.
            const QRect ink = metrics.boundingRect(label.text)
                                  .translated(x, baseline)
                                  .united(QRect(x, label.at.y, w, metrics.height()))
                                  .adjusted(-3, -3, 3, 3);
            const platform::Area area = aligned_area(ink, c_.scale());
            c_.paint_device(
                area, [&](std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride) {
                    // The image wraps the canvas's own pixels without copying them, so the painter
                    // writes straight into the picture. Stride counts 32-bit pixels; QImage wants
                    // bytes.
                    QImage image(reinterpret_cast<uchar*>(pixels), width, height,
                                 static_cast<qsizetype>(stride) * 4, QImage::Format_RGB32);
                    // The painter speaks in picture pixels; the glyphs are drawn at the device's
                    // size.
                    image.setDevicePixelRatio(c_.scale());
                    QPainter painter(&image);
                    // The buffer begins at the area's corner, so picture coordinates are shifted
                    // back by it.
                    painter.translate(-area.left, -area.top);
                    painter.setFont(font);
                    painter.setPen(QColor::fromRgb(label.colour));
                    painter.drawText(x, baseline, label.text);
                });
        }
    }
    // Emptied even when labels are switched off, so another finish() cannot paint them again.
    labels_.clear();
    c_.pack();
    c_.changed();
}

QString text_family() {
    // Worked out on the first call and kept, so the QGuiApplication must exist by then.
    static const QString family = [] {
        const QString generic = QStringLiteral("Sans Serif");
        // Where the application's own font is the generic face too (as on a desktop without
        // a theme of its own), it is looked up through that font, whose engine the first
        // text field loads anyway; else through the generic name itself.
        QFont font = QGuiApplication::font();
        if (font.families().value(0) != generic) {
            font = QFont(generic);
            font.setStyleHint(QFont::SansSerif);
        }
        const QString resolved = QFontInfo(font).family();
        return QFontDatabase::writingSystems(resolved).contains(QFontDatabase::Cyrillic) ? resolved
                                                                                         : generic;
    }();
    return family;
}

QFont label_font(int pixel_size, bool bold) {
    QFont font(text_family());
    font.setStyleHint(QFont::SansSerif);
    // Pixels rather than points keep the height independent of the screen's DPI.
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    return font;
}

}  // namespace artwork
