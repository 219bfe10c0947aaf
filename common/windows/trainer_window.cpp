// SPDX-License-Identifier: MIT
#include "common/windows/trainer_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>

#include "common/platform/message_box.h"
#include "common/platform/shell.h"
#include "common/windows/about_window.h"
#include "common/windows/timing_window.h"

namespace {

using workflow::Command;
using workflow::Effect;

// Runs what the trainers' main windows share: menus, status bar, run buttons, message boxes and
// closing. What to show comes in as a view, which apply_common() and show_boxes() carry over to
// the widgets; what to do comes as effects for perform_common(). Menu choices and answers go the
// other way, to act_command() and answer_box(). Open boxes are tracked by id in open_ and compared
// with wanted_, the list of the last view. The status bar has to be built before the first view is
// applied.
constexpr int status_height = 19;
constexpr int button_width = 97;
constexpr int button_gap = 8;

// Only yes_no keeps its kind and the rest become ok; show_boxes() sends outcome to open_own_box()
// without coming here.
platform::Buttons buttons_of(workflow::Buttons b) {
    return b == workflow::Buttons::yes_no ? platform::Buttons::yes_no : platform::Buttons::ok;
}

}  // namespace

// With CustomizeWindowHint the window gets just the parts listed here, so it has no maximise
// button.
TrainerWindow::TrainerWindow(const QString& sibling, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      sibling_(sibling) {}

// Covers a window destroyed without being closed; closeEvent() leaves open_ empty, and then there
// is nothing to do here.
TrainerWindow::~TrainerWindow() {
    for (auto& [id, box] : open_)
        close_box(box);
}

void TrainerWindow::set_about_window(TForm3* about) {
    about_window_ = platform::MadeOnce<TForm3>(about);
}

void TrainerWindow::set_about_window(std::function<TForm3*()> make) {
    about_window_ = platform::MadeOnce<TForm3>(std::move(make));
}

TForm3* TrainerWindow::about_window() {
    return about_window_.get();
}

TForm3* TrainerWindow::made_about_window() const {
    return about_window_.made();
}

void TrainerWindow::build_menu(const std::vector<MenuRow>& rows) {
    // The lookups by name below find what this call creates, so it has to come first.
    menus_.build(this, rows, [this](Command command, int value) { act_command(command, value); });
    view_menu = menu("view_menu");
    zoom_in_item = action("zoom_in");
    zoom_out_item = action("zoom_out");
    zoom_reset_item = action("zoom_reset");
    timing_item = action("timing_item");
    signals_item = action("signals_item");
    mode_menu = menu("mode_menu");
    demonstration_item = action("demonstration_item");
    self_check_item = action("self_check_item");
    task_menu = menu("task_menu");
    open_task_item = action("open_task_item");
    save_protocol_item = action("save_protocol_item");
    end_work_item = action("end_work_item");
}

// Puts the panels in one row: the leading ones at fixed widths, the prompt taking the spare room,
// and the result, hidden until a view has one. panels_ gets the leading panels and the prompt but
// not the result.
QLabel* TrainerWindow::build_status_bar(const std::vector<Panel>& leading, const char* prompt_name,
                                        const char* result_name) {
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(status_height);
    auto* panels = new QWidget(bar);
    auto* row = new QHBoxLayout(panels);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    panel_row_ = row;
    auto make = [panels](const char* name) {
        auto* label = new QLabel(panels);
        label->setObjectName(QString::fromLatin1(name));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setContentsMargins(2, 0, 2, 0);
        return label;
    };
    // As wide as the window was drawn for, or wider where this platform's font needs more
    // room for the longest text: a cut polynomial would leave the student guessing.
    for (const Panel& p : leading) {
        QLabel* label = make(p.name);
        // Text, the frame on both sides, 4 for the label's margins of 2 and 2, and 2 to spare: a
        // text of 150 with a frame of 1 needs 150 + 2 + 4 + 2 = 158, which wins over a drawn width
        // of 120 but not over 200.
        const int needed =
            label->fontMetrics().horizontalAdvance(p.longest) + 2 * label->frameWidth() + 4 + 2;
        label->setFixedWidth(std::max(p.width, needed));
        row->addWidget(label);
        panels_.push_back(label);
    }
    prompt_panel_ = make(prompt_name);
    row->addWidget(prompt_panel_, 1);  // the prompt runs on to the right edge
    panels_.push_back(prompt_panel_);
    result_panel_ = make(result_name);
    result_panel_->hide();
    row->addWidget(result_panel_);
    bar->addWidget(panels, 1);
    setStatusBar(bar);
    return prompt_panel_;
}

// Places two buttons beside the step button in its parent, so that button's geometry must already
// be final. With the step button at 200 and 97 wide, step back starts at 200 - 8 - 97 = 95 and
// show at 296 + 1 + 8 = 305.
void TrainerWindow::build_run_buttons(QPushButton* step_button) {
    const QRect step = step_button->geometry();
    auto button = [parent = step_button->parentWidget(), &step](const char* name,
                                                                const QString& caption, int left) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, step.top(), button_width, step.height());
        b->setAutoDefault(false);
        b->hide();
        return b;
    };
    step_back_button = button("step_back_button", MenuTable::caption(Command::step_back),
                              step.left() - button_gap - button_width);
    show_button =
        button("show_button", MenuTable::caption(Command::show), step.right() + 1 + button_gap);
    connect(step_back_button, &QPushButton::clicked, this, [this] { step_back_button_click(); });
    connect(show_button, &QPushButton::clicked, this, [this] { show_button_click(); });
    // Registered so that apply_common() shows and enables them; until then they stay hidden.
    add_button(step_back_button, Command::step_back);
    add_button(show_button, Command::show);
}

void TrainerWindow::add_button(QPushButton* button, Command command) {
    buttons_.emplace_back(button, command);
}

void TrainerWindow::apply_common(const workflow::TrainerView& view) {
    // Kept before a view's title can replace it, so that a later view without a title brings it
    // back.
    if (own_title_.isEmpty())
        own_title_ = windowTitle();
    base_title_ = view.title.empty() ? own_title_ : QString::fromStdString(view.title);
    show_title();
    menus_.apply(view);
    for (const auto& [button, command] : buttons_) {
        const workflow::Control c = view.control(command);
        button->setVisible(c.shown);
        button->setEnabled(c.enabled);
        if (command == Command::step)
            button->setText(QString::fromStdString(view.step_caption));
    }
    mode_ = view.mode;
    prompt_panel_->setText(QString::fromStdString(view.prompt));
    result_panel_->setText(QString::fromStdString(view.result));
    result_panel_->setVisible(!view.result.empty());
}

void TrainerWindow::show_boxes(const workflow::TrainerView& view) {
    wanted_ = view.boxes;
    auto wanted = [this](int id) {
        return std::any_of(wanted_.begin(), wanted_.end(),
                           [id](const workflow::Box& b) { return b.id == id; });
    };
    // A box whose question no longer applies closes itself.
    for (auto it = open_.begin(); it != open_.end();) {
        if (wanted(it->first)) {
            ++it;
        } else {
            close_box(it->second);
            it = open_.erase(it);
        }
    }
    // Every box the view holds, once. An answer given at once (a test's answerer) acts
    // again and shows the next view, boxes and all, before the call returns; so the boxes
    // still to open are looked up afresh each time.
    for (;;) {
        const auto next = std::find_if(
            wanted_.begin(), wanted_.end(),
            [this](const workflow::Box& b) { return open_.find(b.id) == open_.end(); });
        if (next == wanted_.end())
            break;
        // A copy, since an answer given during the opening can replace wanted_ and leave `next`
        // invalid.
        const workflow::Box box = *next;
        // Entered before the box opens, so that a nested show_boxes() finds the id and does not
        // open the same box twice.
        open_[box.id] = nullptr;
        auto answered = [this, id = box.id](int answer) { box_answered(id, answer); };
        QDialog* shown = box.buttons == workflow::Buttons::outcome
                             ? open_own_box(box, answered)
                             : platform::open_message_box(
                                   {QString::fromStdString(box.text),
                                    QString::fromStdString(box.caption), buttons_of(box.buttons)},
                                   answered);
        // The entry is gone if the box was answered while opening, and its dialog is then not
        // recorded. Such an answer has to lead to a view without this box, or the loop would open
        // it again.
        if (const auto it = open_.find(box.id); it != open_.end())
            it->second = shown;
    }
}

void TrainerWindow::box_answered(int id, int answer) {
    // Taken out before the answer is acted on, because that can show the next view, and a box
    // still listed here would count as open.
    open_.erase(id);
    answer_box(id, answer);
}

void TrainerWindow::perform_common(const std::vector<Effect>& effects,
                                   const std::vector<std::string>& arguments) {
    for (Effect e : effects) {
        // Each effect is offered to perform_lab() first, and one it takes is not handled again
        // below.
        if (perform_lab(e))
            continue;
        switch (e) {
            case Effect::open_help:
                platform::show_help(QStringLiteral("1.HLP"), QStringLiteral("beg"));
                break;
            case Effect::show_about:
                if (TForm3* about = about_window_.get())
                    about->Show();
                break;
            case Effect::hand_over: {
                // This program closes once the sibling has started; a missing one is
                // reported and the student stays here.
                QStringList list;
                for (const std::string& a : arguments)
                    list << QString::fromStdString(a);
                platform::hand_over(sibling_, list, this);
                break;
            }
            case Effect::close:
                close();
                break;
            // Effects such as the focus moves and open_timing are carried out by move_focus() and
            // follow_timing(), so they pass through here.
            default:
                break;
        }
    }
}

void TrainerWindow::closeEvent(QCloseEvent* event) {
    // A work on a task ends with the program: its protocol is written.
    if (lab_ != nullptr)
        lab_end();
    // The boxes and the timing diagram of a program that ends go with it, unanswered.
    if (timing_window_ != nullptr)
        timing_window_->close();
    for (auto& [id, box] : open_)
        close_box(box);
    // Leaves the destructor no box to close a second time.
    open_.clear();
    wanted_.clear();
    QMainWindow::closeEvent(event);
}
