#pragma once
#include <QString>
#include <cstdint>

// Amounts in financial capitals (中文大写金额) as banks and courts write them:
// 壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分, 壹佰万元整, 壹拾万元整, 壹佰元零伍分,
// 零元伍角, 壹仟零壹元整, 壹亿零伍拾万元整.
//
// The conventions followed: every 拾 carries its digit, also at the head
// (壹拾万, never 拾万); a run of zeros between non-zero digits of the yuan is
// one 零 (壹仟零壹元, 壹亿零伍拾万元), except that zeros ending the 万 group
// before a non-zero 仟 are not written (壹拾万柒仟元, which the banks' rules
// allow alongside 壹拾万零柒仟元); zeros at the end of the yuan are not written; a zero yuan digit before a non-zero
// 角 is not written (壹拾元伍角), a zero 角 before a non-zero 分 is (壹佰元零伍分);
// 整 follows 元 when there are no 角 and 分, nothing follows 角 or 分; below one
// yuan the amount starts with 零元.

// The largest amount written: 9999亿9999万9999元9角9分.
inline constexpr std::int64_t kMaxAmountInWordsFen = 99'999'999'999'999;

// The capitals, or why the amount cannot be written (negative, too large,
// not an amount).
struct AmountWords {
    QString words;
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};

AmountWords AmountInWords(std::int64_t fen);
// An amount given as a decimal text in yuan ("1234567.89", "1,000,000", "50000元").
AmountWords AmountInWords(const QString& yuanText);

// For a field a document shows in capitals: a plain amount ("50000",
// "1,000,000.50", "50000元") comes back in capitals ("伍万元整"); any other
// text, such as an amount already in words ("人民币贰万元整"), comes back as
// typed, and so does an amount that cannot be written (negative, too large).
QString CapitalsOrAsTyped(const QString& fieldText);
