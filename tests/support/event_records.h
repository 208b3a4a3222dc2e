#pragma once

// One event record of the panel's log for the tests, at 12:30 of the day
// given: partition p, zone z, event code.

#include "eventlog/event_log_buffer.h"

inline EventRecord eventRecord(int p, int z, int code, int day, int month, int year)
{
    EventRecord r;
    r.p = quint8(p);
    r.z = quint8(z);
    r.code = quint8(code);
    r.minute = 30;
    r.hour = 12;
    r.day = quint8(day);
    r.month = quint8(month);
    r.year = quint8(year - 2000);
    return r;
}
