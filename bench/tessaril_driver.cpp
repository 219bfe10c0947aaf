// SPDX-License-Identifier: MIT
// The encoder trainer for the benchmarks: its window walked through every admissible run.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "bench/admissible_runs.h"
#include "bench/driver_support.h"
#include "bench/trainer_driver.h"
#include "common/platform/picture_widget.h"
#include "encoder/form1.h"
#include "encoder/model/setup.h"
#include "encoder/model/state.h"

namespace bench {

namespace {

constexpr int scheme_count = 6;

// A picture point away from every jumper spot, where a pointer draws no hover mark.
constexpr QPoint away_from_spots(1, 1);

class TessarilDriver : public StagedDriver {
  public:
    TessarilDriver() : window_(state_), runs_(encoder_runs()) { window_.show(); }

    QWidget* window() override { return &window_; }

    int run_count() const override { return static_cast<int>(runs_.size()); }

    int step_count(int run) const override { return runs_.at(static_cast<std::size_t>(run)).steps; }

    void begin_run(int run) override {
        const EncoderRun& r = runs_.at(static_cast<std::size_t>(run));
        if (r.scheme != assembled_scheme_ || r.row != assembled_row_) {
            assemble(r.scheme, r.row);
        }
        // The visible fields of the input row, left to right; with k = 3 the first field
        // of the row stays hidden and keeps its "0".
        const int first = r.scheme == 2 || r.scheme == 6 ? 16 : 5;
        QStringList fields;
        for (int n = first + 4 - r.k; n < first + 4; ++n) {
            fields << QStringLiteral("Edit%1").arg(n);
        }
        step_button_ = enter_and_start_run(window_, QStringLiteral("N3"), fields, r.symbols,
                                           QStringLiteral("N4"));
    }

    int circuit_count() const override { return scheme_count; }

    void begin_setup(int circuit) override {
        select(circuit);
        choose(action(window_, QStringLiteral("N2")));  // "Настройка"
    }

    platform::PictureWidget* picture() const override {
        return bench::picture(window_, QStringLiteral("Image%1").arg(state_.scheme_no));
    }

    std::vector<QPoint> jumper_points() const override {
        std::vector<QPoint> points;
        const encoder::schems* s = state_.scheme(state_.scheme_no);
        for (int i = 0; s != nullptr && i < s->jumper_count(); ++i) {
            points.push_back(gap_centre(s->jumpers[i]));
        }
        return points;
    }

    bool jumper_placed(std::size_t index) const override {
        const encoder::schems* s = state_.scheme(state_.scheme_no);
        require(s != nullptr && index < static_cast<std::size_t>(s->jumper_count()),
                "no such jumper gap");
        return s->jumpers[index].placed != 0;
    }

  private:
    void select(int scheme) {
        static const char* const items[scheme_count] = {"N11", "N12", "N21", "N22", "N31", "N32"};
        choose(action(window_, QString::fromLatin1(items[scheme - 1])));
        assembled_scheme_ = 0;
    }

    // Puts the jumpers of the admissible row into the circuit, lets the picture show them
    // (the pointer passing over it redraws every gap) and has the assembly checked.
    void assemble(int scheme, int row) {
        select(scheme);
        choose(action(window_, QStringLiteral("N2")));  // "Настройка"
        encoder::schems& s = *state_.scheme(scheme);
        const std::vector<int> placed = encoder::admissible_row(scheme, row);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            s.jumpers[i].placed = placed[i];
        }
        require(encoder::spots_at(s, away_from_spots.x(), away_from_spots.y(), state_.hit_tolerance)
                    .empty(),
                "the resting point of the pointer lies on a jumper spot");
        finish_setup(window_, picture(), away_from_spots, QStringLiteral("N3"));  // "Ввод"
        assembled_scheme_ = scheme;
        assembled_row_ = row;
    }

    encoder::ProgramState state_;
    tessaril::TForm1 window_;
    std::vector<EncoderRun> runs_;
    int assembled_scheme_ = 0;
    int assembled_row_ = 0;
};

}  // namespace

std::unique_ptr<TrainerDriver> make_trainer_driver() {
    return std::make_unique<TessarilDriver>();
}

}  // namespace bench
