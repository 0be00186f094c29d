#pragma once
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// The print screen: the composed text over the watermark. "打印" sends the
// window's own image, without buttons, title bar or frame, to the default
// printer as one page; "返回" closes it.
class PrintPreviewForm : public QDialog {
    Q_OBJECT
public:
    explicit PrintPreviewForm(QWidget* parent = nullptr);

    void setContent(const QString& text);
    QString content() const;
    // A warning shown beside the text, never printed (empty: none).
    void setWarning(const QString& text);
    // Prints the window's image (the "打印" button).
    void printPage();

    // For tests and for printing to a file: when set, "打印" writes a PDF to
    // this path instead of using the default printer. Empty restores.
    static void SetOutputFile(const QString& pdfPath);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_content;
    QLabel* m_warning;
    QPushButton* m_print;
    QPushButton* m_return;
};
