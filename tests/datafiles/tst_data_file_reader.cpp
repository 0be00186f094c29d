// Reading a firm's data files: encodings and separators as Excel and WPS
// write them, the limits, doubtful rows reported by file, line and column,
// anything but a regular file refused, and a file read again only when it
// changed.
#include "compensation/CompStandards.h"
#include "datafiles/DataFileReader.h"
#include "datafiles/RegularFile.h"
#include "standards/StandardsTable.h"

#include <QDateTime>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
const QString kHeader = QStringLiteral("事故年份,城镇居民人均可支配收入,城镇居民人均消费支出,农村居民人均纯收入,"
                                       "农村居民人均生活消费支出,职工月平均工资,住宿费每日,住院伙食补助每日\n");

// Each call builds the compensation definition from CompStandardsFile. Most cases read their bytes
// against this shape.
DataFileDefinition CompData()
{
    return StandardsDataDefinition(CompStandardsFile());
}

// A rate file's shape: keyed by date, decimals, a band that may be blank.
DataFileDefinition RateData()
{
    // The fields are places, low bound, high bound and a label for messages. The decimals rows
    // show the bounds count in hundredths: 100.01 is refused as over the range, 4.351 for three
    // places, and the otherKinds rates file gets "利率不能为负数" for -1.
    const NumberRule percent{2, 0, 10000, QStringLiteral("利率")};
    // The fields are a name, a file name, the key column, the kind of key and the columns. The
    // rates bytes in otherKinds have no 核对 column at all, which the third column has to allow.
    return {QStringLiteral("利率数据"),
            QStringLiteral("贷款基准利率.csv"),
            QStringLiteral("调整日期"),
            KeyKind::Date,
            {DataColumn::numberColumn(QStringLiteral("六个月以内"), percent),
             DataColumn::optionalNumberColumn(QStringLiteral("五年以上"), percent), [] {
                 // Marked as allowed to be missing from the header. otherKinds then reads a file
                 // without it and finds that row value blank, rather than refusing the file.
                 DataColumn note = DataColumn::textColumn(QStringLiteral("核对"));
                 note.mayBeAbsent = true;
                 return note;
             }()}};
}

// A holiday file's shape: keyed by date, a fixed set of arrangements.
DataFileDefinition HolidayData()
{
    // The choice column admits only 休息 and 上班. For the text column made with false, otherKinds
    // expects a blank 节日 cell to be reported as missing and its row dropped.
    return {QStringLiteral("节假日数据"),
            QStringLiteral("法定节假日.csv"),
            QStringLiteral("日期"),
            KeyKind::Date,
            {DataColumn::choiceColumn(QStringLiteral("安排"), {QStringLiteral("休息"), QStringLiteral("上班")}),
             DataColumn::textColumn(QStringLiteral("节日"), false)}};
}

QStringList Problems(const DataFileRead& read)
{
    QStringList problems;
    for (const DataProblem& problem : read.problems)
        problems << QStringLiteral("%1|%2|%3").arg(problem.line).arg(problem.column, problem.what);
    return problems;
}

// With mark set, the encoder writes a byte order mark first. Without it, undecodableFiles gets
// UTF-16 that carries no sign of being UTF-16.
QByteArray Encoded(const QString& text, QStringConverter::Encoding encoding, bool mark)
{
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

// GB18030 is asked for by name because it is not among the QStringConverter::Encoding values.
QByteArray Gb18030(const QString& text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

// WriteOnly replaces any earlier content whole, which readOnceUntilChanged needs to rewrite a file
// at the same size. The path is returned even when opening fails; a later content check then fails
// instead.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
    return path;
}
} // namespace

// One slot per behaviour. The _data slots feed rows to the slot of the same name, and init clears
// the reader's cache first.
class DataFileReaderTest : public QObject {
    Q_OBJECT
private slots:
    // QTest runs init before every test function, so no case sees a parse remembered from an
    // earlier one.
    void init() { ForgetDataFileCache(); }

    // Every way Excel and WPS save a table, and each separator.
    void encodingsAndSeparators_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // One header and one data row, 2013 with figures from 36469 to 100, shared by every row
        // below.
        const QString text = kHeader + QStringLiteral("2013,36469,24046,16476,11879,4672,120,100\n");
        QString semicolons = text;
        // kHeader holds commas only as separators, so replacing every comma gives a well-formed
        // semicolon file.
        semicolons.replace(QLatin1Char(','), QLatin1Char(';'));
        QString tabs = text;
        tabs.replace(QLatin1Char(','), QLatin1Char('\t'));
        QTest::newRow("UTF-8") << text.toUtf8();
        QTest::newRow("UTF-8 with mark") << Encoded(text, QStringConverter::Utf8, true);
        QTest::newRow("GB18030") << Gb18030(text);
        QTest::newRow("UTF-16LE with mark") << Encoded(text, QStringConverter::Utf16LE, true);
        QTest::newRow("UTF-16BE with mark") << Encoded(text, QStringConverter::Utf16BE, true);
        QTest::newRow("semicolons") << semicolons.toUtf8();
        QTest::newRow("tabs, GB18030") << Gb18030(tabs);
        // Quoted key cells and CRLF endings. The quotes must be stripped for the key to read as
        // 2013, and the CR must not stick to the last cell's 100.
        QTest::newRow("CRLF, quoted") << QStringLiteral("\"事故年份\",城镇居民人均可支配收入,城镇居民人均消费支出,"
                                                        "农村居民人均纯收入,农村居民人均生活消费支出,职工月平均工资,"
                                                        "住宿费每日,住院伙食补助每日\r\n\"2013\",36469,24046,16476,"
                                                        "11879,4672,120,100\r\n")
                                             .toUtf8();
    }
    void encodingsAndSeparators()
    {
        QFETCH(QByteArray, bytes);
        // The name given is used only in messages; bytes are read from memory and never from a
        // path.
        const DataFileRead read = ReadDataBytes(bytes, "f.csv", CompData(), DataSource::UserFile);
        QCOMPARE(Problems(read), QStringList());
        QVERIFY(read.complete);
        QCOMPARE(read.rows.size(), 1);
        QCOMPARE(read.rows.first().key, QStringLiteral("2013"));
        // Decimal{units, places}: 36469 with no places. The last value, 100, shows the eighth
        // column survived each separator and line ending.
        QCOMPARE(read.rows.first().values.first().number, (Decimal{36469, 0}));
        QCOMPARE(read.rows.first().values.last().number, (Decimal{100, 0}));
    }

    // Bytes that are no text in a known encoding: the file is refused, and
    // the message says the encoding is the problem (with the line of a bad
    // byte in UTF-8).
    void undecodableFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("says");
        QByteArray damaged = (kHeader + QStringLiteral("2013,36469,24046,16476,11879,4672,120,100\n"
                                                       "2014,1,2,3,4,5,6,7,备注：公报数据\n"))
                                 .toUtf8();
        // indexOf finds the first byte of 公's UTF-8 sequence. Writing 0xFF over the byte after it
        // breaks the third line, the 2014 row, which the problem must name.
        damaged[damaged.indexOf("公报") + 1] = '\xFF';
        QTest::newRow("UTF-8, one bad byte") << damaged << 3 << QStringLiteral("损坏的字节");
        QByteArray markedDamaged = "\xEF\xBB\xBF" + kHeader.toUtf8() + "2013,\xC0\xAF,2\n";
        QTest::newRow("UTF-8 with mark, bad byte") << markedDamaged << 2 << QStringLiteral("损坏的字节");
        QTest::newRow("neither UTF-8 nor GB18030")
            << QByteArray("\x81\x20\xFF\xFE\x80,x\n") << 0 << QStringLiteral("既不是UTF-8，也不是GB18030");
        // Written without a mark, every ASCII character comes with a zero byte. The read should
        // report NUL characters on the header line instead of guessing UTF-16.
        QTest::newRow("UTF-16 without mark")
            << Encoded(kHeader, QStringConverter::Utf16LE, false) << 1 << QStringLiteral("空字符");
        // Seven bytes after a UTF-16 mark: an odd length cannot be whole UTF-16 units.
        QTest::newRow("UTF-16 mark, odd length")
            << QByteArray("\xFF\xFE\x31\x00\x00\xD8\x0A") << 0 << QStringLiteral("UTF-16");
    }
    void undecodableFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        QFETCH(QString, says);
        // Every undecodable case must give no rows, exactly one problem with the expected line,
        // and the whole-file wording "整个文件未使用".
        const DataFileRead read = ReadDataBytes(bytes, "f.csv", CompData(), DataSource::UserFile);
        QVERIFY(!read.complete);
        QVERIFY(read.rows.isEmpty());
        QCOMPARE(read.problems.size(), 1);
        QCOMPARE(read.problems.first().line, line);
        QVERIFY2(read.problems.first().what.contains(says), qPrintable(read.problems.first().what));
        QVERIFY2(read.problems.first().what.contains(QStringLiteral("整个文件未使用")),
                 qPrintable(read.problems.first().what));
    }

    // Doubtful rows: each named by line and column; the file's other rows
    // are used.
    void doubtfulRows_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<QStringList>("years");
        QTest::newRow("year twice: the later used, both lines named")
            << "2013,1,2,3,4,5,6,7\n2014,1,2,3,4,5,6,7\n2013,9,9,9,9,9,9,9\n"
            << QStringList{"4|事故年份|“2013”与第2行重复：使用本行，第2行未使用"} << QStringList{"2014", "2013"};
        // Four digits, but below 1900, so the row is refused while 2013 after it is kept.
        QTest::newRow("year 0999") << "0999,1,2,3,4,5,6,7\n2013,1,2,3,4,5,6,7\n"
                                   << QStringList{"2|事故年份|“0999”不在1900至2100年之间，此行未使用"}
                                   << QStringList{"2013"};
        // The 年 suffix is not stripped before the range check. The message quotes the cell exactly
        // as written.
        QTest::newRow("year 2101") << "2101年,1,2,3,4,5,6,7\n"
                                   << QStringList{"2|事故年份|“2101年”不在1900至2100年之间，此行未使用"}
                                   << QStringList();
        QTest::newRow("figure 1e39")
            << "2013,1e39,2,3,4,5,6,7\n"
            << QStringList{"2|城镇居民人均可支配收入|“1e39”超出允许的范围（1至100000000），此行未使用"}
            << QStringList();
        // Zero is below the figures' lower bound of 1, reported as out of range rather than as a
        // blank.
        QTest::newRow("figure 0")
            << "2013,0,2,3,4,5,6,7\n"
            << QStringList{"2|城镇居民人均可支配收入|“0”超出允许的范围（1至100000000），此行未使用"} << QStringList();
        QTest::newRow("figure 0.5") << "2013,1,0.5,3,4,5,6,7\n"
                                    << QStringList{"2|城镇居民人均消费支出|“0.5”应为整数，此行未使用"} << QStringList();
        QTest::newRow("figure 100000001")
            << "2013,1,2,3,100000001,5,6,7\n"
            << QStringList{"2|农村居民人均生活消费支出|“100000001”超出允许的范围（1至100000000），此行未使用"}
            << QStringList();
        // A figure far past any machine integer must still come back as an out-of-range problem,
        // not an overflow or a parse failure.
        QTest::newRow("huge figure")
            << "2013,1,2,3,4,99999999999999999999999,6,7\n"
            << QStringList{"2|职工月平均工资|“99999999999999999999999”超出允许的范围（1至100000000），此行未使用"}
            << QStringList();
        // 36469.00 and 0100 are accepted as whole numbers: trailing zero places and leading zeros
        // are not faults.
        QTest::newRow("figures as dialog takes them: 36469.00, 0100") << "2013,36469.00,0100,3,4,5,6,7\n"
                                                                      << QStringList() << QStringList{"2013"};
        QTest::newRow("quote open at the end: named where it opened")
            << "2013,1,2,3,4,5,6,7\n2014,1,2,3,4,5,6,7\n\"2015,1,2,3,4,5,6,7\n2016,1,2,3,4,5,6,7\n"
            << QStringList{"4|事故年份|这一格的引号没有配对，从这里到文件末尾都成了这一格的内容，此行及以后各行未使用"}
            << QStringList{"2013", "2014"};
    }
    void doubtfulRows()
    {
        QFETCH(QString, rows);
        QFETCH(QStringList, problems);
        QFETCH(QStringList, years);
        const DataFileRead read = ReadDataBytes((kHeader + rows).toUtf8(), "f.csv", CompData(), DataSource::UserFile);
        QCOMPARE(Problems(read), problems);
        QStringList keys;
        // Keys are gathered in the order the reader returns rows, so the expected lists check
        // order as well as presence.
        for (const DataRow& row : read.rows)
            keys << row.key;
        QCOMPARE(keys, years);
    }

    // A quote left open in a note column: named by its line and column, and
    // the file is not read in full (a save will not rewrite it).
    void openQuoteInANoteColumn()
    {
        // The note column comes first, so the unclosed quote lands in 备注. Only the line-2 row
        // precedes it and survives.
        const QByteArray file = "备注," + kHeader.toUtf8() +
                                "公报,2013,1,2,3,4,5,6,7\n\"看附件,2014,1,2,3,4,5,6,7\n"
                                "x,2015,1,2,3,4,5,6,7\n";
        const DataFileRead read = ReadDataBytes(file, "/data/f.csv", CompData(), DataSource::UserFile);
        QVERIFY(!read.complete);
        QCOMPARE(read.rows.size(), 1);
        QCOMPARE(read.problems.size(), 1);
        // message() puts the path, line and column before the text, in the form "path
        // 第N行，“column”列：".
        QCOMPARE(read.problems.first().message(),
                 QStringLiteral("/data/f.csv 第3行，“备注”列：这一格的引号没有配对，从这里到文件末尾都成了这一格的"
                                "内容，此行及以后各行未使用"));
    }

    // The same column name twice: which holds the figures cannot be told,
    // so the file is refused.
    void columnTwice()
    {
        const QByteArray file = kHeader.trimmed().toUtf8() + ",城镇居民人均可支配收入\n2013,36469,2,3,4,5,6,7,777\n";
        const DataFileRead read = ReadDataBytes(file, "/data/f.csv", CompData(), DataSource::UserFile);
        QVERIFY(!read.complete);
        QVERIFY(read.rows.isEmpty());
        QCOMPARE(
            read.problems.first().message(),
            QStringLiteral("/data/f.csv 第1行，“城镇居民人均可支配收入”列：标题行中这个列名出现了两次（第2列和第9列），"
                           "整个文件未使用"));
        // Blank names (trailing separators Excel leaves) are no columns.
        const DataFileRead trailing = ReadDataBytes(kHeader.trimmed().toUtf8() + ",,\n2013,1,2,3,4,5,6,7,,\n", "f.csv",
                                                    CompData(), DataSource::UserFile);
        QCOMPARE(Problems(trailing), QStringList());
        QCOMPARE(trailing.rows.size(), 1);
    }

    // A cell put into a message is cut; a report lists twenty problems and
    // a count of the rest.
    void longCellsAndManyProblems()
    {
        // 50,000 characters, far over the quoting limit. The message must show only the first
        // kQuotedCellMaxChars of them, followed by an ellipsis.
        const QString longCell(50'000, QChar(u'数'));
        const DataFileRead one =
            ReadDataBytes((kHeader + QStringLiteral("2013,%1,2,3,4,5,6,7\n").arg(longCell)).toUtf8(), "f.csv",
                          CompData(), DataSource::UserFile);
        QCOMPARE(one.problems.size(), 1);
        QCOMPARE(one.problems.first().what,
                 QStringLiteral("“%1…”不是数字，此行未使用").arg(QString(kQuotedCellMaxChars, QChar(u'数'))));

        QByteArray many = kHeader.toUtf8();
        // Each "x" row fails the year check, giving one problem per row, kDataFileMaxRows in all.
        for (int i = 0; i < kDataFileMaxRows; ++i)
            many += "x\n";
        const DataFileRead read = ReadDataBytes(many, "f.csv", CompData(), DataSource::UserFile);
        QCOMPARE(read.problems.size(), kDataFileMaxRows);
        const QStringList lines = ProblemReportLines(read.problems);
        // The report lists kReportedProblemsMax lines plus one counting the rest. With the
        // 10000-row limit named in rowLimit's message and twenty listed, that count is 9980.
        QCOMPARE(lines.size(), kReportedProblemsMax + 1);
        QCOMPARE(lines.first(), QStringLiteral("f.csv 第2行，“事故年份”列：“x”不是四位数的年份，此行未使用"));
        QCOMPARE(lines.last(), QStringLiteral("另有%1处问题未列出。").arg(kDataFileMaxRows - kReportedProblemsMax));
    }

    // A file over the row limit, such as a million bad rows, is refused as a
    // whole: one problem, which says the limit.
    void rowLimit()
    {
        QByteArray rows = kHeader.toUtf8();
        for (int i = 0; i < kDataFileMaxRows; ++i)
            rows += "x\n";
        // Exactly at the row limit, the file counts as read in full even though every row is bad.
        // complete is about reaching the end, not about rows being valid.
        QVERIFY(ReadDataBytes(rows, "f.csv", CompData(), DataSource::UserFile).complete);
        // One more row tips the file over the limit. It is then refused with a single whole-file
        // problem.
        rows += "2014,1,2,3,4,5,6,7\n";
        const DataFileRead over = ReadDataBytes(rows, "f.csv", CompData(), DataSource::UserFile);
        QCOMPARE(Problems(over), QStringList{"0||超过了数据文件10000行的上限，整个文件未使用"});
        QVERIFY(!over.complete);

        // A million "x" lines made by expanding a million newlines. The refusal must stay one
        // problem and one report line, not a million entries.
        const QByteArray million = kHeader.toUtf8() + QByteArray(1'000'000, '\n').replace("\n", "x\n");
        const DataFileRead bad = ReadDataBytes(million, "f.csv", CompData(), DataSource::UserFile);
        QCOMPARE(bad.problems.size(), 1);
        QCOMPARE(ProblemReportLines(bad.problems).size(), 1);
    }

    // A file over the size limit is refused before anything is read of it.
    void sizeLimit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("人身损害赔偿标准.csv"));
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Resizing makes a 200 MB file of zero bytes without writing it. The size check must
        // refuse it before any of it is read.
        QVERIFY(big.resize(200LL * 1024 * 1024)); // sparse: no time to write it
        big.close();
        const DataFileRead read = ReadDataFileNow(path, CompData(), DataSource::UserFile);
        QVERIFY(!read.complete);
        QCOMPARE(read.problems.size(), 1);
        // The size is reported in MB against the 1 MB limit.
        QCOMPARE(read.problems.first().what,
                 QStringLiteral("文件大小为200 MB，超过了数据文件1 MB的上限，整个文件未使用"));
        // At the limit the file is read (and its NUL bytes are what is wrong).
        QVERIFY(big.resize(kDataFileMaxBytes));
        QVERIFY(ReadDataFileNow(path, CompData(), DataSource::UserFile).problems.first().what.contains(u"空字符"));
    }

    // Anything but a regular file named like the file is refused at once,
    // never opened (a FIFO would wait for a writer for ever).
    void onlyRegularFiles()
    {
#ifdef Q_OS_UNIX
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("fifo.csv"));
        // A FIFO with no writer: opening it for reading would block, so it must be refused by its
        // type alone.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString zero = dir.filePath(QStringLiteral("zero.csv"));
        // A symbolic link named .csv that leads to a device; the name alone must not get it read.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
        const QString loop = dir.filePath(QStringLiteral("loop.csv"));
        // A link to itself, which can never resolve to a file.
        QVERIFY(QFile::link(loop, loop));
        const QString folder = dir.filePath(QStringLiteral("folder.csv"));
        QVERIFY(QDir().mkdir(folder));
        // Each of the four must give an incomplete read with exactly one problem. Its text begins
        // with the non-empty reason NotRegularFileReason gives for that path.
        for (const QString& path : {fifo, zero, loop, folder}) {
            const DataFileRead read = ReadDataFile(path, CompData(), DataSource::UserFile);
            QVERIFY2(!read.complete, qPrintable(path));
            QCOMPARE(read.problems.size(), 1);
            QVERIFY2(!NotRegularFileReason(path).isEmpty(), qPrintable(path));
            QVERIFY2(read.problems.first().what.startsWith(NotRegularFileReason(path)),
                     qPrintable(read.problems.first().what));
        }
        // A missing file is not an error: the read is complete with no problems.
        const DataFileRead none =
            ReadDataFile(dir.filePath(QStringLiteral("none.csv")), CompData(), DataSource::UserFile);
        QVERIFY(none.complete);
        QVERIFY(none.problems.isEmpty());
#else
        // mkfifo and /dev/zero exist only on Unix, so elsewhere the case is skipped.
        QSKIP("FIFOs and devices are a Unix matter");
#endif
    }

    // A file is parsed once; again when its size or time changes, or when
    // it changed so recently that its time may not show a new change.
    void readOnceUntilChanged()
    {
        QTemporaryDir dir;
        const QString path = WriteFile(dir, QStringLiteral("f.csv"), (kHeader + "2013,1,2,3,4,5,6,7\n").toUtf8());
        // An hour back puts the file's time well clear of "changed just now", so only size and
        // time decide.
        const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
        const auto setTime = [&path](const QDateTime& time) {
            QFile file(path);
            // setFileTime needs an open file; ReadWrite opens it without truncating.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
        };
        setTime(old);
        // units 1 is the first figure of the first row. Which digit comes back shows which parse
        // was used.
        QCOMPARE(ReadDataFile(path, CompData(), DataSource::UserFile).rows.first().values.first().number.units, 1);

        // Same size, same time: not read again.
        WriteFile(dir, QStringLiteral("f.csv"), (kHeader + "2013,9,2,3,4,5,6,7\n").toUtf8());
        // Swapping 1 for 9 keeps the size. Restoring the old time makes the file look unchanged,
        // so the cached 1 is expected.
        setTime(old);
        QCOMPARE(ReadDataFile(path, CompData(), DataSource::UserFile).rows.first().values.first().number.units, 1);

        // A new time: read again.
        setTime(old.addSecs(1));
        QCOMPARE(ReadDataFile(path, CompData(), DataSource::UserFile).rows.first().values.first().number.units, 9);

        // Changed just now, twice with the same size: the content decides.
        WriteFile(dir, QStringLiteral("f.csv"), (kHeader + "2013,5,2,3,4,5,6,7\n").toUtf8());
        // Written with the current time: recent, so it must be read, giving 5.
        QCOMPARE(ReadDataFile(path, CompData(), DataSource::UserFile).rows.first().values.first().number.units, 5);
        const QDateTime now = QFileInfo(path).lastModified();
        WriteFile(dir, QStringLiteral("f.csv"), (kHeader + "2013,6,2,3,4,5,6,7\n").toUtf8());
        // Same size as before, and the time set back to what the last read saw. Because that time
        // is recent, the reader must still check the content and find 6.
        setTime(now);
        QCOMPARE(ReadDataFile(path, CompData(), DataSource::UserFile).rows.first().values.first().number.units, 6);
    }

    // Other kinds of file: a date key (as Excel rewrites it too), decimals,
    // a band that may be blank, a note column the file may lack, a fixed
    // set of values.
    void otherKinds()
    {
        // Rows cover a normal row, a slash date without padding and with a blank band, an
        // impossible date, three decimal places and a negative rate. The file has no 核对 column.
        const QByteArray rates = "调整日期,六个月以内,五年以上\n"
                                 "2002-02-21,5.04,5.76\n"
                                 "2006/4/28,5.40,\n"
                                 "2006-02-30,5.40,6.00\n"
                                 "2007-03-18,5.675,6.84\n"
                                 "2008-12-23,-1,5.94\n";
        const DataFileRead read = ReadDataBytes(rates, "r.csv", RateData(), DataSource::UserFile);
        QCOMPARE(Problems(read), (QStringList{"4|调整日期|“2006-02-30”不是有效的日期，此行未使用",
                                              "5|六个月以内|“5.675”最多2位小数，此行未使用",
                                              "6|六个月以内|利率不能为负数，此行未使用"}));
        // Only the 2002 and 2006/4/28 rows survive.
        QCOMPARE(read.rows.size(), 2);
        QCOMPARE(read.rows.at(0).dateKey(), QDate(2002, 2, 21));
        // 5.04 is held as 504 units with 2 places, and text() writes it back with both places.
        QCOMPARE(read.rows.at(0).values.at(0).number, (Decimal{504, 2}));
        QCOMPARE(read.rows.at(0).values.at(0).number.text(), QStringLiteral("5.04"));
        // The slash date is stored in dashed, zero-padded form.
        QCOMPARE(read.rows.at(1).key, QStringLiteral("2006-04-28"));
        // The blank band and the note column the file lacks both come back as blank values.
        QVERIFY(read.rows.at(1).values.at(1).blank);
        QVERIFY(read.rows.at(1).values.at(2).blank);

        // Row 3 leaves the required 节日 blank. Row 4 uses 放假, which is outside the choice list.
        // Only row 2 remains.
        const QByteArray holidays = "日期,安排,节日\n2025-01-01,休息,元旦\n2025-01-26,上班,\n2025-01-28,放假,春节\n";
        const DataFileRead days = ReadDataBytes(holidays, "h.csv", HolidayData(), DataSource::UserFile);
        QCOMPARE(Problems(days), (QStringList{"3|节日|缺少内容，此行未使用",
                                              "4|安排|“放假”不是可填的内容（应为休息、上班之一），此行未使用"}));
        QCOMPARE(days.rows.size(), 1);
        QCOMPARE(days.rows.first().values.at(0).text, QStringLiteral("休息"));
    }

    void decimals_data()
    {
        QTest::addColumn<QString>("cell");
        // An expected value of "" means the cell is refused.
        QTest::addColumn<QString>("value"); // empty: refused
        QTest::newRow("whole") << "4"
                               << "4";
        // Surrounding spaces are trimmed before checking.
        QTest::newRow("two places") << " 4.35 "
                                    << "4.35";
        // Trailing zeros do not count against the two-place limit, and the value is stored without
        // them.
        QTest::newRow("trailing zeros") << "4.3500"
                                        << "4.35";
        QTest::newRow("point only") << "4."
                                    << "4";
        QTest::newRow("leading point") << ".5"
                                       << "0.5";
        QTest::newRow("three places") << "4.351"
                                      << "";
        QTest::newRow("comma") << "4,35"
                               << "";
        QTest::newRow("percent") << "4.35%"
                                 << "";
        // A full-width digit is refused, not converted.
        QTest::newRow("full-width") << "４.35"
                                    << "";
        QTest::newRow("just a point") << "."
                                      << "";
        QTest::newRow("just a sign") << "-"
                                     << "";
        QTest::newRow("over the range") << "100.01"
                                        << "";
        QTest::newRow("exponent") << "4e0"
                                  << "";
    }
    void decimals()
    {
        QFETCH(QString, cell);
        QFETCH(QString, value);
        // The number check runs on one cell, without a file, using the same rule as RateData.
        const NumberCheck check = CheckNumberCell({2, 0, 10000, QStringLiteral("利率")}, cell);
        // The value is optional: absent when the cell is refused, compared by its text otherwise.
        QCOMPARE(check.value ? check.value->text() : QString(), value);
        // A problem is reported exactly when no value comes back.
        QCOMPARE(check.problem.isEmpty(), !value.isEmpty());
    }
};

// QTEST_GUILESS_MAIN builds main with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(DataFileReaderTest)
#include "tst_data_file_reader.moc"
