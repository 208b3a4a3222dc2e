#pragma once

// What the operations need from a serial line and from time. The worker
// thread uses the QSerialPort channel and the steady clock; tests use an
// in-process module and a virtual clock, so the 200 ms reply timeouts cost
// no real time there.

#include <QByteArray>
#include <QString>

class SerialChannel
{
public:
    virtual ~SerialChannel() = default;

    // Opens port number n (1..255) at 57600 baud, 8N1; false when it cannot.
    virtual bool open(int portNumber) = 0;
    // Closing a closed channel does nothing.
    virtual void close() = 0;
    // The name the port label shows for port n, e.g. "COM3".
    virtual QString portName(int portNumber) const = 0;
    // Hands the frame to the port; the line itself is not awaited. False when
    // the port refused the bytes (adapter unplugged, port closed).
    virtual bool send(const QByteArray &frame) = 0;
    // Returns at most maxBytes received bytes, waiting up to waitMs for the
    // first of them; empty when nothing arrived in time.
    virtual QByteArray receive(int maxBytes, int waitMs) = 0;
};

class LinkClock
{
public:
    virtual ~LinkClock() = default;
    virtual qint64 nowMs() const = 0;
    virtual void sleepMs(int ms) = 0;
};

// The real clock of the worker thread.
class SteadyLinkClock : public LinkClock
{
public:
    SteadyLinkClock();
    qint64 nowMs() const override;
    void sleepMs(int ms) override;

private:
    qint64 origin_;
};
