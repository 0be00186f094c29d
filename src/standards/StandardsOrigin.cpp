/*
 * Builds the source note a calculation sheet prints for a standards row: built-in rows get a fixed
 * label, file rows the native path plus the file's modification date when the file still exists.
 */
#include "standards/StandardsOrigin.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

QString StandardsRowOriginText(const StandardsRow& row, bool enteredNow)
{
    if (row.source == RowSource::BuiltIn)
        return QStringLiteral("程序内置数据");
    const QString path = QDir::toNativeSeparators(row.file);
    const QFileInfo info(row.file);
    const QString dated = info.exists()
                              ? QStringLiteral("，文件日期%1").arg(info.lastModified().date().toString(Qt::ISODate))
                              : QString();
    // Typed in the dialog during this calculation: named as entered, whatever the row's source.
    if (enteredNow)
        return QStringLiteral("用户录入，保存在事务所标准数据文件 %1%2").arg(path, dated);
    switch (row.source) {
    case RowSource::UserFile:
        return QStringLiteral("事务所标准数据文件 %1%2").arg(path, dated);
    case RowSource::BesideProgram:
        return QStringLiteral("程序所在文件夹的标准数据文件 %1%2").arg(path, dated);
    case RowSource::SharedFolder:
    case RowSource::BuiltIn:
        break;
    }
    return QStringLiteral("安装文件夹的标准数据文件 %1%2").arg(path, dated);
}
