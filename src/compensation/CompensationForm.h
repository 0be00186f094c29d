#pragma once
#include "calculation/CalculationRecord.h"
#include "compensation/CompRecord.h"
#include "compensation/CompRules.h"
#include "compensation/CompStandards.h"
#include "frame/ToolForm.h"

#include <QStringList>
#include <functional>

class QComboBox;

// What the four personal-injury screens have in common: the two date rows,
// the family-status list, the daily items (care, hospital meals, lost
// earnings, accommodation), the children's and elders' rows and the typed
// costs; the year lists that activation fills; and the steps of the
// calculation that are the same on every screen. The disability and death
// screens add their own fields and their own order of terms.
class CompensationForm : public ToolForm {
    Q_OBJECT
public:
    static constexpr int kChildren = 6;
    static constexpr int kElders = 4;

    static QString childAgeField(int i) { return QStringLiteral("孩子%1年龄").arg(i); }
    static QString elderAgeField(int i) { return QStringLiteral("老人%1年龄").arg(i); }
    static QString childSupportField(int i) { return QStringLiteral("扶养费孩子%1").arg(i); }
    static QString elderSupportField(int i) { return QStringLiteral("扶养费老人%1").arg(i); }

protected:
    CompensationForm(const QString& className, ResidenceKind residence, const char* title, QWidget* parent);

    ResidenceKind residence() const { return m_residence; }

    // Layout: input rows go down the left column, results down the right one.
    void addDateRows(bool unitLabels);
    void addInputList(const char* name, const char* label);
    void addInputField(const char* name, const char* label = nullptr);
    void addResultField(const char* name, int extraGap = 0);
    // The input rows from the daily income to the nutrition cost.
    void addSharedInputs();
    // The result rows from the first carer to the nutrition cost.
    void addSharedResults();
    // The month lists as part of the screen itself (death screens).
    void fillMonthLists();
    // Below the results: on the rural screens the label that names the 2022
    // rule when it applies, then the button "标准数据".
    void addStandardsControls();

    // Activation: refills the year, day and family-status lists (and the
    // month lists when asked) and selects the presets: born 1988-8-8,
    // accident 2011-11-11, "夫妻".
    void presetDateAndFamilyLists(bool refillMonths);
    static void fillList(QComboBox* list, const QStringList& items, const QString& preset);

    // False, after telling the user, when a part of either date is empty.
    bool datesChosen(const QString& emptyAccidentMessage) const;
    // The standards of the accident year. When no row has it: "请升级",
    // offering to enter the year's figures now; all zero when the user does
    // not. Rows of the standards files that cannot be used are reported.
    CompStandards standardsOfAccidentYear();
    int victimAge() const;
    // Whose figures the accident's date calls for: the urban ones for every
    // victim of an accident on or after 2022-05-01, which the rural screens
    // say beside the results when the year has figures (with the zeros of
    // "请升级" nothing is computed from them); else the screen's own.
    ResidenceKind figuresKindForAccident();
    // The print line that names that rule, when the results shown follow it.
    QStringList rulePrintLines() const;
    // Care for both carers, hospital meals, lost earnings and accommodation.
    void writeDailyItems(const CompStandards& standards);
    // "计算交通费" … from "交通费" …, as numbers.
    void writeTypedCosts(const QStringList& costFields);
    void writeNumber(const QString& name, double value);
    // Sum of the fields' texts as shown, added in the order given.
    double sumOfFields(const QStringList& names) const;
    QString printLine(const QString& label, const QString& field) const;
    // Print lines 2 to 10, the same on every screen: lost earnings, care,
    // support, hospital meals, accommodation and the three typed costs.
    QStringList middlePrintLines() const;

    // The calculation sheet. Every figure in it is a field's text or a value
    // the computation read, so the sheet says what the screen shows.
    // "人身损害赔偿计算书（城镇·伤残）" for `what` "伤残".
    QString recordTitle(const QString& what) const;
    // Each input row in screen order that is not empty.
    QList<calc::Item> inputItems() const;
    // Each result field in screen order.
    QList<calc::Item> resultItems() const;
    // The victim's age and the years of compensation it gives; the rule that
    // puts a rural victim's accident on the urban figures.
    QList<calc::Step> ageSteps(int age, ResidenceKind kind, CompArticles& articles) const;
    // Care, hospital meals, lost earnings and accommodation, each worked
    // when it has days.
    QList<calc::Step> dailyItemSteps(const CompStandards& standards, CompArticles& articles) const;
    // The typed costs that are not 0, as entered, with their articles.
    QList<calc::Step> typedCostSteps(const QStringList& costFields, CompArticles& articles) const;
    // The dependants' formula, their table (one row per age typed) and the
    // sum of their shares before any ceiling; no step when no age is typed.
    // `years` counts a dependant's years as the screen does.
    QList<calc::Step> supportSteps(const QString& formula,
                                   const std::function<double(Dependant, const QString&)>& years,
                                   CompArticles& articles) const;
    // The support fields of every child and elder row, in screen order.
    static QStringList supportFields();
    // "label = a + b + … = total元", from the fields' texts.
    calc::Step sumStep(const QString& label, const QStringList& fields, const QString& resultField) const;
    // Results, total, sources and notes; then hands the record to the frame.
    void publishRecord(calc::Record record, ResidenceKind kind, bool funeralWage);

private:
    void showStandards();
    int nextLeftTop();
    int nextRightTop();

    ResidenceKind m_residence;
    bool m_standardsFound = false; // the last calculation had a row for its year
    StandardsOrigin m_origin;      // the row the last calculation used, for the sheet
    struct InputRow {
        QString name;
        QString label;
    };
    QList<InputRow> m_inputRows; // in screen order, after the dates
    QStringList m_resultFields;  // in screen order
    int m_leftRow = 0;
    int m_rightRow = 0;
    int m_rightExtra = 0;
};
