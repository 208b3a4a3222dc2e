#pragma once

// The object description: seven "key=value" lines in the image that name the
// protected object, the dialog's three modes, its typing limit and the
// window caption built from the object name.

#include "common/description_mode.h"
#include "common/user_message.h"
#include "model/configuration.h"
#include "model/configuration_image.h"

#include <QStringList>

QString descriptionDialogTitle(DescriptionMode mode);

// The values the dialog starts with: the image's lines in description mode
// when it is described (each value is the text after its line's first "="),
// seven empty values otherwise.
QStringList initialDescriptionValues(const ConfigurationImage &image, DescriptionMode mode);

// A stored line is key + "=" + value and may not exceed 64 bytes: a key is
// refused once the value's length plus its key's length exceeds 62.
// Backspace is always taken, and characters the code page cannot carry are
// refused, since they would reach the image as "?".
constexpr int DescriptionTypingLimit = 62;
bool acceptDescriptionKey(int row, const QString &value, QChar key);
// The same rule on the whole value as it would become (typing mid-text,
// pasting): characters the code page carries and no more than the key
// leaves of the 64 bytes. A change that shortens the value is always taken,
// so an over-long or odd value read from an image can still be cut down.
bool acceptDescriptionValue(int row, const QString &before, const QString &after);

// "ОК" in new and save modes needs an object name of at least four
// characters.
bool objectNameAccepted(const QStringList &values);
UserMessage objectNameMissingMessage();

// The main window's caption, before and after a configuration is loaded.
QString initialWindowCaption();
QString windowCaption(const QString &objectName);

// Copies the image's description area into the model's read-only copy.
void readDescriptionInto(const ConfigurationImage &image, ObjectDescription &description);

// The first description line holds an "=" (so the image names its object;
// otherwise the name is "Без имени" and no current file name is kept).
bool imageHasObjectName(const ConfigurationImage &image);
