#pragma once
#include "law/Article.h"

#include <QDialog>
#include <QList>
#include <span>

class QLabel;
class QLineEdit;
class QTextBrowser;

// "法条依据": the articles a calculation applies, each with its statute,
// version, number and full text, to read, search and copy inside the program
// (nothing is opened in a browser). Entries the statute files mark unverified
// are marked, and a closing note lists them.
class LegalBasisWindow : public QDialog {
    Q_OBJECT
public:
    // `refs` point at UTF-8 literals (see law::ArticleRef); `subject` is the
    // calculation's name for the window title ("计算受理费"), or empty.
    explicit LegalBasisWindow(std::span<const law::ArticleRef> refs, const QString& subject = {},
                              QWidget* parent = nullptr);

    // Opens the window, not modal and deleted on closing, for the articles of
    // a calculator screen (law::ArticlesForScreen).
    static LegalBasisWindow* ShowForScreen(const QString& screenClass, const QString& subject, QWidget* parent);

private:
    void showMatches();

    QList<law::ArticleRef> m_refs;
    QLineEdit* m_search = nullptr;
    QTextBrowser* m_text = nullptr;
    QLabel* m_count = nullptr;
};
