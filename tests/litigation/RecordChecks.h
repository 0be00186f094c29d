#pragma once
// Checks a calculator's calculation record against the screen that computed
// it: the record must say what the fields say, to the digit.
#include "common/MoneyText.h"
#include "frame/ToolForm.h"
#include "law/LawLibrary.h"
#include "support/ScreenDriver.h"

#include <QCheckBox>
#include <QTest>
#include <memory>

namespace records {

// Puts "名称=值" into the screen: types into a field, picks in a list, ticks
// a check box ("是").
inline void Fill(QWidget* screen, const QStringList& settings)
{
    for (const QString& setting : settings) {
        const QString name = setting.section(QLatin1Char('='), 0, 0);
        const QString value = setting.section(QLatin1Char('='), 1);
        QWidget* control = driver::Child<QWidget>(screen, name);
        QVERIFY2(control, qPrintable(name));
        if (auto* box = qobject_cast<QCheckBox*>(control))
            box->setChecked(value == QStringLiteral("是"));
        else if (qobject_cast<QLineEdit*>(control))
            driver::Type(screen, name, value);
        else
            driver::Choose(screen, name, value);
    }
}

// Every text of the working, lines and table cells.
inline QString WorkingText(const calc::Record& record)
{
    QStringList texts;
    for (const calc::Step& step : record.steps) {
        texts << step.text;
        if (step.table) {
            texts << step.table->caption << step.table->header;
            for (const QStringList& row : step.table->rows)
                texts << row;
        }
    }
    return texts.join(QLatin1Char('\n'));
}

inline const calc::Item* ItemNamed(const QList<calc::Item>& items, const QString& label)
{
    for (const calc::Item& item : items)
        if (item.label == label)
            return &item;
    return nullptr;
}

struct Expected {
    QString title;
    QStringList inputs;   // controls whose text must be an input of the record
    QStringList results;  // result fields, in order
    QString totalField;   // the field the money total repeats; empty: no total
    QStringList figures;  // texts the working must name
    QStringList sources;  // texts the sources must name
    QStringList articles; // texts the citations of the articles must name
};

inline void CheckRecord(QWidget* screen, const Expected& expected)
{
    const calc::Record& record = static_cast<ToolForm*>(screen)->calculationRecord();
    QVERIFY(!record.empty());
    QCOMPARE(record.title, expected.title);
    for (const QString& name : expected.inputs) {
        const calc::Item* input = ItemNamed(record.inputs, name);
        QVERIFY2(input, qPrintable(name));
        QCOMPARE(input->value, driver::Text(screen, name));
        if (input->value.isEmpty())
            QCOMPARE(input->unit, QString());
    }
    QCOMPARE(record.results.size(), expected.results.size());
    for (const QString& name : expected.results) {
        const calc::Item* result = ItemNamed(record.results, name);
        QVERIFY2(result, qPrintable(name));
        QCOMPARE(result->value, driver::Text(screen, name));
        // A money figure carries its unit; a price in words ("每页300元") none.
        const bool figure = ReadYuan(result->value).fen.has_value();
        QCOMPARE(result->unit, figure ? QStringLiteral("元") : QString());
    }
    const QString totalText = expected.totalField.isEmpty() ? QString() : driver::Text(screen, expected.totalField);
    QCOMPARE(record.total.has_value(), !totalText.isEmpty());
    if (record.total)
        QCOMPARE(record.total->yuan, totalText);
    const QString working = WorkingText(record);
    for (const QString& figure : expected.figures)
        QVERIFY2(working.contains(figure), qPrintable(figure + QStringLiteral(" not in:\n") + working));
    const QString sources = record.sources.join(QLatin1Char('\n'));
    for (const QString& source : expected.sources)
        QVERIFY2(sources.contains(source), qPrintable(source + QStringLiteral(" not in:\n") + sources));
    QStringList citations;
    for (const law::ArticleRef& ref : record.articles) {
        const law::Article* article = law::Resolve(ref);
        QVERIFY2(article, qPrintable(law::RefCitation(ref)));
        citations << article->citation();
    }
    for (const QString& article : expected.articles)
        QVERIFY2(citations.join(QLatin1Char(' ')).contains(article), qPrintable(article));
}

// The columns of a table of screens to compute: the screen, the settings
// ("名称=值") and what its record must say (Expected, field by field).
inline void AddColumns()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("articles");
}

// Opens the row's screen, fills it in, computes and checks its record.
inline void ComputeAndCheckRow()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, settings);
    QFETCH(QString, title);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    QFETCH(QString, total);
    QFETCH(QStringList, figures);
    QFETCH(QStringList, sources);
    QFETCH(QStringList, articles);
    const std::unique_ptr<QWidget> form = driver::OpenScreen(screen);
    QVERIFY(form);
    Fill(form.get(), settings);
    driver::Click(form.get(), QStringLiteral("计算按钮"));
    CheckRecord(form.get(), {title, inputs, results, total, figures, sources, articles});
}

} // namespace records
