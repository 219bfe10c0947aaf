// SPDX-License-Identifier: MIT
#pragma once
// The about window "О программе..." of both trainers: created once, hidden, shown without
// blocking the main window by the menu item and hidden again by its OK button. It has no
// system menu and no close box; OK is the way out.

#include <QDialog>
#include <QPoint>

class QLabel;
class QPushButton;

class TForm3 : public QDialog {
    Q_OBJECT
  public:
    // position: the window's top left corner on the screen; each program has its own.
    explicit TForm3(const QPoint& position, QWidget* parent = nullptr);

    // Shows the window if hidden and brings it to the front; the same window each time.
    void Show();

    void FormCreate();
    void OKClick();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    // The credits under the version line.
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* OK = nullptr;
};
