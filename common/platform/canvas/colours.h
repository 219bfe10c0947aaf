// SPDX-License-Identifier: MIT
#pragma once
// The named colours of the trainers' pictures, as 0xRRGGBB.

#include <cstdint>

namespace platform {

using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b) {
    return (static_cast<Colour>(r & 0xff) << 16) | (static_cast<Colour>(g & 0xff) << 8) |
           static_cast<Colour>(b & 0xff);
}

constexpr Colour clAqua = rgb(0, 255, 255);  // background of every circuit picture; erasing
constexpr Colour clRed = rgb(255, 0, 0);
constexpr Colour clBlue = rgb(0, 0, 255);
constexpr Colour clYellow = rgb(255, 255, 0);
constexpr Colour clWhite = rgb(255, 255, 255);
constexpr Colour clBlack = rgb(0, 0, 0);
constexpr Colour clPurple = rgb(128, 0, 128);
constexpr Colour clNavy = rgb(0, 0, 128);
// Further colours of the artwork.
constexpr Colour clSilver = rgb(192, 192, 192);
constexpr Colour clTeal = rgb(0, 128, 128);
constexpr Colour clGray = rgb(128, 128, 128);
constexpr Colour clMaroon = rgb(128, 0, 0);
constexpr Colour clGreen = rgb(0, 128, 0);
constexpr Colour clOlive = rgb(128, 128, 0);
constexpr Colour clLime = rgb(0, 255, 0);
constexpr Colour clFuchsia = rgb(255, 0, 255);

}  // namespace platform
