#include "link/serial_port_channel.h"

#include "link/port_names.h"

#include <QSerialPort>
#include <QThread>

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
    if (device.isEmpty())
        return false;
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(device);
    // Set before opening, the line settings are applied once by open().
    port->setBaudRate(QSerialPort::Baud57600);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    if (!port->open(QIODevice::ReadWrite))
        return false;
    if (port->baudRate() != QSerialPort::Baud57600) {
        port->close();
        return false;
    }
    port->clear(QSerialPort::AllDirections);
    m_port = std::move(port);
    return true;
}

void SerialPortChannel::close()
{
    if (m_port) {
        m_port->close();
        m_port.reset();
    }
}

bool SerialPortChannel::send(const QByteArray &frame)
{
    if (!m_port)
        return false;
    m_port->clearError(); // judge this write alone
    if (m_port->write(frame) != frame.size())
        return false;
    // Not finishing within the wait is no fault (a slow line); a device
    // error on the way out is.
    if (!m_port->waitForBytesWritten(50)) {
        const QSerialPort::SerialPortError error = m_port->error();
        if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError)
            return false;
        m_port->clearError();
    }
    return true;
}

QByteArray SerialPortChannel::receive(int maxBytes, int waitMs)
{
    if (!m_port) {
        if (waitMs > 0)
            QThread::msleep(ulong(waitMs));
        return {};
    }
    if (m_port->bytesAvailable() == 0) {
        const bool arrived = m_port->waitForReadyRead(qMax(0, waitMs));
        // A vanished device fails at once; sleep out the wait so callers
        // polling towards a deadline do not spin.
        if (!arrived && m_port->error() != QSerialPort::NoError
            && m_port->error() != QSerialPort::TimeoutError && waitMs > 0) {
            m_port->clearError();
            QThread::msleep(ulong(waitMs));
        }
    }
    return m_port->read(maxBytes);
}
