// SPDX-License-Identifier: MIT
#pragma once
// The dialog that asks the student's surname and name and group when the first task of a
// program's run opens. It opens without blocking (open()); "OK" stays disabled until both
// fields hold something the protocol takes (lab::student_field_accepted: not only blanks,
// at most 100 characters, no control characters), and a line under the fields says what is
// missing.

#include <QDialog>

#include "common/model/lab/protocol.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

class StudentDialog : public QDialog {
    Q_OBJECT
  public:
    explicit StudentDialog(QWidget* parent = nullptr);

    // What was typed, blanks at the ends taken off.
    lab::Student student() const;

    QLineEdit* name_field = nullptr;
    QLineEdit* group_field = nullptr;
    QPushButton* ok_button = nullptr;
    QLabel* note = nullptr;

  private:
    void check();
};
