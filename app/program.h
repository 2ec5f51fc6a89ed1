#pragma once

#include <functional>

class AppData;
class QQuickWindow;

// The program's run, as main() makes it: the application object, the QML engine and the main
// window, the event loop, and the order in which they go at the end. The benchmark that quits the
// program from outside runs the same, with a practice of its own set up in it.
class Program
{
public:
    // Called once, from the event loop, when the main window has been drawn for the first time.
    using Started = std::function<void(AppData &app, QQuickWindow &window)>;

    // Runs the program to its end; the exit code.
    static int run(int argc, char *argv[], const Started &started = {});
};
