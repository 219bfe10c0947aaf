// SPDX-License-Identifier: MIT
// The error lamp of a run: drawn as the model has it at each redraw, blinking on the ticks
// of Timer1 while an uncorrectable error of the code (7,3) is detected.

#include <QTimer>

#include <optional>

#include "common/platform/picture_widget.h"
#include "decoder/artwork/primitives.h"
#include "decoder/form1.h"
#include "decoder/model/lamp.h"
#include "decoder/model/state.h"

namespace morvelin {

void TForm1::Timer1Timer() {
    if (platform::PictureWidget* p = image(state_.selected_decoder)) {
        show_lamp(p->canvas());
    }
}

void TForm1::show_lamp(platform::Canvas& canvas) {
    // The lamp as the model has it at this redraw; the blink timer follows the model's
    // answer. Nothing while no decoder is selected.
    const std::optional<decoder::LampView> lamp = decoder::advance_lamp(state_);
    if (!lamp) {
        return;
    }
    decoder::draw_lamp(canvas, *lamp);
    // A lamp that starts or stops blinking changes what the picture tells screen readers.
    describe_picture(lamp->decoder_no);
    // Switching on a running timer keeps its period: the blinking keeps its rhythm when a
    // refresh falls between two ticks.
    if (!lamp->blinking) {
        Timer1->stop();
    } else if (!Timer1->isActive()) {
        Timer1->start();
    }
}

}  // namespace morvelin
