// SPDX-License-Identifier: MIT
#include "tests/support/accessible_names.h"

#include <QWidget>

#include "common/platform/picture_widget.h"

namespace pck_test {

// Collects the object names, in input order, of visible widgets that have no accessible name or,
// for picture widgets, no accessible description; the pointers must not be null.
QStringList unnamed_on_view(const std::vector<QWidget*>& widgets) {
    QStringList unnamed;
    for (const QWidget* w : widgets) {
        const bool picture = qobject_cast<const platform::PictureWidget*>(w) != nullptr;
        if (w->isVisible() &&
            (w->accessibleName().isEmpty() || (picture && w->accessibleDescription().isEmpty()))) {
            unnamed << w->objectName();
        }
    }
    return unnamed;
}

}  // namespace pck_test
