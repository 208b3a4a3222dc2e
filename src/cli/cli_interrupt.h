#pragma once

// Ctrl+C during a module operation stops it as "Отмена" does, so the port
// is closed and what the module holds is reported; a second Ctrl+C ends the
// program at once. The one place where the two systems differ: POSIX installs
// the handler without SA_RESTART, so a terminal question waiting in fgets()
// returns at once and counts as "no"; Windows raises SIGINT from the console.

class InterruptGuard
{
public:
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard &) = delete;
    InterruptGuard &operator=(const InterruptGuard &) = delete;

    // Ctrl+C was pressed since the guard was installed.
    static bool requested();
};
