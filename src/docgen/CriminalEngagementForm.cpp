/*
 * Builds the criminal engagement contract screen, with thirteen text fields for the contract's
 * first article and a rich-text block holding the clauses after article 2. Each activation
 * overwrites the firm, the first lawyer and the signing period, using the firm's profile and
 * today's date. The clause block is filled only on the screen's first activation, which
 * m_clausesLoaded tracks. generate passes CriminalFillList to showResult and fills {第二条以后的条款} from
 * the block, a clear button empties that block, and requiredFields checks eleven fields.
 */
#include "docgen/CriminalEngagementForm.h"
#include "docgen/ResultScreenLayout.h"

#include "common/Clock.h"
#include "docgen/SigningPeriod.h"
#include "firm/FirmProfile.h"

// How the result screen of this generator looks and which template it fills.
const ResultScreenLayout kCriminalEngagementResultLayout = {"CriminalEngagementResultForm",
                                                            "生成委托律师合同刑事类结果",
                                                            false,
                                                            10332,
                                                            9540,
                                                            "委托律师合同刑事类",
                                                            0,
                                                            840,
                                                            2040,
                                                            8772,
                                                            7452,
                                                            600,
                                                            1920,
                                                            9132,
                                                            7692,
                                                            "提示框文本",
                                                            1200,
                                                            2520,
                                                            6132,
                                                            1092,
                                                            "正在生成，请耐心等待.....",
                                                            22.2,
                                                            true,
                                                            true};

namespace {
// This is the block's control name as used by the clear button, loadClauses and showResult. It
// differs from the placeholder {第二条以后的条款} that the block fills, and it has to equal the literal
// name the block gets in the control list.
const QString kClauses = QStringLiteral("第二条以后的内容");

// Every placeholder here is its field's name in braces, and only the fee goes through
// FillAmountInWords. Unlike the civil list, this one has no copy count step and no title step.
QList<FillStep> CriminalFillList()
{
    return {
        FillField(QStringLiteral("{合同编号}"), QStringLiteral("合同编号")),
        FillField(QStringLiteral("{甲方}"), QStringLiteral("甲方")),
        FillField(QStringLiteral("{犯罪嫌疑人或被告人}"), QStringLiteral("犯罪嫌疑人或被告人")),
        FillField(QStringLiteral("{乙方}"), QStringLiteral("乙方")),
        FillField(QStringLiteral("{乙方指派的律师1}"), QStringLiteral("乙方指派的律师1")),
        FillField(QStringLiteral("{乙方指派的律师2}"), QStringLiteral("乙方指派的律师2")),
        FillField(QStringLiteral("{乙方指派的律师3}"), QStringLiteral("乙方指派的律师3")),
        LawyerNoteRule(),
        FillField(QStringLiteral("{律师的执业证号}"), QStringLiteral("律师的执业证号")),
        FillField(QStringLiteral("{乙方提供法律服务的阶段或内容}"), QStringLiteral("乙方提供法律服务的阶段或内容")),
        FillField(QStringLiteral("{合同签订日期}"), QStringLiteral("合同签订日期")),
        FillAmountInWords(QStringLiteral("{委托费用}"), QStringLiteral("委托费用")),
        FillField(QStringLiteral("{费用的支付条件或日期}"), QStringLiteral("费用的支付条件或日期")),
        FillField(QStringLiteral("{合同签订期间}"), QStringLiteral("合同签订期间")),
    };
}
} // namespace

CriminalEngagementForm::CriminalEngagementForm(QWidget* parent)
    : GeneratorForm(QStringLiteral("CriminalEngagementForm"), parent)
{
    setPanelWidth(10572);
    // Entries are kind, name, text, x, y, width and height. The right column starts at 600, not 0,
    // and its labels are 2580 wide. One label is named 服务阶段或内容标签, while its field carries the full
    // caption as its name.
    addControls({
        {Ctl::Label, "合同编号标签", "合同编号", 0, 0, 1620, 270},
        {Ctl::Field, "合同编号", "", 1680, 0, 3015, 270},
        {Ctl::Label, "甲方标签", "甲方", 0, 360, 1620, 270},
        {Ctl::Field, "甲方", "", 1680, 360, 3015, 270},
        {Ctl::Label, "犯罪嫌疑人或被告人标签", "犯罪嫌疑人或被告人", 0, 720, 1620, 270},
        {Ctl::Field, "犯罪嫌疑人或被告人", "", 1680, 720, 3015, 270},
        {Ctl::Label, "乙方标签", "乙方", 0, 1080, 1620, 270},
        {Ctl::Field, "乙方", "", 1680, 1080, 3015, 270},
        {Ctl::Label, "乙方指派的律师1标签", "乙方指派的律师1", 0, 1440, 1620, 270},
        {Ctl::Field, "乙方指派的律师1", "", 1680, 1440, 3015, 270},
        {Ctl::Label, "乙方指派的律师2标签", "乙方指派的律师2", 0, 1800, 1620, 270},
        {Ctl::Field, "乙方指派的律师2", "", 1680, 1800, 3015, 270},
        {Ctl::Label, "乙方指派的律师3标签", "乙方指派的律师3", 0, 2160, 1620, 270},
        {Ctl::Field, "乙方指派的律师3", "", 1680, 2160, 3015, 270},
        {Ctl::Label, "律师的执业证号标签", "律师的执业证号", 4800, 600, 2580, 270},
        {Ctl::Field, "律师的执业证号", "", 7440, 600, 3015, 270},
        {Ctl::Label, "服务阶段或内容标签", "乙方提供法律服务的阶段或内容", 4800, 1080, 2580, 270},
        {Ctl::Field, "乙方提供法律服务的阶段或内容", "", 7440, 1080, 3015, 270},
        {Ctl::Label, "合同签订日期标签", "合同签订日期", 4800, 1440, 2580, 270},
        {Ctl::Field, "合同签订日期", "", 7440, 1440, 3015, 270},
        {Ctl::Label, "委托费用标签", "委托费用", 4800, 1800, 2580, 270},
        {Ctl::Field, "委托费用", "", 7440, 1800, 3015, 270},
        {Ctl::Label, "费用的支付条件或日期标签", "费用的支付条件或日期", 4800, 2160, 2580, 270},
        {Ctl::Field, "费用的支付条件或日期", "", 7440, 2160, 3015, 270},
        {Ctl::Label, "合同签订期间标签", "合同签订期间", 720, 3000, 1260, 270},
        {Ctl::Field, "合同签订期间", "", 2040, 2880, 7812, 492},
        {Ctl::Label, "第二条以后的内容标签", "第二条以后的条款，一般无需填写", 840, 4440, 1092, 732},
        {Ctl::RichText, "第二条以后的内容", "", 2400, 3840, 7452, 2412},
    });
    // Each right-column label ends at 4800 + 2580 = 7380, which is 60 before its field at 7440.
    // Right alignment puts the label text against that edge.
    alignRight(
        {"律师的执业证号标签", "服务阶段或内容标签", "合同签订日期标签", "委托费用标签", "费用的支付条件或日期标签"});
    wrap({"第二条以后的内容标签"});

    // The clear button sits under the block's label, which ends at 4440 + 732 = 5172, so the
    // button starts at 5520. It acts on the block that kClauses names.
    addClearButton("清除第二条以后的内容按钮", "清除第二条以后的内容", kClauses, 840, 5520, 1452, 732);

    placeButtons(3360, 5160, 6840, 1575, 495);
}

void CriminalEngagementForm::onActivate()
{
    // The firm and its default signer from the firm's profile (empty without
    // one, so that "生成" asks for them).
    const FirmProfile firm = LoadFirmProfile();
    // This field, the first lawyer and the signing period are overwritten on every activation, so
    // anything typed into them does not survive the next activation.
    setText(QStringLiteral("乙方"), firm.name);
    setText(QStringLiteral("乙方指派的律师1"), firm.defaultLawyer().name);
    setText(QStringLiteral("合同签订期间"), SigningPeriodText(Clock::today()));
    // The firm's standard clauses come with each new screen; later activations
    // leave whatever the lawyer has made of them.
    if (!m_clausesLoaded) {
        m_clausesLoaded = true;
        loadClauses(kClauses, QStringLiteral("委托律师合同刑事类二条后"));
    }
}

void CriminalEngagementForm::generate()
{
    // Alongside the fourteen fill steps, the block's text replaces {第二条以后的条款}.
    showResult(CriminalFillList(), QStringLiteral("{第二条以后的条款}"), kClauses);
}

// Everything the contract's first article shows, but the second and third
// lawyer; the clauses after article 2 may be left out on purpose.
QList<GeneratorForm::RequiredField> CriminalEngagementForm::requiredFields() const
{
    // These are eleven of the thirteen text fields.
    QList<RequiredField> fields =
        SameNames({"合同编号", "甲方", "犯罪嫌疑人或被告人", "乙方", "乙方指派的律师1", "律师的执业证号",
                   "乙方提供法律服务的阶段或内容", "合同签订日期", "委托费用", "费用的支付条件或日期", "合同签订期间"});
    return fields;
}
