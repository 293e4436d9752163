#pragma once
// The program's end for window tests: records the alpha values set and the
// exit code instead of fading and ending. Constructing one installs it
// until it goes out of scope.
//
//   ui::RecordingEnding end;
//   window.Wyjciezprogramu1Click();
//   EXPECT_EQ(end.exitCodes(), std::vector<int>{0});
#include "ui/fade.h"

#include <vector>

namespace ui {

class RecordingEnding : public Ending {
public:
    void setAlpha(QWidget& window, int alpha) override;
    void endProcess(int code) override;

    // Alpha values in the order they were set, over every window.
    const std::vector<int>& alphas() const { return alphas_; }
    // Exit codes asked for, in order (empty: the program goes on).
    const std::vector<int>& exitCodes() const { return exitCodes_; }
    // The window the last alpha was set on.
    const QWidget* window() const { return window_; }

private:
    InstallEnding install_{*this};
    std::vector<int> alphas_;
    std::vector<int> exitCodes_;
    const QWidget* window_ = nullptr;
};

} // namespace ui
