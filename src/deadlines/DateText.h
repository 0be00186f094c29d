#pragma once
#include <QDate>
#include <QString>
#include <optional>

// A date as a lawyer types it or a spreadsheet saves it: "2026-09-11",
// "2026-9-11", "2026/9/11", "2026.9.11", "2026年9月11日" or "20260911";
// full-width digits and blanks around it allowed. Nothing else is guessed at:
// a day that does not exist (2026-02-30) is no date.
std::optional<QDate> ReadDate(const QString& text);

// The form the screens show a date in: "2026-09-28".
QString DateText(const QDate& date);
