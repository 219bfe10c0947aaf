// SPDX-License-Identifier: MIT
#include "decoder/artwork/layout.h"

namespace decoder {

namespace {

constexpr int wide = 17;
constexpr int tall = 26;  // received combination, РПК and information fields
constexpr int low = 19;   // the four syndrome cells

constexpr std::array<FieldPlace, field_count> make_places(
    const int (&input_left)[7], int input_top, const int (&syndrome)[4][2],
    const int (&buffer_left)[7], int buffer_top, const int (&output_left)[4], int output_top,
    const int (&correction)[2]) {
    std::array<FieldPlace, field_count> p{};
    for (int i = 0; i < 7; ++i)
        p[static_cast<std::size_t>(first_input_field + i)] = {input_left[i], input_top, wide, tall};
    for (int i = 0; i < 4; ++i)
        p[static_cast<std::size_t>(first_syndrome_field + i)] = {syndrome[i][0], syndrome[i][1],
                                                                 wide, low};
    for (int i = 0; i < 7; ++i)
        p[static_cast<std::size_t>(first_buffer_field + i)] = {buffer_left[i], buffer_top, wide,
                                                               tall};
    for (int i = 0; i < 4; ++i)
        p[static_cast<std::size_t>(first_output_field + i)] = {output_left[i], output_top, wide,
                                                               tall};
    p[correction_field] = {correction[0], correction[1], wide, low};
    return p;
}

// Decoder 1: the combination top left, the syndrome fields in the four cells of РС, the
// buffer fields on the РПК wire, the information fields on the output wire behind Кл3, and
// e just right of the corner where the e wire turns down from the AND gate, level with
// the "e" beside that gate.
constexpr std::array<FieldPlace, field_count> decoder1_places = make_places(
    {48, 64, 80, 96, 112, 128, 144}, 40, {{200, 152}, {376, 152}, {560, 152}, {688, 152}},
    {272, 288, 304, 320, 336, 352, 368}, 416, {616, 632, 648, 664}, 416, {428, 279});

// Decoder 2: the combination just above Кл1, the rest as in decoder 1.
constexpr std::array<FieldPlace, field_count> decoder2_places = make_places(
    {80, 96, 112, 128, 144, 160, 176}, 8, {{168, 168}, {344, 168}, {528, 168}, {656, 168}},
    {240, 256, 272, 288, 304, 320, 336}, 424, {592, 608, 624, 640}, 424, {398, 295});

}  // namespace

const std::array<FieldPlace, field_count>& edit_field_places(int decoder_no) {
    return decoder_no == 2 ? decoder2_places : decoder1_places;
}

int edit_field_font_height(int field_index) {
    const bool small = (field_index >= first_syndrome_field && field_index < first_buffer_field) ||
                       field_index == correction_field;
    return small ? 11 : 16;
}

}  // namespace decoder
