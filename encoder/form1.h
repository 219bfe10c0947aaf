// SPDX-License-Identifier: MIT
#pragma once
// The main window of the encoder trainer: the menu that walks the student through the
// stages (choose a circuit, assemble it, enter the symbols, run it clock by clock), the six
// circuit pictures, the edit fields that stand on the register cells, the three stage
// buttons and the status bar with the hint for the next action.
//
// The controls keep the names of the window's resource and are public, as the stages and
// the tests reach them directly. The circuits and counts live in the program state the
// window is given; every handler decides through the encoder model and shows the answer.

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "common/platform/stage_actions.h"

#include "common/windows/self_check_controls.h"
#include "encoder/model/shown_cells.h"
#include "encoder/model/state.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class TForm3;

namespace platform {
class KeyEdit;
class PictureWidget;
}  // namespace platform

namespace tessaril {

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    // The state must outlive the window.
    explicit TForm1(encoder::ProgramState& state, QWidget* parent = nullptr);
    ~TForm1() override;

    // The about window that "О программе..." shows; created after this window.
    void set_about_window(TForm3* about) { about_window_ = about; }

    encoder::ProgramState& state() { return state_; }

    // Picture of scheme n (Image1..Image6), nullptr outside 1..6.
    platform::PictureWidget* image(int n) const;
    // Edit1..Edit19 by number, nullptr outside 1..19.
    platform::KeyEdit* edit(int n) const;
    // Text of the status bar's prompt panel.
    QString status_text() const;
    void set_status_text(const QString& text);
    // The panel right of the prompt that keeps the code word of a finished run readable
    // until another stage begins; hidden while empty.
    QLabel* result_panel() const { return result_panel_; }

    // Handlers, named after control and event.
    void FormCreate();
    void N11Click();
    void N12Click();
    void N21Click();
    void N22Click();
    void N31Click();
    void N32Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N6Click();
    void N7Click();
    void N8Click();
    void N9Click();
    void N51Click();  // "Подсказка"
    void N52Click();  // "Показать решение"
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // The mouse handlers of Image1..Image6 are one routine applied to scheme n.
    void image_mouse_down(int n, int x, int y);
    void image_mouse_move(int n, int x, int y);
    // Space or Enter on the picture of scheme n: the press of the mouse on the spot that
    // stands `index`-th in the keyboard's order, and the picture shows the spot's new state.
    void image_key_press(int n, int index);
    // The key-up handlers of the eight input fields (Edit5..Edit8, Edit16..Edit19) are one
    // routine applied to field number `field`.
    void edit_key_up(int field, int virtual_key);

    // Display refresh of scheme n: its cells into the fields that stand on them, its keys
    // into its picture; nothing for any other n. The one writer of cell values to the screen.
    void refresh_scheme(int n);
    void reset_controls();

    // Self-check and step back (self_check.cpp). The mode the menu "Режим" is set to; a
    // step takes the mode that is set when it opens.
    RunMode run_mode() const { return self_check_->mode(); }
    void step_back_button_click();  // "Шаг назад"
    void show_button_click();       // "Показать"
    // Whether field n is marked as wrongly predicted.
    bool field_marked(int n) const;

    // Controls, in the order of the window's resource.
    QMenu* N1 = nullptr;  // "Выбор"
    QAction* N11 = nullptr;
    QAction* N12 = nullptr;
    QAction* N21 = nullptr;
    QAction* N22 = nullptr;
    QAction* N31 = nullptr;
    QAction* N32 = nullptr;
    QAction* N2 = nullptr;   // "Настройка"
    QAction* N3 = nullptr;   // "Ввод"
    QAction* N4 = nullptr;   // "Моделирование"
    QMenu* N5 = nullptr;     // "Помощь"
    QAction* N51 = nullptr;  // "Подсказка"
    QAction* N52 = nullptr;  // "Показать решение"
    QAction* N8 = nullptr;
    QAction* N9 = nullptr;
    QAction* N6 = nullptr;  // "Декодер"
    QAction* N7 = nullptr;  // "Выход"

    platform::PictureWidget* Image1 = nullptr;
    platform::PictureWidget* Image2 = nullptr;
    platform::PictureWidget* Image3 = nullptr;
    platform::PictureWidget* Image4 = nullptr;
    platform::PictureWidget* Image5 = nullptr;
    platform::PictureWidget* Image6 = nullptr;
    QFrame* Bevel1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    platform::KeyEdit* Edit1 = nullptr;
    platform::KeyEdit* Edit2 = nullptr;
    platform::KeyEdit* Edit3 = nullptr;
    platform::KeyEdit* Edit4 = nullptr;
    platform::KeyEdit* Edit5 = nullptr;
    platform::KeyEdit* Edit6 = nullptr;
    platform::KeyEdit* Edit7 = nullptr;
    platform::KeyEdit* Edit8 = nullptr;
    platform::KeyEdit* Edit9 = nullptr;
    platform::KeyEdit* Edit10 = nullptr;
    platform::KeyEdit* Edit11 = nullptr;
    platform::KeyEdit* Edit12 = nullptr;
    platform::KeyEdit* Edit13 = nullptr;
    platform::KeyEdit* Edit14 = nullptr;
    platform::KeyEdit* Edit15 = nullptr;
    platform::KeyEdit* Edit16 = nullptr;
    platform::KeyEdit* Edit17 = nullptr;
    platform::KeyEdit* Edit18 = nullptr;
    platform::KeyEdit* Edit19 = nullptr;
    // The menu "Режим" with "Демонстрация" and "Самопроверка", and the buttons
    // "Шаг назад" and "Показать" beside the step button.
    QMenu* mode_menu = nullptr;
    QAction* demonstration_item = nullptr;
    QAction* self_check_item = nullptr;
    QPushButton* step_back_button = nullptr;
    QPushButton* show_button = nullptr;

  private:
    void build_menu();
    void build_client();
    void build_pictures(QWidget* client);
    void build_help_items();
    void select_scheme(int n);
    // Every jumper of scheme n as it is set (blue) or not (the picture's gap), without the
    // hover marks: for a picture that stops following the mouse.
    void draw_jumpers(int n);
    void settle_setup_picture(int n);
    // Shows the fields that stand on the given cells of the selected scheme and hides every
    // other field; an empty set hides them all.
    void show_fields(const encoder::CellSet& cells);
    // Self-check and step back (self_check.cpp).
    void build_self_check();
    // Opens the coming clock, self-checked or not as the menu says. `verdict` is the status
    // after a right prediction, empty otherwise.
    void open_step(const QString& verdict);
    // A clock has been applied: the circuit shown, the caption counted on, then the next
    // step or the end of the run.
    void show_clock(const QString& verdict);
    // Has the prediction in the open fields checked: true when it was right and the clock
    // is applied; otherwise the wrong fields are marked.
    bool check_step();
    // The run's own controls gone and its record with them.
    void leave_run();
    // What screen readers call each field of the selected scheme in `stage`.
    void name_fields(encoder::Stage stage);
    // Tells the picture of scheme n what it shows, for screen readers and the keyboard: the
    // description of its jumpers and keys, and its spots in the keyboard's order.
    void describe_picture(int n);
    // The field the student types the first symbol into: the leftmost one shown.
    platform::KeyEdit* first_input_field() const;
    // An action that moves the window to another stage (platform::StageActions); it also
    // takes the result of the last run out of the status bar.
    platform::StageActions::Ticket begin_stage_action();
    bool still_current(platform::StageActions::Ticket action) const {
        return stage_actions_.current(action);
    }

    encoder::ProgramState& state_;
    TForm3* about_window_ = nullptr;
    QLabel* status_panel_ = nullptr;
    QLabel* result_panel_ = nullptr;
    std::array<platform::PictureWidget*, 7> images_{};
    std::array<platform::KeyEdit*, 20> edits_{};
    platform::StageActions stage_actions_;
    // The check whose message box is open, if any: a second press of "Закончить настройку"
    // meanwhile asks for the same check and gets no second box.
    std::optional<platform::StageActions::Ticket> open_check_;
    std::unique_ptr<SelfCheckControls> self_check_;
};

}  // namespace tessaril
