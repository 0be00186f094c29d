// Writing Word files: what the program writes reads back the same, python-docx
// and LibreOffice read it, and it keeps the rules Word, WPS and LibreOffice
// rely on.
#include "docgen/DocgenTestSupport.h"
#include "documents/TemplateDocument.h"
#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxPackage.h"
#include "documents/docx/DocxReader.h"
#include "documents/docx/DocxWriter.h"
#include "documents/docx/TemplateParts.h"

#include <QBuffer>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

using namespace support;

namespace {
// The WordprocessingML namespace; attributes are looked up by it, so any prefix the writer chose
// would still match.
const QString kW = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

// The runs of a block as the reader and writers see them: text with the
// properties Word keeps, adjacent equal runs joined.
QStringList runSignatures(const QTextBlock& block, const QTextDocument& document)
{
    // Each entry is a property key, a colon, then the text of all adjacent fragments that share
    // that key.
    QStringList runs;
    QString last;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        const docx::RunFonts fonts = docx::FontsOf(f, document);
        // A key reads like "B--- 16pt Times New Roman/黑体": bold, italic, underline and strike
        // flags, the point size, then the ASCII and East Asian faces. Any weight from DemiBold up
        // counts as bold, as Word has only bold on or off.
        const QString key = QStringLiteral("%1%2%3%4 %5pt %6/%7")
                                .arg(f.fontWeight() >= QFont::DemiBold ? "B" : "-", f.fontItalic() ? "I" : "-",
                                     f.fontUnderline() ? "U" : "-", f.fontStrikeOut() ? "S" : "-")
                                .arg(f.fontPointSize())
                                .arg(fonts.ascii, fonts.eastAsia);
        // Fragments that differ only in properties outside the key merge into one entry, so a
        // writer that splits or joins runs differently still compares equal.
        if (key == last)
            runs.last() += it.fragment().text();
        else
            runs << key + QLatin1Char(':') + it.fragment().text();
        last = key;
    }
    return runs;
}

QString paragraphSignature(const QTextBlock& block)
{
    const QTextBlockFormat f = block.blockFormat();
    // Lengths are converted to twips, as written to the file, so that pixel rounding does not show
    // up as a difference.
    return QStringLiteral("align %1 left %2 right %3 first %4 before %5 after %6 line %7/%8 break %9")
        .arg(int(f.alignment() & Qt::AlignHorizontal_Mask))
        .arg(docx::PixelsToTwips(f.leftMargin()))
        .arg(docx::PixelsToTwips(f.rightMargin()))
        .arg(docx::PixelsToTwips(f.textIndent()))
        .arg(docx::PixelsToTwips(f.topMargin()))
        .arg(docx::PixelsToTwips(f.bottomMargin()))
        .arg(f.lineHeightType())
        .arg(f.lineHeightType() == QTextBlockFormat::SingleHeight ? 0 : qRound(f.lineHeight()))
        .arg(int(f.pageBreakPolicy()));
}

QMap<QString, QByteArray> unzip(const QByteArray& archive)
{
    QMap<QString, QByteArray> parts;
    // QBuffer needs a non-const byte array, so the archive is copied first.
    QByteArray copy = archive;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    // A stream that is not a zip gives an empty map, and the checks on its parts then fail.
    if (!zip.open(QuaZip::mdUnzip))
        return parts;
    // Every entry is read whole and keyed by its path inside the archive, e.g.
    // "word/document.xml".
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile file(&zip);
        file.open(QIODevice::ReadOnly);
        parts.insert(zip.getCurrentFileName(), file.readAll());
    }
    return parts;
}

// What python-docx finds besides the body text (docx_package.py).
QJsonObject pythonPackage(const QString& path)
{
    QProcess python;
    python.start(Python(), {QStringLiteral(QUILLMERE_DOCGEN_TESTS "/docx_package.py"), path});
    // The wait is up to two minutes. On failure the error is only logged; whatever stdout holds is
    // still parsed, and an empty object results if nothing usable came out.
    if (!python.waitForFinished(120000) || python.exitCode() != 0)
        qWarning("python-docx: %s", python.readAllStandardError().constData());
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QString saved(const QTextDocument& document, const QTemporaryDir& folder)
{
    // Each call writes to the same name in the folder, replacing any earlier save.
    const QString path = folder.filePath(QStringLiteral("saved.docx"));
    QFile file(path);
    // The path is returned even if the file could not be opened; the reader of that path then
    // finds nothing.
    if (file.open(QIODevice::WriteOnly))
        file.write(WriteDocx(document));
    return path;
}

// Every placeholder of the body and the headers filled with one text.
QStringList fillEverything(QTextDocument& document, const QString& text)
{
    // A placeholder is a brace pair around 1 to 20 characters that are not braces, e.g. "{委托方}".
    static const QRegularExpression placeholder(QStringLiteral("\\{[^{}]{1,20}\\}"));
    QString all = document.toPlainText();
    // Only the Default and First headers are searched, the kinds the firm templates have.
    if (const auto* parts = docx::TemplateParts::Of(document))
        for (const auto kind : {docx::HeaderFooterKind::Default, docx::HeaderFooterKind::First})
            if (parts->header(kind))
                all += parts->header(kind)->toPlainText();
    QStringList names;
    // A placeholder in both body and header is kept once, so each is filled a single time.
    for (const auto& match : placeholder.globalMatch(all))
        if (!names.contains(match.captured()))
            names << match.captured();
    for (const QString& name : names)
        FillPlaceholder(document, name, text);
    return names;
}

// A document built here: the awkward texts a user may type.
std::unique_ptr<QTextDocument> awkwardDocument()
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // The bold run names both a Latin and an East Asian face, so rFonts is written with all its
    // attributes.
    docx::SetRunFonts(bold, QStringLiteral("Times New Roman"), QStringLiteral("宋体"));
    // Ampersand, angle brackets and both quote marks must be escaped in the XML text.
    cursor.insertText(QStringLiteral("委托方：A&B<公司>\"引号\"'单引号'"), bold);
    cursor.insertBlock();
    // The two spaces at each end need xml:space="preserve" in the written w:t.
    cursor.insertText(QStringLiteral("  两端有空格  "));
    cursor.insertBlock();
    // \x01 and U+FFFE are characters XML 1.0 cannot hold, while the emoji is a surrogate pair that
    // must stay whole.
    QString controls = QStringLiteral("控制字符\x01与增补字符\U0001F600与U+FFFE之后");
    // U+FFFE goes right before "之后", after the literal text "U+FFFE", so the expected text is easy
    // to read.
    controls.insert(controls.indexOf(QStringLiteral("之后")), QChar(0xFFFE));
    cursor.insertText(controls);
    cursor.insertBlock();
    QTextTableFormat tableFormat;
    tableFormat.setBorder(1);
    // A two-row, three-column table whose first column is merged down both rows, with text only in
    // the cell beside it.
    QTextTable* table = cursor.insertTable(2, 3, tableFormat);
    table->mergeCells(0, 0, 2, 1);
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("单元格"));
    return document;
}
} // namespace

class DocxWriterTest : public QObject {
    Q_OBJECT

private slots:
    void roundTripKeepsTextAndFormats_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& name : TemplateNames())
            QTest::newRow(name.toUtf8()) << TemplatePath(name);
        for (const char* fixture : {"split_placeholder.docx", "libreoffice.docx", "wps_style.docx"})
            QTest::newRow(fixture) << FixturePath(QString::fromLatin1(fixture));
    }
    void roundTripKeepsTextAndFormats()
    {
        QFETCH(QString, path);
        // Both documents are read by the same reader, so only what the writer loses or changes can
        // differ.
        const auto original = ReadDocx(ReadBytes(path));
        const auto again = ReadDocx(WriteDocx(*original));
        const QList<QTextBlock> before = Blocks(*original);
        const QList<QTextBlock> after = Blocks(*again);
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i) {
            QCOMPARE(runSignatures(after[i], *again), runSignatures(before[i], *original));
            QCOMPARE(paragraphSignature(after[i]), paragraphSignature(before[i]));
        }
        // Child frames of the root frame are the tables; their number must survive the round trip.
        QCOMPARE(again->rootFrame()->childFrames().size(), original->rootFrame()->childFrames().size());
        const docx::PageSetup a = docx::PageSetupOf(*original), b = docx::PageSetupOf(*again);
        QCOMPARE(QList<int>({b.top, b.right, b.bottom, b.left}), QList<int>({a.top, a.right, a.bottom, a.left}));
    }

    // python-docx reads what the program writes, paragraph for paragraph.
    void pythonDocxReadsWrittenFiles_data() { roundTripKeepsTextAndFormats_data(); }
    void pythonDocxReadsWrittenFiles()
    {
        QFETCH(QString, path);
        if (!HasPythonDocx())
            QSKIP("python3-docx is not installed");
        const auto original = ReadDocx(ReadBytes(path));
        QTemporaryDir folder;
        const QString written = folder.filePath(QStringLiteral("written.docx"));
        QFile file(written);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(WriteDocx(*original));
        file.close();
        // python-docx's text leaves pictures out.
        QStringList expected = ParagraphTexts(*original);
        // The expected text is the program's paragraphs without the object characters that stand
        // for pictures.
        for (QString& text : expected)
            text.remove(QChar::ObjectReplacementCharacter);
        QCOMPARE(PythonParagraphs(written), expected);
    }

    // Word, WPS and LibreOffice refuse or repair files that break these.
    // A template as a firm edits it keeps everything in the saved file: its
    // page, headers and footers (placeholders filled, page fields kept),
    // pictures byte for byte, numbering, styles and every other part.
    void firmTemplatesKeepEverything_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& name : TemplateNames())
            QTest::newRow(name.toUtf8()) << FixturePath(QStringLiteral("firm/%1.docx").arg(name));
    }
    void firmTemplatesKeepEverything()
    {
        QFETCH(QString, path);
        if (!HasPythonDocx())
            QSKIP("python3-docx is not installed");
        // The trailing underscore keeps the name clear of the C++ keyword.
        const QByteArray template_ = ReadBytes(path);
        QVERIFY2(!template_.isEmpty(), qPrintable(path));
        const auto document = ReadDocx(template_);
        const QString filled = QStringLiteral("北京某某科技有限公司");
        // Every placeholder of body and headers is filled with one text, so the expected headers
        // can be worked out with a regex.
        fillEverything(*document, filled);
        QTemporaryDir folder;
        // Python reads both the untouched firm file and the saved one, and the JSON sections are
        // compared one by one.
        const QJsonObject before = pythonPackage(path);
        const QJsonObject after = pythonPackage(saved(*document, folder));
        QVERIFY(!before.isEmpty());
        QCOMPARE(after.value(QStringLiteral("page")), before.value(QStringLiteral("page")));
        QCOMPARE(after.value(QStringLiteral("fields")), before.value(QStringLiteral("fields")));
        QCOMPARE(after.value(QStringLiteral("footers")), before.value(QStringLiteral("footers")));
        QCOMPARE(after.value(QStringLiteral("numbered")), before.value(QStringLiteral("numbered")));
        QCOMPARE(after.value(QStringLiteral("pictures")), before.value(QStringLiteral("pictures")));
        const QJsonObject headers = before.value(QStringLiteral("headers")).toObject();
        const QJsonObject savedHeaders = after.value(QStringLiteral("headers")).toObject();
        QCOMPARE(savedHeaders.keys(), headers.keys());
        for (const QString& kind : headers.keys()) {
            QString expected = headers.value(kind).toString();
            // The original header texts with each braced placeholder replaced by the fill text
            // give what the saved headers must read.
            expected.replace(QRegularExpression(QStringLiteral("\\{[^{}]{1,20}\\}")), filled);
            QCOMPARE(savedHeaders.value(kind).toString(), expected);
        }
        // Word refuses paragraph properties out of the schema's order.
        const QByteArray body = unzip(ReadBytes(saved(*document, folder))).value(QStringLiteral("word/document.xml"));
        // The pattern matches spacing, ind or jc, possibly followed by other empty elements, then
        // numPr. The schema puts numPr before all three in w:pPr, so any match means the order is
        // wrong.
        static const QRegularExpression misplaced(
            QStringLiteral("<w:(spacing|ind|jc)\\b[^>]*/>(<w:[a-zA-Z]+\\b[^>]*/>)*<w:numPr>"));
        QVERIFY(!QString::fromUtf8(body).contains(misplaced));
        // numPr must be written exactly when the template has numbered paragraphs.
        QVERIFY(body.contains("<w:numPr>") == (before.value(QStringLiteral("numbered")).toInt() > 0));

        // Every part but the body and the filled headers, byte for byte.
        const QJsonObject parts = before.value(QStringLiteral("parts")).toObject();
        const QJsonObject savedParts = after.value(QStringLiteral("parts")).toObject();
        for (const QString& part : parts.keys()) {
            // Header parts are passed over only when the default header held a placeholder, since
            // filling changes them. Every other part must be identical.
            const bool filledHeader = part.startsWith(QLatin1String("/word/header")) &&
                                      headers.value(QStringLiteral("default")).toString().contains(QLatin1Char('{'));
            if (!filledHeader)
                QVERIFY2(savedParts.value(part) == parts.value(part), qPrintable(part));
        }
        // The saved package must have as many parts as the original: none lost and none added.
        QCOMPARE(savedParts.size(), parts.size());
    }

    // A saved file names the faces of the template and of the user's
    // formatting, never the face this machine showed them in.
    void savedFilesNameChosenFacesOnly()
    {
        QTextDocument document;
        // The default and the first run's faces are substitutes of this machine, and neither may
        // reach the file.
        document.setDefaultFont(QFont(QStringLiteral("Noto Serif CJK SC")));
        QTextCursor cursor(&document);
        QTextCharFormat substitute;
        substitute.setFontFamilies({QStringLiteral("Noto Sans CJK SC")});
        cursor.insertText(QStringLiteral("替代字体"), substitute);
        QTextCharFormat hei;
        // Among these families only Times New Roman and 黑体 are chosen faces; 黑体 must be written as
        // the East Asian face.
        hei.setFontFamilies(
            {QStringLiteral("Times New Roman"), QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC")});
        cursor.insertText(QStringLiteral("黑体字"), hei);
        const QMap<QString, QByteArray> fresh = unzip(WriteDocx(document));
        for (const char* part : {"word/document.xml", "word/styles.xml"}) {
            QVERIFY2(!fresh.value(QString::fromLatin1(part)).contains("Noto"), part);
            // Where no chosen East Asian face is given, both the body and the generated styles
            // part name 宋体.
            QVERIFY2(fresh.value(QString::fromLatin1(part)).contains("w:eastAsia=\"宋体\""), part);
        }
        QVERIFY(fresh.value(QStringLiteral("word/document.xml")).contains("w:eastAsia=\"黑体\""));

        const auto firm = ReadDocx(ReadBytes(FixturePath(QStringLiteral("firm/委托律师合同民事类.docx"))));
        QTextCursor end(firm.get());
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral("律师补充的文字"));
        const QMap<QString, QByteArray> saved = unzip(WriteDocx(*firm));
        QVERIFY(!saved.value(QStringLiteral("word/document.xml")).contains("Noto"));
        // A firm template's styles part is copied from its package unchanged, even after text is
        // added.
        QCOMPARE(saved.value(QStringLiteral("word/styles.xml")),
                 unzip(docx::TemplateParts::Of(*firm)->package).value(QStringLiteral("word/styles.xml")));
    }

    // A contract with the firm's clauses pasted into it: the clauses'
    // pictures come from another package and get files of their own.
    void pastedPicturesGetFilesOfTheirOwn()
    {
        if (!HasPythonDocx())
            QSKIP("python3-docx is not installed");
        // LoadTemplate looks in the template folder, so it is pointed at the firm fixtures and
        // reset right after, so as not to affect other tests.
        SetTemplateFolder(QFileInfo(FixturePath(QStringLiteral("firm/委托律师合同民事类.docx"))).absolutePath());
        const auto contract = LoadTemplate(QStringLiteral("委托律师合同民事类"));
        const auto clauses = LoadTemplate(QStringLiteral("委托律师合同民事类二条后"));
        SetTemplateFolder(QString());
        auto drawings = [](const QTextDocument& document) {
            // Each picture stands as one object character in the text.
            return document.toPlainText().count(QChar::ObjectReplacementCharacter);
        };
        // After pasting, the contract must hold its own pictures plus every picture of the
        // clauses.
        const int expected = drawings(*contract) + drawings(*clauses);
        QVERIFY(drawings(*clauses) > 0);
        QTextCursor cursor(contract.get());
        // The clauses are pasted in place of the placeholder, bringing pictures whose bytes come
        // from the clauses' package.
        PasteAtPlaceholder(cursor, QStringLiteral("{第二条以后的条款}"), CopyWholeDocument(*clauses));
        QTemporaryDir folder;
        const QString path = saved(*contract, folder);
        const QJsonObject package = pythonPackage(path);
        QCOMPARE(package.value(QStringLiteral("pictures")).toInt(), expected);
        // Every picture of the body names a picture file the package holds.
        const QMap<QString, QByteArray> parts = unzip(ReadBytes(path));
        // Relationship ids of the body are resolved against document.xml, which yields package
        // paths such as "word/media/…".
        const auto rels = docx::ParseRelationships(parts.value(QStringLiteral("word/_rels/document.xml.rels")),
                                                   QStringLiteral("word/document.xml"));
        static const QRegularExpression embed(QStringLiteral("r:embed=\"([^\"]+)\""));
        int named = 0;
        for (const auto& match :
             embed.globalMatch(QString::fromUtf8(parts.value(QStringLiteral("word/document.xml"))))) {
            // Each r:embed id must lead to a part the archive holds; an id from the clauses'
            // package would point nowhere.
            QVERIFY2(parts.contains(rels.value(match.captured(1)).target), qPrintable(match.captured(1)));
            ++named;
        }
        // The count of embed references must match the number of pictures, so no picture is
        // referenced twice or left out.
        QCOMPARE(named, expected);
    }

    // A picture the user deletes in the view is gone from the saved file;
    // the others stay.
    void deletedPictureLeavesThePackage()
    {
        const QByteArray template_ = ReadBytes(FixturePath(QStringLiteral("firm/律师函违约类.docx")));
        const auto document = ReadDocx(template_);
        QTextCursor found = document->find(QString(QChar::ObjectReplacementCharacter));
        QVERIFY(!found.isNull());
        // The picture's bytes identify which media part must go.
        const QByteArray deleted = found.charFormat().property(docx::PictureDataProperty).toByteArray();
        QVERIFY(!deleted.isEmpty());
        found.removeSelectedText();
        const QMap<QString, QByteArray> before = unzip(template_);
        const QMap<QString, QByteArray> after = unzip(WriteDocx(*document));
        // Exactly one part, the media file, is dropped; everything else stays.
        QCOMPARE(after.size(), before.size() - 1);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (it.key().startsWith(QLatin1String("word/media/")))
                QCOMPARE(after.contains(it.key()), it.value() != deleted);
        QCOMPARE(after.value(QStringLiteral("word/document.xml")).count("<w:drawing"),
                 before.value(QStringLiteral("word/document.xml")).count("<w:drawing") - 1);
    }

    void writtenFilesKeepWordsRules_data()
    {
        // An empty path stands for the document built by awkwardDocument.
        QTest::addColumn<QString>("path"); // empty: the awkward document
        QTest::newRow("typed texts") << QString();
        for (const QString& name : TemplateNames())
            QTest::newRow(name.toUtf8()) << TemplatePath(name);
    }
    void writtenFilesKeepWordsRules()
    {
        QFETCH(QString, path);
        const auto document = path.isEmpty() ? awkwardDocument() : ReadDocx(ReadBytes(path));
        const QMap<QString, QByteArray> parts = unzip(WriteDocx(*document));
        QVERIFY(parts.contains(QStringLiteral("[Content_Types].xml")));

        // Every part is declared, by name or by its extension.
        const QString types = QString::fromUtf8(parts.value(QStringLiteral("[Content_Types].xml")));
        for (const QString& part : parts.keys()) {
            // The content types part and the relationship parts are not checked here;
            // relationships are covered by the "rels" default checked next.
            if (part == QLatin1String("[Content_Types].xml") || part.endsWith(QLatin1String(".rels")))
                continue;
            const QString extension = part.section(QLatin1Char('.'), -1);
            // A part counts as declared by an override naming it or by a default for its
            // extension, compared without regard to case, e.g. "png" for "PNG".
            QVERIFY2(types.contains(QStringLiteral("PartName=\"/%1\"").arg(part)) ||
                         types.contains(QStringLiteral("Extension=\"%1\"").arg(extension), Qt::CaseInsensitive),
                     qPrintable(part));
        }
        QVERIFY(types.contains(QStringLiteral("Extension=\"rels\"")));
        // The declaration, with UTF-8 encoding, must open document.xml within its first 60 bytes.
        static const QRegularExpression utf8(QStringLiteral("^<\\?xml version=.1\\.0. encoding=.UTF-8."));
        QVERIFY(QString::fromUtf8(parts.value(QStringLiteral("word/document.xml")).left(60)).contains(utf8));

        // Well-formed XML everywhere.
        for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
            if (!it.key().endsWith(QLatin1String(".xml")) && !it.key().endsWith(QLatin1String(".rels")))
                continue;
            QXmlStreamReader xml(it.value());
            while (!xml.atEnd())
                xml.readNext();
            QVERIFY2(!xml.hasError(), qPrintable(it.key() + QLatin1Char(' ') + xml.errorString()));
        }

        QXmlStreamReader xml(parts.value(QStringLiteral("word/document.xml")));
        // depthOfBody stays -1 until w:body opens, and depth counts open elements, so depthOfBody
        // + 1 picks out direct children of the body.
        int depthOfBody = -1, depth = 0;
        QString lastInBody;
        QList<int> gridColumns; // per open table
        QString texts;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                ++depth;
                const auto name = xml.name();
                if (name == QLatin1String("body"))
                    depthOfBody = depth;
                if (depth == depthOfBody + 1)
                    lastInBody = name.toString();
                // Each rFonts must name the ASCII, hAnsi and East Asian faces, none of them left
                // out.
                if (name == QLatin1String("rFonts"))
                    for (const char* attribute : {"ascii", "hAnsi", "eastAsia"})
                        QVERIFY2(!xml.attributes().value(kW, QLatin1String(attribute)).isEmpty(), attribute);
                // One entry per open table, so nested tables are tracked apart: -1 when the table
                // opens, 0 at its tblGrid, then one more per gridCol.
                if (name == QLatin1String("tbl"))
                    gridColumns << -1;
                if (name == QLatin1String("tblGrid"))
                    gridColumns.last() = 0;
                if (name == QLatin1String("gridCol"))
                    ++gridColumns.last();
                // A row before the grid, or after an empty grid, would leave the entry at -1 or 0.
                if (name == QLatin1String("tr"))
                    QVERIFY2(gridColumns.last() > 0, "a table row before its tblGrid");
                if (name == QLatin1String("pgSz")) {
                    // Each document in this test has its page size written with these exact width
                    // and height values.
                    QCOMPARE(xml.attributes().value(kW, QLatin1String("w")), QLatin1String("11906"));
                    QCOMPARE(xml.attributes().value(kW, QLatin1String("h")), QLatin1String("16838"));
                }
                if (name == QLatin1String("t")) {
                    const bool preserved =
                        xml.attributes().value(QLatin1String("xml:space")) == QLatin1String("preserve");
                    // readElementText consumes the end tag, so the end-element branch never sees
                    // it and depth is lowered here instead.
                    const QString text = xml.readElementText();
                    --depth;
                    texts += text;
                    // Text with spaces at either end needs xml:space="preserve", or readers would
                    // drop the spaces.
                    if (text != text.trimmed())
                        QVERIFY2(preserved, qPrintable(text));
                }
            } else if (token == QXmlStreamReader::EndElement) {
                if (xml.name() == QLatin1String("tbl"))
                    gridColumns.removeLast();
                --depth;
            }
        }
        // The section properties must be the last child of the body.
        QCOMPARE(lastInBody, QStringLiteral("sectPr"));
        if (path.isEmpty()) {
            QVERIFY(texts.contains(QStringLiteral("委托方：A&B<公司>\"引号\"'单引号'")));
            QVERIFY(texts.contains(QStringLiteral("  两端有空格  ")));
            // Neither \x01 nor U+FFFE may appear in the written text; the emoji must survive
            // whole.
            QVERIFY2(texts.contains(QStringLiteral("控制字符与增补字符\U0001F600与U+FFFE之后")), qPrintable(texts));
        }
    }

    // LibreOffice, where installed, opens what the program writes.
    void libreOfficeOpensWrittenFile()
    {
        const auto document = ReadDocx(ReadBytes(TemplatePath(QStringLiteral("取保候审申请书"))));
        QTextCursor cursor(document.get());
        // The text is inserted at the start, so it runs straight into the title that follows it.
        cursor.insertText(QStringLiteral("A&B<公司>"));
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("bail.docx")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(WriteDocx(*document));
        file.close();
        // LibreOfficeText gives no value when LibreOffice cannot be run, and the test is then
        // skipped.
        const auto text = LibreOfficeText(file.fileName());
        if (!text)
            QSKIP("LibreOffice is not installed");
        QVERIFY2(text->contains(QStringLiteral("A&B<公司>取保候审申请书")), qPrintable(*text));
        // A placeholder left unfilled must come through as its literal braced text.
        QVERIFY(text->contains(QStringLiteral("为犯罪嫌疑人{犯罪嫌疑人姓名}申请取保候审。")));
    }
};

// QTEST_MAIN supplies main(); the .moc include compiles the meta-object code of the class defined
// in this .cpp.
QTEST_MAIN(DocxWriterTest)
#include "tst_docx_writer.moc"
