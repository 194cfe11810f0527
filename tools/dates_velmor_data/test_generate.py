"""Run: python3 -m unittest discover tools/dates_velmor_data"""
import tempfile
import unittest
from pathlib import Path

import generate


def source(text):
    directory = tempfile.TemporaryDirectory()
    path = Path(directory.name) / "dates.tsv"
    path.write_text(text, encoding="utf-8")
    return directory, path


class ReadSourceTest(unittest.TestCase):
    def test_groups_events_under_their_dates(self):
        directory, path = source("# titre\n-52\tAlésia\n\n-52\tGergovie\n1789\tBastille\n")
        with directory:
            self.assertEqual(generate.read_source(path),
                             [("-52", ["Alésia", "Gergovie"]), ("1789", ["Bastille"])])

    def test_refuses_faulty_sources(self):
        cases = {
            "no tab": "1789 Bastille\n",
            "two tabs": "1789\tBastille\tJuillet\n",
            "empty event": "1789\t\n",
            "stray space": "1789\tBastille \n",
            "not a year": "14 juillet 1789\tBastille\n",
            "outside Windows-1252": "1789\tBastille ☆\n",
            "duplicate event": "1789\tBastille\n1790\tbastille\n",
            "date given twice": "1789\tBastille\n1790\tFédération\n1789\tVarennes\n",
            "out of order": "1790\tFédération\n1789\tBastille\n",
            "too long": "1789\t" + "x" * 81 + "\n",
            "no events": "# rien\n",
            "too many dates": "".join(f"{y}\tÉvénement {y}\n" for y in range(1, 225)),
        }
        for name, text in cases.items():
            with self.subTest(name):
                directory, path = source(text)
                with directory, self.assertRaises(generate.SourceError):
                    generate.read_source(path)


class WidthTest(unittest.TestCase):
    def test_measures_liberation_sans_advances(self):
        metrics = generate.advance_widths(generate.FONT)
        # Liberation Sans digits advance 1139 of 2048 units.
        self.assertAlmostEqual(generate.text_px("1789", *metrics), 4 * 1139 * 16 / 2048)

    def test_refuses_a_date_wider_than_its_column(self):
        metrics = generate.advance_widths(generate.FONT)
        generate.check_widths([("12345678", ["x"])], *metrics)
        with self.assertRaises(generate.SourceError):
            generate.check_widths([("-12345678", ["x"])], *metrics)


class RenderTest(unittest.TestCase):
    def test_writes_codes_as_raw_bytes_with_crlf(self):
        dates = [(str(y), [f"É{y}"]) for y in range(1, 98)]
        blob = generate.render(dates)
        lines = blob.split(b"\r\n")
        self.assertEqual(lines[2], b"1")
        self.assertEqual(lines[99], b"---- Ev\xe9nements")
        self.assertEqual(lines[100], b"!\xc91")
        self.assertEqual(lines[196], b"\x81\xc997")
        self.assertEqual(lines[-1], b"")
        self.assertEqual(generate.parse(blob), dates)

    def test_parse_refuses_an_event_without_its_date(self):
        blob = generate.render([("1789", ["Bastille"])]) + b'"Orphelin\r\n'
        with self.assertRaises(generate.SourceError):
            generate.parse(blob)


if __name__ == "__main__":
    unittest.main()
