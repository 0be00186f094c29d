#pragma once
#include <QString>
#include <cerrno>

// Why a document could not be written to `path`, in words a lawyer acts on
// (the disk is full, the medium is read-only, the folder is missing ...), from
// the system's error number of the open, write or rename that failed (errno;
// 0 when no system call failed). Qt's own error text says "Unknown error" for
// a full disk, so the number is what counts. The text is one clause without a
// full stop, e.g. "磁盘空间已满，无法写入“/home/张律师/申请书.doc”".
QString SaveFailureReason(const QString& path, int systemError);
