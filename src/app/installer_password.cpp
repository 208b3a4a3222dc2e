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

InstallerPasswordResult rememberInstallerPassword(ConfigurationImage &image, const InstallerPasswordForm &form)
{
    // The fields take digits only; pasted text that is not six digits is
    // refused the same way rather than stored as garbage.
    if (!isSixDigits(form.oldPassword) || !isSixDigits(form.newPassword) || !isSixDigits(form.confirmation))
        return result(false, u"Необходимо вводить данные во всех полях...");

    // The image's own reader and writer of the three bytes, as the decoder
    // and the factory image use them. A byte above 99 (an erased or never-set
    // image) reads as no password, and then any old password is accepted.
    QString stored = image.installerPassword();
    if (stored.isEmpty())
        stored = form.oldPassword;
    if (form.oldPassword != stored)
        return result(false, u"Не верный пароль установщика...");
    if (form.newPassword != form.confirmation)
        return result(false, u"Не совподает \"Новый пароль\" с \"Подтверждением\"...");

    image.setInstallerPassword(form.newPassword);
    return result(true, u"Новый пароль сохранен.");
}
