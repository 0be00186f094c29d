#pragma once
#include <QString>
#include <QStringList>

// The print convention of every calculator: "label:value" lines joined with
// CR LF, no title, no empty line, no line break after the last line.
inline QString ComposePrintText(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}
