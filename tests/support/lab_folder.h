// SPDX-License-Identifier: MIT
#pragma once
// For the window tests of lab work: a class folder of a test's own, where its task files
// and protocols go (and the trainers' own folder for protocols, XDG_DATA_HOME pointed into
// it, so that no test writes into the home folder); the dialogs of the work found on the
// screen as a student meets them; and pcktrace run on the protocols as a teacher runs it.
//
//     pck_test::LabFolder lab;
//     const QString task = lab.write("v7.task.json", "{ ... }");
//     dut->take_command_line({"--task", task});
//     ASSERT_TRUE(pck_test::sign(QStringLiteral("Иванов Пётр"), QStringLiteral("ИВТ-21")));
//     const pck_test::Run grade = pck_test::run(PCKTRACE_PATH, {"grade", lab.path("protocols")});

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

namespace pck_test {

class LabFolder {
  public:
    LabFolder();
    ~LabFolder();
    LabFolder(const LabFolder&) = delete;
    LabFolder& operator=(const LabFolder&) = delete;

    QString path(const QString& name = {}) const;
    // Writes a file of the folder; returns its path.
    QString write(const QString& name, const QByteArray& text) const;
    // The files in a folder below it, sorted.
    QStringList files(const QString& folder) const;
    // The trainers' own folder for protocols in this test.
    QString own_protocols() const;

  private:
    QTemporaryDir dir_;
    QByteArray data_home_;
    bool had_data_home_ = false;
};

// The visible top-level window of type T, nullptr when none is.
template <class T>
T* open_window() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* t = qobject_cast<T*>(w); t != nullptr && t->isVisible())
            return t;
    }
    return nullptr;
}

// Types the student's name and group into the dialog open now and presses its OK; false
// when no such dialog is open or its OK stays disabled.
bool sign(const QString& name, const QString& group);

// Types the path into the file dialog's name field, as a student does, and accepts it.
void choose_file(QWidget* file_dialog, const QString& path);

// A program run to its end.
struct Run {
    int status = -1;
    QString out;
    QString err;
};
Run run(const QString& program, const QStringList& arguments);

}  // namespace pck_test
