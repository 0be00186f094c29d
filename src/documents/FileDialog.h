#pragma once
#include <QString>

// The file dialog of the document screens: Qt's own dialog (not the
// system's), so it looks the same everywhere and a test can answer it; it is
// a modal QFileDialog named "FileDialog". Filters: "Word文件(*.doc)" first,
// then "Word文档(*.docx)", "PDF文件(*.pdf)", "所有文件(*.*)". In save mode a
// name typed without extension gets the chosen filter's (".doc" at first),
// and replacing an existing file is asked first.
//
// `mode` "OPEN" (any case) opens an existing file; anything else saves.
// Returns the chosen full path, or an empty text when the user cancels. If
// the dialog itself fails, says "未知原因导致操作失败！" and returns empty.
QString ShowFileDialog(const QString& mode, const QString& title, const QString& initialName);

// For tests: the next ShowFileDialog returns this name without showing the
// dialog (once). An empty text stands for the user cancelling.
void SetNextFileName(const QString& path);
