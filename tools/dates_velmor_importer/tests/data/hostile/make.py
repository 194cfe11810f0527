#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the hostile spreadsheets beside this script: small files made to
# cost the converter's machine time or memory, each of one kind. No
# spreadsheet writes them: they are made here, byte for byte the same at
# every run.
import os
import struct
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
ODS = b"application/vnd.oasis.opendocument.spreadsheet"
DOCUMENT = (b'<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
            b'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
            b'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>'
            b'<table:table table:name="F">%s</table:table></office:spreadsheet></office:body>'
            b'</office:document-content>%s')


def row(date, event):
    return (b"<table:table-row><table:table-cell><text:p>%s</text:p></table:table-cell>"
            b"<table:table-cell><text:p>%s</text:p></table:table-cell></table:table-row>" % (date, event))


def container(parts, stored=("mimetype",)):
    path = os.path.join(here, "work.zip")
    with zipfile.ZipFile(path, "w") as z:
        for name, data in parts:
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_STORED if name in stored else zipfile.ZIP_DEFLATED
            z.writestr(info, data, compresslevel=9)
    with open(path, "rb") as f:
        data = f.read()
    os.remove(path)
    return bytearray(data)


def entries(zip_bytes):
    """(central record offset, local header offset, name) of each part."""
    end = len(zip_bytes) - 22
    count, = struct.unpack_from("<H", zip_bytes, end + 10)
    at, = struct.unpack_from("<I", zip_bytes, end + 16)
    for _ in range(count):
        name_len, extra_len, comment_len = struct.unpack_from("<HHH", zip_bytes, at + 28)
        local, = struct.unpack_from("<I", zip_bytes, at + 42)
        yield at, local, bytes(zip_bytes[at + 46:at + 46 + name_len])
        at += 46 + name_len + extra_len + comment_len


def say_size(zip_bytes, part, size, compressed=None):
    """Makes both records of `part` say `size` bytes (and `compressed`)."""
    for central, local, name in entries(zip_bytes):
        if name == part:
            struct.pack_into("<I", zip_bytes, central + 24, size)
            struct.pack_into("<I", zip_bytes, local + 22, size)
            if compressed is not None:
                struct.pack_into("<I", zip_bytes, central + 20, compressed)
                struct.pack_into("<I", zip_bytes, local + 18, compressed)
    return zip_bytes


def write(name, data):
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)


# A cell's spaces repeated two thousand million times.
write("spaces.ods", container([("mimetype", ODS), ("content.xml", DOCUMENT % (
    row(b'1515<text:s text:c="2000000000"/>', b"Marignan"), b""))]))

# A row within 100,000 nested groups of rows.
depth = 100000
write("nested-groups.ods", container([("mimetype", ODS), ("content.xml", DOCUMENT % (
    b"<table:table-row-group>" * depth + row(b"1515", b"Marignan") + b"</table:table-row-group>" * depth, b""))]))

# A workbook whose styles give one number format a megabyte long, then
# 200,000 cell styles that name it; the last style, a date format, is that of
# cell A3.
styles = (b'<styleSheet><numFmts><numFmt numFmtId="164" formatCode="' + b"0" * (1 << 20) + b'"/>'
          b'<numFmt numFmtId="165" formatCode="dd/mm/yyyy"/></numFmts><cellXfs>'
          + b'<xf numFmtId="164"/>' * 199999 + b'<xf numFmtId="165"/></cellXfs></styleSheet>')
sheet = (b'<worksheet><sheetData><row r="1"><c t="inlineStr"><is><t>Date</t></is></c>'
         b'<c t="inlineStr"><is><t>Evenement</t></is></c></row>'
         b'<row r="2"><c s="199998"><v>1515</v></c><c t="inlineStr"><is><t>Marignan</t></is></c></row>'
         b'<row r="3"><c s="199999"><v>2</v></c><c t="inlineStr"><is><t>Bastille</t></is></c></row>'
         b'</sheetData></worksheet>')
write("styles.xlsx", container([
    ("xl/workbook.xml", b'<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
                        b'<sheets><sheet name="F" r:id="rId1"/></sheets></workbook>'),
    ("xl/_rels/workbook.xml.rels",
     b'<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>'),
    ("xl/styles.xml", styles), ("xl/worksheets/sheet1.xml", sheet)]))

# A content.xml of 70 MB whose records say 1 KB, then the records of a small
# decoy: an end record cut short, in the last 20 bytes, points at them, so
# that a reader that looks for the last end record's signature checks the
# decoy, and one that reads only whole records inflates the 70 MB.
real = say_size(container([("mimetype", ODS), ("content.xml", DOCUMENT % (row(b"1515", b"Marignan"),
                                                                           b" " * (70 << 20)))]), b"content.xml", 1024)
decoy = container([("mimetype", ODS), ("content.xml", DOCUMENT % (row(b"1789", b"Leurre"), b""))])
base = len(real)
for central, local, name in entries(decoy):
    struct.pack_into("<I", decoy, central + 42, local + base)
struct.pack_into("<I", decoy, len(decoy) - 22 + 16, struct.unpack_from("<I", decoy, len(decoy) - 6)[0] + base)
write("decoy.ods", bytes(real + decoy[:-2]))

# 9 MB once inflated, as its records say; then 2 MB whose records say 1 KB.
spaces = DOCUMENT % (row(b"1515", b"Marignan"), b" " * (9 << 20))
write("large-part.ods", container([("mimetype", ODS), ("content.xml", spaces)]))
write("size-understated.ods", say_size(container([("mimetype", ODS), ("content.xml", spaces[:2 << 20])]),
                                       b"content.xml", 1024))

# A part stored as it is, whose records say 10 bytes fewer than it has.
content = DOCUMENT % (row(b"1515", b"Marignan"), b"")
write("stored-short.ods", say_size(container([("mimetype", ODS), ("content.xml", content)],
                                             stored=("mimetype", "content.xml")),
                                   b"content.xml", len(content) - 10, len(content) - 10))
