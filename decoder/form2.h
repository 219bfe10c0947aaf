// SPDX-License-Identifier: MIT
#pragma once
// The dialog "Результат настройки": after "Закончить настройку" it tells the student,
// separately for the polynomial jumpers and for the syndrome switches, whether the setup
// is right. It never blocks the main window and stays open until its OK is pressed (or
// Esc), so a corrected setup can be checked again while it is still on screen. A dialog to
// the desktop and to screen readers, though not a modal one.

#include <QDialog>

class QLabel;
class QPushButton;

namespace morvelin {

class TForm2 : public QDialog {
    Q_OBJECT
  public:
    explicit TForm2(QWidget* parent = nullptr);

    // Writes the two verdicts into Label5 and Label6: "верно" in navy, or "неверно!" in
    // red, bold and underlined, so that the wrong half of the setup catches the eye.
    void show_verdicts(bool jumpers_right, bool switches_right);
    // The verdicts shown and the dialog brought to the front. It opens clear of the main
    // window's picture, so that the student corrects the setup with the verdicts in view;
    // a dialog already open stays where the student has it.
    void present(bool jumpers_right, bool switches_right);

    // OK: hides the dialog.
    void Button1Click();
    // Esc: as OK.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  public:
    QLabel* Label2 = nullptr;        // "Перемычки многочлена g(x) - "
    QLabel* Label3 = nullptr;        // "Переключатели синдрома    - "
    QLabel* Label5 = nullptr;        // verdict for the jumpers
    QLabel* Label6 = nullptr;        // verdict for the switches
    QPushButton* Button1 = nullptr;  // "OK"
};

}  // namespace morvelin
