#pragma once
#include "datafiles/DataFileDefinition.h"

#include <QString>
#include <QStringList>

// Writing a row into a data file a firm maintains: one writer for every kind
// (see datafiles/DataFileReader.h for the files and how a kind plugs in).
//
// A save either replaces the file whole with its new content or leaves the
// old file as it was, byte for byte:
//  - the new row must be one the reader would take (its key and every cell);
//  - only a regular file (or a link to one) is replaced; a folder, FIFO,
//    device or broken link of that name is refused at once;
//  - a file whose content could not be read in full (unknown encoding,
//    missing or doubled columns, over the limits, a quote left open) is not
//    rewritten, so that nothing in it is lost;
//  - the content goes to a temporary file beside it, is flushed and synced,
//    and only then renamed over the old file; a failure at any step removes
//    the temporary file and names the reason in Chinese
//    (common/SaveFailure.h), a full disk among them;
//  - temporary files a killed save left behind are removed.
// The file's other rows and columns are kept as they were, a row of the same
// key is replaced; rows keyed by year or date are kept in key order. The
// file is written as UTF-8 (with a byte-order mark when it had one, or was
// UTF-16) with its own separator and Windows line ends.

// Saves the row of `key` ("2013", "2019-08-20", text; as the key column would
// hold it) with `cells` (text, in the definition's column order; missing ones
// blank) into the file at `path`, making its folder when needed. Returns the
// message when it cannot (naming the file and the reason); empty when saved.
QString SaveDataRow(const QString& path, const DataFileDefinition& definition, const QString& key,
                    const QStringList& cells);
// The same into the user's own file of the definition (UserDataFile).
QString SaveUserDataRow(const DataFileDefinition& definition, const QString& key, const QStringList& cells);

// The name part a save gives its temporary file: "<file>.保存中.XXXXXX".
inline const QString kSaveTemporaryInfix = QStringLiteral(".保存中.");

// For tests: the next save fails while writing its content, as the system
// fails with `systemError` (an errno value such as ENOSPC); 0 for none.
void SimulateNextWriteFailure(int systemError);
