// SPDX-License-Identifier: MIT
#pragma once
// Message boxes in the role of the system's box without an owner window: a box opens and
// the call returns at once; the main window stays usable and timers keep ticking while it
// is open, and its answer comes to a callback when the student gives it. No local event
// loop runs anywhere. Windows show boxes only through here, so a test can install an
// answerer that records every box and answers it without any real dialog. A box opens
// clear of the main window where the screen has room for it, so that it hides nothing the
// student reads.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace platform {

enum class Buttons { ok, yes_no };

// Answers, numbered as the system's box answers them. 0: no box could be shown.
constexpr int IDOK = 1;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct MessageBoxRequest {
    QString text;
    QString caption;
    Buttons buttons = Buttons::ok;
};

// Called once with a box's answer: IDOK, IDYES or IDNO, or 0 when no box could be shown.
using BoxAnswered = std::function<void(int answer)>;

// Whether a box keeps the student from the program's other windows until it is answered:
// only for a failure the program cannot go on from.
enum class BoxModality { none, application };

// Opens a box and returns at once; `answered` (which may be empty) gets its answer. Returns
// the box on the screen, for close_message_box() once its question no longer applies;
// nullptr when the answer has come already (a test's answerer, or no box could be shown).
QMessageBox* open_message_box(const MessageBoxRequest& request, BoxAnswered answered,
                              BoxModality modality = BoxModality::none);
// Closes a box of open_message_box() without an answer: its callback is not called.
void close_message_box(QMessageBox* box);

// With an answerer installed, open_message_box() calls it instead of showing a box and hands
// its answer to the callback before it returns. The answerer may let events run before it
// answers (the student acting while the box is open). An empty function restores the real
// boxes.
using MessageBoxAnswerer = std::function<int(const MessageBoxRequest&)>;
void set_message_box_answerer(MessageBoxAnswerer answerer);
// The answerer installed now (empty: real boxes), so that a test can restore it.
MessageBoxAnswerer message_box_answerer();

// Where a box (or a dialog) goes: clear of the circuit picture the student reads, that is
// of `keep_clear` (the main window's frame), and always on `screen` (the screen's available
// area). Below the main window, centred under it; else on its right, then on its left,
// then above it; where none of these leaves the main window uncovered, the one of them
// that covers the least of it. `box` is the size of the box's frame.
QPoint clear_place(const QRect& keep_clear, const QSize& box, const QRect& screen);

// Moves the top-level `window` (a box or dialog about to be shown, its size settled) to
// the clear_place of the program's main window (its top-level QMainWindow) on that
// window's screen. Nothing while no main window is shown.
void place_clear_of_main_window(QWidget* window);

// The screen area place_clear_of_main_window places on: the main window's screen, unless a
// test has put a fake area here; an empty rectangle restores the real one. Returns the
// area it replaces.
QRect set_placement_screen(const QRect& area);

}  // namespace platform
