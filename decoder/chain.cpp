// SPDX-License-Identifier: MIT
// The channel between the two trainers: a combination handed over at start (by the encoder
// trainer after a run, or on the command line) fills the input fields at every "Ввод", and
// "Внести ошибку" lets the channel make one or two of its symbols wrong, unseen until the
// end of the run.

#include <QPushButton>
#include <QString>

#include <string>
#include <vector>

#include "common/platform/message_box.h"
#include "common/platform/random_seed.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "common/platform/visibility.h"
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
    // The input stage is the one "Закончить ввод" is shown for.
    platform::on_visibility_change(Button2, [this](bool shown) {
        Button4->setVisible(shown);
        Button4->setEnabled(state_.channel.can_add());
    });
    Button4->setVisible(!Button2->isHidden());
}

void TForm1::take_command_line(const QStringList& arguments) {
    std::vector<std::string> args;
    for (const QString& argument : arguments)
        args.push_back(argument.toStdString());
    const decoder::CommandLine line = decoder::read_command_line(args);
    if (!line.accepted()) {
        // A normal start, as without arguments, once the student has read why.
        platform::message_box(
            QString::fromStdString(decoder::rejected_argument_text(line, platform::model_piece)),
            platform::model_text(decoder::rejected_argument_caption), platform::Buttons::ok);
        return;
    }
    state_.received_word = line.word;
    if (line.word) {
        set_status(
            3, QString::fromStdString(decoder::start_prompt(*line.word, platform::model_piece)));
    }
}

void TForm1::open_received_fields() {
    const decoder::ReceivedTexts texts = decoder::input_texts(state_.received_word);
    for (int n = 1; n <= 7; ++n) {
        edit(n)->setText(QString::fromStdString(texts[static_cast<std::size_t>(n - 1)]));
        edit(n)->setEnabled(true);
    }
    // A fresh combination: the channel may make its errors again.
    Button4->setEnabled(state_.channel.can_add());
    set_status(3, state_.received_word ? QString::fromStdString(decoder::input_prompt(
                                             *state_.received_word, state_.selected_polynomial,
                                             platform::model_piece))
                                       : tr("Введите кодовую комбинацию"));
}

void TForm1::Button4Click() {
    if (Button2->isHidden() || !state_.channel.can_add()) {
        return;
    }
    decoder::ReceivedTexts texts;
    for (int n = 1; n <= 7; ++n) {
        texts[static_cast<std::size_t>(n - 1)] = edit(n)->text().toStdString();
    }
    if (decoder::first_rejected_field(texts) >= 0) {
        // Only a whole combination goes through the channel.
        platform::message_box(platform::model_text(decoder::input_error_text),
                              platform::model_text(decoder::input_error_caption),
                              platform::Buttons::ok);
        return;
    }
    decoder::Combination word{};
    for (std::size_t i = 0; i < word.size(); ++i) {
        word[i] = texts[i] == "1" ? 1 : 0;
    }
    state_.channel.add(word, static_cast<std::uint32_t>(channel_random_()));
    // The combination has passed the channel: it is what the decoder receives, and the
    // fields no longer take corrections that would blur where the errors are.
    for (int n = 1; n <= 7; ++n) {
        edit(n)->setText(word[static_cast<std::size_t>(n - 1)] == 1 ? QStringLiteral("1")
                                                                    : QStringLiteral("0"));
        edit(n)->setEnabled(false);
    }
    Button4->setEnabled(state_.channel.can_add());
    set_status(3, QString::fromStdString(
                      decoder::channel_prompt(state_.channel.can_add(), platform::model_piece)));
}

}  // namespace morvelin
