/*
 * Implements SerialChannel over a SerialLine, turning port numbers into device names through the
 * list given at construction. checkSerialPort opens a temporary SerialLine once to tell a missing
 * device from a refused one.
 */
#include "link/serial_port_channel.h"

#include "link/port_names.h"

SerialPortChannel::SerialPortChannel(QStringList devices)
    : devices_(std::move(devices))
{ }

SerialPortChannel::~SerialPortChannel()
{
    close();
}

QString SerialPortChannel::portName(int portNumber) const
{
    const QString device = serialDeviceName(devices_, portNumber);
    // Numbers outside the list still get a "COMn" label, though open refuses them.
    return device.isEmpty() ? QStringLiteral("COM%1").arg(portNumber) : device;
}

bool SerialPortChannel::open(int portNumber)
{
    close();
    const QString device = serialDeviceName(devices_, portNumber);
    return !device.isEmpty() && line_.open(device);
}

void SerialPortChannel::close()
{
    line_.close();
}

bool SerialPortChannel::send(const QByteArray &frame)
{
    return line_.write(frame);
}

QByteArray SerialPortChannel::receive(int maxBytes, int waitMs)
{
    return line_.read(maxBytes, waitMs);
}

PortCheck checkSerialPort(const QString &device)
{
    SerialLine line;
    if (line.open(device))
        return {};
    return {line.missing() ? PortCheck::Result::Missing : PortCheck::Result::Refused, line.errorText()};
}
