// SPDX-License-Identifier: MIT
#include "common/windows/lab_work.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "common/model/lab/replay.h"
#include "common/model/program_info.h"
#include "common/platform/language.h"
#include "common/platform/message_box.h"
#include "common/platform/save_files.h"
#include "common/platform/translations.h"
#include "common/windows/lab_files.h"
#include "common/windows/student_dialog.h"
#include "common/windows/trainer_window.h"

// Carries one task from its file to a written protocol. open_task_file checks the file and gets
// the student, begin makes the record and puts the workflow under the task, and the observer then
// feeds the record through recording() and calls recorded(), which saves when a run or an answer
// closes. All saving goes through save_into, which builds the protocol afresh from the record, so
// a later save holds everything an earlier one did. Ending the work closes the record but keeps
// it, so the protocol can still be saved elsewhere.
LabWork::LabWork(TrainerWindow* window, Hooks hooks)
    : QObject(window), window_(window), hooks_(std::move(hooks)) {}

LabWork::~LabWork() {
    // The dialog belongs to the window and may outlive this object; the guarded pointer is null if
    // it has already gone.
    if (dialog_ != nullptr)
        dialog_->deleteLater();
}

lab::Record* LabWork::recording() {
    // Null once the work has ended, though work() still returns the record: the observer must not
    // add to a closed record.
    return record_ != nullptr && !record_->ended() ? record_.get() : nullptr;
}

lab::Millis LabWork::now() {
    return QDateTime::currentMSecsSinceEpoch();
}

QString LabWork::own_folder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("pck-trainers/protocols"));
}

QString LabWork::protocol_folder() const {
    if (record_ == nullptr)
        return {};
    // The model decides from the task and the folder its file came from; an empty answer means
    // that the task names no folder.
    const std::string folder = lab::protocol_folder(record_->task(), task_folder_.toStdString());
    return folder.empty() ? own_folder() : QString::fromStdString(folder);
}

void LabWork::open_task_file(const QString& path) {
    const lab::TaskReading read = lab_files::read_task_file(path);
    if (!read.task) {
        box(QString::fromStdString(read.error.message), true);
        return;
    }
    // Checked before the student is asked, so that nobody fills in the dialog for a task this
    // program cannot run.
    if (read.task->program != hooks_.program) {
        box(tr("«%1» — задание для программы %2, а это программа %3.")
                .arg(QDir::toNativeSeparators(path),
                     QString::fromUtf8(lab::program_name(read.task->program)),
                     QString::fromUtf8(lab::program_name(hooks_.program))),
            true);
        return;
    }
    if (student_) {
        begin(*read.task, path);
        return;
    }
    // Asked once for the program's run; without an answer the task is not opened.
    auto* dialog = new StudentDialog(window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Task and path are captured by value, because the dialog is answered after this function has
    // returned. Closing it unanswered leaves the work as it was and student_ empty, so the next
    // task asks again.
    connect(dialog, &QDialog::accepted, this, [this, dialog, task = *read.task, path] {
        student_ = dialog->student();
        begin(task, path);
    });
    dialog_ = dialog;
    dialog->open();
}

QString LabWork::take_task_option(QStringList& options) {
    QString task;
    // The index stays put after a removal, as the next option slides into its place. Of several
    // tasks the last wins: "--task a --task b -x" gives "b" and leaves "-x". A "--task" at the
    // very end has no value and stays in the list.
    for (int i = 0; i < options.size();) {
        if (options[i] == QLatin1String("--task") && i + 1 < options.size()) {
            task = options[i + 1];
            options.remove(i, 2);
        } else {
            ++i;
        }
    }
    return task;
}

void LabWork::begin(const lab::Task& task, const QString& path) {
    const QDateTime start = QDateTime::currentDateTime();
    // The offset from UTC is handed over in minutes: at UTC+3 it is 10800 / 60 = 180.
    record_ =
        std::make_unique<lab::Record>(task, start.toMSecsSinceEpoch(), start.offsetFromUtc() / 60);
    task_folder_ = QFileInfo(path).absolutePath();
    // What belonged to the previous work is cleared, or its timing diagram would land on the new
    // page and its event count could hide the first run's end.
    timing_png_.clear();
    saved_events_ = 0;
    folder_failed_ = false;
    saved_paths_.clear();
    // Points at the record's own copy of the task, which lasts as long as the record; the
    // parameter may be gone once begin returns.
    hooks_.set_task(&record_->task());
    window_->show_task(
        QString::fromStdString(lab::task_caption(task, platform::model_piece)),
        {QString::fromStdString(lab::task_caption(task, platform::model_piece)),
         task.exercise != 0 ? tr("Вариант %1/%2").arg(task.variant).arg(task.exercise)
                            : tr("Вариант %1").arg(task.variant),
         task.exercise != 0 ? QStringLiteral("%1/%2").arg(task.variant).arg(task.exercise)
                            : QString::number(task.variant)});
    // Written at once: a folder that cannot be written is found before the work is done.
    save_by_itself(false);
}

void LabWork::recorded() {
    // Also covers a record without events, where the size equals the initial 0, so back() below
    // has something to return. A second call with no new event does not write again.
    if (record_ == nullptr || record_->events().size() == saved_events_)
        return;
    const lab::EventKind last = record_->events().back().kind;
    if (last == lab::EventKind::run_end || last == lab::EventKind::answer) {
        saved_events_ = record_->events().size();
        save_by_itself(false);
    }
}

lab::Protocol LabWork::protocol() const {
    // Needs a record: callers make sure that a task has been begun.
    return lab::make_protocol(*record_, student_.value_or(lab::Student{}), program_info::version(),
                              platform::language_code(platform::current_language()));
}

platform::SaveResult LabWork::save_into(const QString& folder, const QString& stem) {
    const lab::Protocol p = protocol();
    // The picture of the assembly the student had accepted.
    const lab::Replay replayed = lab::replay(*record_);
    lab::PageInputs pictures;
    // Before an assembly has been accepted the replay has no jumpers, and the page goes without a
    // circuit picture.
    if (!replayed.jumpers.empty() && hooks_.circuit_png) {
        pictures.circuit_png =
            hooks_.circuit_png(replayed.jumpers, replayed.switches).toStdString();
    }
    pictures.timing_png = timing_png_.toStdString();
    const QString name = stem.isEmpty() ? QString::fromStdString(lab::protocol_file_stem(p)) : stem;
    const platform::SaveResult result =
        platform::save_files(folder, lab_files::protocol_files(p, pictures, name));
    // A failed save keeps the earlier paths, which still name the files written last.
    if (result.saved)
        saved_paths_ = result.paths;
    return result;
}

bool LabWork::save_by_itself(bool quiet) {
    const QString folder = protocol_folder();
    const platform::SaveResult first = save_into(folder);
    if (first.saved) {
        folder_failed_ = false;
        return true;
    }
    // The work is not lost: it stays in memory, and the trainers' own folder takes it.
    const bool own = folder == own_folder();
    // When the folder that failed is already the trainers' own, a second try would fail alike, so
    // the first result stands for both.
    const platform::SaveResult second = own ? first : save_into(own_folder());
    // One box for a row of failures: with a run ending every few minutes, the flag keeps it from
    // coming back until a save into the task's folder succeeds and clears it.
    if (!quiet && !folder_failed_) {
        QString text = tr("Протокол не записан в папку «%1».\n%2")
                           .arg(QDir::toNativeSeparators(folder), first.error);
        text += second.saved ? tr("\n\nОн записан в папку «%1». Работа продолжается; протокол "
                                  "можно сохранить и в другую папку: «Задание» → «Сохранить "
                                  "протокол…».")
                                   .arg(QDir::toNativeSeparators(own_folder()))
                             : tr("\n\nРабота хранится в памяти программы: сохраните протокол в "
                                  "другую папку («Задание» → «Сохранить протокол…»).");
        box(text, true);
    }
    folder_failed_ = true;
    return second.saved;
}

void LabWork::ask_for_task() {
    auto* dialog = new QFileDialog(window_, tr("Открыть задание"));
    dialog->setObjectName(QStringLiteral("task_file_dialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilters({tr("Задания (*.task.json)"), tr("Все файлы (*)")});
    connect(dialog, &QFileDialog::fileSelected, this,
            [this](const QString& path) { open_task_file(path); });
    dialog_ = dialog;
    dialog->open();
}

void LabWork::ask_where_to_save() {
    if (record_ == nullptr)
        return;
    auto* dialog = new QFileDialog(window_, tr("Сохранить протокол"));
    dialog->setObjectName(QStringLiteral("protocol_file_dialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters({tr("Протоколы (*.protocol.json)")});
    // Starts where the protocol was last written, or in the home folder if no save has succeeded
    // yet.
    const QString folder =
        saved_paths_.isEmpty() ? QDir::homePath() : QFileInfo(saved_paths_.front()).absolutePath();
    dialog->setDirectory(folder);
    dialog->selectFile(QString::fromStdString(lab::protocol_file_stem(protocol())) +
                       QString::fromUtf8(lab::protocol_json_suffix));
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        const QFileInfo chosen(path);
        // The chosen suffix is dropped and both files get their own; a name that is nothing but a
        // suffix gives an empty stem, for which save_into takes the usual name.
        const platform::SaveResult result =
            save_into(chosen.absolutePath(), lab_files::stem_of(chosen.fileName()));
        if (result.saved) {
            saved_as(result.paths.front());
        } else {
            box(tr("Протокол не сохранён.\n%1\n\nРабота хранится в памяти программы: выберите "
                   "другую папку.")
                    .arg(result.error),
                true);
        }
    });
    dialog_ = dialog;
    dialog->open();
}

void LabWork::end_work() {
    lab::Record* record = recording();
    if (record == nullptr)
        return;
    // The end is recorded before saving so that the protocol contains it. From here recording() is
    // null, and a second call returns above.
    record->work_ended(now());
    const bool saved = save_by_itself(false);
    // The workflow lets go of the task after the save; the record itself stays for "Сохранить
    // протокол…".
    hooks_.set_task(nullptr);
    window_->show_task({}, {});
    if (saved)
        saved_as(saved_paths_.front());
}

void LabWork::program_closing() {
    // A dialog of the work goes with the program.
    if (dialog_ != nullptr)
        dialog_->close();
    // Work already closed by end_work gives null here, so its protocol is not written a second
    // time.
    if (lab::Record* record = recording()) {
        record->work_ended(now());
        save_by_itself(true);
    }
}

void LabWork::saved_as(const QString& path) {
    const QFileInfo json(path);
    // Counts on saved_paths_ being from the save just reported, with the page second, as
    // protocol_files orders them; value(1) yields an empty name instead of failing if there is no
    // second path.
    box(tr("Протокол записан в папку «%1»:\n%2\n%3")
            .arg(QDir::toNativeSeparators(json.absolutePath()), json.fileName(),
                 QFileInfo(saved_paths_.value(1)).fileName()),
        false);
}

void LabWork::box(const QString& text, bool error) {
    platform::open_message_box(
        {text, error ? tr("Ошибка") : tr("Сообщение"), platform::Buttons::ok}, {});
}
