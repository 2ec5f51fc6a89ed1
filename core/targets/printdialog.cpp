/*
 * Asks for printer settings through the runner kept in a function-local static, or through Qt's
 * modal dialog when that is empty; without a printer it answers false.
 */
#include "targets/printdialog.h"

#include <QPrintDialog>
#include <QPrinter>

bool PrintDialog::exec(QPrinter *printer)
{
    if (!printer)
        return false;
    if (const Runner &run = runner())
        return run(printer);
    QPrintDialog dialog(printer);
    return dialog.exec() == QDialog::Accepted;
}

void PrintDialog::setRunner(const Runner &run)
{
    runner() = run;
}

PrintDialog::Runner &PrintDialog::runner()
{
    static Runner run;
    return run;
}
