#pragma once
// The three folders standards files are read from, made empty for a test and
// emptied again afterwards: beside the test program, the user's own folder
// (QStandardPaths' test location, never the real one) and the share folder.
#include "common/DataFolders.h"
#include "standards/StandardsTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace standards {

enum class Folder { Beside, User, Share };

class TestFolders {
public:
    TestFolders()
    {
        QStandardPaths::setTestModeEnabled(true);
        clear();
        ForgetReportedProblems();
    }
    ~TestFolders() { clear(); }
    TestFolders(const TestFolders&) = delete;
    TestFolders& operator=(const TestFolders&) = delete;

    static QString path(Folder folder)
    {
        const QDir program(QCoreApplication::applicationDirPath());
        switch (folder) {
        case Folder::Beside:
            return program.filePath(kStandardsFolder);
        case Folder::User:
            return UserDataFolder(kStandardsFolder);
        case Folder::Share:
            break;
        }
        return QDir::cleanPath(program.filePath(QStringLiteral("../share/quillmere/") + kStandardsFolder));
    }

    // Writes `bytes` as the file; returns its full path.
    static QString write(Folder folder, const QString& fileName, const QByteArray& bytes)
    {
        QDir().mkpath(path(folder));
        const QString file = QDir(path(folder)).filePath(fileName);
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
        return file;
    }

    static QByteArray read(Folder folder, const QString& fileName)
    {
        QFile in(QDir(path(folder)).filePath(fileName));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    static void clear()
    {
        for (const Folder folder : {Folder::Beside, Folder::User, Folder::Share})
            QDir(path(folder)).removeRecursively();
    }
};

inline const QByteArray kCompHeader =
    "事故年份,城镇居民人均可支配收入,城镇居民人均消费支出,农村居民人均纯收入,农村居民人均生活消费支出,"
    "职工月平均工资,住宿费每日,住院伙食补助每日\n";

} // namespace standards
