/*
 * Reads dates in a few typed forms into QDate, and prints dates in ISO form.
 */
#include "deadlines/DateText.h"

#include <QRegularExpression>

std::optional<QDate> ReadDate(const QString& text)
{
    QString normal = text.trimmed();
    for (QChar& c : normal) {
        // Full-width digits and separators as a Chinese input method types them.
        if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            c = QChar(u'0' + (c.unicode() - 0xFF10));
        else if (c == QChar(0xFF0D) || c == QChar(0xFF0F) || c == QChar(0xFF0E))
            c = QChar(c.unicode() - 0xFEE0);
    }
    // Separators may mix, so "2026-9/11" matches as well as "2026年9月11日"; the compact form needs
    // exactly eight digits.
    static const QRegularExpression separated(
        QStringLiteral("^(\\d{4})\\s*(?:[-/.]|年)\\s*(\\d{1,2})\\s*(?:[-/.]|月)\\s*(\\d{1,2})\\s*日?$"));
    static const QRegularExpression compact(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    QRegularExpressionMatch match = separated.match(normal);
    if (!match.hasMatch())
        match = compact.match(normal);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    // A matched but impossible date, such as 20261301, yields no date.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString DateText(const QDate& date)
{
    return date.toString(Qt::ISODate);
}
