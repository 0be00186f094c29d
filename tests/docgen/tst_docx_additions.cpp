// Pictures and lists that come from neither the template nor a clause
// document, as the Word and RTF writers save them: a picture's own file at
// its shown size, a list's kind, level and start in a numbering definition
// (added to the template's numbering part, or to a part of its own), and
// what a format cannot hold named before writing.
#include "docgen/DocgenTestSupport.h"
#include "documents/output/DocumentOutput.h"
#include "docgen/OutputTestSupport.h"
#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxPackage.h"
#include "documents/docx/DocxReader.h"
#include "documents/docx/DocxWriter.h"
#include "documents/docx/writer/DocxZip.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>

using namespace support;

namespace {
// A list of its own for each row of `kinds`: two items each.
struct ListKind {
    // The Qt list style the writer maps to a Word number format; the test below expects
    // ListDecimal as decimal, ListLowerAlpha as lowerLetter, ListSquare as a bullet drawn with
    // U+25AA and ListUpperRoman as upperRoman.
    QTextListFormat::Style style;
    // Qt's list indent, counted from 1; Word reports the level one lower, so indent 2 is read back
    // as level 1.
    int indent;
    int start; // 0: the list says nothing of its start
};

// Adds two paragraphs at the end, label plus 甲 and label plus 乙, as one new list built from
// `kind`. Each call calls createList, so each call makes a list of its own rather than extending
// an earlier one.
void AppendList(QTextDocument& document, const ListKind& kind, const QString& label)
{
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    // Empty block and char formats keep the new paragraph out of whatever list or formatting the
    // document's last block had, such as a template's numbered paragraph.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(label + QStringLiteral("甲"));
    QTextListFormat format;
    format.setStyle(kind.style);
    format.setIndent(kind.indent);
    // Only a positive start is stored. A start of 0 leaves the property unset, and the
    // expectations below then read a start of 1.
    if (kind.start > 0)
        format.setProperty(docx::kListStartProperty, kind.start);
    cursor.createList(format);
    // insertBlock without arguments copies the current block format, list included, so the second
    // item joins the list just made.
    cursor.insertBlock();
    cursor.insertText(label + QStringLiteral("乙"));
}

QString Written(const QTextDocument& document, const QTemporaryDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(name.endsWith(QLatin1String(".docx")) ? WriteDocx(document) : QByteArray());
    return path;
}

// The documents new lists are added to: a template with a numbering part,
// a Word file without one, and a document from no Word file at all.
std::unique_ptr<QTextDocument> Base(const QString& kind)
{
    // The template is read from its Word file, so its own numbered paragraphs and numbering part
    // come along.
    if (kind == QLatin1String("template"))
        return ReadDocx(ReadBytes(TemplatePath(QStringLiteral("律师函违约类"))));
    // The other two kinds both start from a document holding one plain paragraph.
    auto plain = std::make_unique<QTextDocument>();
    QTextCursor(plain.get()).insertText(QStringLiteral("律师函"));
    // "none" stays a document that never went through a Word file; any other kind, such as "bare",
    // takes the round trip below.
    if (kind == QLatin1String("none"))
        return plain;
    return ReadDocx(WriteDocx(*plain)); // a Word file with no numbering part
}

// Maps each archive entry's name to its bytes. QMap::insert replaces, so if a name repeats, the
// last entry wins.
QMap<QString, QByteArray> Parts(const QString& path)
{
    QMap<QString, QByteArray> parts;
    for (const docx::ZipEntry& entry : docx::UnzipParts(ReadBytes(path)))
        parts.insert(entry.name, entry.data);
    return parts;
}
} // namespace

// Qt Test cases for what the .docx and .doc writers add to a document: new lists, pasted pictures,
// links, highlights, rules and check boxes, and the names given to content a format cannot hold.
class DocxAdditionsTest : public QObject {
    Q_OBJECT

private slots:
    void newListsAreNumberedInWord_data()
    {
        // One row per kind understood by Base, covering a numbering part that exists, one that is
        // missing, and no Word file at all.
        QTest::addColumn<QString>("base");
        QTest::newRow("template with numbering") << QStringLiteral("template");
        QTest::newRow("Word file without numbering") << QStringLiteral("bare");
        QTest::newRow("no Word file") << QStringLiteral("none");
    }
    void newListsAreNumberedInWord()
    {
        // The written file is read back with python-docx through PythonListsAndPictures, so
        // without it there is nothing to check against.
        if (!HasPythonDocx())
            QSKIP("python3-docx is not installed");
        QFETCH(QString, base);
        const auto document = Base(base);
        // Counts the paragraphs already in a list before anything is added, so the checks can step
        // over the template's own numbered paragraphs. For "bare" and "none" this is 0.
        const int templateNumbered = [&] {
            int count = 0;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
                count += block.textList() ? 1 : 0;
            return count;
        }();
        // Four lists, two items each, give the 8 new numbered paragraphs counted below; indents 1
        // to 3 cover three levels, and the second list alone has a start of its own.
        AppendList(*document, {QTextListFormat::ListDecimal, 1, 0}, QStringLiteral("一级"));
        AppendList(*document, {QTextListFormat::ListLowerAlpha, 2, 3}, QStringLiteral("二级"));
        AppendList(*document, {QTextListFormat::ListSquare, 3, 0}, QStringLiteral("三级"));
        AppendList(*document, {QTextListFormat::ListUpperRoman, 1, 0}, QStringLiteral("罗马"));
        QTemporaryDir folder;
        const QString path = Written(*document, folder, QStringLiteral("lists.docx"));

        const QJsonArray numbered = PythonListsAndPictures(path).value(QStringLiteral("numbered")).toArray();
        // Every numbered paragraph must be seen: the template's own plus 4 lists × 2 items.
        QCOMPARE(numbered.size(), templateNumbered + 8);
        QStringList found;
        for (const QJsonValue& value : numbered) {
            const QJsonObject item = value.toObject();
            // Each entry becomes "text level format levelText start"; for example, the second
            // list's first item must read "二级甲 1 lowerLetter %2. 3", with indent 2 giving level 1
            // and the start of 3 set in AppendList.
            found << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(item.value(QStringLiteral("text")).toString(),
                              QString::number(item.value(QStringLiteral("level")).toInt()),
                              item.value(QStringLiteral("format")).toString(),
                              item.value(QStringLiteral("levelText")).toString(),
                              QString::number(item.value(QStringLiteral("start")).toInt()));
        }
        // Word level text names a level's number as %n, with n being the level plus one, so level
        // 0 shows %1 and level 1 shows %2.
        const QStringList expected = {
            QStringLiteral("一级甲 0 decimal %1. 1"),     QStringLiteral("一级乙 0 decimal %1. 1"),
            QStringLiteral("二级甲 1 lowerLetter %2. 3"), QStringLiteral("二级乙 1 lowerLetter %2. 3"),
            QStringLiteral("三级甲 2 bullet \u25AA 1"),   QStringLiteral("三级乙 2 bullet \u25AA 1"),
            QStringLiteral("罗马甲 0 upperRoman %1. 1"),  QStringLiteral("罗马乙 0 upperRoman %1. 1"),
        };
        // The new items come after the existing ones in document order, so only the tail past
        // templateNumbered is compared.
        QCOMPARE(found.mid(templateNumbered), expected);

        // Word's schema: every abstract definition before the first instance.
        const QMap<QString, QByteArray> parts = Parts(path);
        // The numbering lands either in the template's word/numbering.xml or, when the base had
        // none, in a separate part of the writer's own; whichever is present is checked.
        const QByteArray numbering = parts.value(QStringLiteral("word/numbering.xml"),
                                                 parts.value(QStringLiteral("word/quillmere-numbering.xml")));
        QVERIFY(!numbering.isEmpty());
        // The trailing spaces keep "<w:abstractNum " from matching w:abstractNumId and "<w:num "
        // from matching w:numId or w:numPr. The check also fails when no w:num instance exists at
        // all, because indexOf then returns -1.
        QVERIFY(numbering.lastIndexOf("<w:abstractNum ") < numbering.indexOf("<w:num "));
        // The numbering part must be declared in the content types, or Word does not treat it as
        // numbering.
        QVERIFY(parts.value(QStringLiteral("[Content_Types].xml")).contains("numbering+xml"));
    }

    // The template's own numbered paragraphs keep their numbering instance.
    void templateListsKeepTheirNumbering()
    {
        // Kept as raw bytes so its numbering part can be compared with the written one;
        // python-docx is not needed here.
        const QByteArray template_ = ReadBytes(TemplatePath(QStringLiteral("律师函违约类")));
        const auto document = ReadDocx(template_);
        // One new list makes the writer add definitions to the template's existing numbering part.
        AppendList(*document, {QTextListFormat::ListDecimal, 1, 0}, QStringLiteral("新"));
        QTemporaryDir folder;
        const QString path = Written(*document, folder, QStringLiteral("kept.docx"));
        const QString before = QString::fromUtf8(Parts(path).value(QStringLiteral("word/numbering.xml")));
        QMap<QString, QByteArray> original;
        for (const docx::ZipEntry& entry : docx::UnzipParts(template_))
            original.insert(entry.name, entry.data);
        // The template's definitions are all still there, unchanged.
        static const QRegularExpression definition(QStringLiteral("<w:(abstractNum|num) [^>]*>"));
        for (const auto& match : definition.globalMatch(QString::fromUtf8(original.value("word/numbering.xml"))))
            QVERIFY2(before.contains(match.captured()), qPrintable(match.captured()));
    }

    // A pasted picture: its own file (JPEG stays JPEG), drawn at the size shown.
    void pastedPicturesAreDrawnInline_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("type");
        // The expected extent, in layout pixels, after any width or height the HTML sets.
        QTest::addColumn<int>("width"); // layout pixels shown
        QTest::addColumn<int>("height");
        // The test data implies the pictures are 120 × 60 pixels: the PNG row expects that own
        // size, and a width of 240 gives a height of 120, keeping the 2:1 proportion.
        const QByteArray jpeg = outputs::PictureBytes(Qt::red, "JPEG");
        const QByteArray png = outputs::PictureBytes(Qt::blue, "PNG");
        const QString jpegImg = QStringLiteral("<img src=\"data:image/jpeg;base64,%1\" width=\"240\">")
                                    .arg(QString::fromLatin1(jpeg.toBase64()));
        const QString pngImg =
            QStringLiteral("<img src=\"data:image/png;base64,%1\">").arg(QString::fromLatin1(png.toBase64()));
        QTest::newRow("JPEG, wider, template") << "template" << jpegImg << "image/jpeg" << 240 << 120;
        QTest::newRow("PNG, own size, template") << "template" << pngImg << "image/png" << 120 << 60;
        QTest::newRow("JPEG, no Word file") << "none" << jpegImg << "image/jpeg" << 240 << 120;
        // A picture of a web page saved on this machine, pasted with the page.
        static QTemporaryDir saved;
        // A non-ASCII file name makes the picture travel through a file URL with encoded
        // characters.
        const QString file = saved.filePath(QStringLiteral("聊天记录.jpg"));
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(jpeg);
        // Closing flushes the bytes to disk before the picture is loaded by insertHtml.
        out.close();
        // Only the height is given, 30, so the width must follow the 2:1 proportion to 60.
        QTest::newRow("JPEG file, height given")
            << "template" << QStringLiteral("<img src=\"%1\" height=\"30\">").arg(QUrl::fromLocalFile(file).toString())
            << "image/jpeg" << 60 << 30;
    }
    void pastedPicturesAreDrawnInline()
    {
        if (!HasPythonDocx())
            QSKIP("python3-docx is not installed");
        QFETCH(QString, base);
        QFETCH(QString, html);
        QFETCH(QString, type);
        QFETCH(int, width);
        QFETCH(int, height);
        const auto document = Base(base);
        QTextCursor cursor(document.get());
        cursor.movePosition(QTextCursor::End);
        cursor.insertHtml(html);
        // Nothing in a pasted picture may be reported as unsavable for .docx before it is written.
        QCOMPARE(UnsavableContent(*document, SaveFormat::WordDocx), QStringList());
        QTemporaryDir folder;
        const QString path = Written(*document, folder, QStringLiteral("picture.docx"));
        const QJsonArray pictures = PythonListsAndPictures(path).value(QStringLiteral("pictures")).toArray();
        QCOMPARE(pictures.size(), 1);
        const QJsonObject picture = pictures.first().toObject();
        QCOMPARE(picture.value(QStringLiteral("type")).toString(), type);
        // The extent is in EMU, and one twip is 635 EMU. Going through PixelsToTwips makes the
        // expectation use the writer's own rounding to twips.
        QCOMPARE(picture.value(QStringLiteral("cx")).toInteger(), docx::PixelsToTwips(width) * 635);
        QCOMPARE(picture.value(QStringLiteral("cy")).toInteger(), docx::PixelsToTwips(height) * 635);
    }

    // A saved letter a firm makes its template already holds names of the
    // kind the writer adds; a second round of additions takes new ones.
    void savedFileMadeTemplateTakesFreshNames()
    {
        if (!HasPythonDocx())
            QSKIP("python3-docx is not installed");
        // The first round: a PNG picture and a decimal list, written and read back so the second
        // document already holds the writer's part names and relationship ids.
        auto first = std::make_unique<QTextDocument>();
        QTextCursor(first.get())
            .insertHtml(QStringLiteral("<img src=\"data:image/png;base64,%1\">")
                            .arg(QString::fromLatin1(outputs::PictureBytes(Qt::blue).toBase64())));
        AppendList(*first, {QTextListFormat::ListDecimal, 1, 0}, QStringLiteral("旧"));
        const auto second = ReadDocx(WriteDocx(*first));
        QTextCursor cursor(second.get());
        cursor.movePosition(QTextCursor::End);
        // The second round adds a JPEG picture and a disc list, which need new part names, ids and
        // numbering next to the ones carried over.
        cursor.insertHtml(QStringLiteral("<img src=\"data:image/jpeg;base64,%1\">")
                              .arg(QString::fromLatin1(outputs::PictureBytes(Qt::red, "JPEG").toBase64())));
        AppendList(*second, {QTextListFormat::ListDisc, 1, 0}, QStringLiteral("新"));
        QTemporaryDir folder;
        const QString path = Written(*second, folder, QStringLiteral("again.docx"));

        const QList<docx::ZipEntry> entries = docx::UnzipParts(ReadBytes(path));
        QSet<QString> names;
        for (const docx::ZipEntry& entry : entries) {
            // Names are compared lower-cased, so two entries that differ only in case also count
            // as a clash.
            QVERIFY2(!names.contains(entry.name.toLower()), qPrintable(entry.name));
            names.insert(entry.name.toLower());
        }
        const QMap<QString, QByteArray> parts = Parts(path);
        // The word boundary keeps the pattern on the Id attribute itself, not on attribute names
        // that end in "Id".
        static const QRegularExpression id(QStringLiteral("\\bId=\"([^\"]+)\""));
        QStringList ids;
        for (const auto& match : id.globalMatch(QString::fromUtf8(parts.value("word/_rels/document.xml.rels"))))
            ids << match.captured(1);
        // A set as large as the list means no relationship id repeats.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
        static const QRegularExpression drawing(QStringLiteral("<wp:docPr id=\"(\\d+)\""));
        QStringList drawings;
        for (const auto& match : drawing.globalMatch(QString::fromUtf8(parts.value("word/document.xml"))))
            drawings << match.captured(1);
        // Both pictures must be drawn, each with its own drawing id.
        QCOMPARE(drawings.size(), 2);
        QVERIFY(drawings[0] != drawings[1]);

        const QJsonObject read = PythonListsAndPictures(path);
        QStringList types;
        for (const QJsonValue& picture : read.value(QStringLiteral("pictures")).toArray())
            types << picture.toObject().value(QStringLiteral("type")).toString();
        // The pictures are read back in document order, the carried-over PNG first, and each keeps
        // its own type.
        QCOMPARE(types, (QStringList{"image/png", "image/jpeg"}));
        QStringList formats;
        for (const QJsonValue& item : read.value(QStringLiteral("numbered")).toArray())
            formats << item.toObject().value(QStringLiteral("format")).toString();
        // The old list stays decimal and the new disc list reads as bullets, so the two rounds did
        // not share a numbering definition.
        QCOMPARE(formats, (QStringList{"decimal", "decimal", "bullet", "bullet"}));
    }

    // The .doc numbers a list as an RTF list, its start kept; LibreOffice
    // shows the numbers.
    void rtfListsAreNumbered()
    {
        auto document = std::make_unique<QTextDocument>();
        QTextCursor(document.get()).insertText(QStringLiteral("律师函"));
        // The first list starts at 3, which must reach the RTF as \levelstartat3.
        AppendList(*document, {QTextListFormat::ListDecimal, 1, 3}, QStringLiteral("事实"));
        AppendList(*document, {QTextListFormat::ListUpperAlpha, 2, 0}, QStringLiteral("证据"));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("lists.doc"));
        QCOMPARE(SaveDocument(*document, path), QString());
        const QByteArray rtf = ReadBytes(path);
        // RTF numbering needs both the list table and the override table that paragraphs refer to.
        QVERIFY(rtf.contains("{\\*\\listtable"));
        QVERIFY(rtf.contains("{\\*\\listoverridetable"));
        QVERIFY(rtf.contains("\\levelstartat3"));
        // The first list becomes override 1 at level 0 for both its items.
        QCOMPARE(rtf.count("\\ls1\\ilvl0"), 2);
        // The second list becomes override 2; indent 2 gives level 1.
        QCOMPARE(rtf.count("\\ls2\\ilvl1"), 2);
        // An empty path means LibreOffice could not make a PDF, so the numbering cannot be seen.
        const QString pdf = outputs::LibreOfficePdf(path, folder.path());
        if (pdf.isEmpty())
            QSKIP("LibreOffice is not installed");
        const QString text = Squeezed(PdfText(pdf).value_or(QString()));
        // The start of 3 gives 3 and 4 for the first list, and upper alpha with no start gives A
        // and B.
        for (const QString& expected : {QStringLiteral("3.事实甲"), QStringLiteral("4.事实乙"),
                                        QStringLiteral("A.证据甲"), QStringLiteral("B.证据乙")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1Char('\n') + text));
    }

    // A link, a highlighted phrase and a rule pasted from a web page, and a
    // to-do list's check box, stay what they were in both Word formats.
    void linksAndBackgroundsAreKept()
    {
        const auto document = ReadDocx(ReadBytes(TemplatePath(QStringLiteral("律师函违约类"))));
        QTextCursor cursor(document.get());
        cursor.movePosition(QTextCursor::End);
        // The link holds non-ASCII text and an escaped ampersand, and the span sets a yellow
        // background; the rule follows the paragraph.
        cursor.insertHtml(QStringLiteral("<p><a href=\"https://example.org/裁判?id=1&amp;x=2\">判决书</a>"
                                         "<span style=\"background-color:#ffff00\">重点</span></p><hr/>"));
        cursor.insertBlock();
        QTextBlockFormat done;
        // A checked marker on a list item is how Qt holds a to-do check box.
        done.setMarker(QTextBlockFormat::MarkerType::Checked);
        cursor.setBlockFormat(done);
        cursor.createList(QTextListFormat::ListDisc);
        cursor.insertText(QStringLiteral("已寄送"));
        // Links, backgrounds, rules and check boxes must all count as savable in the .doc format.
        QCOMPARE(UnsavableContent(*document, SaveFormat::WordRtf), QStringList());
        QTemporaryDir folder;
        const QString path = Written(*document, folder, QStringLiteral("links.docx"));
        const QMap<QString, QByteArray> parts = Parts(path);
        const QByteArray body = parts.value(QStringLiteral("word/document.xml"));
        // Captures the relationship id of the w:hyperlink around 判决书. Without the dot-matches-all
        // option, "." does not cross line breaks, so the element must sit on one line.
        static const QRegularExpression link(
            QStringLiteral("<w:hyperlink r:id=\"([^\"]+)\"[^>]*>.*判决书.*</w:hyperlink>"));
        const auto match = link.match(QString::fromUtf8(body));
        // On failure, prints the last 2000 bytes of the body.
        QVERIFY2(match.hasMatch(), body.right(2000).constData());
        const auto rels = docx::ParseRelationships(parts.value(QStringLiteral("word/_rels/document.xml.rels")),
                                                   QStringLiteral("word/document.xml"));
        // The id must name an external hyperlink relationship in the document's relationships.
        QCOMPARE(rels.value(match.captured(1)).type, QStringLiteral("hyperlink"));
        QVERIFY(rels.value(match.captured(1)).external);
        // The span's #ffff00 must come out as a fill in upper-case hex.
        QVERIFY(body.contains("w:fill=\"FFFF00\""));
        // The HTML rule is written as a single bottom border on a paragraph.
        QVERIFY(body.contains("<w:pBdr><w:bottom w:val=\"single\""));
        if (HasPythonDocx())
            QVERIFY(PythonParagraphs(path).contains(QStringLiteral("\u2612 已寄送")));
        if (HasPythonDocx())
            QVERIFY(PythonParagraphs(path).join(QLatin1Char('\n')).contains(QStringLiteral("重点")));

        const QString doc = folder.filePath(QStringLiteral("links.doc"));
        QCOMPARE(SaveDocument(*document, doc), QString());
        const QByteArray rtf = ReadBytes(doc);
        // In RTF the link is a HYPERLINK field whose instruction holds the URL.
        QVERIFY(rtf.contains("{\\field{\\*\\fldinst HYPERLINK \"https://example.org/"));
        QVERIFY(rtf.contains("\\chcbpat"));
        // The background needs a yellow entry in the colour table, which \chcbpat refers to.
        QVERIFY(rtf.contains("\\red255\\green255\\blue0;"));
        QVERIFY(rtf.contains("\\brdrb\\brdrs"));
        // U+2612 is 9746 in decimal; RTF writes it as a Unicode escape, with "?" as the fallback
        // character.
        QVERIFY(rtf.contains("\\u9746?"));
    }

    // What a format cannot hold is named; what it holds is not.
    void unsavableContentIsNamed_data()
    {
        QTest::addColumn<QString>("html");
        // The names expected for the .doc format; the next column holds those expected for .docx.
        QTest::addColumn<QStringList>("forDoc");
        QTest::addColumn<QStringList>("forDocx");
        QTest::newRow("plain text") << QStringLiteral("<p>正文</p>") << QStringList() << QStringList();
        // A table inside a table is named only for .doc, where just its text is kept.
        QTest::newRow("table in a table")
            << QStringLiteral("<table><tr><td><table><tr><td>内</td></tr></table></td></tr></table>")
            << QStringList{QStringLiteral("表格中的表格（只能存其中的文字）")} << QStringList();
        // A picture whose file does not exist is named for both Word formats.
        QTest::newRow("picture that cannot be read")
            << QStringLiteral("<img src=\"file:///nowhere/印章.png\">")
            << QStringList{QStringLiteral("1张无法读取的图片")} << QStringList{QStringLiteral("1张无法读取的图片")};
        QTest::newRow("link") << QStringLiteral("<a href=\"https://example.org/\">判决书</a>") << QStringList()
                              << QStringList();
        QTest::newRow("rule") << QStringLiteral("<p>上</p><hr/><p>下</p>") << QStringList() << QStringList();
    }
    void unsavableContentIsNamed()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, forDoc);
        QFETCH(QStringList, forDocx);
        const auto document = ReadDocx(ReadBytes(TemplatePath(QStringLiteral("律师函违约类"))));
        QTextCursor cursor(document.get());
        cursor.movePosition(QTextCursor::End);
        cursor.insertHtml(html);
        QCOMPARE(UnsavableContent(*document, SaveFormat::WordRtf), forDoc);
        QCOMPARE(UnsavableContent(*document, SaveFormat::WordDocx), forDocx);
        // PDF is expected to hold every row's content, so nothing is ever named for it.
        QCOMPARE(UnsavableContent(*document, SaveFormat::Pdf), QStringList());
        // The message joins the names with 、 inside a fixed sentence, and is only built when there
        // is something to name.
        if (!forDoc.isEmpty())
            QCOMPARE(UnsavableContentMessage(forDoc, SaveFormat::WordRtf),
                     QStringLiteral("以下内容无法保存为.doc格式：%1。").arg(forDoc.join(QStringLiteral("、"))));
    }
};

QTEST_MAIN(DocxAdditionsTest)
#include "tst_docx_additions.moc"
