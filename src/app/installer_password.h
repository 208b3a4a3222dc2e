#pragma once

// The panel's six-digit installer password, kept in three image bytes
// (3150..3152, two digits each as a number 0..99). The dialog "Пароль
// установщика" checks the old password and writes the new one straight into
// the image.

#include "common/user_message.h"
#include "model/configuration_image.h"

struct InstallerPasswordForm {
    QString oldPassword;  // "Старый пароль:"
    QString newPassword;  // "Новый пароль:"
    QString confirmation; // "Подтверждение пароля:"
};

struct InstallerPasswordResult {
    bool stored = false; // true: the dialog closes (and empties its fields)
    UserMessage message; // always shown, titled "Результат"
};

// The fields' whole-text rule (typing anywhere, pasting): digits only, at
// most six.
bool acceptInstallerPasswordText(const QString &text);

// "Запомнить": checks the three fields and stores the new password.
InstallerPasswordResult rememberInstallerPassword(ConfigurationImage &image, const InstallerPasswordForm &form);
