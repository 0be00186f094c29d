#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <utility>

class QTextDocument;

namespace docx {

// Word's three kinds of header and footer in a section.
enum class HeaderFooterKind { Default, First, Even };

// What a document read from a Word file carries besides its body, which the
// editable view does not own: the template's whole package (carried over into
// a saved .docx), its headers and footers as rich text (for printing, PDF and
// RTF), and the placeholders filled so far (to fill the same ones in the
// package's header and footer parts). It lives as a child object of the body
// document, so it goes where the document goes and dies with it.
class TemplateParts : public QObject {
    Q_OBJECT
public:
    // The parts of `document`, or null for a document not read from a Word file.
    static TemplateParts* Of(const QTextDocument& document);
    // The parts of `document`, made empty if it has none yet.
    static TemplateParts& Ensure(QTextDocument& document);

    // The template file's bytes (a .docx zip), empty when unknown.
    QByteArray package;

    // Header and footer of a kind, or null when the template has none.
    QTextDocument* header(HeaderFooterKind kind) const;
    QTextDocument* footer(HeaderFooterKind kind) const;
    void setHeader(HeaderFooterKind kind, std::unique_ptr<QTextDocument> document);
    void setFooter(HeaderFooterKind kind, std::unique_ptr<QTextDocument> document);

    // Placeholder and replacement of every fill so far, in order.
    QList<std::pair<QString, QString>> fills;

private:
    explicit TemplateParts(QTextDocument& owner);
    std::array<QTextDocument*, 3> m_headers{};
    std::array<QTextDocument*, 3> m_footers{};
};

} // namespace docx
