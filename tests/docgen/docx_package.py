#!/usr/bin/python3
"""Prints, as JSON, what a Word file carries besides its body text, as
python-docx reads it: the last section's page, its headers' and footers'
text and the field instructions in them, the count of numbered paragraphs
and of pictures in the body, and a hash of every part that is not the main
document (pictures, styles, numbering, theme, properties, ...).

The tests compare a saved file with the template it was made from."""
import hashlib
import json
import sys

import docx
from docx.oxml.ns import qn


def text_of(part):
    if part is None:
        return None
    return "\n".join(p.text for p in part.paragraphs)


def instructions(element):
    found = [e.get(qn("w:instr")) for e in element.iter(qn("w:fldSimple"))]
    found += [e.text for e in element.iter(qn("w:instrText"))]
    return sorted((f or "").split()[0] for f in found if f and f.split())


def main(path):
    document = docx.Document(path)
    section = document.sections[-1]
    kinds = {
        "default": (section.header, section.footer),
        "first": (section.first_page_header, section.first_page_footer),
        "even": (section.even_page_header, section.even_page_footer),
    }
    headers, footers, fields = {}, {}, {}
    for kind, (header, footer) in kinds.items():
        if not header.is_linked_to_previous:
            headers[kind] = text_of(header)
            fields["header-" + kind] = instructions(header._element)
        if not footer.is_linked_to_previous:
            footers[kind] = text_of(footer)
            fields["footer-" + kind] = instructions(footer._element)
    body = document.element.body
    parts = {}
    main_part = document.part.partname
    for part in document.part.package.iter_parts():
        if part.partname == main_part:
            continue
        parts[str(part.partname)] = hashlib.sha1(part.blob).hexdigest()
    print(json.dumps({
        "page": [section.page_width, section.page_height, str(section.orientation), section.top_margin,
                 section.right_margin, section.bottom_margin, section.left_margin, section.header_distance,
                 section.footer_distance, section.different_first_page_header_footer],
        "headers": headers,
        "footers": footers,
        "fields": fields,
        "numbered": sum(1 for p in body.iter(qn("w:p")) if p.find(qn("w:pPr") + "/" + qn("w:numPr")) is not None),
        "pictures": sum(1 for _ in body.iter(qn("w:drawing"))),
        "parts": parts,
    }, ensure_ascii=False))


if __name__ == "__main__":
    main(sys.argv[1])
