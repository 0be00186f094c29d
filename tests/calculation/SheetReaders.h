#pragma once
// What independent readers find in a saved calculation sheet: python-docx in
// a .docx (sheet_text.py), pdftotext in a .pdf, LibreOffice in a .doc.
#include "support/FileTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>

namespace sheetreaders {

struct DocxText {
    QStringList header;
    QStringList footer;
    QStringList body;                 // paragraphs, table cells among them
    QList<QList<QStringList>> tables; // rows of cell texts
    QString bodyText() const { return body.join(u'\n'); }
};

inline QStringList Strings(const QJsonValue& value)
{
    QStringList texts;
    for (const QJsonValue& item : value.toArray())
        texts << item.toString();
    return texts;
}

// python-docx's reading; empty optional when it could not read the file.
inline std::optional<DocxText> ReadDocx(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(QUILLMERE_SHEET_TESTS "/sheet_text.py"), path});
    if (!python.waitForFinished(120000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        qWarning("python-docx: %s", python.readAllStandardError().constData());
        return std::nullopt;
    }
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    DocxText text{Strings(read[u"header"]), Strings(read[u"footer"]), Strings(read[u"body"]), {}};
    for (const QJsonValue& table : read[u"tables"].toArray()) {
        QList<QStringList> rows;
        for (const QJsonValue& row : table.toArray())
            rows << Strings(row);
        text.tables << rows;
    }
    return text;
}

using support::LibreOfficeText;
using support::PdfText;
using support::Squeezed;

// A PDF's text without the header's lines (the firm's name, its address)
// and the footer's page numbers, which pdftotext puts inside a paragraph that
// runs on to the next page.
inline QString WithoutPageFurniture(const QString& text, const QString& firmName)
{
    static const QRegularExpression pageLine(QStringLiteral("^第\\s*\\d+\\s*页\\s*共\\s*\\d+\\s*页$"));
    QStringList kept;
    for (const QString& line : text.split(u'\n')) {
        const QString bare = line.trimmed().remove(u'\f');
        if (bare != firmName && !bare.startsWith(QStringLiteral("地址：")) && !pageLine.match(bare).hasMatch())
            kept << line;
    }
    return kept.join(u'\n');
}

// The texts in order within `haystack`, blanks aside; the first missing one,
// or empty when all are there.
inline QString FirstMissingInOrder(const QString& haystack, const QStringList& texts)
{
    const QString squeezed = Squeezed(haystack);
    qsizetype from = 0;
    for (const QString& text : texts) {
        const qsizetype at = squeezed.indexOf(Squeezed(text), from);
        if (at < 0)
            return text;
        from = at;
    }
    return QString();
}

// The first of the texts not found anywhere in `haystack`, blanks aside; empty
// when all are there. For a PDF, whose text extraction may read a table's
// columns one after the other.
inline QString FirstMissing(const QString& haystack, const QStringList& texts)
{
    const QString squeezed = Squeezed(haystack);
    for (const QString& text : texts)
        if (!squeezed.contains(Squeezed(text)))
            return text;
    return QString();
}

} // namespace sheetreaders
