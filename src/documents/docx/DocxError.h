#pragma once
#include <QString>
#include <stdexcept>

// A Word file that cannot be read; the reason is Chinese and names no file,
// the caller adds which document it was.
class DocxError : public std::runtime_error {
public:
    explicit DocxError(const QString& reason) : std::runtime_error(reason.toStdString()), m_reason(reason) {}
    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};
