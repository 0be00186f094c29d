#include "frame/PrintPreviewForm.h"

#include "common/ShowMessage.h"
#include "firm/FirmProfile.h"
#include "frame/AppStyle.h"
#include "frame/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <cmath>

namespace {
QString& outputFile()
{
    static QString path;
    return path;
}

// The watermark: the firm's web address (none without one) once, pale blue, diagonally from the
// lower left to the upper right of a 967 x 836 pixel picture (120 dpi) drawn
// at the window's top-left corner. `dpi` is the resolution of the device
// painted on, so the picture has the same size on screen and on paper.
void drawWatermark(QPainter& painter, double dpi)
{
    const double scale = dpi / 120.0;
    const QSizeF picture(967 * scale, 836 * scale);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(picture.width() / 2, picture.height() / 2);
    painter.rotate(-std::atan2(picture.height(), picture.width()) * 180.0 / M_PI);
    QFont font = SongFont(40, true);
    font.setPixelSize(static_cast<int>(72 * scale));
    painter.setFont(font);
    painter.setPen(QColor(205, 225, 250));
    const double diagonal = std::hypot(picture.width(), picture.height());
    painter.drawText(QRectF(-diagonal / 2, -60 * scale, diagonal, 120 * scale), Qt::AlignCenter,
                     WebsiteShown(LoadFirmProfile()));
    painter.restore();
}
} // namespace

void PrintPreviewForm::SetOutputFile(const QString& pdfPath)
{
    outputFile() = pdfPath;
}

PrintPreviewForm::PrintPreviewForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    ApplyAppStyle();
    setObjectName(QStringLiteral("PrintPreviewForm"));
    setWindowTitle(QStringLiteral("打印"));
    setModal(true);
    setFixedSize(Twips(12300), Twips(8700));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    m_content = new QLabel(this);
    m_content->setObjectName(QStringLiteral("打印内容"));
    m_content->setFont(SongFont(14.4));
    // What the user typed is printed as typed, never read as markup.
    m_content->setTextFormat(Qt::PlainText);
    m_content->setWordWrap(true);
    m_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_content->setAttribute(Qt::WA_TranslucentBackground);
    m_content->setGeometry(TwipsRect(1560, 960, 8895, 6255));

    // Below the printed text, above the buttons: on screen only.
    m_warning = new QLabel(this);
    m_warning->setObjectName(QStringLiteral("重新计算提示"));
    m_warning->setTextFormat(Qt::PlainText);
    m_warning->setAlignment(Qt::AlignCenter);
    m_warning->setGeometry(TwipsRect(1560, 7335, 8895, 375));
    QPalette warningPalette = m_warning->palette();
    warningPalette.setColor(QPalette::WindowText, QColor(208, 0, 0));
    m_warning->setPalette(warningPalette);
    m_warning->setFont(SongFont(12, true));
    m_warning->hide();

    m_print = new QPushButton(QStringLiteral("打印"), this);
    m_print->setObjectName(QStringLiteral("打印按钮"));
    m_print->setGeometry(TwipsRect(4800, 7800, 975, 375));
    m_return = new QPushButton(QStringLiteral("返回"), this);
    m_return->setObjectName(QStringLiteral("返回按钮"));
    m_return->setGeometry(TwipsRect(5880, 7800, 975, 375));

    connect(m_print, &QPushButton::clicked, this, &PrintPreviewForm::printPage);
    connect(m_return, &QPushButton::clicked, this, &QDialog::reject);
    // Ctrl+P prints as "打印" does; Esc closes as "返回" does (a dialog's own key).
    connect(new QShortcut(QKeySequence::Print, this, nullptr, nullptr, Qt::ApplicationShortcut), &QShortcut::activated,
            m_print, &QPushButton::click);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void PrintPreviewForm::setContent(const QString& text)
{
    m_content->setText(text);
}
void PrintPreviewForm::setWarning(const QString& text)
{
    m_warning->setText(text);
    m_warning->setVisible(!text.isEmpty());
}

QString PrintPreviewForm::content() const
{
    return m_content->text();
}

void PrintPreviewForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    drawWatermark(painter, logicalDpiX());
}

void PrintPreviewForm::printPage()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!outputFile().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile());
    } else if (QPrinterInfo::availablePrinters().isEmpty()) {
        ShowMessage(QStringLiteral("没有找到可用的打印机，无法打印。请先安装或连接打印机后再试。"),
                    QMessageBox::Warning);
        return;
    }

    // The page shows the window's content as it is on screen: white ground,
    // watermark and text, without the buttons, title bar or frame. It is
    // drawn rather than grabbed so that the text stays text on paper and in
    // a PDF.
    m_print->hide();
    m_return->hide();
    const bool warned = m_warning->isVisible();
    m_warning->hide();
    QPainter painter;
    if (painter.begin(&printer)) {
        // Geometry is scaled by hand rather than through the painter: fonts
        // keep their point sizes on any device, and text drawn under a large
        // transform would reach a PDF as outlines instead of text.
        const double scale = printer.resolution() / static_cast<double>(logicalDpiX());
        const QRect label = m_content->geometry();
        painter.fillRect(QRectF(0, 0, width() * scale, height() * scale), Qt::white);
        drawWatermark(painter, printer.resolution());
        painter.setFont(m_content->font());
        painter.setPen(Qt::black);
        painter.drawText(QRectF(label.x() * scale, label.y() * scale, label.width() * scale, label.height() * scale),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_content->text());
        painter.end();
    } else {
        ShowMessage(QStringLiteral("打印机无法开始打印，请检查打印机后再试。"), QMessageBox::Warning);
    }
    m_print->show();
    m_return->show();
    m_warning->setVisible(warned);
}
