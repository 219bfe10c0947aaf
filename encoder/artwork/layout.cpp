// SPDX-License-Identifier: MIT
#include "encoder/artwork/layout.h"

namespace encoder {

namespace {

constexpr int code_row_left = 592;
constexpr int code_row_top = 424;

// Left and top (client pixels) of Edit1..Edit8 and Edit16..Edit19 per scheme, as the window
// places them; -1 marks a field the scheme leaves where it was.
struct SchemeRow {
    int place[12][2];
};

constexpr SchemeRow placements[6] = {
    // Edit1..Edit4 (РПС), Edit5..Edit8 (РИС), Edit16..Edit19 not placed
    {{{72, 192},
      {280, 192},
      {432, 192},
      {576, 192},
      {72, 320},
      {280, 320},
      {432, 320},
      {576, 320},
      {-1, -1},
      {-1, -1},
      {-1, -1},
      {-1, -1}}},
    // Edit1..Edit4 (РПС), Edit5..Edit8 (delay register), Edit16..Edit19 (serial entry row)
    {{{192, 168},
      {360, 168},
      {488, 168},
      {608, 168},
      {192, 296},
      {360, 296},
      {488, 296},
      {608, 296},
      {16, 96},
      {32, 96},
      {48, 96},
      {64, 96}}},
    // Edit1..Edit4 (РПС), Edit5..Edit8 (РИС)
    {{{80, 184},
      {256, 184},
      {400, 184},
      {536, 184},
      {120, 304},
      {264, 304},
      {400, 304},
      {536, 304},
      {-1, -1},
      {-1, -1},
      {-1, -1},
      {-1, -1}}},
    // Edit1..Edit4 (РПС), Edit5..Edit8 (serial entry row left of the input line)
    {{{120, 216},
      {288, 216},
      {416, 216},
      {528, 216},
      {424, 320},
      {440, 320},
      {456, 320},
      {472, 320},
      {-1, -1},
      {-1, -1},
      {-1, -1},
      {-1, -1}}},
    // Edit5..Edit8 (the shift register)
    {{{-1, -1},
      {-1, -1},
      {-1, -1},
      {-1, -1},
      {160, 232},
      {384, 232},
      {528, 232},
      {664, 232},
      {-1, -1},
      {-1, -1},
      {-1, -1},
      {-1, -1}}},
    // Edit5..Edit8 (the shift register), Edit16..Edit19 (serial entry row)
    {{{-1, -1},
      {-1, -1},
      {-1, -1},
      {-1, -1},
      {232, 296},
      {440, 296},
      {560, 296},
      {688, 296},
      {16, 232},
      {32, 232},
      {48, 232},
      {64, 232}}},
};

FieldPlaces build(int scheme_no) {
    FieldPlaces places{};
    const SchemeRow& row = placements[scheme_no - 1];
    for (int i = 0; i < 12; ++i) {
        const int field = i < 8 ? i : i + 7;  // Edit1..Edit8, then Edit16..Edit19
        if (row.place[i][0] >= 0) {
            places[static_cast<std::size_t>(field)] = FieldPlace{row.place[i][0], row.place[i][1]};
        }
    }
    for (int i = 0; i < 7; ++i)
        places[static_cast<std::size_t>(8 + i)] = code_field_place(i);
    return places;
}

}  // namespace

FieldPlace code_field_place(int index) {
    return FieldPlace{code_row_left + 16 * index, code_row_top};
}

const FieldPlaces& edit_field_places(int scheme_no) {
    static const FieldPlaces all[6] = {build(1), build(2), build(3), build(4), build(5), build(6)};
    if (scheme_no < 1 || scheme_no > 6) {
        static const FieldPlaces none{};
        return none;
    }
    return all[scheme_no - 1];
}

}  // namespace encoder
