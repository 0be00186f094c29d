#pragma once
#include <QDate>
#include <QString>

// The printed window within which an engagement contract must be signed:
// from the given day to ten calendar days later, for example
// "本协议在2012年12月25日至2013年01月04日之间签订有效（时间手写无效）".
// A contract signed outside it is not binding on the firm, so the dates are
// printed rather than left to be written in by hand.
QString SigningPeriodText(const QDate& from);

// The number of calendar days the signing window stays open after its first day.
inline constexpr int kSigningPeriodDays = 10;
