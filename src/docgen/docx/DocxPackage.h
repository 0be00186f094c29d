#pragma once
#include <QByteArray>
#include <QString>

// The parts of a Word file (a zip archive) that the reader needs: the main
// document and the styles, theme and settings it names. Every part is read
// whole into memory, and sizes are bounded so that a damaged or hostile file
// cannot exhaust memory. Throws DocxError.
class DocxPackage {
public:
    explicit DocxPackage(const QByteArray& fileContents);

    QByteArray mainDocument() const { return m_mainDocument; }
    // Parts related to the main document; empty when the file has none.
    QByteArray styles() const { return m_styles; }
    QByteArray theme() const { return m_theme; }
    QByteArray settings() const { return m_settings; }

    static constexpr qint64 MaxPartSize = 64 * 1024 * 1024;

private:
    QByteArray m_mainDocument;
    QByteArray m_styles;
    QByteArray m_theme;
    QByteArray m_settings;
};
