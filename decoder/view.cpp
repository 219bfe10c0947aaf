// SPDX-License-Identifier: MIT
// From a handler to the workflow and back: every action the student takes goes to the
// workflow, and what it answers is shown here, in one place: the one-off effects (the
// decoder drawn anew, the input fields filled, the setup-result window, the focus moved),
// then the view (pictures, fields, status panels, and through TrainerWindow the items,
// buttons, prompt and boxes).

#include <QLabel>
#include <QPushButton>
#include <QString>

#include <utility>
#include <vector>

#include "common/platform/picture_widget.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "decoder/cell_fields.h"
#include "decoder/form1.h"
#include "decoder/form2.h"
#include "decoder/model/timing_table.h"

namespace morvelin {

namespace {

using workflow::Command;
using workflow::Effect;

}  // namespace

void TForm1::act_command(Command command, int value) {
    act(make_action<decoder::Action>(command, value));
}

void TForm1::answer_box(int box, int answer) {
    act(make_action<decoder::Action>(Command::answer, box, answer));
}

void TForm1::act(const decoder::Action& action) {
    const decoder::Outcome outcome = workflow_.act(action);
    apply(workflow_.view(), outcome);
}

void TForm1::edit_key_up(int field, int virtual_key) {
    if (platform::KeyEdit* e = edit(field)) {
        const decoder::Outcome o = take_key<decoder::Action>(workflow_, e, virtual_key);
        apply(workflow_.view(), o);
    }
}

void TForm1::apply(const decoder::View& view, const decoder::Outcome& o) {
    const decoder::View before = std::exchange(shown_, view);
    // Once the picture stops following the mouse, no hover mark and no line of a switch's
    // earlier position may stay on it: the student would read them as part of the setup.
    if (leaves_mouse(before, view))
        redraw_setup(before.picture);
    const int n = view.picture;
    if (o.has(Effect::refresh))
        refresh_scheme(n);
    if (o.has(Effect::redraw_setup))
        redraw_setup(n);
    if (o.has(Effect::fill_input)) {
        for (std::size_t i = 0; i < 7 && i < o.texts.size(); ++i)
            edit(input_row + static_cast<int>(i))->setText(QString::fromStdString(o.texts[i]));
    }
    if (o.has(Effect::show_setup_result) && o.check) {
        if (TForm2* setup_result = setup_result_window())
            setup_result->present(o.check->jumpers_right, o.check->switches_right);
    }
    perform_common(o);
    follow_timing(o, [this] { return decoder::timing_table(state_, platform::model_piece); });
    apply_common(view);
    show_signals(view);
    for (std::size_t i = 0; i < view.panels.size(); ++i)
        status_panel(static_cast<int>(i))->setText(QString::fromStdString(view.panels[i]));

    if (n != 0 || !fields_of(view.shown).empty() || !fields_of(view.editable).empty())
        make_fields();
    if (n != before.picture && n != 0)
        place_fields(n);
    show_circuit(view, {Image1, Image2}, {}, {}, {}, {}, [](int) { return false; });
    show_fields(view);
    // Whatever the program changed itself (a solution, a clock taken back, a reset) reaches
    // screen readers as a click does.
    for (int i = 1; i <= 2; ++i)
        describe_picture(i);
    move_focus(o.effects, image(n), edits_[1], Button3,
               prediction_field(image(n), fields_of(view.editable), fields_of(view.wrong)));
    // Last: a box answered at once acts again and shows the next view.
    show_boxes(view);
}

void TForm1::show_fields(const decoder::View& view) {
    show_circuit(view, {}, made_fields(), fields_of(view.shown), fields_of(view.editable),
                 fields_of(view.wrong), [](int f) { return f < syndrome_row; });
}

}  // namespace morvelin
