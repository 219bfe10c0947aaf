// SPDX-License-Identifier: MIT
#pragma once
// The icon of a program's windows: the one the icon theme has under the program's name,
// which the package installs and the program's desktop entry names, so that a dock or a
// task bar shows a window with its launcher's icon; where no theme has it (a build tree, a
// platform without icon themes), the icon the program draws itself.

#include <QIcon>
#include <QImage>

#include <functional>
#include <initializer_list>

class QString;

namespace platform {

// `draw` draws the program's own icon at a size; it is asked for each of `sizes` only when
// the theme has no icon of that name.
QIcon program_icon(const QString& name, const std::function<QImage(int size)>& draw,
                   std::initializer_list<int> sizes);

}  // namespace platform
