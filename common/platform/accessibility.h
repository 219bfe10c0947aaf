// SPDX-License-Identifier: MIT
#pragma once
// What screen readers meet in the windows of this layer, beyond what Qt's own controls
// tell them: the picture with a child for every spot the keyboard reaches (a check box for
// a jumper spot, a button for a switch), and the help viewer as the window it is.

#include <QRect>
#include <QString>

#include <vector>

#include "common/model/picture_places.h"

namespace platform {

class PictureWidget;
struct PictureSpot;

// A box of the picture as a rectangle of picture coordinates.
QRect rect_of(const PictureBox& box);

// The spot of a jumper gap: its box, the name given, its state ("установлена" or "не
// установлена") and, for screen readers, a check box checked while a jumper is placed.
PictureSpot jumper_spot(const jumper& j, const QString& name);

// Hands Qt the accessible objects of this layer's controls; once is enough, more calls do
// nothing. The controls call it themselves when they are built.
void install_accessibility();

// Tells screen readers what changed among the picture's spots since `before`: names,
// descriptions, the placed state of a jumper spot, the number of spots.
void notify_spot_changes(PictureWidget* picture, const std::vector<PictureSpot>& before);

}  // namespace platform
