#include "common/DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QStringList DataFolders(const QString& name)
{
    const QDir executable(QCoreApplication::applicationDirPath());
    QStringList folders{executable.filePath(name)};
    const QString user = UserDataFolder(name);
    if (!user.isEmpty())
        folders << user;
    // Relative to the executable, so that a package unpacked anywhere (or a
    // prefix other than /usr) finds its own share folder.
    folders << QDir::cleanPath(executable.filePath(QStringLiteral("../share/quillmere/") + name));
    folders.removeDuplicates();
    return folders;
}

QString UserDataFolder(const QString& name)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return base.isEmpty() ? QString() : QDir(base).filePath(name);
}

QString FindDataFile(const QString& name, const QString& fileName)
{
    for (const QString& folder : DataFolders(name)) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}
