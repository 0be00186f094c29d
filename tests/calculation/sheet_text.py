#!/usr/bin/python3
"""Prints what python-docx reads in a calculation sheet, as JSON: the
header's and footer's paragraphs, the body's paragraphs in order (a table's
cells row by row, each cell's paragraphs joined) and the body's tables as
rows of cell texts."""
import json
import sys

import docx
from docx.oxml.ns import qn
from docx.table import Table
from docx.text.paragraph import Paragraph

document = docx.Document(sys.argv[1])
section = document.sections[0]
body, tables = [], []
for child in document.element.body.iterchildren():
    if child.tag == qn("w:p"):
        body.append(Paragraph(child, document).text)
    elif child.tag == qn("w:tbl"):
        rows = [[cell.text for cell in row.cells] for row in Table(child, document).rows]
        tables.append(rows)
        body.extend(text for row in rows for text in row)
print(json.dumps({
    "header": [p.text for p in section.header.paragraphs],
    "footer": [p.text for p in section.footer.paragraphs],
    "body": body,
    "tables": tables,
}, ensure_ascii=False))
