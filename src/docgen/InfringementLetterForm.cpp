/*
 * Builds the input screen for an infringement letter and hands its fields to the result screen.
 * The constructor lays out labels and fields in two columns, plus a rich-text block for the course
 * of events. onActivate fills in today's date and the firm's lawyer and contact as defaults.
 * generate passes the fill list and that block to showResult, which first checks requiredFields.
 * Each template placeholder, in braces, is replaced by the text of the control of the same name.
 */
#include "docgen/InfringementLetterForm.h"
#include "docgen/ResultScreenLayout.h"

#include "common/Clock.h"
#include "common/Dates.h"
#include "firm/FirmProfile.h"

#include <QTextEdit>

// How the result screen of this generator looks and which template it fills.
// The window's caption is two blanks.
const ResultScreenLayout kInfringementLetterResultLayout = {"InfringementLetterResultForm",
                                                            "  ",
                                                            false,
                                                            9204,
                                                            6744,
                                                            "律师函侵权类",
                                                            360,
                                                            240,
                                                            1320,
                                                            8352,
                                                            13512,
                                                            240,
                                                            1320,
                                                            8412,
                                                            5412,
                                                            "提示框文字",
                                                            1560,
                                                            2400,
                                                            5196,
                                                            732,
                                                            "正在生成,请耐心等待...",
                                                            18,
                                                            true,
                                                            true};

namespace {
// Each step pairs a braced placeholder in the template with the control whose text replaces it.
// {事情经过} is left out here because generate passes it separately, so the whole block, formatting
// included, replaces it.
QList<FillStep> InfringementFillList()
{
    return {
        FillField(QStringLiteral("{致函方}"), QStringLiteral("致函方")),
        FillField(QStringLiteral("{委托方}"), QStringLiteral("委托方")),
        FillField(QStringLiteral("{侵权类型}"), QStringLiteral("侵权类型")),
        FillField(QStringLiteral("{律师姓名}"), QStringLiteral("律师姓名")),
        FillField(QStringLiteral("{答复时间}"), QStringLiteral("答复时间")),
        FillField(QStringLiteral("{联系方式}"), QStringLiteral("联系方式")),
        FillField(QStringLiteral("{致函时间}"), QStringLiteral("致函时间")),
        FillField(QStringLiteral("{欠款金额}"), QStringLiteral("欠款金额")),
        FillField(QStringLiteral("{侵权发生日}"), QStringLiteral("侵权发生日")),
    };
}
} // namespace

InfringementLetterForm::InfringementLetterForm(QWidget* parent)
    : GeneratorForm(QStringLiteral("InfringementLetterForm"), parent)
{
    // The widest rows fit inside this width: the right-column fields end at 5280 + 2295 = 7575,
    // and the block ends at 1560 + 6012 = 7572.
    setPanelWidth(8172);
    // Left labels start at 0 with their fields at 1200, and right labels start at 3720 with their
    // fields at 5280. Rows step down by 480 from 840, and the block starts level with its label at
    // 3360.
    addControls({
        {Ctl::Label, "标题", "生成律师函侵权类", 2880, 0, 2400, 270},
        {Ctl::Label, "致函方标签", "致函方", 0, 840, 1140, 270},
        {Ctl::Field, "致函方", "", 1200, 840, 2295, 270},
        {Ctl::Label, "委托方标签", "委托方", 0, 1320, 1140, 270},
        {Ctl::Field, "委托方", "", 1200, 1320, 2295, 270},
        {Ctl::Label, "侵权类型标签", "侵权类型", 0, 1800, 1140, 270},
        {Ctl::Field, "侵权类型", "", 1200, 1800, 2295, 270},
        {Ctl::Label, "律师姓名标签", "律师姓名", 0, 2280, 1140, 270},
        {Ctl::Field, "律师姓名", "", 1200, 2280, 2295, 270},
        {Ctl::Label, "侵权发生日标签", "侵权发生日", 0, 2760, 1140, 270},
        {Ctl::Field, "侵权发生日", "", 1200, 2760, 2295, 270},
        {Ctl::Label, "欠款金额标签", "欠款金额", 3720, 840, 1500, 270},
        {Ctl::Field, "欠款金额", "", 5280, 840, 2295, 270},
        {Ctl::Label, "答复时间标签", "答复时间", 3720, 1320, 1500, 270},
        {Ctl::Field, "答复时间", "", 5280, 1320, 2295, 270},
        {Ctl::Label, "联系方式标签", "联系方式", 3720, 1800, 1500, 270},
        {Ctl::Field, "联系方式", "", 5280, 1800, 2295, 270},
        {Ctl::Label, "致函时间标签", "致函时间", 3720, 2280, 1500, 270},
        {Ctl::Field, "致函时间", "", 5280, 2280, 2295, 270},
        {Ctl::Label, "事情经过标签", "事情经过", 0, 3360, 1140, 270},
        {Ctl::RichText, "OLE1", "", 1560, 3360, 6012, 1332},
    });
    // Only the right column's labels are right-aligned. They are 1500 wide from 3720, so their
    // text ends at 5220, 60 short of the fields at 5280.
    alignRight({"欠款金额标签", "答复时间标签", "联系方式标签", "致函时间标签"});
    // The course-of-events block starts with a single empty paragraph to type into.
    SetEmptyParagraphs(*block(QStringLiteral("OLE1")), 1);
    // Generate sits at 2520 and back at 4200, both 375 high at 5520, below the block, which ends
    // at 3360 + 1332 = 4692.
    placeButtons(2520, 4200, 5520, 1455, 375);
}

void InfringementLetterForm::onActivate()
{
    // The letter's date is overwritten with today's on every activation, whereas the lawyer and
    // contact below only fill fields the lawyer left empty.
    setText(QStringLiteral("致函时间"), ChineseDate(Clock::today()));
    // The signing lawyer and how to reach the firm, from its profile, where
    // the lawyer has not typed another.
    const FirmProfile firm = LoadFirmProfile();
    const FirmLawyer lawyer = firm.defaultLawyer();
    SetIfEmpty(*this, QStringLiteral("律师姓名"), lawyer.name);
    // The default lawyer's own phone is preferred; when it is empty the firm's telephone is used
    // instead.
    SetIfEmpty(*this, QStringLiteral("联系方式"), lawyer.phone.isEmpty() ? firm.telephone : lawyer.phone);
}

void InfringementLetterForm::generate()
{
    // The block OLE1 replaces {事情经过} whole, rich text included, instead of acting as a plain field
    // of the fill list.
    showResult(InfringementFillList(), QStringLiteral("{事情经过}"), QStringLiteral("OLE1"));
}

// Every field the letter shows, and the course of events.
QList<GeneratorForm::RequiredField> InfringementLetterForm::requiredFields() const
{
    // These nine control names double as the names shown in the question about empty fields.
    QList<RequiredField> fields = SameNames(
        {"致函方", "委托方", "侵权类型", "律师姓名", "侵权发生日", "欠款金额", "答复时间", "联系方式", "致函时间"});
    // The block is named by its label's text, so the question says 事情经过 rather than OLE1.
    fields.append({QStringLiteral("OLE1"), QStringLiteral("事情经过")});
    return fields;
}
