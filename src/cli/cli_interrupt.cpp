/*
 * Installs a SIGINT handler for the lifetime of an InterruptGuard and restores the previous
 * handler on destruction. The handler only raises a flag that requested() reads.
 */
#include "cli_interrupt.h"

#include <csignal>

#ifndef _WIN32
#include <signal.h>
#endif

namespace {

volatile std::sig_atomic_t interruptRequested = 0;

void onInterrupt(int)
{
    interruptRequested = 1;
    std::signal(SIGINT, SIG_DFL);
}

#ifdef _WIN32
void (*previousHandler)(int) = SIG_DFL;
#else
struct sigaction previousAction = {};
#endif

} // namespace

InterruptGuard::InterruptGuard()
{
    // Cleared at each installation, so a press under an earlier guard is not reported.
    interruptRequested = 0;
#ifdef _WIN32
    previousHandler = std::signal(SIGINT, onInterrupt);
#else
    struct sigaction action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, &previousAction);
#endif
}

InterruptGuard::~InterruptGuard()
{
#ifdef _WIN32
    std::signal(SIGINT, previousHandler);
#else
    sigaction(SIGINT, &previousAction, nullptr);
#endif
}

bool InterruptGuard::requested()
{
    return interruptRequested != 0;
}
