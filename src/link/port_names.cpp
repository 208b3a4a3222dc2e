/*
 * Builds the ordered device list that port numbers index, and maps a 1-based port number onto it.
 * Build the list once with serialDeviceList, then pass it to serialDeviceName for each lookup.
 */
#include "link/port_names.h"

#ifndef Q_OS_WIN
#include <QSerialPortInfo>

#include <algorithm>
#endif

QStringList serialDeviceList()
{
    QStringList devices;
#ifdef Q_OS_WIN
    for (int n = 1; n <= MaxPortNumber; ++n)
        devices.append(QStringLiteral("COM%1").arg(n));
#else
    const QByteArray fromEnv = qgetenv("VELNAR_SERIAL_PORTS");
    if (!fromEnv.isEmpty())
        return QString::fromLocal8Bit(fromEnv).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        devices.append(info.systemLocation());
    std::sort(devices.begin(), devices.end());
#endif
    return devices;
}

QString serialDeviceName(const QStringList &devices, int portNumber)
{
    // Numbers past 255 give an empty name even when the environment list is longer.
    if (portNumber < 1 || portNumber > qMin<qsizetype>(devices.size(), MaxPortNumber))
        return {};
    return devices.at(portNumber - 1);
}
