#pragma once
#include "calculation/CalculationRecord.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

class QTextDocument;
struct FirmProfile;

namespace calc {

// The matter a sheet is filed under; every line is optional and an empty one
// is left off the sheet.
struct Matter {
    QString caseName;   // 案件名称
    QString caseNumber; // 案号
    QString client;     // 委托人
};

// The template a sheet is written on, "模板通用/计算书.docx": a firm may edit
// it in Word (its letterhead, fonts, headings), keeping the placeholders.
inline const QString kSheetTemplate = QStringLiteral("计算书");

// The calculation sheet (计算书) of a record: the firm's letterhead from its
// profile in the header, then the title, the matter, the calculator and the
// date, the inputs and results as tables, the working as numbered lines and
// tables, the money total with its amount in capitals, the sources of the
// figures used, the remarks (the record's and `extraNotes`, such as why the
// result is doubtful) and the articles applied, quoted in full with statute,
// version and number. Sections with nothing to say are left out and the rest
// numbered 一、二、…. The same document is saved as .docx, .pdf and .doc and
// printed. Throws TemplateError when the template cannot be had.
std::unique_ptr<QTextDocument> BuildCalculationSheet(const Record& record, const Matter& matter,
                                                     const FirmProfile& firm, const QDate& date,
                                                     const QStringList& extraNotes = {});

// "合计：26800元（大写：人民币贰万陆仟捌佰元整）"; without the capitals when
// the amount cannot be written in them (negative, not an amount).
QString TotalLine(const MoneyTotal& total);

// The file name a sheet is offered under, without extension:
// "计算书-计算受理费-2026-12-13" (characters file systems refuse left out).
QString SheetFileName(const Record& record, const QDate& date);

} // namespace calc
