// SPDX-License-Identifier: MIT
#include "tests/support/accessible_names.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QWidget>

#include "common/platform/picture_widget.h"

namespace pck_test {

// Gathers what a screen reader would meet on a window, and the names a hint quotes in «», so that
// a test can hold one against the other. The spoken names are read through Qt's accessibility
// interface, not from the widgets' own properties.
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

QStringList spoken_children(QWidget* widget) {
    QStringList names;
    QAccessibleInterface* w = QAccessible::queryAccessibleInterface(widget);
    // A widget without an accessible interface gives an empty list: the null test stands before
    // childCount().
    for (int i = 0; w != nullptr && i < w->childCount(); ++i)
        names << w->child(i)->text(QAccessible::Name);
    return names;
}

bool heard_after_label(const QStringList& spoken, const QString& name) {
    for (const QString& s : spoken) {
        // The label's colon and blank must precede the name: "Перемычка 6: AB" matches "AB", but
        // neither "B" nor a bare "AB" does.
        if (s.endsWith(QStringLiteral(": ") + name))
            return true;
    }
    return false;
}

QStringList quoted_names(QString text) {
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QStringList names;
    const QRegularExpression quote(QStringLiteral("«([^»]*)»"));
    for (auto it = quote.globalMatch(text); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

}  // namespace pck_test
