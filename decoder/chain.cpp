// SPDX-License-Identifier: MIT
// The channel between the two trainers: a combination handed over at start (by the encoder
// trainer after a run, or on the command line) fills the input fields at every "Ввод", and
// "Внести ошибку" lets the channel make one or two of its symbols wrong, unseen until the
// end of the run.

#include <QPushButton>
#include <QString>

#include <string>
#include <vector>

#include "common/platform/random_seed.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "common/windows/lab_work.h"
#include "decoder/form1.h"
#include "decoder/model/command_line.h"
#include "decoder/model/input.h"
#include "decoder/model/state.h"

namespace morvelin {

void TForm1::build_channel_button(QWidget* client) {
    channel_random_.seed(platform::random_seed());
    Button4 = new QPushButton(tr("Внести ошибку"), client);
    Button4->setObjectName(QStringLiteral("Button4"));
    // Left of "Закончить ввод", on the same line.
    Button4->setGeometry(232, 496, 129, 25);
    Button4->setAutoDefault(false);
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    // Shown in the input stage, usable while the channel may make another error.
    add_button(Button4, workflow::Command::add_error);
}

void TForm1::take_command_line(const QStringList& arguments) {
    // --task FILE is the lab's; the other options hand a combination over.
    QStringList options = arguments;
    const QString task = LabWork::take_task_option(options);
    std::vector<std::string> args;
    for (const QString& argument : options)
        args.push_back(argument.toStdString());
    const decoder::CommandLine line = decoder::read_command_line(args);
    if (!line.accepted()) {
        // A normal start, as without arguments, once the student has read why.
        workflow_.refuse_argument(decoder::rejected_argument_text(line, platform::model_piece));
    } else {
        state_.received_word = line.word;
    }
    // The start prompt says where the combination came from.
    apply(workflow_.view(), {});
    if (!task.isEmpty())
        lab()->open_task_file(task);
}

void TForm1::Button4Click() {
    auto error = make_action<decoder::Action>(workflow::Command::add_error,
                                              static_cast<int>(channel_random_()));
    error.texts = received_texts();
    act(error);
}

}  // namespace morvelin
