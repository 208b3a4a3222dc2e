#include "common/visible_text.h"

QString visibleText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (QChar c : text) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            shown += c.unicode() < 0x100
                         ? QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0')
                         : QStringLiteral("\\u{") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0')
                               + u'}';
            break;
        default:
            shown += c;
        }
    }
    return shown;
}
