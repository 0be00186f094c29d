#pragma once
#include <QWidget>

class QScrollBar;
struct HomeAction;
struct HomeLayout;

// The start-up screen: a button for every registered tool screen under framed
// headings on a scrolling panel, the download link and the contact line. A
// tool button shows its screen and then hides this one.
class HomeForm : public QWidget {
    Q_OBJECT
public:
    explicit HomeForm(QWidget* parent = nullptr);
    ~HomeForm() override;

    QWidget* panel() const { return m_panel; }
    QScrollBar* scrollBar() const { return m_scrollBar; }
    // The download link and contact line again from the firm's profile.
    void refreshFooter();

private:
    void buildCategories(const HomeLayout& layout);
    void buildAction(const HomeAction& action, QPoint topLeft);
    void buildFooter();

    QWidget* m_panel;
    QScrollBar* m_scrollBar;
};
