#pragma once
#include <QByteArray>
#include <QString>

// Data files are regular files. Anything else named like one (a folder, a
// FIFO, a device, a link that leads nowhere or in a circle) is refused at
// once, without being opened, so that reading never waits on a pipe nor
// reads a device without end.

// Why what is named `path` is not a regular file (or a link to one), a clause
// of a message; empty when it is one, or when nothing is there.
QString NotRegularFileReason(const QString& path);

// The text of a size for a message: "200.0 MB", "15 KB", "312 字节".
QString SizeText(qint64 bytes);

struct RegularFileBytes {
    bool exists = false; // something is named `path`
    QByteArray bytes;
    QString problem; // why it was not read: not a regular file, too large, unreadable
};

// The bytes of a regular file of at most `maxBytes` bytes: the size is
// checked before anything is read, and no more than that is ever read (a file
// growing meanwhile is refused too).
RegularFileBytes ReadRegularFile(const QString& path, qint64 maxBytes);
