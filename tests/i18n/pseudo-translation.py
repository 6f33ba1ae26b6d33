#!/usr/bin/env python3
"""Makes a pseudo-translation from a Qt Linguist catalogue: every text 40 % longer than the
English, its letters accented and the whole in brackets, so that a window that has no room
for a longer translation shows it cut off, and a text that never went through the
translation stays plain English. The placeholders (%1, %n, %L1), the mnemonics (&),
line breaks and markup stay as they are.

    pseudo-translation.py CATALOGUE.ts OUT.ts
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip("aeiouycnsAEIOUYCNS", "áéíóúýçñšÁÉÍÓÚÝÇÑŠ"))
# What passes unchanged: placeholders, mnemonics, markup, entities.
KEEP = re.compile(r"%L?\d+|%n|&&|&(?=\w)|<[^>]*>|&\w+;")
OPEN, CLOSE, FILL = "\u27e6", "\u27e7", "~"


def lengthen_line(line):
    if not line.strip():
        return line
    parts, at = [], 0
    for m in KEEP.finditer(line):
        parts.append("".join(ACCENTED.get(c, c) for c in line[at:m.start()]))
        parts.append(m.group())
        at = m.end()
    parts.append("".join(ACCENTED.get(c, c) for c in line[at:]))
    body = "".join(parts)
    visible = len(KEEP.sub("x", line))
    extra = max(math.ceil(visible * 0.4) - 2, 1)
    return OPEN + body + FILL * extra + CLOSE


def pseudo(text):
    return "\n".join(lengthen_line(line) for line in text.split("\n"))


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        text = message.find("source").text or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            # English's two forms, singular and plural.
            for form in translation.findall("numerusform"):
                translation.remove(form)
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
