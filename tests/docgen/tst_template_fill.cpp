// Filling templates: replace-all keeping formats, pasting a rich block over a
// placeholder, copying and clearing whole documents, and where templates
// come from.
#include "docgen/DocgenTestSupport.h"
#include "documents/TemplateDocument.h"
#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxReader.h"
#include "documents/docx/DocxWriter.h"
#include "documents/docx/TemplateParts.h"
#include "documents/docx/writer/DocxZip.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>

using namespace support;

namespace {
// Only the weight is set, so a later fontWeight check tells text written with this format (Bold)
// from text written with a default one (Normal).
QTextCharFormat boldFormat()
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    return format;
}

// A cursor reports the format of the character before its position, so selectionStart() + 1 reads
// the first matched character's own format rather than the one ahead of the match.
QTextCharFormat formatAt(QTextDocument& document, const QString& text)
{
    const QTextCursor found = document.find(text);
    QTextCursor at(&document);
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

// A Word file whose body has `paragraphs` short paragraphs.
QByteArray manyParagraphs(int paragraphs)
{
    // A package holding only word/document.xml; each paragraph has one run of one character, so
    // the paragraph count alone decides the file's size.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"http://schemas."
                     "openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
    for (int i = 0; i < paragraphs; ++i)
        xml += "<w:p><w:r><w:t>段</w:t></w:r></w:p>";
    xml += "</w:body></w:document>";
    return docx::ZipParts(QList<std::pair<QString, QByteArray>>{{QStringLiteral("word/document.xml"), xml}});
}

// A failing QVERIFY returns from this helper only; the calling test keeps running, but the failure
// is still recorded against it.
void writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}
} // namespace

class TemplateFillTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function, so a folder that one test sets does not carry over into the
    // next.
    void cleanup() { SetTemplateFolder(QString()); }

    void fillReplacesLiterallyAndInFull_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");
        // Both occurrences are replaced, not only the first.
        QTest::newRow("every occurrence") << "{委托方}委托，落款{委托方}"
                                          << "{委托方}"
                                          << "甲公司"
                                          << "甲公司委托，落款甲公司";
        const QString longText = QString(600, QChar(0x957F)); // far beyond Word's 255
        // The replacement must come out whole between 前 and 后, with no cut at any length limit.
        QTest::newRow("longer than 255 characters") << "前{事由}后"
                                                    << "{事由}" << longText << "前" + longText + "后";
        // In Word's find-and-replace, ^p, ^t, ^& and ^^ are codes; here they must stay as the
        // literal characters.
        QTest::newRow("caret codes stay text") << "{电话}"
                                               << "{电话}"
                                               << "^p^t^&^^"
                                               << "^p^t^&^^";
        QTest::newRow("special characters") << "{甲方}"
                                            << "{甲方}"
                                            << "A&B<公司>\\n"
                                            << "A&B<公司>\\n";
        // The replacement contains the placeholder itself; the expected text shows a single pass,
        // so the inserted copies of {甲方} are not replaced again and the fill does not loop.
        QTest::newRow("own placeholder inside") << "{甲方}。"
                                                << "{甲方}"
                                                << "{甲方}与{甲方}"
                                                << "{甲方}与{甲方}。";
        // An empty replacement deletes the placeholder and leaves the text around it joined.
        QTest::newRow("empty text removes it") << "致{致函方}："
                                               << "{致函方}"
                                               << ""
                                               << "致：";
        QTest::newRow("absent placeholder") << "没有占位符"
                                            << "{甲方}"
                                            << "甲"
                                            << "没有占位符";
        // Matching is exact and case-sensitive: {x} and { X} stay as they are, and only {X}
        // becomes 份.
        QTest::newRow("case and braces exact") << "{x}{X}{ X}"
                                               << "{X}"
                                               << "份"
                                               << "{x}份{ X}";
    }
    void fillReplacesLiterallyAndInFull()
    {
        QFETCH(QString, text);
        QFETCH(QString, placeholder);
        QFETCH(QString, replacement);
        QFETCH(QString, expected);
        QTextDocument document(text);
        document.setPlainText(text);
        FillPlaceholder(document, placeholder, replacement);
        QCOMPARE(document.toPlainText(), expected);
    }

    // Each occurrence takes the format its first character had there.
    void fillKeepsTheFormatOfEachOccurrence()
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        // The first placeholder is split across two formats: "{委" bold, "托方}，" plain.
        cursor.insertText(QStringLiteral("{委"), boldFormat());
        cursor.insertText(QStringLiteral("托方}，"));
        QTextCharFormat large;
        large.setFontItalic(true);
        large.setFontPointSize(16);
        cursor.insertText(QStringLiteral("{委托方}"), large);
        FillPlaceholder(document, QStringLiteral("{委托方}"), QStringLiteral("甲公司"));
        QCOMPARE(document.toPlainText(), QStringLiteral("甲公司，甲公司"));
        // Position 3 reads 司 and position 1 reads 甲, both bold, so the whole replacement took the
        // format of the placeholder's first character, not the plain format of its later
        // characters.
        QTextCursor first(&document);
        first.setPosition(3);
        QCOMPARE(first.charFormat().fontWeight(), int(QFont::Bold));
        first.setPosition(1);
        QCOMPARE(first.charFormat().fontWeight(), int(QFont::Bold));
        QTextCursor second(&document);
        // characterCount counts the closing paragraph separator, so characterCount() − 1 is the
        // end of the text; the format read is that of the last 司, inside the italic 16-point
        // occurrence.
        second.setPosition(document.characterCount() - 1);
        QVERIFY(second.charFormat().fontItalic());
        QCOMPARE(second.charFormat().fontPointSize(), 16.0);
    }

    // A placeholder that an earlier replacement brought in is filled by its
    // own step later, as the fill order says.
    void laterStepFillsPlaceholderBroughtInEarlier()
    {
        QTextDocument document;
        document.setPlainText(QStringLiteral("标题：{案件委托合同}；甲方：{甲方}"));
        // The order matters: filling {甲方} first would leave the {甲方} that this step brings into
        // the title unfilled.
        FillPlaceholder(document, QStringLiteral("{案件委托合同}"), QStringLiteral("{甲方}的合同"));
        FillPlaceholder(document, QStringLiteral("{甲方}"), QStringLiteral("张三"));
        QCOMPARE(document.toPlainText(), QStringLiteral("标题：张三的合同；甲方：张三"));
    }

    void pasteReplacesThePlaceholderWithTheBlock_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The block's two paragraphs replace the placeholder in place, splitting its paragraph at
        // the newline.
        QTest::newRow("found") << "一、事实：{事情经过}。二、"
                               << "一、事实：经过一\n经过二。二、";
        // Without the placeholder, the block goes in at the cursor, which sits at position 0, so
        // it lands before all the existing text.
        QTest::newRow("not found: at the cursor") << "一、事实：。"
                                                  << "经过一\n经过二一、事实：。";
    }
    void pasteReplacesThePlaceholderWithTheBlock()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QTextDocument source;
        QTextCursor writer(&source);
        // One bold paragraph and one plain one, so the checks below show that the pasted block
        // keeps its own character formats.
        writer.insertText(QStringLiteral("经过一"), boldFormat());
        writer.insertBlock();
        writer.insertText(QStringLiteral("经过二"), QTextCharFormat());

        QTextDocument document;
        document.setPlainText(text);
        QTextCursor cursor(&document);
        PasteAtPlaceholder(cursor, QStringLiteral("{事情经过}"), CopyWholeDocument(source));
        QCOMPARE(document.toPlainText(), expected);
        QCOMPARE(formatAt(document, QStringLiteral("经过一")).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatAt(document, QStringLiteral("经过二")).fontWeight(), int(QFont::Normal));
    }

    // Paragraphs typed into the block stand as the placeholder's paragraph
    // (indent, spacing, alignment); a paragraph that brings the format of
    // a Word file keeps it; the paragraph after the block keeps its own.
    void pastedParagraphsTakeThePlaceholdersFormat_data()
    {
        QTest::addColumn<bool>("secondFromWord");
        QTest::newRow("typed") << false;
        QTest::newRow("second from a Word file") << true;
    }
    void pastedParagraphsTakeThePlaceholdersFormat()
    {
        QFETCH(bool, secondFromWord);
        QTextBlockFormat placeholder;
        // Each of these four settings is checked on the pasted paragraphs: indent 32, 150%
        // proportional line height, justified, top margin 4.
        placeholder.setTextIndent(32);
        placeholder.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
        placeholder.setAlignment(Qt::AlignJustify);
        placeholder.setTopMargin(4);
        QTextDocument document;
        QTextCursor writer(&document);
        writer.insertText(QStringLiteral("前文"));
        writer.insertBlock(placeholder);
        writer.insertText(QStringLiteral("{事情经过}"));
        // The paragraph after the placeholder gets a default format, so it can be told apart from
        // the placeholder's.
        writer.insertBlock(QTextBlockFormat());
        writer.insertText(QStringLiteral("后文"));

        QTextBlockFormat word;
        word.setAlignment(Qt::AlignHCenter);
        // This property is what marks a paragraph as coming from a Word file; such a paragraph
        // keeps its centring, and its unset indent, height type and margin read back as 0,
        // SingleHeight and 0.
        word.setProperty(docx::WordParagraphProperty, true);
        QTextDocument source;
        QTextCursor typing(&source);
        typing.insertText(QStringLiteral("经过一"));
        typing.insertBlock(secondFromWord ? word : QTextBlockFormat());
        typing.insertText(QStringLiteral("经过二"));
        typing.insertBlock(QTextBlockFormat());
        typing.insertText(QStringLiteral("经过三"));

        QTextCursor cursor(&document);
        PasteAtPlaceholder(cursor, QStringLiteral("{事情经过}"), CopyWholeDocument(source));
        QCOMPARE(document.toPlainText(), QStringLiteral("前文\n经过一\n经过二\n经过三\n后文"));
        for (const char* text : {"经过一", "经过二", "经过三"}) {
            const QTextBlockFormat format = BlockContaining(document, QString::fromUtf8(text)).blockFormat();
            const bool own = secondFromWord && QByteArray(text) == "经过二";
            QCOMPARE(format.alignment(), own ? Qt::AlignHCenter : Qt::AlignJustify);
            QCOMPARE(format.textIndent(), own ? 0.0 : 32.0);
            QCOMPARE(format.lineHeightType(),
                     own ? int(QTextBlockFormat::SingleHeight) : int(QTextBlockFormat::ProportionalHeight));
            QCOMPARE(format.topMargin(), own ? 0.0 : 4.0);
        }
        // Neither neighbour takes the placeholder's indent: the format spreads only to the pasted
        // paragraphs.
        QCOMPARE(BlockContaining(document, QStringLiteral("后文")).blockFormat().textIndent(), 0.0);
        QCOMPARE(BlockContaining(document, QStringLiteral("前文")).blockFormat().textIndent(), 0.0);
    }

    void pasteSearchesOnlyFromTheCursor()
    {
        QTextDocument document;
        document.setPlainText(QStringLiteral("{块}之前|之后"));
        QTextCursor cursor(&document);
        // The cursor sits at index 5, just before '|'; the search runs forward from there, misses
        // the {块} at index 0, and falls back to inserting 新 at the cursor.
        cursor.setPosition(document.toPlainText().indexOf(QLatin1Char('|')));
        PasteAtPlaceholder(cursor, QStringLiteral("{块}"), QTextDocumentFragment::fromPlainText(QStringLiteral("新")));
        QCOMPARE(document.toPlainText(), QStringLiteral("{块}之前新|之后"));
    }

    void copyAndClearTakeTheWholeDocument()
    {
        // This template has at least one child frame, so the frame-count comparison below also
        // tests that frames are copied.
        const auto document = ReadDocx(ReadBytes(TemplatePath(QStringLiteral("委托律师合同民事类"))));
        QVERIFY(!document->rootFrame()->childFrames().isEmpty());
        QTextDocument copy;
        QTextCursor(&copy).insertFragment(CopyWholeDocument(*document));
        QCOMPARE(ParagraphTexts(copy), ParagraphTexts(*document));
        QCOMPARE(copy.rootFrame()->childFrames().size(), document->rootFrame()->childFrames().size());

        // Clearing removes frames as well as text, leaving one empty block, as in a new
        // QTextDocument.
        ClearWholeDocument(*document);
        QCOMPARE(document->toPlainText(), QString());
        QVERIFY(document->rootFrame()->childFrames().isEmpty());
        QCOMPARE(document->blockCount(), 1);
    }

    // The folder beside the program wins; without it, the built-in copy.
    void loadsFromTheFolderElseTheBuiltInCopy()
    {
        QTemporaryDir folder;
        // The folder is empty, so this load falls back to the built-in copy, which must match
        // reading the template's own file directly.
        SetTemplateFolder(folder.path());
        const auto builtIn = LoadTemplate(QStringLiteral("取保候审申请书"));
        QCOMPARE(ParagraphTexts(*builtIn),
                 ParagraphTexts(*ReadDocx(ReadBytes(TemplatePath(QStringLiteral("取保候审申请书"))))));

        QTextDocument own;
        own.setPlainText(QStringLiteral("本所修改过的申请书：{犯罪嫌疑人姓名}"));
        // A .docx under the template's name in the folder takes over on the next load, as the text
        // read back shows.
        writeFile(QDir(folder.path()).filePath(QStringLiteral("取保候审申请书.docx")), WriteDocx(own));
        QCOMPARE(LoadTemplate(QStringLiteral("取保候审申请书"))->toPlainText(),
                 QStringLiteral("本所修改过的申请书：{犯罪嫌疑人姓名}"));
    }

    void everyTemplateIsBuiltIn()
    {
        QTemporaryDir empty;
        SetTemplateFolder(empty.path());
        // With an empty folder, each name listed by TemplateNames must load from the built-in
        // copy, paragraph for paragraph.
        for (const QString& name : TemplateNames())
            QCOMPARE(ParagraphTexts(*LoadTemplate(name)), ParagraphTexts(*ReadDocx(ReadBytes(TemplatePath(name)))));
    }

    // A template loaded again is the same document, down to its headers,
    // page, pictures and lists, and filling one load leaves the next alone.
    void loadingAgainGivesTheSameDocument()
    {
        // Templates are loaded from the fixture's folder, so both loads and the fresh read come
        // from the same file.
        SetTemplateFolder(QFileInfo(FixturePath(QStringLiteral("firm/律师函违约类.docx"))).absolutePath());
        const auto first = LoadTemplate(QStringLiteral("律师函违约类"));
        // Filling the first load also changes that load's header (checked below), so the second
        // load must not share header documents with it.
        FillPlaceholder(*first, QStringLiteral("{委托方}"), QStringLiteral("甲公司"));
        const auto second = LoadTemplate(QStringLiteral("律师函违约类"));
        const auto fresh = ReadDocx(ReadBytes(FixturePath(QStringLiteral("firm/律师函违约类.docx"))));
        QCOMPARE(second->toHtml(), fresh->toHtml());
        QCOMPARE(second->defaultFont(), fresh->defaultFont());
        QCOMPARE(second->documentMargin(), fresh->documentMargin());
        const auto page = docx::PageSetupOf(*second), freshPage = docx::PageSetupOf(*fresh);
        QCOMPARE(QList<int>({page.width, page.height, page.header, page.titlePage}),
                 QList<int>({freshPage.width, freshPage.height, freshPage.header, freshPage.titlePage}));
        // The second load's fills are empty and its package equals that of a fresh read: nothing
        // from the first load's fill reaches it.
        const docx::TemplateParts* parts = docx::TemplateParts::Of(*second);
        QVERIFY(parts && parts->fills.isEmpty());
        QCOMPARE(parts->package, docx::TemplateParts::Of(*fresh)->package);
        QCOMPARE(parts->header(docx::HeaderFooterKind::Default)->toHtml(),
                 docx::TemplateParts::Of(*fresh)->header(docx::HeaderFooterKind::Default)->toHtml());
        QVERIFY(docx::TemplateParts::Of(*first)
                    ->header(docx::HeaderFooterKind::Default)
                    ->toPlainText()
                    .contains(QStringLiteral("甲公司")));
        // Each image fragment in the second load needs its image stored as a resource; otherwise
        // resource() gives an empty value and value<QImage>() is null.
        for (QTextBlock block = second->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    QVERIFY(!second
                                 ->resource(QTextDocument::ImageResource,
                                            QUrl(it.fragment().charFormat().toImageFormat().name()))
                                 .value<QImage>()
                                 .isNull());
    }

    // A broken template is reported by name, never a crash.
    void brokenTemplatesAreNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents"); // written to the folder unless null
        QTest::addColumn<QString>("says");
        QTest::newRow("missing everywhere")
            << QStringLiteral("不存在的模板") << QByteArray() << QStringLiteral("找不到模板“不存在的模板”");
        QTest::newRow("not a Word file") << QStringLiteral("取保候审申请书") << QByteArray("这不是Word文件")
                                         << QStringLiteral("模板“取保候审申请书”无法读取");
        QTest::newRow("empty file") << QStringLiteral("律师函违约类") << QByteArray("")
                                    << QStringLiteral("模板“律师函违约类”无法读取");
        // A well-formed file with 150000 paragraphs; after the template's name, the message must
        // give the excess paragraphs as the cause.
        QTest::newRow("beyond any template") << QStringLiteral("律师函侵权类") << manyParagraphs(150000)
                                             << QStringLiteral("模板“律师函侵权类”无法读取：文件中的段落过多");
    }
    void brokenTemplatesAreNamed()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, says);
        QTemporaryDir folder;
        SetTemplateFolder(folder.path());
        // QByteArray() is null, so nothing is written for it; QByteArray("") is empty but not
        // null, so the empty-file row does write a zero-byte file.
        if (!contents.isNull())
            writeFile(QDir(folder.path()).filePath(name + QStringLiteral(".docx")), contents);
        // LoadTemplate must throw TemplateError; a normal return reaches QFAIL, and an exception
        // of any other type is not caught here.
        try {
            LoadTemplate(name);
            QFAIL("no error");
        } catch (const TemplateError& error) {
            QVERIFY2(error.message().contains(says), qPrintable(error.message()));
        }
    }
};

QTEST_MAIN(TemplateFillTest)
#include "tst_template_fill.moc"
