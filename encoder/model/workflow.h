// SPDX-License-Identifier: MIT
#pragma once
// The stages of the encoder trainer as one machine: choose a circuit, set it up with the
// jumpers and have the assembly checked, enter the information symbols, run the circuit
// clock by clock (watched, or predicted in self-check, and taken back). act() takes the
// student's actions; view() says for the state it leads to everything the window shows:
// which items are enabled and which buttons shown, which fields are shown and which take
// typing, the prompt, the result of the last run, the caption of the step button, the
// picture and whether it takes the mouse, and the boxes open.
//
// A box's answer is an action too (Command::answer with the box's id): it counts only
// while the box is open, and the workflow closes every box whose question no longer
// applies (another stage begun, the run taken back).

#include <optional>
#include <string>

#include "common/model/workflow.h"
#include "encoder/model/run_state.h"
#include "encoder/model/shown_cells.h"
#include "encoder/model/state.h"

namespace encoder {

using Action = workflow::Action<RunState>;
using Outcome = workflow::Outcome<CellSet>;

struct View : workflow::TrainerView {
    CellSet shown;            // the cells whose fields are on view
    CellSet editable;         // the cells whose fields take typing: the input row, or a prediction
    CellSet wrong;            // the cells of a prediction marked wrong
    bool predicting = false;  // the step open is self-checked
    // What the fields are named after for screen readers; empty: as they were last named.
    std::optional<Stage> fields_named;
    CodeSize code;  // k and r of the assembled code, as input decided them
};

class Workflow : public workflow::Watched<Action, Outcome> {
  public:
    enum class Stage {
        start,      // no circuit chosen
        chosen,     // a circuit on view; the picture does not take the mouse
        setup,      // "Настройка": the jumpers are set with the mouse
        checking,   // the verdict of "Закончить настройку" is open
        assembled,  // the assembly accepted: "Ввод" is offered
        input,      // "Ввод": the symbols are typed
        loaded,     // the symbols loaded: "Моделирование" is offered
        run,        // a run, one clock per press
        run_end,    // the last clock done, its closing message open
        ended,      // the closing message answered
    };

    // The state must outlive the workflow; texts are given through `lookup`.
    explicit Workflow(ProgramState& state, Translator lookup = keep_russian);

    Outcome act(const Action& action);
    View view() const;

    Stage stage() const { return stage_; }
    // Whether the state and the rules offer the command (with its value).
    bool allowed(workflow::Command command, int value = 0) const;

  private:
    using Command = workflow::Command;

    bool offered(Command command, int value) const;
    void begin(Stage stage);
    void choose(int scheme_no, Outcome& o);
    void finish_setup(Outcome& o);
    void finish_input(const Action& action, Outcome& o);
    // After a command of the run: the closing message at its end, or taken back.
    void run_moved(const Action& action, Outcome& o);
    void answer(const Action& action, Outcome& o);
    std::string prompt() const;

    ProgramState& state_;
    Translator lookup_;
    Stage stage_ = Stage::start;
    workflow::Questions questions_;
    workflow::RunSteps<ProgramState, RunState, CellSet> steps_;
    // The verdict of the check whose box is open.
    bool check_accepted_ = false;
    // The code word of the last run that reached its end, as the status bar keeps it.
    std::string result_;
};

extern const char* const choose_circuit_text;  // "Выберите тип кодера"
// "Настройте схему и переходите к вводу информационных символов"
extern const char* const set_up_text;
extern const char* const go_to_input_text;  // "Переходите к вводу информационных символов"
extern const char* const enter_symbols_text;  // "Введите информационные символы"
extern const char* const hand_over_text;  // "Вы действительно хотите перейти к декодеру?"

}  // namespace encoder
