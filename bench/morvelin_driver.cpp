// SPDX-License-Identifier: MIT
// The decoder trainer for the benchmarks: its window walked through every admissible run.

#include <QString>
#include <QStringList>

#include <iterator>
#include <memory>
#include <vector>

#include "bench/admissible_runs.h"
#include "bench/driver_support.h"
#include "bench/trainer_driver.h"
#include "common/platform/picture_widget.h"
#include "decoder/form1.h"
#include "decoder/model/codes.h"
#include "decoder/model/setup.h"
#include "decoder/model/simulation.h"
#include "decoder/model/state.h"

namespace bench {

namespace {

constexpr int decoder_count = 2;

// A picture point away from every jumper and switch, where a pointer marks nothing.
constexpr QPoint away_from_spots(1, 1);

// Walks the decoder window through the runs by index. begin_run() sets the circuit up only when
// decoder or polynomial changes, then types the input and keeps the step button that the base
// class presses. The model state is shared with the window: the driver writes jumpers and switches
// there and uses the controls for the rest.
class MorvelinDriver : public StagedDriver {
  public:
    MorvelinDriver() : window_(state_), runs_(decoder_runs()) { window_.show(); }

    QWidget* window() override { return &window_; }

    int run_count() const override { return static_cast<int>(runs_.size()); }

    int step_count(int /*run*/) const override { return decoder::run_steps; }

    void begin_run(int run) override {
        // at() throws for an index outside the list; a negative one becomes a huge unsigned value
        // and is caught too.
        const DecoderRun& r = runs_.at(static_cast<std::size_t>(run));
        // Only the latest setup is remembered, so consecutive runs with the same pair skip
        // set_up(), and a change of either number repeats it.
        if (r.decoder_no != set_up_decoder_ || r.polynomial != set_up_polynomial_) {
            set_up(r.decoder_no, r.polynomial);
        }
        const QStringList fields = {QStringLiteral("Edit1"), QStringLiteral("Edit2"),
                                    QStringLiteral("Edit3"), QStringLiteral("Edit4"),
                                    QStringLiteral("Edit5"), QStringLiteral("Edit6"),
                                    QStringLiteral("Edit7")};
        step_button_ = enter_and_start_run(window_, QStringLiteral("N4"), fields, r.received,
                                           QStringLiteral("N5"));
    }

    int circuit_count() const override { return decoder_count; }

    // Polynomial 1 stands in for the whole circuit here, and jumper_points() reads its setup to
    // match. The jumpers are left as the menu choice leaves them.
    void begin_setup(int circuit) override { select(circuit, 1); }

    platform::PictureWidget* picture() const override {
        // The image follows the decoder selected in the state, so select() must have run first:
        // decoder 2 gives "Image2".
        return bench::picture(window_, QStringLiteral("Image%1").arg(state_.selected_decoder));
    }

    std::vector<QPoint> jumper_points() const override {
        std::vector<QPoint> points;
        const decoder::AdmissibleSetup* setup =
            decoder::admissible_setup(state_.selected_decoder, 1);
        const decoder::schems* s = state_.selected();
        // With no setup or no selected circuit the loop does not run and the list is empty.
        // Position j in the list is the index jumper_placed() takes.
        for (int j = 0; setup != nullptr && s != nullptr && j < setup->jumper_count; ++j) {
            points.push_back(gap_centre(s->jumpers[j]));
        }
        return points;
    }

    bool jumper_placed(std::size_t index) const override {
        const decoder::schems* s = state_.selected();
        // The bound is the size of the array, not the jumper count of the setup.
        require(s != nullptr && index < std::size(s->jumpers), "no such jumper gap");
        return s->jumpers[index].placed != 0;
    }

  private:
    // Code, decoder and polynomial from the menu: the picture is open for setup.
    void select(int decoder_no, int polynomial) {
        // The menu is walked in the order code, decoder, polynomial, and choose() throws at the
        // first item that is disabled. Polynomial 3 gives the item "X13".
        choose(action(window_, decoder::code_of_polynomial(polynomial) == 74
                                   ? QStringLiteral("N74")
                                   : QStringLiteral("N73")));
        choose(action(window_, decoder_no == 1 ? QStringLiteral("N9") : QStringLiteral("N21")));
        choose(action(window_, QStringLiteral("X1%1").arg(polynomial)));
        // No run has decoder 0, so the next begin_run() sets up afresh, also when a later step of
        // set_up() throws.
        set_up_decoder_ = 0;
    }

    // Puts jumpers and switches into the admissible setup, lets the picture show them (the
    // pointer passing over it redraws them all) and has the setup checked.
    void set_up(int decoder_no, int polynomial) {
        select(decoder_no, polynomial);
        const decoder::AdmissibleSetup* wanted = decoder::admissible_setup(decoder_no, polynomial);
        require(wanted != nullptr, "no admissible setup");
        // A reference into the shared state, so the writes below reach the window's model without
        // any clicks.
        decoder::schems& s = *state_.scheme(decoder_no);
        for (int j = 0; j < wanted->jumper_count; ++j) {
            s.jumpers[j].placed = wanted->jumpers[static_cast<std::size_t>(j)];
        }
        for (std::size_t row = 0; row < wanted->switches.size(); ++row) {
            s.switches[row].position = wanted->switches[row];
        }
        require(decoder::jumpers_at(state_, decoder_no, away_from_spots.x(), away_from_spots.y())
                    .empty(),
                "the resting point of the pointer lies on a jumper spot");
        finish_setup(window_, picture(), away_from_spots, QStringLiteral("N4"));  // "Ввод"
        // Recorded only after finish_setup() has returned, that is, once the window has accepted
        // the setup.
        set_up_decoder_ = decoder_no;
        set_up_polynomial_ = polynomial;
    }

    // Declared before the window, which is built on it: the state is constructed first and
    // destroyed last.
    decoder::ProgramState state_;
    morvelin::TForm1 window_;
    std::vector<DecoderRun> runs_;
    int set_up_decoder_ = 0;
    int set_up_polynomial_ = 0;
};

}  // namespace

// The constructor shows the window, so a QApplication must exist before this is called.
std::unique_ptr<TrainerDriver> make_trainer_driver() {
    return std::make_unique<MorvelinDriver>();
}

}  // namespace bench
