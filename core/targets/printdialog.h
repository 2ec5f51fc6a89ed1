#pragma once

#include <functional>

class QPrinter;

// The print dialog, the one step of printing that waits for the user: the program shows Qt's
// own; tests put in their own, which answers in the user's place.
class PrintDialog
{
public:
    // Modal: returns once the user has confirmed (true) or cancelled the printer's settings.
    using Runner = std::function<bool(QPrinter *printer)>;

    static bool exec(QPrinter *printer);
    // The dialog shown from now on; an empty runner brings back Qt's own.
    static void setRunner(const Runner &runner);

private:
    static Runner &runner();
};
