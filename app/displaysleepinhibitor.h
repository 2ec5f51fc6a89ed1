#pragma once

// The platform's means of keeping the display and the system awake. The power manager holds at
// most one request at a time: it calls inhibit() while it holds none and release() when it
// holds one. Each answers whether the platform accepted the call.
class DisplaySleepInhibitor
{
public:
    virtual ~DisplaySleepInhibitor() = default;
    virtual bool inhibit() = 0;
    virtual bool release() = 0;
};
