#pragma once
// Checks a calculator's calculation record against what its screen shows:
// every result field is a result with its text and unit, every input entered
// is an input, the total is its field, the steps and sources name the figures,
// the articles are quoted by the program.
#include "frame/ToolForm.h"
#include "law/LawLibrary.h"
#include "support/ScreenDriver.h"

#include <QLineEdit>

#include <QTest>

#include <algorithm>

namespace records {

inline const calc::Record& RecordOf(QWidget* screen)
{
    static const calc::Record none;
    const auto* form = qobject_cast<ToolForm*>(screen);
    return form ? form->calculationRecord() : none;
}

// The result fields of a calculator: the named text fields of the panel's
// right half, where every calculator puts its results.
inline QStringList ResultFields(QWidget* screen)
{
    const auto* form = qobject_cast<ToolForm*>(screen);
    QStringList names;
    if (!form)
        return names;
    for (const QLineEdit* field : form->panel()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (!field->objectName().isEmpty() && field->x() > form->panel()->width() / 2)
            names << field->objectName();
    return names;
}

// Every step's text and table cells, one per line, to look figures up in.
inline QString StepsText(const calc::Record& record)
{
    QStringList lines;
    for (const calc::Step& step : record.steps) {
        lines << step.text;
        if (step.table) {
            lines << step.table->header.join(u'|');
            for (const QStringList& row : step.table->rows)
                lines << row.join(u'|');
        }
    }
    return lines.join(u'\n');
}

// The problems found, one per line; empty when the record agrees.
inline QString Disagreements(QWidget* screen, const QString& unit, const QString& totalField,
                             const QStringList& enteredNames)
{
    const calc::Record& record = RecordOf(screen);
    QStringList wrong;
    if (record.empty() || record.title.isEmpty())
        return QStringLiteral("no record");
    const QStringList resultFields = ResultFields(screen);
    if (resultFields.size() < 3)
        wrong << QStringLiteral("result fields not found: %1").arg(resultFields.join(u' '));
    for (const QString& name : resultFields) {
        const QString shown = driver::Text(screen, name);
        const bool found = std::any_of(record.results.cbegin(), record.results.cend(), [&](const calc::Item& item) {
            return item.label == name && item.value == shown && item.unit == unit;
        });
        if (!found)
            wrong << QStringLiteral("result %1 = %2%3 missing").arg(name, shown, unit);
    }
    for (const QString& name : enteredNames) {
        const QString shown = driver::Text(screen, name);
        const bool found = std::any_of(record.inputs.cbegin(), record.inputs.cend(),
                                       [&](const calc::Item& item) { return item.value.contains(shown); });
        if (!found)
            wrong << QStringLiteral("input %1 = %2 missing").arg(name, shown);
    }
    if (!totalField.isEmpty() && (!record.total || record.total->yuan != driver::Text(screen, totalField)))
        wrong << QStringLiteral("total is not %1").arg(driver::Text(screen, totalField));
    if (record.articles.isEmpty())
        wrong << QStringLiteral("no article");
    for (const law::ArticleRef& ref : record.articles)
        if (!law::Resolve(ref))
            wrong << QStringLiteral("article %1 does not resolve").arg(law::RefCitation(ref));
    return wrong.join(u'\n');
}

// The expected pieces that no text of `texts` contains.
inline QStringList Missing(const QStringList& pieces, const QString& texts)
{
    QStringList missing;
    for (const QString& piece : pieces)
        if (!texts.contains(piece))
            missing << piece;
    return missing;
}

} // namespace records
