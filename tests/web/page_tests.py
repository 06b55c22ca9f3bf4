"""The web page in headless Chromium: the window written into the page and taken over by
the program; the case tables, the page-size rule, the keyboard, offline use and a random
walk in the desktop layout; the touch layout's measures, the
case tables and a random walk tapped on a phone (mobile emulation); the accessibility
rules in both; and screenshots of every page.

    page_tests.py DIST_WEB TABLES SHOTS AXE_JS [--engine=ENGINE] [TEST...]

TABLES holds what case_requests and page_rows wrote (requests.jsonl, expected.jsonl,
names.txt, page_rows.json); the screenshots go to SHOTS; AXE_JS is axe-core's
axe.min.js. TEST names tests to run alone (unittest's names, as TouchLayout or
Keyboard.test_escape_closes_a_dialog_and_the_page_stays); without, the desktop layout's
tests and the touch layout's run side by side, each half in a browser and a process of
its own, and screenshots follow. ENGINE is chromium (the default), webkit or firefox; each test
class names the engines it runs in (engines), and another engine than chromium runs its
tests in one process. Every test fails on a fault the page shows (see
browser.py and fault_watch.js)."""
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.common.exceptions import (ElementClickInterceptedException, ElementNotInteractableException,
                                        MoveTargetOutOfBoundsException, TimeoutException)
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import touch_measures
from axe_rules import AxeRules
from browser import ENGINES
from case_tables import Request, answer_of_click, run_case_tables
from page import LOAD_SECONDS, Page, TouchPage, named
from server import StaticServer
from window_tables import WindowSteps, WindowTables

DIST, TABLES, SHOTS, AXE_JS = sys.argv[1:5]
_ENGINE_OPTION = "--engine="
ENGINE_NAME = next((a[len(_ENGINE_OPTION):] for a in sys.argv[5:] if a.startswith(_ENGINE_OPTION)), "chromium")
ENGINE = ENGINES[ENGINE_NAME]
TESTS = [a for a in sys.argv[5:] if not a.startswith(_ENGINE_OPTION)]
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SERVER = StaticServer(DIST)
AXE = AxeRules(AXE_JS)
# Phones held upright and one turned on its side, in CSS pixels.
PHONES = [(360, 740), (390, 844), (412, 915), (844, 390)]
PHONE = (390, 844)
DESKTOP = (1280, 800)
ALL_ENGINES = ("chromium", "webkit", "firefox")
KEYBOARD_HEIGHT = 300


def table_lines(name):
    with open(os.path.join(TABLES, name), encoding="utf-8") as f:
        return f.read().splitlines()


NAMES, REQUESTS, ANSWERS = table_lines("names.txt"), table_lines("requests.jsonl"), table_lines("expected.jsonl")
with open(os.path.join(TABLES, "page_rows.json"), encoding="utf-8") as f:
    ROWS = json.load(f)
PAGES = range(len(ROWS["pages_at_start"]))


def table_rows(answer_kind):
    """The case tables' rows whose answer is of this kind, as (request, answer)."""
    return [(Request(r), json.loads(a)) for r, a in zip(REQUESTS, ANSWERS) if answer_kind in json.loads(a)]


def with_script(name):
    """index.html changed to run the script of that name before its own."""
    own = '<script src="main.js"'
    return lambda html: html.replace(own, f'<script src="{name}"></script>\n{own}', 1)


class ServedCopy(Page):
    """The page of a copy of DIST, served from a port of its own: site is the copy's
    folder, server its server."""

    def __init__(self, browser, site, server):
        super().__init__(browser, server.url)
        self.site, self.server = site, server


class PageTest(unittest.TestCase):
    """engines: the browsers the class's tests run in."""
    browser = None
    engines = ("chromium",)

    @classmethod
    def setUpClass(cls):
        cls.browser = ENGINE()
        cls.page = Page(cls.browser, SERVER.url)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def tearDown(self):
        self.assertEqual(self.browser.faults(), [])

    def served_copy(self, changes, types=None):
        """DIST copied with files changed, served from a port of its own, which no service
        worker controls yet. changes maps a file's name to a function of its content (text
        for .html and .js, bytes else) that gives the new content, to None for a file
        left out, or to the text of a new file; types, the types the server sends
        (StaticServer)."""
        work = tempfile.TemporaryDirectory(prefix="machcalc-site-")
        self.addCleanup(work.cleanup)
        site = os.path.join(work.name, "web")
        shutil.copytree(DIST, site)
        for name, change in changes.items():
            path = os.path.join(site, name)
            if change is None:
                os.remove(path)
                continue
            if isinstance(change, str):
                content = change.encode("utf-8")
            else:
                with open(path, "rb") as f:
                    old = f.read()
                text = name.endswith((".html", ".js"))
                content = change(old.decode("utf-8") if text else old)
                content = content.encode("utf-8") if text else content
                self.assertNotEqual(content, old, f"{name} unchanged")
            with open(path, "wb") as f:
                f.write(content)
        server = StaticServer(site, types=types)
        server.start()
        self.addCleanup(server.stop)
        return ServedCopy(self.browser, site, server)

    def leave(self, page):
        """The copy's page left, with its service worker settled, before its server goes."""
        self.browser.driver.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
        page.driver.get("about:blank")


class TouchTest(PageTest):
    """On a phone held upright: the touch layout, tapped."""

    @classmethod
    def setUpClass(cls):
        cls.browser = ENGINE()
        cls.browser.viewport(*PHONE, mobile=True)
        cls.page = TouchPage(cls.browser, SERVER.url)


class FaultWatch(PageTest):
    engines = ALL_ENGINES

    def test_what_the_page_must_never_do_is_a_fault(self):
        """The watcher the server puts into the page sees each kind of fault, without which
        every test's closing look for faults would pass unseeing. The page's own scripts
        provoke them: the browser keeps a rejection in a script the driver runs to itself."""
        page = self.served_copy({"throw.js": "setTimeout(() => { throw new Error('provoked'); });",
                                 "reject.js": "Promise.reject(new Error('provoked'));",
                                 "console.js": "console.error('provoked');"})
        run = "document.head.append(Object.assign(document.createElement('script'), {src: arguments[0]}))"
        for name, provoke, argument, kind in [
            ("an uncaught error", run, "throw.js", "uncaught error"),
            ("an unhandled rejection", run, "reject.js", "unhandled rejection"),
            ("an error on the console", run, "console.js", "console error"),
            ("an inline script, which the policy forbids",
             "document.head.append(Object.assign(document.createElement('script'), {textContent: arguments[0]}))",
             "1", "CSP violation"),
            ("a picture that cannot be had",
             "document.body.append(Object.assign(document.createElement('img'), {src: arguments[0]}))",
             "missing.png", "failed to load"),
        ]:
            with self.subTest(fault=name):
                page.open()
                self.browser.driver.execute_script(provoke, argument)
                seen = []
                WebDriverWait(self.browser.driver, 5).until(
                    lambda _: seen.extend(self.browser.faults()) or any(f.startswith(kind) for f in seen))
                self.browser.faults()  # what else the browser said of it
        self.leave(page)


class CaseTables(PageTest):
    engines = ALL_ENGINES

    def test_every_row_gives_the_desktop_answer(self):
        run_case_tables(self, self.page, NAMES, REQUESTS, ANSWERS)


class PageSizes(PageTest):
    engines = ALL_ENGINES

    def test_page_switches_size_the_window_by_the_rule(self):
        for row in ROWS["page_sizes"]:
            with self.subTest(row=row["name"]):
                self.page.open()
                for radio in row["radios"]:
                    self.page.click_closing_diagrams(radio)
                self.page.click_tab(3)
                self.page.click_tab(row["page"])
                self.assertEqual(self.page.current_page(), row["page"])
                self.assertEqual(self.page.window_size(), [row["width"], row["height"]])

    def test_page_keys_show_each_page_at_its_size(self):
        self.page.open()
        self.page.click("长方形长度编辑框")
        for page in [1, 2, 3, 0]:
            self.page.press(Keys.ALT, Keys.PAGE_DOWN)
            shown = ROWS["pages_at_start"][page]
            self.assertEqual(self.page.current_page(), page)
            self.assertEqual(self.page.window_size(), [shown["width"], shown["height"]])


class TouchCaseTables(TouchTest):
    test_every_row_gives_the_desktop_answer = CaseTables.test_every_row_gives_the_desktop_answer


class SharedWindowTables(WindowTables, PageTest):
    engines = ALL_ENGINES

    rows = ROWS


class TouchWindowSteps(WindowSteps, TouchTest):
    rows = ROWS
    touch = True


class Keyboard(PageTest):
    engines = ALL_ENGINES

    ENTER_SAMPLES = 30
    SEED = 20261213

    def test_enter_gives_the_line_a_click_gives(self):
        """Random cylinders whose diameter has more digits than a box keeps: Enter in the
        diameter box and a click on 计算 give the same line."""
        rng = random.Random(self.SEED)
        self.page.open()
        self.page.click("圆柱形单选框")
        for _ in range(self.ENTER_SAMPLES):
            diameter = f"{rng.uniform(1, 400):.7f}"
            length = str(rng.randint(1, 6000))
            with self.subTest(diameter=diameter, length=length):
                self.page.type_and_leave("圆柱长度编辑框", length)
                self.page.type("圆柱直径编辑框", diameter, Keys.ENTER)
                by_enter = self.page.text("圆柱体重量标签")
                self.page.type("圆柱直径编辑框", diameter)
                self.page.click("圆柱体计算按钮")
                self.assertEqual(by_enter, self.page.text("圆柱体重量标签"))

    def test_enter_in_the_last_box_computes(self):
        done = set()
        for request, answer in table_rows("line"):
            if request.form in done or not request.typed or not request.typed[-1][1]:
                continue
            done.add(request.form)
            with self.subTest(form=request.form):
                *first, (last_box, last_text) = request.typed
                request.typed = first
                request.set_up(self.page)
                self.page.type(last_box, last_text)
                self.assertEqual(answer_of_click(self.page, request.label, lambda: self.page.press(Keys.ENTER)), answer)
                self.assertEqual(self.page.focused_name(), last_box)

    def test_escape_closes_a_dialog_and_the_page_stays(self):
        request, answer = table_rows("notice")[0]
        request.set_up(self.page)
        self.page.click(request.button)
        self.assertEqual(self.page.notice_text(), answer["notice"])
        self.page.press(Keys.ESCAPE)
        self.assertEqual(self.page.open_dialogs(), [])
        self.assertEqual(self.page.current_page(), request.page)
        self.page.open()
        self.page.click("圆弧类型单选框4R")
        diagrams = self.page.open_dialogs()
        self.assertEqual(len(diagrams), 1)
        self.assertNotEqual(diagrams[0].get_attribute("data-name"), "notice")
        self.page.press(Keys.ESCAPE)
        self.assertEqual(self.page.open_dialogs(), [])
        self.assertEqual(self.page.current_page(), 0)
        self.page.press(Keys.ESCAPE)
        self.assertEqual(self.page.current_page(), 0)
        self.assertEqual(self.browser.driver.current_url.split("#")[0], SERVER.url)

    def test_arrows_home_and_end_on_the_tab_strip(self):
        self.page.open()
        self.page.press(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.page.focused_name(), "tab strip")
        for key, page in [(Keys.RIGHT, 1), (Keys.RIGHT, 2), (Keys.RIGHT, 3), (Keys.HOME, 0), (Keys.END, 3),
                          (Keys.LEFT, 2)]:
            self.page.press(key)
            self.assertEqual(self.page.current_page(), page)
            self.assertEqual(self.page.focused_name(), "tab strip")



# The entries of a block and a ramp angle, the material picked, the ramp page shown.
_ENTRIES = [("长方形长度编辑框", "1000"), ("长方形宽度编辑框", "50"), ("长方形料厚编辑框", "10")]
_BOXES = [name for name, _ in _ENTRIES] + ["长方形比重组合框", "直径编辑框"]


class Address(PageTest):
    """The window's state in the page's address (the fragment): a reload, a fresh browser
    and a damaged fragment."""
    engines = ALL_ENGINES

    def enter(self):
        self.page.open()
        for name, text in _ENTRIES:
            self.page.type_and_leave(name, text)
        self.page.pick("长方形比重组合框", "45")
        self.page.click_tab(1)
        self.page.type_and_leave("直径编辑框", "20")

    def shown(self, page=None):
        page = page or self.page
        return [page.current_page()] + [page.value(n) for n in _BOXES]

    def test_a_reload_keeps_the_entries_and_the_page(self):
        self.enter()
        before = self.shown()
        self.page.reload()
        self.assertEqual(self.shown(), before)
        self.assertEqual(before, [1, "1000", "50", "10", "45", "20"])

    def test_the_address_alone_opens_the_calculation_in_a_fresh_browser(self):
        self.enter()
        before, address = self.shown(), self.browser.driver.current_url
        self.page.click_tab(0)
        self.page.click("长方体计算按钮")
        line = self.page.text("长方体重量标签")
        fresh = ENGINE()
        try:
            if isinstance(self.page, TouchPage):
                fresh.viewport(*PHONE, mobile=True)
            page = type(self.page)(fresh, SERVER.url)
            fresh.driver.get(address)
            page.wait_until_ready()
            self.assertEqual(self.shown(page), before)
            self.assertEqual(page.text("长方体重量标签"), "材料重量：（kg）", "no result comes back")
            page.click_tab(0)
            page.click("长方体计算按钮")
            self.assertEqual(page.text("长方体重量标签"), line)
            self.assertEqual(fresh.faults(), [])
        finally:
            fresh.quit()

    def test_what_does_not_parse_is_left_out_and_the_rest_restored(self):
        for name, fragment, expected in [
            ("cut in a pair", "v=1&page=ramp&block.length=5&ramp.hole=20&block.wid", [1, "5", "", "", "", "20"]),
            ("cut in a character", "v=1&block.width=7&block.length=%E7%B4", [0, "", "7", "", "", ""]),
            ("unknown keys", "v=1&colour=red&page=garden&block.material=%E9%93%9D", [0, "", "", "", "铝", ""]),
            ("another version", "v=2&page=ramp&block.length=5", [0, "", "", "", "", ""]),
            ("an overlong value", "v=1&block.length=" + "1" * (ROWS["longest_address_value"] + 1) + "&block.width=7",
             [0, "", "7", "", "", ""]),
            ("no fragment's form at all", "%%%&&==", [0, "", "", "", "", ""]),
        ]:
            with self.subTest(fragment=name):
                self.page.open_address(fragment)
                self.assertEqual(self.shown(), expected)

    def test_a_link_to_the_page_opened_in_its_tab_shows_what_the_link_holds(self):
        self.enter()
        self.browser.driver.get(f"{SERVER.url}#v=1&page=weight&block.width=7")

        def reloaded(_):
            try:
                return self.shown() == [0, "", "7", "", "", ""]
            except Exception:  # the old document going, the new one not yet built
                return False

        WebDriverWait(self.browser.driver, LOAD_SECONDS).until(reloaded)

    def test_markup_in_the_address_is_text(self):
        self.page.open_address("v=1&page=ramp&ramp.hole=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E")
        self.assertEqual(self.page.value("直径编辑框"), "<img src=x onerror=alert(1)>")
        self.assertEqual(self.browser.driver.find_elements(By.CSS_SELECTOR, "img[src=x]"), [])

    def test_only_the_touch_layout_shows_the_share_and_copy_buttons(self):
        self.page.open()
        self.assertEqual([e.is_displayed() for e in self.browser.driver.find_elements(
            By.CSS_SELECTOR, '[data-share], [data-copies="长方体重量标签"]')], [isinstance(self.page, TouchPage)] * 2)


    def test_typing_fast_leaves_the_last_state_in_the_address(self):
        driver = self.browser.driver
        self.page.open()
        box = self.page.type("长方形宽度编辑框", "1")
        # 240 key presses as fast as the driver sends them, a held Backspace's 101 among
        # them: more than a browser lets a page replace its address in the time (WebKit
        # refuses the 101st within 10 s).
        ActionChains(driver).send_keys("1" * 139 + Keys.BACKSPACE * 101).perform()
        value = box.get_property("value")
        self.assertEqual(value, "1" * 39)
        width = lambda d: re.search(r"block\.width=(\d*)", d.execute_script("return location.hash"))
        WebDriverWait(driver, 5).until(lambda d: width(d) and width(d).group(1) == value)

    def test_a_long_pasted_text_survives_a_reload(self):
        self.page.open()
        self.page.click_tab(1)
        text = "2" * 300
        self.page.paste("直径编辑框", text)
        self.page.press(Keys.TAB)
        self.page.reload()
        self.assertEqual(self.page.value("直径编辑框"), text)

    def test_a_restored_page_has_the_focus_a_chosen_tab_gives(self):
        self.page.open()
        self.page.click_tab(1)
        focused = self.page.focused_name()
        self.page.reload()
        self.assertEqual(self.page.current_page(), 1)
        self.assertEqual(self.page.focused_name(), focused)
        self.assertEqual(focused, "tab strip" if isinstance(self.page, TouchPage) else "直径编辑框")


class TouchAddress(Address, TouchTest):
    engines = ("chromium",)

    def test_share_copies_the_address_where_the_share_sheet_fails(self):
        driver = self.browser.driver
        for name, copied in [("AbortError", None), ("NotAllowedError", "链接已复制")]:
            with self.subTest(failure=name):
                self.enter()
                self.browser.allow_clipboard()
                driver.execute_async_script(
                    "const [name, done] = arguments;"
                    "navigator.share = () => Promise.reject(new DOMException('no', name));"
                    "navigator.clipboard.writeText('nothing yet').then(done, done);", name)
                self.page.hit(driver.find_element(By.CSS_SELECTOR, "[data-share]"))
                if copied:
                    WebDriverWait(driver, 5).until(lambda d: d.find_element(By.ID, "share-status").text)
                    self.assertEqual(self.page.clipboard_text(), driver.current_url)
                else:
                    driver.execute_async_script("setTimeout(arguments[0], 300)")  # time for a copy to be made
                    self.assertEqual(self.page.clipboard_text(), "nothing yet")
                self.assertEqual(driver.find_element(By.ID, "share-status").text or None, copied)

    def test_share_copies_the_address_where_the_browser_has_no_share_sheet(self):
        driver = self.browser.driver
        self.enter()
        self.assertFalse(driver.execute_script("return 'share' in navigator"))
        self.browser.allow_clipboard()
        self.page.hit(driver.find_element(By.CSS_SELECTOR, "[data-share]"))
        WebDriverWait(driver, 5).until(lambda d: d.find_element(By.ID, "share-status").text)
        self.assertEqual(self.page.clipboard_text(), driver.current_url)
        self.assertEqual(driver.find_element(By.ID, "share-status").text, "链接已复制")

    def test_a_result_copies_with_its_button(self):
        driver = self.browser.driver
        self.enter()
        self.page.type_and_leave("刀具直径编辑框", "10")
        self.page.type_and_leave("下刀深度编辑框", "1")
        self.page.click("按钮2")
        self.assertEqual(self.page.open_dialogs(), [])
        line = self.page.text("倾斜角度标签")
        self.browser.allow_clipboard()
        self.page.hit(driver.find_element(By.CSS_SELECTOR, '[data-copies="倾斜角度标签"]'))
        WebDriverWait(driver, 5).until(lambda d: d.find_element(By.ID, "share-status").text)
        self.assertEqual(self.page.clipboard_text(), line)
        self.assertEqual(driver.find_element(By.ID, "share-status").text, "结果已复制")


class MaterialList(PageTest):
    engines = ALL_ENGINES

    BOX = "长方形比重组合框"

    def state(self):
        """The box's and its button's ARIA state, and what the list shows."""
        return self.browser.driver.execute_script(
            "const box = arguments[0], frame = box.parentNode, list = frame.querySelector('ul'),"
            "      opener = frame.querySelector('button'), active = box.getAttribute('aria-activedescendant');"
            "return {expanded: box.getAttribute('aria-expanded'), opener: opener.getAttribute('aria-expanded'),"
            "        shown: !list.hidden, active: active && document.getElementById(active).textContent,"
            "        selected: [...list.querySelectorAll('[aria-selected=true]')].map(e => e.textContent)};",
            self.page.control(self.BOX))

    def closed(self):
        return {"expanded": "false", "opener": "false", "shown": False, "active": None, "selected": []}

    def open_at(self, item):
        return {"expanded": "true", "opener": "true", "shown": True, "active": item, "selected": [item]}

    def test_the_list_opens_moves_and_closes_by_the_webs_combobox_keys(self):
        self.page.open()
        self.page.focus(self.BOX)
        self.assertEqual(self.state(), self.closed())
        for keys, item in [((Keys.ALT, Keys.DOWN), "紫铜"), ((Keys.DOWN,), "45"), ((Keys.DOWN,), "铝"),
                           ((Keys.UP,), "45"), ((Keys.UP,), "紫铜"), ((Keys.UP,), "紫铜")]:
            self.page.press(*keys)
            self.assertEqual(self.state(), self.open_at(item))
        self.page.press(Keys.ESCAPE)
        self.assertEqual(self.state(), self.closed())
        self.assertEqual(self.page.focused_name(), self.BOX)

    def test_tab_a_click_elsewhere_and_a_page_change_close_the_list(self):
        for name, close in [("Tab", lambda: self.page.press(Keys.TAB)),
                            ("a click elsewhere", lambda: self.page.click("长方形单选框")),
                            ("Alt+PgDn", lambda: self.page.press(Keys.ALT, Keys.PAGE_DOWN))]:
            with self.subTest(close=name):
                self.page.open()
                self.page.focus(self.BOX)
                self.page.press(Keys.DOWN)
                self.assertEqual(self.state(), self.open_at("紫铜"))
                close()
                self.assertEqual(self.state(), self.closed())

    def test_every_item_of_an_open_list_lies_inside_the_window(self):
        for shape, box in [("长方形单选框", "长方形比重组合框"), ("圆柱形单选框", "圆柱比重组合框"),
                           ("六角形单选框", "六角比重组合框")]:
            with self.subTest(box=box):
                self.page.open()
                self.page.click(shape)
                self.page.focus(box)
                self.page.press(Keys.DOWN)
                self.assertEqual(self.browser.driver.execute_script(
                    "const box = arguments[0], client = box.closest('.client').getBoundingClientRect();"
                    "return [...box.parentNode.querySelectorAll('li')].filter(li => {"
                    "  const r = li.getBoundingClientRect();"
                    "  return r.top < client.top || r.bottom > client.bottom ||"
                    "         r.left < client.left || r.right > client.right;"
                    "}).map(li => li.textContent);", self.page.control(box)), [])

    def test_its_button_is_named_for_a_screen_reader_and_no_tab_stop(self):
        self.page.open()
        opener = self.browser.driver.execute_script(
            "return arguments[0].parentNode.querySelector('button')", self.page.control(self.BOX))
        self.assertEqual([opener.get_attribute(a) for a in ("aria-label", "aria-hidden", "tabindex")],
                         ["材料列表", None, "-1"])
        opener.click()
        self.assertEqual(self.state(), self.open_at("紫铜"))
        self.assertEqual(self.page.focused_name(), self.BOX)
        opener.click()
        self.assertEqual(self.state(), self.closed())


class InputMethod(PageTest):
    def test_enter_confirming_a_candidate_computes_nothing(self):
        """The block's thickness composed by an input method: an Enter while it composes
        is the input method's; once the text is committed, Enter computes."""
        self.page.open()
        self.page.type_and_leave("长方形长度编辑框", "100")
        self.page.type_and_leave("长方形宽度编辑框", "50")
        self.page.click("长方形料厚编辑框")
        self.browser.compose("10")
        self.page.press(Keys.ENTER)
        self.assertEqual(self.page.open_dialogs(), [])
        self.assertEqual(self.page.text("长方体重量标签"), "材料重量：（kg）")
        self.assertEqual(self.page.focused_name(), "长方形料厚编辑框")
        self.browser.commit("10")
        self.page.press(Keys.ENTER)
        self.assertEqual(self.page.text("长方体重量标签"), "材料重量= 0.445 (kg)")

    def test_esc_during_a_composition_leaves_the_list_open(self):
        self.page.open()
        self.page.click("长方形比重组合框")
        self.page.press(Keys.ALT, Keys.DOWN)
        self.browser.compose("7")
        self.page.press(Keys.ESCAPE)
        self.assertTrue(self.page.list_open("长方形比重组合框"))


_CSS_MARK = "--machcalc-build"


class Updates(PageTest):
    """A new build put on the server while a page of the old one is open."""
    engines = ALL_ENGINES

    def build_again(self, site, work):
        """The folder written again by the build's own step, from the same program,
        pictures and written page, whose style sheet has changed."""
        written, program, assets = (os.path.join(work, d) for d in ("written", "program", "assets"))
        for folder in (written, program, assets):
            os.makedirs(folder)
        for name in ("index.html", "style.css"):
            shutil.copy(os.path.join(site, name), written)
        with open(os.path.join(written, "style.css"), "a", encoding="utf-8") as f:
            f.write(f"html {{ {_CSS_MARK}: 2; }}\n")
        for name in ("machcalc.js", "machcalc.wasm"):
            shutil.copy(os.path.join(site, name), program)
        for name in ("triangle.jpg", "arc2r.jpg", "arc4r.jpg"):
            shutil.copy(os.path.join(site, name), assets)
        for size in (192, 512):
            shutil.copy(os.path.join(site, f"icon-{size}.png"), os.path.join(assets, f"machcalc-{size}.png"))
        subprocess.run(["cmake", "-DVERSION=test", f"-DPAGE={os.path.join(ROOT, 'src', 'web', 'page')}",
                        f"-DPROGRAM={program}", f"-DASSETS={assets}", f"-DWRITTEN={written}", f"-DOUT={site}",
                        "-P", os.path.join(ROOT, "cmake", "web_dist.cmake")], check=True)

    def css_mark(self):
        return self.browser.driver.execute_script(
            "return getComputedStyle(document.documentElement).getPropertyValue(arguments[0]).trim()", _CSS_MARK)

    def close_the_tab(self):
        """The page's tab closed and a new one opened, as a user who comes back later
        does. A page left for another may be kept to come back to, which Firefox counts
        as a page running the old build."""
        driver = self.browser.driver
        old = driver.current_window_handle
        driver.switch_to.new_window("tab")
        new = driver.current_window_handle
        driver.switch_to.window(old)
        driver.close()
        driver.switch_to.window(new)

    def test_a_new_build_waits_for_the_old_page_and_is_then_served_whole(self):
        driver = self.browser.driver
        driver.set_script_timeout(20)
        with tempfile.TemporaryDirectory(prefix="machcalc-site-") as work:
            site = os.path.join(work, "web")
            shutil.copytree(DIST, site)
            # A server that lets the browser keep files an hour, as many do.
            server = StaticServer(site, cache_seconds=3600)
            server.start()
            try:
                page = Page(self.browser, server.url)
                page.open()
                driver.execute_async_script("navigator.serviceWorker.ready.then(() => arguments[0]())")
                page.reload()  # now under the worker
                self.build_again(site, work)
                waiting = driver.execute_async_script(
                    "const done = arguments[0];"
                    "navigator.serviceWorker.getRegistration().then(async (r) => {"
                    "  await r.update();"
                    "  while (r.installing) await new Promise((ok) => setTimeout(ok, 50));"
                    "  done(r.waiting !== null);"
                    "});")
                self.assertTrue(waiting, "the new worker waits while the old page is open")
                self.assertEqual(self.css_mark(), "", "the old page keeps its build")
                for _ in range(3):
                    self.close_the_tab()
                    page.open()
                    if self.css_mark():
                        break
                self.assertEqual(self.css_mark(), "2", "the new build after the old page is gone")
                request, answer = table_rows("line")[0]
                page.keep_the_watcher_offline()
                server.stop()
                page.reload()
                self.assertEqual(self.css_mark(), "2")
                request.set_up(page)
                self.assertEqual(answer_of_click(page, request.label, lambda: page.click(request.button)), answer)
            finally:
                server.stop()


def each_state(page):
    """Every page, an open diagram window, an open notice, an open material list and the
    hollow cylinder's boxes, in turn from a fresh page: yields what shows."""
    page.open()
    for p in PAGES:
        page.click_tab(p)
        yield f"page {p}"
    page.click_tab(0)
    page.click("圆弧类型单选框4R")
    yield "4R diagram window"
    page.close_dialog(page.open_dialogs()[0])
    page.click("长方体计算按钮")
    yield "notice"
    page.close_dialog(page.open_dialogs()[0])
    page.open_list("长方形比重组合框")
    yield "material list"
    page.click("圆柱形单选框")
    page.click("圆柱空心单选框")
    yield "hollow cylinder"


# The text boxes of each page as the steps show them, to be typed into with the keyboard up.
_BOXES_SHOWN_BY = [
    ([], ["长方形长度编辑框", "长方形宽度编辑框", "长方形料厚编辑框", "长方形比重组合框"]),
    (["圆弧类型单选框4R"], ["长方形圆弧编辑框"]),
    (["圆柱形单选框", "圆柱空心单选框"], ["圆柱直径编辑框", "圆柱长度编辑框", "圆柱比重组合框", "圆柱空心直径编辑框"]),
    (["六角形单选框"], ["六角对边编辑框", "六角长度编辑框", "六角比重组合框"]),
    ([1], ["直径编辑框", "刀具直径编辑框", "下刀深度编辑框"]),
    ([2], ["直角边长a编辑框", "直角边长b编辑框", "直角边长c编辑框", "角度a编辑框", "角度b编辑框"]),
    ([3], ["编辑框3"]),
]

# What a turn of the phone must keep: every box's text, the checked radio buttons, the
# page, the results and the focus.
_STATE = """
return {values: [...document.querySelectorAll('input[data-name]:not([type=radio]), textarea')].map(e => e.value),
        checked: [...document.querySelectorAll('input[type=radio]:checked')].map(e => e.getAttribute('data-name')),
        page: document.querySelector('[role=tab][aria-selected=true]').textContent,
        results: [...document.querySelectorAll('.result')].map(e => e.textContent),
        focused: document.activeElement.getAttribute('data-name')};
"""


class TouchMeasures(TouchTest):
    """What the touch layout promises a finger, on each phone the engine can be: every
    size in Chromium, which has a phone's touch screen; the phones held upright (narrow
    enough for the touch layout) in the others."""
    engines = ALL_ENGINES

    def tearDown(self):
        self.browser.viewport(*PHONE, mobile=True)
        super().tearDown()

    def phones(self):
        return [(w, h) for w, h in PHONES if self.browser.touch_screen or w < h]

    def test_targets_text_and_width_on_each_phone(self):
        driver = self.browser.driver
        for width, height in self.phones():
            self.browser.viewport(width, height, mobile=True)
            for shown in each_state(self.page):
                with self.subTest(phone=f"{width}x{height}", shown=shown):
                    self.assertEqual(driver.execute_script("return getComputedStyle(document.documentElement)"
                                                           ".getPropertyValue('--layout').trim()"), "touch")
                    self.assertEqual(touch_measures.findings(driver), [])
                    if shown == "material list":
                        self.assertEqual(driver.execute_script(
                            "return [...document.querySelectorAll('[role=option]')]"
                            ".filter(o => o.getClientRects().length).length"), 5)

    def test_the_accessibility_rules_find_nothing_in_either_layout(self):
        desktop = Page(self.browser, SERVER.url)
        for width, height, page in [(*DESKTOP, desktop)] + [(w, h, self.page) for w, h in self.phones()]:
            self.browser.viewport(width, height, mobile=page is self.page)
            for shown in each_state(page):
                with self.subTest(viewport=f"{width}x{height}", shown=shown):
                    self.assertEqual(AXE.violations(self.browser.driver), [])


class TouchLayout(TouchTest):
    def tearDown(self):
        self.browser.viewport(*PHONE, mobile=True)
        super().tearDown()

    def test_a_tapped_tab_raises_no_keyboard_on_each_phone(self):
        for width, height in PHONES:
            self.browser.viewport(width, height, mobile=True)
            self.page.open()
            for page in [1, 2, 3, 0, 3, 1]:
                with self.subTest(phone=f"{width}x{height}", page=page):
                    self.page.click_tab(page)
                    self.assertEqual(self.page.current_page(), page)
                    self.assertFalse(touch_measures.focus_in_a_box(self.browser.driver))

    def test_a_box_and_its_compute_show_above_the_keyboard(self):
        driver = self.browser.driver
        for width, height in [(w, h) for w, h in PHONES if h > w]:
            for steps, boxes in _BOXES_SHOWN_BY:
                self.browser.viewport(width, height, mobile=True)
                self.page.open()
                for step in steps:
                    if isinstance(step, int):
                        self.page.click_tab(step)
                    else:
                        self.page.click_closing_diagrams(step)
                for name in boxes:
                    with self.subTest(phone=f"{width}x{height}", box=name):
                        self.browser.viewport(width, height, mobile=True)
                        self.page.click(name)
                        self.browser.viewport(width, height - KEYBOARD_HEIGHT, mobile=True)
                        box = self.page.control(name)
                        try:
                            WebDriverWait(driver, 2).until(
                                lambda d: touch_measures.box_and_button_inside(d, box) == [True, True])
                        except TimeoutException:
                            pass
                        self.assertEqual(self.page.focused_name(), name)
                        self.assertEqual(touch_measures.box_and_button_inside(driver, box), [True, True])

    def test_a_picture_on_its_way_moves_nothing(self):
        """A tap aimed while the triangle's picture loads lands where it was aimed."""
        driver = self.browser.driver
        copy = self.served_copy({})
        copy.server.hold("triangle.jpg")
        copy.open()
        copy.click_tab(2)
        loading = driver.execute_script(_PLACES)
        copy.server.let_go()
        WebDriverWait(driver, LOAD_SECONDS).until(lambda d: d.execute_script(
            f"const p = document.querySelector('{named('图片框1')}'); return p.complete && p.naturalWidth > 0"))
        self.assertEqual(driver.execute_script(_PLACES), loading)
        self.leave(copy)

    def test_turning_the_phone_or_widening_the_window_keeps_everything(self):
        driver = self.browser.driver
        self.page.open()
        self.page.click("六角形单选框")
        self.page.type_and_leave("六角对边编辑框", "30")
        self.page.type_and_leave("六角长度编辑框", "100")
        self.page.pick("六角比重组合框", "45")
        self.page.click("六角体计算按钮")
        line = self.page.text("六角体重量标签")
        self.page.click_tab(1)
        self.page.type("直径编辑框", "20")
        before = driver.execute_script(_STATE)
        for width, height, mobile in [(844, 390, True), (*DESKTOP, False), (*PHONE, True)]:
            with self.subTest(viewport=f"{width}x{height}"):
                self.browser.viewport(width, height, mobile)
                self.assertEqual(driver.execute_script(_STATE), before)
        self.page.click_tab(0)
        self.page.click("六角体计算按钮")
        self.assertEqual(self.page.text("六角体重量标签"), line)


class Offline(PageTest):
    engines = ALL_ENGINES

    def test_a_reload_without_the_server_computes(self):
        self.page.open()
        try:
            self.browser.driver.set_script_timeout(10)
            self.browser.driver.execute_async_script(
                "const done = arguments[0];"
                "if (!('serviceWorker' in navigator)) return;"
                "navigator.serviceWorker.ready.then(() => done(true));")
        except TimeoutException:
            self.skipTest("the page has no active service worker")
        request, answer = table_rows("line")[0]
        self.page.keep_the_watcher_offline()
        SERVER.stop()
        try:
            self.page.reload()
            request.set_up(self.page)
            self.assertEqual(answer_of_click(self.page, request.label, lambda: self.page.click(request.button)),
                             answer)
        finally:
            SERVER.start()


# Every element of the window as the document holds it: its tag, its attributes but the
# style the program sets, its own text, a field's state, and its desktop place as the
# style sheet and the program leave it.
_WINDOW = """
const dump = e => ({
  tag: e.localName,
  attributes: Object.fromEntries([...e.attributes].filter(a => a.name !== 'style').map(a => [a.name, a.value])),
  text: e.children.length ? '' : e.textContent,
  field: e instanceof HTMLInputElement || e instanceof HTMLTextAreaElement ? [e.value, e.checked] : null,
  place: ['--x', '--y', '--w', '--h'].map(p => getComputedStyle(e).getPropertyValue(p).trim()),
  children: [...e.children].map(dump)});
const window_ = document.querySelector('#desk > .window');
return window_ && dump(window_);
"""

# Where each named control and each tab shows, in CSS pixels.
_PLACES = """
return [...document.querySelectorAll('[data-name], [role=tab]')].map(e => {
  const r = e.getBoundingClientRect();
  return [e.getAttribute('data-name') || e.id, Math.round(r.x), Math.round(r.y), Math.round(r.width),
          Math.round(r.height)];
});
"""

_WRITTEN_WINDOW = re.compile(r'<main id="desk" inert>.*</main>', re.S)


class WrittenWindow(PageTest):
    """The window the build writes into the page: there and laid out before any script
    runs, and the very window the program would build; and a page that starts, or says
    why it cannot, whatever it is served."""
    engines = ALL_ENGINES

    def window_differs(self):
        faults = self.browser.faults()
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("differs from the program's", faults[0])
        return faults[0]

    def test_the_adopted_window_is_the_one_the_program_builds(self):
        driver = self.browser.driver
        # Without the written window the program finds nothing to take over, says so, and
        # builds its own.
        unwritten = self.served_copy(
            {"index.html": lambda html: _WRITTEN_WINDOW.sub('<main id="desk" inert></main>', html)})
        unwritten.open()
        self.assertIn("missing", self.window_differs())
        built = driver.execute_script(_WINDOW)
        self.leave(unwritten)
        self.page.open()
        adopted = driver.execute_script(_WINDOW)
        self.assertEqual(adopted, built)

    def test_a_window_written_otherwise_is_reported_and_replaced(self):
        page = self.served_copy({"index.html": lambda html: html.replace('aria-label="形状"', 'aria-label="形"', 1)})
        def reported():
            difference = self.window_differs()
            self.assertIn("aria-label", difference)
            self.assertIn("形状", difference)
        self.opens_then_computes(page, reported)
        self.leave(page)

    def opens_then_computes(self, page, check_the_start):
        """A case row set up on a freshly opened page, the start checked, then 计算."""
        request, answer = table_rows("line")[0]
        request.set_up(page)
        check_the_start()
        self.assertEqual(answer_of_click(page, request.label, lambda: page.click(request.button)), answer)

    def test_white_space_and_comments_between_elements_are_no_difference(self):
        page = self.served_copy({"index.html": lambda html: html.replace("</label>", "</label>\n<!-- 注 -->\n\n", 1)})
        self.opens_then_computes(page, lambda: self.assertEqual(self.browser.faults(), []))
        self.leave(page)

    def test_a_window_missing_an_element_is_replaced(self):
        share = '<button class="share" data-share>分享</button>'
        page = self.served_copy({"index.html": lambda html: html.replace(share, "", 1)})
        self.opens_then_computes(page, lambda: self.assertIn("3 child nodes, expected 4", self.window_differs()))
        self.leave(page)

    def test_a_failed_take_over_builds_the_window_afresh(self):
        # The first look at a control's place throws, as a browser's fault might.
        page = self.served_copy({"index.html": with_script("fault.js"), "fault.js": (
            "{ const look = window.getComputedStyle; let failed = false;"
            "  window.getComputedStyle = function (...args) {"
            "    if (!failed) { failed = true; throw new Error('no style today'); }"
            "    return look.apply(this, args); }; }")})
        def built_afresh():
            faults = self.browser.faults()
            self.assertEqual(len(faults), 1, faults)
            self.assertIn("building it afresh", faults[0])
            self.assertIn("no style today", faults[0])
        self.opens_then_computes(page, built_afresh)
        self.leave(page)

    def load_state(self):
        """Which of the page's lines about loading shows, and whether the window is inert;
        None while the document is not yet the page (Firefox may answer from the one
        before for a moment)."""
        return self.browser.driver.execute_script(
            "const desk = document.getElementById('desk');"
            "if (!desk) return null;"
            "const shown = [...document.querySelectorAll('.load-state')].filter(e => !e.hidden);"
            "return [shown.map(e => e.id), desk.inert];")

    def says_it_could_not_load(self):
        driver = self.browser.driver
        WebDriverWait(driver, LOAD_SECONDS).until(lambda d: self.load_state() == [["load-failed"], True])
        self.assertIn("未能加载", driver.find_element(By.ID, "load-failed").text)
        self.browser.faults()  # what the browser and the runtime said of the failed load
        return driver.find_element(By.ID, "reload")

    def test_a_program_that_cannot_be_loaded_says_so_and_reloads(self):
        for missing in ["machcalc.js", "machcalc.wasm"]:
            with self.subTest(missing=missing):
                page = self.served_copy({missing: None})
                self.browser.driver.get(page.url)
                reload = self.says_it_could_not_load()
                shutil.copy(os.path.join(DIST, missing), page.site)
                page.hit(reload)
                page.wait_until_ready()
                self.assertEqual(self.load_state(), [[], False])
                self.leave(page)

    def test_a_webassembly_sent_as_another_type_still_computes(self):
        page = self.served_copy({}, types={".wasm": "application/octet-stream"})
        page.open()
        request, answer = table_rows("line")[0]
        request.set_up(page)
        self.assertEqual(answer_of_click(page, request.label, lambda: page.click(request.button)), answer)
        page.driver.get("about:blank")  # its service worker is no part of this

    def test_a_truncated_webassembly_says_so(self):
        page = self.served_copy({"machcalc.wasm": lambda wasm: wasm[:len(wasm) // 2]})
        self.browser.driver.get(page.url)
        self.says_it_could_not_load()
        page.driver.get("about:blank")  # no service worker was registered

    def test_a_slow_program_is_said_to_be_loading(self):
        page = self.served_copy({})
        page.server.hold("machcalc.wasm")
        self.browser.driver.get(page.url)
        WebDriverWait(self.browser.driver, LOAD_SECONDS).until(lambda d: self.load_state() == [["loading"], True])
        page.server.let_go()
        page.wait_until_ready()
        self.assertEqual(self.load_state(), [[], False])
        self.leave(page)

    def test_a_place_is_never_inherited(self):
        """A panel has no place of its own; its tab control has one, which would otherwise
        pass for the panel's, as it would for any element whose place rule is missing."""
        self.page.open()
        self.assertEqual(self.browser.driver.execute_script(
            "const style = getComputedStyle(document.querySelector('.panel'));"
            "return ['--x', '--y', '--w', '--h'].map(n => style.getPropertyValue(n).trim());"), ["", "", "", ""])

    def test_the_window_is_laid_out_and_inert_before_the_program_runs(self):
        driver = self.browser.driver
        unloaded = self.served_copy({"machcalc.js": None, "machcalc.wasm": None})
        try:
            for width, height, mobile in [(*DESKTOP, False), (*PHONE, True)]:
                with self.subTest(layout="touch" if mobile else "desktop"):
                    self.browser.viewport(width, height, mobile=mobile)
                    self.page.open()
                    running = driver.execute_script(_PLACES)
                    self.browser.open(unloaded.url)
                    WebDriverWait(driver, LOAD_SECONDS).until(
                        lambda d: d.execute_script("return document.readyState === 'complete'"))
                    self.assertEqual(driver.execute_script(_PLACES), running)
                    self.assertTrue(driver.execute_script("return document.getElementById('desk').inert"))
                    box = unloaded.control("长方形长度编辑框")
                    with self.assertRaises(ElementNotInteractableException):
                        box.send_keys("12")
                    self.assertEqual(box.get_attribute("value"), "")
                    self.browser.faults()  # the missing script's load error
        finally:
            self.browser.viewport(*DESKTOP, mobile=False)

    def test_the_program_is_fetched_after_the_first_frame_and_its_wasm_once_streamed(self):
        driver = self.browser.driver
        # The first frame's time, noted before the page's own scripts run. The first
        # contentful paint's entry is no yardstick: it is the frame's time on screen,
        # which may come after the frame was drawn and the program asked for.
        page = self.served_copy({
            "index.html": with_script("first-frame.js"),
            "first-frame.js": "requestAnimationFrame(() => { window.__firstFrame = performance.now(); });"})
        page.open()
        timing = driver.execute_script(
            "const fetched = n => performance.getEntriesByType('resource').filter(e => e.name.endsWith('/' + n));"
            "return {frame: window.__firstFrame,"
            "        script: fetched('machcalc.js').map(e => e.startTime),"
            "        wasm: fetched('machcalc.wasm').map(e => e.startTime)};")
        self.assertEqual(len(timing["script"]), 1, timing)
        self.assertEqual(len(timing["wasm"]), 1, timing)
        self.assertLessEqual(timing["frame"], min(timing["script"] + timing["wasm"]), timing)
        # A wasm the server sent as anything but application/wasm would show on
        # Chromium's console.
        self.assertEqual([message for level, _, message in self.browser.console()
                          if level == "SEVERE" or "wasm" in message], [])
        self.leave(page)

    def test_the_triangle_picture_loads_when_its_page_is_first_shown(self):
        driver = self.browser.driver
        fetched = "return performance.getEntriesByType('resource').some(e => e.name.endsWith('/triangle.jpg'))"
        self.page.open()
        self.assertFalse(driver.execute_script(fetched))
        self.page.click_tab(2)
        WebDriverWait(driver, LOAD_SECONDS).until(lambda d: d.execute_script(
            "const p = document.querySelector('img.picture'); return p.complete && p.naturalWidth > 0"))
        self.assertTrue(driver.execute_script(fetched))


# What the random walk types and pastes: a number's characters, their full-width forms,
# the Chinese point, letters, blanks, other scripts and a character beyond the BMP.
_WALK_CHARACTERS = "0123456789.-+eE,。．－０１２３４５６７８９ abcxyz\u00a0中文😀%/*"


# What the walk's next action may act on, and what the last one left: the open dialogs,
# the faults recorded, the controls shown. One script, so that an action costs the
# browser one look and its own steps.
_WALK_LOOK = """
const shown = selector => [...document.querySelectorAll(selector)].filter(e => e.getClientRects().length &&
    getComputedStyle(e).visibility !== 'hidden');
const dialogs = [...document.querySelectorAll('dialog[open]')];
return {dialogs: dialogs.length, faults: window.__pageFaults.splice(0),
        buttons: dialogs.length ? [...dialogs[0].querySelectorAll('button')] : [],
        controls: shown('[data-name]:not(dialog), [data-share], [data-copies]'),
        boxes: shown('input[data-name]:not([type=radio]), textarea[data-name]'),
        options: shown('[role=option], option'),
        tabs: [...document.querySelectorAll('[role=tablist] [role=tab]')]};
"""


class RandomWalk(PageTest):
    ACTIONS = 2000
    SEED = 20261213
    KEYS = [Keys.TAB, (Keys.SHIFT, Keys.TAB), Keys.ENTER, Keys.ESCAPE, Keys.LEFT, Keys.RIGHT, Keys.UP,
            Keys.DOWN, Keys.HOME, Keys.END, (Keys.ALT, Keys.PAGE_DOWN), (Keys.ALT, Keys.PAGE_UP),
            (Keys.ALT, Keys.DOWN), Keys.BACKSPACE, Keys.SPACE]

    def test_random_user_actions(self):
        rng = random.Random(self.SEED)
        self.page.open()
        self.browser.allow_clipboard()
        look = self.look()
        for step in range(self.ACTIONS):
            action = rng.choice(["click", "type", "paste", "key", "pick", "tab", "dialog"])
            try:
                self.act(rng, action, look)
            except (ElementClickInterceptedException, ElementNotInteractableException, MoveTargetOutOfBoundsException):
                pass  # a modal dialog or a hidden control takes no click, as for a user
            look = self.look()
            self.assertLessEqual(look["dialogs"], 1, f"two dialogs at once after action {step} ({action})")
            self.assertEqual(look["faults"], [], f"after action {step} ({action})")
            if step % 100 == 99:
                self.assertEqual(self.browser.faults(), [], f"by action {step}")

    def look(self):
        return self.browser.driver.execute_script(_WALK_LOOK)

    def random_text(self, rng):
        return "".join(rng.choice(_WALK_CHARACTERS) for _ in range(rng.randint(0, 12)))

    def act(self, rng, action, look):
        if action == "dialog" and look["dialogs"]:
            if look["buttons"] and rng.random() < 0.8:
                self.page.hit(rng.choice(look["buttons"]))
            else:
                self.page.press(Keys.ESCAPE)
        elif action == "click":
            if look["controls"]:
                self.page.hit(rng.choice(look["controls"]))
        elif action in ("type", "paste"):
            if not look["boxes"]:
                return
            box = rng.choice(look["boxes"])
            text = self.random_text(rng)
            then = [Keys.TAB] if rng.random() < 0.7 else []
            if action == "type":
                chain = self.page.chain().click(self.page.aim(box))
                chain.send_keys("".join(c for c in text if ord(c) <= 0xFFFF), *then)  # chromedriver types the BMP only
            else:
                self.page.put_on_clipboard(text)
                chain = self.page.chain_keys(self.page.chain().click(self.page.aim(box)), Keys.CONTROL, "v")
                chain.send_keys(*then)
            chain.perform()
        elif action == "key":
            key = rng.choice(self.KEYS)
            self.page.press(*(key if isinstance(key, tuple) else (key,)))
        elif action == "pick":
            if look["options"]:
                self.page.hit(rng.choice(look["options"]))
            else:
                self.page.press(Keys.ALT, Keys.DOWN)
        elif action == "tab":
            self.page.hit(rng.choice(look["tabs"]))


class TouchRandomWalk(RandomWalk, TouchTest):
    pass


def screenshots():
    """Every page at a desktop's viewport and on a phone held upright and on its side, as
    PNG files in SHOTS; a page taller than the viewport also scrolled to its end."""
    os.makedirs(SHOTS, exist_ok=True)
    browser = ENGINE()
    try:
        for width, height, mobile in [(*DESKTOP, False), (*PHONE, True), (PHONE[1], PHONE[0], True)]:
            browser.viewport(width, height, mobile)
            page = (TouchPage if mobile else Page)(browser, SERVER.url)
            page.open()
            for p in PAGES:
                page.click_tab(p)
                browser.driver.execute_script("window.scrollTo(0, 0)")
                browser.driver.save_screenshot(os.path.join(SHOTS, f"{width}x{height}-page{p}.png"))
                if browser.driver.execute_script("window.scrollTo(0, document.documentElement.scrollHeight);"
                                                 "return window.scrollY > 0"):
                    browser.driver.save_screenshot(os.path.join(SHOTS, f"{width}x{height}-page{p}-end.png"))
    finally:
        browser.quit()


class TimedResult(unittest.TextTestResult):
    """Notes the seconds each test took, so that the slowest can be named at the end."""
    seconds = {}

    def startTest(self, test):
        self._started = time.monotonic()
        super().startTest(test)

    def stopTest(self, test):
        super().stopTest(test)
        self.seconds[test.id()] = time.monotonic() - self._started


def print_slowest(count=10):
    print(f"the {count} slowest tests:")
    for name, seconds in sorted(TimedResult.seconds.items(), key=lambda item: -item[1])[:count]:
        print(f"  {seconds:7.1f} s  {name.removeprefix('__main__.')}")


def tests_of_the_engine():
    """Every test of a class that runs in ENGINE."""
    suite = unittest.defaultTestLoader.loadTestsFromModule(sys.modules[__name__])
    return [t for tests in suite for t in tests if ENGINE_NAME in t.engines]


def run_both_halves(tests):
    """The desktop layout's tests here and the touch layout's in a process of its own,
    side by side: the browser spends most of a test waiting on itself, and a machine's
    second core takes the other half. The touch half's report follows this one's."""
    desktop = [t for t in tests if not isinstance(t, TouchTest)]
    touch = [t for t in tests if isinstance(t, TouchTest)]
    with tempfile.TemporaryFile(mode="w+", encoding="utf-8") as report:
        names = sorted({t.id().removeprefix("__main__.") for t in touch})
        other = subprocess.Popen([sys.executable, __file__, *sys.argv[1:5], *names],
                                 stdout=report, stderr=subprocess.STDOUT)
        ok = run(unittest.TestSuite(desktop))
        ok = other.wait() == 0 and ok
        report.seek(0)
        print(f"\nthe touch layout's half, run beside it:\n{report.read()}", flush=True)
    return ok


def run(suite):
    result = unittest.TextTestRunner(resultclass=TimedResult, verbosity=2).run(suite)
    print_slowest()
    return result.wasSuccessful()


if __name__ == "__main__":
    SERVER.start()
    try:
        if TESTS:
            ok = run(unittest.defaultTestLoader.loadTestsFromNames(TESTS, sys.modules[__name__]))
        elif ENGINE_NAME == "chromium":
            ok = run_both_halves(tests_of_the_engine())
            screenshots()
            print(f"screenshots of every page in {SHOTS}")
        else:
            print(f"the tests that run in {ENGINE_NAME}:")
            ok = run(unittest.TestSuite(tests_of_the_engine()))
    finally:
        SERVER.stop()
    sys.exit(0 if ok else 1)
