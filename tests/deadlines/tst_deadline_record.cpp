// The deadline and date-span records built in the core: where a listed day's
// arrangement comes from, a year whose rows come from two places, and the
// working of a span adding up for short and very long spans.
#include "deadlines/DeadlineRecord.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

namespace {
// This path is never opened; it is only the text that origin strings and records are expected to
// show.
const QString kUserFile = QStringLiteral("/home/律师/标准数据/法定节假日.csv");

QDate Day(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// Finds a rule by comparing raw C strings with qstrcmp.
const DeadlineRule& Rule(const char* name)
{
    const auto& rules = DeadlineRules();
    return *std::find_if(rules.cbegin(), rules.cend(),
                         [&](const DeadlineRule& rule) { return qstrcmp(rule.name, name) == 0; });
}

// Flattens every table row of every step, joining cells with '|', so one row can be compared as
// one string.
QStringList TableRows(const calc::Record& record)
{
    QStringList rows;
    for (const calc::Step& step : record.steps)
        if (step.table)
            for (const QStringList& row : step.table->rows)
                rows << row.join(u'|');
    return rows;
}

// The whole numbers of the working's line that begins with `start`.
QList<qint64> FiguresOf(const calc::Record& record, const QString& start)
{
    QList<qint64> figures;
    for (const calc::Step& step : record.steps)
        if (step.text.startsWith(start)) {
            // The lookahead keeps only integers followed by 天, and the optional sign keeps
            // negative day counts. The regex is static, so it is compiled once.
            static const QRegularExpression number(QStringLiteral("-?\\d+(?=天)"));
            for (const QRegularExpressionMatch& match : number.globalMatch(step.text))
                figures << match.captured().toLongLong();
        }
    return figures;
}
} // namespace

class DeadlineRecordTest : public QObject {
    Q_OBJECT
private slots:
    void holidayOrigin_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("origin");
        QTest::newRow("built in, with its notice")
            << Day("2026-10-01") << int(HolidaySource::BuiltIn) << "程序内置数据（国务院办公厅国办发明电〔2025〕7号）";
        QTest::newRow("built in, a year without a notice listed")
            << Day("2019-10-01") << int(HolidaySource::BuiltIn) << "程序内置数据";
        QTest::newRow("the user's own file") << Day("2027-10-01") << int(HolidaySource::UserFile)
                                             << "用户录入，标准数据文件 " + QDir::toNativeSeparators(kUserFile);
        QTest::newRow("the firm's file beside the program")
            << Day("2027-10-01") << int(HolidaySource::BesideProgram)
            << "事务所标准数据文件 " + QDir::toNativeSeparators(kUserFile);
    }
    void holidayOrigin()
    {
        QFETCH(QDate, date);
        QFETCH(int, source);
        QFETCH(QString, origin);
        // Built-in days carry an empty file path; the other sources carry the user's file path,
        // which the origin text must show.
        const HolidayDay day{date, DayArrangement::Rest, QStringLiteral("国庆节"), static_cast<HolidaySource>(source),
                             source == int(HolidaySource::BuiltIn) ? QString() : kUserFile};
        QCOMPARE(HolidayOrigin(day), origin);
    }

    // A firm corrects one day of a built-in year: the day passed over names
    // the firm's file, and the year's arrangement names both.
    void aDayCorrectedByTheFirm()
    {
        HolidayCalendar calendar = BuiltInHolidayCalendar();
        // Marks Monday 09-28 as a rest day from the user's file, on top of the built-in Mid-Autumn
        // weekend. 09-11 plus 15 days is Saturday 09-26, and 26, 27 and 28 are now all rest days,
        // so the end becomes 09-29.
        calendar.add(
            {Day("2026-09-28"), DayArrangement::Rest, QStringLiteral("中秋节"), HolidaySource::UserFile, kUserFile});
        const DeadlineRule& rule = Rule("民事判决上诉期");
        const DeadlineInput input{Day("2026-09-11"), rule.length, rule.unit, true, false};
        const DeadlineResult result = ComputeDeadline(input, rule, calendar);
        const calc::Record record = DeadlineRecord({}, rule, input, result, calendar, Day("2026-09-12"));
        const QString builtIn = QStringLiteral("程序内置数据（国务院办公厅国办发明电〔2025〕7号）");
        const QString user = "用户录入，标准数据文件 " + QDir::toNativeSeparators(kUserFile);
        QCOMPARE(TableRows(record),
                 (QStringList{"2026-09-26|周六|中秋节休息|" + builtIn, "2026-09-27|周日|中秋节休息|" + builtIn,
                              "2026-09-28|周一|中秋节休息|" + user}));
        // The whole year gets one source line naming both origins, because its days now come from
        // two places.
        QCOMPARE(record.sources, QStringList{"2026年法定节假日安排（" + builtIn + "；" + user + "）"});
        QCOMPARE(record.results.at(2).value, QString("2026-09-29"));
        QVERIFY(!record.total);
    }

    void spanWorkingAddsUp_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::newRow("one day") << Day("2026-10-01") << Day("2026-10-01");
        QTest::newRow("the whole of 2026") << Day("2026-01-01") << Day("2026-12-31");
        // A span of about a century, given backwards, checks that signs and large counts still add
        // up.
        QTest::newRow("a century, backwards") << Day("2026-12-31") << Day("1927-01-01");
    }
    void spanWorkingAddsUp()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        const HolidayCalendar calendar = BuiltInHolidayCalendar();
        const DateSpanResult result = ComputeDateSpan(start, end, calendar);
        const calc::Record record = DateSpanRecord({}, start, end, result, calendar);
        // The rest-day line must hold four day figures, where the first minus the second plus the
        // third gives the fourth, and the fourth equals restDays.
        const QList<qint64> rest = FiguresOf(record, QStringLiteral("休息日天数 ="));
        QCOMPARE(rest.size(), 4);
        QCOMPARE(rest.at(0) - rest.at(1) + rest.at(2), rest.at(3));
        QCOMPARE(rest.at(3), result.restDays);
        const QList<qint64> working = FiguresOf(record, QStringLiteral("工作日天数 ="));
        // The working line shows the inclusive day count, then the rest days taken from it, then
        // the working days left.
        QCOMPARE(working, (QList<qint64>{std::abs(result.daysApart) + 1, result.restDays, result.workingDays}));
        QCOMPARE(FiguresOf(record, QStringLiteral("相隔天数 =")), QList<qint64>{result.daysApart});
        // Every listed day in the span is in the table, once.
        qint64 listed = 0;
        // Walks the span from the earlier date whatever the order given, counting each day the
        // calendar lists; the table must have exactly that many rows.
        for (QDate day = std::min(start, end); day <= std::max(start, end); day = day.addDays(1))
            listed += calendar.listed(day) ? 1 : 0;
        QCOMPARE(TableRows(record).size(), listed);
    }
};

QTEST_MAIN(DeadlineRecordTest)
#include "tst_deadline_record.moc"
