// SPDX-License-Identifier: MIT
#pragma once
// What both trainer drivers do alike: find a control of the window by its name, use it as
// the student does, and fail loudly when the window does not answer as it should.

#include <QPoint>
#include <QString>
#include <QStringList>

#include <string>

#include "bench/trainer_driver.h"
#include "common/model/types.h"

class QAction;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {
class PictureWidget;
}

namespace bench {

// The control of `window` with this object name ("N11", "Button3", "Edit5", "Image1");
// throws std::runtime_error when there is none.
QAction* action(const QWidget& window, const QString& name);
QPushButton* button(const QWidget& window, const QString& name);
QLineEdit* edit(const QWidget& window, const QString& name);
platform::PictureWidget* picture(const QWidget& window, const QString& name);

// Triggers a menu item; throws when it is disabled (the window is not where the driver
// believes it is).
void choose(QAction* item);
// Clicks a button; throws when it is hidden or disabled.
void press(QPushButton* button);
// The pointer moved onto picture point p with no button held: sent to the widget point
// that shows p at the picture's zoom and pixel ratio.
void move_pointer(platform::PictureWidget* picture, QPoint p);
// A left click (press and release) at picture point p, sent as move_pointer() sends.
void click(platform::PictureWidget* picture, QPoint p);

// The end of a setup made in the model: the pointer comes to rest on `away` (a point on
// no spot), which redraws the picture as set, "Закончить настройку" (Button1) is pressed,
// and the check must accept it: the menu item `next_item` of the next stage opens.
void finish_setup(const QWidget& window, platform::PictureWidget* picture, QPoint away,
                  const QString& next_item);

// Input and the start of a run: `input_item` ("Ввод"), one symbol of `symbols` typed into
// each field named, "Закончить ввод" (Button2), `run_item` ("Моделирование"). Returns the
// step button (Button3).
QPushButton* enter_and_start_run(const QWidget& window, const QString& input_item,
                                 const QStringList& fields, const std::string& symbols,
                                 const QString& run_item);

// The middle of a jumper's 40-pixel gap.
QPoint gap_centre(const jumper& j);

// Throws std::runtime_error with the message unless the condition holds.
void require(bool condition, const char* message);

// While it lives, every message box is answered at once: OK, or No to a question (so that no
// benchmark leaves the program by accident).
class AnswerEveryBox {
  public:
    AnswerEveryBox();
    ~AnswerEveryBox();
    AnswerEveryBox(const AnswerEveryBox&) = delete;
    AnswerEveryBox& operator=(const AnswerEveryBox&) = delete;
};

// What both drivers share: message boxes answered while the driver lives, and the step
// button that begin_run() of a driver hands over.
class StagedDriver : public TrainerDriver {
  public:
    void step() override;
    bool run_finished() const override;

  protected:
    AnswerEveryBox boxes_;
    QPushButton* step_button_ = nullptr;
};

}  // namespace bench
