#!/usr/bin/python3
"""Writes the game's face: the system's regular Japanese face cut down to the
characters the game shows (every character of the given text files, and the
kana, punctuation and ASCII that numbers and names are made of), under a family
name of its own. The glyphs, their hints and the layout tables are kept as they
are, so text looks the same; drawing it maps a file of a few hundred kilobytes
rather than pages all over the 19 MB collection.

Usage: make_game_face.py FONT INDEX FAMILY OUT TEXT_DIR...
The face is written again only when the set of characters changes."""

import hashlib
import pathlib
import sys

from fontTools import subset

TEXT_SUFFIXES = {".tsv", ".json", ".qml", ".cpp", ".h", ".js"}
# Characters any screen may build at run time, whether or not a file names them.
ALWAYS = [
    (0x0020, 0x007E),  # ASCII
    (0x00A0, 0x00FF),  # Latin-1 signs (×, ·, °)
    (0x2010, 0x206F),  # general punctuation (…, ‥, ―)
    (0x2190, 0x21FF),  # arrows
    (0x2200, 0x22FF),  # mathematical operators
    (0x2460, 0x24FF),  # circled numbers
    (0x2500, 0x257F),  # box drawing
    (0x25A0, 0x25FF),  # geometric shapes
    (0x2600, 0x26FF),  # stars, notes, weather
    (0x3000, 0x30FF),  # CJK punctuation, hiragana, katakana
    (0x31F0, 0x31FF),  # small katakana
    (0xFF00, 0xFFEF),  # full-width and half-width forms
]


def characters(text_dirs):
    found = set()
    for first, last in ALWAYS:
        found.update(range(first, last + 1))
    for folder in text_dirs:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.suffix in TEXT_SUFFIXES and path.is_file():
                found.update(ord(c) for c in path.read_text(encoding="utf-8", errors="ignore"))
    return sorted(c for c in found if c >= 0x20)


def rename(font, family):
    postscript = family.replace(" ", "") + "-Regular"
    names = {1: family, 3: postscript, 4: family + " Regular", 6: postscript, 16: family}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
    cff = font["CFF "].cff
    cff.fontNames = [postscript]
    top = cff.topDictIndex[0]
    top.FamilyName = family
    top.FullName = family + " Regular"


def main():
    source, index, family, out = sys.argv[1], int(sys.argv[2]), sys.argv[3], pathlib.Path(sys.argv[4])
    wanted = characters(sys.argv[5:])
    key = hashlib.sha256(f"{source}|{index}|{family}|{wanted}".encode()).hexdigest()
    stamp = out.with_suffix(".chars")
    if out.exists() and stamp.exists() and stamp.read_text() == key:
        out.touch()
        return
    options = subset.Options()
    options.font_number = index
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = False
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=wanted)
    subsetter.subset(font)
    rename(font, family)
    out.parent.mkdir(parents=True, exist_ok=True)
    partial = out.with_suffix(".part")
    subset.save_font(font, str(partial), options)
    partial.replace(out)
    stamp.write_text(key)


if __name__ == "__main__":
    main()
