// SPDX-License-Identifier: MIT
#pragma once
// What a picture on the screen shows on the wires of its circuit, read from its pixels, net
// by net, against what the model says each net carries: for the window tests of
// "Сигналы на проводах".
//
//     const QImage shown = picture->grab().toImage();
//     EXPECT_EQ(pck_test::wire_readings(shown, nets, picture->wanted_scale()),
//               pck_test::expected_readings(nets, encoder::net_values(s), true));
//
// A net reads as "id=1" (the band of a 1 covers its wire), "id=0" (the dashes of a 0
// lie on it, the wire between them), "id=-" (the wire as drawn, navy) or "id=?" (its
// longest leg too short to read, or none of the three).
//
// Header only: the binaries that include it link the artwork (its colours).

#include <QImage>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/artwork/signals.h"
#include "common/model/nets.h"
#include "common/platform/canvas/canvas.h"
#include "common/platform/canvas/colours.h"

namespace pck_test {

// The longest leg of the wires, from a to b.
struct Leg {
    PicturePoint a{0, 0};
    PicturePoint b{0, 0};
    int length() const { return std::abs(b.x - a.x) + std::abs(b.y - a.y); }
};

inline Leg longest_leg(const std::vector<Polyline>& wires) {
    Leg longest;
    for (const Polyline& w : wires) {
        for (std::size_t i = 1; i < w.size(); ++i) {
            const Leg leg{w[i - 1], w[i]};
            if (leg.length() > longest.length())
                longest = leg;
        }
    }
    return longest;
}

// Whether the wires have a leg long enough to read: seven pixels between its ends' three.
inline bool readable(const std::vector<Polyline>& wires) {
    return longest_leg(wires).length() >= 12;
}

// The colour at the middle of every picture pixel of the longest leg of the wires, its
// three pixels at each end left out (where other wires meet it), read as the net's value.
inline char wire_reading(const QImage& shown, const std::vector<Polyline>& wires, double scale) {
    if (!readable(wires))
        return '?';
    const auto [a, b] = longest_leg(wires);
    const int length = std::abs(b.x - a.x) + std::abs(b.y - a.y);
    const int dx = b.x > a.x ? 1 : b.x < a.x ? -1 : 0;
    const int dy = b.y > a.y ? 1 : b.y < a.y ? -1 : 0;
    const QRgb one_colour = artwork::look_of_one().colour.rgb() & 0xffffffU;
    const QRgb zero_colour = artwork::look_of_zero().colour.rgb() & 0xffffffU;
    int one = 0;
    int zero = 0;
    int wire = 0;
    int all = 0;
    for (int o = 3; o <= length - 3; ++o) {
        const int x = a.x + dx * o;
        const int y = a.y + dy * o;
        const int px = (platform::device_edge(scale, x) + platform::device_edge(scale, x + 1)) / 2;
        const int py = (platform::device_edge(scale, y) + platform::device_edge(scale, y + 1)) / 2;
        const QRgb c = shown.pixel(px, py) & 0xffffffU;
        one += c == one_colour ? 1 : 0;
        zero += c == zero_colour ? 1 : 0;
        wire += c == platform::clNavy ? 1 : 0;
        ++all;
    }
    // A crossing wire or a band across it may take a few pixels of any of the three.
    if (one * 4 >= all * 3)
        return '1';
    if (zero * 3 >= all && wire > 0 && one * 4 <= all)
        return '0';
    if (wire * 3 >= all * 2 && zero * 4 < all)
        return '-';
    return '?';
}

template <class Net>
std::string wire_readings(const QImage& shown, const std::vector<Net>& nets, double scale) {
    std::string out;
    for (const Net& net : nets)
        out += std::string(out.empty() ? "" : " ") + net.id + "=" +
               wire_reading(shown, net.wires, scale);
    return out;
}

// What the model says every net shows: its value, or with `all` false only the state
// before the clock (shows_state) and no value elsewhere. A net too short to read is "?":
// only the nets that can be read are compared.
template <class Net>
std::string expected_readings(const std::vector<Net>& nets, const std::vector<Signal>& values,
                              bool all) {
    std::string out;
    for (std::size_t i = 0; i < nets.size(); ++i) {
        const Signal v = all || shows_state(nets[i]) ? values.at(i) : Signal::none;
        char c = v == Signal::one ? '1' : v == Signal::zero ? '0' : '-';
        if (!readable(nets[i].wires))
            c = '?';
        out += std::string(out.empty() ? "" : " ") + nets[i].id + "=" + c;
    }
    return out;
}

// How many nets of the readings can be read (are not "?").
inline int readable_nets(const std::string& readings) {
    int n = 0;
    for (std::size_t at = readings.find('='); at != std::string::npos;
         at = readings.find('=', at + 1))
        n += readings[at + 1] != '?' ? 1 : 0;
    return n;
}

// The reading of one net by its id: '1', '0', '-' or '?'; ' ' for an id not there.
inline char reading_of(const std::string& readings, const std::string& id) {
    const std::string key = id + "=";
    for (std::size_t at = readings.find(key); at != std::string::npos;
         at = readings.find(key, at + 1)) {
        if (at == 0 || readings[at - 1] == ' ')
            return readings[at + key.size()];
    }
    return ' ';
}

}  // namespace pck_test
