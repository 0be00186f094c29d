/*
 * Builds the bail application's input screen and turns what is entered into placeholder fills for
 * the result screen. The constructor lays out labelled text fields and two drop-down lists, then
 * narrows one label so that its text breaks at a chosen point. Each activation stamps today's date
 * as the letter date, fills the firm and lawyer fields from the firm's profile only where they are
 * still empty, and refills both lists with their fixed choices. generate hands FillList's
 * placeholder pairs to showResult, and requiredFields names the text fields to be checked; the two
 * lists are left out of that check.
 */
#include "docgen/BailApplicationForm.h"
#include "docgen/ResultScreenLayout.h"

#include "common/Clock.h"
#include "common/Dates.h"
#include "firm/FirmProfile.h"

#include <QComboBox>
#include <QLabel>

// How the result screen of this generator looks and which template it fills.
const ResultScreenLayout kBailApplicationResultLayout = {"BailApplicationResultForm",
                                                         "生成取保候审申请书结果",
                                                         false,
                                                         9324,
                                                         7800,
                                                         "取保候审申请书",
                                                         120,
                                                         480,
                                                         1320,
                                                         8172,
                                                         6372,
                                                         480,
                                                         1320,
                                                         8172,
                                                         6372,
                                                         "提示框文字",
                                                         1440,
                                                         2040,
                                                         4932,
                                                         1452,
                                                         "正在生成,请耐心等待...",
                                                         22.2,
                                                         false,
                                                         true};

BailApplicationForm::BailApplicationForm(QWidget* parent) : GeneratorForm(QStringLiteral("BailApplicationForm"), parent)
{
    setPanelWidth(7812);
    // Each entry gives kind, name, initial text, then x, y, width and height. Only the title and
    // the guarantee label are named, and the guarantee label is named because the code below looks
    // it up by that name. Rows in the left column are 480 apart.
    addControls({
        {Ctl::Label, "标题", "生成取保候审申请书", 3120, 0, 2400, 270},
        {Ctl::Label, "", "律师事务所", 120, 840, 1260, 270},
        {Ctl::Field, "律师事务所", "", 1440, 840, 2295, 270},
        {Ctl::Label, "", "律师姓名", 120, 1320, 1260, 270},
        {Ctl::Field, "律师姓名", "", 1440, 1320, 2295, 270},
        {Ctl::Label, "", "通讯地址", 120, 1800, 1260, 270},
        {Ctl::Field, "通讯地址", "", 1440, 1800, 2295, 270},
        {Ctl::Label, "", "电话", 120, 2280, 1260, 270},
        {Ctl::Field, "电话", "", 1440, 2280, 2295, 270},
        {Ctl::Label, "", "犯罪嫌疑人姓名", 120, 2760, 1260, 270},
        {Ctl::Field, "犯罪嫌疑人姓名", "", 1440, 2760, 2295, 270},
        {Ctl::Label, "", "涉嫌罪名", 120, 3240, 1260, 270},
        {Ctl::Field, "涉嫌罪名", "", 1440, 3240, 2295, 270},
        {Ctl::Label, "", "羁押时间", 3960, 840, 1260, 270},
        {Ctl::Field, "羁押时间", "", 5280, 840, 2295, 270},
        {Ctl::Label, "", "要求人", 3960, 1320, 1260, 276},
        {Ctl::List, "要求人", "", 5280, 1320, 2292, 276},
        {Ctl::Label, "", "要求人姓名", 3960, 1680, 1260, 270},
        {Ctl::Field, "要求人姓名", "", 5280, 1680, 2295, 270},
        {Ctl::Label, "", "保证方式", 3960, 2160, 1260, 276},
        {Ctl::List, "保证方式", "", 5280, 2160, 2292, 276},
        {Ctl::Label, "保证人姓名或保证金额标签", "保证人姓名或保证金额", 3960, 2520, 1260, 510},
        {Ctl::Field, "保证人姓名或保证金额", "", 5280, 2640, 2295, 270},
        {Ctl::Label, "", "致函时间", 3960, 3240, 1260, 270},
        {Ctl::Field, "致函时间", "", 5280, 3240, 2295, 270},
    });
    // The label keeps its text whole and breaks after "姓名": it is made just
    // wide enough for five characters of its own font.
    if (auto* label = control<QLabel>(QStringLiteral("保证人姓名或保证金额标签"))) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const int fiveCharacters = label->fontMetrics().horizontalAdvance(QStringLiteral("保证人姓名"));
        // The width is five glyphs plus half an average character width, using integer division,
        // and the height stays 510. With 14-pixel glyphs and an average width of 7, the label
        // becomes 70 + 3 = 73 pixels wide.
        label->resize(fiveCharacters + label->fontMetrics().averageCharWidth() / 2, label->height());
    }
    placeFrame(3960, 4680);
    // Both buttons share a row below the last fields, since 3240 + 270 = 3510 is less than 3960.
    // The generate button ends at 1560 + 1455 = 3015, which leaves 225 before the back button
    // starts.
    place(QStringLiteral("生成按钮"), 1560, 3960, 1455, 375);
    place(QStringLiteral("返回按钮"), 3240, 3960, 1455, 375);
}

// Each name becomes the placeholder in braces and is filled from the control of that name; for
// example, 律师事务所 gives {律师事务所}. The two list controls are included, so their current choice is
// written too. The names are narrow UTF-8 literals, which is why fromUtf8 decodes them.
QList<FillStep> BailApplicationForm::FillList()
{
    QList<FillStep> steps;
    for (const char* name : {"律师事务所", "律师姓名", "通讯地址", "电话", "犯罪嫌疑人姓名", "涉嫌罪名", "羁押时间",
                             "要求人", "要求人姓名", "保证方式", "保证人姓名或保证金额", "致函时间"}) {
        const QString field = QString::fromUtf8(name);
        steps << FillField(QLatin1Char('{') + field + QLatin1Char('}'), field);
    }
    return steps;
}

void BailApplicationForm::onActivate()
{
    // The date is overwritten on every activation, unlike the profile fields below, which are only
    // filled when empty.
    setText(QStringLiteral("致函时间"), ChineseDate(Clock::today()));
    // The applicant from the firm's profile, where the lawyer has not typed
    // another.
    const FirmProfile firm = LoadFirmProfile();
    const FirmLawyer lawyer = firm.defaultLawyer();
    SetIfEmpty(*this, QStringLiteral("律师事务所"), firm.name);
    SetIfEmpty(*this, QStringLiteral("律师姓名"), lawyer.name);
    SetIfEmpty(*this, QStringLiteral("通讯地址"), firm.address);
    // The default lawyer's own phone wins; the firm's telephone is used only when the lawyer has
    // none.
    SetIfEmpty(*this, QStringLiteral("电话"), lawyer.phone.isEmpty() ? firm.telephone : lawyer.phone);
    // Clearing before adding keeps repeated activations from stacking duplicate items. Index 0
    // then selects the first choice, so 本人 and 保证人 are chosen afresh each time.
    auto resetList = [this](const QString& name, const QStringList& items) {
        QComboBox* box = list(name);
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(0);
    };
    resetList(QStringLiteral("要求人"), {QStringLiteral("本人"), QStringLiteral("法定代理人"), QStringLiteral("亲属")});
    resetList(QStringLiteral("保证方式"), {QStringLiteral("保证人"), QStringLiteral("保证金")});
}

void BailApplicationForm::generate()
{
    showResult(FillList());
}

// Every text the application shows (the lists always hold a choice).
QList<GeneratorForm::RequiredField> BailApplicationForm::requiredFields() const
{
    QList<RequiredField> fields = SameNames({"律师事务所", "律师姓名", "通讯地址", "电话", "犯罪嫌疑人姓名", "涉嫌罪名",
                                             "羁押时间", "要求人姓名", "保证人姓名或保证金额", "致函时间"});
    return fields;
}
