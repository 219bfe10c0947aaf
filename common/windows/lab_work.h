// SPDX-License-Identifier: MIT
#pragma once
// The work on a task in a trainer's window, for both programs: the task file opened (from
// --task FILE or "Задание" → "Открыть задание…"), the student asked once for the program's
// run, the record the program's workflow observer feeds (lab::record_action), and the
// protocol written: into the task's folder by itself after every finished run and at the
// end of the work (or into the trainers' own folder where the task names none, or where the
// task's cannot be written), and wherever the student asks with "Сохранить протокол…". Every
// dialog opens without blocking; a file that cannot be read or written is named in a box
// with what is wrong, and the work stays in memory.
//
// The program gives the hooks: what a task does to its workflow, and its circuit picture.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/model/lab/protocol.h"
#include "common/model/lab/task.h"

class QDialog;
class TrainerWindow;

namespace platform {
struct SaveResult;
}

class LabWork : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        lab::Program program = lab::Program::encoder;
        // The workflow under the task's terms (nullptr: as without a task) and the view
        // shown; the rules read work().
        std::function<void(const lab::Task* task)> set_task;
        // The circuit picture as a PNG, assembled as the protocol writes an assembly (the
        // placed flags of the spots, the decoder's switch positions).
        std::function<QByteArray(const std::string& jumpers, const std::string& switches)>
            circuit_png;
    };

    LabWork(TrainerWindow* window, Hooks hooks);
    ~LabWork() override;

    // The record of the work going on, for the workflow's observer; nullptr while none does.
    lab::Record* recording();
    // The last work, ended or not; nullptr before the first task.
    const lab::Record* work() const { return record_.get(); }
    // Now, as the record keeps times.
    static lab::Millis now();
    // After the observer has recorded an action: a run that has ended, or the decoder's
    // answer after it, writes the protocol into its folder.
    void recorded();
    // The timing diagram of the run that has just ended, for the protocol's page.
    void keep_timing(QByteArray png) { timing_png_ = std::move(png); }

    // Opens the task of a file: a bad one is named in a box and the trainer goes on as it
    // is; a good one asks the student first (once for the program's run).
    void open_task_file(const QString& path);
    // The value of --task among a program's own options ("--task", "FILE"), taken out of
    // them; empty without one.
    static QString take_task_option(QStringList& options);
    // "Открыть задание…", "Сохранить протокол…" and "Закончить работу" (answered Yes).
    void ask_for_task();
    void ask_where_to_save();
    void end_work();
    // The program ends: the work going on ends with it, its protocol written.
    void program_closing();

    // Where the protocol of the work goes by itself: the task's folder, or the trainers' own.
    QString protocol_folder() const;
    // The trainers' own folder for protocols (~/.local/share/pck-trainers/protocols).
    static QString own_folder();
    // The student of this program's run, once asked.
    const std::optional<lab::Student>& student() const { return student_; }
    // The paths of the protocol written last.
    const QStringList& saved_paths() const { return saved_paths_; }

  private:
    void begin(const lab::Task& task, const QString& path);
    lab::Protocol protocol() const;
    // The protocol's two files into `folder`, named after `stem` (the usual name when empty).
    platform::SaveResult save_into(const QString& folder, const QString& stem = {});
    // Into its folder by itself; a folder that cannot be written is said once, and the
    // trainers' own folder takes the protocol. `quiet`: no box (the program ends).
    bool save_by_itself(bool quiet);
    void saved_as(const QString& path);
    void box(const QString& text, bool error);

    TrainerWindow* window_;
    Hooks hooks_;
    std::optional<lab::Student> student_;
    std::unique_ptr<lab::Record> record_;
    QString task_folder_;  // the folder of the task file
    QByteArray timing_png_;
    std::size_t saved_events_ = 0;  // events recorded when the last run ended
    bool folder_failed_ = false;    // the task's folder could not be written last time
    QStringList saved_paths_;
    QPointer<QDialog> dialog_;  // the student's or a file dialog open now
};
