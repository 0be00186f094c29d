/*
 * Decides whether a path names a regular file, formats sizes for messages, and reads a regular
 * file's bytes under a size limit. ReadRegularFile checks the path with NotRegularFileReason
 * first; on Unix it then opens without blocking and checks the open descriptor again before
 * reading, elsewhere it checks the size and opens through QFile. Each refusal comes back as a
 * message clause in RegularFileBytes.problem.
 */
#include "datafiles/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QString NotRegularFileReason(const QString& path)
{
    const QFileInfo info(path);
    // QFileInfo::exists follows the link, so a link whose target does not exist is broken or
    // circular.
    if (info.isSymLink() && !info.exists())
        return QStringLiteral("这是一个快捷方式（链接），它指向的文件不存在，或链接绕成了一圈");
    if (!info.exists())
        return {};
    if (info.isDir())
        return QStringLiteral("这是一个文件夹，不是数据文件");
    if (!info.isFile())
        return QStringLiteral("这不是普通文件（是管道、设备或其他特殊文件），不能作为数据文件读写");
    return {};
}

QString SizeText(qint64 bytes)
{
    // Whole megabytes print without decimals, others with one: 209715200 gives "200 MB", 1572864
    // gives "1.5 MB". Kilobytes round up: 1025 bytes gives "2 KB".
    if (bytes >= 1024 * 1024)
        return QStringLiteral("%1 MB").arg(double(bytes) / (1024 * 1024), 0, 'f', bytes % (1024 * 1024) == 0 ? 0 : 1);
    if (bytes >= 1024)
        return QStringLiteral("%1 KB").arg((bytes + 1023) / 1024);
    return QStringLiteral("%1 字节").arg(bytes);
}

namespace {
QString TooLarge(qint64 size, qint64 maxBytes)
{
    return QStringLiteral("文件大小为%1，超过了数据文件%2的上限").arg(SizeText(size), SizeText(maxBytes));
}

QString Unreadable(const QString& why)
{
    return QStringLiteral("无法读取此文件（%1）").arg(why);
}

#ifdef Q_OS_UNIX
QString SystemErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("没有读取权限");
    case EIO:
        return QStringLiteral("读盘出错");
    case ELOOP:
        return QStringLiteral("链接绕成了一圈");
    default:
        return QStringLiteral("系统错误代码 %1").arg(error);
    }
}
#endif
} // namespace

RegularFileBytes ReadRegularFile(const QString& path, qint64 maxBytes)
{
    RegularFileBytes read;
    const QFileInfo info(path);
    // A broken link counts as existing, so the caller gets its problem rather than "nothing
    // there".
    read.exists = info.exists() || info.isSymLink();
    if (!read.exists)
        return read;
    if (const QString reason = NotRegularFileReason(path); !reason.isEmpty()) {
        read.problem = reason;
        return read;
    }
    QFile file;
#ifdef Q_OS_UNIX
    // Opened without waiting (a FIFO put in place after the check above
    // would block an ordinary open), then checked again on the open file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        read.problem = Unreadable(SystemErrorText(errno));
        return read;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        read.problem = QStringLiteral("这不是普通文件，不能作为数据文件读写");
        return read;
    }
    if (status.st_size > maxBytes) {
        ::close(fd);
        read.problem = TooLarge(status.st_size, maxBytes);
        return read;
    }
    // Once opened, QFile owns the descriptor and closes it; when the open fails it is closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        read.problem = Unreadable(QStringLiteral("读盘出错"));
        return read;
    }
#else
    file.setFileName(path);
    if (info.size() > maxBytes) {
        read.problem = TooLarge(info.size(), maxBytes);
        return read;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        read.problem = Unreadable(QStringLiteral("没有读取权限，或文件正被其他程序独占"));
        return read;
    }
#endif
    // One byte past the limit is asked for, so a file that grew after the size check shows up as
    // too large.
    read.bytes = file.read(maxBytes + 1);
    if (read.bytes.size() > maxBytes) {
        read.bytes.clear();
        // The reported size is at least maxBytes + 1, so the message never names a size within the
        // limit.
        read.problem = TooLarge(qMax(file.size(), maxBytes + 1), maxBytes);
    } else if (file.error() != QFileDevice::NoError) {
        read.bytes.clear();
        read.problem = Unreadable(QStringLiteral("读盘出错"));
    }
    return read;
}
