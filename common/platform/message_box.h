#pragma once
// Message boxes in the role of the system's modal box without an owner window: the main
// window stays usable and timers keep ticking while a box is open (it runs a local event
// loop). Windows show boxes only through here, so a test can install an answerer that
// records every box and answers it without any real dialog.

#include <QString>

#include <functional>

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

int message_box(const QString& text, const QString& caption, Buttons buttons);

// With an answerer installed, message_box() calls it instead of showing a box and returns
// its answer. An empty function restores the real boxes.
using MessageBoxAnswerer = std::function<int(const MessageBoxRequest&)>;
void set_message_box_answerer(MessageBoxAnswerer answerer);
// The answerer installed now (empty: real boxes), so that a test can restore it.
MessageBoxAnswerer message_box_answerer();

}  // namespace platform
