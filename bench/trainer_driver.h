// SPDX-License-Identifier: MIT
#pragma once
// What the in-process benchmarks need from a trainer's main window, and nothing more: the
// one place per program (tessaril_driver.cpp, morvelin_driver.cpp) that knows its window
// class. The driver walks the window through its stages the way a student does (menu
// items, the picture, the fields, the stage buttons); message boxes are answered at once.

#include <QPoint>

#include <cstddef>
#include <memory>
#include <vector>

class QWidget;

namespace platform {
class PictureWidget;
}

namespace bench {

class TrainerDriver {
  public:
    virtual ~TrainerDriver() = default;

    // The main window, shown.
    virtual QWidget* window() = 0;

    // Every admissible run: every admissible configuration with every input it takes.
    virtual int run_count() const = 0;
    // How many presses of the step button run `run` takes.
    virtual int step_count(int run) const = 0;
    // Brings the window to the start of run `run`: configuration assembled and accepted,
    // input entered, "Моделирование" chosen, no step made yet.
    virtual void begin_run(int run) = 0;
    // One press of the step button (its handler).
    virtual void step() = 0;
    // Whether the run is over: the step button is gone.
    virtual bool run_finished() const = 0;

    // The circuits that can be set up with the mouse.
    virtual int circuit_count() const = 0;
    // Opens the setup of circuit `circuit` (1-based) on its picture.
    virtual void begin_setup(int circuit) = 0;
    // The picture of the circuit shown now.
    virtual platform::PictureWidget* picture() const = 0;
    // A point on every jumper gap of the circuit in setup (picture coordinates), where a
    // press toggles it.
    virtual std::vector<QPoint> jumper_points() const = 0;
    // Whether the jumper of gap `index` (in the order of jumper_points()) is placed now.
    virtual bool jumper_placed(std::size_t index) const = 0;
};

// The driver of the program this benchmark binary is built for.
std::unique_ptr<TrainerDriver> make_trainer_driver();

}  // namespace bench
