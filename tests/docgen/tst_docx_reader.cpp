// Reading Word files written by other programs: the shipped templates, and
// fixtures written by python-docx, LibreOffice and in the manner of WPS.
#include "docgen/DocgenTestSupport.h"
#include "documents/TemplateDocument.h"
#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxReader.h"
#include "documents/docx/TemplateParts.h"
#include "documents/docx/writer/DocxPartFill.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <QXmlStreamReader>

using namespace support;

class DocxReaderTest : public QObject {
    Q_OBJECT

private:
    // Each test reads a file's bytes and parses them with the program's DOCX reader; the returned
    // document is owned by the caller.
    static std::unique_ptr<QTextDocument> read(const QString& path) { return ReadDocx(ReadBytes(path)); }

private slots:
    // Every paragraph of every shipped template reads as python-docx reads
    // it. (python-docx itself skips revisions, links and content controls
    // inside paragraphs, so the fixtures that have them are checked below.)
    void templatesReadAsPythonDocxReadsThem_data()
    {
        // One row per shipped template, plus the WPS-style fixture, which python-docx can read
        // paragraph for paragraph.
        QTest::addColumn<QString>("path");
        for (const QString& name : TemplateNames())
            QTest::newRow(name.toUtf8()) << TemplatePath(name);
        QTest::newRow("WPS-style fixture") << FixturePath(QStringLiteral("wps_style.docx"));
    }
    void templatesReadAsPythonDocxReadsThem()
    {
        QFETCH(QString, path);
        // The expected paragraphs come from python-docx, so without it there is nothing to compare
        // against.
        if (!HasPythonDocx())
            QSKIP("python3-docx is not installed");
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        const auto document = read(path);
        // PythonParagraphs runs python-docx on the same file and returns its paragraph texts in
        // document order.
        QStringList theirs = PythonParagraphs(path);
        // python-docx keeps a page break inside its paragraph as a line
        // break; the program starts a new paragraph on the new page.
        QStringList joined;
        for (const QTextBlock& block : Blocks(*document)) {
            // python-docx reports a line break inside a paragraph as '\n', while the reader stores
            // it as QChar::LineSeparator, so both sides are brought to '\n' before comparing.
            const QString text = block.text().replace(QChar::LineSeparator, QLatin1Char('\n'));
            // A block that starts a new page is joined to the previous one with '\n' only when
            // python-docx has no paragraph with exactly its text. For example, if python-docx
            // reads "换页前\n新页" as one paragraph and the program reads the blocks "换页前" and "新页",
            // the second is appended to the first. A block after a real paragraph end stays
            // separate.
            if ((block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) && !joined.isEmpty() &&
                !theirs.contains(text))
                joined.last() += QLatin1Char('\n') + text;
            else
                joined << text;
        }
        // The texts are compared one by one up to the shorter list, so a failure names the first
        // paragraph that differs. The count is checked only afterwards, at the end.
        for (qsizetype i = 0; i < std::min(joined.size(), theirs.size()); ++i)
            QVERIFY2(
                joined[i] == theirs[i],
                qPrintable(
                    QStringLiteral("paragraph %1: “%2” but python-docx reads “%3”").arg(i).arg(joined[i], theirs[i])));
        QCOMPARE(joined.size(), theirs.size());
    }

    // A placeholder split over runs (formats, bookmarks, proofing marks,
    // revisions) is one piece of text after reading, so filling finds it.
    void splitPlaceholdersAreFilled_data()
    {
        // Each row is a fixture file and the placeholders that are split over several runs in it.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("placeholders");
        const QStringList common = {QStringLiteral("{犯罪嫌疑人姓名}"), QStringLiteral("{涉嫌罪名}"),
                                    QStringLiteral("{致函时间}"), QStringLiteral("{甲方}"), QStringLiteral("{乙方}")};
        QTest::newRow("python-docx") << QStringLiteral("split_placeholder.docx") << common;
        QTest::newRow("LibreOffice") << QStringLiteral("libreoffice.docx") << common;
        QTest::newRow("WPS") << QStringLiteral("wps_style.docx")
                             << QStringList{QStringLiteral("{致函方}"), QStringLiteral("{委托方}"),
                                            QStringLiteral("{致函时间}")};
    }
    void splitPlaceholdersAreFilled()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, placeholders);
        const auto document = read(FixturePath(file));
        for (const QString& placeholder : placeholders) {
            // The value is "值" plus the placeholder without its braces: mid(1, size - 2) turns
            // "{甲方}" into "甲方", so the value is "值甲方". It contains no brace, which the final check
            // relies on.
            const QString value = QStringLiteral("值") + placeholder.mid(1, placeholder.size() - 2);
            FillPlaceholder(*document, placeholder, value);
            // A placeholder left split across fragments would not be found by FillPlaceholder, and
            // the value would be missing here.
            QVERIFY2(document->toPlainText().contains(value), qPrintable(placeholder));
        }
        // No '{' may remain anywhere. So the listed placeholders must be every braced text the
        // fixture's body holds, each one filled.
        QVERIFY2(!document->toPlainText().contains(QLatin1Char('{')), qPrintable(document->toPlainText()));
    }

    // A firm's template: its page, pictures shown as pictures, numbered
    // paragraphs with their numbers, headers and footers with their fields
    // and placeholders, which filling fills too.
    void firmTemplateShowsWhatTheLawyerMustSee()
    {
        const QString path = FixturePath(QStringLiteral("firm/律师函违约类.docx"));
        const auto document = read(path);

        // PageSetupOf gives the section's page size, margins and header/footer distances in twips.
        const docx::PageSetup page = docx::PageSetupOf(*document);
        // Width comes before height, and the width is the larger value, which is why landscape()
        // holds below.
        QCOMPARE(QList<int>({page.width, page.height, page.top, page.right, page.bottom, page.left}),
                 QList<int>({16838, 11906, 1247, 1440, 1247, 1440}));
        QCOMPARE(QList<int>({page.header, page.footer}), QList<int>({567, 567}));
        // titlePage means the first page has a header of its own, which the First header checked
        // further down must supply.
        QVERIFY(page.titlePage);
        QVERIFY(page.landscape());

        int pictures = 0, numbered = 0;
        QStringList numbers; // as the view shows them
        // Each block is walked once, both to count list items and to count image fragments.
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            if (const QTextList* list = block.textList()) {
                ++numbered;
                // itemText is the number as the view draws it, built from the list's style and
                // suffix, e.g. "1.".
                numbers << list->itemText(block);
                QCOMPARE(list->format().style(), QTextListFormat::ListDecimal);
                QCOMPARE(list->format().numberSuffix(), QStringLiteral("."));
                // The numbering id is kept as a property so that the writer can point at the
                // template's own numbering definition.
                QVERIFY(list->format().hasProperty(docx::NumberingIdProperty));
            }
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                ++pictures;
                // The image format's name is the resource URL under which the reader registered
                // the decoded picture. A null image means the picture would show as nothing.
                const QImage image =
                    document->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()))
                        .value<QImage>();
                QVERIFY(!image.isNull());
                QVERIFY(format.toImageFormat().width() > 0);
                // The raw <w:drawing> XML and the original bytes ride along in the format so that
                // the writer can emit the picture unchanged.
                QVERIFY(format.stringProperty(docx::PictureXmlProperty).startsWith(QLatin1String("<w:drawing>")));
                QVERIFY(!format.property(docx::PictureDataProperty).toByteArray().isEmpty());
            }
        }
        QCOMPARE(pictures, 2);
        QCOMPARE(numbered, 3);
        QCOMPARE(numbers, QStringList({QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3.")}));

        // TemplateParts::Of gives what the reader kept of the package, or null. Headers, footers
        // and the original bytes live there, not in the body document.
        const docx::TemplateParts* parts = docx::TemplateParts::Of(*document);
        QVERIFY(parts);
        // The package must be the file's bytes exactly; the writer copies untouched parts from it.
        QCOMPARE(parts->package, ReadBytes(path));
        const QTextDocument* header = parts->header(docx::HeaderFooterKind::Default);
        const QTextDocument* footer = parts->footer(docx::HeaderFooterKind::Default);
        QVERIFY(header && footer && parts->header(docx::HeaderFooterKind::First));
        // The template has no even-page header, so none may be made up.
        QVERIFY(!parts->header(docx::HeaderFooterKind::Even));
        QVERIFY(header->toPlainText().contains(QStringLiteral("委托方：{委托方}")));
        // The logo picture sits in the header text as one object replacement character.
        QVERIFY(header->toPlainText().contains(QChar::ObjectReplacementCharacter)); // the logo
        // The footer's field results read as plain text; the fields themselves are checked next.
        QCOMPARE(footer->toPlainText(), QStringLiteral("第 1 页 共 1 页"));
        QStringList fields;
        // Only the first word of each field instruction is kept. For example, " PAGE \*
        // MERGEFORMAT " is trimmed and cut at the first space to give "PAGE".
        for (QTextBlock block = footer->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (const QString field = it.fragment().charFormat().stringProperty(docx::FieldInstructionProperty);
                    !field.isEmpty())
                    fields << field.trimmed().section(QLatin1Char(' '), 0, 0);
        QCOMPARE(fields, QStringList({QStringLiteral("PAGE"), QStringLiteral("NUMPAGES")}));

        // Filling through the body document reaches the header as well, since the header lives in
        // TemplateParts.
        FillPlaceholder(*document, QStringLiteral("{委托方}"), QStringLiteral("北京甲公司"));
        QVERIFY(header->toPlainText().contains(QStringLiteral("委托方：北京甲公司")));
        // Each fill is recorded once in parts->fills, which the writer uses to fill the header
        // part's XML.
        QCOMPARE(parts->fills.size(), 1);
    }

    // A placeholder split over runs in a header part is filled at the XML
    // level as in the body; the runs around it keep their own formats.
    void headerPartsAreFilledAcrossRuns_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("expected"); // the texts of the part's w:t, joined by |
        // Filling keeps "&" as text. It is escaped when the XML is written and unescaped again by
        // readElementText, so the expected text shows a bare "&".
        QTest::newRow("one run") << QStringLiteral("<w:r><w:t>委托方：{委托方}</w:t></w:r>")
                                 << QStringLiteral("委托方：甲&乙");
        // The first w:t takes the whole value and keeps its own text before the placeholder. The
        // bold middle run is emptied. The last run keeps only what follows the brace. That gives
        // "委托方：甲&乙", "" and "。", joined as "委托方：甲&乙||。".
        QTest::newRow("split over three runs")
            << QStringLiteral("<w:r><w:t>委托方：{委</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>托</w:t></w:r>"
                              "<w:r><w:t>方}。</w:t></w:r>")
            << QStringLiteral("委托方：甲&乙||。");
        // The field's result "1" is not part of either placeholder; both copies are filled on
        // their own.
        QTest::newRow("twice, with a field between")
            << QStringLiteral("<w:r><w:t>{委托方}</w:t></w:r><w:fldSimple w:instr=\" PAGE \"><w:r><w:t>1</w:t></w:r>"
                              "</w:fldSimple><w:r><w:t xml:space=\"preserve\"> {委托方}</w:t></w:r>")
            << QStringLiteral("甲&乙|1| 甲&乙");
        // A tab ends the text that filling looks at, so "{委托" and "方}" are left as they are.
        QTest::newRow("not across a tab")
            << QStringLiteral("<w:r><w:t>{委托</w:t><w:tab/><w:t>方}</w:t></w:r>") << QStringLiteral("{委托|方}");
    }
    void headerPartsAreFilledAcrossRuns()
    {
        QFETCH(QString, xml);
        QFETCH(QString, expected);
        // The row's runs are wrapped in one paragraph of a header part that declares the
        // WordprocessingML namespace, so that FillPart sees a complete part.
        const QString part = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:hdr xmlns:w=\""
                                            "http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                                            "<w:p>%1</w:p></w:hdr>")
                                 .arg(xml);
        const QByteArray filled =
            docx::FillPart(part.toUtf8(), {{QStringLiteral("{委托方}"), QStringLiteral("甲&乙")}});
        QXmlStreamReader reader(filled);
        QStringList texts;
        // Only w:t elements are collected, in document order; run properties and field markup are
        // passed over.
        while (!reader.atEnd())
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("t"))
                texts << reader.readElementText();
        // A fill that broke the markup would stop the reader early, and the joined texts alone
        // might not show it.
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QCOMPARE(texts.join(QLatin1Char('|')), expected);
    }

    // What is not text of the body stays out; the text around it stays in.
    void skipsWhatIsNotBodyText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("python-docx") << QStringLiteral("split_placeholder.docx");
        QTest::newRow("LibreOffice") << QStringLiteral("libreoffice.docx");
    }
    void skipsWhatIsNotBodyText()
    {
        QFETCH(QString, file);
        const auto document = read(FixturePath(file));
        const QString text = document->toPlainText();
        // None of these may show: deleted revision text, a field's instruction word, and a
        // header's text or placeholder, which belong to other parts.
        for (const char* absent : {"删除的文字", "DATE", "页眉文字", "{页眉}"})
            QVERIFY2(!text.contains(QString::fromUtf8(absent)), absent);
        // The picture stands where it stood, as one object character.
        for (const char* present : {"图前\uFFFC图后", "第一行\n第二行\t制表", "换页前", "新页", "结尾段落 两端空格 "})
            QVERIFY2(text.contains(QString::fromUtf8(present)), present);
        // A date field shows its result as digits, directly followed by the placeholder that comes
        // after it in the same paragraph.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("日期：\\d+年\\d+月\\d+日\\{致函时间\\}"))));
    }

    void readsParagraphAndRunFormats_data()
    {
        QTest::addColumn<QString>("file");
        // Zero means the fixture states the indent in characters, so the expected value is worked
        // out from the font size below.
        QTest::addColumn<int>("indentTwips"); // 0: two characters of the text's size
        QTest::newRow("python-docx") << QStringLiteral("split_placeholder.docx") << 0;
        // LibreOffice turns the two characters into a fixed 420 twips.
        QTest::newRow("LibreOffice") << QStringLiteral("libreoffice.docx") << 420;
    }
    void readsParagraphAndRunFormats()
    {
        QFETCH(QString, file);
        QFETCH(int, indentTwips);
        const auto document = read(FixturePath(file));

        const QTextBlock title = BlockContaining(*document, QStringLiteral("取保候审申请书"));
        QCOMPARE(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        const QTextCharFormat titleFormat = title.begin().fragment().charFormat();
        QCOMPARE(titleFormat.fontWeight(), int(QFont::Bold));
        // Point sizes come from half-points in the file, so 16.0 compares exactly.
        QCOMPARE(titleFormat.fontPointSize(), 16.0);
        QCOMPARE(docx::FontsOf(titleFormat, *document).eastAsia, QStringLiteral("黑体"));

        QTextCursor at = document->find(QStringLiteral("{犯罪"));
        QTextCursor first(document.get());
        // The char format at a cursor position is that of the character before it, so
        // selectionStart + 1 reads the format of the found text's first character, "{".
        first.setPosition(at.selectionStart() + 1);
        QCOMPARE(first.charFormat().fontWeight(), int(QFont::Bold));
        at = document->find(QStringLiteral("嫌疑人姓名"));
        first.setPosition(at.selectionStart() + 1);
        QVERIFY(first.charFormat().fontItalic());

        // Two characters of the paragraph's own size, one and a half lines.
        const QTextBlock indented = BlockContaining(*document, QStringLiteral("首行缩进两字"));
        const double points = indented.begin().fragment().charFormat().fontPointSize();
        // With python-docx the indent is two characters of the run's size at 20 twips per point.
        // For example, a 12 pt run gives 2 × 12 × 20 = 480 twips. LibreOffice's row gives 420
        // directly.
        const double expectedTwips = indentTwips > 0 ? indentTwips : 2 * points * 20;
        // Both sides are rounded pixels, so a fraction lost in the twips-to-pixels conversion does
        // not fail the check.
        QCOMPARE(qRound(indented.blockFormat().textIndent()), qRound(docx::TwipsToPixels(expectedTwips)));
        QCOMPARE(indented.blockFormat().lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
        // A proportional height of 150 means one and a half lines.
        QCOMPARE(indented.blockFormat().lineHeight(), 150.0);

        // What follows the page break starts a new page (with LibreOffice's
        // break at the paragraph's end, that is the empty rest of it).
        const QTextBlock beforeBreak = BlockContaining(*document, QStringLiteral("换页前"));
        // The break belongs before the next block, not to the paragraph that precedes it.
        QVERIFY(!(beforeBreak.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
        QVERIFY(beforeBreak.next().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);

        QTextCursor blanks = document->find(QStringLiteral(" 两端空格 "));
        QVERIFY(!blanks.isNull());
        first.setPosition(blanks.selectionStart() + 1);
        // The spaces at the ends of the run are kept, and so is the underline on them.
        QVERIFY(first.charFormat().fontUnderline());
    }

    void readsTables_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("firstColumnTwips");
        // python-docx states the widths on the cells, as Word lays them out;
        // LibreOffice re-saves them as its equal grid.
        QTest::newRow("python-docx") << QStringLiteral("split_placeholder.docx") << 1440;
        QTest::newRow("LibreOffice") << QStringLiteral("libreoffice.docx") << 2880;
    }
    void readsTables()
    {
        QFETCH(QString, file);
        QFETCH(int, firstColumnTwips);
        const auto document = read(FixturePath(file));
        QTextCursor cursor = document->find(QStringLiteral("合并两行"));
        // currentTable is null unless the found text lies inside a table cell.
        QTextTable* table = cursor.currentTable();
        QVERIFY(table);
        QCOMPARE(table->rows(), 3);
        QCOMPARE(table->columns(), 3);
        // The second cell of the first row spans two columns, so cellAt(0, 2) returns that same
        // cell, and its column() is 1.
        QCOMPARE(table->cellAt(0, 1).columnSpan(), 2);
        QCOMPARE(table->cellAt(0, 2).column(), 1);
        // The vertical merge becomes one cell spanning two rows, so cellAt(2, 0) reports row 1.
        QCOMPARE(table->cellAt(1, 0).rowSpan(), 2);
        QCOMPARE(table->cellAt(2, 0).row(), 1);
        QCOMPARE(table->cellAt(0, 1).firstCursorPosition().block().text(), QStringLiteral("{甲方}"));
        QCOMPARE(table->cellAt(0, 1).firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
        QCOMPARE(table->cellAt(2, 2).firstCursorPosition().block().text(), QStringLiteral("右"));
        // A merged cell holds its own paragraph only, not empty ones of the cells it covers.
        QCOMPARE(table->cellAt(1, 0).firstCursorPosition().block(), table->cellAt(1, 0).lastCursorPosition().block());
        QVERIFY(table->format().border() > 0);
        // The grid is drawn by every cell's own borders.
        QVERIFY(table->cellAt(2, 2).format().toTableCellFormat().topBorder() > 0);
        // Column widths come back in pixels and are converted to twips for comparison with the
        // file's values.
        const QList<QTextLength> widths = table->format().columnWidthConstraints();
        QCOMPARE(widths.size(), 3);
        QCOMPARE(docx::PixelsToTwips(widths[1].rawValue()), 2880);
        QCOMPARE(docx::PixelsToTwips(widths[0].rawValue()), firstColumnTwips);
    }

    // WPS: indents counted in characters, fonts from the theme, a grid drawn
    // with cell borders.
    void readsWpsIdioms()
    {
        const auto document = read(FixturePath(QStringLiteral("wps_style.docx")));
        const QTextBlock addressee = BlockContaining(*document, QStringLiteral("致{致函方}"));
        // The WPS indent is counted in characters. At 14 pt it is 2 × 14 × 20 = 560 twips.
        QCOMPARE(qRound(addressee.blockFormat().textIndent()), qRound(docx::TwipsToPixels(2 * 14 * 20)));
        // Neither face is named on the run: the East Asian face and the Latin face both come from
        // the document's theme through FontsOf.
        QCOMPARE(docx::FontsOf(addressee.begin().fragment().charFormat(), *document).eastAsia, QStringLiteral("宋体"));
        QCOMPARE(docx::FontsOf(addressee.begin().fragment().charFormat(), *document).ascii, QStringLiteral("Calibri"));
        QTextTable* table = document->find(QStringLiteral("委托方")).currentTable();
        QVERIFY(table);
        // The grid is drawn only by cell borders in the file, yet the table must come out with a
        // visible border.
        QVERIFY(table->format().border() > 0);
        QCOMPARE(BlockContaining(*document, QStringLiteral("{致函时间}")).blockFormat().alignment() &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
    }

    // The placeholders of each shipped template, and how often each stands.
    void templatesHoldTheirPlaceholders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("placeholders");
        QTest::addColumn<QStringList>("twice");
        // Each row gives the template's name, its placeholders split at spaces, and the ones that
        // must appear at least twice.
        QTest::newRow("breach letter") << QStringLiteral("律师函违约类")
                                       << QString("{致函方} {委托方} {合同签订日期} {合同类型} {事情经过} {欠款金额} "
                                                  "{答复时间} {联系方式} {律师姓名} {致函时间}")
                                              .split(QLatin1Char(' '))
                                       << QStringList{QStringLiteral("{委托方}")};
        QTest::newRow("infringement letter") << QStringLiteral("律师函侵权类")
                                             << QString("{致函方} {委托方} {侵权发生日} {侵权类型} {事情经过} "
                                                        "{欠款金额} {答复时间} {联系方式} {律师姓名} {致函时间}")
                                                    .split(QLatin1Char(' '))
                                             << QStringList{QStringLiteral("{委托方}")};
        QTest::newRow("bail application") << QStringLiteral("取保候审申请书")
                                          << QString("{律师事务所} {律师姓名} {通讯地址} {电话} {犯罪嫌疑人姓名} "
                                                     "{涉嫌罪名} {羁押时间} {要求人} {要求人姓名} "
                                                     "{保证方式} {保证人姓名或保证金额} {致函时间}")
                                                 .split(QLatin1Char(' '))
                                          << QStringList{QStringLiteral("{犯罪嫌疑人姓名}")};
        // Some entries of the contracts are not braced but full-width parenthesised notes; they
        // are searched as plain text all the same.
        QTest::newRow("civil contract")
            << QStringLiteral("委托律师合同民事类")
            << QString("{案件委托合同} {合同编号} {甲方} {乙方} {甲方指定的联系人} {乙方指派的律师1} {乙方指派的律师2} "
                       "{乙方指派的律师3} {律师的执业证号} {委托代理事项} {委托代理权限} {交通费} {律师代理费} "
                       "{合同签订日期} {合同签订期间} {X} {第二条以后的条款} （律师姓名手写无效） （必填）")
                   .split(QLatin1Char(' '))
            << QStringList();
        QTest::newRow("criminal contract")
            << QStringLiteral("委托律师合同刑事类")
            << QString(
                   "{合同编号} {甲方} {犯罪嫌疑人或被告人} {乙方} {乙方指派的律师1} {乙方指派的律师2} "
                   "{乙方指派的律师3} "
                   "{律师的执业证号} {乙方提供法律服务的阶段或内容} {合同签订日期} {委托费用} {费用的支付条件或日期} "
                   "{合同签订期间} {第二条以后的条款} （律师姓名手写无效） （必填）")
                   .split(QLatin1Char(' '))
            << QStringList();
    }
    void templatesHoldTheirPlaceholders()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, placeholders);
        QFETCH(QStringList, twice);
        const auto document = read(TemplatePath(name));
        const QString text = document->toPlainText();
        for (const QString& placeholder : placeholders) {
            // Listed placeholders need at least one occurrence, those in "twice" at least two;
            // extra occurrences pass.
            const int expected = twice.contains(placeholder) ? 2 : 1;
            QVERIFY2(text.count(placeholder) >= expected, qPrintable(placeholder));
        }
    }
};

// QTEST_MAIN supplies main(); the .moc include compiles the meta-object code of the class defined
// in this .cpp.
QTEST_MAIN(DocxReaderTest)
#include "tst_docx_reader.moc"
