#include "shell/frmDatabase.h"

#include "platform/Error.h"
#include "platform/messages/MessageBox.h"
#include "core/CaptureContext.h"
#include "core/ToolFolder.h"
#include "core/CommonWidgets.h"
#include "core/modExtendedMsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QSaveFile>

namespace shell {

namespace {
// The numbers the error reports give a failed copy: the template missing,
// a file or folder that cannot be written, a folder that does not exist.
constexpr long FileNotFound = 53;
constexpr long PathFileAccessError = 75;
constexpr long PathNotFound = 76;
} // namespace

void copyFileWhole(const QString& from, const QString& to, const std::function<void(qint64)>& written)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("File not found: %1 (%2)").arg(from, in.errorString()), FileNotFound);
    // QSaveFile writes beside the target and renames only on success, so a
    // failed copy leaves no half-written database behind.
    QSaveFile out(to);
    // Readable by its owner only from its first byte on: a survey holds a
    // college's answers. The engine gives its journals the same mode.
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw platform::Error(QStringLiteral("Path/File access error: %1 (%2)").arg(to, out.errorString()),
                              PathFileAccessError);
    QByteArray chunk;
    qint64 total = 0;
    while (!(chunk = in.read(1 << 16)).isEmpty()) {
        if (out.write(chunk) != chunk.size())
            break;
        total += chunk.size();
        if (written)
            written(total);
    }
    if (in.error() != QFileDevice::NoError || out.error() != QFileDevice::NoError || !in.atEnd()) {
        const QString why = in.error() != QFileDevice::NoError ? in.errorString() : out.errorString();
        out.cancelWriting();
        throw platform::Error(QStringLiteral("Path/File access error: %1 (%2)").arg(to, why), PathFileAccessError);
    }
    if (!out.commit())
        throw platform::Error(QStringLiteral("Path/File access error: %1 (%2)").arg(to, out.errorString()),
                              PathFileAccessError);
}

frmDatabase::Outcome frmDatabase::lastOutcome = frmDatabase::Outcome::Open;

frmDatabase::frmDatabase() : forms::Form(QStringLiteral("frmDatabase"))
{
    setWindowTitle(QStringLiteral("Create New Database"));
    setTwipsSize(5670, 1665);
    setControlBox(false);  // neither Esc nor the frame closes it: OK or Exit
    lastOutcome = Outcome::Open;
    core::common::fixedFrame(this, false);

    Label1 = new QLabel(QStringLiteral("Name of College/Campus"), this);
    txtDatabaseName = new QLineEdit(this);
    txtDatabaseName->setMaxLength(30);
    txtDatabaseName->setToolTip(QStringLiteral("Enter the database name."));
    Label1->setBuddy(txtDatabaseName);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("Exit"), this);
    cmdOK->setDefault(true);
    for (QPushButton* b : {cmdOK, cmdCancel})
        b->setMinimumWidth(80);

    // The label above the box, so that the box spans the window and a name
    // of the full 30 characters shows whole.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(3);
    column->addWidget(Label1);
    column->addWidget(txtDatabaseName);
    column->addSpacing(7);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    column->addLayout(buttons);
    column->addStretch();

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

bool frmDatabase::CheckDatabaseName()
{
    if (txtDatabaseName->text().trimmed().isEmpty()) {
        msg::PlainMsgBox(QStringLiteral("Please enter a Database name."));
        txtDatabaseName->setFocus();
        return false;
    }
    return true;
}

void frmDatabase::refuseName()
{
    core::ShowUserMessage(QStringLiteral("This database name already exists. Please supply another name."));
    txtDatabaseName->clear();
    txtDatabaseName->setFocus();
}

void frmDatabase::cmdOK_Click()
{
    auto& c = core::ctx();
    c.ChosenDatabaseName = txtDatabaseName->text();
    if (!CheckDatabaseName())
        return;
    const QString name = txtDatabaseName->text().trimmed();
    // A name that leads out of the data folder is refused like a taken one.
    if (name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/'))) {
        refuseName();
        return;
    }
    const QString folder = core::dataFolder();
    const QString target = folder + QLatin1Char('/') + name + QStringLiteral(".mdb");
    try {
        if (!core::makeDataFolder())
            throw platform::Error(QStringLiteral("Path not found: %1").arg(QDir::toNativeSeparators(folder)),
                                  PathNotFound);
        const QFileInfo existing(target);
        if (existing.exists() || existing.isSymLink()) {
            refuseName();
            return;
        }
        copyFileWhole(core::templatePath(), target);
    } catch (const platform::Error& e) {
        core::ShowErrorReport(formName(), e.description(), QStringLiteral("Create Database"), double(e.number()));
        return;
    }
    c.DatabaseName = name;
    c.DatabasePath = target;
    lastOutcome = Outcome::Created;
    Unload();
}

void frmDatabase::cmdCancel_Click()
{
    lastOutcome = Outcome::Exit;
    core::common::exitProgram();
}

ORV_REGISTER_FORM(frmDatabase)

} // namespace shell
