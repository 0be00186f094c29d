/*
 * Builds a rich-text document from a Word file's bytes. The theme, styles, numbering and settings
 * are parsed first, because the body reader resolves paragraphs and runs against them. Then the
 * main document is read, the page its section describes is applied, that section's headers and
 * footers are read, and the original bytes are stored so the file can be saved back into its own
 * package. Undo is off while building, and the result starts unmodified.
 */
#include "documents/docx/DocxReader.h"

#include "documents/docx/DocxFormat.h"
#include "documents/docx/DocxPackage.h"
#include "documents/docx/TemplateParts.h"
#include "documents/docx/reader/DocxBodyReader.h"
#include "documents/docx/reader/DocxHeaderFooter.h"
#include "documents/docx/reader/DocxNumbering.h"
#include "documents/docx/reader/DocxSection.h"
#include "documents/docx/reader/DocxStyles.h"

#include <QTextDocument>
#include <QTextOption>

std::unique_ptr<QTextDocument> ReadDocx(const QByteArray& fileContents)
{
    using namespace docx;
    DocxPackage package(fileContents);
    const ThemeFonts theme = ThemeFonts::Parse(package.theme());
    const StyleSheet styles(package.styles(), theme);
    const Numbering numbering(package.numbering());
    const DocumentSettings settings = DocumentSettings::Parse(package.settings());

    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setDocumentMargin(TwipsToPixels(60));
    // A run format asked for with no paragraph or character style gives the style sheet's
    // document-wide defaults.
    document->setDefaultFont(styles.run(QString(), QString()).toFormat().font());
    QTextOption option = document->defaultTextOption();
    option.setTabStopDistance(TwipsToPixels(settings.defaultTabStop));
    document->setDefaultTextOption(option);

    ReadLimits limits;
    PartContext context{styles,    theme, numbering, package, package.mainPartName(), package.mainRelationships(),
                        QString(), limits};
    Section section;
    ReadPart(package.mainDocument(), context, *document, false, &section);
    // This flag comes from settings, not the section, so it is set only after ReadPart has filled
    // section.page.
    section.page.evenAndOddHeaders = settings.evenAndOddHeaders;
    SetPageSetup(*document, section.page);
    ReadHeadersAndFooters(section, context, *document);
    TemplateParts::Ensure(*document).package = fileContents;

    document->setModified(false);
    document->setUndoRedoEnabled(true);
    return document;
}
