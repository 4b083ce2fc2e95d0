#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The worksheet in a real office program: the driver puts it on the X clipboard, LibreOffice
Writer on Xvfb pastes it with Ctrl+V into an empty A4 document and saves it with Ctrl+S; the
document is turned into a PDF and its page rendered in grey (pdftoppm). On that page every
empty box is measured: at least 6 mm wide and high, light and empty inside. Usage:
  worksheet.py WORKSHEET_DRIVER [TEST_NAME_PATTERN ...]
Exits 77 (skipped) where LibreOffice Writer or poppler's pdftoppm is not installed. With
BITLUPE_WORKSHEET_PAGE set, the rendered page is kept there as a PNG to look at."""

import os
import re
import shutil
import subprocess
import sys
import time
import unittest
import zipfile

from desktop import Desktop, wait_for

DRIVER = None

# Rendered at the worksheet's own resolution, 300 dots an inch.
DPI = 300
DOTS_PER_MM = DPI / 25.4
# The boxes to fill on the sheet of every derived bit: IP and L0 rows, 8 parity bits, PC-1.
BOXES = 8 + 8 + 8 + 56

NAMESPACES = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
              'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
              'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
              'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"')

# An empty text document on A4 with margins of 2 cm: 17 cm of text width, the page the
# worksheet is drawn for. LibreOffice would otherwise take the paper of the locale (Letter).
EMPTY_DOCUMENT = {
    "META-INF/manifest.xml": (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"'
        ' manifest:version="1.2">'
        '<manifest:file-entry manifest:full-path="/"'
        ' manifest:media-type="application/vnd.oasis.opendocument.text"/>'
        '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
        '<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>'
        '</manifest:manifest>'),
    "styles.xml": (
        f'<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<office:document-styles {NAMESPACES} office:version="1.2">'
        '<office:automatic-styles><style:page-layout style:name="A4">'
        '<style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm"'
        ' fo:margin-top="2cm" fo:margin-bottom="2cm" fo:margin-left="2cm" fo:margin-right="2cm"/>'
        '</style:page-layout></office:automatic-styles>'
        '<office:master-styles>'
        '<style:master-page style:name="Standard" style:page-layout-name="A4"/>'
        '</office:master-styles></office:document-styles>'),
    "content.xml": (
        f'<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<office:document-content {NAMESPACES} office:version="1.2">'
        '<office:body><office:text><text:p/></office:text></office:body>'
        '</office:document-content>'),
}

# A first start shows no tip of the day, whose dialog would take the Ctrl+V.
PROFILE_SETTINGS = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<oor:items xmlns:oor="http://openoffice.org/2001/registry"'
    ' xmlns:xs="http://www.w3.org/2001/XMLSchema"'
    ' xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">'
    '<item oor:path="/org.openoffice.Office.Common/Misc">'
    '<prop oor:name="ShowTipOfTheDay" oor:op="fuse"><value>false</value></prop></item>'
    '<item oor:path="/org.openoffice.Setup/Office">'
    '<prop oor:name="ooSetupInstCompleted" oor:op="fuse"><value>true</value></prop></item>'
    '</oor:items>')


def missing_tools():
    return [tool for tool in ("soffice", "pdftoppm") if shutil.which(tool) is None]


def write_empty_document(path):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as document:
        # The media type comes first and uncompressed, as ODF asks.
        document.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.text",
                          compress_type=zipfile.ZIP_STORED)
        for name, text in EMPTY_DOCUMENT.items():
            document.writestr(name, text)


def centimetres(length):
    """An ODF length ("6.6925in", "17cm", "170mm") in centimetres."""
    value, unit = re.fullmatch(r"([\d.]+)(in|cm|mm)", length).groups()
    return float(value) * {"in": 2.54, "cm": 1.0, "mm": 0.1}[unit]


class Grey:
    """A greyscale picture from a binary PGM (P5), as pdftoppm -gray writes it."""

    def __init__(self, data):
        fields = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        self.width, self.height, depth = (int(v) for v in fields.groups())
        if depth != 255:
            raise ValueError(f"a PGM of depth {depth}")
        self.pixels = data[fields.end():fields.end() + self.width * self.height]

    def row(self, y):
        return self.pixels[y * self.width:(y + 1) * self.width]

    def at(self, x, y):
        return self.pixels[y * self.width + x]

    def area(self, left, top, right, bottom):
        """The pixels of the rectangle, edges included."""
        return b"".join(self.row(y)[left:right + 1] for y in range(top, bottom + 1))


# Dark: a frame's line; light: paper. Antialiasing makes a thin line lighter than black.
DARK = 160
LIGHT = 200
CLASSES = bytes((ord("#") if v < DARK else ord(".") if v >= LIGHT else ord("-"))
                for v in range(256))
# A box's row through its middle: a frame line, paper only, a frame line, each line with at most
# one antialiased dot beside it. A box holding a digit has ink inside and does not match.
EMPTY_SPAN = re.compile(rb"#+-?\.{40,400}-?#+")


def empty_boxes(page):
    """The empty framed boxes on the page as (left, top, right, bottom), their frames included:
    found on every fourth row, then confirmed by their top and bottom lines."""
    found = {}
    for y in range(0, page.height, 4):
        classes = page.row(y).translate(CLASSES)
        for span in EMPTY_SPAN.finditer(classes):
            left, right = span.start(), span.end() - 1
            middle = (left + right) // 2
            top = y
            while top > 0 and page.at(middle, top) >= DARK:
                top -= 1
            bottom = y
            while bottom < page.height - 1 and page.at(middle, bottom) >= DARK:
                bottom += 1
            # A frame is dark all along its top and bottom lines.
            inner = range(left + 3, right - 2)
            if not all(page.at(x, top) < DARK and page.at(x, bottom) < DARK for x in inner):
                continue
            key = (left // 8, top // 8)
            found.setdefault(key, (left, top, right, bottom))
    return sorted(found.values(), key=lambda box: (box[1], box[0]))


class Worksheet(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop(1600, 1000, accessibility=False).start()
        self.addCleanup(self.desktop.stop)
        # Writer on the plain X11 toolkit, the one its core package brings.
        self.desktop.env.update(QT_QPA_PLATFORM="xcb", SAL_USE_VCLPLUGIN="gen")
        self.home = self.desktop.home

    def office(self, name, *arguments):
        profile = os.path.join(self.home, f"office-{name}")
        os.makedirs(os.path.join(profile, "user"), exist_ok=True)
        with open(os.path.join(profile, "user", "registrymodifications.xcu"), "w") as settings:
            settings.write(PROFILE_SETTINGS)
        return ["soffice", f"-env:UserInstallation=file://{profile}", "--norestore", "--nologo",
                *arguments]

    def paste_into_writer(self, document):
        driver = self.desktop._spawn("driver", [DRIVER, "all", "240"], stdout=subprocess.PIPE)
        ready = self.desktop._read_line(driver.stdout.fileno(), "the worksheet on the clipboard",
                                        timeout=30)
        self.assertTrue(ready.startswith("ready "), ready)
        targets = self.desktop.run(["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"])
        self.assertIn("image/png", targets.split())

        written = os.path.getmtime(document)
        writer = self.desktop._spawn("writer", self.office("writer", "--writer", document))
        name = os.path.basename(document)
        window = wait_for("Writer's window with the document", lambda: [
            w for w in self.desktop.client_windows() if name in (self.desktop.title(w) or "")],
            timeout=90)[0]
        self.desktop.activate(window)
        wait_for("Writer's window to be the active one",
                 lambda: self.desktop.active_window() == window, timeout=20)
        time.sleep(2)  # the document view takes the keys once it is laid out
        self.desktop.key("ctrl+v")
        time.sleep(3)
        self.desktop.key("ctrl+s")
        wait_for("Writer to save the document", lambda: os.path.getmtime(document) != written,
                 timeout=60)
        time.sleep(1)
        self.desktop.key("ctrl+q")
        try:
            writer.wait(30)
        except subprocess.TimeoutExpired:
            self.fail("Writer did not end after Ctrl+Q")

    def test_pasted_worksheet_prints_with_boxes_of_six_millimetres_light_and_empty(self):
        document = os.path.join(self.home, "worksheet.odt")
        write_empty_document(document)
        self.paste_into_writer(document)

        # What Writer made of the picture's resolution: a frame 17 cm wide.
        with zipfile.ZipFile(document) as saved:
            pictures = [n for n in saved.namelist() if n.startswith("Pictures/")]
            content = saved.read("content.xml").decode()
        self.assertEqual(len(pictures), 1, "one picture pasted")
        frame = re.search(r'<draw:frame[^>]*svg:width="([^"]+)"[^>]*svg:height="([^"]+)"',
                          content)
        self.assertIsNotNone(frame, "a picture frame in the document")
        width, height = (centimetres(v) for v in frame.groups())
        self.assertAlmostEqual(width, 17.0, delta=0.05)
        self.assertLess(height, 25.7, "the sheet fits the page's text height")

        subprocess.run(self.office("convert", "--headless", "--convert-to", "pdf", "--outdir",
                                   self.home, document),
                       env=self.desktop.env, capture_output=True, timeout=120, check=True)
        pdf = os.path.join(self.home, "worksheet.pdf")
        info = self.desktop.run(["pdfinfo", pdf])
        size = re.search(r"Page size:\s+([\d.]+) x ([\d.]+) pts", info)
        self.assertAlmostEqual(float(size.group(1)) / 72 * 2.54, 21.0, delta=0.05)
        self.assertAlmostEqual(float(size.group(2)) / 72 * 2.54, 29.7, delta=0.05)
        self.assertRegex(info, r"Pages:\s+1\n")

        base = os.path.join(self.home, "page")
        self.desktop.run(["pdftoppm", "-r", str(DPI), "-gray", "-singlefile", pdf, base],
                         timeout=60)
        with open(base + ".pgm", "rb") as rendered:
            page = Grey(rendered.read())
        keep = os.environ.get("BITLUPE_WORKSHEET_PAGE")
        if keep:
            self.desktop.run(["pdftoppm", "-r", "100", "-gray", "-png", "-singlefile", pdf,
                              os.path.splitext(keep)[0]], timeout=60)

        boxes = empty_boxes(page)
        self.assertEqual(len(boxes), BOXES, f"empty boxes found: {boxes[:5]} ...")
        for left, top, right, bottom in boxes:
            where = f"box at {left / DOTS_PER_MM:.1f} mm, {top / DOTS_PER_MM:.1f} mm"
            self.assertGreaterEqual((right - left + 1) / DOTS_PER_MM, 6.0, where)
            self.assertGreaterEqual((bottom - top + 1) / DOTS_PER_MM, 6.0, where)
            inside = page.area(left + 4, top + 4, right - 4, bottom - 4)
            self.assertGreaterEqual(min(inside), LIGHT, f"{where}: ink inside")
            self.assertGreaterEqual(sum(inside) / len(inside), 250, f"{where}: not light")
        # The page as a whole is light: paper with black ink, nothing dark to waste toner.
        self.assertGreater(sum(page.pixels) / len(page.pixels), 225)
        # The sheet starts at the left margin, 2 cm in, and ends within the right one.
        columns = [x for x in range(page.width)
                   if any(page.at(x, y) < DARK for y in range(0, page.height, 8))]
        self.assertGreaterEqual(columns[0] / DOTS_PER_MM, 19.5)
        self.assertLessEqual(columns[-1] / DOTS_PER_MM, 190.5)


def main(argv):
    global DRIVER
    DRIVER, *patterns = argv
    missing = missing_tools()
    if missing:
        print(f"skipped: {', '.join(missing)} not installed (Debian packages libreoffice-writer, "
              "poppler-utils)", file=sys.stderr)
        return 77
    loader = unittest.TestLoader()
    loader.testNamePatterns = [f"*{pattern}*" for pattern in patterns] or None
    result = unittest.TextTestRunner(verbosity=2).run(loader.loadTestsFromTestCase(Worksheet))
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
