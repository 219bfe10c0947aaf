// SPDX-License-Identifier: MIT
// Lab work in the encoder trainer: --task FILE and the menu "Задание" (LabWork), the task's
// terms and rules in the workflow, every action the workflow takes recorded from its
// outcome, the timing diagram of a finished run and the circuit picture for the protocol.

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <string>

#include "common/artwork/paper.h"
#include "common/artwork/primitives.h"
#include "common/model/lab/work.h"
#include "common/platform/canvas/colours.h"
#include "common/platform/translations.h"
#include "common/windows/lab_work.h"
#include "common/windows/timing_diagram.h"
#include "encoder/artwork/pictures.h"
#include "encoder/artwork/shapes.h"
#include "encoder/form1.h"
#include "encoder/model/timing_table.h"

namespace tessaril {

namespace {

// The picture of scheme n at twice its size, on white for print: its keys as at the start
// and the jumpers the protocol names placed.
QByteArray circuit_png(int n, const std::string& jumpers) {
    encoder::ProgramState fresh;
    const encoder::schems* s = fresh.scheme(n);
    if (s == nullptr)
        return {};
    const auto draw = [n, s, &jumpers](bool labels) {
        platform::Canvas canvas = encoder::make_scheme_picture(n, {2.0, labels});
        for (int i = 0; i < s->key_count(); ++i)
            artwork::draw_key(canvas, *s->keys[i], encoder::key_shape);
        for (int i = 0; i < s->jumper_count() && i < static_cast<int>(jumpers.size()); ++i) {
            if (jumpers[static_cast<std::size_t>(i)] == '1')
                artwork::draw_jumper(canvas, s->jumpers[i], encoder::jumper_shape,
                                     platform::clBlue);
        }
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
        this, {lab::Program::encoder, [this](const lab::Task* task) { start_task(task); },
               [this](const std::string& jumpers, const std::string&) {
                   const lab::Record* r = lab()->work();
                   return r != nullptr ? circuit_png(r->task().circuit, jumpers) : QByteArray();
               }});
    set_lab(work);
    set_longest_prompts({platform::model_text(encoder::set_up_text)});
    workflow_.add_rule([work](workflow::Command command, int value) {
        return lab::work_allows(work->work(), command, value);
    });
    workflow_.add_observer([this, work](const encoder::Action& a, const encoder::Outcome& o) {
        lab::Record* record = work->recording();
        if (record == nullptr)
            return;
        // Before the run's reset clears its record.
        if (o.run_ended)
            work->keep_timing(
                platform::timing_png(encoder::timing_table(state_, platform::model_piece)));
        lab::record_action(*record, LabWork::now(), a, o, state_, workflow_.mode());
        work->recorded();
    });
}

void TForm1::start_task(const lab::Task* task) {
    const encoder::Outcome o = workflow_.set_task(
        task != nullptr
            ? std::optional<encoder::TaskTerms>(lab::encoder_terms(*task, platform::model_piece))
            : std::nullopt);
    apply(workflow_.view(), o);
    if (task != nullptr && task->rules.self_check_only)
        act_command(workflow::Command::self_check);
}

void TForm1::take_command_line(const QStringList& own_options) {
    QStringList options = own_options;
    const QString task = LabWork::take_task_option(options);
    if (!task.isEmpty())
        lab()->open_task_file(task);
}

}  // namespace tessaril
