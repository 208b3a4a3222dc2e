#pragma once

// The serial line to the memory module as the operations see it. Create,
// use and destroy it on one thread (the operation thread): the port is
// polled with blocking waits there, so that thread needs no event loop.

#include "link/serial_channel.h"
#include "link/serial_line.h"

#include <QStringList>

class SerialPortChannel : public SerialChannel
{
public:
    // devices: port n opens devices[n - 1] (see port_names.h).
    explicit SerialPortChannel(QStringList devices);
    ~SerialPortChannel() override;

    bool open(int portNumber) override;
    void close() override;
    QString portName(int portNumber) const override;
    bool send(const QByteArray &frame) override;
    QByteArray receive(int maxBytes, int waitMs) override;

private:
    QStringList devices_;
    SerialLine line_;
};

// Why a port named by the user gives no module: whether its device exists
// and opens as a serial line at 57600 baud (it is closed again at once).
struct PortCheck {
    enum class Result { Opens, Missing, Refused };
    Result result = Result::Opens;
    QString reason; // the system's words when it does not open
};
PortCheck checkSerialPort(const QString &device);
