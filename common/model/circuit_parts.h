// SPDX-License-Identifier: MIT
#pragma once
// The parts both trainers describe a circuit with. Each circuit is one value (an
// encoder::Circuit in encoder/model/circuits/, a decoder::Circuit in
// decoder/model/circuits/) built of these: its jumper spots with their one name each, its
// keys, and its register cells with the box each stands in on the picture. The hit rules,
// the checks, the hints, the screen readers, the artwork and the windows' fields all read
// that value; none keeps a table of its own.

#include <optional>
#include <string>
#include <vector>

#include "common/model/picture_places.h"
#include "common/model/types.h"

// A jumper spot: the gap at (x, y) of the picture, 40 pixels to the right (horizontal) or
// down, and its one name, which says what the jumper joins ("обратная связь — сумматор
// ячейки 2"). The name is a marked text; the hint quotes it, a screen reader hears it after
// the spot's label, pcktrace prints it.
struct CircuitSpot {
    int x;
    int y;
    bool horizontal;
    const char* name;
    // How the picture labels the spot ("g0" beside a tap); null: by its number, index + 1.
    const char* label = nullptr;

    // The spot as the circuit's state holds it, no jumper placed.
    jumper gap() const { return jumper{x, y, 0, horizontal ? 1 : 0}; }
};

// "g0" for a spot the picture labels, else the number of spot `index` counted from 1.
std::string spot_label(const CircuitSpot& spot, int index);
// The names of the spots, spot 0 first.
std::vector<std::string> spot_names(const std::vector<CircuitSpot>& spots);

// A key Кл1, Кл2 or Кл3: its pivot, whether it lies on a vertical wire, and whether it is
// closed when a run starts (the state reset_keys puts it in).
struct CircuitKey {
    int x;
    int y;
    bool vertical;
    bool closed_at_start;

    kluch at_start() const { return kluch(x, y, vertical ? 1 : 0, closed_at_start ? 1 : 0); }
};

// A register cell of a circuit: its register (the program's enumeration of them) and its
// number there.
template <typename Group>
struct CellOf {
    Group group;
    int index;

    bool operator==(const CellOf& other) const {
        return group == other.group && index == other.index;
    }
    bool operator!=(const CellOf& other) const { return !(*this == other); }
};

// Where a register cell stands on the picture: the box its edit field covers. The window
// puts the field there; the artwork draws the cell, or the wire its register is drawn as,
// around it. CellRef names the cell in the program's own terms (register and index).
template <typename CellRef>
struct CellPlace {
    CellRef cell;
    PictureBox box;
};

// The box of the cell among `cells`; nothing when the picture does not show that cell.
template <typename CellRef>
std::optional<PictureBox> box_among(const std::vector<CellPlace<CellRef>>& cells,
                                    const CellRef& wanted) {
    for (const CellPlace<CellRef>& c : cells) {
        if (c.cell == wanted)
            return c.box;
    }
    return std::nullopt;
}

// The box of a field `width` x `height` pixels whose top left corner is (left, top).
constexpr PictureBox field_box(int left, int top, int width, int height) {
    return PictureBox{left, top, left + width, top + height};
}
