/*
 * Only records each alpha with its window, and each exit code; nothing fades or ends.
 */
#include "ui/testing/recording_ending.h"

namespace ui {

void RecordingEnding::setAlpha(QWidget& window, int alpha)
{
    window_ = &window;
    alphas_.push_back(alpha);
}

void RecordingEnding::endProcess(int code)
{
    exitCodes_.push_back(code);
}

} // namespace ui
