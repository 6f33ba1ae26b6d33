#include "Application.h"

#include <QFont>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Windows behave the same on every machine: no display needed, 96 dots per inch.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    qputenv("QT_SCALE_FACTOR", "1");
    varrow::ui::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
