#pragma once

// The one place where a port number becomes a device name. Port n (from 1)
// is the n-th entry of the device list: "COM1".."COM255" on Windows;
// elsewhere the device paths of VELNAR_SERIAL_PORTS (separated by ':') when
// that variable is set, else the system's serial ports sorted by path.

#include <QString>
#include <QStringList>

constexpr int MaxPortNumber = 255;

QStringList serialDeviceList();
// The device of port n in devices; empty when there is no such port.
QString serialDeviceName(const QStringList &devices, int portNumber);
