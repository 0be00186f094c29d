#include "docgen/DocumentView.h"

#include "documents/docx/DocxFormat.h"
#include "documents/docx/PictureFile.h"

#include <QBuffer>
#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>

namespace {
constexpr int kListLevels = 9; // as many as a Word list has

// Word's own succession for nested lists: 1. a. i. for numbers, ● ○ ■ for bullets.
QTextListFormat::Style styleForLevel(bool numbered, int indent)
{
    static const QTextListFormat::Style numbers[] = {QTextListFormat::ListDecimal, QTextListFormat::ListLowerAlpha,
                                                     QTextListFormat::ListLowerRoman};
    static const QTextListFormat::Style bullets[] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle,
                                                     QTextListFormat::ListSquare};
    return (numbered ? numbers : bullets)[(indent - 1) % 3];
}

bool isNumbered(QTextListFormat::Style style)
{
    return style != QTextListFormat::ListDisc && style != QTextListFormat::ListCircle &&
           style != QTextListFormat::ListSquare;
}

// Takes a paragraph out of its list, at the paragraph's own indent: Qt
// would add the list's indent to it, which no word processor shows.
void takeOutOfList(QTextList& list, const QTextBlock& block)
{
    const int indent = block.blockFormat().indent();
    list.remove(block);
    QTextBlockFormat format = block.blockFormat();
    format.setIndent(indent);
    QTextCursor(block).setBlockFormat(format);
}

// A picture alone on the clipboard; what comes with text (a web page, a
// Word selection) is rich text and pasted as such.
bool isPictureOnly(const QMimeData* source)
{
    return source->hasImage() && !source->hasText();
}

// No picture a lawyer pastes comes near this; a larger file is not read.
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

// The picture files among the clipboard's files (all of them must be ones).
QStringList pictureFiles(const QMimeData* source)
{
    if (!source->hasUrls())
        return {};
    QStringList files;
    for (const QUrl& url : source->urls()) {
        const QFileInfo info(url.toLocalFile());
        const QString suffix = info.suffix().toLower();
        const bool picture = suffix == QLatin1String("png") || suffix == QLatin1String("jpg") ||
                             suffix == QLatin1String("jpeg") || suffix == QLatin1String("gif") ||
                             suffix == QLatin1String("bmp");
        if (!url.isLocalFile() || !picture || !info.isFile() || info.size() > kMaxPictureBytes)
            return {};
        files << info.absoluteFilePath();
    }
    return files;
}

// The picture's own file where the clipboard offers one.
QByteArray pictureBytes(const QMimeData* source)
{
    for (const char* type : {"image/png", "image/jpeg", "image/jpg"}) {
        const QByteArray data = source->data(QString::fromLatin1(type));
        if ((docx::IsPng(data) || docx::IsJpeg(data)) && !QImage::fromData(data).isNull())
            return data;
    }
    return {};
}
} // namespace

bool DocumentView::canInsertFromMimeData(const QMimeData* source) const
{
    return isPictureOnly(source) || !pictureFiles(source).isEmpty() || QTextEdit::canInsertFromMimeData(source);
}

void DocumentView::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    if (isPictureOnly(source)) {
        const QImage image = qvariant_cast<QImage>(source->imageData());
        insertPicture(image, pictureBytes(source));
        return;
    }
    // Picture files copied in a file manager: the pictures, not their paths.
    const QStringList files = pictureFiles(source);
    if (files.isEmpty()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    for (const QString& path : files) {
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(kMaxPictureBytes) : QByteArray();
        insertPicture(QImage::fromData(bytes), bytes);
    }
}

void DocumentView::insertPicture(const QImage& image, QByteArray bytes)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return;
    if (!docx::IsPng(bytes) && !docx::IsJpeg(bytes)) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    const QString name = QStringLiteral("pasted-picture:") +
                         QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    document()->addResource(QTextDocument::ImageResource, QUrl(name), image);

    // At its own size, but no wider than the text of the page it goes on.
    const double textWidth = docx::TwipsToPixels(docx::PageSetupOf(*document()).textWidth());
    const double scale = image.width() > textWidth && textWidth > 0 ? textWidth / image.width() : 1.0;
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(image.width() * scale);
    format.setHeight(image.height() * scale);
    format.setProperty(docx::PictureDataProperty, bytes);
    textCursor().insertImage(format);
    ensureCursorVisible();
}

void DocumentView::setListKind(ListKind kind)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    if (kind == ListKind::None) {
        for (QTextBlock block = first; block.isValid(); block = block.next()) {
            if (QTextList* list = block.textList())
                takeOutOfList(*list, block);
            if (block == last)
                break;
        }
    } else {
        QTextListFormat format;
        format.setIndent(1);
        format.setStyle(styleForLevel(kind == ListKind::Numbered, 1));
        cursor.createList(format);
    }
    cursor.endEditBlock();
}

bool DocumentView::changeListLevel(int steps)
{
    QTextCursor cursor = textCursor();
    QTextBlock block = cursor.block();
    QTextList* list = block.textList();
    if (!list)
        return false;
    const int indent = std::clamp(list->format().indent() + steps, 1, kListLevels);
    if (indent == list->format().indent())
        return true;
    cursor.beginEditBlock();
    // Back among the list items above for a list at that level to join, so
    // that items of one level number on across deeper ones.
    QTextList* target = nullptr;
    for (QTextBlock above = block.previous(); above.isValid() && above.textList(); above = above.previous()) {
        if (above.textList()->format().indent() == indent) {
            target = above.textList();
            break;
        }
        if (above.textList()->format().indent() < indent)
            break; // a shallower item: a new deeper list starts here
    }
    if (target) {
        takeOutOfList(*list, block);
        target->add(block);
    } else {
        QTextListFormat format = list->format();
        format.setIndent(indent);
        format.setStyle(styleForLevel(isNumbered(list->format().style()), indent));
        format.clearProperty(docx::NumberingIdProperty); // a level of the view's own
        format.clearProperty(docx::NumberingLevelProperty);
        QTextCursor(block).createList(format);
    }
    cursor.endEditBlock();
    return true;
}

// Tab and Shift+Tab are taken before the widget would move the focus with
// them.
bool DocumentView::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier;
        const bool backtab =
            key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ShiftModifier);
        const QTextCursor cursor = textCursor();
        if ((tab || backtab) && !isReadOnly() && cursor.currentList() && !cursor.hasSelection() &&
            cursor.atBlockStart() && changeListLevel(tab ? 1 : -1)) {
            event->accept();
            return true;
        }
    }
    return QTextEdit::event(event);
}

void DocumentView::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (!isReadOnly()) {
        menu->addSeparator();
        menu->addAction(QStringLiteral("编号"), this, [this] { setListKind(ListKind::Numbered); });
        menu->addAction(QStringLiteral("项目符号"), this, [this] { setListKind(ListKind::Bulleted); });
        QAction* none = menu->addAction(QStringLiteral("取消编号"), this, [this] { setListKind(ListKind::None); });
        none->setEnabled(textCursor().currentList() != nullptr);
    }
    menu->exec(event->globalPos());
}
