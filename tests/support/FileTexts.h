#pragma once
// What independent readers make of a saved file: pdftotext's text of a PDF,
// LibreOffice's plain text of a Word file, and texts squeezed so that the
// readers' line breaks and compatibility forms do not count.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace support {

// Text of a PDF as pdftotext extracts it; empty optional when pdftotext is missing.
inline std::optional<QString> PdfText(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    process.waitForFinished(120000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// LibreOffice, when installed: converts a file to plain text. Empty optional
// when LibreOffice is not there.
inline std::optional<QString> LibreOfficeText(const QString& path)
{
    QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    if (office.isEmpty())
        return std::nullopt;
    QTemporaryDir work;
    QProcess process;
    process.start(office, {QStringLiteral("-env:UserInstallation=file://") + work.filePath(QStringLiteral("profile")),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                           QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), work.path(), path});
    process.waitForFinished(240000);
    QFile text(QDir(work.path()).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".txt")));
    if (!text.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(text.readAll());
}

// Texts from different readers compare without their blanks and line
// breaks, and with compatibility forms folded (a PDF may give a radical such
// as U+2F08 for the ideograph that shares its glyph, U+4EBA).
inline QString Squeezed(const QString& text)
{
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_KC))
        if (!c.isSpace() && c != QChar(0xFEFF))
            out += c;
    return out;
}

} // namespace support
