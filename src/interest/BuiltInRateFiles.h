#pragma once
#include <QByteArray>

// The rate files the program was built with (src/interest/data/*.csv, the
// public data as gathered and checked), embedded as they are.
QByteArray BuiltInLprCsv();
QByteArray BuiltInBenchmarkCsv();
