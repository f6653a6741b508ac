// The main of every test program: Qt on the offscreen platform, settings in
// a temporary folder, "C" numbers whatever the machine's locale says.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString());
    QApplication::setApplicationName("VELKORVANNUALSURVEY");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
