#pragma once
// Helpers for the compensation screen tests: enter a scenario as a user
// would, compare the result fields, and the checks the death and disability
// screens share.
#include "common/ShowMessage.h"
#include "support/ScreenDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QVariantMap>
#include <memory>

namespace comp {

// Picks list items and types into fields; names of lists and fields alike.
inline void Enter(QWidget* screen, const QVariantMap& inputs)
{
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it) {
        if (screen->findChild<QComboBox*>(it.key()))
            driver::Choose(screen, it.key(), it.value().toString());
        else
            driver::Type(screen, it.key(), it.value().toString());
    }
}

// The fields whose text differs from the expected one, "name: got ≠ wanted".
inline QString Mismatches(QWidget* screen, const QVariantMap& expected)
{
    QStringList wrong;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QString got = driver::Text(screen, it.key());
        if (got != it.value().toString())
            wrong << QStringLiteral("%1: %2 ≠ %3").arg(it.key(), got, it.value().toString());
    }
    return wrong.join(QStringLiteral("; "));
}

inline QStringList Numbers(int from, int to)
{
    QStringList items;
    for (int n = from; from <= to ? n <= to : n >= to; n += from <= to ? 1 : -1)
        items << QString::number(n);
    return items;
}

// The captions of the panel's plain labels, to see which labels a screen has.
inline int LabelsWithText(QWidget* screen, const QString& caption)
{
    int count = 0;
    for (const QLabel* label : screen->findChildren<QLabel*>())
        count += label->text() == caption ? 1 : 0;
    return count;
}

// Every result field of a screen, to fill with a marker and see what a
// stopped calculation leaves alone.
inline QVariantMap Marked(const QStringList& fields, const QString& marker)
{
    QVariantMap map;
    for (const QString& name : fields)
        map.insert(name, marker);
    return map;
}

// What activation puts in the family and date lists.
inline QVariantMap ListPresets()
{
    return {{"夫妻或单亲", "夫妻"},   {"受害人生日年", "1988"}, {"受害人生日月", "8"}, {"受害人生日日", "8"},
            {"事故发生日年", "2011"}, {"事故发生日月", "11"},   {"事故发生日日", "11"}};
}

// The rows of CheckCompute: the screen, what is entered, the result fields
// expected and the plain messages shown.
inline void AddComputeColumns()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QVariantMap>("results");
    QTest::addColumn<QStringList>("messages");
}

// "计算" after entering the row's inputs.
inline void CheckCompute()
{
    QFETCH(QString, screen);
    QFETCH(QVariantMap, inputs);
    QFETCH(QVariantMap, results);
    QFETCH(QStringList, messages);
    MessageCapture capture;
    auto form = driver::OpenScreen(screen);
    Enter(form.get(), inputs);
    driver::Click(form.get(), QStringLiteral("计算按钮"));
    const QString wrong = Mismatches(form.get(), results);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(capture.messages(), messages);
    QCOMPARE(capture.icons(), QList<QMessageBox::Icon>(messages.size(), QMessageBox::NoIcon));
    // Compute leaves the inputs as they were.
    QCOMPARE(Mismatches(form.get(), inputs), QString());
}

// The rows of CheckEmptyDatePartStops: the screen, the date list left empty
// and the message that stops the calculation.
inline void AddEmptyDatePartColumns()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("message");
}

// A date list left empty stops "计算" with the row's message; the result
// fields keep what they showed.
inline void CheckEmptyDatePartStops(const QStringList& resultFields)
{
    QFETCH(QString, screen);
    QFETCH(QString, list);
    QFETCH(QString, message);
    MessageCapture capture;
    auto form = driver::OpenScreen(screen);
    const QVariantMap before = Marked(resultFields, QStringLiteral("旧"));
    Enter(form.get(), before);
    driver::Child<QComboBox>(form.get(), list)->setCurrentIndex(-1);
    driver::Click(form.get(), QStringLiteral("计算按钮"));
    QCOMPARE(capture.messages(), QStringList{message});
    QCOMPARE(capture.icons(), QList<QMessageBox::Icon>{QMessageBox::NoIcon});
    QCOMPARE(Mismatches(form.get(), before), QString());
}

// The family and date lists as activation fills them (today in 2013), and
// the items it picks.
inline void CheckActivatedLists(QWidget* w, const QVariantMap& presets)
{
    QCOMPARE(driver::Items(w, "夫妻或单亲"), (QStringList{"单亲", "夫妻"}));
    QCOMPARE(driver::Items(w, "受害人生日年"), Numbers(2013, 1920));
    QCOMPARE(driver::Items(w, "事故发生日年"), Numbers(2013, 2011));
    for (const char* month : {"受害人生日月", "事故发生日月"})
        QCOMPARE(driver::Items(w, month), Numbers(1, 12));
    for (const char* day : {"受害人生日日", "事故发生日日"})
        QCOMPARE(driver::Items(w, day), Numbers(1, 31));
    QCOMPARE(Mismatches(w, presets), QString());
}

// The rows of CheckPrintedLines: the screen, whether it computes first and
// the lines printed.
inline void AddPrintColumns()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("computed");
    QTest::addColumn<QStringList>("lines");
}

// The print screen's text, before computing or after computing `inputs`.
inline void CheckPrintedLines(const QVariantMap& inputs)
{
    QFETCH(QString, screen);
    QFETCH(bool, computed);
    QFETCH(QStringList, lines);
    auto form = driver::OpenScreen(screen);
    if (computed) {
        Enter(form.get(), inputs);
        driver::Click(form.get(), QStringLiteral("计算按钮"));
    }
    QCOMPARE(driver::PrintText(form.get()), lines.join("\r\n"));
}

// Computes `inputs` with the lists then changed to `listChoices`, prints:
// afterwards every list and field shows what was entered (not the presets
// the lists start with), the total stays and is not marked stale.
inline void CheckPrintingKeepsChoices(const QString& screen, const QVariantMap& inputs, const QVariantMap& listChoices,
                                      const QVariantMap& presets)
{
    auto form = driver::OpenScreen(screen);
    Enter(form.get(), inputs);
    Enter(form.get(), listChoices);
    driver::Click(form.get(), QStringLiteral("计算按钮"));
    const QString total = driver::Text(form.get(), "合计");
    QVariantMap entered = presets;
    for (const QString& list : presets.keys())
        entered.insert(list, driver::Text(form.get(), list));
    entered.insert(inputs);
    entered.insert(listChoices);
    driver::PrintText(form.get());

    QCOMPARE(Mismatches(form.get(), entered), QString());
    QVERIFY(!total.isEmpty());
    QCOMPARE(driver::Text(form.get(), "合计"), total);
    QVERIFY(driver::Text(form.get(), "重新计算提示").isEmpty());
}

} // namespace comp
