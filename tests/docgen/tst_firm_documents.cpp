// Documents generated from templates a firm has edited (letterhead with a
// logo and a placeholder, page numbers in the footer, a first-page header, a
// seal picture, numbered lists, its own page): each of the five generators,
// saved as .docx through the result screen, keeps all of it, as python-docx
// reads the saved file.
#include "docgen/DocgenTestSupport.h"
#include "docgen/GeneratorDriver.h"
#include "documents/TemplateDocument.h"

#include <QJsonObject>
#include <QTest>

using namespace driver;
using namespace support;

namespace {
// Runs docx_package.py on one .docx and parses its standard output as a JSON object. A timeout
// after 120 s or a non-zero exit only logs the script's stderr, and the output is parsed anyway.
// Output that is not JSON gives an empty object.
QJsonObject pythonPackage(const QString& path)
{
    QProcess python;
    python.start(Python(), {QStringLiteral(QUILLMERE_DOCGEN_TESTS "/docx_package.py"), path});
    if (!python.waitForFinished(120000) || python.exitCode() != 0)
        qWarning("python-docx: %s", python.readAllStandardError().constData());
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}
} // namespace

class FirmDocumentsTest : public QObject {
    Q_OBJECT
private slots:
    // Clears the template folder that each row points at, so the next row or test does not load
    // this fixture's templates.
    void cleanup() { SetTemplateFolder(QString()); }

    // Each row pairs a generator screen with the firm's edited template of the same document under
    // fixtures/firm. The third column names the field whose "{name}" placeholder sits in that
    // template's default header.
    void generatedDocumentsKeepTheFirmsTemplate_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("field"); // the input field of the header's placeholder
        QTest::newRow("breach letter") << QStringLiteral("BreachLetterForm") << QStringLiteral("律师函违约类")
                                       << QStringLiteral("委托方");
        QTest::newRow("infringement letter")
            << QStringLiteral("InfringementLetterForm") << QStringLiteral("律师函侵权类") << QStringLiteral("律师姓名");
        QTest::newRow("bail application") << QStringLiteral("BailApplicationForm") << QStringLiteral("取保候审申请书")
                                          << QStringLiteral("律师事务所");
        QTest::newRow("civil contract") << QStringLiteral("CivilEngagementForm") << QStringLiteral("委托律师合同民事类")
                                        << QStringLiteral("甲方");
        QTest::newRow("criminal contract") << QStringLiteral("CriminalEngagementForm")
                                           << QStringLiteral("委托律师合同刑事类") << QStringLiteral("合同编号");
    }
    void generatedDocumentsKeepTheFirmsTemplate()
    {
        QFETCH(QString, screen);
        QFETCH(QString, templateName);
        QFETCH(QString, field);
        if (!HasPythonDocx())
            QSKIP("python3-docx is not installed");
        const QString templatePath = FixturePath(QStringLiteral("firm/%1.docx").arg(templateName));
        // Points the generators at the fixture's folder, so the screen opened next builds its
        // document from the firm's edited template.
        SetTemplateFolder(QFileInfo(templatePath).absolutePath());

        const auto form = OpenScreen(screen);
        QVERIFY(form);
        const QString value = QStringLiteral("北京丙丁科技有限公司");
        // This value should replace the header's placeholder and nothing else in the headers.
        Type(form.get(), field, value);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("文书.docx"));
        GenerateAndSave(form.get(), path);
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));

        // Template and saved file go through the same script, so each key compares like with like.
        const QJsonObject before = pythonPackage(templatePath);
        const QJsonObject after = pythonPackage(path);
        // Page setup, fields and footers must match exactly, so the footer's page-number fields
        // survive generation.
        QCOMPARE(after.value(QStringLiteral("page")), before.value(QStringLiteral("page")));
        QCOMPARE(after.value(QStringLiteral("fields")), before.value(QStringLiteral("fields")));
        QCOMPARE(after.value(QStringLiteral("footers")), before.value(QStringLiteral("footers")));
        // Numbered paragraphs and pictures may grow with the filled body but must not drop below
        // the template's counts.
        QVERIFY(after.value(QStringLiteral("numbered")).toInt() >= before.value(QStringLiteral("numbered")).toInt());
        QVERIFY(after.value(QStringLiteral("pictures")).toInt() >= before.value(QStringLiteral("pictures")).toInt());

        // The letterhead with its placeholder filled; the first-page one as it was.
        const QJsonObject headers = before.value(QStringLiteral("headers")).toObject();
        const QJsonObject saved = after.value(QStringLiteral("headers")).toObject();
        // Equal key lists mean no header kind, such as the first-page one, was added or lost.
        QCOMPARE(saved.keys(), headers.keys());
        QString expected = headers.value(QStringLiteral("default")).toString();
        // Every "{field}" becomes the typed value. For example, "{委托方}" becomes "北京丙丁科技有限公司", and
        // the rest of the header text stays as it was.
        expected.replace(QStringLiteral("{%1}").arg(field), value);
        QCOMPARE(saved.value(QStringLiteral("default")).toString(), expected);
        QCOMPARE(saved.value(QStringLiteral("first")), headers.value(QStringLiteral("first")));

        // Every picture file of the template, byte for byte, and the parts
        // the body does not own as they were.
        const QJsonObject parts = before.value(QStringLiteral("parts")).toObject();
        const QJsonObject savedParts = after.value(QStringLiteral("parts")).toObject();
        // Hashes are gathered from every saved part whatever its path, so a picture still matches
        // if it was stored under a different name.
        QStringList savedHashes;
        for (const QJsonValue& hash : savedParts)
            savedHashes << hash.toString();
        for (const QString& part : parts.keys()) {
            if (part.startsWith(QLatin1String("/word/media/")))
                QVERIFY2(savedHashes.contains(parts.value(part).toString()), qPrintable(part));
            // Only these paths are compared, and only when the template has them. A listed part
            // missing from the saved file compares as an undefined value and fails.
            for (const char* kept :
                 {"/word/styles.xml", "/word/numbering.xml", "/word/settings.xml", "/word/theme/theme1.xml",
                  "/word/fontTable.xml", "/docProps/core.xml", "/word/footer1.xml"})
                if (part == QLatin1String(kept))
                    QVERIFY2(savedParts.value(part) == parts.value(part), kept);
        }
    }
};

QTEST_MAIN(FirmDocumentsTest)
#include "tst_firm_documents.moc"
