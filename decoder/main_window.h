#pragma once
// The main window of the decoder trainer. The student chooses the code, the decoder and
// its generator polynomial from the menu, sets the polynomial jumpers and the syndrome
// switches on the circuit picture, types a received combination and steps the decoder
// clock by clock. Every decision is the model's; the handlers apply it to the controls.

#include <QMainWindow>

#include <array>

#include "common/platform/canvas/canvas.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QTimer;
class TForm2;
class TForm3;

namespace platform {
class KeyEdit;
class PictureWidget;
}  // namespace platform

namespace decoder {
struct ProgramState;
class schems;
}  // namespace decoder

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(decoder::ProgramState& state, QWidget* parent = nullptr);
    ~TForm1() override;

    // The setup-result dialog, the about window and the splash window, created after this
    // window; closing this window closes them too.
    void set_companions(TForm2* setup_result, TForm3* about, QWidget* splash);

    decoder::ProgramState& state() { return state_; }

    // ---- start-up and shell ----
    void FormCreate();
    void N8Click();   // "Выход"
    void N7Click();   // "Кодер": hand-over to the encoder trainer
    void N11Click();  // "Справка"
    void N12Click();  // "О программе..."

    // ---- code, decoder and polynomial ----
    void N74Click();
    void N73Click();
    void N9Click();
    void N21Click();
    void N3Click();  // the menu "Настройка" opens
    void X11Click();
    void X12Click();
    void X13Click();
    void X14Click();
    void enter_setup_stage();

    // ---- display refresh ----
    void refresh_scheme1();
    void refresh_scheme2();

    // ---- setup with the mouse ----
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image1MouseMove(int x, int y);
    void Image2MouseDown(Qt::MouseButton button, int x, int y);
    void Image2MouseMove(int x, int y);
    void Button1Click();  // "Закончить настройку"

    // ---- input of the received combination ----
    void N4Click();  // "Ввод"
    void Edit1KeyUp(int key);
    void Edit2KeyUp(int key);
    void Edit3KeyUp(int key);
    void Edit4KeyUp(int key);
    void Edit5KeyUp(int key);
    void Edit6KeyUp(int key);
    void Edit7KeyUp(int key);
    void Button2Click();  // "Закончить ввод"

    // ---- simulation ----
    void N5Click();       // "Моделирование"
    void Button3Click();  // one clock
    void Timer1Timer();   // blinking of the error lamp

    // ---- controls, named as on the window ----
    QFrame* Bevel1 = nullptr;
    platform::PictureWidget* Image1 = nullptr;
    platform::PictureWidget* Image2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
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
    platform::KeyEdit* Edit20 = nullptr;
    platform::KeyEdit* Edit21 = nullptr;
    platform::KeyEdit* Edit22 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QTimer* Timer1 = nullptr;

    // Menu bar: the menus "ПЦК" (N1), "Выбор" (N2), "Настройка" (N3), "Помощь" (N6), and
    // the items that act themselves, "Ввод" (N4), "Моделирование" (N5), "Кодер" (N7),
    // "Выход" (N8). For a menu, the action is its entry in the bar.
    QMenu* MainMenu_N1 = nullptr;
    QMenu* MainMenu_N2 = nullptr;
    QMenu* MainMenu_N3 = nullptr;
    QMenu* MainMenu_N6 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QAction* N7 = nullptr;
    QAction* N8 = nullptr;
    QAction* N74 = nullptr;
    QAction* N73 = nullptr;
    QAction* N9 = nullptr;
    QAction* N21 = nullptr;
    QAction* X11 = nullptr;
    QAction* X12 = nullptr;
    QAction* X13 = nullptr;
    QAction* X14 = nullptr;
    QAction* N11 = nullptr;
    QAction* N12 = nullptr;

    // Edit1..Edit22 by number (1-based).
    platform::KeyEdit* edit(int n) const { return edits_.at(static_cast<std::size_t>(n)); }
    // Panel 0..3 of StatusBar1.
    QLabel* status_panel(int n) const { return panels_.at(static_cast<std::size_t>(n)); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void build_menu();
    void build_controls();
    void choose_code(int code);
    void choose_decoder(int decoder_no);
    void choose_polynomial(int polynomial);
    void mouse_down(int decoder_no, int x, int y);
    void mouse_move(int decoder_no, int x, int y);
    // Every jumper and switch of the decoder as set, without hover marks.
    void redraw_setup(int decoder_no);
    void settle_setup_picture();
    void edit_key_up(int field, int key);
    void refresh(int decoder_no);
    void refresh_selected();
    void set_timer1(bool enabled);
    void end_of_run();
    platform::PictureWidget* picture(int decoder_no) const;
    void set_status(int panel, const QString& text);

    decoder::ProgramState& state_;
    TForm2* setup_result_ = nullptr;
    TForm3* about_ = nullptr;
    QWidget* splash_ = nullptr;
    std::array<platform::KeyEdit*, 23> edits_{};
    std::array<QLabel*, 4> panels_{};
};
