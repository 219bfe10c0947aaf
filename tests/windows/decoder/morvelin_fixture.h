// SPDX-License-Identifier: MIT
#pragma once
// The decoder trainer's main window under test, with its setup-result dialog and about
// window, a fresh program state for every test and scripted message boxes. Helpers drive
// it the way a student does: menu items, presses on the picture, typed keys, buttons.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "common/platform/canvas/colours.h"
#include "common/platform/picture_widget.h"
#include "common/platform/shell.h"
#include "common/platform/virtual_keys.h"
#include "common/windows/about_window.h"
#include "decoder/form1.h"
#include "decoder/form2.h"
#include "decoder/model/codes.h"
#include "decoder/model/setup.h"
#include "decoder/model/state.h"
#include "tests/support/scripted_boxes.h"
#include "tests/support/ui_helpers.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace morvelin_test {

// Where a press hits the jumper or the switch alone.
inline QPoint gap_centre(const jumper& j) {
    const decoder::PicturePoint p = decoder::gap_middle(j);
    return {p.x, p.y};
}
inline QPoint switch_centre(const decoder::syndrome_switch& s) {
    const decoder::PicturePoint p = decoder::switch_middle(s);
    return {p.x, p.y};
}

// A code word of the polynomial's code with the given information symbols (the last k
// symbols of the word; the symbol at index n is the coefficient of X^n): the check symbols
// are the remainder of X^r i(X) divided by g(X). Worked out here from the textbook
// polynomials, not taken from the model: the decoder's correction is checked against it.
std::array<int, 7> code_word(int polynomial, const std::vector<int>& info);

// "1001001" and the like: the texts of Edit1..Edit7 for a combination.
inline QString combination_text(const decoder::Combination& word) {
    return QString::fromStdString(decoder::combination_text(word));
}

class MorvelinWindow : public ::testing::Test {
  protected:
    MorvelinWindow();
    ~MorvelinWindow() override;
    void TearDown() override;

    // Menu items through the menu bar, as the student reaches them; fails the test when
    // the item cannot be reached.
    void choose(QAction* item);
    // Opens the menu "Настройка" (the student looks at the polynomials).
    void open_setup_menu();
    // Code, decoder, "Настройка" and the polynomial.
    void select(int decoder_no, int polynomial);
    // Mouse presses (each after a move onto the spot) that bring the jumpers and switches
    // of the selected decoder to the admissible setup of the polynomial.
    void set_up_admissibly(int polynomial);
    // Select and set up, press "Закончить настройку" and close the dialog with its OK.
    void prepare(int decoder_no, int polynomial);
    // "Ввод", the combination typed key by key, "Закончить ввод".
    void enter(const QString& combination);
    // Types `symbols` into Edit1..Edit7, one key per field.
    void type_combination(const QString& combination);

    platform::PictureWidget* picture() const {
        return state.selected_decoder == 2 ? dut.Image2 : dut.Image1;
    }
    decoder::schems& scheme() { return *state.selected(); }
    QString panel(int n) const { return dut.status_panel(n)->text(); }
    // Texts of Edit[first..last], an empty field as '.'.
    QString fields(int first, int last) const;
    // Whether the picture of decoder n shows its keys where a run starts: drawing them
    // there (each key painting its other blade away) changes no pixel.
    bool keys_drawn_at_start(int decoder_no);

    decoder::ProgramState state;
    pck_test::ScriptedBoxes boxes;
    // The programs a hand-over asked for; none is started. The recorder answers as the
    // start would where the encoder trainer is installed, unless a test says otherwise.
    std::vector<QString> started;
    bool sibling_installed = true;
    platform::SiblingStarter previous_starter;
    morvelin::TForm2 form2;
    TForm3 form3{QPoint(240, 185)};
    morvelin::TForm1 dut{state};
};

}  // namespace morvelin_test
