// Standards files: how they are decoded and read, which row wins, what is
// reported, and how the user's own row is written.
#include "compensation/CompStandards.h"
#include "employment/WorkDeathTables.h"
#include "standards/StandardsCsv.h"
#include "standards/StandardsTable.h"
#include "support/StandardsFolders.h"

#include <QStringEncoder>
#include <QTest>

using standards::Folder;
using standards::kCompHeader;
using standards::TestFolders;

namespace {
// The compensation standards file name, the same in every folder; the tests write files under it
// so that LoadCompStandards reads them.
const QString kCompFile = QStringLiteral("人身损害赔偿标准.csv");
const QString kWorkFile = QStringLiteral("工亡补助标准.csv");

// Encodes text as GB18030 bytes so that the reader and the saver can be given a file that is not
// UTF-8.
QByteArray Gb18030(const QString& text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

// Flattens each problem into "line|column|what" so that a whole list compares in one QCOMPARE; the
// two-argument arg fills %2 with the column and %3 with the text.
QStringList Messages(const QList<StandardsProblem>& problems)
{
    QStringList messages;
    for (const StandardsProblem& problem : problems)
        messages << QStringLiteral("%1|%2|%3").arg(problem.line).arg(problem.column, problem.what);
    return messages;
}
} // namespace

class StandardsTableTest : public QObject {
    Q_OBJECT
private slots:
    void csvRecords()
    {
        const QList<CsvRecord> records =
            ParseCsv(QStringLiteral("a,b\r\n\r\n\"x,1\",\"say \"\"hi\"\"\"\n\"two\nlines\",3\n  ,  \nlast,4"));
        QCOMPARE(records.size(), 4);
        QCOMPARE(records.at(0).cells, (QStringList{"a", "b"}));
        QCOMPARE(records.at(1).line, 3);
        QCOMPARE(records.at(1).cells, (QStringList{"x,1", "say \"hi\""}));
        QCOMPARE(records.at(2).line, 4);
        QCOMPARE(records.at(2).cells, (QStringList{"two\nlines", "3"}));
        QCOMPARE(records.at(3).line, 7);
        QCOMPARE(records.at(3).cells, (QStringList{"last", "4"}));
        // A cell holding a comma or a quote is wrapped in quotes with its inner quotes doubled; a
        // plain cell stays bare.
        QCOMPARE(CsvCell(QStringLiteral("a,\"b\"")), QStringLiteral("\"a,\"\"b\"\"\""));
        QCOMPARE(CsvCell(QStringLiteral("2013")), QStringLiteral("2013"));
    }

    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The same header and row in three byte forms. Each must give one row and no problems, so
        // the reader settles the encoding itself, a UTF-8 BOM included.
        const QString text = QString::fromUtf8(kCompHeader) + QStringLiteral("2013,1,2,3,4,5,6,7\n");
        QTest::newRow("UTF-8") << text.toUtf8();
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        QTest::newRow("GB18030") << Gb18030(text);
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        // The name given here is the one the problem messages quote, as checked below.
        const StandardsFileRead read = ReadStandardsFile(bytes, "f.csv", CompStandardsFile(), RowSource::UserFile);
        QCOMPARE(Messages(read.problems), QStringList());
        QCOMPARE(read.rows.size(), 1);
        QCOMPARE(read.rows.first().year, 2013);
        QCOMPARE(read.rows.first().figures, (QList<double>{1, 2, 3, 4, 5, 6, 7}));
    }

    // Columns are found by name, in any order; unknown columns and blank lines
    // do not matter; a bad row is reported once, by line and column, and the
    // other rows are used.
    void rowsAndProblems()
    {
        const QByteArray file = "备注,住院伙食补助每日,住宿费每日,职工月平均工资,农村居民人均生活消费支出,"
                                "农村居民人均纯收入,城镇居民人均消费支出,城镇居民人均可支配收入, 事故年份 \n"
                                "公报,100,120,4672,11879,16476,24046,36469,2013\n"
                                "\n"
                                "x,100,120,,11879,16476,24046,36469,2014\n"
                                "x,100,120,5000,11879,16476,\"24,046\",36469,2015\n"
                                "x,100,-1,5000,11879,16476,24046,36469,2016\n"
                                "x,100,120,5000,11879,16476,24046,36469,16\n"
                                "x,100,120,5000,11879,16476,24046,36469,2017年\n"
                                "x,100,120,5000,11879,16476,24046,inf,2018\n";
        const StandardsFileRead read = ReadStandardsFile(file, "f.csv", CompStandardsFile(), RowSource::UserFile);
        QCOMPARE(read.rows.size(), 2);
        QCOMPARE(read.rows.at(0).year, 2013);
        // Figures come back in the format's column order, not the file's: the city disposable
        // income first and the hospital meal allowance last, which matches the fields
        // LookUpStandards fills below.
        QCOMPARE(read.rows.at(0).figures, (QList<double>{36469, 24046, 16476, 11879, 4672, 120, 100}));
        QCOMPARE(read.rows.at(1).year, 2017);
        QCOMPARE(
            Messages(read.problems),
            (QStringList{"4|职工月平均工资|缺少数额，此行未使用", "5|城镇居民人均消费支出|“24,046”不是数字，此行未使用",
                         "6|住宿费每日|数额不能为负数，此行未使用", "7|事故年份|“16”不是四位数的年份，此行未使用",
                         "9|城镇居民人均可支配收入|“inf”不是数字，此行未使用"}));
        // message() spells out the file name, the line and the column in front of the problem
        // text.
        QCOMPARE(read.problems.first().message(),
                 QStringLiteral("f.csv 第4行，“职工月平均工资”列：缺少数额，此行未使用"));
    }

    void missingColumnLeavesTheFileUnused()
    {
        const QByteArray file = "事故年份,城镇居民人均可支配收入\n2013,36469\n";
        const StandardsFileRead read = ReadStandardsFile(file, "f.csv", CompStandardsFile(), RowSource::UserFile);
        QVERIFY(read.rows.isEmpty());
        QCOMPARE(read.problems.size(), 6);
        QCOMPARE(read.problems.first().line, 1);
        QCOMPARE(read.problems.first().column, QStringLiteral("城镇居民人均消费支出"));
    }

    void yearText()
    {
        // Only four ASCII digits with nothing around them are accepted. Blanks, three or five
        // digits, full-width digits and a 年 suffix are all refused.
        QCOMPARE(YearOfText("2013"), std::optional<int>(2013));
        for (const char* text : {"", " 2013", "2013 ", "213", "20130", "２０１３", "2013年"})
            QVERIFY2(!YearOfText(QString::fromUtf8(text)), text);
    }

    // The user's row wins over one beside the program, which wins over the
    // share folder's, which wins over the built-in one.
    void precedence()
    {
        TestFolders folders;
        // Builds a file with the header and one row whose first figure is `income`, so each
        // folder's value can be told apart.
        const auto row = [](const char* year, int income) {
            return kCompHeader + QByteArray(year) + "," + QByteArray::number(income) + ",2,3,4,5,6,7\n";
        };
        // The shared folder gives 2012–2014 at 100, the program's folder 2013–2014 at 200 and the
        // user's 2014 at 300. Each year takes the highest-ranking folder that has it, and 2011
        // comes only from the built-in table.
        TestFolders::write(Folder::Share, kCompFile, row("2012", 100) + "2013,100,2,3,4,5,6,7\n2014,100,2,3,4,5,6,7\n");
        TestFolders::write(Folder::Beside, kCompFile, row("2013", 200) + "2014,200,2,3,4,5,6,7\n");
        TestFolders::write(Folder::User, kCompFile, row("2014", 300));

        const StandardsTable table = LoadCompStandards();
        QCOMPARE(table.row(2011)->figures.first(), 29073.0);
        QCOMPARE(table.row(2011)->source, RowSource::BuiltIn);
        QCOMPARE(table.row(2012)->figures.first(), 100.0);
        QCOMPARE(table.row(2012)->source, RowSource::SharedFolder);
        QCOMPARE(table.row(2013)->figures.first(), 200.0);
        QCOMPARE(table.row(2013)->source, RowSource::BesideProgram);
        QCOMPARE(table.row(2014)->figures.first(), 300.0);
        QCOMPARE(table.row(2014)->source, RowSource::UserFile);
        // The years of all sources are merged, newest first; LookUpStandards sees the same winners
        // and gives nothing for a year no source holds.
        QCOMPARE(table.yearsNewestFirst(), (QList<int>{2014, 2013, 2012, 2011}));
        QCOMPARE(LookUpStandards("2014")->urbanDisposableIncome, 300.0);
        QVERIFY(!LookUpStandards("2015"));
    }

    void builtInTablesAlone()
    {
        TestFolders folders;
        // With the test folders empty, only the built-in tables remain: three work-death years and
        // comp rows for 2011 and 2012, with no problems.
        QCOMPARE(WorkDeathYearItems(), (QStringList{"2011年", "2010年", "2009年"}));
        QVERIFY(LoadCompStandards().problems.isEmpty());
        QCOMPARE(LoadCompStandards().rows.keys(), (QList<int>{2011, 2012}));
    }

    void workDeathYearFromFile()
    {
        TestFolders folders;
        // A work-death file beside the program, with its columns in another order. Its year is
        // listed first, and it is found only by its full "2025年" text; plain "2025" gives a zero
        // wage.
        TestFolders::write(Folder::Beside, kWorkFile,
                           "全国城镇居民人均可支配收入,年份,统筹地区职工月平均工资\n54188,2025年,13000\n");
        QCOMPARE(WorkDeathYearItems(), (QStringList{"2025年", "2011年", "2010年", "2009年"}));
        QCOMPARE(WorkDeathYearFor("2025年").averageMonthlyWage, 13000.0f);
        QCOMPARE(WorkDeathYearFor("2025年").disposableIncome, 54188.0f);
        QCOMPARE(WorkDeathYearFor("2025").averageMonthlyWage, 0.0f);
    }

    // Saving keeps the file's other rows and columns, replaces the year's row
    // and makes the folder when there is none.
    void savingTheUsersRow()
    {
        TestFolders folders;
        // With no user file, saving writes the trimmed header and the row with CRLF line ends.
        QVERIFY(SaveUserStandardsRow(CompStandardsFile(), 2014, {1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(QString::fromUtf8(TestFolders::read(Folder::User, kCompFile)),
                 QString::fromUtf8(kCompHeader).trimmed() + QStringLiteral("\r\n2014,1,2,3,4,5,6,7\r\n"));

        // A GB18030 user file with an extra column, a quoted cell and an old 2014 row.
        TestFolders::write(Folder::User, kCompFile,
                           Gb18030(QStringLiteral("备注,") + QString::fromUtf8(kCompHeader) +
                                   QStringLiteral("\"a, b\",2013,1,2,3,4,5,6,7\n旧,2014,9,9,9,9,9,9,9\n")));
        QVERIFY(SaveUserStandardsRow(CompStandardsFile(), 2014, {11, 12, 13, 14, 15, 16, 17}));
        QVERIFY(SaveUserStandardsRow(CompStandardsFile(), 2012, {21, 22, 23, 24, 25, 26, 27}));
        const QStringList lines =
            QString::fromUtf8(TestFolders::read(Folder::User, kCompFile)).split(QStringLiteral("\r\n"));
        // After both saves the file reads as UTF-8. Rows are sorted by year, the old 2014 row is
        // replaced, the extra column is kept (empty in the saved rows) and the quoted cell is
        // quoted again. The trailing CRLF leaves an empty fifth piece.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0), QStringLiteral("备注,") + QString::fromUtf8(kCompHeader).trimmed());
        QCOMPARE(lines.at(1), QStringLiteral(",2012,21,22,23,24,25,26,27"));
        QCOMPARE(lines.at(2), QStringLiteral("\"a, b\",2013,1,2,3,4,5,6,7"));
        QCOMPARE(lines.at(3), QStringLiteral(",2014,11,12,13,14,15,16,17"));
        // The saved rows are the ones lookups now return.
        QCOMPARE(LookUpStandards("2012")->urbanDisposableIncome, 21.0);
        QCOMPARE(LookUpStandards("2014")->hospitalMealPerDay, 17.0);
    }

    // A file's problems are reported once for each content it has.
    void problemsReportedOncePerContent()
    {
        TestFolders folders;
        // The first take returns the one problem and the second returns none for the same content;
        // changing the bad cell from x to y makes it new again.
        TestFolders::write(Folder::Beside, kCompFile, kCompHeader + "2013,1,2,3,4,5,6,x\n");
        QCOMPARE(TakeUnreportedProblems(LoadCompStandards().problems).size(), 1);
        QCOMPARE(TakeUnreportedProblems(LoadCompStandards().problems).size(), 0);
        TestFolders::write(Folder::Beside, kCompFile, kCompHeader + "2013,1,2,3,4,5,6,y\n");
        QCOMPARE(TakeUnreportedProblems(LoadCompStandards().problems).size(), 1);
    }

    void urbanFiguresSinceMay2022_data()
    {
        QTest::addColumn<QDate>("accident");
        QTest::addColumn<int>("rural");
        // A rural residence takes rural figures before 1 May 2022 and urban figures from that day
        // on; an urban residence always takes urban figures. The kind passes through the data
        // table as an int.
        QTest::newRow("day before") << QDate(2022, 4, 30) << int(ResidenceKind::Rural);
        QTest::newRow("first day") << QDate(2022, 5, 1) << int(ResidenceKind::Urban);
        QTest::newRow("later") << QDate(2025, 1, 1) << int(ResidenceKind::Urban);
        QTest::newRow("earlier year") << QDate(2012, 6, 1) << int(ResidenceKind::Rural);
    }
    void urbanFiguresSinceMay2022()
    {
        QFETCH(QDate, accident);
        QFETCH(int, rural);
        QCOMPARE(int(FiguresKindFor(ResidenceKind::Rural, accident)), rural);
        QCOMPARE(FiguresKindFor(ResidenceKind::Urban, accident), ResidenceKind::Urban);
    }
};

// Runs without a GUI application, as these tests open no window.
QTEST_GUILESS_MAIN(StandardsTableTest)
#include "tst_standards_table.moc"
