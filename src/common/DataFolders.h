#pragma once
#include <QString>
#include <QStringList>

// Where the program finds the data a firm maintains (the document templates in
// "模板通用", the yearly standards in "标准数据"), most specific first:
//  1. the folder beside the executable (a portable copy on a shared drive),
//  2. the user's own data folder (QStandardPaths::AppDataLocation),
//  3. the installed share folder (<prefix>/share/quillmere beside <prefix>/bin).
// The copies built into the program come after all of them.
QStringList DataFolders(const QString& name);

// The user's own folder of that name (which may not exist yet): where the
// program writes what the user enters.
QString UserDataFolder(const QString& name);

// The first of DataFolders(name) that holds `fileName`, as a full path; empty
// when none does.
QString FindDataFile(const QString& name, const QString& fileName);
