// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader finds on a window, for the window tests: the controls on view that
// it would meet without a name.
//
//     EXPECT_EQ(pck_test::unnamed_on_view({dut.Image1, dut.Edit1}), QStringList());

#include <QStringList>

#include <vector>

class QWidget;

namespace pck_test {

// The object names of the widgets among `widgets` that are on view without a name for
// screen readers (pictures: or without a description of what they show).
QStringList unnamed_on_view(const std::vector<QWidget*>& widgets);

}  // namespace pck_test
