#pragma once
#include <QPushButton>

// A push button whose caption wraps onto several lines when the button is
// narrower than the text, as the clear-clauses buttons of the contract
// screens are. The caption itself stays one text.
class WrappedTextButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrappedTextButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
