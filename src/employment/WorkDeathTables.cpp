#include "WorkDeathTables.h"

namespace {
struct YearRow {
    const char16_t* item;
    WorkDeathYear figures;
};

constexpr YearRow kYears[] = {
    {u"2011年", {4495, 21810}},
    {u"2010年", {4201, 19109}},
    {u"2009年", {4037, 17175}},
};
} // namespace

QStringList WorkDeathYearItems()
{
    QStringList items;
    for (const YearRow& row : kYears)
        items << QString::fromUtf16(row.item);
    return items;
}

WorkDeathYear WorkDeathYearFor(const QString& item)
{
    for (const YearRow& row : kYears)
        if (item == QString::fromUtf16(row.item))
            return row.figures;
    return {0, 0};
}

QStringList SpouseCountItems()
{
    return {QStringLiteral("0"), QStringLiteral("1")};
}

QStringList SpouseLoneElderItems()
{
    return {QString::fromUtf16(kLoneElderYes), QStringLiteral("否")};
}

QStringList DependantCountItems()
{
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
}
