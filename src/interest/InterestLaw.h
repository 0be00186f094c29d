#pragma once
#include <QString>

// Article texts the interest working quotes itself. (The articles each screen
// applies are listed with the law library, law/ScreenArticles.cpp.)

// 民间借贷规定 (2020年第二次修正) art. 31 para. 2, word for word.
QString PrivateLendingTransitionText();
