/*
 * Creates widgets from ControlSpec rows. Each row's kind picks the widget, its text becomes the
 * caption and its name the object name. TwipsRect converts its left, top, width and height into a
 * fixed geometry inside the parent. BuildControls does this for a whole list and keeps no
 * pointers; the widgets live on as children of the parent.
 */
#include "frame/ControlTable.h"

#include "frame/AppStyle.h"
#include "frame/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {
QLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(align);
    return label;
}
} // namespace

QWidget* BuildControl(QWidget* parent, const ControlSpec& row)
{
    // A null text or name is taken as empty.
    const QString text = QString::fromUtf8(row.text ? row.text : "");
    QWidget* w = nullptr;
    switch (row.kind) {
    case Ctl::Label:
        // Labels use the default Song size, titles 12 point bold, and headings 10.8 point bold.
        w = makeLabel(parent, text, SongFont(), Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case Ctl::Title:
        w = makeLabel(parent, text, SongFont(12, true), Qt::AlignCenter);
        break;
    case Ctl::Heading:
        w = makeLabel(parent, text, SongFont(10.8, true), Qt::AlignCenter);
        break;
    case Ctl::Field:
        w = new QLineEdit(text, parent);
        break;
    case Ctl::List:
    case Ctl::EditList: {
        auto* box = new QComboBox(parent);
        // Only EditList is editable, and an entry typed into it is not added to its items.
        box->setEditable(row.kind == Ctl::EditList);
        if (box->isEditable()) {
            box->setInsertPolicy(QComboBox::NoInsert);
            // What the user types counts as typed: no completion to an item
            // ("3" must not become "30", "2010" not "2010年").
            box->setCompleter(nullptr);
        }
        w = box;
        break;
    }
    case Ctl::Button:
        w = new QPushButton(text, parent);
        break;
    case Ctl::Box: {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::Box);
        // Clicks pass through the frame to whatever lies beneath it.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        w = frame;
        break;
    }
    case Ctl::Line: {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::HLine);
        w = frame;
        break;
    }
    case Ctl::RichText: {
        auto* edit = new QTextEdit(parent);
        edit->setAcceptRichText(true);
        w = edit;
        break;
    }
    }
    w->setObjectName(QString::fromUtf8(row.name ? row.name : ""));
    w->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
    return w;
}

void BuildControls(QWidget* parent, std::initializer_list<ControlSpec> rows)
{
    for (const ControlSpec& row : rows)
        BuildControl(parent, row);
}
