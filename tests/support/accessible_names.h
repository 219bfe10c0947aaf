// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader finds on a window, for the window tests: the controls on view that
// it would meet without a name, and the names it hears for the parts of a picture.
//
//     EXPECT_EQ(pck_test::unnamed_on_view({dut.Image1, dut.Edit1}), QStringList());

#include <QStringList>

#include <vector>

class QWidget;

namespace pck_test {

// The object names of the widgets among `widgets` that are on view without a name for
// screen readers (pictures: or without a description of what they show).
QStringList unnamed_on_view(const std::vector<QWidget*>& widgets);

// The names a screen reader hears for the children of the widget (the spots of a picture),
// in their order.
QStringList spoken_children(QWidget* widget);

// Whether one of the spoken names is `name` after a spot's label ("Перемычка 6: name").
bool heard_after_label(const QStringList& spoken, const QString& name);

// Every name a text quotes in «», its line breaks read as blanks (a hint names the jumpers
// so).
QStringList quoted_names(QString text);

}  // namespace pck_test
