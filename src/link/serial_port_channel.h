#pragma once

// The serial line to the memory module through QSerialPort. Create, use and
// destroy it on one thread (the operation thread): the port is polled with
// blocking waits there, so that thread needs no event loop.

#include "link/serial_channel.h"

#include <QStringList>

#include <memory>

class QSerialPort;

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
    QStringList m_devices;
    std::unique_ptr<QSerialPort> m_port;
};
