// SPDX-License-Identifier: MIT
#include "common/platform/canvas/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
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

Canvas::Canvas(int width, int height, Colour background, double scale)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      scale_(effective_scale(scale)),
      unit_scale_(scale_ == 1.0),
      device_width_(device_edge(width_)),
      device_height_(device_edge(height_)),
      pixels_(static_cast<std::size_t>(device_width_) * static_cast<std::size_t>(device_height_),
              opaque | (background & 0xFFFFFFu)) {}

double effective_scale(double scale) {
    return std::isfinite(scale) && scale > 1.0 ? scale : 1.0;
}

int device_edge(double scale, int v) {
    if (effective_scale(scale) == 1.0)
        return v;
    return static_cast<int>(std::floor(v * scale + 0.5));
}

int picture_coordinate(double scale, int d) {
    if (effective_scale(scale) == 1.0)
        return d;
    // The largest v with device_edge(v) <= d.
    int v = static_cast<int>(std::floor((d + 0.5) / scale));
    while (device_edge(scale, v) > d)
        --v;
    while (device_edge(scale, v + 1) <= d)
        ++v;
    return v;
}

void Canvas::set_pen_width(int w) {
    pen_width_ = std::max(1, w);
}

void Canvas::move_to(int x, int y) {
    pen_x_ = x;
    pen_y_ = y;
}

void Canvas::set_on_change(std::function<void()> f) {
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

Colour Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return device_pixel(device_edge(x), device_edge(y));
}

Colour Canvas::device_pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= device_width_ || y >= device_height_)
        return 0;
    return pixels_[index(x, y)] & 0xFFFFFFu;
}

void Canvas::set_pixel(int x, int y, Colour c) {
    plot(x, y, c);
    changed({x, y, x + 1, y + 1});
}

void Canvas::plot(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    if (unit_scale_) {
        pixels_[index(x, y)] = opaque | (c & 0xFFFFFFu);
        return;
    }
    fill_device(device_edge(x), device_edge(y), device_edge(x + 1), device_edge(y + 1), c);
}

void Canvas::fill_device(int x1, int y1, int x2, int y2, Colour c) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, device_width_);
    y2 = std::min(y2, device_height_);
    if (x2 <= x1 || y2 <= y1)
        return;
    const std::uint32_t value = opaque | (c & 0xFFFFFFu);
    for (int py = y1; py < y2; ++py)
        std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(index(x1, py)),
                  pixels_.begin() + static_cast<std::ptrdiff_t>(index(x2, py)), value);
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
    const int lo = -(pen_width_ - 1) / 2;
    const int hi = pen_width_ / 2;
    const Area area{std::min(x0, x) + lo, std::min(y0, y) + lo, std::max(x0, x) + hi + 1,
                    std::max(y0, y) + hi + 1};
    if (pen_style_ == PenStyle::clear || (x0 == x && y0 == y)) {
        changed(area);
        return;
    }
    const int dx = std::abs(x - x0);
    const int dy = std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    const bool x_major = dx >= dy;
    const int steps = x_major ? dx : dy;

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
    changed(area);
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
    const Area area{x1, y1, x2, y2};
    const int w = x2 - x1;
    const int h = y2 - y1;
    if (w <= 0 || h <= 0) {
        changed(area);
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
    changed(area);
}

// Every device pixel 4-connected to the block of (x, y) through pixels not of the border
// colour takes the brush colour. Iterative scanline fill with an explicit stack and a
// visited mask, so neither a large region nor a brush equal to the region's colour can
// loop or overflow. Borders drawn on the canvas are whole blocks, so at any scale the fill
// covers the blocks of the picture pixels a fill at scale 1 covers.
void Canvas::flood_fill(int x, int y, Colour border) {
    border &= 0xFFFFFFu;
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixel(x, y) == border) {
        changed({x, y, x, y});
        return;
    }
    std::vector<bool> seen(pixels_.size(), false);
    auto open = [&](int px, int py) {
        return !seen[index(px, py)] && device_pixel(px, py) != border;
    };
    const std::uint32_t brush = opaque | (brush_colour_ & 0xFFFFFFu);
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
        for (int px = left; px <= right; ++px) {
            seen[index(px, sy)] = true;
            pixels_[index(px, sy)] = brush;
        }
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
    changed({picture_coordinate(min_x), picture_coordinate(min_y), picture_coordinate(max_x) + 1,
             picture_coordinate(max_y) + 1});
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
    if (x2 > x1 && y2 > y1)
        fill_device(device_edge(x1), device_edge(y1), device_edge(x2), device_edge(y2),
                    brush_colour_);
    changed({x1, y1, x2, y2});
}

std::vector<PaintRun> Canvas::drawn_over(const Canvas& base) const {
    std::vector<PaintRun> runs;
    if (base.width_ != width_ || base.height_ != height_ || base.scale_ != scale_)
        return runs;
    auto block_differs = [&](int x, int y) {
        const int top = device_edge(y);
        const int bottom = device_edge(y + 1);
        const int left = device_edge(x);
        const int right = device_edge(x + 1);
        for (int py = top; py < bottom; ++py) {
            for (int px = left; px < right; ++px) {
                if (pixels_[index(px, py)] != base.pixels_[index(px, py)])
                    return true;
            }
        }
        return false;
    };
    const auto row_bytes = static_cast<std::size_t>(device_width_) * sizeof(std::uint32_t);
    for (int y = 0; y < height_; ++y) {
        const std::size_t first = index(0, device_edge(y));
        const auto rows = static_cast<std::size_t>(device_edge(y + 1) - device_edge(y));
        if (std::memcmp(pixels_.data() + first, base.pixels_.data() + first, rows * row_bytes) == 0)
            continue;
        for (int x = 0; x < width_; ++x) {
            if (!block_differs(x, y))
                continue;
            const Colour c = pixel(x, y);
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
    if (runs.empty())
        return;
    Area area{width_, height_, 0, 0};
    for (const PaintRun& run : runs) {
        const int left = std::max(run.x, 0);
        const int right = std::min(run.x + run.length, width_);
        if (run.y < 0 || run.y >= height_ || right <= left)
            continue;
        fill_device(device_edge(left), device_edge(run.y), device_edge(right),
                    device_edge(run.y + 1), run.colour);
        area = {std::min(area.left, left), std::min(area.top, run.y), std::max(area.right, right),
                std::max(area.bottom, run.y + 1)};
    }
    if (!area.empty())
        changed(area);
}

}  // namespace platform
