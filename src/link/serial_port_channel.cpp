#include "link/serial_port_channel.h"

#include "link/port_names.h"

SerialPortChannel::SerialPortChannel(QStringList devices) : m_devices(std::move(devices)) {}

SerialPortChannel::~SerialPortChannel()
{
    close();
}

QString SerialPortChannel::portName(int portNumber) const
{
    const QString device = serialDeviceName(m_devices, portNumber);
    return device.isEmpty() ? QStringLiteral("COM%1").arg(portNumber) : device;
}

bool SerialPortChannel::open(int portNumber)
{
    close();
    const QString device = serialDeviceName(m_devices, portNumber);
    return !device.isEmpty() && m_line.open(device);
}

void SerialPortChannel::close()
{
    m_line.close();
}

bool SerialPortChannel::send(const QByteArray &frame)
{
    return m_line.write(frame);
}

QByteArray SerialPortChannel::receive(int maxBytes, int waitMs)
{
    return m_line.read(maxBytes, waitMs);
}

PortCheck checkSerialPort(const QString &device)
{
    SerialLine line;
    if (line.open(device))
        return {};
    return {line.missing() ? PortCheck::Result::Missing : PortCheck::Result::Refused, line.errorText()};
}
