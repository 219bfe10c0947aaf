// SPDX-License-Identifier: MIT
#pragma once
// A 32-bit pixel bitmap with the drawing operations the circuit pictures need: a pen
// (colour, width, style), a brush, a current position, lines, ellipses and flood fill.
// Pure C++, so every drawing can be checked pixel by pixel without a display.
//
// Drawing is deterministic: the same call with the same pen always paints the same pixels,
// which is what lets a picture be erased by drawing the same thing again in clAqua.
// Coordinates outside the bitmap are clipped.
//
// Every call speaks in picture pixels. A canvas may hold its picture at a scale: then each
// picture pixel is a block of device pixels (the screen's pixels), picture column x being
// the device columns device_edge(x) .. device_edge(x + 1) - 1, and every drawing paints
// whole blocks, so that what is drawn, erased and hit stays exactly the same at any scale;
// only what paint_device() paints (the labels, the splash's letters) uses the device
// pixels finer. At scale 1 a picture pixel is a device pixel.
//
// The canvas keeps one colour per picture pixel, and device pixels only for the blocks that
// paint_device() left in more than one colour (the edges of letters): a picture held at
// scale 6 takes hardly more memory than at scale 1. The device pixels of any part are
// composed on demand (copy_device()).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "common/platform/canvas/colours.h"

namespace platform {

enum class PenStyle { solid, dash, dot, clear };

// The scale a canvas asked for `scale` takes: scales below 1, and anything not a finite
// number, keep one device pixel per picture pixel.
double effective_scale(double scale);
// At `scale` device pixels per picture pixel: the first device column (or row) of picture
// column (or row) v, and the picture column (or row) that device column d belongs to.
int device_edge(double scale, int v);
int picture_coordinate(double scale, int d);

// A rectangle of picture pixels, right and bottom edge excluded.
struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const Area& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// Device pixels [area.left, area.right) x [area.top, area.bottom) of one opaque colour
// (0xRRGGBB), laid over a picture's pixels as a window composes them (a layer of its own
// that never enters the canvas).
struct DeviceFill {
    Area area;
    std::uint32_t colour = 0;
};

// A run of picture pixels of one colour along a row: what was drawn over a picture.
struct PaintRun {
    int x;
    int y;
    int length;
    Colour colour;
    bool operator==(const PaintRun& o) const {
        return x == o.x && y == o.y && length == o.length && colour == o.colour;
    }
};

class Canvas {
  public:
    Canvas() = default;
    // A width x height picture filled with the background, held at `scale` device pixels
    // per picture pixel (at least 1).
    Canvas(int width, int height, Colour background = clAqua, double scale = 1.0);

    // Size in picture pixels.
    int width() const { return width_; }
    int height() const { return height_; }

    double scale() const { return scale_; }
    int device_width() const { return device_width_; }
    int device_height() const { return device_height_; }
    // The first device column (or row) of picture column (or row) v.
    int device_edge(int v) const { return unit_scale_ ? v : platform::device_edge(scale_, v); }
    // The picture column (or row) that device column (or row) d belongs to.
    int picture_coordinate(int d) const {
        return unit_scale_ ? d : platform::picture_coordinate(scale_, d);
    }

    void set_pen_colour(Colour c) { pen_colour_ = c; }
    Colour pen_colour() const { return pen_colour_; }
    void set_pen_width(int w);
    int pen_width() const { return pen_width_; }
    void set_pen_style(PenStyle s) { pen_style_ = s; }
    PenStyle pen_style() const { return pen_style_; }
    void set_brush_colour(Colour c) { brush_colour_ = c; }
    Colour brush_colour() const { return brush_colour_; }

    int pen_x() const { return pen_x_; }
    int pen_y() const { return pen_y_; }

    void move_to(int x, int y);
    // Draws from the current position up to, but not including, (x, y), which then becomes
    // the current position. Width w > 1 paints a w-wide stroke centred on the thin line:
    // for every pixel of the thin line, the pixels at offsets -(w-1)/2 .. w/2 across the
    // line's major axis (vertical runs for a line that is wider than high, horizontal runs
    // otherwise). Styled pens restart their pattern with every line_to: dash is 6 on, 3 off;
    // dot is 2 on, 2 off; clear paints nothing but still moves the current position.
    void line_to(int x, int y);
    // Ellipse inscribed in the box from (x1, y1) to (x2, y2), right and bottom edge
    // excluded: a pixel belongs to it when its centre lies inside the ellipse with that box.
    // The outline is the part within pen-width pixels of the outside (8-connected, so a
    // flood fill from inside stops at it), painted with the pen unless the pen is clear
    // (any other style paints the outline solid); the rest is painted with the brush.
    void ellipse(int x1, int y1, int x2, int y2);
    // Fills with the brush the region around (x, y) bounded by pixels of the colour border.
    // At a scale the region is followed device pixel by device pixel.
    void flood_fill(int x, int y, Colour border);
    // Fills the rectangle from (x1, y1) to (x2, y2), right and bottom edge excluded, with
    // the brush.
    void fill_rect(int x1, int y1, int x2, int y2);

    // The colour of a picture pixel (of the first device pixel of its block); 0 for a point
    // outside the bitmap.
    Colour pixel(int x, int y) const;
    void set_pixel(int x, int y, Colour c);
    // The colour of one device pixel; 0 outside.
    Colour device_pixel(int x, int y) const;

    // The picture pixels as 0xFFRRGGBB, row by row, width() pixels a row (the layout of an
    // RGB32 image): at scale 1 the device pixels themselves (write into them, then call
    // changed()); at a scale the colour of each block, without the finer pixels.
    const std::uint32_t* bits() const { return pixels_.data(); }
    std::uint32_t* bits() { return pixels_.data(); }

    // The device pixels of the device rectangle (x, y, width, height), clipped to the
    // picture, as 0xFFRRGGBB rows `stride` pixels apart starting at `out`.
    void copy_device(int x, int y, int width, int height, std::uint32_t* out,
                     std::ptrdiff_t stride) const;

    // Paints finer than the picture pixels on the device pixels of a picture area: `paint`
    // gets them as 0xFFRRGGBB rows (an RGB32 image of width x height pixels, rows `stride`
    // pixels apart), the device pixel device_edge(area.left), device_edge(area.top) first,
    // and may paint anything on them; the canvas keeps what it painted and reports the area
    // as changed.
    using DevicePainter =
        std::function<void(std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride)>;
    void paint_device(const Area& area, const DevicePainter& paint);
    // Gives back the memory kept for more finer pixels (call once a picture is drawn).
    void pack();

    // What was drawn on this canvas over `base`, the same picture as first drawn (same
    // size and scale): every picture pixel whose block differs anywhere, in the colour of
    // its first device pixel, as runs along the rows. Empty when the two do not match in
    // size or scale.
    std::vector<PaintRun> drawn_over(const Canvas& base) const;
    // Paints the runs picture pixel by picture pixel at this canvas's scale: the drawing
    // drawn_over() found, carried over to the picture drawn anew at another scale.
    void paint_runs(const std::vector<PaintRun>& runs);

    // From now on the canvas remembers the pixels it had before each is first drawn over,
    // so that drawn_since_tracking() tells what drawn_over() would tell against the picture
    // as it was now, without a copy of the picture to compare with.
    void start_tracking();
    std::vector<PaintRun> drawn_since_tracking() const;

    // Called after every drawing operation that changed the picture, with the picture pixels
    // it changed, so that a widget showing the canvas repaints that part and no more. Also
    // call changed() after writing into bits() directly.
    void set_on_change(std::function<void()> f);
    void set_on_change(std::function<void(const Area&)> f) { on_change_ = std::move(f); }
    void changed() const { changed({0, 0, width_, height_}); }
    void changed(const Area& area) const;

  private:
    // The picture pixels one drawing changed, grown pixel by pixel.
    struct Changes {
        Area area{0, 0, 0, 0};
        void add(int x, int y);
    };

    // One picture pixel, clipped, no on_change; records it in `changes` when it changed.
    void plot(int x, int y, Colour c, Changes& changes);
    // The picture rectangle, clipped, in one colour.
    void fill(int x1, int y1, int x2, int y2, Colour c, Changes& changes);
    void report(const Changes& changes) const;
    // flood_fill() picture pixel by picture pixel; false (nothing painted) where the region
    // meets a block with finer pixels.
    bool fill_blocks(int x, int y, Colour border);
    // The place of picture pixel (x, y) in pixels_.
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }
    // Finer device pixels: whether the block of picture pixel i has them, where they are
    // kept in fine_pixels_, and a place for them given or taken.
    bool has_fine(std::size_t i) const {
        return !fine_bits_.empty() && ((fine_bits_[i / 64] >> (i % 64)) & 1u) != 0;
    }
    std::uint32_t fine_offset(std::size_t i) const;
    void set_fine(std::size_t i, std::uint32_t offset);
    void drop_fine(std::size_t i);
    // The finer pixel (dx, dy) of the block of picture pixel i, from the block's top left,
    // the block being bw device pixels wide.
    Colour block_pixel(std::size_t i, int bw, int dx, int dy) const;

    int width_ = 0;
    int height_ = 0;
    double scale_ = 1.0;
    bool unit_scale_ = true;
    int device_width_ = 0;
    int device_height_ = 0;
    // One 0xFFRRGGBB per picture pixel.
    std::vector<std::uint32_t> pixels_;
    // The blocks with finer pixels: a bit per picture pixel (empty while there are none),
    // and per picture row the places of those blocks' device pixels in fine_pixels_ (row by
    // row, the block's width a row), by column.
    struct FinePlace {
        std::uint32_t x;
        std::uint32_t offset;
    };
    std::vector<std::uint64_t> fine_bits_;
    std::vector<std::vector<FinePlace>> fine_rows_;
    std::vector<std::uint32_t> fine_pixels_;
    std::size_t fine_unused_ = 0;  // words of fine_pixels_ no block uses any more
    // While tracking: for every picture pixel drawn over since start_tracking(), its colour
    // then (0 where its block had finer pixels).
    bool tracking_ = false;
    std::unordered_map<std::uint32_t, std::uint32_t> before_tracking_;
    void remember(std::size_t i);
    Colour pen_colour_ = clBlack;
    int pen_width_ = 1;
    PenStyle pen_style_ = PenStyle::solid;
    Colour brush_colour_ = clWhite;
    int pen_x_ = 0;
    int pen_y_ = 0;
    std::function<void(const Area&)> on_change_;
};

}  // namespace platform
