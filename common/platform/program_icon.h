// SPDX-License-Identifier: MIT
#pragma once
// The icon of a program's windows: the one the icon theme has under the program's name,
// which the package installs and the program's desktop entry names, so that a dock or a
// task bar shows a window with its launcher's icon; where no theme has it (a build tree, a
// platform without icon themes), the icon the program draws itself.

#include <QIcon>

class QString;

namespace platform {

// Gives the program's windows `drawn`, the program's own icon, at once: the application's
// icon, and the icon of every top-level window given `drawn` itself. A while after the main
// window's first paint, where the icon theme has an icon of `name`, that one takes the
// place of `drawn` everywhere (the theme's look-up takes some milliseconds, which the start
// does not wait for).
void set_program_icon(const QString& name, const QIcon& drawn);

}  // namespace platform
