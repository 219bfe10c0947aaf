#pragma once
// What screen readers meet in the windows of this layer, beyond what Qt's own controls
// tell them: the picture with a child for every spot the keyboard reaches (a check box for
// a jumper spot, a button for a switch), and the help viewer as the window it is.

#include <vector>

namespace platform {

class PictureWidget;
struct PictureSpot;

// Hands Qt the accessible objects of this layer's controls; once is enough, more calls do
// nothing. The controls call it themselves when they are built.
void install_accessibility();

// Tells screen readers what changed among the picture's spots since `before`: names,
// descriptions, the placed state of a jumper spot, the number of spots.
void notify_spot_changes(PictureWidget* picture, const std::vector<PictureSpot>& before);

}  // namespace platform
