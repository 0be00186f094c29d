#!/usr/bin/python3
"""Prints, as JSON, the numbered paragraphs and the pictures of a Word file's
body as python-docx and the package's XML state them: for each numbered
paragraph its text, its level, and the number format, level text and start
that its numbering gives that level; for each picture the part it shows,
that part's content type and the size the picture is drawn at (EMU).

The tests check lists made and pictures pasted in the view with it."""
import json
import sys

import docx
from docx.oxml.ns import qn


def value(element, tag):
    found = element.find(qn(tag))
    return None if found is None else found.get(qn("w:val"))


def numbered_paragraphs(document):
    body = document.element.body
    if not any(True for _ in body.iter(qn("w:numPr"))):
        return []
    numbering = document.part.numbering_part.element
    abstract_of = {num.get(qn("w:numId")): value(num, "w:abstractNumId") for num in numbering.findall(qn("w:num"))}
    abstracts = {a.get(qn("w:abstractNumId")): a for a in numbering.findall(qn("w:abstractNum"))}
    out = []
    for paragraph in body.iter(qn("w:p")):
        properties = paragraph.find(qn("w:pPr") + "/" + qn("w:numPr"))
        if properties is None:
            continue
        num_id, level = value(properties, "w:numId"), value(properties, "w:ilvl") or "0"
        abstract = abstracts[abstract_of[num_id]]
        lvl = [l for l in abstract.findall(qn("w:lvl")) if l.get(qn("w:ilvl")) == level][0]
        out.append({
            "text": "".join(t.text or "" for t in paragraph.iter(qn("w:t"))),
            "level": int(level),
            "format": value(lvl, "w:numFmt"),
            "levelText": value(lvl, "w:lvlText"),
            "start": int(value(lvl, "w:start") or 1),
        })
    return out


def pictures(document):
    out = []
    for blip in document.element.body.iter(qn("a:blip")):
        part = document.part.related_parts[blip.get(qn("r:embed"))]
        extent = next(blip.iterancestors(qn("wp:inline"), qn("wp:anchor"))).find(qn("wp:extent"))
        out.append({
            "part": str(part.partname),
            "type": part.content_type,
            "cx": int(extent.get("cx")),
            "cy": int(extent.get("cy")),
        })
    return out


def main(path):
    document = docx.Document(path)
    print(json.dumps({"numbered": numbered_paragraphs(document), "pictures": pictures(document)}, ensure_ascii=False))


if __name__ == "__main__":
    main(sys.argv[1])
