// The main of every test program: Qt on the offscreen platform, settings in
// a temporary folder, and the locale of the environment (CTest runs the
// cases under C.UTF-8, and the FTE cases once more under en_ZA.UTF-8).
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestSupport.h"

int main(int argc, char** argv)
{
    testsupport::dropCapabilitiesWhenAsked();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString());
    QApplication::setApplicationName("VELKORVANNUALSURVEY");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
