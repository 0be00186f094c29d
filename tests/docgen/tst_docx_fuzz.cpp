// The Word reader on damaged and hostile files: every outcome is a document
// or a DocxError, never a crash or a hang. Seeds are fixed, sizes bounded, so
// each run is the same and quick.
#include "docgen/DocgenTestSupport.h"
#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxReader.h"
#include "documents/docx/DocxWriter.h"
#include "documents/docx/DocxXml.h"
#include "documents/docx/writer/DocxZip.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

using namespace support;
using namespace docx;

namespace {
// The opening of a main document part with the w namespace, up to w:body; kTail closes both
// elements.
const char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                     "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
const char kTail[] = "</w:body></w:document>";

// A minimal package around the given main document.
QByteArray package(const QByteArray& documentXml)
{
    return docx::ZipParts(QList<std::pair<QString, QByteArray>>{{QStringLiteral("word/document.xml"), documentXml}});
}

// A package of the given parts, named as Word names them.
QByteArray packageOf(const QList<std::pair<QString, QByteArray>>& parts)
{
    // Built with QuaZip directly; the results of open and write are not checked.
    QByteArray archive;
    QBuffer buffer(&archive);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    for (const auto& [name, data] : parts) {
        QuaZipFile file(&zip);
        file.open(QIODevice::WriteOnly, QuaZipNewInfo(name));
        file.write(data);
        file.close();
    }
    zip.close();
    return archive;
}

// Every numeric attribute the reader takes, each holding "@" for the value
// under test: in the styles, the settings, the body and the section.
const char kNumericStyles[] =
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val=\"@\"/></w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:after=\"@\" w:line=\"@\"/></w:pPr></w:pPrDefault></w:docDefaults>"
    "<w:style w:type=\"table\" w:styleId=\"T\"><w:tblPr><w:tblBorders><w:top w:val=\"single\" w:sz=\"@\"/>"
    "</w:tblBorders></w:tblPr></w:style></w:styles>";
const char kNumericSettings[] = "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                                "<w:defaultTabStop w:val=\"@\"/></w:settings>";
// Covers twips, character- and line-based indents and spacing, table widths in both dxa and pct,
// grid columns, gridBefore, gridSpan, and section size and margins.
const char kNumericBody[] =
    "<w:p><w:pPr><w:ind w:left=\"@\" w:right=\"@\" w:firstLine=\"@\" w:start=\"@\" w:end=\"@\"/>"
    "<w:spacing w:before=\"@\" w:after=\"@\" w:line=\"@\" w:lineRule=\"exact\"/></w:pPr>"
    "<w:r><w:rPr><w:sz w:val=\"@\"/></w:rPr><w:t>甲方</w:t></w:r></w:p>"
    "<w:p><w:pPr><w:ind w:leftChars=\"@\" w:hanging=\"@\" w:rightChars=\"@\" w:firstLineChars=\"@\"/>"
    "<w:spacing w:beforeLines=\"@\" w:afterLines=\"@\"/></w:pPr><w:r><w:t>乙方</w:t></w:r></w:p>"
    "<w:p><w:pPr><w:ind w:startChars=\"@\" w:endChars=\"@\" w:hangingChars=\"@\"/></w:pPr>"
    "<w:r><w:t>丙方</w:t></w:r></w:p>"
    "<w:tbl><w:tblPr><w:tblStyle w:val=\"T\"/><w:tblW w:w=\"@\" w:type=\"dxa\"/><w:tblInd w:w=\"@\"/>"
    "<w:tblBorders><w:insideH w:val=\"single\" w:sz=\"@\"/></w:tblBorders></w:tblPr>"
    "<w:tblGrid><w:gridCol w:w=\"@\"/><w:gridCol w:w=\"@\"/></w:tblGrid>"
    "<w:tr><w:trPr><w:gridBefore w:val=\"@\"/></w:trPr><w:tc><w:tcPr><w:tcW w:w=\"@\"/>"
    "<w:gridSpan w:val=\"@\"/></w:tcPr><w:p><w:r><w:t>格</w:t></w:r></w:p></w:tc>"
    "<w:tc><w:p><w:r><w:t>子</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
    "<w:tbl><w:tblPr><w:tblW w:w=\"@\" w:type=\"pct\"/></w:tblPr>"
    "<w:tr><w:tc><w:p><w:r><w:t>表</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
    "<w:sectPr><w:pgSz w:w=\"@\" w:h=\"@\"/><w:pgMar w:top=\"@\" w:right=\"@\" w:bottom=\"@\" w:left=\"@\" "
    "w:header=\"@\" w:footer=\"@\"/></w:sectPr>";

// The package with `value` in every numeric attribute, or (for a null value)
// with those attributes left out.
QByteArray numericPackage(const QByteArray& value)
{
    // Matches one attribute with its leading space whose whole value is the "@" placeholder, so
    // removing matches leaves well-formed XML.
    static const QRegularExpression attribute(QStringLiteral(" w:\\w+=\"@\""));
    auto fill = [&](const char* xml) {
        QString text = QString::fromUtf8(xml);
        // Only a default-constructed QByteArray is null; the empty-string row builds a non-null
        // empty value, so it fills in empty attributes instead of removing them.
        if (value.isNull())
            text.remove(attribute);
        else
            text.replace(QLatin1Char('@'), QString::fromUtf8(value));
        return text.toUtf8();
    };
    return packageOf({{QStringLiteral("word/document.xml"), QByteArray(kHead) + fill(kNumericBody) + kTail},
                      {QStringLiteral("word/styles.xml"), fill(kNumericStyles)},
                      {QStringLiteral("word/settings.xml"), fill(kNumericSettings)}});
}

// What a reader made of a document: its formats, text and page.
QString readOutcome(const QByteArray& package)
{
    // ReadDocx is not guarded here, so a value that makes the reader refuse the package ends the
    // test with the exception rather than a comparison.
    const auto document = ReadDocx(package);
    const PageSetup page = PageSetupOf(*document);
    // HTML holds the formats and text; page size, margins and tab distance are appended so that a
    // difference there also fails the comparison.
    return document->toHtml() + QStringLiteral("|%1 %2 %3 %4 %5 %6 %7 %8|%9")
                                    .arg(page.width)
                                    .arg(page.height)
                                    .arg(page.top)
                                    .arg(page.right)
                                    .arg(page.bottom)
                                    .arg(page.left)
                                    .arg(page.header)
                                    .arg(page.footer)
                                    .arg(document->defaultTextOption().tabStopDistance());
}

// Reads; a document or a clean refusal are both fine. Returns the text read.
std::optional<QString> tryRead(const QByteArray& bytes)
{
    // Refusal by DocxError is an expected outcome; any other exception is not caught.
    try {
        return ReadDocx(bytes)->toPlainText();
    } catch (const DocxError& error) {
        // An empty reason only warns; it does not fail the test.
        if (error.reason().isEmpty())
            qWarning("refusal without a reason");
        // Callers that must see a refusal test this with QVERIFY(!tryRead(...)).
        return std::nullopt;
    }
}

// Random but well-formed WordprocessingML made of the elements the reader
// treats specially, with hostile attribute values.
class RandomBody {
public:
    // Seeded, so each seed makes the same body on every run.
    explicit RandomBody(quint32 seed) : m_random(seed) {}

    QByteArray make()
    {
        QByteArray xml = kHead;
        // One to twelve top-level blocks.
        const int blocks = 1 + m_random.bounded(12);
        for (int i = 0; i < blocks; ++i)
            block(xml, 0);
        return xml + kTail;
    }

private:
    int pick(int n) { return m_random.bounded(n); }
    QByteArray number()
    {
        // Edge values for integers, including 63 and 64, 32-bit extremes, non-numbers, an empty
        // value, a fraction, an exponent, and the words vMerge uses, all placed in any numeric
        // attribute.
        static const char* values[] = {"0",           "1", "2", "-1",  "63",  "64",      "99999",   "2147483647",
                                       "-2147483648", "x", "",  "1.5", "1e9", "restart", "continue"};
        return values[pick(int(std::size(values)))];
    }

    void block(QByteArray& xml, int depth)
    {
        // Depth stops at 3, so tables nest at most three deep; below that, about one block in
        // three is a table.
        if (depth < 3 && pick(3) == 0)
            table(xml, depth + 1);
        else
            paragraph(xml, depth);
    }

    void paragraph(QByteArray& xml, int depth)
    {
        xml += "<w:p>";
        if (pick(2))
            xml += "<w:pPr><w:ind w:firstLineChars=\"" + number() + "\" w:left=\"" + number() +
                   "\"/><w:spacing w:line=\"" + number() + "\" w:lineRule=\"exact\"/><w:jc w:val=\"center\"/></w:pPr>";
        // Zero to four runs per paragraph.
        const int runs = pick(5);
        for (int i = 0; i < runs; ++i) {
            const char* wrappers[] = {"", "w:hyperlink", "w:ins", "w:del", "w:smartTag", "w:fldSimple", "w:sdt"};
            const QByteArray wrapper = wrappers[pick(int(std::size(wrappers)))];
            // An empty wrapper means a bare run; a w:sdt needs its w:sdtContent inside it.
            if (!wrapper.isEmpty())
                xml += "<" + wrapper + ">" + (wrapper == "w:sdt" ? "<w:sdtContent>" : "");
            xml += "<w:r><w:rPr><w:sz w:val=\"" + number() + "\"/><w:b w:val=\"" + number() + "\"/></w:rPr>";
            const int pieces = pick(4);
            for (int k = 0; k < pieces; ++k) {
                // Cases 0 and the default open a w:t and break to the closing tag after the
                // switch; the others write whole elements and continue past it. The brace in case
                // 0 and the one in case 1 land in separate text elements.
                switch (pick(6)) {
                case 0:
                    xml += "<w:t>{占位";
                    break;
                case 1:
                    xml += "<w:t xml:space=\"preserve\"> 符} </w:t>";
                    continue;
                case 2:
                    xml += "<w:br w:type=\"page\"/>";
                    continue;
                case 3:
                    xml += "<w:tab/>";
                    continue;
                case 4:
                    xml += "<w:delText>删</w:delText>";
                    continue;
                default:
                    // Escaped markup characters plus three character references: U+2029, the
                    // noncharacter U+FDD0 and U+FFFC. The last two are checked later not to
                    // survive into the text.
                    xml += "<w:t>&amp;&lt;&#x2029;&#xFDD0;&#xFFFC;";
                    break;
                }
                xml += "</w:t>";
            }
            xml += "</w:r>";
            if (!wrapper.isEmpty())
                xml += QByteArray(wrapper == "w:sdt" ? "</w:sdtContent>" : "") + "</" + wrapper + ">";
        }
        xml += "</w:p>";
        (void)depth;
    }

    void table(QByteArray& xml, int depth)
    {
        xml += "<w:tbl><w:tblPr><w:tblBorders><w:insideH w:val=\"single\" w:sz=\"" + number() +
               "\"/></w:tblBorders></w:tblPr>";
        if (pick(2)) {
            xml += "<w:tblGrid>";
            // Zero to four grid columns, picked independently of the cells below, so the grid and
            // the rows rarely agree.
            for (int c = pick(5); c > 0; --c)
                xml += "<w:gridCol w:w=\"" + number() + "\"/>";
            xml += "</w:tblGrid>";
        }
        // Zero to three rows of zero to three cells, so empty tables and empty rows occur.
        for (int r = pick(4); r > 0; --r) {
            xml += "<w:tr>";
            if (pick(4) == 0)
                xml += "<w:trPr><w:gridBefore w:val=\"" + number() + "\"/></w:trPr>";
            for (int c = pick(4); c > 0; --c) {
                xml += "<w:tc><w:tcPr><w:tcW w:w=\"" + number() + "\"/>";
                if (pick(2))
                    xml += "<w:gridSpan w:val=\"" + number() + "\"/>";
                if (pick(2))
                    xml += pick(2) ? QByteArray("<w:vMerge/>") : "<w:vMerge w:val=\"restart\"/>";
                xml += "</w:tcPr>";
                // b starts at 0 or 1 and counts down to 0, so every cell holds one or two blocks.
                for (int b = pick(2); b >= 0; --b)
                    block(xml, depth);
                xml += "</w:tc>";
            }
            xml += "</w:tr>";
        }
        xml += "</w:tbl>";
    }

    QRandomGenerator m_random;
};
} // namespace

class DocxFuzzTest : public QObject {
    Q_OBJECT

private slots:
    // Numbers that are no numbers, or none a page could hold, count as if
    // the attribute were not there: no NaN turned into an integer, no
    // overflow, the defaults apply.
    void hostileNumbersReadAsAbsent_data()
    {
        QTest::addColumn<QByteArray>("value");
        // Non-numbers, infinities, overflowing exponents, values just past the 32-bit range,
        // trailing junk, other radixes, a decimal comma, blanks and a double sign.
        for (const char* value : {"nan",
                                  "NaN",
                                  "-nan",
                                  "inf",
                                  "-inf",
                                  "infinity",
                                  "1e999",
                                  "-1e999",
                                  "1e308",
                                  "-2147483648x",
                                  "-2147483648",
                                  "2147483648",
                                  "-2147483647x",
                                  "9999999999999999999",
                                  "99999",
                                  "-99999",
                                  "0x10",
                                  "1e5x",
                                  "12,5",
                                  "",
                                  " ",
                                  "abc",
                                  "--1"})
            QTest::newRow(value) << QByteArray(value);
    }
    void hostileNumbersReadAsAbsent()
    {
        QFETCH(QByteArray, value);
        // Each hostile value must read exactly as if the attributes were left out.
        QCOMPARE(readOutcome(numericPackage(value)), readOutcome(numericPackage(QByteArray())));
    }

    void numbersAreCheckedOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected"); // NaN: no number
        // A NaN expectation marks rows where no number may come back.
        const double none = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("whole") << QStringLiteral("1440") << 1440.0;
        QTest::newRow("blanks around") << QStringLiteral(" 720 ") << 720.0;
        QTest::newRow("fraction") << QStringLiteral("12.5") << 12.5;
        QTest::newRow("negative") << QStringLiteral("-360") << -360.0;
        // A trailing unit is accepted here, while trailing junk after an exponent or after the
        // most negative int is not.
        QTest::newRow("with a unit") << QStringLiteral("567twips") << 567.0;
        QTest::newRow("exponent within range") << QStringLiteral("1e3") << 1000.0;
        QTest::newRow("nan") << QStringLiteral("nan") << none;
        QTest::newRow("infinity") << QStringLiteral("inf") << none;
        QTest::newRow("overflowing exponent") << QStringLiteral("1e999") << none;
        // 31681 lies one past the upper bound passed to CheckedNumber below.
        QTest::newRow("beyond the range") << QStringLiteral("31681") << none;
        QTest::newRow("most negative int") << QStringLiteral("-2147483648x") << none;
        QTest::newRow("broken exponent") << QStringLiteral("1e5x") << none;
        QTest::newRow("comma") << QStringLiteral("1,5") << none;
        QTest::newRow("unit only") << QStringLiteral("pt") << none;
    }
    void numbersAreCheckedOnce()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        // The range is ±31680, inclusive.
        const auto value = xml::CheckedNumber(text, -31680, 31680);
        if (std::isnan(expected))
            QVERIFY2(!value, qPrintable(QString::number(value.value_or(0))));
        else
            QCOMPARE(value, std::optional<double>(expected));
    }

    void damagedArchives_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("bail template") << TemplatePath(QStringLiteral("取保候审申请书"));
        QTest::newRow("WPS-style file") << FixturePath(QStringLiteral("wps_style.docx"));
        QTest::newRow("LibreOffice file") << FixturePath(QStringLiteral("libreoffice.docx"));
    }
    void damagedArchives()
    {
        QFETCH(QString, path);
        const QByteArray original = ReadBytes(path);
        QVERIFY(!original.isEmpty());
        // A fixed seed gives the same damage on every run.
        QRandomGenerator random(20120401);
        // 60 rounds, cycling through the three kinds of damage, 20 each.
        for (int round = 0; round < 60; ++round) {
            QByteArray bytes = original;
            switch (round % 3) {
            case 0: // flipped bytes
                for (int n = 1 + random.bounded(16); n > 0; --n)
                    bytes[random.bounded(bytes.size())] = char(random.bounded(256));
                break;
            case 1: // cut short
                // The new length lies between 0 and one byte short of the file, so the file always
                // loses its end and may become empty.
                bytes.truncate(random.bounded(bytes.size()));
                break;
            default: // a run of garbage over the compressed data
                // Up to 512 bytes from a random offset, stopping at the end of the file.
                for (int i = random.bounded(bytes.size()), n = 0; i < bytes.size() && n < 512; ++i, ++n)
                    bytes[i] = char(random.bounded(256));
                break;
            }
            // The outcome is ignored; reading to a document or a refusal without crashing is what
            // counts.
            tryRead(bytes);
        }
    }

    void brokenXml_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("empty part") << QByteArray();
        QTest::newRow("not XML") << QByteArray("PK this is not xml at all <<<");
        QTest::newRow("unclosed elements") << QByteArray(kHead) + "<w:p><w:r><w:t>文字";
        QTest::newRow("mismatched tags") << QByteArray(kHead) + "<w:p><w:r><w:t>文字</w:p></w:t>" + kTail;
        QTest::newRow("wrong root") << QByteArray("<html><body>文字</body></html>");
        // Each entity holds ten of the one before: a is 10 characters, so e is 100,000, and the
        // three uses of e would come to 300,000.
        QTest::newRow("entity expansion") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\">"
                                                        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                                        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                                                        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                                                        "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
                                                        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/"
                                                        "wordprocessingml/2006/main\"><w:body><w:p><w:r><w:t>&e;&e;&e;"
                                                        "</w:t></w:r></w:p></w:body></w:document>");
        // An end before any begin, a separate with no field open, two begins never closed, a
        // w:fldSimple without an instruction, and one nested inside another.
        QTest::newRow("fields out of balance")
            << QByteArray(kHead) +
                   "<w:p><w:r><w:fldChar w:fldCharType=\"end\"/></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/>"
                   "</w:r><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>PAGE</w:instrText></w:r>"
                   "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:t>内</w:t></w:r></w:p>"
                   "<w:p><w:fldSimple/><w:fldSimple w:instr=\"NUMPAGES\"><w:fldSimple w:instr=\"PAGE\"/></w:fldSimple>"
                   "<w:r><w:t>后</w:t></w:r></w:p>" +
                   kTail;
        // List paragraphs that refer to numbering although the package has no numbering part, with
        // a NaN level, level 99 and a hostile id.
        QTest::newRow("numbering without a numbering part")
            << QByteArray(kHead) +
                   "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"nan\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>"
                   "<w:r><w:t>项</w:t></w:r></w:p><w:p><w:pPr><w:numPr><w:ilvl w:val=\"99\"/>"
                   "<w:numId w:val=\"-2147483648x\"/></w:numPr></w:pPr></w:p>" +
                   kTail;
        // An empty drawing, an extent of inf and 1e999, an embed pointing at a relationship that
        // does not exist, a VML size of nan and a negative one, and an empty image id.
        QTest::newRow("pictures without pictures")
            << QByteArray(kHead) +
                   "<w:p><w:r><w:drawing/></w:r><w:r><w:drawing><wp:inline xmlns:wp=\"urn:wp\"><wp:extent cx=\"inf\" "
                   "cy=\"1e999\"/><a:blip xmlns:a=\"urn:a\" xmlns:r=\"urn:r\" r:embed=\"rId404\"/></wp:inline>"
                   "</w:drawing></w:r><w:r><w:pict><v:shape xmlns:v=\"urn:v\" style=\"width:nanpt;height:-5in\">"
                   "<v:imagedata r:id=\"\" xmlns:r=\"urn:r\"/></v:shape></w:pict><w:t>图后</w:t></w:r></w:p>" +
                   kTail;
        // &#0; and the lone surrogate &#xD800; are not characters XML allows.
        QTest::newRow("invalid character reference")
            << QByteArray(kHead) + "<w:p><w:r><w:t>&#0;&#xD800;</w:t></w:r></w:p>" + kTail;
    }
    void brokenXml()
    {
        QFETCH(QByteArray, xml);
        // Either a document or a refusal will do.
        tryRead(package(xml));
    }

    // Random structures: read, write, and read what was written again.
    void randomStructuresReadAndWriteBack()
    {
        // Counts the seeds the reader accepted; at least 121 of the 150 must be accepted.
        int read = 0;
        for (quint32 seed = 1; seed <= 150; ++seed) {
            const QByteArray xml = RandomBody(seed).make();
            std::unique_ptr<QTextDocument> document;
            try {
                document = ReadDocx(package(xml));
            } catch (const DocxError& error) {
                qWarning("seed %u refused: %s", seed, qPrintable(error.reason()));
                continue;
            }
            ++read;
            const QString text = document->toPlainText();
            // The noncharacter U+FDD0 and the object replacement character U+FFFC written into the
            // body must not reach the text read.
            QVERIFY2(!text.contains(QChar(0xFDD0)) && !text.contains(QChar(0xFFFC)), qPrintable(QString::number(seed)));
            // Writing the read document and reading it again must give the same paragraph texts.
            const auto again = ReadDocx(WriteDocx(*document));
            const QStringList before = ParagraphTexts(*document), after = ParagraphTexts(*again);
            if (before != after) {
                qsizetype i = 0;
                // Finds the first paragraph that differs. QStringList::value gives an empty string
                // past the end, so a lost or extra paragraph still prints.
                while (i < std::min(before.size(), after.size()) && before[i] == after[i])
                    ++i;
                QFAIL(qPrintable(QStringLiteral("seed %1, paragraph %2: “%3” became “%4”")
                                     .arg(seed)
                                     .arg(i)
                                     .arg(before.value(i), after.value(i))));
            }
        }
        QVERIFY2(read > 120, qPrintable(QString::number(read)));
    }

    void hugeAndDeepInputs()
    {
        // Four million characters in one run.
        const QByteArray big(4 * 1024 * 1024, 'a');
        // 4 MiB of text in one run must be read, not refused.
        const auto text = tryRead(package(QByteArray(kHead) + "<w:p><w:r><w:t>" + big + "</w:t></w:r></w:p>" + kTail));
        QVERIFY(text);
        // Every character must arrive, none dropped or cut.
        QCOMPARE(text->size(), big.size());

        // Nesting far deeper than any document: skipped, not recursed into.
        QByteArray deep = kHead;
        deep += "<w:p>";
        // 20,000 nested hyperlinks around one run. Only completion is checked, so either outcome
        // will do.
        for (int i = 0; i < 20000; ++i)
            deep += "<w:hyperlink>";
        deep += "<w:r><w:t>深处</w:t></w:r>";
        for (int i = 0; i < 20000; ++i)
            deep += "</w:hyperlink>";
        deep += "</w:p>";
        // 2,000 tables nested cell within cell, each closed with an empty paragraph after it.
        for (int i = 0; i < 2000; ++i)
            deep += "<w:tbl><w:tr><w:tc>";
        deep += "<w:p><w:r><w:t>表中</w:t></w:r></w:p>";
        for (int i = 0; i < 2000; ++i)
            deep += "</w:tc></w:tr></w:tbl><w:p/>";
        tryRead(package(deep + kTail));

        // A table of a hundred thousand cells is refused before it is laid out.
        QByteArray rows = kHead;
        rows += "<w:tbl>";
        for (int r = 0; r < 5000; ++r) {
            rows += "<w:tr>";
            for (int c = 0; c < 20; ++c)
                rows += "<w:tc><w:p/></w:tc>";
            rows += "</w:tr>";
        }
        rows += "</w:tbl>";
        QVERIFY(!tryRead(package(rows + kTail)));

        // A part that inflates beyond any document is refused, not inflated.
        QByteArray archive;
        {
            // The braces end the lifetime of the QuaZip and the buffer before the archive is read.
            QBuffer buffer(&archive);
            QuaZip zip(&buffer);
            zip.open(QuaZip::mdCreate);
            QuaZipFile file(&zip);
            file.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("word/document.xml")));
            const QByteArray blanks(1024 * 1024, ' ');
            // 70 writes of 1 MiB of blanks give a 70 MiB part.
            for (int i = 0; i < 70; ++i)
                file.write(blanks);
            file.close();
            zip.close();
        }
        // The blanks compress to under 1 MiB, so the size only shows once the part is inflated.
        QVERIFY(archive.size() < 1024 * 1024);
        QVERIFY(!tryRead(archive));
    }
};

QTEST_MAIN(DocxFuzzTest)
#include "tst_docx_fuzz.moc"
