/*
 * Classifies an image read from the memory module and words the warning asked before an image
 * without a configuration is used. The all-0xFF test comes before the all-0x00 test, and only an
 * image that is neither is checked for the description key at the description offset. The question
 * is then built from that class.
 */
#include "app/module_image_content.h"

#include "model/cp1251.h"

#include <algorithm>

namespace {

bool everyByteIs(const ConfigurationImage &image, quint8 value)
{
    // all_of stops at the first byte that differs, so a real configuration fails fast.
    return std::all_of(image.data(), image.data() + image.size(), [value](quint8 b) { return b == value; });
}

bool startsWithNameKey(const ConfigurationImage &image)
{
    // Only the description dialog writes this line, always key first; the
    // single marker byte alone is too easily matched by program code.
    static const QByteArray key = toCp1251(ConfigurationImage::descriptionKeys().first() + QLatin1Char('='));
    const auto *line = reinterpret_cast<const char *>(image.data() + ConfigurationImage::DescriptionOffset);
    // fromRawData wraps the image bytes without copying; exactly key.size() bytes from the
    // description offset are compared.
    return QByteArray::fromRawData(line, key.size()) == key;
}

} // namespace

ModuleImageContent moduleImageContent(const ConfigurationImage &image)
{
    if (everyByteIs(image, 0xFF))
        return ModuleImageContent::Erased;
    if (everyByteIs(image, 0x00))
        return ModuleImageContent::Blank;
    return startsWithNameKey(image) ? ModuleImageContent::Configuration : ModuleImageContent::NoDescription;
}

std::optional<UserMessage> noConfigurationQuestion(ModuleImageContent content, bool intoFile)
{
    QString what;
    switch (content) {
    case ModuleImageContent::Configuration:
        return std::nullopt;
    case ModuleImageContent::Erased:
        what = QStringLiteral("МППЗУ стёрто (все байты 0xFF)");
        break;
    case ModuleImageContent::Blank:
        what = QStringLiteral("МППЗУ не записано (все байты 0x00)");
        break;
    case ModuleImageContent::NoDescription:
        what = QStringLiteral("В считанных данных нет описания объекта (возможно, в МППЗУ записан код программы)");
        break;
    }
    // intoFile changes only the closing question; the reason before it stays the same.
    const QString consequence = intoFile ? QStringLiteral("Всё равно сохранить считанные данные в файл?")
                                         : QStringLiteral("Всё равно заменить ими данные в компьютере?");
    // Reason, fixed sentence, then question, e.g. "МППЗУ стёрто (все байты 0xFF): МППЗУ не
    // содержит конфигурации. Всё равно заменить ими данные в компьютере?".
    return question(what + QStringLiteral(": МППЗУ не содержит конфигурации. ") + consequence,
                    QStringLiteral("Предупреждение"));
}
