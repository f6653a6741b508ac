// The tool starts at the start-up window; it takes no command line.
#include "platform/forms/Form.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VELKORVANNUALSURVEY"));
    QApplication::setOrganizationName(QStringLiteral("VELKORVANNUALSURVEY"));
    if (!forms::showForm(QStringLiteral("frmSelectDatabase")))
        return 1;
    return app.exec();
}
