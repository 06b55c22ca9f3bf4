"""The web page's first paint against a floor page, and its clicks, in headless Chromium.

    web_page.py DIST_WEB ROUNDS

The floor page is the calculator's own first page as the browser built it, saved as
static HTML without its scripts: the same controls, styles and fonts, no wasm (and
without the page's security policy, which forbids the style attributes that the
program's scripts set and the saved HTML holds). Both are
served from one folder and visited alternately, each visit a first one (a fresh browser
profile, no cache, no service worker), at a desktop's viewport and then on a phone
(mobile emulation at 390 x 844, touch, three device pixels to a CSS pixel: the touch
layout, which the same saved elements take from the same style sheet). A visit's time
is from the navigation's start to the frame after the one in which every control of
the first page has its size; the medians and their ratio are printed. Then each compute button is clicked 1000 times in
the page with a valid entry and the mean time per click printed."""
import os
import shutil
import statistics
import sys
import tempfile

from selenium.common.exceptions import TimeoutException

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
from browser import Browser  # noqa: E402
from page import Page  # noqa: E402
from server import StaticServer  # noqa: E402

# The first page's controls that show at start, by data-name.
_SHOWN = """
return [...document.querySelectorAll('[data-name]:not(dialog)')]
  .filter(e => e.getClientRects().length && e.getBoundingClientRect().width > 0)
  .map(e => e.getAttribute('data-name'));
"""

# Installed before the page's scripts: waits, frame by frame, for every named control to
# have its size, then notes the time after the next frame, which paints them.
_WATCH_PAINT = """
window.__controlsPainted = null;
const names = %s;
const laidOut = n => { const e = document.querySelector('[data-name="' + n + '"]');
                       return e && e.getBoundingClientRect().width > 0; };
const frame = () => {
  if (names.every(laidOut))
    requestAnimationFrame(() => setTimeout(() => { window.__controlsPainted = performance.now(); }));
  else
    requestAnimationFrame(frame);
};
requestAnimationFrame(frame);
"""

# Compute buttons clicked with the entries that give a line.
_CLICKS = [
    ("block (plain, aluminium)", 0, [("长方形长度编辑框", "1000"), ("长方形宽度编辑框", "50"), ("长方形料厚编辑框", "10")],
     "长方体计算按钮"),
    ("ramp angle (20, 10, 1)", 1, [("直径编辑框", "20"), ("刀具直径编辑框", "10"), ("下刀深度编辑框", "1")], "按钮2"),
    ("triangle (legs to hypotenuse)", 2, [("直角边长a编辑框", "3"), ("直角边长b编辑框", "4")], "三角函数计算按钮"),
]


def write_floor(server_folder, url):
    browser = Browser()
    try:
        page = Page(browser, url)
        try:
            page.open()
        except AssertionError as error:
            raise SystemExit(f"web_page.py: machcalc's page did not start: {error}") from None
        shown = browser.driver.execute_script(_SHOWN)
        if not shown:
            raise SystemExit("web_page.py: machcalc's page started but showed none of its first page's controls")
        html = browser.driver.execute_script(
            "const d = document.documentElement.cloneNode(true);"
            "d.querySelectorAll('script, meta[http-equiv]').forEach(s => s.remove());"
            "return '<!doctype html>' + d.outerHTML;")
    finally:
        browser.quit()
    with open(os.path.join(server_folder, "floor.html"), "w", encoding="utf-8") as f:
        f.write(html)
    return shown


# Where the first visits are made: (what the lines say, the viewport, whether a phone's).
_VIEWPORTS = [("desktop 1280 x 800", (1280, 800), False),
              ("phone 390 x 844, touch, 3 device pixels per CSS pixel", (390, 844), True)]


PAINT_SECONDS = 30


def first_visit(what, url, shown, size, phone):
    browser = Browser()
    try:
        browser.viewport(*size, mobile=phone)
        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                       {"source": _WATCH_PAINT % repr(shown)})
        browser.driver.get(url)
        browser.driver.set_script_timeout(PAINT_SECONDS)
        try:
            return browser.driver.execute_async_script(
                "const done = arguments[0];"
                "const wait = () => window.__controlsPainted === null ? setTimeout(wait, 5)"
                "                                                     : done(window.__controlsPainted);"
                "wait();")
        except TimeoutException:
            raise SystemExit(f"web_page.py: {what} did not paint its first page's controls within {PAINT_SECONDS} s; "
                             f"faults: {browser.faults()}") from None
    finally:
        browser.quit()


def clicks(url):
    browser = Browser()
    try:
        page = Page(browser, url)
        for name, tab, boxes, button in _CLICKS:
            page.open()
            if tab:
                page.click_tab(tab)
            for box, text in boxes:
                page.type_and_leave(box, text)
            if name.startswith("triangle"):
                page.click("直角边长c单选框")
            per_click = browser.driver.execute_script(
                "const b = arguments[0]; b.click();"
                "const start = performance.now();"
                "for (let i = 0; i < 1000; i++) b.click();"
                "return (performance.now() - start) / 1000;", page.control(button))
            if page.open_dialogs():
                raise SystemExit(f"{name}: the click opened a dialog, not a line")
            print(f"{name:32s} {per_click * 1000:8.1f} µs per click (mean of 1000)")
    finally:
        browser.quit()


def main():
    dist, rounds = sys.argv[1], int(sys.argv[2])
    with tempfile.TemporaryDirectory() as folder:
        served = os.path.join(folder, "web")
        shutil.copytree(dist, served)
        server = StaticServer(served)
        server.start()
        try:
            shown = write_floor(served, server.url)
            for viewport, size, phone in _VIEWPORTS:
                times = {"machcalc": [], "floor": []}
                for _ in range(rounds):
                    for name, page_url in (("machcalc", server.url), ("floor", server.url + "floor.html")):
                        times[name].append(first_visit(f"the {name} page ({viewport})", page_url, shown, size, phone))
                print(f"{viewport}: {rounds} first visits of each, alternating; medians in ms from the "
                      f"navigation's start to the frame after the first page's {len(shown)} controls have their size")
                m, f = statistics.median(times["machcalc"]), statistics.median(times["floor"])
                print(f"{'machcalc':10s} {m:8.1f}\n{'floor':10s} {f:8.1f}\n{'ratio':10s} {m / f:8.2f}")
            clicks(server.url)
        finally:
            server.stop()


if __name__ == "__main__":
    main()
