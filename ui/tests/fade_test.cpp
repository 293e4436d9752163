/*
 * Checks the fade-out and process ending against a RecordingEnding, which while it exists receives
 * fadeOut's alpha steps and endProcess's exit codes, and against QtEnding, which sets the real
 * window opacity and ends the process.
 */
#include "ui/fade.h"
#include "ui/testing/recording_ending.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

TEST(Fade, FiftyAlphaStepsFrom255DownTo10)
{
    ui::RecordingEnding end;
    QWidget window;
    ui::fadeOut(window);
    std::vector<int> expected;
    // 255, 250, ..., 10 is (255 - 10) / 5 + 1 = 50 values, the count asserted below.
    for (int a = 255; a >= 10; a -= 5)
        expected.push_back(a);
    ASSERT_EQ(expected.size(), 50u);
    EXPECT_EQ(end.alphas(), expected);
    EXPECT_EQ(end.window(), &window);
    EXPECT_TRUE(end.exitCodes().empty()) << "fading alone ends nothing";
}

TEST(Fade, TheRealAlphaIsTheWindowOpacity)
{
    QWidget window;
    ui::QtEnding real;
    real.setAlpha(window, 255);
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
    real.setAlpha(window, 10);
    // 10 / 255 is about 0.039; the tolerance allows one alpha step of rounding.
    EXPECT_NEAR(window.windowOpacity(), 10 / 255.0, 1.0 / 255);
}

TEST(Fade, EndingGoesThroughTheInstalledOne)
{
    ui::RecordingEnding end;
    ui::endProcess(0);
    EXPECT_EQ(end.exitCodes(), std::vector<int>{0});
}

TEST(FadeDeathTest, EndingBeforeTheEventLoopRunsEndsTheProcessAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // No event loop runs here, so the exit with code 3 must happen at once inside the death-test
    // child.
    EXPECT_EXIT(ui::QtEnding().endProcess(3), testing::ExitedWithCode(3), "");
}
