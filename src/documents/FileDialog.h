#pragma once
#include <QString>

// The file dialog of the document screens: Qt's own dialog (not the
// system's), so it looks the same everywhere and a test can answer it; it is
// a modal QFileDialog named "FileDialog". Save filters: "Word文档(*.docx)"
// first, then "Word文件(*.doc)", "PDF文件(*.pdf)", "所有文件(*.*)". In save
// mode a name typed without extension gets the chosen filter's, and
// replacing an existing file is asked first.
//
// The save dialog opens in the folder of the last save, with the type of the
// last save chosen (both kept in QSettings); the first time in the user's
// documents folder with .docx. An initial name with an extension of one of
// the types ("律师函（违约）-致张三-2026-12-13.docx") is offered with the
// extension of that chosen type.
//
// `mode` "OPEN" (any case) opens an existing file; anything else saves.
// Returns the chosen full path, or an empty text when the user cancels. If
// the dialog itself fails, says "未知原因导致操作失败！" and returns empty.
QString ShowFileDialog(const QString& mode, const QString& title, const QString& initialName);

// What the last ShowFileDialog offered: the folder it opened in, the name
// and the filter chosen at first.
struct FileDialogOffer {
    QString folder;
    QString name;
    QString filter;
};
FileDialogOffer LastFileDialogOffer();

// A document's file name without characters file systems refuse (\ / : * ? " < > |)
// and without spaces at its ends.
QString SafeFileName(const QString& name);

// For tests: the next ShowFileDialog returns this name without showing the
// dialog (once), after recording its offer; a path saved to is remembered as
// from the dialog. An empty text stands for the user cancelling.
void SetNextFileName(const QString& path);

// Saving a file of another kind than the documents' (a calendar file, say):
// the same dialog with the filter given ("iCalendar文件(*.ics)") and
// "所有文件(*.*)"; a name typed without extension gets `suffix` ("ics"). Answered by
// SetNextFileName() as ShowFileDialog() is.
QString ShowSaveFileDialog(const QString& title, const QString& initialName, const QString& filter,
                           const QString& suffix);
