// SPDX-License-Identifier: MIT
#include "decoder/program_windows.h"

#include <QIcon>
#include <QPixmap>
#include <QPoint>

#include <vector>

#include "common/platform/program_icon.h"
#include "common/windows/about_window.h"
#include "common/windows/splash_window.h"
#include "decoder/artwork/pictures.h"
#include "decoder/form1.h"
#include "decoder/form2.h"
#include "decoder/model/command_line.h"

namespace morvelin {

ProgramWindows create_windows(decoder::ProgramState& state) {
    ProgramWindows w;
    w.Form1 = new TForm1(state);
    w.Form2 = new TForm2;
    w.Form4 = new TForm4([](double scale) { return decoder::make_splash_picture(scale); },
                         QPoint(190, 147), QStringLiteral("TForm4"));
    w.Form3 = new TForm3(QPoint(240, 185));
    w.Form1->set_companions(w.Form2, w.Form3, w.Form4);
    QIcon icon;
    for (int size : {16, 32, 48}) {
        icon.addPixmap(QPixmap::fromImage(decoder::make_icon_image(size)));
    }
    // The splash's too; the launcher's from the icon theme where installed, once shown.
    platform::set_program_icon(QStringLiteral("morvelin"), icon);
    for (QWidget* window : {static_cast<QWidget*>(w.Form1), static_cast<QWidget*>(w.Form2),
                            static_cast<QWidget*>(w.Form3)}) {
        window->setWindowIcon(icon);
    }
    w.Form1->show();
    // The splash, shown since its creation, stays in front of the main window until its
    // bar is full.
    w.Form4->raise();
    return w;
}

platform::ProgramCommandLine program_command_line() {
    std::vector<command_line::Option> options = decoder::command_line_options();
    options.push_back(platform::task_option());
    return {"morvelin",
            "morvelin, the trainer for the syndrome decoders of the cyclic codes (7,4) and "
            "(7,3):\ntwo decoders to set up with jumpers and switches and run clock by clock on "
            "a\nreceived combination.",
            options, decoder::rejected_start};
}

}  // namespace morvelin
