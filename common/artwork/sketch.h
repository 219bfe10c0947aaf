// SPDX-License-Identifier: MIT
#pragma once
// The drawing vocabulary of the circuit pictures of both trainers: wires, junction dots,
// arrow heads, register cells, modulo-2 adders, the end marks of jumper gaps, key contacts,
// dashed register frames and labels. Wires and marks are drawn pixel by pixel with the
// Canvas (no anti-aliasing); only the labels go through QPainter, painted over the finished
// drawing by finish().
//
// The two trainers draw the same elements in their own sizes and colours: each passes its
// SketchStyle, built from its key and jumper shapes.

#include <QFont>
#include <QString>
#include <initializer_list>
#include <vector>

#include "common/artwork/primitives.h"
#include "common/model/nets.h"
#include "common/model/types.h"
#include "common/platform/canvas/canvas.h"

namespace artwork {

constexpr platform::Colour wire_colour = platform::clNavy;
constexpr platform::Colour cell_colour = platform::clSilver;
constexpr platform::Colour junction_colour = platform::clTeal;
constexpr platform::Colour contact_colour = platform::clRed;
constexpr platform::Colour frame_colour = platform::clPurple;

// How a picture is drawn: at `scale` device pixels per picture pixel (the screen's pixel
// ratio times the window's zoom), and with its labels or, to compare the drawing itself
// across scales, without them.
struct Rendering {
    double scale = 1.0;
    bool labels = true;
    // A legend line saying what the names of the parts stand for (legend.h), for a reader of
    // another language than the names': the English picture. Off, a picture is as drawn.
    bool legend = false;
};

// The platform's sans-serif face, looked up once: the family the font database holds for
// it (where that family writes Cyrillic), so that every text asks for a family the font
// database has, loads one font engine per size and weight and searches no fallbacks.
// Where the face cannot be resolved so, the generic "Sans Serif" itself.
QString text_family();

// The font of every label and title of the pictures: text_family() at a height in pixels.
QFont label_font(int pixel_size, bool bold);

// A rectangle, right and bottom edge excluded.
struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

enum class Dir { left, right, up, down };
enum class Align { left, centre, right };
enum class Weight { normal, bold };

// A dashed register frame: `dash` pixels painted, `gap` pixels left, along each side.
struct FrameStyle {
    int dash;
    int gap;
    // Clockwise: each side starts at its corner and leaves the next corner to the next side.
    // Otherwise the top and bottom sides run from the left, the left and right sides from
    // the top, every corner included.
    bool clockwise;
    // Paints only over the background, so that the frame passes behind the wires.
    bool behind_wires;
};

struct SketchStyle {
    KeyShape key;
    JumperShape jumper;
    platform::Colour outline;  // of cells and adders
    int dot_radius;            // junction dots
    int adder_radius;
    int adder_arm;  // half length of the "+" in an adder
    // An arrow head is arrow_length rows deep; its tip is arrow_tip rows one pixel wide,
    // and every two rows further it widens by one pixel on each side.
    int arrow_length;
    int arrow_tip;
    FrameStyle frame;
};

class Sketch {
  public:
    // Draws on the canvas at its scale; the labels only when `labels` is set.
    Sketch(platform::Canvas& canvas, const SketchStyle& style, bool labels = true)
        : c_(canvas), style_(style), draw_labels_(labels) {}

    // A navy polyline through the points, every point painted (the last one too).
    void wire(std::initializer_list<Point> points);
    void wire(const Polyline& points);
    // Every wire of the nets, as their circuit describes them.
    template <typename Net>
    void nets(const std::vector<Net>& nets) {
        for (const Net& net : nets) {
            for (const Polyline& w : net.wires)
                wire(w);
        }
    }
    // A teal junction dot of connected wires. It lies over the wires drawn so far that
    // arrive at its middle or pass it, and under those that start there: the first pixels
    // of such a wire, out to the dot's edge, stay navy.
    void dot(Point p);
    // A filled circle with a one-pixel outline, e.g. a switch terminal.
    void circle(Point centre, int radius, platform::Colour outline, platform::Colour fill);
    // A filled navy arrow head, its tip at `tip`, pointing in direction d.
    void arrow(Point tip, Dir d);
    // A silver box with an outline: a register cell, a gate or a row of entry fields.
    void cell(const Box& b);
    // A modulo-2 adder: a silver circle with a "+".
    void adder(Point centre);

    // The gap of a jumper spot, cleared of anything drawn across it, and the teal marks just
    // outside both of its ends; drawing or erasing a jumper never touches the marks.
    void gap_marks(const jumper& spot);
    // Where the wires meet the gap's end marks from outside: the last wire pixel before the
    // gap and the first after it.
    Point before_gap(const jumper& spot) const;
    Point after_gap(const jumper& spot) const;

    // The two red contact rings of a key: one touching the pivot, one the closed end.
    void key_contacts(const kluch& key);
    // Where the wires meet the contacts from outside: the pivot side and the closed-end
    // side. Horizontal keys: left and right of the key; vertical keys: below and above.
    Point key_pivot_side(const kluch& key) const;
    Point key_end_side(const kluch& key) const;

    // A dashed purple register frame around the box.
    void frame(const Box& b);

    // A label: `at` is its top and, by align, its left end, middle or right end. Labels are
    // collected and painted by finish(), over everything else.
    void text(Point at, const QString& s, platform::Colour colour, int pixel_size,
              Weight weight = Weight::normal, Align align = Align::left);
    // Paints the collected labels, at the canvas's scale: their glyphs are drawn for the
    // device pixels, not enlarged. Call once the drawing is done.
    void finish();

  private:
    struct Label {
        Point at;
        QString text;
        platform::Colour colour;
        int pixel_size;
        Weight weight;
        Align align;
    };

    void dashed_run(Point start, int step_x, int step_y, int count);
    void polyline(const Point* first, const Point* last);

    // Where every wire drawn so far starts, and where its first leg heads.
    struct Start {
        Point at;
        Point towards;
    };

    platform::Canvas& c_;
    SketchStyle style_;
    bool draw_labels_;
    std::vector<Label> labels_;
    std::vector<Start> starts_;
};

}  // namespace artwork
