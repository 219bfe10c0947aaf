// SPDX-License-Identifier: MIT
#include "bench/driver_support.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QWidget>

#include <stdexcept>
#include <string>

#include "common/platform/message_box.h"
#include "common/platform/picture_widget.h"

namespace bench {

namespace {

// The search goes through the whole tree of children and matches type as well as name, so a
// control of another class under the same name counts as missing. The window keeps ownership of
// what is returned.
template <class T>
T* named(const QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (found == nullptr) {
        throw std::runtime_error("the window has no control " + name.toStdString());
    }
    return found;
}

// The mouse at the middle of picture pixel p: the widget shows it zoom times larger (and
// on a screen of another pixel ratio at another place), so the widget point is the
// picture's own answer, not p itself.
void send_mouse(platform::PictureWidget* picture, QEvent::Type type, QPoint p,
                Qt::MouseButton button, Qt::MouseButtons buttons) {
    // A one-pixel rectangle is mapped and its centre taken, which keeps the point clear of the
    // edges where rounding could pick a neighbouring pixel.
    const QPointF at = QRectF(picture->widget_rect(QRect(p, QSize(1, 1)))).center();
    // Mapping back must give p again; otherwise the event would act on another spot and the
    // failure would show up far from its cause.
    if (picture->picture_point(at) != p) {
        throw std::runtime_error("the picture does not show the point the mouse is sent to");
    }
    // sendEvent() delivers before it returns, so the event may live on the stack and its handlers
    // have run when the caller goes on.
    QMouseEvent event(type, at, picture->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(picture, &event);
}

}  // namespace

QAction* action(const QWidget& window, const QString& name) {
    return named<QAction>(window, name);
}

QPushButton* button(const QWidget& window, const QString& name) {
    return named<QPushButton>(window, name);
}

QLineEdit* edit(const QWidget& window, const QString& name) {
    return named<QLineEdit>(window, name);
}

platform::PictureWidget* picture(const QWidget& window, const QString& name) {
    return named<platform::PictureWidget>(window, name);
}

void require(bool condition, const char* message) {
    if (!condition) {
        throw std::runtime_error(message);
    }
}

void choose(QAction* item) {
    // Qt ignores trigger() on a disabled action without a word, so the check has to come first.
    if (!item->isEnabled()) {
        throw std::runtime_error("menu item " + item->objectName().toStdString() + " is disabled");
    }
    item->trigger();
}

void press(QPushButton* b) {
    if (b->isHidden() || !b->isEnabled()) {
        throw std::runtime_error("button " + b->objectName().toStdString() + " cannot be pressed");
    }
    b->click();
}

void move_pointer(platform::PictureWidget* p, QPoint at) {
    send_mouse(p, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

void click(platform::PictureWidget* p, QPoint at) {
    // Qt reports the buttons held after the event: the left one on the press, none on the release.
    send_mouse(p, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send_mouse(p, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void finish_setup(const QWidget& window, platform::PictureWidget* p, QPoint away,
                  const QString& next_item) {
    move_pointer(p, away);
    press(button(window, QStringLiteral("Button1")));
    require(action(window, next_item)->isEnabled(), "an admissible setup was not accepted");
}

QPushButton* enter_and_start_run(const QWidget& window, const QString& input_item,
                                 const QStringList& fields, const std::string& symbols,
                                 const QString& run_item) {
    // This also guards the indexing below: seven fields need seven symbols, as in "1001001".
    require(static_cast<std::size_t>(fields.size()) == symbols.size(),
            "one symbol for each input field");
    choose(action(window, input_item));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // setText() replaces the whole content, so nothing typed for an earlier run stays in the
        // field.
        edit(window, fields[i])
            ->setText(QString(QChar::fromLatin1(symbols[static_cast<std::size_t>(i)])));
    }
    press(button(window, QStringLiteral("Button2")));
    // choose() throws if the item is still disabled after Button2.
    choose(action(window, run_item));
    return button(window, QStringLiteral("Button3"));
}

QPoint gap_centre(const jumper& j) {
    // For a jumper at (100, 60) the centre is (120, 60) when horizontal is 1, otherwise (100, 80).
    return j.horizontal == 1 ? QPoint(j.x + 20, j.y) : QPoint(j.x, j.y + 20);
}

void StagedDriver::step() {
    require(step_button_ != nullptr, "no run begun");
    press(step_button_);
}

bool StagedDriver::run_finished() const {
    // Before any run has begun the pointer is null and this answers true, while step() throws.
    return step_button_ == nullptr || step_button_->isHidden();
}

AnswerEveryBox::AnswerEveryBox() {
    platform::set_message_box_answerer([](const platform::MessageBoxRequest& box) {
        return box.buttons == platform::Buttons::yes_no ? platform::IDNO : platform::IDOK;
    });
}

AnswerEveryBox::~AnswerEveryBox() {
    // This clears the answerer instead of restoring an earlier one, so two overlapping objects
    // would both lose it when the first is destroyed.
    platform::set_message_box_answerer({});
}

}  // namespace bench
