// SPDX-License-Identifier: MIT
#pragma once
// The encoder trainer's stages on the machine of common/model/trainer_flow.h: a circuit
// chosen, its jumpers set on the picture and the assembly checked in a box whose answer
// opens the input (or the setup again), the k symbols of the code the jumpers decide typed
// and loaded, and a run of the circuit clock by clock. The view adds the window's title
// (the circuit's name), the circuit on view and the fields named for screen readers.

#include <optional>
#include <string>
#include <vector>

#include "common/model/trainer_flow.h"
#include "encoder/model/input.h"
#include "encoder/model/run_state.h"
#include "encoder/model/self_check.h"
#include "encoder/model/shown_cells.h"
#include "encoder/model/simulation.h"
#include "encoder/model/state.h"

namespace encoder {

using Action = workflow::Action<RunState>;
using Outcome = workflow::Outcome<CellSet>;

struct View : workflow::CircuitView<CellSet> {
    // What the fields are named after for screen readers; empty: as they were last named.
    std::optional<Stage> fields_named;
    CodeSize code;  // k and r of the assembled code, as input decided them
};

enum class WorkStage {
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

// What a task fixes, as the workflow keeps to it (the lab layer makes it from a task): the
// circuit, the admissible row its assembly must be, the refusal of any other admissible row,
// and the information symbols u0.. the input fields hold, not to be edited.
struct TaskTerms {
    int scheme = 0;
    int row = 0;
    std::string other_row_text;  // "Схема собрана верно, но для другого многочлена: ..."
    std::vector<int> information;
};

struct FlowTypes {
    using State = ProgramState;
    using RunState = encoder::RunState;
    using CellSet = encoder::CellSet;
    using View = encoder::View;
    using Stage = WorkStage;
    using CellStage = encoder::Stage;
};

class Workflow : public workflow::TrainerFlow<FlowTypes> {
  public:
    using Stage = WorkStage;

    // The state must outlive the workflow; texts are given through `lookup`.
    explicit Workflow(ProgramState& state, Translator lookup = keep_russian);

    View view() const;

    // Work under a task begins (the circuit chosen afresh, its jumpers out, the stage the
    // choice opens), or ends (nullopt): from then on as without a task.
    Outcome set_task(std::optional<TaskTerms> terms);
    const std::optional<TaskTerms>& task() const { return task_; }

  private:
    using Command = workflow::Command;

    bool offered_here(Command command, int value) const override;
    void take_here(const Action& action, Outcome& o) override;
    void answer_here(const workflow::Box& box, int answer, Outcome& o) override;
    std::string hint_text() const override;
    std::vector<std::string> open_input() override;
    bool load_input(const std::vector<std::string>& texts) override;
    std::string run_ends() override;
    bool run_closes(int answer) override;
    std::vector<std::string> hand_over_arguments() const override;
    std::string prompt_here() const override;
    CellSet shown_in(encoder::Stage stage) const override;

    void choose(int scheme_no, Outcome& o);
    void finish_setup(Outcome& o);

    // The texts of the input fields under a task.
    InputFields task_input() const;

    // The verdict of the check whose box is open.
    bool check_accepted_ = false;
    std::optional<TaskTerms> task_;
};

extern const char* const choose_circuit_text;  // "Выберите тип кодера"
// "Настройте схему и переходите к вводу информационных символов"
extern const char* const set_up_text;
extern const char* const go_to_input_text;  // "Переходите к вводу информационных символов"
extern const char* const enter_symbols_text;  // "Введите информационные символы"
extern const char* const hand_over_text;  // "Вы действительно хотите перейти к декодеру?"

}  // namespace encoder
