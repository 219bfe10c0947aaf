// SPDX-License-Identifier: MIT
#pragma once
// The question after the 14th clock under a task: what happened to the received
// combination. Three answers, as the decoder itself can know them: "Ошибок нет", "Ошибка в
// разряде N — исправлена" with the digit N chosen, "Обнаружена неисправимая ошибка". It
// opens without blocking; "OK" waits for a choice, and it cannot be put away unanswered
// ("Шаг назад" in the main window takes the question back with the clock). The answer goes
// to the workflow as decoder::answer_code.

#include <QDialog>

#include <functional>

class QComboBox;
class QPushButton;
class QRadioButton;

namespace morvelin {

class OutcomeDialog : public QDialog {
    Q_OBJECT
  public:
    OutcomeDialog(const QString& caption, const QString& question, QWidget* parent = nullptr);

    // The answer chosen (decoder::answer_code), 0 while none is.
    int answer() const;
    // Chooses an answer as the student does: the button and, for a corrected digit, the digit.
    void choose(int answer_code);

    QRadioButton* no_error = nullptr;
    QRadioButton* corrected = nullptr;
    QComboBox* digit = nullptr;
    QRadioButton* uncorrectable = nullptr;
    QPushButton* ok_button = nullptr;

  public slots:
    // Esc and the title bar's close put nothing away: the question waits for its answer.
    void reject() override {}
};

}  // namespace morvelin
