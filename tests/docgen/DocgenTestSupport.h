#pragma once
// Shared by the document-engine tests: fixture and template files, the
// paragraphs of a document in reading order, and the independent readers
// (python-docx, pdftotext, LibreOffice) that check what the program writes.
#include "support/FileTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <optional>

namespace support {

inline QString FixturePath(const QString& name)
{
    return QDir(qEnvironmentVariable("QUILLMERE_FIXTURES")).filePath(QStringLiteral("docgen/") + name);
}

inline QString TemplatePath(const QString& name)
{
    return QDir(qEnvironmentVariable("QUILLMERE_TEMPLATES")).filePath(name + QStringLiteral(".docx"));
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline const QStringList& TemplateNames()
{
    static const QStringList names = {
        QStringLiteral("律师函违约类"),
        QStringLiteral("律师函侵权类"),
        QStringLiteral("取保候审申请书"),
        QStringLiteral("委托律师合同民事类"),
        QStringLiteral("委托律师合同刑事类"),
        QStringLiteral("委托律师合同民事类二条后"),
        QStringLiteral("委托律师合同刑事类二条后"),
    };
    return names;
}

// Blocks in reading order: body paragraphs, and table cells row by row (a
// merged cell once), as python-docx lists them.
inline void CollectBlocks(const QTextFrame* frame, QList<QTextBlock>& out);
inline void CollectTable(const QTextTable* table, QList<QTextBlock>& out)
{
    for (int row = 0; row < table->rows(); ++row)
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (const auto* inner = qobject_cast<const QTextTable*>(it.currentFrame()))
                    CollectTable(inner, out);
                else if (it.currentBlock().isValid())
                    out << it.currentBlock();
            }
        }
}
inline void CollectBlocks(const QTextFrame* frame, QList<QTextBlock>& out)
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (const auto* table = qobject_cast<const QTextTable*>(it.currentFrame()))
            CollectTable(table, out);
        else if (it.currentFrame())
            CollectBlocks(it.currentFrame(), out);
        else if (it.currentBlock().isValid())
            out << it.currentBlock();
    }
}
inline QList<QTextBlock> Blocks(const QTextDocument& document)
{
    QList<QTextBlock> blocks;
    CollectBlocks(document.rootFrame(), blocks);
    return blocks;
}

// Paragraph texts with line breaks as "\n", the way python-docx shows them.
inline QStringList ParagraphTexts(const QTextDocument& document)
{
    QStringList texts;
    for (const QTextBlock& block : Blocks(document))
        texts << block.text().replace(QChar::LineSeparator, QLatin1Char('\n'));
    return texts;
}

// The first block whose text contains `text`.
inline QTextBlock BlockContaining(const QTextDocument& document, const QString& text)
{
    for (const QTextBlock& block : Blocks(document))
        if (block.text().contains(text))
            return block;
    return {};
}

inline QString Python()
{
    return QStringLiteral("/usr/bin/python3");
}

inline bool HasPythonDocx()
{
    static const bool available = [] {
        QProcess python;
        python.start(Python(), {QStringLiteral("-c"), QStringLiteral("import docx")});
        return python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    }();
    return available;
}

// python-docx's reading of a file: paragraph texts, or with runs (see
// docx_paragraphs.py). Empty optional when it failed to read the file.
inline std::optional<QJsonArray> PythonDocx(const QString& path, bool withRuns = false)
{
    QProcess python;
    QStringList arguments = {QStringLiteral(QUILLMERE_DOCGEN_TESTS "/docx_paragraphs.py"), path};
    if (withRuns)
        arguments << QStringLiteral("--runs");
    python.start(Python(), arguments);
    if (!python.waitForFinished(120000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        qWarning("python-docx: %s", python.readAllStandardError().constData());
        return std::nullopt;
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

inline QStringList PythonParagraphs(const QString& path)
{
    QStringList texts;
    if (const auto paragraphs = PythonDocx(path))
        for (const auto& value : *paragraphs)
            texts << value.toString();
    return texts;
}

// The numbered paragraphs and pictures of a Word file's body as python-docx
// reads them (see docx_lists.py); empty when it could not read the file.
inline QJsonObject PythonListsAndPictures(const QString& path)
{
    QProcess python;
    python.start(Python(), {QStringLiteral(QUILLMERE_DOCGEN_TESTS "/docx_lists.py"), path});
    if (!python.waitForFinished(120000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        qWarning("python-docx: %s", python.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

} // namespace support
