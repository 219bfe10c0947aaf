// SPDX-License-Identifier: MIT
#pragma once
// The stages of the decoder trainer as one machine: choose the code, the decoder and the
// generator polynomial, set up the jumpers and the syndrome switches and have the setup
// checked, enter the received combination (perhaps through the channel's errors), run the
// decoder clock by clock (watched, or predicted in self-check, and taken back). act() takes
// the student's actions; view() says for the state it leads to everything the window
// shows: which items are enabled and which buttons shown, which fields are shown and which
// take typing, the four status panels, the result of the last run, the caption of the step
// button, the picture and whether it takes the mouse, and the boxes open.
//
// A box's answer is an action too (Command::answer with the box's id): it counts only
// while the box is open, and the workflow closes every box whose question no longer
// applies (another stage begun, the run taken back).

#include <array>
#include <string>

#include "common/model/workflow.h"
#include "decoder/model/run_state.h"
#include "decoder/model/shown_cells.h"
#include "decoder/model/state.h"

namespace decoder {

using Action = workflow::Action<RunState>;
using Outcome = workflow::Outcome<CellSet>;

struct View : workflow::TrainerView {
    CellSet shown;     // the cells whose fields are on view
    CellSet editable;  // the cells whose fields take typing: the combination, or a prediction
    CellSet wrong;     // the cells of a prediction marked wrong
    bool predicting = false;  // the step open is self-checked
    // Status panels 0..2: the code, the decoder, the polynomial.
    std::array<std::string, 3> panels;
};

class Workflow : public workflow::Watched<Action, Outcome> {
  public:
    enum class Stage {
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

    // The state must outlive the workflow; texts are given through `lookup`.
    explicit Workflow(ProgramState& state, Translator lookup = keep_russian);

    Outcome act(const Action& action);
    View view() const;

    Stage stage() const { return stage_; }
    // Whether the state and the rules offer the command (with its value).
    bool allowed(workflow::Command command, int value = 0) const;

    // A box that no action asks for: an argument of the start refused (the text names it).
    void refuse_argument(const std::string& text);

  private:
    using Command = workflow::Command;

    bool offered(Command command, int value) const;
    void begin(Stage stage);
    void finish_setup(Outcome& o);
    // Texts of the seven input fields checked; false (and the box asked) for a bad one.
    bool texts_accepted(const Action& action, Outcome& o);
    void add_error(const Action& action, Outcome& o);
    void clock_done(Outcome& o);
    void answer(const Action& action, Outcome& o);
    std::string prompt() const;

    ProgramState& state_;
    Translator lookup_;
    Stage stage_ = Stage::start;
    workflow::Questions questions_;
    workflow::RunSteps<ProgramState, RunState, CellSet> steps_;
    // The menu "Настройка" opened: the prompt asks for a polynomial until the next stage.
    bool polynomial_asked_ = false;
    // The polynomial in status panel 2 (emptied when the code is chosen again).
    bool polynomial_shown_ = false;
    // The delivered symbols of the last run that reached its end.
    std::string result_;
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
