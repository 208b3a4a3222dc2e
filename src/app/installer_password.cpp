#include "app/installer_password.h"

namespace {

bool isSixDigits(const QString &text)
{
    if (text.size() != 6)
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

InstallerPasswordResult result(bool stored, const char16_t *text)
{
    return {stored, infoMessage(QString::fromUtf16(text), QStringLiteral("Результат"))};
}

} // namespace

bool acceptInstallerPasswordText(const QString &text)
{
    if (text.size() > 6)
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString storedInstallerPasswordText(const ConfigurationImage &image)
{
    QString text;
    for (int i = 0; i < 3; ++i) {
        const int byte = image[ConfigurationImage::InstallerPasswordOffset + i];
        text += QString::number(byte).rightJustified(2, u'0');
    }
    return text;
}

InstallerPasswordResult rememberInstallerPassword(ConfigurationImage &image, const InstallerPasswordForm &form)
{
    // The fields take digits only; pasted text that is not six digits is
    // refused the same way rather than stored as garbage.
    if (!isSixDigits(form.oldPassword) || !isSixDigits(form.newPassword) || !isSixDigits(form.confirmation))
        return result(false, u"Необходимо вводить данные во всех полях...");

    QString stored = storedInstallerPasswordText(image);
    if (stored.size() > 6) // an erased or never-set image accepts any old password
        stored = form.oldPassword;
    if (form.oldPassword != stored)
        return result(false, u"Не верный пароль установщика...");
    if (form.newPassword != form.confirmation)
        return result(false, u"Не совподает \"Новый пароль\" с \"Подтверждением\"...");

    for (int i = 0; i < 3; ++i)
        image[ConfigurationImage::InstallerPasswordOffset + i] = quint8(form.newPassword.mid(2 * i, 2).toInt());
    return result(true, u"Новый пароль сохранен.");
}
