#pragma once
#include <QList>
#include <QString>

// The articles each interest calculation applies, for the working and the
// legal-basis page: statute short name and article number.
struct LawArticle {
    const char* statute; // "民法典", "民间借贷规定", "民事诉讼法", "迟延履行利息解释"
    int number;
};

// 计算利息: 民法典 561, 676, 680; 民间借贷规定 25, 27, 28, 31.
QList<LawArticle> InterestArticles();
// 计算迟延履行期间的债务利息: 民事诉讼法 264; 迟延履行利息解释 1, 2, 3, 4, 7.
QList<LawArticle> DelayInterestArticles();

// "民法典第561条、第676条；民间借贷规定第25条": the articles for a line of
// the working.
QString ArticlesText(const QList<LawArticle>& articles);

// The full titles the short names stand for.
QString StatuteTitle(const char* statute);

// 民间借贷规定 art. 31 para. 2 as the working quotes it (2020年第二次修正).
QString PrivateLendingTransitionText();
