#include "platform/print/Printer.h"

#include <QPrintDialog>
#include <QPrinter>
#include <optional>

namespace print {
namespace {
std::optional<bool> scriptedAnswer;
int shownCount = 0;
} // namespace

void PrinterDialog::ShowPrinter(QWidget* parent)
{
    ++shownCount;
    if (scriptedAnswer) {
        if (!*scriptedAnswer)
            throw CancelError();
        return;
    }
    Printer& pr = printer();
    QPrinter* qp = pr.backend().qprinter();
    // A back end without a Qt printer (the recording one) is replaced by the
    // system printer when the user chooses one.
    std::unique_ptr<Backend> chosen;
    if (!qp) {
        chosen = makeSystemBackend();
        qp = chosen->qprinter();
    }
    QPrintDialog dialog(qp, parent);
    if (dialog.exec() != QDialog::Accepted)
        throw CancelError();
    if (chosen)
        pr.setBackend(std::move(chosen));
    pr.backend().reconfigured();
}

void PrinterDialog::script(bool ok) { scriptedAnswer = ok; }
void PrinterDialog::clearScript() { scriptedAnswer.reset(); }
int PrinterDialog::timesShown() { return shownCount; }

} // namespace print
