// Texts of the personal-injury calculation sheet that the core composes.
#include "compensation/CompRecord.h"
#include "law/LawLibrary.h"

#include <QTemporaryDir>
#include <QTest>

// Each slot calls one text-composing function of the compensation record directly, with no screen
// open, and compares the exact text it returns.
class CompRecordTextsTest : public QObject {
    Q_OBJECT
private slots:
    // The years rule names the years CompensationYears gives, at its limits.
    void yearsText_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("text");
        // The four ages sit at the edges of the years rule: 60 is the last age that gets a flat 20
        // years, 61 is the first reduced one (20 − 1 = 19), 74 is the last reduced one (20 − 14 =
        // 6), and 75 is the first at the floor of 5.
        QTest::newRow("60") << 60 << "受害人60岁，六十周岁以下，按20年计算";
        QTest::newRow("61") << 61 << "受害人61岁，六十周岁以上每增加一岁减少一年：20 − (61 − 60) = 19年";
        QTest::newRow("74") << 74 << "受害人74岁，六十周岁以上每增加一岁减少一年：20 − (74 − 60) = 6年";
        QTest::newRow("75") << 75 << "受害人75岁，七十五周岁以上，按5年计算";
    }
    void yearsText()
    {
        QFETCH(int, age);
        QFETCH(QString, text);
        QCOMPARE(CompensationYearsText(age), text);
    }

    // Each figure used names its year, its value and where the row came from.
    void sources_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("enteredNow");
        QTest::addColumn<QString>("origin");
        // Only the origin fragment differs between rows. The trailing blank in the file origins is
        // part of the expected text, so a line matches only where the origin is followed by a
        // blank.
        QTest::newRow("built in") << int(RowSource::BuiltIn) << false << "程序内置数据";
        QTest::newRow("firm's file") << int(RowSource::UserFile) << false << "事务所标准数据文件 ";
        // Same source as the firm's-file row; only enteredNow changes, and it switches the wording
        // to the user-entry origin.
        QTest::newRow("entered now") << int(RowSource::UserFile) << true << "用户录入，保存在事务所标准数据文件 ";
        QTest::newRow("beside the program")
            << int(RowSource::BesideProgram) << false << "程序所在文件夹的标准数据文件 ";
        QTest::newRow("share folder") << int(RowSource::SharedFolder) << false << "安装文件夹的标准数据文件 ";
    }
    void sources()
    {
        QFETCH(int, source);
        QFETCH(bool, enteredNow);
        QFETCH(QString, origin);
        // The figures are in the order the standards row keeps them: urban income, urban
        // consumption, rural income, rural consumption, monthly wage, then the two per-day
        // amounts. A built-in row carries an empty path, and every other row carries a path with
        // the csv name, which the loop below then expects in every line.
        const StandardsRow row{2012,
                               {32903, 21984, 14736, 11078, 4201, 50, 50},
                               RowSource(source),
                               source == int(RowSource::BuiltIn) ? QString()
                                                                 : QStringLiteral("/data/人身损害赔偿标准.csv")};
        // A rural residence makes the first two lines name the rural income 14736 and rural
        // consumption 11078 rather than the urban pair. The five lines are income, consumption,
        // wage, one line left unchecked here, and the hospital-meal rate.
        const QStringList lines = CompStandardsSources({2012, row, enteredNow}, {ResidenceKind::Rural, true});
        QCOMPARE(lines.size(), 5);
        QVERIFY2(lines[0].startsWith(QStringLiteral("北京市农村居民人均纯收入 14736元（2012年发生的事故适用")),
                 qPrintable(lines[0]));
        QVERIFY(lines[1].startsWith(QStringLiteral("北京市农村居民人均生活消费支出 11078元")));
        QVERIFY(lines[2].startsWith(QStringLiteral("北京市职工月平均工资 4201元")));
        QVERIFY(lines[4].startsWith(QStringLiteral("住院伙食补助标准 50元/天")));
        // Every line must carry the origin, and it must name the csv file exactly when the row did
        // not come from the program itself.
        for (const QString& line : lines) {
            QVERIFY2(line.contains(origin), qPrintable(line));
            QCOMPARE(line.contains(QStringLiteral("人身损害赔偿标准.csv")), source != int(RowSource::BuiltIn));
        }
    }

    // With no row for the year, the five source lines are replaced by one line. That line says
    // neither the program nor the standards file has the year and lists the amounts that are then
    // counted as 0.
    void yearWithoutStandards()
    {
        const QStringList lines = CompStandardsSources({2022, std::nullopt, false}, {ResidenceKind::Urban, false});
        QCOMPARE(lines, QStringList{"2022年发生的事故适用的人身损害赔偿标准：程序和标准数据文件中都没有，"
                                    "赔偿金、扶养费、住院伙食补助、住宿费、丧葬费按0计算"});
    }

    // An article is listed once, in the order first cited, and resolves.
    void articlesCitedOnce()
    {
        // cite returns the bracketed citation for the article number and records the reference the
        // first time only. A second cite(12) therefore adds nothing, which leaves two refs, with 8
        // second, in the order they were first cited.
        CompArticles articles;
        QCOMPARE(articles.cite(12), QStringLiteral("（人身损害赔偿解释第十二条）"));
        articles.cite(8);
        articles.cite(12);
        QCOMPARE(articles.refs().size(), 2);
        QCOMPARE(articles.refs()[1].number, 8);
        for (const law::ArticleRef& ref : articles.refs())
            QVERIFY(law::Resolve(ref));
    }
};

QTEST_MAIN(CompRecordTextsTest)
#include "tst_comp_record_texts.moc"
