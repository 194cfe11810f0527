#!/usr/bin/env python3
"""Builds dates_velmor/dates_velmor.txt from dates.tsv.

Usage: generate.py [SOURCE.tsv [OUTPUT.txt]]
Refuses the source (exit status 1, one message per fault) rather than
writing a file the quiz would misread.
"""
import re
import struct
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
DEFAULT_SOURCE = HERE / "dates.tsv"
DEFAULT_OUTPUT = HERE.parent.parent / "dates_velmor" / "dates_velmor.txt"
FONT = Path("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf")

TITLE = "Dates_Velmor — dates de l'histoire de France et du monde"
NOTE = ("Format : une date par ligne, puis après la ligne de séparation chaque "
        "événement précédé du code de sa date (octet - 33 = rang de la date) ; "
        "années av. J.-C. en négatif : -52 = 52 av. J.-C.")
SEPARATOR = "---- Evénements"
ENCODING = "cp1252"
FIRST_CODE = 33
MAX_DATES = 256 - FIRST_CODE
FONT_PX = 16
MAX_DATE_PX = 75.0
MAX_EVENT_CHARS = 80
YEAR = re.compile(r"-?[1-9][0-9]*")


class SourceError(Exception):
    pass


def advance_widths(font_path):
    """Maps each BMP code point to its advance width in font units.

    Reads only 'head', 'hhea', 'hmtx' and the Windows Unicode 'cmap'
    (format 4), which is all a sum of advances needs.
    """
    data = font_path.read_bytes()
    num_tables = struct.unpack_from(">H", data, 4)[0]
    tables = {}
    for i in range(num_tables):
        tag, _, offset, _ = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        tables[tag.decode("ascii")] = offset
    units_per_em = struct.unpack_from(">H", data, tables["head"] + 18)[0]
    num_metrics = struct.unpack_from(">H", data, tables["hhea"] + 34)[0]
    hmtx = tables["hmtx"]
    metrics = [struct.unpack_from(">H", data, hmtx + 4 * i)[0] for i in range(num_metrics)]

    cmap = tables["cmap"]
    subtable = None
    for i in range(struct.unpack_from(">H", data, cmap + 2)[0]):
        platform, encoding, offset = struct.unpack_from(">HHI", data, cmap + 4 + 8 * i)
        if (platform, encoding) == (3, 1):
            subtable = cmap + offset
    if subtable is None or struct.unpack_from(">H", data, subtable)[0] != 4:
        raise SourceError(f"{font_path}: no Unicode BMP cmap")
    seg_count = struct.unpack_from(">H", data, subtable + 6)[0] // 2
    ends = subtable + 14
    starts = ends + 2 * seg_count + 2
    deltas = starts + 2 * seg_count
    range_offsets = deltas + 2 * seg_count

    widths = {}
    for s in range(seg_count):
        end, start = (struct.unpack_from(">H", data, t + 2 * s)[0] for t in (ends, starts))
        delta = struct.unpack_from(">h", data, deltas + 2 * s)[0]
        range_offset = struct.unpack_from(">H", data, range_offsets + 2 * s)[0]
        for code in range(start, min(end, 0xFFFE) + 1):
            if range_offset == 0:
                glyph = (code + delta) & 0xFFFF
            else:
                where = range_offsets + 2 * s + range_offset + 2 * (code - start)
                glyph = struct.unpack_from(">H", data, where)[0]
                glyph = (glyph + delta) & 0xFFFF if glyph else 0
            if glyph:
                widths[code] = metrics[min(glyph, num_metrics - 1)]
    return widths, units_per_em


def text_px(text, widths, units_per_em):
    return sum(widths.get(ord(c), 0) for c in text) * FONT_PX / units_per_em


def check_text(text, where):
    if text != text.strip() or not text:
        raise SourceError(f"{where}: empty text or stray spaces around {text!r}")
    if any(c < " " or c == "\x7f" for c in text):
        raise SourceError(f"{where}: control character in {text!r}")
    try:
        text.encode(ENCODING)
    except UnicodeEncodeError as e:
        raise SourceError(f"{where}: {text[e.start]!r} is not in Windows-1252") from None


def read_source(path):
    """Returns [(date, [events])] in source order; '#' lines are comments."""
    dates, events_seen = [], {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        where = f"{path.name}:{number}"
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 2:
            raise SourceError(f"{where}: expected 'date<TAB>event'")
        date, event = fields
        check_text(date, where)
        check_text(event, where)
        if not YEAR.fullmatch(date):
            raise SourceError(f"{where}: date {date!r} is not a year such as 1789 or -52")
        if len(event) > MAX_EVENT_CHARS:
            raise SourceError(f"{where}: event longer than {MAX_EVENT_CHARS} characters")
        key = event.casefold()
        if key in events_seen:
            raise SourceError(f"{where}: event already given on line {events_seen[key]}")
        events_seen[key] = number
        if dates and dates[-1][0] == date:
            dates[-1][1].append(event)
            continue
        # Strictly increasing years also rules out a date given twice.
        if dates and int(date) <= int(dates[-1][0]):
            raise SourceError(f"{where}: {date} does not come after {dates[-1][0]}")
        dates.append((date, [event]))
    if not dates:
        raise SourceError(f"{path.name}: no events")
    if len(dates) > MAX_DATES:
        raise SourceError(f"{path.name}: {len(dates)} dates, at most {MAX_DATES} have a code")
    return dates


def check_widths(dates, widths, units_per_em):
    for date, _ in dates:
        px = text_px(date, widths, units_per_em)
        if px > MAX_DATE_PX:
            raise SourceError(f"date {date!r} is {px:.1f} px wide, at most {MAX_DATE_PX}")


def render(dates):
    # Codes are written as raw bytes: some fall on bytes Windows-1252 leaves
    # undefined, which a codec would refuse although the quiz reads bytes.
    lines = [s.encode(ENCODING) for s in (TITLE, NOTE)]
    lines += [date.encode(ENCODING) for date, _ in dates]
    lines.append(SEPARATOR.encode(ENCODING))
    for index, (_, events) in enumerate(dates):
        code = bytes([FIRST_CODE + index])
        lines += [code + event.encode(ENCODING) for event in events]
    return b"".join(line + b"\r\n" for line in lines)


def parse(blob):
    """Reads the file back the way the quiz does, byte by byte."""
    if not blob.endswith(b"\r\n"):
        raise SourceError("output lacks its final line end")
    lines = blob[:-2].split(b"\r\n")
    if any(b"\r" in line or b"\n" in line for line in lines):
        raise SourceError("output has a bare CR or LF")
    separator = lines.index(SEPARATOR.encode(ENCODING))
    dates = [line.decode(ENCODING) for line in lines[2:separator]]
    events = [[] for _ in dates]
    for line in lines[separator + 1:]:
        if len(line) < 2 or not 0 <= line[0] - FIRST_CODE < len(dates):
            raise SourceError(f"output event line {line!r} is malformed")
        events[line[0] - FIRST_CODE].append(line[1:].decode(ENCODING))
    return list(zip(dates, events))


def main(argv):
    source = Path(argv[1]) if len(argv) > 1 else DEFAULT_SOURCE
    output = Path(argv[2]) if len(argv) > 2 else DEFAULT_OUTPUT
    try:
        dates = read_source(source)
        metrics = advance_widths(FONT)
        check_widths(dates, *metrics)
        blob = render(dates)
        if parse(blob) != dates:
            raise SourceError("output does not read back as the source")
    except SourceError as e:
        print(f"generate.py: {e}", file=sys.stderr)
        return 1
    output.write_bytes(blob)
    count = sum(len(events) for _, events in dates)
    widest = max((text_px(d, *metrics), d) for d, _ in dates)
    print(f"{output}: {len(dates)} dates, {count} events, "
          f"widest date {widest[1]!r} at {widest[0]:.1f} px")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
