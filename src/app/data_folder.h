#pragma once

// The data folder: "C:\Конфигуратор Велнар-А" on Windows, "~/Конфигуратор
// Велнар-А" elsewhere; the environment variable VELNAR_HOME replaces it.

#include "model/configuration_image.h"

#include <QByteArray>
#include <QString>

QString dataFolder();
QString configurationFolder(); // "Конфигурация"
QString eventLogFolder();      // "Журнал событий"
QString objectListPath();      // "Configurator.ini"
QString defaultImagePath();    // "Конфигурация/default.cnf"

// Creates the folder, its two subfolders, an object list and default.cnf
// (from the embedded factory image) where missing; existing files are never
// touched, not even one another program creates meanwhile. False with a
// message when something could not be created.
bool ensureDataFolder(QString *error = nullptr);

// The factory default image built into the program (8192 bytes).
QByteArray embeddedDefaultImage();

// The factory default image as a new configuration and a .cnf file of the
// wrong size start from it: default.cnf of the data folder when that is a
// readable file of exactly 8192 bytes, the built-in image otherwise (never
// a half-read or all-zero one).
struct DefaultImage {
    enum State {
        Read,    // default.cnf, read whole
        Missing, // no default.cnf: the built-in image
        Damaged, // default.cnf can't be read or has another size: the built-in image
    };
    State state = Missing;
    ConfigurationImage image;
    QString problem; // what is wrong with default.cnf, naming it; empty when Read
};
DefaultImage readDefaultImage();
