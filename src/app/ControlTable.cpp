/*
 * Turns ControlSpec entries into child widgets of a parent. Each spec chooses a widget kind and
 * gives its text, object name and geometry in twips. BuildControl creates and places one widget
 * and returns it so the caller can adjust it. BuildControls builds a whole list and keeps no
 * pointers; the parent owns every widget.
 */
#include "ControlTable.h"

#include "AppStyle.h"
#include "Twips.h"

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

QWidget* BuildControl(QWidget* parent, const ControlSpec& spec)
{
    // A null text or name becomes an empty string. Reading it as UTF-8 lets table literals carry
    // Chinese captions.
    const QString text = QString::fromUtf8(spec.text ? spec.text : "");
    QWidget* w = nullptr;
    switch (spec.kind) {
    case Ctl::Label:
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
        box->setEditable(spec.kind == Ctl::EditList);
        // An editable list with NoInsert keeps typed text out of its item list, so the items stay
        // as the screen set them.
        if (box->isEditable())
            box->setInsertPolicy(QComboBox::NoInsert);
        w = box;
        break;
    }
    case Ctl::Button:
        w = new QPushButton(text, parent);
        break;
    case Ctl::Box: {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::Box);
        // The frame only draws an outline, so clicks pass through it to the controls laid out
        // inside its area.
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
    w->setObjectName(QString::fromUtf8(spec.name ? spec.name : ""));
    // Spec coordinates are twips; TwipsRect turns them into the widget's geometry.
    w->setGeometry(TwipsRect(spec.left, spec.top, spec.width, spec.height));
    return w;
}

void BuildControls(QWidget* parent, std::initializer_list<ControlSpec> specs)
{
    // The returned widgets are dropped here; each is owned by parent.
    for (const ControlSpec& spec : specs)
        BuildControl(parent, spec);
}
