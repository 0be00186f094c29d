#pragma once
#include <QWidget>

// The robbery sentencing tool, for now open only to the firm's own lawyers:
// a notice, buttons that do nothing, and the usual return, clear and link.
class RobberySentenceForm : public QWidget {
    Q_OBJECT
public:
    explicit RobberySentenceForm(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
