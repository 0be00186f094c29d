/*
 * Builds the civil engagement contract screen, with sixteen text fields for the contract's first
 * article and a rich-text block holding the clauses after article 2. Each activation resets the
 * title, the firm, the first lawyer, the copy count and the signing period, overwriting whatever
 * was typed. The clause block is loaded only on the first activation of each screen, which
 * m_clausesLoaded tracks. generate passes CivilFillList to showResult and fills {第二条以后的条款} from
 * the block; a clear button empties that block, and requiredFields checks fourteen of the fields.
 */
#include "docgen/CivilEngagementForm.h"
#include "docgen/ResultScreenLayout.h"

#include "common/Clock.h"
#include "docgen/SigningPeriod.h"
#include "firm/FirmProfile.h"

// How the result screen of this generator looks and which template it fills.
const ResultScreenLayout kCivilEngagementResultLayout = {"CivilEngagementResultForm",
                                                         "生成委托律师合同民事类结果",
                                                         true,
                                                         10260,
                                                         9684,
                                                         "委托律师合同民事类",
                                                         120,
                                                         360,
                                                         1800,
                                                         9492,
                                                         7812,
                                                         240,
                                                         1680,
                                                         9732,
                                                         7932,
                                                         "提示框文字",
                                                         1320,
                                                         2640,
                                                         6372,
                                                         732,
                                                         "正在生成,请耐心等待...",
                                                         18,
                                                         true,
                                                         false};

namespace {
// This is the block's control name as used by the clear button, loadClauses and showResult. It has
// to equal the literal name the block gets in the constructor's control list.
const QString kClauses = QStringLiteral("第二条以后的条款");

// Most placeholders are their field's name in braces, but {X} takes 合同份数. Both fees go through
// FillAmountInWords rather than FillField.
QList<FillStep> CivilFillList()
{
    return {
        FillField(QStringLiteral("{案件委托合同}"), QStringLiteral("案件委托合同")),
        FillField(QStringLiteral("{合同编号}"), QStringLiteral("合同编号")),
        FillField(QStringLiteral("{甲方}"), QStringLiteral("甲方")),
        FillField(QStringLiteral("{乙方}"), QStringLiteral("乙方")),
        FillField(QStringLiteral("{甲方指定的联系人}"), QStringLiteral("甲方指定的联系人")),
        FillField(QStringLiteral("{乙方指派的律师1}"), QStringLiteral("乙方指派的律师1")),
        FillField(QStringLiteral("{乙方指派的律师2}"), QStringLiteral("乙方指派的律师2")),
        FillField(QStringLiteral("{乙方指派的律师3}"), QStringLiteral("乙方指派的律师3")),
        LawyerNoteRule(),
        FillField(QStringLiteral("{律师的执业证号}"), QStringLiteral("律师的执业证号")),
        FillField(QStringLiteral("{委托代理事项}"), QStringLiteral("委托代理事项")),
        FillField(QStringLiteral("{委托代理权限}"), QStringLiteral("委托代理权限")),
        FillAmountInWords(QStringLiteral("{交通费}"), QStringLiteral("交通费")),
        FillAmountInWords(QStringLiteral("{律师代理费}"), QStringLiteral("律师代理费")),
        FillField(QStringLiteral("{合同签订日期}"), QStringLiteral("合同签订日期")),
        FillField(QStringLiteral("{合同签订期间}"), QStringLiteral("合同签订期间")),
        FillField(QStringLiteral("{X}"), QStringLiteral("合同份数")),
    };
}
} // namespace

CivilEngagementForm::CivilEngagementForm(QWidget* parent) : GeneratorForm(QStringLiteral("CivilEngagementForm"), parent)
{
    setPanelWidth(9852);
    // Entries are kind, name, text, x, y, width and height. Rows are 360 apart in two columns,
    // with labels at 0 and 4800 and fields at 1680 and 6480. The signing period field is 492 high,
    // and its label at 3360 is centred on it: 3240 + 246 = 3486, against 3360 + 135 = 3495.
    addControls({
        {Ctl::Label, "案件委托合同标签", "案件委托合同", 0, 0, 1620, 270},
        {Ctl::Field, "案件委托合同", "", 1680, 0, 3015, 270},
        {Ctl::Label, "合同编号标签", "合同编号", 0, 360, 1620, 270},
        {Ctl::Field, "合同编号", "", 1680, 360, 3015, 270},
        {Ctl::Label, "甲方标签", "甲方", 0, 720, 1620, 270},
        {Ctl::Field, "甲方", "", 1680, 720, 3015, 270},
        {Ctl::Label, "乙方标签", "乙方", 0, 1080, 1620, 270},
        {Ctl::Field, "乙方", "", 1680, 1080, 3015, 270},
        {Ctl::Label, "甲方指定的联系人标签", "甲方指定的联系人", 0, 1440, 1620, 270},
        {Ctl::Field, "甲方指定的联系人", "", 1680, 1440, 3015, 270},
        {Ctl::Label, "乙方指派的律师1标签", "乙方指派的律师1", 0, 1800, 1620, 270},
        {Ctl::Field, "乙方指派的律师1", "", 1680, 1800, 3015, 270},
        {Ctl::Label, "乙方指派的律师2标签", "乙方指派的律师2", 0, 2160, 1620, 270},
        {Ctl::Field, "乙方指派的律师2", "", 1680, 2160, 3015, 270},
        {Ctl::Label, "乙方指派的律师3标签", "乙方指派的律师3", 0, 2520, 1620, 270},
        {Ctl::Field, "乙方指派的律师3", "", 1680, 2520, 3015, 270},
        {Ctl::Label, "律师的执业证号标签", "律师的执业证号", 4800, 0, 1620, 270},
        {Ctl::Field, "律师的执业证号", "", 6480, 0, 3015, 270},
        {Ctl::Label, "委托代理事项标签", "委托代理事项", 4800, 360, 1620, 270},
        {Ctl::Field, "委托代理事项", "", 6480, 360, 3015, 270},
        {Ctl::Label, "委托代理权限标签", "委托代理权限", 4800, 720, 1620, 270},
        {Ctl::Field, "委托代理权限", "", 6480, 720, 3015, 270},
        {Ctl::Label, "交通费标签", "交通费", 4800, 1080, 1620, 270},
        {Ctl::Field, "交通费", "", 6480, 1080, 3015, 270},
        {Ctl::Label, "律师代理费标签", "律师代理费", 4800, 1440, 1620, 270},
        {Ctl::Field, "律师代理费", "", 6480, 1440, 3015, 270},
        {Ctl::Label, "合同签订日期标签", "合同签订日期", 4800, 1800, 1620, 270},
        {Ctl::Field, "合同签订日期", "", 6480, 1800, 3015, 270},
        {Ctl::Label, "合同份数标签", "合同份数", 4800, 2280, 1620, 270},
        {Ctl::Field, "合同份数", "", 6480, 2280, 3015, 270},
        {Ctl::Label, "合同签订期间标签", "合同签订期间", 0, 3360, 1260, 270},
        {Ctl::Field, "合同签订期间", "", 1320, 3240, 7812, 492},
        {Ctl::Label, "第二条以后的条款标签", "第二条以后的条款，一般无需填写", 0, 4680, 1212, 900},
        {Ctl::RichText, "第二条以后的条款", "", 1800, 4320, 7332, 2532},
    });
    // The label runs to three lines; it is drawn taller than its 612 so that the
    // third line shows in the CJK faces at hand, whose lines are higher than SimSun's.
    wrap({"第二条以后的条款标签"});

    // The clear button sits under the block's label, which ends at 4680 + 900 = 5580, so the
    // button starts at 5640. It acts on the block that kClauses names.
    addClearButton("清空第二条以后的内容按钮", "清空第二条以后的内容", kClauses, 0, 5640, 1452, 612);

    // The last two values, 1575 and 495, are larger than the bail screen's 1455 by 375 buttons.
    placeButtons(2640, 4440, 7200, 1575, 495);
}

void CivilEngagementForm::onActivate()
{
    // The contract title field is reset to its default wording on each activation, as are the
    // fields set below.
    setText(QStringLiteral("案件委托合同"), QStringLiteral("案件委托合同"));
    // The firm and its default signer from the firm's profile (empty without
    // one, so that "生成" asks for them).
    const FirmProfile firm = LoadFirmProfile();
    setText(QStringLiteral("乙方"), firm.name);
    setText(QStringLiteral("乙方指派的律师1"), firm.defaultLawyer().name);
    // The copy count is the word 二, which fills {X} in the contract.
    setText(QStringLiteral("合同份数"), QStringLiteral("二"));
    // The signing period is recomputed from today on every activation.
    setText(QStringLiteral("合同签订期间"), SigningPeriodText(Clock::today()));
    // The firm's standard clauses come with each new screen; later activations
    // leave whatever the lawyer has made of them.
    if (!m_clausesLoaded) {
        m_clausesLoaded = true;
        loadClauses(kClauses, QStringLiteral("委托律师合同民事类二条后"));
    }
}

void CivilEngagementForm::generate()
{
    // The block's text fills {第二条以后的条款}, which is the same placeholder the criminal contract
    // fills.
    showResult(CivilFillList(), QStringLiteral("{第二条以后的条款}"), kClauses);
}

// Everything the contract's first article shows, but the second and third
// lawyer; the clauses after article 2 may be left out on purpose.
QList<GeneratorForm::RequiredField> CivilEngagementForm::requiredFields() const
{
    // These are fourteen of the sixteen text fields; the block that kClauses names is not among
    // them.
    QList<RequiredField> fields =
        SameNames({"案件委托合同", "合同编号", "甲方", "乙方", "甲方指定的联系人", "乙方指派的律师1", "律师的执业证号",
                   "委托代理事项", "委托代理权限", "交通费", "律师代理费", "合同签订日期", "合同份数", "合同签订期间"});
    return fields;
}
