// A save that fails says why in words a lawyer acts on (the disk is full, the
// medium is read-only, the name is too long ...) and leaves an existing file
// exactly as it was. The full and read-only disks are a small tmpfs mounted by
// the test, which needs root; without it those cases skip and say so.
#include "docgen/DocgenTestSupport.h"
#include "documents/docx/DocxReader.h"
#include "documents/output/DocumentOutput.h"
#include "common/SaveFailure.h"

#include <QTest>
#include <cerrno>
#include <unistd.h>

using namespace support;

namespace {
std::unique_ptr<QTextDocument> bailApplication()
{
    return ReadDocx(ReadBytes(TemplatePath(QStringLiteral("取保候审申请书"))));
}

// What stands in the file before the failed save: it must survive untouched.
const QByteArray& oldContents()
{
    static const QByteArray bytes = QStringLiteral("上一次保存的申请书，不得改动。\n").toUtf8().repeated(100);
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A 64 KB tmpfs of the test's own, unmounted when it goes out of scope.
class SmallDisk {
public:
    SmallDisk()
    {
        if (geteuid() != 0) {
            m_problem = QStringLiteral("mounting a small disk needs root");
            return;
        }
        m_problem = run({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                         QStringLiteral("size=64k"), QStringLiteral("tmpfs"), m_folder.path()});
        m_mounted = m_problem.isEmpty();
    }
    ~SmallDisk()
    {
        if (m_mounted)
            run({QStringLiteral("umount"), m_folder.path()});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty when the disk is there; else why not, for the skip message.
    QString problem() const { return m_problem; }
    QString path(const QString& name) const { return QDir(m_folder.path()).filePath(name); }
    QString folder() const { return m_folder.path(); }

    // Takes every free byte with a file of its own.
    void fill() const
    {
        QFile filler(path(QStringLiteral("占满磁盘.bin")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) {
        }
        while (filler.write("x", 1) == 1) {
        }
    }

    QString remountReadOnly() const
    {
        return run({QStringLiteral("mount"), QStringLiteral("-o"), QStringLiteral("remount,ro"), m_folder.path()});
    }

private:
    // Runs a command; empty on success, else what it said.
    static QString run(const QStringList& command)
    {
        QProcess process;
        process.start(command.first(), command.mid(1));
        if (!process.waitForFinished(30000))
            return command.first() + QStringLiteral(" could not be run");
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return command.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                   QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return {};
    }

    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_problem;
};

void verifyNoSystemJargon(const QString& reason)
{
    QVERIFY2(!reason.isEmpty(), "the save did not fail");
    QVERIFY2(!reason.contains(QLatin1String("Unknown")) && !reason.contains(QLatin1String("error")),
             qPrintable(reason));
}
} // namespace

class SaveFailureTest : public QObject {
    Q_OBJECT

private slots:
    // Small files stay in Qt's write buffer until the commit, large ones are
    // written at once: both ways of failing are covered by the three formats.
    void fullDiskSaysSoAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("docx") << QStringLiteral("申请书.docx");
        QTest::newRow("doc (RTF)") << QStringLiteral("申请书.doc");
        QTest::newRow("pdf") << QStringLiteral("申请书.pdf");
    }
    void fullDiskSaysSoAndKeepsTheOldFile()
    {
        QFETCH(QString, name);
        const SmallDisk disk;
        if (!disk.problem().isEmpty())
            QSKIP(qPrintable(disk.problem()));
        QVERIFY(writeFile(disk.path(name), oldContents()));
        disk.fill();
        const QStringList before = entries(disk.folder());

        const QString reason = SaveDocument(*bailApplication(), disk.path(name));
        verifyNoSystemJargon(reason);
        QVERIFY2(reason.contains(QStringLiteral("磁盘空间已满")), qPrintable(reason));
        QCOMPARE(ReadBytes(disk.path(name)), oldContents());
        QCOMPARE(entries(disk.folder()), before);
    }

    void readOnlyMediumSaysSoAndKeepsTheOldFile()
    {
        const SmallDisk disk;
        if (!disk.problem().isEmpty())
            QSKIP(qPrintable(disk.problem()));
        const QString old = disk.path(QStringLiteral("申请书.doc"));
        QVERIFY(writeFile(old, oldContents()));
        const QString remounted = disk.remountReadOnly();
        if (!remounted.isEmpty())
            QSKIP(qPrintable(remounted));

        for (const QString& path : {old, disk.path(QStringLiteral("新申请书.docx"))}) {
            const QString reason = SaveDocument(*bailApplication(), path);
            verifyNoSystemJargon(reason);
            QVERIFY2(reason.contains(QStringLiteral("只读")), qPrintable(reason));
        }
        QCOMPARE(ReadBytes(old), oldContents());
        QCOMPARE(entries(disk.folder()), QStringList{QStringLiteral("申请书.doc")});
    }

    void otherFailuresNameTheirReason_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QString>("says");
        QTest::newRow("name too long") << QStringLiteral("长").repeated(100) + QStringLiteral(".docx")
                                       << QStringLiteral("太长");
        QTest::newRow("folder missing") << QStringLiteral("没有的文件夹/申请书.doc") << QStringLiteral("不存在");
        QTest::newRow("folder is a file") << QStringLiteral("旧申请书.doc/申请书.doc") << QStringLiteral("不存在");
        QTest::newRow("no permission") << QStringLiteral("锁住的文件夹/申请书.doc") << QStringLiteral("没有权限");
    }
    void otherFailuresNameTheirReason()
    {
        QFETCH(QString, relativePath);
        QFETCH(QString, says);
        QTemporaryDir folder;
        const QDir root(folder.path());
        QVERIFY(writeFile(root.filePath(QStringLiteral("旧申请书.doc")), oldContents()));
        QVERIFY(root.mkdir(QStringLiteral("锁住的文件夹")));
        QFile::setPermissions(root.filePath(QStringLiteral("锁住的文件夹")), QFile::ReadOwner | QFile::ExeOwner);
        if (says == QStringLiteral("没有权限") && geteuid() == 0)
            QSKIP("root may write into any folder");
        const QStringList before = entries(folder.path());

        const QString reason = SaveDocument(*bailApplication(), root.filePath(relativePath));
        verifyNoSystemJargon(reason);
        QVERIFY2(reason.contains(says), qPrintable(reason));
        QCOMPARE(entries(folder.path()), before);
        QCOMPARE(ReadBytes(root.filePath(QStringLiteral("旧申请书.doc"))), oldContents());
        QFile::setPermissions(root.filePath(QStringLiteral("锁住的文件夹")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Errors a test cannot provoke still get a reason of their own, and one
    // the program does not know still gets no English from the system.
    void everySystemErrorHasAReason_data()
    {
        QTest::addColumn<int>("systemError");
        QTest::addColumn<QString>("says");
        QTest::newRow("quota") << EDQUOT << QStringLiteral("磁盘空间已满");
        QTest::newRow("no permission") << EACCES << QStringLiteral("没有权限");
        QTest::newRow("file in use") << ETXTBSY << QStringLiteral("正被其他程序使用");
        QTest::newRow("medium gone") << EIO << QStringLiteral("读写磁盘时出错");
        QTest::newRow("file too large") << EFBIG << QStringLiteral("允许的大小");
        QTest::newRow("unknown to the program") << EXDEV << QStringLiteral("系统错误代码 18");
        QTest::newRow("no system error") << 0 << QStringLiteral("无法写入");
    }
    void everySystemErrorHasAReason()
    {
        QFETCH(int, systemError);
        QFETCH(QString, says);
        QTemporaryDir folder;
        const QString reason =
            SaveFailureReason(QDir(folder.path()).filePath(QStringLiteral("申请书.doc")), systemError);
        verifyNoSystemJargon(reason);
        QVERIFY2(reason.contains(says), qPrintable(reason));
    }
};

QTEST_MAIN(SaveFailureTest)
#include "tst_save_failure.moc"
