#pragma once

#include <QtGlobal>

#include <functional>

// A host clock that moves only when the test moves it, shared by the simulated sensor and the
// sensor object so that the drop window is deterministic.
struct ManualClock
{
    qint64 now = 1600000000000; // some ms since the epoch

    std::function<qint64()> function()
    {
        return [this] { return now; };
    }
    void advance(qint64 ms) { now += ms; }
};
