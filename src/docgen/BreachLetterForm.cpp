/*
 * Builds the breach-of-contract lawyer's letter screen, with nine text fields and one rich-text
 * block for the course of events. Each activation writes today's date as the letter date and fills
 * the lawyer name and contact number from the firm's profile where they are empty. generate sends
 * the nine placeholder pairs of BreachFillList to showResult, together with {事情经过}, which is
 * filled from the block named OLE1. requiredFields checks all nine fields and that block.
 */
#include "docgen/BreachLetterForm.h"
#include "docgen/ResultScreenLayout.h"

#include "common/Clock.h"
#include "common/Dates.h"
#include "firm/FirmProfile.h"

#include <QTextEdit>

// How the result screen of this generator looks and which template it fills.
const ResultScreenLayout kBreachLetterResultLayout = {"BreachLetterResultForm",
                                                      "生成律师函违约类结果",
                                                      true,
                                                      9564,
                                                      8232,
                                                      "律师函违约类",
                                                      120,
                                                      600,
                                                      1440,
                                                      8292,
                                                      6612,
                                                      600,
                                                      1440,
                                                      8292,
                                                      6612,
                                                      "提示框文字",
                                                      1680,
                                                      2160,
                                                      5172,
                                                      852,
                                                      "正在生成,请耐心等待...",
                                                      22.2,
                                                      false,
                                                      true};

namespace {
// Every placeholder here is its field's name in braces. The course of events is not in this list,
// because generate passes it separately as a block.
QList<FillStep> BreachFillList()
{
    return {
        FillField(QStringLiteral("{致函方}"), QStringLiteral("致函方")),
        FillField(QStringLiteral("{委托方}"), QStringLiteral("委托方")),
        FillField(QStringLiteral("{合同类型}"), QStringLiteral("合同类型")),
        FillField(QStringLiteral("{律师姓名}"), QStringLiteral("律师姓名")),
        FillField(QStringLiteral("{答复时间}"), QStringLiteral("答复时间")),
        FillField(QStringLiteral("{联系方式}"), QStringLiteral("联系方式")),
        FillField(QStringLiteral("{致函时间}"), QStringLiteral("致函时间")),
        FillField(QStringLiteral("{欠款金额}"), QStringLiteral("欠款金额")),
        FillField(QStringLiteral("{合同签订日期}"), QStringLiteral("合同签订日期")),
    };
}
} // namespace

BreachLetterForm::BreachLetterForm(QWidget* parent) : GeneratorForm(QStringLiteral("BreachLetterForm"), parent)
{
    setPanelWidth(7812);
    // Entries are kind, name, text, x, y, width and height. Left labels are 1140 wide with their
    // fields at 1200; right labels are 1500 wide with their fields at 5280. Rows are 480 apart,
    // and the block runs from 2496 down to 4068 beneath both columns.
    addControls({
        {Ctl::Label, "致函方标签", "致函方", 0, 0, 1140, 270},
        {Ctl::Field, "致函方", "", 1200, 0, 2295, 270},
        {Ctl::Label, "委托方标签", "委托方", 0, 480, 1140, 270},
        {Ctl::Field, "委托方", "", 1200, 480, 2295, 270},
        {Ctl::Label, "合同类型标签", "合同类型", 0, 960, 1140, 270},
        {Ctl::Field, "合同类型", "", 1200, 960, 2295, 270},
        {Ctl::Label, "律师姓名标签", "律师姓名", 0, 1440, 1140, 270},
        {Ctl::Field, "律师姓名", "", 1200, 1440, 2295, 270},
        {Ctl::Label, "合同签订日期标签", "合同签订日期", 0, 1920, 1140, 270},
        {Ctl::Field, "合同签订日期", "", 1200, 1920, 2295, 270},
        {Ctl::Label, "欠款金额标签", "欠款金额", 3720, 0, 1500, 270},
        {Ctl::Field, "欠款金额", "", 5280, 0, 2295, 270},
        {Ctl::Label, "答复时间标签", "答复时间", 3720, 480, 1500, 270},
        {Ctl::Field, "答复时间", "", 5280, 480, 2295, 270},
        {Ctl::Label, "联系方式标签", "联系方式", 3720, 960, 1500, 270},
        {Ctl::Field, "联系方式", "", 5280, 960, 2295, 270},
        {Ctl::Label, "致函时间标签", "致函时间", 3720, 1440, 1500, 270},
        {Ctl::Field, "致函时间", "", 5280, 1440, 2295, 270},
        {Ctl::Label, "事情经过标签", "事情经过", 0, 2520, 1140, 270},
        {Ctl::RichText, "OLE1", "", 1656, 2496, 5172, 1572},
    });
    // Each of these labels ends at 3720 + 1500 = 5220, which is 60 before its field. Right
    // alignment puts the label text against that edge.
    alignRight({"欠款金额标签", "答复时间标签", "联系方式标签", "致函时间标签"});
    SetEmptyParagraphs(*block(QStringLiteral("OLE1")), 3);
    // The last two values give the same 1455 by 375 size as the bail screen's two buttons.
    placeButtons(1800, 3480, 4560, 1455, 375);
}

void BreachLetterForm::onActivate()
{
    // This is overwritten on every activation, while the profile fields below are only filled when
    // empty.
    setText(QStringLiteral("致函时间"), ChineseDate(Clock::today()));
    // The signing lawyer and how to reach the firm, from its profile, where
    // the lawyer has not typed another.
    const FirmProfile firm = LoadFirmProfile();
    const FirmLawyer lawyer = firm.defaultLawyer();
    SetIfEmpty(*this, QStringLiteral("律师姓名"), lawyer.name);
    // The firm's telephone is used only when the default lawyer has no phone of their own.
    SetIfEmpty(*this, QStringLiteral("联系方式"), lawyer.phone.isEmpty() ? firm.telephone : lawyer.phone);
}

void BreachLetterForm::generate()
{
    showResult(BreachFillList(), QStringLiteral("{事情经过}"), QStringLiteral("OLE1"));
}

// Every field the letter shows, and the course of events.
QList<GeneratorForm::RequiredField> BreachLetterForm::requiredFields() const
{
    QList<RequiredField> fields = SameNames(
        {"致函方", "委托方", "合同类型", "律师姓名", "合同签订日期", "欠款金额", "答复时间", "联系方式", "致函时间"});
    // The block is checked under its control name OLE1 but shown to the user as 事情经过. The pair is
    // the control name first, then the shown name.
    fields.append({QStringLiteral("OLE1"), QStringLiteral("事情经过")});
    return fields;
}
