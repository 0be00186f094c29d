#pragma once
#include <QString>
#include <stdexcept>

// Thrown where a calculation cannot go on: a value that cannot be converted to
// a whole number, a strict number conversion that fails, a division by zero or
// a result too large to represent. The screen frame catches it and tells the
// user; fields written before the stop keep their new texts.
class CalculationStopped : public std::runtime_error {
public:
    explicit CalculationStopped(const QString& reason) : std::runtime_error(reason.toStdString()), m_reason(reason) {}
    // The reason in the user's words, for example "“兄弟姐妹人数”不能为-1".
    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};
