/*
 * Reads number cells exactly, turns year and date keys into one key text, builds column
 * definitions and hashes a definition's shape. CheckNumberCell matches a trimmed cell against a
 * plain-number pattern, drops padding zeros, checks places, sign and digit count, then builds a
 * Decimal in units of 10^-decimals and compares it with the rule's min and max. CheckKeyCell trims
 * the cell, reports a blank one by key kind, and passes year and date keys to helpers that return
 * normalised text. QuotedCell shortens and flattens a cell before any message quotes it.
 */
#include "datafiles/DataFileDefinition.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <cmath>

namespace {
// 10^n for the few decimals a column has (at most 18 fit a qint64).
qint64 PowerOfTen(int n)
{
    // Multiplies n times, so n of 0 gives 1; the product fits a qint64 only up to n = 18.
    qint64 power = 1;
    for (int i = 0; i < n; ++i)
        power *= 10;
    return power;
}

QString RangeText(const NumberRule& rule)
{
    // Both ends are printed through Decimal::text, so a rule {2, 0, 10000} shows as "0至100".
    return QStringLiteral("%1至%2").arg(Decimal{rule.min, rule.decimals}.text(),
                                        Decimal{rule.max, rule.decimals}.text());
}

// Digits, an optional point and digits, an optional minus sign before them.
const QRegularExpression& PlainNumber()
{
    // Group 1 is the sign, 2 the whole digits, 3 the fraction; both digit groups may be empty, so
    // "", "-" and "." also match and the caller must refuse them.
    static const QRegularExpression pattern(QStringLiteral("^(-?)([0-9]*)(?:\\.([0-9]*))?$"));
    return pattern;
}
} // namespace

double Decimal::toDouble() const
{
    // The division is binary, so the result is near but not always exactly the decimal: units 435
    // with 2 decimals gives about 4.35.
    return double(units) / double(PowerOfTen(decimals));
}

QString Decimal::text() const
{
    const qint64 power = PowerOfTen(decimals);
    const bool negative = units < 0;
    // The magnitude as unsigned, so the smallest qint64 does not overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    QString text = QString::number(magnitude / quint64(power));
    if (decimals > 0) {
        // rightJustified restores the leading zeros the remainder loses: units 5 with two decimals
        // gives "05", so the text is "0.05" and not "0.5".
        QString fraction = QString::number(magnitude % quint64(power)).rightJustified(decimals, QLatin1Char('0'));
        // Trailing zeros go, and an all-zero fraction drops the point too: 450 with two decimals
        // gives "4.5", 400 gives "4".
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        if (!fraction.isEmpty())
            text += QLatin1Char('.') + fraction;
    }
    return negative && magnitude != 0 ? QLatin1Char('-') + text : text;
}

NumberCheck CheckNumberCell(const NumberRule& rule, const QString& cell)
{
    // Trimming first accepts blanks around the number and makes a cell of blanks count as missing.
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return {std::nullopt, QStringLiteral("缺少%1").arg(rule.noun)};
    const QString quoted = QStringLiteral("“%1”").arg(QuotedCell(text));
    const QRegularExpressionMatch match = PlainNumber().match(text);
    // A match with no digits at all ("-", ".", "-.") is treated as not a number too.
    if (!match.hasMatch() || (match.capturedLength(2) == 0 && match.capturedLength(3) == 0)) {
        // A number in exponent form ("1e39", as Excel shows large ones) is
        // told apart, so the user sees what is wrong with it.
        bool isNumber = false;
        const double value = text.toDouble(&isNumber);
        // Only a finite, non-negative value above max gets the range message: "1e39" under {2, 0,
        // 10000} compares 1e39 > 100; "1e-3" or "abc" get the not-a-number message.
        if (isNumber && std::isfinite(value) && value >= 0 && value > Decimal{rule.max, rule.decimals}.toDouble())
            return {std::nullopt, QStringLiteral("%1超出允许的范围（%2）").arg(quoted, RangeText(rule))};
        return {std::nullopt, QStringLiteral("%1不是数字").arg(quoted)};
    }
    const bool negative = !match.captured(1).isEmpty();
    QString whole = match.captured(2);
    QString fraction = match.captured(3);
    // One digit is kept, so "007" becomes "7" and "000" becomes "0"; padding then does not count
    // toward the digit limit below.
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    // Zeros after the last significant place are dropped before counting, so "4.350" passes a
    // two-decimal rule and "3.0" an integer rule.
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (fraction.size() > rule.decimals)
        return {std::nullopt, rule.decimals == 0 ? QStringLiteral("%1应为整数").arg(quoted)
                                                 : QStringLiteral("%1最多%2位小数").arg(quoted).arg(rule.decimals)};
    // A minus on zero ("-0", "-0.00") is let through a rule with min >= 0.
    if (negative && rule.min >= 0 && (whole.toLongLong() != 0 || !fraction.isEmpty()))
        return {std::nullopt, QStringLiteral("%1不能为负数").arg(rule.noun)};
    // More digits than a qint64 holds is beyond any rule's range.
    if (whole.size() + rule.decimals > 18)
        return {std::nullopt, QStringLiteral("%1超出允许的范围（%2）").arg(quoted, RangeText(rule))};
    // The fraction is never longer than decimals here, so the exponent is not negative: "4.3" with
    // 2 decimals gives 4 × 100 + 3 × 10 = 430 units.
    const qint64 magnitude =
        whole.toLongLong() * PowerOfTen(rule.decimals) +
        (fraction.isEmpty() ? 0 : fraction.toLongLong() * PowerOfTen(rule.decimals - int(fraction.size())));
    const Decimal value{negative ? -magnitude : magnitude, rule.decimals};
    // Compared in units: under {2, 0, 10000}, "100.01" is 10001 and out of range.
    if (value.units < rule.min || value.units > rule.max)
        return {std::nullopt, QStringLiteral("%1超出允许的范围（%2）").arg(quoted, RangeText(rule))};
    return {value, QString()};
}

DataColumn DataColumn::numberColumn(const QString& name, const NumberRule& rule)
{
    DataColumn column;
    column.name = name;
    column.kind = ColumnKind::Number;
    column.number = rule;
    return column;
}

// A number column whose blank cells are accepted; everything else as numberColumn.
DataColumn DataColumn::optionalNumberColumn(const QString& name, const NumberRule& rule)
{
    DataColumn column = numberColumn(name, rule);
    column.blankAllowed = true;
    return column;
}

DataColumn DataColumn::textColumn(const QString& name, bool blankAllowed)
{
    DataColumn column;
    column.name = name;
    column.kind = ColumnKind::Text;
    column.blankAllowed = blankAllowed;
    return column;
}

// Choice columns keep blankAllowed false, so a blank cell is refused.
DataColumn DataColumn::choiceColumn(const QString& name, const QStringList& choices)
{
    DataColumn column;
    column.name = name;
    column.kind = ColumnKind::Choice;
    column.choices = choices;
    return column;
}

int DataFileDefinition::columnIndex(const QString& name) const
{
    // The first column with that name wins.
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).name == name)
            return i;
    return -1;
}

QByteArray DataFileDefinition::signature() const
{
    // Every field that affects reading goes into the text, parts joined by NUL and choices by char
    // 1; the SHA-1 of its UTF-8 is part of ReadDataFile's cache key.
    QStringList parts{folder, fileName, keyColumn, QString::number(int(keyKind))};
    for (const DataColumn& column : columns)
        parts << column.name << QString::number(int(column.kind)) << QString::number(column.number.decimals)
              << QString::number(column.number.min) << QString::number(column.number.max) << column.number.noun
              << column.choices.join(QChar(1)) << QString::number(column.blankAllowed)
              << QString::number(column.mayBeAbsent);
    return QCryptographicHash::hash(parts.join(QChar(0)).toUtf8(), QCryptographicHash::Sha1);
}

namespace {
QString YearRangeProblem(const QString& cell)
{
    return QStringLiteral("“%1”不在%2至%3年之间").arg(QuotedCell(cell)).arg(kFirstDataYear).arg(kLastDataYear);
}

KeyCheck YearKey(const QString& cell)
{
    // The trailing 年 is dropped before the four-digit test, so "2013年" gives "2013"; "13" and
    // "02013" fail.
    QString text = cell;
    if (text.endsWith(QStringLiteral("年")))
        text.chop(1);
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    if (!fourDigits.match(text).hasMatch())
        return {QString(), QStringLiteral("“%1”不是四位数的年份").arg(QuotedCell(cell))};
    const int year = text.toInt();
    if (year < kFirstDataYear || year > kLastDataYear)
        return {QString(), YearRangeProblem(cell)};
    return {text, QString()};
}

KeyCheck DateKey(const QString& cell)
{
    // Accepts - or / (even mixed) and one- or two-digit month and day.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{4})[-/]([0-9]{1,2})[-/]([0-9]{1,2})$"));
    const QRegularExpressionMatch match = pattern.match(cell);
    const QString bad = QStringLiteral("“%1”不是日期（应写成2019-08-20）").arg(QuotedCell(cell));
    if (!match.hasMatch())
        return {QString(), bad};
    // QDate rejects impossible days such as 2019-02-30, which get the invalid-date message rather
    // than the format one.
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!date.isValid())
        return {QString(), QStringLiteral("“%1”不是有效的日期").arg(QuotedCell(cell))};
    if (date.year() < kFirstDataYear || date.year() > kLastDataYear)
        return {QString(), YearRangeProblem(cell)};
    // Always zero-padded, so "2019/8/20" and "2019-08-20" name the same row.
    return {date.toString(QStringLiteral("yyyy-MM-dd")), QString()};
}
} // namespace

KeyCheck CheckKeyCell(const DataFileDefinition& definition, const QString& cell)
{
    // An empty key in the result means refused; a Text key is returned trimmed, with no further
    // check.
    const QString text = cell.trimmed();
    if (text.isEmpty()) {
        switch (definition.keyKind) {
        case KeyKind::Year:
            return {QString(), QStringLiteral("缺少年份")};
        case KeyKind::Date:
            return {QString(), QStringLiteral("缺少日期")};
        case KeyKind::Text:
            break;
        }
        return {QString(), QStringLiteral("缺少%1").arg(definition.keyColumn)};
    }
    switch (definition.keyKind) {
    case KeyKind::Year:
        return YearKey(text);
    case KeyKind::Date:
        return DateKey(text);
    case KeyKind::Text:
        break;
    }
    return {text, QString()};
}

QString QuotedCell(const QString& cell)
{
    QString text = cell.trimmed();
    // Length is counted in UTF-16 units; a 50-unit cell keeps its first 40 and gets "…".
    const bool cut = text.size() > kQuotedCellMaxChars;
    if (cut)
        text.truncate(kQuotedCellMaxChars);
    // A cut through a surrogate pair leaves no half character behind.
    if (cut && !text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    // Tabs and line breaks become spaces so a message stays on one line.
    for (QChar& c : text)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return cut ? text + QStringLiteral("…") : text;
}
