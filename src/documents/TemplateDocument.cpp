#include "documents/TemplateDocument.h"

#include "common/DataFolders.h"
#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxReader.h"
#include "documents/docx/TemplateParts.h"
#include "documents/docx/reader/DocxPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

TemplateError::TemplateError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

namespace {
// Larger than any letter or contract; a bigger file is not a template.
constexpr qint64 kMaxTemplateBytes = 64 * 1024 * 1024;

QString& folderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

namespace {
// A copy of a document read from a Word file, its parts beside the body included.
std::unique_ptr<QTextDocument> copyOf(const QTextDocument& original)
{
    std::unique_ptr<QTextDocument> copy(original.clone());
    copy->setDocumentMargin(original.documentMargin());
    copy->setDefaultFont(original.defaultFont());
    copy->setDefaultTextOption(original.defaultTextOption());
    docx::RegisterPictureResources(*copy);
    if (const docx::TemplateParts* parts = docx::TemplateParts::Of(original)) {
        docx::TemplateParts& copied = docx::TemplateParts::Ensure(*copy);
        copied.package = parts->package;
        for (const auto kind :
             {docx::HeaderFooterKind::Default, docx::HeaderFooterKind::First, docx::HeaderFooterKind::Even}) {
            if (const QTextDocument* header = parts->header(kind))
                copied.setHeader(kind, copyOf(*header));
            if (const QTextDocument* footer = parts->footer(kind))
                copied.setFooter(kind, copyOf(*footer));
        }
    }
    copy->setModified(false);
    return copy;
}

// Templates are read from their file each time (a firm may have edited one
// meanwhile), but a file read before is not parsed again: its document is
// copied, which takes a fraction of the time.
std::unique_ptr<QTextDocument> readCached(const QByteArray& contents)
{
    // The copies kept belong to the application, so they go when it goes.
    struct Parsed {
        QByteArray contents;
        QPointer<QTextDocument> document;
    };
    static std::vector<Parsed> cache;
    for (const Parsed& parsed : cache)
        if (parsed.document && parsed.contents == contents)
            return copyOf(*parsed.document);
    std::unique_ptr<QTextDocument> document = ReadDocx(contents);
    if (QCoreApplication* application = QCoreApplication::instance()) {
        if (cache.size() >= 16) {
            delete cache.front().document;
            cache.erase(cache.begin());
        }
        QTextDocument* kept = copyOf(*document).release();
        kept->setParent(application);
        cache.push_back({contents, kept});
    }
    return document;
}
} // namespace

QString TemplateFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("模板通用"));
}

void SetTemplateFolder(const QString& folder)
{
    folderOverride() = folder;
}

std::unique_ptr<QTextDocument> LoadTemplate(const QString& name)
{
    const QString fileName = name + QStringLiteral(".docx");
    // The firm's own copy (beside the program, in the user's data folder or
    // installed with the program) wins over the built-in one.
    QString path;
    if (!folderOverride().isEmpty()) {
        path = QDir(folderOverride()).filePath(fileName);
        if (!QFileInfo(path).isFile())
            path.clear();
    } else {
        path = FindDataFile(QStringLiteral("模板通用"), fileName);
    }
    if (path.isEmpty())
        path = QStringLiteral(":/模板通用/") + fileName;
    const QString shownPath = path.startsWith(QLatin1Char(':')) ? QStringLiteral("程序内置的“%1”").arg(fileName)
                                                                : QDir::toNativeSeparators(path);

    QFile file(path);
    if (!file.exists())
        throw TemplateError(
            QStringLiteral("找不到模板“%1”：“模板通用”文件夹中没有“%2”，程序也没有内置这份模板。").arg(name, fileName));
    if (file.size() > kMaxTemplateBytes)
        throw TemplateError(QStringLiteral("模板“%1”的文件过大，不是有效的模板（%2）。").arg(name, shownPath));
    if (!file.open(QIODevice::ReadOnly))
        throw TemplateError(
            QStringLiteral("无法打开模板“%1”（%2）：文件可能正被其他程序使用，或没有读取权限。").arg(name, shownPath));
    const QByteArray contents = file.read(kMaxTemplateBytes + 1);
    if (contents.size() > kMaxTemplateBytes)
        throw TemplateError(QStringLiteral("模板“%1”的文件过大，不是有效的模板（%2）。").arg(name, shownPath));
    try {
        return readCached(contents);
    } catch (const DocxError& error) {
        throw TemplateError(QStringLiteral("模板“%1”无法读取：%2（%3）。请用Word重新保存该模板，或恢复原来的模板。")
                                .arg(name, error.reason(), shownPath));
    }
}

namespace {
void fillIn(QTextDocument& document, const QString& placeholder, const QString& replacement)
{
    QTextCursor editing(&document);
    editing.beginEditBlock();
    QTextCursor found = document.find(placeholder, 0, QTextDocument::FindCaseSensitively);
    while (!found.isNull()) {
        // The format of the placeholder's first character, as Word's replace
        // keeps it, whatever formats the rest of the placeholder had.
        QTextCursor first(&document);
        first.setPosition(found.selectionStart() + 1);
        const QTextCharFormat format = first.charFormat();
        found.insertText(replacement, format);
        // Search on after the inserted text: a replacement that contains the
        // placeholder itself is not filled again (and cannot loop).
        found = document.find(placeholder, found.position(), QTextDocument::FindCaseSensitively);
    }
    editing.endEditBlock();
}
} // namespace

void FillPlaceholder(QTextDocument& document, const QString& placeholder, const QString& replacement)
{
    if (placeholder.isEmpty())
        return;
    fillIn(document, placeholder, replacement);
    // The template's headers and footers are filled as its body is: here for
    // printing, and in the saved Word file by replaying the fills.
    if (docx::TemplateParts* parts = docx::TemplateParts::Of(document)) {
        for (const auto kind :
             {docx::HeaderFooterKind::Default, docx::HeaderFooterKind::First, docx::HeaderFooterKind::Even}) {
            if (QTextDocument* header = parts->header(kind))
                fillIn(*header, placeholder, replacement);
            if (QTextDocument* footer = parts->footer(kind))
                fillIn(*footer, placeholder, replacement);
        }
        parts->fills.append({placeholder, replacement});
    }
}

namespace {
// The paragraph format a pasted paragraph takes from the paragraph of the
// placeholder: how it stands on the page (alignment, indents, spacing), not
// what else it may carry (a page break, keeping with the next paragraph).
QTextBlockFormat StandingOf(const QTextBlockFormat& placeholder, bool listed)
{
    QTextBlockFormat standing;
    standing.setAlignment(placeholder.alignment());
    standing.setTopMargin(placeholder.topMargin());
    standing.setBottomMargin(placeholder.bottomMargin());
    standing.setLineHeight(placeholder.lineHeight(), placeholder.lineHeightType());
    // A list made in the view keeps the indents of its numbers.
    if (!listed) {
        standing.setLeftMargin(placeholder.leftMargin());
        standing.setRightMargin(placeholder.rightMargin());
        standing.setTextIndent(placeholder.textIndent());
        standing.setIndent(placeholder.indent());
    }
    return standing;
}

// The paragraphs pasted from `first` to `last` stand as the placeholder's
// paragraph did, so that a course of events typed in several paragraphs
// reads like the letter around it. Paragraphs that come from a Word file
// (the contract's clauses, as the firm's clause template formats them) keep
// their own format: `ownFormats` are the block's paragraph formats in order.
void TakePlaceholderFormat(QTextDocument& document, QTextBlock first, const QTextBlock& last,
                           const QTextBlockFormat& placeholder, const QList<QTextBlockFormat>& ownFormats)
{
    QTextCursor cursor(&document);
    int index = 0;
    for (QTextBlock paragraph = first; paragraph.isValid(); paragraph = paragraph.next(), ++index) {
        cursor.setPosition(paragraph.position());
        const QTextBlockFormat own = index < ownFormats.size() ? ownFormats[index] : paragraph.blockFormat();
        if (own.boolProperty(docx::WordParagraphProperty))
            cursor.setBlockFormat(own);
        else
            cursor.mergeBlockFormat(StandingOf(placeholder, paragraph.textList() != nullptr));
        if (paragraph == last)
            break;
    }
}

QList<QTextBlockFormat> ParagraphFormatsOf(const QTextDocumentFragment& block)
{
    QTextDocument pasted;
    QTextCursor(&pasted).insertFragment(block);
    QList<QTextBlockFormat> formats;
    for (QTextBlock paragraph = pasted.begin(); paragraph.isValid(); paragraph = paragraph.next())
        formats << paragraph.blockFormat();
    return formats;
}
} // namespace

void PasteAtPlaceholder(QTextCursor& cursor, const QString& placeholder, const QTextDocumentFragment& block)
{
    if (QTextDocument* document = cursor.document(); document && !placeholder.isEmpty()) {
        const QTextCursor found = document->find(placeholder, cursor.position(), QTextDocument::FindCaseSensitively);
        if (!found.isNull())
            cursor = found;
    }
    // QTextCursor::insertFragment ignores an empty fragment and would leave
    // the placeholder standing; an empty block still takes its place.
    if (block.isEmpty()) {
        cursor.removeSelectedText();
    } else {
        const int start = cursor.selectionStart();
        const QTextBlockFormat placeholderFormat = cursor.block().blockFormat();
        cursor.insertFragment(block);
        if (QTextDocument* document = cursor.document())
            TakePlaceholderFormat(*document, document->findBlock(start), cursor.block(), placeholderFormat,
                                  ParagraphFormatsOf(block));
        // Pictures of the block bring their images along.
        if (QTextDocument* document = cursor.document())
            docx::RegisterPictureResources(*document);
    }
}

QTextDocumentFragment CopyWholeDocument(const QTextDocument& document)
{
    return QTextDocumentFragment(&document);
}

void ClearWholeDocument(QTextDocument& document)
{
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}
