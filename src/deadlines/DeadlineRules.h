#pragma once
#include "deadlines/LegalTexts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The statutory periods a lawyer counts most, each with its length, the
// article that sets it and the rule that counts it.

enum class PeriodUnit { Day, Month, Year }; // 日, 月, 年

// Which law says how the period is counted and what happens when its last
// day is a rest day.
enum class CountingLaw {
    CivilProcedure, // 民事诉讼法第八十五条: moved to the first day after the rest days
    CivilCode,      // 民法典第二百零一条至第二百零三条: likewise
    Criminal,       // 刑事诉讼法第一百零五条: likewise, but not for a person in custody
};

struct DeadlineRule {
    const char* name; // "民事判决上诉期"
    int length;       // 15; 0 for the user's own period
    PeriodUnit unit;
    QList<ArticleRef> setBy; // the articles that set the period
    CountingLaw counting;
    const char* eventName; // what the period runs from: "判决书送达之日"
    bool custom = false;   // "自定义期间": length and unit from the screen

    bool criminal() const { return counting == CountingLaw::Criminal; }
    // "民事判决上诉期（15日，民事诉讼法第一百七十一条）"; "自定义期间" for the custom one.
    QString caption() const;
    // The counting articles: those of `counting`, for months and years also
    // the corresponding-day rule (民法典第二百零二条).
    QList<ArticleRef> countingArticles(PeriodUnit unitUsed) const;
    // The article that moves the last day off a rest day, with its paragraph:
    // "民事诉讼法第八十五条第三款".
    QString movingRule() const;
    // That paragraph's sentence, word for word.
    QString movingRuleText() const;
};

// The rules in the order the list shows them; the last is "自定义期间".
const QList<DeadlineRule>& DeadlineRules();
// The rule a list item names, or nullptr.
const DeadlineRule* FindDeadlineRule(const QString& caption);

// "日", "个月", "年" as a length is written ("15日", "6个月", "2年").
QString UnitSuffix(PeriodUnit unit);
// The units the custom period offers ("日", "月", "年"), and back.
QStringList PeriodUnitNames();
std::optional<PeriodUnit> PeriodUnitOfName(const QString& name);

// The reminders a calendar entry can carry: "提前3天和7天" → {3, 7}.
struct ReminderChoice {
    const char* caption;
    QList<int> daysBefore;
};
const QList<ReminderChoice>& ReminderChoices();
// The days of a list item; empty for "不提醒" or an unknown text.
QList<int> ReminderDays(const QString& caption);
