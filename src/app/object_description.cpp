/*
 * Pure helpers for the object-description dialog and the window caption: the dialog's title and
 * starting values, filters for each key press and each whole edit against the code page and the
 * per-row length, the object-name check before "ОК", and copying or probing the image's
 * description area. Nothing is kept between calls.
 */
#include "app/object_description.h"

#include "editors/key_filters.h"
#include "model/configuration.h"
#include "model/cp1251.h"

QString descriptionDialogTitle(DescriptionMode mode)
{
    // A value outside the three modes falls through the switch to an empty title.
    switch (mode) {
    case DescriptionMode::New:
        return QStringLiteral("Создание новой конфигурации");
    case DescriptionMode::Description:
        return QStringLiteral("ППКОП \"Велнар-А\"");
    case DescriptionMode::Save:
        return QStringLiteral("Запись конфигурации");
    }
    return {};
}

QStringList initialDescriptionValues(const ConfigurationImage &image, DescriptionMode mode)
{
    QStringList values;
    // Values come from the image only in description mode; new and save modes always start with
    // blank rows.
    const bool fromImage = mode == DescriptionMode::Description && image.isDescribed();
    for (int i = 0; i < ConfigurationImage::DescriptionLineCount; ++i) {
        QString value;
        if (fromImage) {
            const QString line = image.descriptionLine(i);
            const qsizetype eq = line.indexOf(u'=');
            // A line without "=" gives an empty value, and only the first "=" splits, so
            // "Адрес=ул. 1=2" yields "ул. 1=2".
            if (eq >= 0)
                value = line.mid(eq + 1);
        }
        values.append(value);
    }
    return values;
}

bool acceptDescriptionKey(int row, const QString &value, QChar key)
{
    // Backspace is checked before the row, so it is taken even for a row outside the key list.
    if (key == BackspaceKey)
        return true;
    const QStringList &keys = ConfigurationImage::descriptionKeys();
    if (row < 0 || row >= keys.size())
        return false;
    if (key.unicode() < 32 || cp1251Byte(key) < 0)
        return false;
    // With a 20-character key, a key press is taken while the value holds up to 42 characters, so
    // the value can reach 43.
    return value.size() + keys.at(row).size() <= DescriptionTypingLimit;
}

bool acceptDescriptionValue(int row, const QString &before, const QString &after)
{
    const QStringList &keys = ConfigurationImage::descriptionKeys();
    if (row < 0 || row >= keys.size())
        return false;
    if (after.size() < before.size())
        return true;
    for (QChar c : after)
        if (c.unicode() < 32 || cp1251Byte(c) < 0)
            return false;
    // A key is taken while value + key <= 62, so the value may grow to 63 - key.
    return after.size() + keys.at(row).size() <= DescriptionTypingLimit + 1;
}

bool objectNameAccepted(const QStringList &values)
{
    // The original rule: row 0 ("Наименование объекта=" + name) of at least 25 characters.
    return !values.isEmpty() && values.first().size() >= 4;
}

UserMessage objectNameMissingMessage()
{
    return infoMessage(QStringLiteral("Необходимо ввести: Наименование объекта"), QStringLiteral("Ошибка ввода..."));
}

QString initialWindowCaption()
{
    return QStringLiteral("Программа конфигурации ППКОП Велнар-А");
}

QString windowCaption(const QString &objectName)
{
    return initialWindowCaption() + QStringLiteral(" (Объект: ") + objectName + QLatin1Char(')');
}

void readDescriptionInto(const ConfigurationImage &image, ObjectDescription &description)
{
    description.Present = image.isDescribed();
    for (int i = 0; i < ConfigurationImage::DescriptionLineCount; ++i)
        description.Lines[size_t(i)] = image.descriptionLine(i);
}

bool imageHasObjectName(const ConfigurationImage &image)
{
    // Only the first description line's bytes are scanned, so an "=" in a later line does not
    // count.
    for (int i = 0; i < ConfigurationImage::DescriptionLineLength; ++i)
        if (image[ConfigurationImage::DescriptionOffset + i] == '=')
            return true;
    return false;
}
