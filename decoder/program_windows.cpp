// SPDX-License-Identifier: MIT
#include "decoder/program_windows.h"

#include <QIcon>
#include <QPixmap>
#include <QPoint>

#include "common/platform/program_icon.h"
#include "common/windows/about_window.h"
#include "common/windows/splash_window.h"
#include "decoder/artwork/pictures.h"
#include "decoder/form1.h"
#include "decoder/form2.h"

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

}  // namespace morvelin
