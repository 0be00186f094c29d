#include "documents/docx/DocxFormat.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <cmath>

namespace docx {
namespace {
enum PageProperty : int {
    PageTop = QTextFormat::UserProperty + 10,
    PageRight,
    PageBottom,
    PageLeft,
    PageWidth,
    PageHeight,
    PageHeader,
    PageFooter,
    PageTitlePage,
    PageEvenAndOdd,
};

// A face that is surely installed for Chinese text, so the screen and PDF
// show Song or Hei style glyphs even where the firm's faces are missing.
QString InstalledChineseFace(const QString& wanted)
{
    static const QStringList installed = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    const bool sans = wanted.contains(QStringLiteral("黑")) || wanted.contains(QStringLiteral("雅黑")) ||
                      wanted.contains(QLatin1String("Hei"), Qt::CaseInsensitive) ||
                      wanted.contains(QLatin1String("Sans"), Qt::CaseInsensitive);
    const QString preferred = sans ? QStringLiteral("Noto Sans CJK SC") : QStringLiteral("Noto Serif CJK SC");
    if (installed.contains(preferred))
        return preferred;
    for (const QString& face : installed)
        if (face.contains(QLatin1String("CJK SC")) || face.contains(QLatin1String("SimSun")))
            return face;
    return {};
}
} // namespace

double PixelsPerInch()
{
    // The same figure the text layout scales its lengths by.
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return qRound(screen->logicalDotsPerInchY());
    return 100;
}

double TwipsToPixels(double twips)
{
    return twips * PixelsPerInch() / 1440.0;
}
int PixelsToTwips(double pixels)
{
    return int(RoundedWithin(pixels * 1440.0 / PixelsPerInch(), -kMaxTwips, kMaxTwips, 0));
}

qint64 RoundedWithin(double value, qint64 low, qint64 high, qint64 fallback)
{
    if (std::isnan(value))
        return fallback;
    // Clamped as a double first, so the conversion to an integer is defined.
    return std::llround(std::clamp(value, double(low), double(high)));
}

bool IsSubstituteFace(const QString& face)
{
    // The faces a Linux machine shows Word's faces in, and generic names:
    // none of them is what the firm or the user chose.
    static const char* const substitutes[] = {"CJK",    "WenQuanYi",  "Droid Sans Fallback", "AR PL",
                                              "DejaVu", "Liberation", "Noto Sans",           "Noto Serif"};
    for (const char* part : substitutes)
        if (face.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    static const QStringList generic = {QStringLiteral("Sans Serif"), QStringLiteral("Serif"),
                                        QStringLiteral("Monospace"),  QStringLiteral("sans-serif"),
                                        QStringLiteral("serif"),      QStringLiteral("monospace")};
    return generic.contains(face, Qt::CaseInsensitive);
}

RunFonts FontsOf(const QTextCharFormat& format, const QTextDocument& document)
{
    RunFonts fonts{format.stringProperty(AsciiFontProperty), format.stringProperty(EastAsiaFontProperty)};
    if (IsSubstituteFace(fonts.ascii))
        fonts.ascii.clear();
    if (IsSubstituteFace(fonts.eastAsia))
        fonts.eastAsia.clear();
    // Text that did not come from a Word file: its families in order, the
    // first for Latin text and the second (when there is one) for Chinese.
    auto chosen = [](QStringList faces) {
        faces.removeAll(QString());
        faces.removeIf(IsSubstituteFace);
        return faces;
    };
    QStringList families = chosen(format.fontFamilies().toStringList());
    if (families.isEmpty() && format.hasProperty(QTextFormat::FontFamily))
        families = chosen({format.stringProperty(QTextFormat::FontFamily)});
    if (families.isEmpty())
        families = chosen(document.defaultFont().families());
    if (families.isEmpty())
        families = chosen({document.defaultFont().family()});
    if (fonts.ascii.isEmpty())
        fonts.ascii = families.value(0, QStringLiteral("Times New Roman"));
    if (fonts.eastAsia.isEmpty())
        fonts.eastAsia = families.value(1, families.value(0, QStringLiteral("宋体")));
    return fonts;
}

void SetRunFonts(QTextCharFormat& format, const QString& ascii, const QString& eastAsia)
{
    format.setProperty(AsciiFontProperty, ascii);
    format.setProperty(EastAsiaFontProperty, eastAsia);
    QStringList families;
    for (const QString& face : {ascii, eastAsia, InstalledChineseFace(eastAsia)})
        if (!face.isEmpty() && !families.contains(face))
            families << face;
    if (!families.isEmpty())
        format.setFontFamilies(families);
}

PageSetup PageSetupOf(const QTextDocument& document)
{
    PageSetup page;
    const QTextFrameFormat format = document.rootFrame()->frameFormat();
    if (format.hasProperty(PageTop)) {
        page.top = format.intProperty(PageTop);
        page.right = format.intProperty(PageRight);
        page.bottom = format.intProperty(PageBottom);
        page.left = format.intProperty(PageLeft);
        page.width = format.intProperty(PageWidth);
        page.height = format.intProperty(PageHeight);
        page.header = format.intProperty(PageHeader);
        page.footer = format.intProperty(PageFooter);
        page.titlePage = format.boolProperty(PageTitlePage);
        page.evenAndOddHeaders = format.boolProperty(PageEvenAndOdd);
    }
    return page;
}

void SetPageSetup(QTextDocument& document, const PageSetup& wanted)
{
    // A sheet between one inch and Word's largest (22 inches) each way; each
    // margin at most a quarter of the sheet, so at least half of it is left
    // for the text.
    auto clampTo = [](int value, int low, int high) { return std::clamp(value, low, high); };
    PageSetup page = wanted;
    page.width = clampTo(wanted.width, 1440, 31680);
    page.height = clampTo(wanted.height, 1440, 31680);
    page.top = clampTo(wanted.top, 0, page.height / 4);
    page.bottom = clampTo(wanted.bottom, 0, page.height / 4);
    page.left = clampTo(wanted.left, 0, page.width / 4);
    page.right = clampTo(wanted.right, 0, page.width / 4);
    page.header = clampTo(wanted.header, 0, page.height / 4);
    page.footer = clampTo(wanted.footer, 0, page.height / 4);
    QTextFrameFormat format = document.rootFrame()->frameFormat();
    format.setProperty(PageTop, page.top);
    format.setProperty(PageRight, page.right);
    format.setProperty(PageBottom, page.bottom);
    format.setProperty(PageLeft, page.left);
    format.setProperty(PageWidth, page.width);
    format.setProperty(PageHeight, page.height);
    format.setProperty(PageHeader, page.header);
    format.setProperty(PageFooter, page.footer);
    format.setProperty(PageTitlePage, page.titlePage);
    format.setProperty(PageEvenAndOdd, page.evenAndOddHeaders);
    document.rootFrame()->setFrameFormat(format);
}

bool IsWritableChar(char32_t c)
{
    if (c == 0x9 || c == 0xA || c == 0xD)
        return true;
    if (c < 0x20 || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF)
        return false;
    // Frame boundaries and object markers of the rich-text document.
    if (c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC)
        return false;
    return true;
}

int ListStart(const QTextListFormat& format)
{
    return format.hasProperty(kListStartProperty) ? std::clamp(format.intProperty(kListStartProperty), 0, 32767) : 1;
}

bool KeepsWithNext(const QTextBlockFormat& format)
{
    return format.boolProperty(KeepWithNextProperty);
}

bool KeepsLinesTogether(const QTextBlockFormat& format)
{
    return format.boolProperty(KeepLinesTogetherProperty);
}

} // namespace docx
