#include "common/platform/canvas/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

constexpr std::uint32_t opaque = 0xFF000000u;

// On/off lengths of the styled pens, in pixels along the line's major axis. The pattern
// starts afresh with every line_to, so a styled line always paints the same pixels.
struct Pattern {
    int on;
    int off;
};

constexpr Pattern dash_pattern{6, 3};
constexpr Pattern dot_pattern{2, 2};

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

}  // namespace

Canvas::Canvas(int width, int height, Colour background)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              opaque | (background & 0xFFFFFFu)) {}

void Canvas::set_pen_width(int w) {
    pen_width_ = std::max(1, w);
}

void Canvas::move_to(int x, int y) {
    pen_x_ = x;
    pen_y_ = y;
}

Colour Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)] &
           0xFFFFFFu;
}

void Canvas::set_pixel(int x, int y, Colour c) {
    plot(x, y, c);
    changed();
}

void Canvas::plot(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = opaque | (c & 0xFFFFFFu);
}

// Bresenham from the current position to (x, y), the end point excluded. A pen wider than
// one pixel paints, for every pixel of the thin line, a run of pen_width pixels across the
// line's major axis: offsets -(w-1)/2 .. w/2, so width 3 is centred exactly and width 2
// leans one pixel down (x-major lines) or right (y-major lines).
void Canvas::line_to(int x, int y) {
    const int x0 = pen_x_;
    const int y0 = pen_y_;
    pen_x_ = x;
    pen_y_ = y;
    if (pen_style_ == PenStyle::clear || (x0 == x && y0 == y)) {
        changed();
        return;
    }
    const int dx = std::abs(x - x0);
    const int dy = std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    const bool x_major = dx >= dy;
    const int steps = x_major ? dx : dy;
    const int lo = -(pen_width_ - 1) / 2;
    const int hi = pen_width_ / 2;

    int px = x0;
    int py = y0;
    int err = dx - dy;
    for (int i = 0; i < steps; ++i) {
        if (pattern_on(pen_style_, i)) {
            for (int o = lo; o <= hi; ++o) {
                if (x_major) {
                    plot(px, py + o, pen_colour_);
                } else {
                    plot(px + o, py, pen_colour_);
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
    changed();
}

// The ellipse is the set of pixels whose centres lie inside the ellipse inscribed in the
// box [x1, x2) x [y1, y2). Its outline is the part of that set within pen_width pixels
// (4-neighbour steps) of the outside; the rest is the inside, painted with the brush. The
// outline is 8-connected, so a flood fill started inside stops at it.
void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const int w = x2 - x1;
    const int h = y2 - y1;
    if (w <= 0 || h <= 0) {
        changed();
        return;
    }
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
        const double ny = (y1 + j + 0.5 - cy) / ry;
        for (int i = 0; i < w; ++i) {
            const double nx = (x1 + i + 0.5 - cx) / rx;
            at(i, j) = nx * nx + ny * ny <= 1.0 ? cap : 0;
        }
    }
    auto value = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= w || j >= h)
            return 0;
        return at(i, j);
    };
    // Distance to the outside in 4-neighbour steps, capped: a few relaxation sweeps.
    for (int pass = 1; pass <= pen_width_; ++pass) {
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
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const int d = at(i, j);
            if (d == 0)
                continue;
            if (d <= pen_width_ && pen_style_ != PenStyle::clear) {
                plot(x1 + i, y1 + j, pen_colour_);
            } else {
                plot(x1 + i, y1 + j, brush_colour_);
            }
        }
    }
    changed();
}

// Every pixel 4-connected to (x, y) through pixels not of the border colour takes the
// brush colour. Iterative scanline fill with an explicit stack and a visited mask, so
// neither a large region nor a brush equal to the region's colour can loop or overflow.
void Canvas::flood_fill(int x, int y, Colour border) {
    border &= 0xFFFFFFu;
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixel(x, y) == border) {
        changed();
        return;
    }
    std::vector<bool> seen(pixels_.size(), false);
    auto idx = [&](int px, int py) {
        return static_cast<std::size_t>(py) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(px);
    };
    auto open = [&](int px, int py) { return !seen[idx(px, py)] && pixel(px, py) != border; };
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        if (!open(sx, sy))
            continue;
        int left = sx;
        while (left > 0 && open(left - 1, sy))
            --left;
        int right = sx;
        while (right + 1 < width_ && open(right + 1, sy))
            ++right;
        for (int px = left; px <= right; ++px) {
            seen[idx(px, sy)] = true;
            plot(px, sy, brush_colour_);
        }
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= height_)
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
    changed();
}

void Canvas::fill_rect(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width_);
    y2 = std::min(y2, height_);
    for (int py = y1; py < y2; ++py) {
        for (int px = x1; px < x2; ++px)
            plot(px, py, brush_colour_);
    }
    changed();
}

}  // namespace platform
