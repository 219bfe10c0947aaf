// SPDX-License-Identifier: MIT
// From a handler to the workflow and back: every action the student takes goes to the
// workflow, and what it answers is shown here, in one place: the one-off effects (the
// circuit drawn anew, the input fields filled, the focus moved), then the view (pictures,
// fields, and through TrainerWindow the items, buttons, prompt and boxes).

#include <QPushButton>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

#include "common/platform/picture_widget.h"
#include "common/platform/translations.h"
#include "common/platform/virtual_keys.h"
#include "encoder/cell_fields.h"
#include "encoder/form1.h"
#include "encoder/model/timing_table.h"

namespace tessaril {

namespace {

using workflow::Command;
using workflow::Effect;

bool is_entry(int field) {
    return std::find(entry_fields.begin(), entry_fields.end(), field) != entry_fields.end();
}

}  // namespace

void TForm1::act_command(Command command, int value) {
    act(make_action<encoder::Action>(command, value));
}

void TForm1::answer_box(int box, int answer) {
    act(make_action<encoder::Action>(Command::answer, box, answer));
}

void TForm1::act(const encoder::Action& action) {
    const encoder::Outcome outcome = workflow_.act(action);
    apply(workflow_.view(), outcome);
}

void TForm1::edit_key_up(int field, int virtual_key) {
    if (platform::KeyEdit* e = edit(field)) {
        const encoder::Outcome o = take_key<encoder::Action>(workflow_, e, virtual_key);
        apply(workflow_.view(), o);
    }
}

void TForm1::apply(const encoder::View& view, const encoder::Outcome& o) {
    const encoder::View before = std::exchange(shown_, view);
    // Once a picture stops following the mouse, a hover mark or a jumper just taken out
    // would stay drawn for the rest of the run, and the student would read it as part of
    // the assembly.
    if (leaves_mouse(before, view))
        draw_jumpers(before.picture);
    const int n = view.picture;
    if (o.has(Effect::refresh))
        refresh_scheme(n);
    if (o.has(Effect::redraw_setup))
        draw_jumpers(n);
    if (o.has(Effect::fill_input)) {
        for (std::size_t i = 0; i < entry_fields.size() && i < o.texts.size(); ++i)
            edit(entry_fields[i])->setText(QString::fromStdString(o.texts[i]));
    }
    perform_common(o);
    follow_timing(o, [this] { return encoder::timing_table(state_, platform::model_piece); });
    apply_common(view);
    show_signals(view);

    if (n != 0)
        make_fields();
    if (n != before.picture && n != 0)
        place_fields(n);
    show_circuit(view, {images_.begin() + 1, images_.end()}, {}, {}, {}, {}, is_entry);
    show_fields(view);
    if (view.fields_named)
        name_fields(*view.fields_named);
    // Whatever the program changed itself (a solution, a clock taken back, a reset) reaches
    // screen readers as a click does: on the picture on view, and on the one it replaces.
    // A hidden picture is described when it comes on view again.
    describe_picture(n);
    if (before.picture != n)
        describe_picture(before.picture);
    move_focus(o.effects, image(n), first_input_field(view), Button3,
               prediction_field(image(n), fields_of(n, view.editable), fields_of(n, view.wrong)));
    // Last: a box answered at once acts again and shows the next view.
    show_boxes(view);
}

void TForm1::show_fields(const encoder::View& view) {
    const int n = view.picture;
    show_circuit(view, {}, made_fields(), fields_of(n, view.shown), fields_of(n, view.editable),
                 fields_of(n, view.wrong), is_entry);
}

platform::KeyEdit* TForm1::first_input_field(const encoder::View& view) const {
    const std::vector<int> shown = fields_of(view.picture, view.shown);
    for (int f : fields_of(view.picture, view.editable)) {
        if (std::find(shown.begin(), shown.end(), f) != shown.end())
            return edit(f);
    }
    return nullptr;
}

}  // namespace tessaril
