// SPDX-License-Identifier: MIT
#include "common/platform/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// Keeps a picture as one colour word per picture pixel and serves it at a scale of 1 or more,
// where each picture pixel covers a block of device pixels. A block that is not of one colour
// keeps its device pixels in fine_pixels_, found through a bit in fine_bits_ and a sorted entry in
// fine_rows_. Drawing goes mostly through plot(), which turns a block back into one colour;
// flood_fill and paint_device can also store finer blocks. The area touched is gathered in a
// Changes and handed to the callback when the drawing is done. After start_tracking, the first
// change of a pixel saves its earlier word, and drawn_since_tracking compares against it.
constexpr std::uint32_t opaque = 0xFF000000u;

// On/off lengths of the styled pens, in pixels along the line's major axis. The pattern
// starts afresh with every line_to, so a styled line always paints the same pixels.
struct Pattern {
    int on;
    int off;
};

constexpr Pattern dash_pattern{6, 3};
constexpr Pattern dot_pattern{2, 2};

// `index` counts steps along the major axis from the start of the line. With the dash pattern
// steps 0 to 5 are painted, 6 to 8 skipped, and 9 begins the pattern again.
bool pattern_on(PenStyle style, int index) {
    switch (style) {
        case PenStyle::solid:
            return true;
        case PenStyle::dash:
            return index % (dash_pattern.on + dash_pattern.off) < dash_pattern.on;
        case PenStyle::dot:
            return index % (dot_pattern.on + dot_pattern.off) < dot_pattern.on;
        case PenStyle::clear:
            return false;
    }
    return false;
}

// Stored words carry the full top byte, so two words can be compared whole and no stored word is
// 0; remember() relies on that to use 0 as a mark.
std::uint32_t word(Colour c) {
    return opaque | (c & 0xFFFFFFu);
}

}  // namespace

// Negative sizes become 0. The device sizes are computed from the clamped sizes and the scale, and
// members are initialised in the order they are declared, so width_, height_ and scale_ have to be
// declared before them.
Canvas::Canvas(int width, int height, Colour background, double scale)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      scale_(effective_scale(scale)),
      unit_scale_(scale_ == 1.0),
      device_width_(device_edge(width_)),
      device_height_(device_edge(height_)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              word(background)) {}

// NaN, infinity and anything up to 1 count as 1, so a picture is never shrunk and a block is never
// narrower than one device pixel.
double effective_scale(double scale) {
    return std::isfinite(scale) && scale > 1.0 ? scale : 1.0;
}

int device_edge(double scale, int v) {
    if (effective_scale(scale) == 1.0)
        return v;
    // Block v covers device pixels from the edge of v up to, but not including, the edge of v + 1,
    // so neighbours meet without gap or overlap. At scale 1.5 the edges are 0, 2, 3, 5, which
    // gives blocks 2, 1 and 2 pixels wide.
    return static_cast<int>(std::floor(v * scale + 0.5));
}

int picture_coordinate(double scale, int d) {
    if (effective_scale(scale) == 1.0)
        return d;
    // The largest v with device_edge(v) <= d.
    int v = static_cast<int>(std::floor((d + 0.5) / scale));
    // The division is only a first guess, as edges are rounded; the two loops settle it. At scale
    // 1.5 device pixel 1 guesses 1.5 / 1.5 = 1, but block 1 begins at 2, so v goes back to 0.
    while (device_edge(scale, v) > d)
        --v;
    while (device_edge(scale, v + 1) <= d)
        ++v;
    return v;
}

void Canvas::set_pen_width(int w) {
    // At least 1, because line_to takes its offsets and ellipse its number of sweeps from this
    // width.
    pen_width_ = std::max(1, w);
}

void Canvas::move_to(int x, int y) {
    // The position may lie outside the picture; plot() drops the pixels that do.
    pen_x_ = x;
    pen_y_ = y;
}

void Canvas::set_on_change(std::function<void()> f) {
    // An empty function must be stored as no callback: wrapped in the lambda below it would look
    // callable to changed() and throw when called.
    if (!f) {
        on_change_ = nullptr;
        return;
    }
    on_change_ = [f = std::move(f)](const Area&) { f(); };
}

void Canvas::changed(const Area& area) const {
    if (on_change_)
        on_change_(area);
}

void Canvas::Changes::add(int x, int y) {
    // The first pixel sets the area instead of widening it, otherwise the corner of the empty area
    // would be taken in. The right and bottom edges are exclusive: pixel (3, 4) gives {3, 4, 4,
    // 5}, and adding (1, 6) gives {1, 4, 4, 7}.
    if (area.empty()) {
        area = {x, y, x + 1, y + 1};
        return;
    }
    area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1),
            std::max(area.bottom, y + 1)};
}

void Canvas::report(const Changes& changes) const {
    // Drawing that left every pixel as it was calls nobody.
    if (!changes.area.empty())
        changed(changes.area);
}

// Only for a pixel with has_fine(i): the search result is used without a check, so a pixel that
// has no entry in its row would read a wrong place or past the end.
std::uint32_t Canvas::fine_offset(std::size_t i) const {
    const auto x = static_cast<std::uint32_t>(i % static_cast<std::size_t>(width_));
    const std::vector<FinePlace>& row = fine_rows_[i / static_cast<std::size_t>(width_)];
    const auto at = std::lower_bound(row.begin(), row.end(), x,
                                     [](const FinePlace& p, std::uint32_t v) { return p.x < v; });
    return at->offset;
}

void Canvas::set_fine(std::size_t i, std::uint32_t offset) {
    // The bit mask and the rows are made with the first finer block, so a picture without any pays
    // nothing for them. The mask is rounded up to whole 64-bit words: 65 pixels take 2.
    if (fine_bits_.empty()) {
        fine_bits_.assign((pixels_.size() + 63) / 64, 0);
        fine_rows_.assign(static_cast<std::size_t>(height_), {});
    }
    const auto x = static_cast<std::uint32_t>(i % static_cast<std::size_t>(width_));
    std::vector<FinePlace>& row = fine_rows_[i / static_cast<std::size_t>(width_)];
    // Inserting at the position found keeps the row sorted by x, which the binary searches here,
    // in fine_offset and in drop_fine depend on.
    const auto at = std::lower_bound(row.begin(), row.end(), x,
                                     [](const FinePlace& p, std::uint32_t v) { return p.x < v; });
    if (at != row.end() && at->x == x) {
        at->offset = offset;
    } else {
        row.insert(at, {x, offset});
    }
    // The bit and the row entry must change together: the bit says that fine_offset may be called.
    fine_bits_[i / 64] |= std::uint64_t{1} << (i % 64);
}

// Device pixels of a block lie row after row without padding. The width is not stored with them,
// so `bw` must be the block's own width or any row but the first is read askew.
Colour Canvas::block_pixel(std::size_t i, int bw, int dx, int dy) const {
    return fine_pixels_[fine_offset(i) +
                        static_cast<std::size_t>(dy) * static_cast<std::size_t>(bw) +
                        static_cast<std::size_t>(dx)] &
           0xFFFFFFu;
}

Colour Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    const std::size_t i = index(x, y);
    // A block with finer pixels answers with its top left device pixel; with both offsets 0 the
    // width passed does not matter. Outside the picture the answer is 0, the same as for black.
    if (has_fine(i))
        return block_pixel(i, 1, 0, 0);
    return pixels_[i] & 0xFFFFFFu;
}

Colour Canvas::device_pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= device_width_ || y >= device_height_)
        return 0;
    const int px = picture_coordinate(x);
    const int py = picture_coordinate(y);
    const std::size_t i = index(px, py);
    if (has_fine(i)) {
        // The device position is turned into an offset within the block, whose width is the
        // distance between its two edges and can differ from its neighbour's.
        const int left = device_edge(px);
        return block_pixel(i, device_edge(px + 1) - left, x - left, y - device_edge(py));
    }
    return pixels_[i] & 0xFFFFFFu;
}

void Canvas::drop_fine(std::size_t i) {
    if (!has_fine(i))
        return;
    const int x = static_cast<int>(i % static_cast<std::size_t>(width_));
    const int y = static_cast<int>(i / static_cast<std::size_t>(width_));
    // The pixels stay where they are in fine_pixels_ and are only counted as unused, since taking
    // them out would shift the offsets of the blocks behind them.
    fine_unused_ += static_cast<std::size_t>(device_edge(x + 1) - device_edge(x)) *
                    static_cast<std::size_t>(device_edge(y + 1) - device_edge(y));
    std::vector<FinePlace>& row = fine_rows_[static_cast<std::size_t>(y)];
    row.erase(std::lower_bound(row.begin(), row.end(), static_cast<std::uint32_t>(x),
                               [](const FinePlace& p, std::uint32_t v) { return p.x < v; }));
    fine_bits_[i / 64] &= ~(std::uint64_t{1} << (i % 64));
    // Mostly unused: the blocks that keep finer pixels are packed anew.
    if (fine_unused_ > 65536 && fine_unused_ * 2 > fine_pixels_.size())
        pack();
}

void Canvas::pack() {
    std::vector<std::uint32_t> packed;
    // The words still in use are exactly the total less the unused ones, so the copying below
    // needs no second allocation.
    packed.reserve(fine_pixels_.size() - fine_unused_);
    for (std::size_t y = 0; y < fine_rows_.size(); ++y) {
        const auto rows = static_cast<std::size_t>(device_edge(static_cast<int>(y) + 1) -
                                                   device_edge(static_cast<int>(y)));
        for (FinePlace& place : fine_rows_[y]) {
            const int x = static_cast<int>(place.x);
            const std::size_t size =
                rows * static_cast<std::size_t>(device_edge(x + 1) - device_edge(x));
            // The old offset is read before the entry is given its new one, which is simply the
            // end of what has been packed so far.
            const std::size_t from = place.offset;
            place.offset = static_cast<std::uint32_t>(packed.size());
            packed.insert(packed.end(), fine_pixels_.begin() + static_cast<std::ptrdiff_t>(from),
                          fine_pixels_.begin() + static_cast<std::ptrdiff_t>(from + size));
        }
        fine_rows_[y].shrink_to_fit();
    }
    fine_pixels_ = std::move(packed);
    fine_unused_ = 0;
}

void Canvas::set_pixel(int x, int y, Colour c) {
    Changes changes;
    plot(x, y, c, changes);
    report(changes);
}

void Canvas::remember(std::size_t i) {
    // try_emplace keeps the first value, so later changes of the pixel do not replace the state
    // from before tracking. A block with finer pixels is noted as 0, for one word cannot hold it.
    // Call this before pixels_ or the finer pixels change.
    if (tracking_)
        before_tracking_.try_emplace(static_cast<std::uint32_t>(i), has_fine(i) ? 0u : pixels_[i]);
}

void Canvas::plot(int x, int y, Colour c, Changes& changes) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const std::size_t i = index(x, y);
    const std::uint32_t value = word(c);
    // An unchanged pixel is neither reported nor tracked. Equal words are not enough for a block
    // with finer pixels, where pixels_ holds only its first device pixel.
    if (pixels_[i] == value && !has_fine(i))
        return;
    remember(i);
    pixels_[i] = value;
    // The whole block now has one colour; without this the old finer pixels would still be shown
    // over it.
    drop_fine(i);
    changes.add(x, y);
}

void Canvas::fill(int x1, int y1, int x2, int y2, Colour c, Changes& changes) {
    // Clipped before the loops, so a huge rectangle costs no more than the picture itself.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width_);
    y2 = std::min(y2, height_);
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x)
            plot(x, y, c, changes);
    }
}

// Bresenham from the current position to (x, y), the end point excluded. A pen wider than
// one pixel paints, for every pixel of the thin line, a run of pen_width pixels across the
// line's major axis: offsets -(w-1)/2 .. w/2, so width 3 is centred exactly and width 2
// leans one pixel down (x-major lines) or right (y-major lines).
void Canvas::line_to(int x, int y) {
    const int x0 = pen_x_;
    const int y0 = pen_y_;
    // The position moves even when nothing is painted, so a chain of lines goes on from the right
    // place with a clear pen too.
    pen_x_ = x;
    pen_y_ = y;
    if (pen_style_ == PenStyle::clear || (x0 == x && y0 == y))
        return;
    // Integer division drops the fraction towards 0: width 4 gives offsets -1 to 2, width 2 gives
    // 0 and 1, width 1 only 0.
    const int lo = -(pen_width_ - 1) / 2;
    const int hi = pen_width_ / 2;
    const int dx = std::abs(x - x0);
    const int dy = std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    // An exact diagonal counts as x-major, so its wide pen spreads up and down.
    const bool x_major = dx >= dy;
    const int steps = x_major ? dx : dy;

    Changes changes;
    int px = x0;
    int py = y0;
    // `err` weighs the steps in x against those in y. From (0, 0) to (4, 2) it starts at 2 and the
    // pixels are (0, 0), (1, 0), (2, 1) and (3, 1); the loop ends on (4, 2) without painting it.
    int err = dx - dy;
    for (int i = 0; i < steps; ++i) {
        // A gap in the pattern leaves the pixels as they are, but the position still advances
        // below.
        if (pattern_on(pen_style_, i)) {
            for (int o = lo; o <= hi; ++o) {
                if (x_major) {
                    plot(px, py + o, pen_colour_, changes);
                } else {
                    plot(px + o, py, pen_colour_, changes);
                }
            }
        }
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            px += sx;
        }
        if (e2 < dx) {
            err += dx;
            py += sy;
        }
    }
    report(changes);
}

// The ellipse is the set of pixels whose centres lie inside the ellipse inscribed in the
// box [x1, x2) x [y1, y2). Its outline is the part of that set within pen_width pixels
// (4-neighbour steps) of the outside; the rest is the inside, painted with the brush. The
// outline is 8-connected, so a flood fill started inside stops at it.
void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    // The corners may come in either order. A box without width or height paints nothing, which
    // also keeps the radii below from being 0.
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const int w = x2 - x1;
    const int h = y2 - y1;
    if (w <= 0 || h <= 0)
        return;
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0;
    const double rx = w / 2.0;
    const double ry = h / 2.0;

    // depth[i]: 0 outside, otherwise how many erosion steps the pixel survives (capped).
    const int cap = pen_width_ + 1;
    std::vector<int> depth(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    auto at = [&](int i, int j) -> int& {
        return depth[static_cast<std::size_t>(j) * static_cast<std::size_t>(w) +
                     static_cast<std::size_t>(i)];
    };
    for (int j = 0; j < h; ++j) {
        // The 0.5 takes the pixel's centre. In a box 4 by 4 the centres lie 0.25 or 0.75 of the
        // radius from the middle: a corner gives 0.5625 + 0.5625, over 1 and so outside, its
        // neighbours 0.5625 + 0.0625, inside.
        const double ny = (y1 + j + 0.5 - cy) / ry;
        for (int i = 0; i < w; ++i) {
            const double nx = (x1 + i + 0.5 - cx) / rx;
            at(i, j) = nx * nx + ny * ny <= 1.0 ? cap : 0;
        }
    }
    auto value = [&](int i, int j) {
        // Beyond the box counts as outside, so pixels at the box's edge get depth 1 and the
        // outline closes there.
        if (i < 0 || j < 0 || i >= w || j >= h)
            return 0;
        return at(i, j);
    };
    // Distance to the outside in 4-neighbour steps, capped: a few relaxation sweeps.
    for (int pass = 1; pass <= pen_width_; ++pass) {
        // Each sweep writes to a copy and reads only the depths of the sweep before. Sweep 1
        // settles depth 1, sweep 2 depth 2 and so on, so pen_width_ sweeps settle the whole
        // outline, and deeper pixels stay at the cap.
        std::vector<int> next = depth;
        for (int j = 0; j < h; ++j) {
            for (int i = 0; i < w; ++i) {
                if (at(i, j) == 0)
                    continue;
                const int m = std::min(std::min(value(i - 1, j), value(i + 1, j)),
                                       std::min(value(i, j - 1), value(i, j + 1)));
                next[static_cast<std::size_t>(j) * static_cast<std::size_t>(w) +
                     static_cast<std::size_t>(i)] = std::min(at(i, j), m + 1);
            }
        }
        depth.swap(next);
    }
    Changes changes;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const int d = at(i, j);
            if (d == 0)
                continue;
            // With a clear pen the outline pixels take the brush too, so the shape keeps its full
            // size. The dash and dot styles give an unbroken outline here.
            if (d <= pen_width_ && pen_style_ != PenStyle::clear) {
                plot(x1 + i, y1 + j, pen_colour_, changes);
            } else {
                plot(x1 + i, y1 + j, brush_colour_, changes);
            }
        }
    }
    report(changes);
}

// Every device pixel 4-connected to the first device pixel of (x, y) through pixels not of
// the border colour takes the brush colour. Iterative scanline fill over the device pixels
// with an explicit stack and a visited mask, so neither a large region nor a brush equal to
// the region's colour can loop or overflow. Borders drawn on the canvas are whole blocks,
// so at any scale the fill covers the blocks of the picture pixels a fill at scale 1
// covers; a block with finer pixels (a letter's edge) is followed pixel by pixel.
bool Canvas::fill_blocks(int x, int y, Colour border) {
    // Over blocks of one colour each a fill of device pixels is a fill of picture pixels:
    // every device pixel of a block is open or none is, and blocks meet edge to edge.
    std::vector<bool> region(pixels_.size(), false);
    // A full word, to be compared directly with pixels_.
    const std::uint32_t closed = word(border);
    bool finer = false;
    auto open = [&](int px, int py) {
        const std::size_t i = index(px, py);
        if (region[i])
            return false;
        // Merely looking at a block with finer pixels is enough to give up, even if it would turn
        // out to be border: its one word does not tell which of its device pixels are open.
        finer = finer || has_fine(i);
        return pixels_[i] != closed;
    };
    // The rows reached, so the painting below need not go through the whole picture.
    int top = y;
    int bottom = y;
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty() && !finer) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        // The same place can be put on the stack from the rows above and below; by now it may be
        // filled.
        if (!open(sx, sy))
            continue;
        int left = sx;
        while (left > 0 && open(left - 1, sy))
            --left;
        int right = sx;
        while (right + 1 < width_ && open(right + 1, sy))
            ++right;
        for (int px = left; px <= right; ++px)
            region[index(px, sy)] = true;
        top = std::min(top, sy);
        bottom = std::max(bottom, sy);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= height_)
                continue;
            // Only the first pixel of each open run goes on the stack, as the scan from it finds
            // the rest. For open, open, closed, open that is the first and the fourth.
            bool in_run = false;
            for (int px = left; px <= right; ++px) {
                if (open(px, ny)) {
                    if (!in_run)
                        stack.emplace_back(px, ny);
                    in_run = true;
                } else {
                    in_run = false;
                }
            }
        }
    }
    // Where the fill meets a block with finer pixels it is followed pixel by pixel instead.
    if (finer)
        return false;
    // Nothing has been painted until here, so a `false` above leaves the picture untouched and
    // flood_fill can start afresh.
    Changes changes;
    for (int py = top; py <= bottom; ++py) {
        for (int px = 0; px < width_; ++px) {
            if (region[index(px, py)])
                plot(px, py, brush_colour_, changes);
        }
    }
    report(changes);
    return true;
}

void Canvas::flood_fill(int x, int y, Colour border) {
    // pixel() and device_pixel() answer without the top byte, so the border must lose it as well
    // to compare equal. A start on the border itself fills nothing.
    border &= 0xFFFFFFu;
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixel(x, y) == border)
        return;
    if (fill_blocks(x, y, border))
        return;
    // The device pixels filled; a device pixel once looked at and open is filled at once,
    // so this is the visited mask too.
    std::vector<bool> filled(
        static_cast<std::size_t>(device_width_) * static_cast<std::size_t>(device_height_), false);
    auto at = [this](int px, int py) {
        return static_cast<std::size_t>(py) * static_cast<std::size_t>(device_width_) +
               static_cast<std::size_t>(px);
    };
    auto open = [&](int px, int py) {
        return !filled[at(px, py)] && device_pixel(px, py) != border;
    };
    // Bounds of the filled device pixels, begun inside out so that the first run sets all four;
    // they limit which blocks are looked at afterwards.
    int min_x = device_width_;
    int min_y = device_height_;
    int max_x = -1;
    int max_y = -1;
    std::vector<std::pair<int, int>> stack{{device_edge(x), device_edge(y)}};
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        if (!open(sx, sy))
            continue;
        int left = sx;
        while (left > 0 && open(left - 1, sy))
            --left;
        int right = sx;
        while (right + 1 < device_width_ && open(right + 1, sy))
            ++right;
        for (int px = left; px <= right; ++px)
            filled[at(px, sy)] = true;
        min_x = std::min(min_x, left);
        max_x = std::max(max_x, right);
        min_y = std::min(min_y, sy);
        max_y = std::max(max_y, sy);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= device_height_)
                continue;
            bool in_run = false;
            for (int px = left; px <= right; ++px) {
                if (open(px, ny)) {
                    if (!in_run)
                        stack.emplace_back(px, ny);
                    in_run = true;
                } else {
                    in_run = false;
                }
            }
        }
    }
    if (max_x < 0)
        return;
    // Block by block over what was filled: a block filled whole takes the brush as its
    // colour; one filled in part keeps its device pixels, the filled ones in the brush.
    Changes changes;
    const std::uint32_t brush = word(brush_colour_);
    for (int by = picture_coordinate(min_y); by <= picture_coordinate(max_y); ++by) {
        const int top = device_edge(by);
        const int bottom = device_edge(by + 1);
        for (int bx = picture_coordinate(min_x); bx <= picture_coordinate(max_x); ++bx) {
            const int left = device_edge(bx);
            const int right = device_edge(bx + 1);
            int count = 0;
            for (int py = top; py < bottom; ++py)
                for (int px = left; px < right; ++px)
                    count += filled[at(px, py)] ? 1 : 0;
            if (count == 0)
                continue;
            // Going through plot() drops any finer pixels the block had and skips a block that
            // already has the brush colour.
            if (count == (right - left) * (bottom - top)) {
                plot(bx, by, brush_colour_, changes);
                continue;
            }
            const std::size_t i = index(bx, by);
            remember(i);
            // Put together before drop_fine, because device_pixel still reads the old finer pixels
            // of this block.
            std::vector<std::uint32_t> block;
            for (int py = top; py < bottom; ++py)
                for (int px = left; px < right; ++px)
                    block.push_back(filled[at(px, py)] ? brush : word(device_pixel(px, py)));
            // This order matters: drop_fine may pack fine_pixels_, so its size is the right offset
            // only afterwards, and the block is then appended exactly there.
            drop_fine(i);
            set_fine(i, static_cast<std::uint32_t>(fine_pixels_.size()));
            fine_pixels_.insert(fine_pixels_.end(), block.begin(), block.end());
            // The block's word is its first device pixel, in step with what pixel() answers for
            // it.
            pixels_[i] = block.front();
            changes.add(bx, by);
        }
    }
    report(changes);
}

void Canvas::fill_rect(int x1, int y1, int x2, int y2) {
    // Corners may come in either order; the right and bottom edges are not painted. (2, 2) to (5,
    // 4) paints 3 by 2 pixels, in the brush alone, without an outline.
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    Changes changes;
    fill(x1, y1, x2, y2, brush_colour_, changes);
    report(changes);
}

void Canvas::copy_device(int x, int y, int width, int height, std::uint32_t* out,
                         std::ptrdiff_t stride) const {
    // `out` stands for device pixel (x, y) and `stride` counts words, not bytes. Parts of the
    // rectangle outside the picture are left as they were in `out`.
    const int x1 = std::max(x, 0);
    const int y1 = std::max(y, 0);
    const int x2 = std::min(x + width, device_width_);
    const int y2 = std::min(y + height, device_height_);
    if (x2 <= x1 || y2 <= y1)
        return;
    // The device columns where the picture columns' blocks begin, within the rectangle.
    const int first_column = picture_coordinate(x1);
    const int last_column = picture_coordinate(x2 - 1);
    // One more edge than columns, so each column has its end as well. At scale 1.5, x = 1 and
    // width 3, columns 0 to 2 have the edges 0, 2, 3, 5, cut to 1, 2, 3, 4.
    std::vector<int> edges(static_cast<std::size_t>(last_column - first_column + 2));
    for (int c = first_column; c <= last_column + 1; ++c)
        edges[static_cast<std::size_t>(c - first_column)] = std::clamp(device_edge(c), x1, x2);
    const auto row_at = [&](int dy) { return out + static_cast<std::ptrdiff_t>(dy - y) * stride; };
    for (int dy = y1; dy < y2;) {
        const int py = picture_coordinate(dy);
        const int block_top = device_edge(py);
        // The rectangle can begin or end inside a block, so the first and last bands may be lower
        // than their blocks.
        const int bottom = std::min(device_edge(py + 1), y2);
        // One device row of blocks in their colours, then as many copies as the blocks are
        // high, then the finer pixels of the blocks that have them.
        std::uint32_t* first = row_at(dy) - x;
        bool fine = false;
        for (int c = first_column; c <= last_column; ++c) {
            const std::size_t i = index(c, py);
            const int from = edges[static_cast<std::size_t>(c - first_column)];
            const int to = edges[static_cast<std::size_t>(c - first_column + 1)];
            std::fill(first + from, first + to, pixels_[i]);
            fine = fine || has_fine(i);
        }
        for (int r = dy + 1; r < bottom; ++r)
            std::memcpy(row_at(r) - x + x1, first + x1,
                        static_cast<std::size_t>(x2 - x1) * sizeof(std::uint32_t));
        if (fine) {
            for (int c = first_column; c <= last_column; ++c) {
                const std::size_t i = index(c, py);
                if (!has_fine(i))
                    continue;
                // The uncut left edge, like block_top above: positions in the block's stored
                // pixels count from its true corner, even when the rectangle cuts it.
                const int block_left = device_edge(c);
                const auto bw = static_cast<std::size_t>(device_edge(c + 1) - block_left);
                const int from = edges[static_cast<std::size_t>(c - first_column)];
                const int to = edges[static_cast<std::size_t>(c - first_column + 1)];
                const std::uint32_t* block = fine_pixels_.data() + fine_offset(i);
                for (int r = dy; r < bottom; ++r) {
                    std::uint32_t* row = row_at(r) - x;
                    const std::uint32_t* source =
                        block + static_cast<std::size_t>(r - block_top) * bw;
                    for (int dx = from; dx < to; ++dx)
                        row[dx] = opaque | source[dx - block_left];
                }
            }
        }
        dy = bottom;
    }
}

void Canvas::paint_device(const Area& area, const DevicePainter& paint) {
    // The area is in picture pixels and is clipped to the picture; the painter is given the size
    // of what is left, not of the area asked for.
    const int left = std::max(area.left, 0);
    const int top = std::max(area.top, 0);
    const int right = std::min(area.right, width_);
    const int bottom = std::min(area.bottom, height_);
    if (right <= left || bottom <= top || !paint)
        return;
    if (unit_scale_) {
        // The picture pixels are the device pixels: painted in place.
        for (int y = top; y < bottom && tracking_; ++y) {
            // The painter may write anywhere in the area, so while tracking every pixel of it is
            // noted first; drawn_since_tracking later leaves out those that came out the same.
            for (int x = left; x < right; ++x)
                remember(index(x, y));
        }
        paint(pixels_.data() + index(left, top), right - left, bottom - top, width_);
        for (int y = top; y < bottom; ++y) {
            // The painter may leave another value in the top byte, which would upset the
            // comparisons of whole words. No finer blocks need dropping: at scale 1 a block is a
            // single device pixel and none are ever stored.
            for (int x = left; x < right; ++x)
                pixels_[index(x, y)] |= opaque;
        }
        // The whole clipped area is reported, whether or not its pixels changed.
        changed({left, top, right, bottom});
        return;
    }
    const int device_left = device_edge(left);
    const int device_top = device_edge(top);
    const int w = device_edge(right) - device_left;
    const int h = device_edge(bottom) - device_top;
    std::vector<std::uint32_t> area_pixels(static_cast<std::size_t>(w) *
                                           static_cast<std::size_t>(h));
    // The painter gets the present picture to work on, so what it leaves alone or blends with is
    // kept.
    copy_device(device_left, device_top, w, h, area_pixels.data(), w);
    paint(area_pixels.data(), w, h, w);
    // Block by block: one colour, or the device pixels it was painted in.
    Changes changes;
    for (int by = top; by < bottom; ++by) {
        const int block_top = device_edge(by) - device_top;
        const int block_bottom = device_edge(by + 1) - device_top;
        for (int bx = left; bx < right; ++bx) {
            const int block_left = device_edge(bx) - device_left;
            const int block_right = device_edge(bx + 1) - device_left;
            const auto pixel_at = [&](int dx, int dy) {
                return opaque |
                       area_pixels[static_cast<std::size_t>(dy) * static_cast<std::size_t>(w) +
                                   static_cast<std::size_t>(dx)];
            };
            const std::uint32_t first = pixel_at(block_left, block_top);
            bool uniform = true;
            for (int dy = block_top; dy < block_bottom && uniform; ++dy)
                for (int dx = block_left; dx < block_right && uniform; ++dx)
                    uniform = pixel_at(dx, dy) == first;
            const std::size_t i = index(bx, by);
            if (uniform) {
                // A block of one colour needs no finer storage, and plot() reports it only if it
                // differs from before.
                plot(bx, by, first & 0xFFFFFFu, changes);
                continue;
            }
            remember(i);
            // Dropped first, as packing may move the end of fine_pixels_, where the new pixels go.
            drop_fine(i);
            set_fine(i, static_cast<std::uint32_t>(fine_pixels_.size()));
            for (int dy = block_top; dy < block_bottom; ++dy)
                for (int dx = block_left; dx < block_right; ++dx)
                    fine_pixels_.push_back(pixel_at(dx, dy));
            pixels_[i] = first;
            changes.add(bx, by);
        }
    }
    report(changes);
}

std::vector<PaintRun> Canvas::drawn_over(const Canvas& base) const {
    std::vector<PaintRun> runs;
    // Canvases of different size or scale cannot be compared block by block; the answer is then
    // empty, just as for equal pictures.
    if (base.width_ != width_ || base.height_ != height_ || base.scale_ != scale_)
        return runs;
    auto block_differs = [&](int x, int y) {
        const std::size_t i = index(x, y);
        // Two blocks of one colour each compare by their words; if either has finer pixels, every
        // device pixel is compared.
        if (!has_fine(i) && !base.has_fine(i))
            return pixels_[i] != base.pixels_[i];
        const int top = device_edge(y);
        const int bottom = device_edge(y + 1);
        const int left = device_edge(x);
        const int right = device_edge(x + 1);
        for (int py = top; py < bottom; ++py) {
            for (int px = left; px < right; ++px) {
                if (device_pixel(px, py) != base.device_pixel(px, py))
                    return true;
            }
        }
        return false;
    };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (!block_differs(x, y))
                continue;
            // A run has one colour, so a block with finer pixels is given by its first device
            // pixel and its detail is not carried over.
            const Colour c = pixel(x, y);
            // Pixels come row by row from the left, so only the last run can be continued: equal
            // pixels at x = 4, 5 and 6 of row 2 become one run {4, 2, 3, c}.
            if (!runs.empty() && runs.back().y == y && runs.back().x + runs.back().length == x &&
                runs.back().colour == c) {
                ++runs.back().length;
            } else {
                runs.push_back({x, y, 1, c});
            }
        }
    }
    return runs;
}

void Canvas::paint_runs(const std::vector<PaintRun>& runs) {
    // One Changes for all the runs, so the callback is called at most once, with the area around
    // them.
    Changes changes;
    for (const PaintRun& run : runs) {
        if (run.y < 0 || run.y >= height_)
            continue;
        fill(run.x, run.y, run.x + run.length, run.y + 1, run.colour, changes);
    }
    report(changes);
}

void Canvas::start_tracking() {
    tracking_ = true;
    // Starting again forgets the earlier notes; from here the present picture is what later
    // drawing is measured against.
    before_tracking_.clear();
}

std::vector<PaintRun> Canvas::drawn_since_tracking() const {
    std::vector<std::uint32_t> drawn;
    drawn.reserve(before_tracking_.size());
    for (const auto& [i, before] : before_tracking_) {
        // A pixel painted over and then given its old colour back is not listed. One that had
        // finer pixels before, or has them now, is listed without comparing, as its earlier device
        // pixels were not kept.
        if (before == 0u || has_fine(i) || pixels_[i] != before)
            drawn.push_back(i);
    }
    // Sorting by index brings the pixels into rows from left to right, which joining them into
    // runs needs.
    std::sort(drawn.begin(), drawn.end());
    std::vector<PaintRun> runs;
    for (const std::uint32_t i : drawn) {
        // Undoes the index: in a picture 100 wide, 205 is x = 5 in row 2. Checking the row below
        // keeps a run from going on from the end of one row into the next.
        const int x = static_cast<int>(i % static_cast<std::uint32_t>(width_));
        const int y = static_cast<int>(i / static_cast<std::uint32_t>(width_));
        const Colour c = pixel(x, y);
        if (!runs.empty() && runs.back().y == y && runs.back().x + runs.back().length == x &&
            runs.back().colour == c) {
            ++runs.back().length;
        } else {
            runs.push_back({x, y, 1, c});
        }
    }
    return runs;
}

}  // namespace platform
