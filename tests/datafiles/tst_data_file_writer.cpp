// Saving a row into a firm's data file: the old file stays byte for byte
// when anything goes wrong (a full disk, a file that could not be read in
// full, something else named like the file), and otherwise the whole file is
// written back with the row.
#include "compensation/CompStandards.h"
#include "datafiles/DataFileReader.h"
#include "datafiles/DataFileWriter.h"
#include "standards/StandardsTable.h"

#include "support/StandardsFolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using standards::Folder;
using standards::kCompHeader;
using standards::TestFolders;

namespace {
// Every test saves into this one name in the user's folder, and OtherNames leaves it out, so any
// other name it finds is something a save left behind.
const QString kCompFile = QStringLiteral("人身损害赔偿标准.csv");
// Seven figures, one for each cell after the year in rows such as "2013,1,2,3,4,5,6,7", so a saved
// 2014 row has the same shape as the rows the tests write by hand.
const QList<double> kFigures{36469, 24046, 16476, 11879, 4672, 120, 100};

// Builds the bytes of a file in the GB18030 encoding, so a test can check that the reader accepts
// that form and the writer can rewrite it.
QByteArray Gb18030(const QString& text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

// Full path of the data file; error messages are checked to contain it in native separators, so
// the user can see which file was refused.
QString UserFile()
{
    return QDir(TestFolders::path(Folder::User)).filePath(kCompFile);
}

// Names in the user's folder other than the file itself (temporary files).
QStringList OtherNames()
{
    // Hidden and system entries are listed too, so a leftover temporary whose name starts with a
    // dot is still counted; "." and ".." are dropped.
    QStringList names = QDir(TestFolders::path(Folder::User))
                            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(kCompFile);
    return names;
}

// Loads through the normal standards loader and keeps only rows that came from the user's file, so
// built-in rows never show up in the years a test compares.
QList<int> FileYears()
{
    QList<int> years;
    for (const StandardsRow& row : LoadCompStandards().rows)
        if (row.source == RowSource::UserFile)
            years << row.year;
    return years;
}

// A small file system mounted for a test and unmounted after it.
class SmallDisk {
public:
    // Creates the mount point and then mounts a 64 KiB tmpfs over it; m_mounted is true only when
    // mount exits with 0, which normally needs root, and fullDisk skips otherwise.
    explicit SmallDisk(const QString& folder) : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                       QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder}) == 0;
    }
    // Unmounts only what was mounted. Everything written to the tmpfs, the filler included, goes
    // away with it.
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    // Copying is deleted so only one object can unmount the folder.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return m_mounted; }

    // Fills what is left of it.
    void fill() const
    {
        QFile filler(QDir(m_folder).filePath(QStringLiteral("filler")));
        // Unbuffered, so each write goes straight to the file system and a short write shows up at
        // once instead of sitting in Qt's buffer.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        // Whole 4096-byte pages fill most of the 64 KiB quickly; the single-byte loop that follows
        // uses up the last partial page, so not even one byte is left free.
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
    }

private:
    QString m_folder;
    bool m_mounted = false;
};
} // namespace

// Each slot creates a TestFolders object before it touches the user's folder, and fetches its rows
// from the _data slot of the same name.
class DataFileWriterTest : public QObject {
    Q_OBJECT
private slots:
    // A full disk as the user's data folder: the save fails with the reason
    // and the old file is as it was.
    void fullDisk()
    {
        // The order matters: the folders come first, then the small disk is mounted on the user's
        // folder, then the old file is written so that it lands on that disk, and only then is the
        // disk filled.
        TestFolders folders;
        const QByteArray old = kCompHeader + "2013,1,2,3,4,5,6,7\n";
        SmallDisk disk(TestFolders::path(Folder::User));
        if (!disk.mounted())
            QSKIP("a small tmpfs cannot be mounted here (it needs root); the simulated failure below covers the path");
        TestFolders::write(Folder::User, kCompFile, old);
        disk.fill();
        QString error;
        // The save has to fail and give its reason; the error text must name the file by its
        // native path.
        QVERIFY(!SaveUserStandardsRow(CompStandardsFile(), 2014, kFigures, &error));
        QVERIFY2(error.contains(QStringLiteral("磁盘空间已满")), qPrintable(error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(UserFile())), qPrintable(error));
        QCOMPARE(TestFolders::read(Folder::User, kCompFile), old);
        // Only the filler is left beside the file, so the failed save left no temporary behind.
        QCOMPARE(OtherNames(), QStringList{"filler"});
    }

    // The same failure, made to happen while the content is written.
    void failedWrite_data()
    {
        // Each row gives an errno value to inject and the text expected in the message: ENOSPC and
        // EDQUOT share one message, and EIO has its own.
        QTest::addColumn<int>("systemError");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disk full") << ENOSPC << QStringLiteral("磁盘空间已满");
        QTest::newRow("quota") << EDQUOT << QStringLiteral("磁盘空间已满");
        QTest::newRow("disk pulled out") << EIO << QStringLiteral("读写磁盘时出错");
    }
    void failedWrite()
    {
        QFETCH(int, systemError);
        QFETCH(QString, reason);
        TestFolders folders;
        const QByteArray old = kCompHeader + "2013,1,2,3,4,5,6,7\n";
        TestFolders::write(Folder::User, kCompFile, old);
        // Arms a failure for the next write, so the save fails while writing content rather than
        // while opening the file.
        SimulateNextWriteFailure(systemError);
        QString error;
        QVERIFY(!SaveUserStandardsRow(CompStandardsFile(), 2014, kFigures, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(TestFolders::read(Folder::User, kCompFile), old);
        QCOMPARE(OtherNames(), QStringList());
        // The next save is not affected.
        QVERIFY(SaveUserStandardsRow(CompStandardsFile(), 2014, kFigures, &error));
        // A second, identical save succeeded without being re-armed, so the simulated failure
        // lasts one save only. Both years now read back, so the failed save had left the file
        // intact.
        QCOMPARE(FileYears(), (QList<int>{2013, 2014}));
    }

    // A file whose content could not be read in full is never rewritten.
    void unreadableFileKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        QByteArray damaged = kCompHeader + "2013,1,2,3,4,5,6,7\n";
        // Byte 2 falls inside the header's first character. Writing 0xFF there makes that UTF-8
        // sequence invalid, while the rest of the file stays readable.
        damaged[2] = '\xFF';
        QTest::newRow("UTF-8, one bad byte") << damaged << QStringLiteral("损坏的字节");
        // Bytes that decode as neither UTF-8 nor GB18030, so the reader cannot pick an encoding at
        // all.
        QTest::newRow("neither UTF-8 nor GB18030")
            << QByteArray("\x81\x20\xFF\xFE\x80,x\n") << QStringLiteral("既不是UTF-8");
        // A header with only two columns, so the required columns after it are missing.
        QTest::newRow("a column missing")
            << QByteArray("事故年份,城镇居民人均可支配收入\n2013,36469\n") << QStringLiteral("标题行缺少此列");
        // The header gets one more column whose name is already in it, and the row gets a ninth
        // cell to match.
        QTest::newRow("a column twice") << kCompHeader.trimmed() + ",住宿费每日\n2013,1,2,3,4,5,6,7,8\n"
                                        << QStringLiteral("出现了两次");
        // The third line opens a quote that never closes, so the reader cannot tell where the
        // file's last cell ends.
        QTest::newRow("a quote open") << kCompHeader + "2012,1,2,3,4,5,6,7\n\"2013,1,2,3,4,5,6,7\n"
                                      << QStringLiteral("引号没有配对");
        QTest::newRow("a bad row, then a quote open")
            << kCompHeader + "2011,1,2,3,4,5,6,x\n2012,1,2,3,4,5,6,7\n\"2013,1,2,3,4,5,6,7\n"
            << QStringLiteral("第4行，“事故年份”列：这一格的引号没有配对");
        QByteArray big = kCompHeader;
        // Using "<=" makes the file end strictly over kDataFileMaxBytes, by at most one row.
        while (big.size() <= kDataFileMaxBytes)
            big += "2013,1,2,3,4,5,6,7\n";
        QTest::newRow("over the size limit") << big << QStringLiteral("上限");
    }
    void unreadableFileKept()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        TestFolders folders;
        TestFolders::write(Folder::User, kCompFile, bytes);
        QString error;
        QVERIFY(!SaveUserStandardsRow(CompStandardsFile(), 2014, kFigures, &error));
        QVERIFY2(error.contains(says), qPrintable(error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(UserFile())), qPrintable(error));
        // Besides the reason and the path, the message has to say that the file was not rewritten.
        QVERIFY2(error.contains(QStringLiteral("没有改写该文件")), qPrintable(error));
        QCOMPARE(TestFolders::read(Folder::User, kCompFile), bytes);
        QCOMPARE(OtherNames(), QStringList());
    }

    // What Excel and WPS write besides UTF-8 with commas is read, and written
    // back whole: every old row still reads after the save, in the file's
    // own separator.
    void otherFormsWrittenBackWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("startsWith");
        // Adds a leading remark column. The 2012 remark contains a semicolon and is quoted, and
        // the 2013 remark is empty, so the semicolon form must keep that cell whole.
        const QString text = QStringLiteral("备注,") + QString::fromUtf8(kCompHeader) +
                             QStringLiteral("\"公报; 第1号\",2012,1,2,3,4,5,6,7\n,2013,1,2,3,4,5,6,7\n");
        // Excel's Unicode text: UTF-16LE with a byte order mark, and every comma replaced by a
        // tab.
        QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("UTF-16 (Excel's Unicode text)")
            << QByteArray(utf16.encode(QString(text).replace(QLatin1Char(','), QLatin1Char('\t'))))
            << QByteArray("\xEF\xBB\xBF备注\t事故年份\t");
        // Every comma becomes a semicolon; the quoted remark's own semicolon then sits inside
        // quotes and must stay part of one cell.
        QTest::newRow("semicolons") << QString(text).replace(QLatin1Char(','), QLatin1Char(';')).toUtf8()
                                    << QByteArray("备注;事故年份;");
        // The expected prefix is this UTF-8 source's bytes, so the GB18030 file comes back as
        // UTF-8 text with commas.
        QTest::newRow("GB18030") << Gb18030(text) << QByteArray("备注,事故年份,");
    }
    void otherFormsWrittenBackWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, startsWith);
        TestFolders folders;
        TestFolders::write(Folder::User, kCompFile, bytes);
        // Both old rows read before the save, so each form is accepted by the reader in the first
        // place.
        QCOMPARE(FileYears(), (QList<int>{2012, 2013}));
        QString error;
        QVERIFY2(SaveUserStandardsRow(CompStandardsFile(), 2014, kFigures, &error), qPrintable(error));
        const QByteArray saved = TestFolders::read(Folder::User, kCompFile);
        QVERIFY2(saved.startsWith(startsWith), saved.constData());
        QCOMPARE(FileYears(), (QList<int>{2012, 2013, 2014}));
        // Reading the saved file directly must report no problems and a complete read, and the
        // first cell must still be the remark with its semicolon.
        const DataFileRead read =
            ReadDataFileNow(UserFile(), StandardsDataDefinition(CompStandardsFile()), DataSource::UserFile);
        QVERIFY(read.problems.isEmpty());
        QVERIFY(read.complete);
        QCOMPARE(read.text.records.first().cells.first(), QStringLiteral("公报; 第1号"));
        QCOMPARE(OtherNames(), QStringList());
    }

    // Anything but a regular file named like the file is refused at once and
    // left alone; a link to a regular file has that file replaced.
    void onlyRegularFilesReplaced()
    {
#ifdef Q_OS_UNIX
        TestFolders folders;
        // The folder must exist before mkfifo can create a FIFO inside it.
        QDir().mkpath(TestFolders::path(Folder::User));
        const QByteArray path = QFile::encodeName(UserFile());
        // QVERIFY inside the lambda returns only from the lambda, so a failed check still marks
        // the test failed while the cleanup steps after it run.
        const auto refused = [](const char* what) {
            QString error;
            QVERIFY2(!SaveUserStandardsRow(CompStandardsFile(), 2014, kFigures, &error), what);
            QVERIFY2(error.contains(QDir::toNativeSeparators(UserFile())), qPrintable(error));
        };
        // A FIFO with no writer blocks any reader that opens it, so a save that tried to read it
        // first would hang.
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        refused("FIFO"); // a test that hangs here fails by its time limit
        // The FIFO is still in place, and it is still not a regular file.
        QVERIFY(QFileInfo(UserFile()).exists() && !QFileInfo(UserFile()).isFile());
        QFile::remove(UserFile());

        // A symbolic link to a device: the save must refuse it, and the link must still point to
        // the device afterwards.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), UserFile()));
        refused("link to a device");
        QCOMPARE(QFileInfo(UserFile()).symLinkTarget(), QStringLiteral("/dev/zero"));
        QFile::remove(UserFile());

        // A link to its own path cannot be resolved.
        QVERIFY(QFile::link(UserFile(), UserFile()));
        refused("link loop");
        QFile::remove(UserFile());

        // A folder with the file's name must be refused and left as a folder.
        QVERIFY(QDir().mkdir(UserFile()));
        refused("folder");
        QVERIFY(QFileInfo(UserFile()).isDir());
        QDir().rmdir(UserFile());

        // A real file outside the user's folder, reached through a link that has the data file's
        // name.
        QTemporaryDir elsewhere;
        const QString real = elsewhere.filePath(QStringLiteral("real.csv"));
        QFile out(real);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(kCompHeader + "2013,1,2,3,4,5,6,7\n");
        out.close();
        QVERIFY(QFile::link(real, UserFile()));
        // Saving through the link succeeds, the name stays a link, the new row is read through it,
        // and the other folder holds only real.csv among its visible files.
        QVERIFY(SaveUserStandardsRow(CompStandardsFile(), 2014, kFigures));
        QVERIFY(QFileInfo(UserFile()).isSymLink());
        QCOMPARE(FileYears(), (QList<int>{2013, 2014}));
        QVERIFY(QDir(elsewhere.path()).entryList(QDir::Files) == QStringList{"real.csv"});
#else
        QSKIP("FIFOs, devices and links are a Unix matter");
#endif
    }

    // What a killed save left behind goes with the next save of that file;
    // a file merely named alike stays.
    void strayTemporariesRemoved()
    {
        TestFolders folders;
        TestFolders::write(Folder::User, kCompFile, kCompHeader + "2013,1,2,3,4,5,6,7\n");
        // File name, infix and a six-character tail like "Ab3dE9" counts as a killed save's
        // leftover. The .backup file and the infix with a different tail are names the user chose,
        // and both must survive.
        TestFolders::write(Folder::User, kCompFile + kSaveTemporaryInfix + QStringLiteral("Ab3dE9"), "half");
        TestFolders::write(Folder::User, kCompFile + QStringLiteral(".backup"), "mine");
        TestFolders::write(Folder::User, kCompFile + kSaveTemporaryInfix + QStringLiteral("备份"), "mine too");
        QVERIFY(SaveUserStandardsRow(CompStandardsFile(), 2014, kFigures));
        QStringList left = OtherNames();
        // Both lists are sorted, so the comparison does not depend on the order of the directory
        // listing.
        left.sort();
        QStringList kept{kCompFile + QStringLiteral(".backup"),
                         kCompFile + kSaveTemporaryInfix + QStringLiteral("备份")};
        kept.sort();
        QCOMPARE(left, kept);
    }

    // A row the reader would refuse is not written.
    void refusedRows_data()
    {
        // Each row starts from a good row and changes one value: a three-digit year, or a figure
        // of 0, 0.5 or 1e39.
        QTest::addColumn<int>("year");
        QTest::addColumn<double>("figure");
        QTest::newRow("year 0999") << 999 << 1.0;
        QTest::newRow("figure 0") << 2014 << 0.0;
        QTest::newRow("figure 0.5") << 2014 << 0.5;
        QTest::newRow("figure 1e39") << 2014 << 1e39;
    }
    void refusedRows()
    {
        QFETCH(int, year);
        QFETCH(double, figure);
        TestFolders folders;
        QString error;
        QVERIFY(!SaveUserStandardsRow(CompStandardsFile(), year, {figure, 2, 3, 4, 5, 6, 7}, &error));
        QVERIFY(!error.isEmpty());
        // No file existed before, and a refused row must not create one.
        QVERIFY(!QFileInfo::exists(UserFile()));
    }

    // Rows keyed by date stay in date order; a date as Excel rewrites it is
    // the same key. Rows keyed by text are replaced where they are.
    void otherKeys()
    {
        QTemporaryDir dir;
        const NumberRule percent{2, 0, 10000, QStringLiteral("利率")};
        // Rows are keyed by a date column, with one required and one optional number column. The
        // file also carries a check column that the definition does not name.
        const DataFileDefinition rates{QStringLiteral("利率数据"),
                                       QStringLiteral("r.csv"),
                                       QStringLiteral("公布日期"),
                                       KeyKind::Date,
                                       {DataColumn::numberColumn(QStringLiteral("一年期"), percent),
                                        DataColumn::optionalNumberColumn(QStringLiteral("五年期以上"), percent)}};
        const QString path = dir.filePath(QStringLiteral("r.csv"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The first date uses slashes, as a spreadsheet rewrites dates, and the second is ISO.
        // Both rows carry a cell in the extra column.
        out.write("公布日期,一年期,五年期以上,核对\n2019/8/20,4.25,4.85,调整日\n2019-10-21,4.20,4.85,月度\n");
        out.close();
        // An empty return means success. 2019-09-20 falls between the two existing dates, and the
        // empty optional rate is allowed.
        QCOMPARE(SaveDataRow(path, rates, QStringLiteral("2019-09-20"), {QStringLiteral("4.20"), QString()}),
                 QString());
        // 2019-08-20 is the same key as 2019/8/20, so this replaces that row instead of adding
        // one. The expected file shows the replaced row's extra cell emptied.
        QCOMPARE(
            SaveDataRow(path, rates, QStringLiteral("2019-08-20"), {QStringLiteral("4.31"), QStringLiteral("4.85")}),
            QString());
        // Month 13 is not a date, so the message names the key column.
        QVERIFY(SaveDataRow(path, rates, QStringLiteral("2019-13-01"), {QStringLiteral("4")}).contains(u"公布日期"));
        // 4.155 is refused, and the message names the column it was meant for.
        QVERIFY(SaveDataRow(path, rates, QStringLiteral("2019-12-20"), {QStringLiteral("4.155")}).contains(u"一年期"));
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        // The whole file is written back with CRLF line ends, every date in ISO form and in date
        // order; the untouched 2019-10-21 row keeps its extra cell.
        QCOMPARE(QString::fromUtf8(in.readAll()), QStringLiteral("公布日期,一年期,五年期以上,核对\r\n"
                                                                 "2019-08-20,4.31,4.85,\r\n"
                                                                 "2019-09-20,4.20,,\r\n"
                                                                 "2019-10-21,4.20,4.85,月度\r\n"));

        const DataFileDefinition profile{QStringLiteral("律所信息"),
                                         QStringLiteral("p.csv"),
                                         QStringLiteral("项目"),
                                         KeyKind::Text,
                                         {DataColumn::textColumn(QStringLiteral("内容"))}};
        const QString profilePath = dir.filePath(QStringLiteral("p.csv"));
        QCOMPARE(SaveDataRow(profilePath, profile, QStringLiteral("名称"), {QStringLiteral("甲律师事务所")}),
                 QString());
        QCOMPARE(SaveDataRow(profilePath, profile, QStringLiteral("地址"), {QStringLiteral("北京市")}), QString());
        // The third save replaces the 名称 row in place; the comma in its value must be quoted so
        // the row still reads as one cell. Two rows remain, with 名称 still first.
        QCOMPARE(SaveDataRow(profilePath, profile, QStringLiteral("名称"), {QStringLiteral("乙律师事务所, 北京")}),
                 QString());
        const DataFileRead read = ReadDataFileNow(profilePath, profile, DataSource::UserFile);
        QCOMPARE(read.rows.size(), 2);
        QCOMPARE(read.rows.at(0).key, QStringLiteral("名称"));
        QCOMPARE(read.rows.at(0).values.first().text, QStringLiteral("乙律师事务所, 北京"));
    }
};

QTEST_GUILESS_MAIN(DataFileWriterTest)
#include "tst_data_file_writer.moc"
