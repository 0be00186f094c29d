#!/usr/bin/python3
"""Prints the paragraphs of a Word file as python-docx reads them, as JSON:
body paragraphs and the paragraphs of each table cell (row by row, a merged
cell once), in document order. With --runs, each paragraph's runs too, as
[text, bold, italic, underline, size in points, East Asian face].

The tests compare the program's own reading and writing with this
independent reader."""
import json
import sys

import docx
from docx.oxml.ns import qn
from docx.table import Table
from docx.text.paragraph import Paragraph


def blocks(parent, element):
    for child in element.iterchildren():
        if child.tag == qn("w:p"):
            yield Paragraph(child, parent)
        elif child.tag == qn("w:tbl"):
            table = Table(child, parent)
            seen = []  # the cell elements themselves: kept alive, compared by identity
            for row in table.rows:
                for cell in row.cells:
                    if any(cell._tc is tc for tc in seen):
                        continue
                    seen.append(cell._tc)
                    yield from blocks(cell, cell._tc)
        elif child.tag == qn("w:sdt"):
            content = child.find(qn("w:sdtContent"))
            if content is not None:
                yield from blocks(parent, content)


def east_asian_face(run):
    fonts = run._element.rPr.rFonts if run._element.rPr is not None else None
    return fonts.get(qn("w:eastAsia")) if fonts is not None else None


def main():
    document = docx.Document(sys.argv[1])
    with_runs = "--runs" in sys.argv
    out = []
    for paragraph in blocks(document, document.element.body):
        if with_runs:
            out.append([paragraph.text, [[r.text, r.bold, r.italic, r.underline,
                                          r.font.size.pt if r.font.size else None, east_asian_face(r)]
                                         for r in paragraph.runs]])
        else:
            out.append(paragraph.text)
    json.dump(out, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
