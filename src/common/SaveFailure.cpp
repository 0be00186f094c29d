/*
 * Turns a failed save into a reason the user can act on. A target that is a folder is reported
 * first, then the error number picks a specific message. When the number matches none of them, the
 * place itself is inspected for a missing folder or a read-only file before a general text is
 * used, which includes the number when one was given. Messages about the place name the folder;
 * the others name the file, both as absolute paths with native separators.
 */
#include "common/SaveFailure.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

QString SaveFailureReason(const QString& path, int systemError)
{
    const QFileInfo target(path);
    const QString file = QDir::toNativeSeparators(target.absoluteFilePath());
    const QString folder = QDir::toNativeSeparators(target.absolutePath());
    // A folder of that name: no system call fails, the save refuses it itself.
    if (target.isDir())
        return QStringLiteral("“%1”是一个文件夹").arg(file);

    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("磁盘空间已满，无法写入“%1”").arg(file);
    case EROFS:
        return QStringLiteral("文件夹“%1”所在的磁盘是只读的（如光盘或开了写保护的U盘），不能在上面保存").arg(folder);
    case EACCES:
    case EPERM:
        // For a permission error, an existing file means the file itself was refused; otherwise
        // the folder would not take a new file.
        if (target.exists())
            return QStringLiteral("没有权限改写文件“%1”（文件可能是只读的）").arg(file);
        return QStringLiteral("没有权限在文件夹“%1”中保存文件").arg(folder);
    case ENAMETOOLONG:
        return QStringLiteral("文件名或路径太长，请用短一些的文件名");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("文件夹“%1”不存在").arg(folder);
    case EISDIR:
        return QStringLiteral("“%1”是一个文件夹").arg(file);
    case ETXTBSY:
    case EBUSY:
        return QStringLiteral("文件“%1”正被其他程序使用").arg(file);
    case EFBIG:
        return QStringLiteral("文件超出了这个磁盘允许的大小，无法写入“%1”").arg(file);
    case EIO:
        return QStringLiteral("读写磁盘时出错，无法写入“%1”（磁盘或U盘可能已拔出或损坏）").arg(file);
    case ENOMEM:
    case EMFILE:
    case ENFILE:
        return QStringLiteral("系统资源不足，无法写入“%1”，请关闭一些程序").arg(file);
    default:
        break;
    }

    // No system error to go by: say what can be seen of the place.
    if (!QFileInfo(target.absolutePath()).isDir())
        return QStringLiteral("文件夹“%1”不存在").arg(folder);
    // Only an existing file can be tested for writability; a missing file with no error number
    // falls through to the general text.
    if (target.exists() && !target.isWritable())
        return QStringLiteral("文件“%1”是只读的，或正被其他程序使用").arg(file);
    // An unlisted nonzero error number is put into the text so that it can still be looked up.
    if (systemError != 0)
        return QStringLiteral("无法写入“%1”（系统错误代码 %2）").arg(file).arg(systemError);
    return QStringLiteral("无法写入“%1”").arg(file);
}
