// GoogleTest main for window tests: the QApplication exists, on the
// offscreen platform, before any test is discovered or run. A message box or
// dialog shown without a scripted one installed fails the test rather than
// waiting for a click that never comes.
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/scripted_messages.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ui::UnexpectedMessages unexpected;
    ui::InstallMessages noBoxes(unexpected);
    ui::UnexpectedDialogs unexpectedDialogs;
    ui::InstallDialogs noDialogs(unexpectedDialogs);
    return RUN_ALL_TESTS();
}
