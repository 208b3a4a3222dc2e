#pragma once

// The data folder: "C:\Конфигуратор Велнар-А" on Windows, "~/Конфигуратор
// Велнар-А" elsewhere; the environment variable VELNAR_HOME replaces it.

#include <QByteArray>
#include <QString>

QString dataFolder();
QString configurationFolder(); // "Конфигурация"
QString eventLogFolder();      // "Журнал событий"
QString objectListPath();      // "Configurator.ini"
QString defaultImagePath();    // "Конфигурация/default.cnf"

// Creates the folder, its two subfolders, an object list and default.cnf
// (from the embedded factory image) where missing; existing files are never
// touched. False with a message when something could not be created.
bool ensureDataFolder(QString *error = nullptr);

// The factory default image built into the program (8192 bytes).
QByteArray embeddedDefaultImage();
