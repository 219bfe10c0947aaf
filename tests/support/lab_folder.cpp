// SPDX-License-Identifier: MIT
#include "tests/support/lab_folder.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include "tests/support/ui_helpers.h"

namespace pck_test {

// Sets up a temporary class folder for a window test and plays the people around it: the student
// who signs and picks a file, the teacher who runs a program. While a LabFolder lives,
// XDG_DATA_HOME points into its folder for the whole process, child programs included. The old
// value is saved in the initialisers, before the body overwrites it.
LabFolder::LabFolder()
    : data_home_(qgetenv("XDG_DATA_HOME")),
      had_data_home_(qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("data"))));
}

LabFolder::~LabFolder() {
    // qgetenv() returns an empty array for an unset variable as well as for an empty one, so the
    // flag decides whether to restore or remove it.
    if (had_data_home_)
        qputenv("XDG_DATA_HOME", data_home_);
    else
        qunsetenv("XDG_DATA_HOME");
}

QString LabFolder::path(const QString& name) const {
    return name.isEmpty() ? dir_.path() : dir_.filePath(name);
}

QString LabFolder::write(const QString& name, const QByteArray& text) const {
    const QString p = path(name);
    QFile file(p);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return p;
}

QStringList LabFolder::files(const QString& folder) const {
    return QDir(path(folder)).entryList(QDir::Files, QDir::Name);
}

QString LabFolder::own_protocols() const {
    return dir_.filePath(QStringLiteral("data/pck-trainers/protocols"));
}

bool sign(const QString& name, const QString& group) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != QLatin1String("StudentDialog") || !w->isVisible())
            continue;
        auto* name_field = w->findChild<QLineEdit*>(QStringLiteral("name_field"));
        auto* group_field = w->findChild<QLineEdit*>(QStringLiteral("group_field"));
        if (name_field == nullptr || group_field == nullptr)
            return false;
        name_field->setText(name);
        group_field->setText(group);
        auto* buttons = w->findChild<QDialogButtonBox*>();
        QPushButton* ok = buttons != nullptr ? buttons->button(QDialogButtonBox::Ok) : nullptr;
        // A disabled button ignores click(), so a refused name or group is reported here, with the
        // dialog left open.
        if (ok == nullptr || !ok->isEnabled())
            return false;
        bool gone = false;
        QObject::connect(w, &QObject::destroyed, [&gone] { gone = true; });
        ok->click();
        run_events(0);
        // The click, or the events run after it, may delete the dialog. The flag is tested first,
        // so that isHidden() is asked only of a dialog that still exists.
        return gone || w->isHidden();
    }
    return false;
}

void choose_file(QWidget* file_dialog, const QString& path) {
    // This is the object name Qt's own file dialog gives its name field; a dialog without it is
    // left untouched.
    auto* name = file_dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* dialog = qobject_cast<QDialog*>(file_dialog);
    if (name == nullptr || dialog == nullptr)
        return;
    name->setText(path);
    dialog->accept();
    run_events(0);
}

Run run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    Run r;
    // False also when the program could not be started, not only after 60 seconds; either way
    // status stays -1 and both texts stay empty.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // After a crash exitCode() means nothing, so status is -1, but what the program had written is
    // still returned.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

}  // namespace pck_test
