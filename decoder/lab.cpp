// SPDX-License-Identifier: MIT
// Lab work in the decoder trainer: --task FILE and the menu "Задание" (LabWork), the task's
// terms and rules in the workflow, every action the workflow takes recorded from its
// outcome, the student's answer after the 14th clock in a dialog of its own, the timing
// diagram of a finished run and the circuit picture for the protocol.

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <iterator>
#include <optional>
#include <string>

#include "common/artwork/paper.h"
#include "common/artwork/primitives.h"
#include "common/model/lab/work.h"
#include "common/platform/canvas/colours.h"
#include "common/platform/message_box.h"
#include "common/platform/translations.h"
#include "common/windows/lab_work.h"
#include "common/windows/timing_diagram.h"
#include "decoder/artwork/pictures.h"
#include "decoder/artwork/primitives.h"
#include "decoder/artwork/shapes.h"
#include "decoder/form1.h"
#include "decoder/model/lamp.h"
#include "decoder/model/setup.h"
#include "decoder/model/timing_table.h"
#include "decoder/outcome_dialog.h"

namespace morvelin {

namespace {

// The picture of decoder n at twice its size, on white for print: its keys as at the start,
// the lamp off, the jumpers the protocol names placed and its switches turned as it names
// them.
QByteArray circuit_png(int n, const std::string& jumpers, const std::string& switches) {
    decoder::ProgramState fresh;
    fresh.selected_decoder = n;
    decoder::schems* s = fresh.selected();
    if (s == nullptr)
        return {};
    for (std::size_t r = 0; r < std::size(s->switches) && r < switches.size(); ++r)
        s->switches[r].position = switches[r] - '0';
    const std::optional<decoder::LampView> lamp = decoder::advance_lamp(fresh);
    const auto draw = [n, s, &jumpers, &lamp](bool labels) {
        platform::Canvas canvas = decoder::make_scheme_picture(n, {2.0, labels});
        for (const kluch* key : s->keys)
            artwork::draw_key(canvas, *key, decoder::key_shape);
        for (int j = 0; j < decoder::jumper_count(n) && j < static_cast<int>(jumpers.size()); ++j) {
            if (jumpers[static_cast<std::size_t>(j)] == '1')
                artwork::draw_jumper(canvas, s->jumpers[j], decoder::jumper_shape,
                                     platform::clBlue);
        }
        decoder::erase_switches(canvas, *s);
        for (const decoder::syndrome_switch& sw : s->switches)
            decoder::draw_switch(canvas, sw);
        if (lamp)
            decoder::draw_lamp(canvas, *lamp);
        return canvas;
    };
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    artwork::on_paper(draw(true), draw(false)).save(&buffer, "PNG");
    return png;
}

}  // namespace

void TForm1::build_lab() {
    auto* work = new LabWork(
        this, {lab::Program::decoder, [this](const lab::Task* task) { start_task(task); },
               [this](const std::string& jumpers, const std::string& switches) {
                   const lab::Record* r = lab()->work();
                   return r != nullptr ? circuit_png(r->task().circuit, jumpers, switches)
                                       : QByteArray();
               }});
    set_lab(work);
    set_longest_prompts({platform::model_text(decoder::set_up_text),
                         QString::fromStdString(prediction_wrong_text(11, platform::model_piece))});
    workflow_.add_rule([work](workflow::Command command, int value) {
        return lab::work_allows(work->work(), command, value);
    });
    workflow_.add_observer([this, work](const decoder::Action& a, const decoder::Outcome& o) {
        lab::Record* record = work->recording();
        if (record == nullptr)
            return;
        // Before the run's reset clears its record.
        if (o.run_ended)
            work->keep_timing(
                platform::timing_png(decoder::timing_table(state_, platform::model_piece)));
        lab::record_action(*record, LabWork::now(), a, o, state_, workflow_.mode());
        work->recorded();
    });
}

void TForm1::start_task(const lab::Task* task) {
    const decoder::Outcome o = workflow_.set_task(
        task != nullptr ? std::optional<decoder::TaskTerms>(lab::decoder_terms(*task))
                        : std::nullopt);
    apply(workflow_.view(), o);
    if (task != nullptr && task->rules.self_check_only)
        act_command(workflow::Command::self_check);
}

QDialog* TForm1::open_own_box(const workflow::Box& box, std::function<void(int)> answered) {
    auto* dialog = new OutcomeDialog(QString::fromStdString(box.caption),
                                     QString::fromStdString(box.text), this);
    connect(dialog, &QDialog::accepted, this,
            [dialog, answered = std::move(answered)] { answered(dialog->answer()); });
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->adjustSize();
    // Beside the main window, which stays usable: the student reads the run while answering.
    platform::place_clear_of_main_window(dialog);
    dialog->show();
    return dialog;
}

}  // namespace morvelin
