#pragma once
#include "frame/ToolForm.h"

#include <QStringList>

// A small tool for the lawyer's own drafting: an amount (`金额`) in financial
// capitals (`大写金额`), and `复制按钮` to put them on the clipboard.
class AmountInWordsForm : public ToolForm {
    Q_OBJECT
public:
    explicit AmountInWordsForm(QWidget* parent = nullptr);

protected:
    void compute() override;
    QStringList printLines() const override;

private:
    void copyWords();
};
