// What a lawyer adds to a generated letter reaches every saved file: a
// picture pasted from outside Word (a screenshot, a scanned signature) and a
// list made in the view, saved as .docx, .doc and .pdf through the result
// screen's "另存为", read back by python-docx and by LibreOffice.
#include "docgen/DocgenTestSupport.h"
#include "docgen/GeneratorDriver.h"
#include "docgen/OutputTestSupport.h"
#include "common/ShowMessage.h"
#include "docgen/DocumentView.h"
#include "documents/docx/DocxFormat.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QMimeData>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

using namespace driver;
using namespace support;

namespace {
// Every field of the letter filled, so that "生成" has nothing to ask about;
// the course of events gets one line in its first paragraph.
void FillEveryField(QWidget* form)
{
    for (QLineEdit* edit : form->findChildren<QLineEdit*>())
        if (!edit->objectName().isEmpty() && edit->isEnabled() && !edit->isReadOnly() && edit->text().isEmpty())
            edit->setText(QStringLiteral("测试内容"));
    if (auto* block = form->findChild<QTextEdit*>(QStringLiteral("OLE1")))
        QTextCursor(block->document()).insertText(QStringLiteral("对方至今未付款。"));
}

const QString kFirstItem = QStringLiteral("对方于2011年10月1日收货");
const QString kSecondItem = QStringLiteral("对方至今未付款");
const QStringList kFormats = {QStringLiteral("docx"), QStringLiteral("doc"), QStringLiteral("pdf")};

// Pastes a picture as a screenshot tool leaves it on the clipboard: the
// image, and its file under its own type.
// With `type` "text/uri-list", as a file manager leaves a copied picture
// file: its address and path, no image.
void PastePicture(QTextEdit* view, const QByteArray& bytes, const char* type)
{
    static QTemporaryDir files;
    auto* mime = new QMimeData;
    if (QByteArray(type) == "text/uri-list") {
        const QString path = files.filePath(QStringLiteral("聊天记录截图.jpg"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        mime->setUrls({QUrl::fromLocalFile(path)});
        mime->setText(path);
    } else {
        mime->setImageData(QImage::fromData(bytes));
        mime->setData(QString::fromLatin1(type), bytes);
    }
    QApplication::clipboard()->setMimeData(mime);
    view->paste();
}

// Two new paragraphs at the end of the letter, made a list in the view.
void MakeList(QTextEdit* view, QTextListFormat::Style style)
{
    QTextCursor cursor = view->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText(kFirstItem);
    cursor.createList(style);
    cursor.insertBlock();
    cursor.insertText(kSecondItem);
    view->setTextCursor(cursor);
}

// The breach letter generated, the picture pasted after the greeting's
// paragraph, the list made, and the letter saved in every format in `folder`.
void GenerateEditAndSave(const QByteArray& picture, const char* type, QTextListFormat::Style style,
                         const QString& folder)
{
    const auto form = OpenScreen(QStringLiteral("BreachLetterForm"));
    FillEveryField(form.get());
    QVERIFY(form);
    Type(form.get(), QStringLiteral("致函方"), QStringLiteral("北京甲乙商贸有限公司"));
    Type(form.get(), QStringLiteral("委托方"), QStringLiteral("北京丙丁科技有限公司"));
    Type(form.get(), QStringLiteral("律师姓名"), QStringLiteral("王明"));
    bool edited = false;
    OnNextModal([&](QWidget* result) {
        auto* view = result->findChild<QTextEdit*>(QStringLiteral("模板"));
        if (!view)
            return;
        QTextCursor start = view->textCursor();
        start.movePosition(QTextCursor::Start);
        start.movePosition(QTextCursor::NextBlock);
        view->setTextCursor(start);
        PastePicture(view, picture, type);
        MakeList(view, style);
        edited = view->document()->toPlainText().contains(QChar::ObjectReplacementCharacter);
        for (const QString& suffix : kFormats) {
            SetNextFileName(QDir(folder).filePath(QStringLiteral("律师函.") + suffix));
            Click(result, QStringLiteral("另存为按钮"));
        }
        Click(result, QStringLiteral("返回按钮"));
    });
    Click(form.get(), QStringLiteral("生成按钮"));
    Settle();
    QVERIFY2(edited, "the picture was not pasted into the view");
}

int PicturesIn(const QString& pdf)
{
    int pictures = 0;
    for (int page = 1; page <= outputs::PageCount(pdf); ++page)
        pictures += outputs::PicturesOnPage(pdf, page);
    return pictures;
}

// What a reader must show of the list: each item after its number, or as
// many bullets as items (a reader may place a bullet's glyph apart from the
// line's text); the picture drawn. The program's own PDF paints bullets as
// shapes, with no text to find.
void CheckRendering(const QString& pdf, const QStringList& markers, bool ownPdf = false)
{
    const auto text = PdfText(pdf);
    QVERIFY2(text, "pdftotext is not installed");
    const QString squeezed = Squeezed(*text);
    const QString where = pdf + QLatin1Char('\n') + *text;
    const bool bullets = markers[0] == markers[1];
    for (int i = 0; i < 2; ++i) {
        const QString item = i == 0 ? kFirstItem : kSecondItem;
        const QString expected = bullets ? item : markers[i] + item;
        QVERIFY2(squeezed.contains(Squeezed(expected)), qPrintable(where));
    }
    if (bullets && !ownPdf)
        QVERIFY2(squeezed.count(markers[0]) >= 2, qPrintable(where));
    QVERIFY2(PicturesIn(pdf) >= 1, qPrintable(pdf));
}
} // namespace

class SavedAdditionsTest : public QObject {
    Q_OBJECT

private slots:
    void pastedPictureAndListReachEveryFormat_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("mediaType");
        QTest::addColumn<QString>("numberFormat");
        QTest::addColumn<QStringList>("markers");
        QTest::newRow("PNG, numbered") << outputs::PictureBytes(Qt::green) << QByteArray("image/png")
                                       << int(QTextListFormat::ListDecimal) << QStringLiteral("image/png")
                                       << QStringLiteral("decimal") << QStringList{"1.", "2."};
        QTest::newRow("JPEG file, numbered") << outputs::PictureBytes(Qt::cyan, "JPEG") << QByteArray("text/uri-list")
                                             << int(QTextListFormat::ListDecimal) << QStringLiteral("image/jpeg")
                                             << QStringLiteral("decimal") << QStringList{"1.", "2."};
        QTest::newRow("JPEG, bulleted") << outputs::PictureBytes(Qt::yellow, "JPEG") << QByteArray("image/jpeg")
                                        << int(QTextListFormat::ListDisc) << QStringLiteral("image/jpeg")
                                        << QStringLiteral("bullet") << QStringList{"\u2022", "\u2022"};
    }
    void pastedPictureAndListReachEveryFormat()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QByteArray, type);
        QFETCH(int, style);
        QFETCH(QString, mediaType);
        QFETCH(QString, numberFormat);
        QFETCH(QStringList, markers);
        MessageCapture messages;
        QTemporaryDir folder;
        GenerateEditAndSave(picture, type.constData(), QTextListFormat::Style(style), folder.path());
        // Nothing of this letter is beyond any format: saved without a word.
        QCOMPARE(messages.messages(), QStringList());
        const QString docx = folder.filePath(QStringLiteral("律师函.docx"));
        const QString doc = folder.filePath(QStringLiteral("律师函.doc"));
        const QString pdf = folder.filePath(QStringLiteral("律师函.pdf"));
        for (const QString& path : {docx, doc, pdf})
            QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));

        // The .docx: the picture's own file, drawn at its shown size; the
        // two items numbered by a definition of the list's kind.
        if (!HasPythonDocx())
            QSKIP("python3-docx is not installed");
        const QJsonObject saved = PythonListsAndPictures(docx);
        const QJsonArray pictures = saved.value(QStringLiteral("pictures")).toArray();
        QCOMPARE(pictures.size(), 1);
        const QJsonObject drawn = pictures.first().toObject();
        QCOMPARE(drawn.value(QStringLiteral("type")).toString(), mediaType);
        QCOMPARE(drawn.value(QStringLiteral("cx")).toInteger(), docx::PixelsToTwips(120) * 635);
        QCOMPARE(drawn.value(QStringLiteral("cy")).toInteger(), docx::PixelsToTwips(60) * 635);
        QStringList items;
        for (const QJsonValue& paragraph : saved.value(QStringLiteral("numbered")).toArray()) {
            const QJsonObject item = paragraph.toObject();
            if (!item.value(QStringLiteral("text")).toString().startsWith(QStringLiteral("对方")))
                continue; // the template's own numbered paragraphs
            items << item.value(QStringLiteral("text")).toString();
            QCOMPARE(item.value(QStringLiteral("format")).toString(), numberFormat);
            QCOMPARE(item.value(QStringLiteral("level")).toInt(), 0);
            QCOMPARE(item.value(QStringLiteral("start")).toInt(), 1);
        }
        QCOMPARE(items, (QStringList{kFirstItem, kSecondItem}));

        // The program's own PDF shows both as the view does.
        CheckRendering(pdf, markers, true);
        // LibreOffice shows the picture and the numbers in both Word files.
        if (outputs::Tool(QStringLiteral("soffice")).isEmpty())
            QSKIP("LibreOffice is not installed");
        for (const QString& path : {docx, doc}) {
            const QString own = folder.filePath(QFileInfo(path).suffix());
            QDir().mkpath(own);
            CheckRendering(outputs::LibreOfficePdf(path, own), markers);
        }
    }

    // Levels as a lawyer makes them: a numbered list from the view's menu,
    // Tab at an item's start for the level below, Shift+Tab back up; Word
    // and LibreOffice number them as the view does.
    void listLevelsMadeInTheViewReachWord()
    {
        QTemporaryDir folder;
        const QString docx = folder.filePath(QStringLiteral("层级.docx"));
        const QString doc = folder.filePath(QStringLiteral("层级.doc"));
        const auto form = OpenScreen(QStringLiteral("BreachLetterForm"));
    FillEveryField(form.get());
        QStringList shown;
        OnNextModal([&](QWidget* result) {
            auto* view = qobject_cast<DocumentView*>(result->findChild<QTextEdit*>(QStringLiteral("模板")));
            if (!view)
                return;
            QTextCursor cursor = view->textCursor();
            cursor.movePosition(QTextCursor::End);
            const int start = cursor.position();
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
            cursor.insertText(QStringLiteral("甲项\n乙项\n丙项\n丁项"));
            cursor.setPosition(start + 1, QTextCursor::KeepAnchor);
            view->setTextCursor(cursor);
            view->setListKind(DocumentView::ListKind::Numbered);
            for (const QString& item : {QStringLiteral("乙项"), QStringLiteral("丙项"), QStringLiteral("丁项")}) {
                QTextCursor at = view->document()->find(item);
                at.movePosition(QTextCursor::StartOfBlock);
                view->setTextCursor(at);
                QTest::keyClick(view, Qt::Key_Tab);
                if (item == QStringLiteral("丁项"))
                    QTest::keyClick(view, Qt::Key_Tab, Qt::ShiftModifier);
            }
            for (const QString& item :
                 {QStringLiteral("甲项"), QStringLiteral("乙项"), QStringLiteral("丙项"), QStringLiteral("丁项")}) {
                const QTextBlock block = view->document()->find(item).block();
                shown << (block.textList() ? block.textList()->itemText(block) : QString()) + item;
                QCOMPARE(block.blockFormat().indent(), 0); // only the list's level indents the item
            }
            for (const QString& path : {docx, doc}) {
                SetNextFileName(path);
                Click(result, QStringLiteral("另存为按钮"));
            }
            Click(result, QStringLiteral("返回按钮"));
        });
        Click(form.get(), QStringLiteral("生成按钮"));
        Settle();
        const QStringList expected = {QStringLiteral("1.甲项"), QStringLiteral("a.乙项"), QStringLiteral("b.丙项"),
                                      QStringLiteral("2.丁项")};
        QCOMPARE(shown, expected);
        if (!HasPythonDocx())
            QSKIP("python3-docx is not installed");
        QStringList levels;
        for (const QJsonValue& value : PythonListsAndPictures(docx).value(QStringLiteral("numbered")).toArray()) {
            const QJsonObject item = value.toObject();
            if (item.value(QStringLiteral("text")).toString().endsWith(QStringLiteral("项")))
                levels << QStringLiteral("%1 %2")
                              .arg(item.value(QStringLiteral("level")).toInt())
                              .arg(item.value(QStringLiteral("format")).toString());
        }
        QCOMPARE(levels, (QStringList{"0 decimal", "1 lowerLetter", "1 lowerLetter", "0 decimal"}));
        if (outputs::Tool(QStringLiteral("soffice")).isEmpty())
            QSKIP("LibreOffice is not installed");
        for (const QString& path : {docx, doc}) {
            const QString own = folder.filePath(QFileInfo(path).suffix());
            QDir().mkpath(own);
            const QString text = Squeezed(PdfText(outputs::LibreOfficePdf(path, own)).value_or(QString()));
            for (const QString& item : expected)
                QVERIFY2(text.contains(item), qPrintable(path + QLatin1Char(' ') + item + QLatin1Char('\n') + text));
        }
    }

    // A table put inside a table cell cannot be a .doc's table: the lawyer
    // hears so before anything is written, and may keep the old file.
    void unsavableContentIsNamedBeforeWriting()
    {
        MessageCapture messages;
        messages.answerNext(QStringLiteral("不保存"));
        QTemporaryDir folder;
        const QString declined = folder.filePath(QStringLiteral("不存.doc"));
        const QString kept = folder.filePath(QStringLiteral("仍存.doc"));
        const QString docx = folder.filePath(QStringLiteral("律师函.docx"));
        const auto form = OpenScreen(QStringLiteral("BreachLetterForm"));
    FillEveryField(form.get());
        OnNextModal([&](QWidget* result) {
            auto* view = result->findChild<QTextEdit*>(QStringLiteral("模板"));
            QTextCursor cursor = view->textCursor();
            cursor.movePosition(QTextCursor::End);
            cursor.insertHtml(QStringLiteral("<table border=1><tr><td><table border=1><tr><td>附表</td></tr>"
                                             "</table></td></tr></table>"));
            for (const QString& path : {declined, kept, docx}) {
                SetNextFileName(path);
                Click(result, QStringLiteral("另存为按钮"));
            }
            Click(result, QStringLiteral("返回按钮"));
        });
        Click(form.get(), QStringLiteral("生成按钮"));
        Settle();
        const QString named = QStringLiteral("以下内容无法保存为.doc格式：表格中的表格（只能存其中的文字）。");
        QCOMPARE(messages.messages(), (QStringList{named, named})); // the .docx holds it: no question
        QVERIFY(!QFileInfo::exists(declined));
        QVERIFY(QFileInfo(kept).size() > 0);
        QVERIFY(QFileInfo(docx).size() > 0);
    }
};

QTEST_MAIN(SavedAdditionsTest)
#include "tst_saved_additions.moc"
