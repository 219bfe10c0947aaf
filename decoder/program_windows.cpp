// SPDX-License-Identifier: MIT
#include "decoder/program_windows.h"

#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

#include <memory>
#include <vector>

#include "common/platform/first_paint.h"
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
    // Drawn at the sizes of a title bar and a task bar (a larger one is scaled from these);
    // the theme's icon, where installed, takes its place for every size soon after the
    // start.
    QIcon icon;
    for (int size : {16, 32}) {
        icon.addPixmap(QPixmap::fromImage(decoder::make_icon_image(size)));
    }
    // The setup-result dialog and the about window wait until they are first needed.
    w.Form1->set_companions(
        [icon] {
            auto* form2 = new TForm2;
            form2->setWindowIcon(icon);
            return form2;
        },
        [icon] {
            auto* form3 = new TForm3(QPoint(240, 185));
            form3->setWindowIcon(icon);
            return form3;
        },
        nullptr);
    const QPointer<TForm1> form1(w.Form1);
    w.Form2 = platform::OnDemand<TForm2>(
        [form1] { return form1 != nullptr ? form1->setup_result_window() : nullptr; });
    w.Form3 = platform::OnDemand<TForm3>(
        [form1] { return form1 != nullptr ? form1->about_window() : nullptr; });
    // The splash's too; the launcher's from the icon theme where installed, once shown.
    platform::set_program_icon(QStringLiteral("morvelin"), icon);
    w.Form1->setWindowIcon(icon);
    w.Form1->show();
    // The splash, made and shown once the main window has been painted and that paint's
    // round is through (the first look at the main window waits for none of it), stays in
    // front of it until its bar is full.
    // Reached here before, it is made then.
    auto splash = std::make_shared<platform::MadeOnce<TForm4>>([form1] {
        auto* form4 = new TForm4([](double scale) { return decoder::make_splash_picture(scale); },
                                 QPoint(190, 147), QStringLiteral("TForm4"));
        if (form1 != nullptr)
            form1->set_splash(form4);
        form4->raise();
        return form4;
    });
    w.Form4 = platform::OnDemand<TForm4>([splash] { return splash->get(); });
    platform::after_first_paint_settled(w.Form1, [splash] { splash->get(); });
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
