#pragma once
// The drawing vocabulary of the circuit pictures: wires, cells, adders, junctions, arrows,
// key contacts, jumper gap marks, register frames and labels. Wires and marks are drawn
// pixel by pixel with the Canvas (no anti-aliasing); only text goes through QPainter.

#include <QString>
#include <initializer_list>

#include "common/model/types.h"
#include "common/platform/canvas/canvas.h"
#include "encoder/artwork/layout.h"
#include "encoder/artwork/primitives.h"

namespace encoder::art {

constexpr platform::Colour wire_colour = platform::clNavy;
constexpr platform::Colour cell_colour = platform::clSilver;
constexpr platform::Colour junction_colour = platform::clTeal;
constexpr platform::Colour contact_colour = platform::clRed;
constexpr platform::Colour frame_colour = platform::clPurple;

// A rectangle, right and bottom edge excluded.
struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

// The register cell under an edit field (client place): the field stands in its middle.
// Its wires meet it at the row y = field top (picture) + 12.
struct Cell {
    Box box;
    int cx;  // middle column
    int cy;  // the row its wires use
    int left() const { return box.left; }
    int right() const { return box.right; }  // first pixel right of the cell
    int top() const { return box.top; }
    int bottom() const { return box.bottom; }  // first pixel below the cell
};
Cell cell_under(const FieldPlace& field);

// A modulo-2 adder: a circle of radius adder_radius around (cx, cy).
constexpr int adder_radius = 12;
struct Adder {
    int cx;
    int cy;
    int left() const { return cx - adder_radius - 1; }  // first pixel left of the circle
    int right() const { return cx + adder_radius + 1; }
    int top() const { return cy - adder_radius - 1; }
    int bottom() const { return cy + adder_radius + 1; }
};

enum class Dir { left, right, up, down };

// Where the wire meets a jumper spot: the last wire pixel before the gap's start mark and
// the first after its end mark.
Point before_gap(const jumper& j);
Point after_gap(const jumper& j);

// Where the wire meets a key's contacts: the pivot side and the closed-end side. Horizontal
// keys: left and right of the key; vertical keys: below and above.
Point key_pivot_side(const kluch& k);
Point key_end_side(const kluch& k);

class Sketch {
  public:
    explicit Sketch(platform::Canvas& canvas) : c_(canvas) {}

    // Navy polyline through the points, every point painted (also the last).
    void wire(std::initializer_list<Point> points);
    void dot(Point p);  // teal junction dot
    // Filled navy arrow head whose tip is at `tip`, pointing in direction d.
    void arrow(Point tip, Dir d);
    void cell(const Cell& cell);
    void adder(const Adder& a);
    // The teal marks at both ends of a jumper spot's gap.
    void gap_marks(const jumper& j);
    // The two red contact circles of a key and its red label; label_at is the label's
    // top-left corner.
    void key_contacts(const kluch& k, const QString& label, Point label_at);
    // A dashed purple register frame.
    void frame(const Box& b);
    // A silver strip behind a row of edit fields (an entry row or the code word).
    void field_row(const FieldPlace& first, const FieldPlace& last);

    enum Align { left_aligned, centred, right_aligned };
    void text(Point at, const QString& s, platform::Colour colour, int pixel_size = 13,
              Align align = left_aligned, bool bold = false);

    platform::Canvas& canvas() { return c_; }

  private:
    void silver_box(const Box& b);

    platform::Canvas& c_;
};

}  // namespace encoder::art
