// SPDX-License-Identifier: MIT
#pragma once
// The decoder trainer's stages on the machine of common/model/trainer_flow.h: the code,
// the decoder and the polynomial chosen, jumpers and syndrome switches set on the picture
// and the setup checked (its verdicts in the setup-result window, not a box), the received
// combination typed or handed over and perhaps spoilt by the channel, and a run of 14
// clocks with the error lamp. The view adds the status panels of code, decoder and
// polynomial.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/model/trainer_flow.h"
#include "decoder/model/outcome.h"
#include "decoder/model/run_state.h"
#include "decoder/model/self_check.h"
#include "decoder/model/shown_cells.h"
#include "decoder/model/simulation.h"
#include "decoder/model/state.h"

namespace decoder {

using Action = workflow::Action<RunState>;
using Outcome = workflow::Outcome<CellSet>;

struct View : workflow::CircuitView<CellSet> {
    // Status panels 0..2: the code, the decoder, the polynomial.
    std::array<std::string, 3> panels;
};

enum class WorkStage {
    start,           // nothing chosen
    code_chosen,     // "ПЦК": a decoder is to be chosen (or the setup opened)
    decoder_chosen,  // "Выбор": its picture on view, a polynomial to be chosen
    setup,           // a polynomial chosen: the jumpers and switches set with the mouse
    set_up,          // the setup accepted: "Ввод" is offered
    input,           // "Ввод": the received combination is typed
    loaded,          // the combination loaded: "Моделирование" is offered
    run,             // a run, one clock per press
    run_end,         // the 14th clock done, its closing message open
    ended,           // the closing message answered
};

// What a task fixes, as the workflow keeps to it (the lab layer makes it from a task): the
// code, the decoder and its polynomial, and the received combination the input fields hold,
// not to be edited nor spoilt by the channel. After the 14th clock the student answers what
// happened to the combination before the closing message.
struct TaskTerms {
    int code = 0;
    int decoder = 0;
    int polynomial = 0;
    Combination received{};
};

struct FlowTypes {
    using State = ProgramState;
    using RunState = decoder::RunState;
    using CellSet = decoder::CellSet;
    using View = decoder::View;
    using Stage = WorkStage;
    using CellStage = decoder::Stage;
};

class Workflow : public workflow::TrainerFlow<FlowTypes> {
  public:
    using Stage = WorkStage;

    // The state must outlive the workflow; texts are given through `lookup`.
    explicit Workflow(ProgramState& state, Translator lookup = keep_russian);

    View view() const;

    // A box that no action asks for: an argument of the start refused (the text names it).
    void refuse_argument(const std::string& text);

    // Work under a task begins (its code and decoder chosen afresh, no jumper placed, every
    // switch at its start, the stage the choice opens), or ends (nullopt): from then on as
    // without a task.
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
    std::string prompt_here() const override;
    CellSet shown_in(decoder::Stage stage) const override;
    void stage_begun() override { polynomial_asked_ = false; }
    bool ask_at_end(Outcome& o) override;

    void finish_setup(Outcome& o);
    void add_error(const Action& action, Outcome& o);
    // The delivered symbols compared with those of the sent word, where it is known.
    std::optional<Delivery> delivery(const std::vector<int>& delivered,
                                     const decoder::RunOutcome& outcome) const;

    // The menu "Настройка" opened: the prompt asks for a polynomial until the next stage.
    bool polynomial_asked_ = false;
    // The polynomial in status panel 2 (emptied when the code is chosen again).
    bool polynomial_shown_ = false;
    std::optional<TaskTerms> task_;
    // The combination loaded last: what the run decodes.
    Combination loaded_{};
};

extern const char* const choose_code_text;              // "Выберите ПЦК"
extern const char* const choose_decoder_text;           // "Выберите декодер"
extern const char* const choose_decoder_or_setup_text;  // "Выберите декодер или ..."
extern const char* const choose_polynomial_text;  // "Выберите порождающий многочлен"
extern const char* const set_up_text;             // "Настройте схему и ..."
extern const char* const go_to_input_text;        // "Переходите к вводу ..."
extern const char* const enter_combination_text;  // "Введите кодовую комбинацию"
extern const char* const hand_over_text;          // "... перейти к кодеру?"
extern const char* const decoder_panel_text;  // "Декодер %1"

}  // namespace decoder
