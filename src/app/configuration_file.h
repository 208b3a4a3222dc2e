#pragma once

// Reading a .cnf file as the configurator opens one.

#include "common/input_file.h"
#include "common/user_message.h"
#include "model/configuration_image.h"

#include <QString>

struct LoadResult {
    bool ok = false;
    UserMessages messages;
    // How the file itself fared: not found, not a regular file, unreadable,
    // or opened with its size. The window shows messages; the command line
    // warns and refuses from this.
    InputFileCheck input;

    // Opened, but not 8192 bytes: the window lays it over the factory image.
    bool wrongSize() const { return input.ok() && input.size != ConfigurationImage::Size; }
};

// A file of another size than 8192 bytes first gets the factory default
// image (default.cnf of the data folder, or the built-in one when that is
// missing or damaged) beneath it; at most 8192 bytes of the file are read.
// Everything is read into a scratch image that replaces the image only when
// the read completed, so a failed read leaves it as it was. A FIFO or a
// device is refused before it is opened.
LoadResult loadConfigurationFile(const QString &path, ConfigurationImage &image);

// The message of a .cnf file that could not be opened: notFoundText when it
// is missing, what is wrong with it otherwise; titled "Ошибка чтения...".
UserMessage configurationOpenFailedMessage(const InputFileCheck &input,
                                           const QString &notFoundText
                                           = QStringLiteral("Файл конфигурации не найден !!!"));
