#pragma once
// Drives a letter or contract input screen to its result screen and back, the
// way a lawyer does: press "生成", look at the document, press "返回".
#include "documents/FileDialog.h"
#include "support/ScreenDriver.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

namespace driver {

// Types into a rich-text block at its cursor, key by key, as a user would.
inline void TypeInBlock(QTextEdit* block, const QString& text)
{
    block->setFocus();
    TypeKeys(block, text);
}

// Answers the next modal window with `answer`; when that is the question
// about fields left empty, answers it "仍要生成" first (a test that leaves
// fields empty on purpose wants the document all the same).
inline void OnResultScreen(std::function<void(QWidget*)> answer)
{
    OnNextModal([answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && box->text().startsWith(QStringLiteral("以下栏目尚未填写"))) {
            OnResultScreen(answer);
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("仍要生成"))
                    button->click();
            return;
        }
        answer(modal);
    });
}

// Presses "生成" on `form` and returns a copy of the document the result
// screen shows, then closes that screen with its "返回" button. Null when no
// result screen opened.
inline std::unique_ptr<QTextDocument> Generate(QWidget* form)
{
    std::unique_ptr<QTextDocument> shown;
    OnResultScreen([&shown](QWidget* result) {
        if (auto* view = result->findChild<QTextEdit*>(QStringLiteral("模板")))
            shown.reset(view->document()->clone());
        Click(result, QStringLiteral("返回按钮"));
    });
    Click(form, QStringLiteral("生成按钮"));
    Settle();
    return shown;
}

inline QString GenerateText(QWidget* form)
{
    const std::unique_ptr<QTextDocument> shown = Generate(form);
    return shown ? shown->toPlainText() : QStringLiteral("<no result screen>");
}

// Presses "生成", saves the result screen's document under `path` with its
// "另存为" (the file dialog answered with that name), closes the result screen.
inline void GenerateAndSave(QWidget* form, const QString& path)
{
    OnResultScreen([path](QWidget* result) {
        SetNextFileName(path);
        Click(result, QStringLiteral("另存为按钮"));
        Click(result, QStringLiteral("返回按钮"));
    });
    Click(form, QStringLiteral("生成按钮"));
    Settle();
}

// One paragraph of a saved Word file as python-docx reads it: its text and
// the texts of its bold runs. Table cells count as paragraphs, in order.
struct SavedParagraph {
    QString text;
    QStringList bold;
};

// Reads a saved .docx with python-docx, a reader that shares nothing with the
// program. `error` tells why nothing could be read.
inline QList<SavedParagraph> ReadWithPythonDocx(const QString& path, QString& error)
{
    static const char* script = R"(
import json, sys
from docx import Document
from docx.text.paragraph import Paragraph
document = Document(sys.argv[1])
out = []
for element in document.element.body.iter('{http://schemas.openxmlformats.org/wordprocessingml/2006/main}p'):
    paragraph = Paragraph(element, document._body)
    out.append({'text': paragraph.text, 'bold': [r.text for r in paragraph.runs if r.bold and r.text]})
sys.stdout.write(json.dumps(out))
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        error = QStringLiteral("python3-docx could not read %1: %2")
                    .arg(path, QString::fromUtf8(python.readAllStandardError()));
        return {};
    }
    QList<SavedParagraph> paragraphs;
    for (const QJsonValue& value : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        SavedParagraph paragraph{value[QStringLiteral("text")].toString(), {}};
        for (const QJsonValue& bold : value[QStringLiteral("bold")].toArray())
            paragraph.bold << bold.toString();
        paragraphs << paragraph;
    }
    return paragraphs;
}

inline QString JoinedText(const QList<SavedParagraph>& paragraphs)
{
    QStringList lines;
    for (const SavedParagraph& paragraph : paragraphs)
        lines << paragraph.text;
    return lines.join(u'\n');
}

// The placeholders still standing in a text.
inline QStringList PlaceholdersLeft(const QString& text)
{
    QStringList left;
    static const QRegularExpression placeholder(QStringLiteral("\\{[^{}]*\\}"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        left << match.captured();
    return left;
}

} // namespace driver
