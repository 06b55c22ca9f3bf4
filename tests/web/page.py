"""The calculator's page as a user works it: controls found by their data-name, the tab
strip by its roles, notices and diagram windows as open <dialog> elements. Page clicks
with the mouse; TouchPage taps with a finger.

Each step is as few calls to the browser as it can be: a script finds what the step
acts on and says whether a pointer could reach it, and the pointer's and the keyboard's
actions go as one chain. Every WebDriver call costs a round trip, and the suite makes
tens of thousands of them."""
from selenium.common.exceptions import (ElementClickInterceptedException, ElementNotInteractableException,
                                        JavascriptException, NoSuchFrameException, TimeoutException)
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys

from server import WATCH_PATH

LOAD_SECONDS = 20

_MODIFIERS = (Keys.ALT, Keys.CONTROL, Keys.SHIFT)

# Resolves once the program has taken the window over (or false when LOAD_SECONDS have
# passed), looking again every few milliseconds inside the page.
_READY = """
const [seconds, done] = arguments, until = performance.now() + seconds * 1000;
const look = () => {
  const desk = document.getElementById('desk');
  if (document.querySelector('[role=tab]') && document.querySelector('[data-name]') && desk && !desk.inert)
    return done(true);
  if (performance.now() > until) return done(false);
  setTimeout(look, 5);
};
look();
"""

# The element (itself, or the index-th match of a CSS selector) scrolled into view as the
# user scrolls to it, and what stands in the way of a pointer at its middle: nothing, the
# element not shown, or the element that covers it.
_AIM = """
const [target, index, block] = arguments;
const e = typeof target === 'string' ? document.querySelectorAll(target)[index] : target;
if (!e) return [null, 'missing'];
e.scrollIntoView({block, inline: 'nearest'});
const r = e.getBoundingClientRect();
if (!r.width || !r.height || getComputedStyle(e).visibility === 'hidden') return [e, 'not shown'];
const at = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
return [e, at === e || e.contains(at) ? null : at ? at.outerHTML.slice(0, 160) : 'nothing'];
"""

# What a compute left: the open dialogs' names, the open notice's message (its
# description) and the text of the label the selector finds, if one is given.
_AFTER_COMPUTE = """
const dialogs = [...document.querySelectorAll('dialog[open]')];
const notice = dialogs.find(d => d.getAttribute('data-name') === 'notice');
const described = notice && notice.getAttribute('aria-describedby');
const label = arguments[0] && document.querySelector(arguments[0]);
return {dialogs: dialogs.map(d => d.getAttribute('data-name')),
        notice: described ? document.getElementById(described).textContent : null,
        line: label && label.textContent};
"""


def named(name):
    """The CSS selector of the control of that data-name."""
    return f'[data-name="{name}"]:not(dialog)'


class Page:
    POINTER = interaction.POINTER_MOUSE
    # Where an element scrolled into view lands: the desktop's window fits, so nothing moves.
    SCROLL_TO = "nearest"

    def __init__(self, browser, url):
        self.browser = browser
        self.driver = browser.driver
        self.url = url

    # Loading
    def open(self):
        """A fresh window: the page loaded anew, its controls in place."""
        self.browser.open(self.url)
        self.wait_until_ready()

    def reload(self):
        self.driver.refresh()
        self.wait_until_ready()

    def open_address(self, fragment):
        """The page opened afresh at its address with the fragment, as a link opens it. The
        page has two names, its folder and index.html; the one the current document was
        not loaded by makes the browser load the page anew rather than move within it (a
        detour through about:blank would do too, at twice the time)."""
        here = self.driver.execute_script("return location.origin + location.pathname")
        name = self.url + ("index.html" if here == self.url else "")
        self.browser.open(f"{name}#{fragment}")
        self.wait_until_ready()

    def keep_the_watcher_offline(self):
        """The tests' fault watcher put beside the page's files in the service worker's
        caches, so that the page loaded without its server is watched too."""
        failed = self.driver.execute_async_script(
            "const [path, done] = arguments;"
            "caches.keys().then(names => Promise.all(names.map(n => caches.open(n).then(c => c.add(path)))))"
            "    .then(() => done(null), (e) => done(String(e)));", WATCH_PATH)
        if failed:
            raise AssertionError(f"the fault watcher could not be cached: {failed}")

    def fragment(self):
        """What the page's address holds after its "#"."""
        return self.driver.execute_script("return location.hash.slice(1)")

    def wait_until_ready(self):
        ready = False
        # Waited for again in a document that replaced the one waited in (a click that
        # reloads the page may come back before the old document goes).
        for _ in range(2):
            try:
                ready = self.driver.execute_async_script(_READY, LOAD_SECONDS)
                break
            except TimeoutException:  # a script timeout set shorter
                break
            except (JavascriptException, NoSuchFrameException):
                continue
        if not ready:
            raise AssertionError(f"the program did not take the page's window over within {LOAD_SECONDS} s; "
                                 f"faults: {self.browser.faults()}")

    # Pointer and keys
    def chain(self):
        """Actions sent to the browser as one: this page's pointer's and the keyboard's."""
        chain = ActionChains(self.driver)
        chain.w3c_actions = ActionBuilder(self.driver, mouse=PointerInput(self.POINTER, self.POINTER), duration=0)
        return chain

    def aim(self, target, index=0):
        """The element (a WebElement, or the index-th match of a CSS selector) in view, as
        the user scrolls to it. Raises as a click would where it is not shown or something
        else covers it."""
        element, problem = self.driver.execute_script(_AIM, target, index, self.SCROLL_TO)
        if problem == "missing":
            raise AssertionError(f"nothing on the page is {target} (number {index})")
        if problem == "not shown":
            raise ElementNotInteractableException(f"{target} is not shown")
        if problem:
            raise ElementClickInterceptedException(f"a pointer on {target} would hit {problem}")
        return element

    def hit(self, target, index=0):
        """The element clicked as the user's pointer does it; returns the element."""
        element = self.aim(target, index)
        self.chain().click(element).perform()
        return element

    def press(self, *keys):
        """Keys pressed with the focus where it is; modifiers first, released after."""
        self.chain_keys(self.chain(), *keys).perform()

    @staticmethod
    def chain_keys(chain, *keys):
        modifiers = [k for k in keys if k in _MODIFIERS]
        for m in modifiers:
            chain.key_down(m)
        chain.send_keys(*(k for k in keys if k not in modifiers))
        for m in reversed(modifiers):
            chain.key_up(m)
        return chain

    # Controls
    def control(self, name):
        return self.find(named(name))

    def find(self, selector):
        """The first element the selector finds, moved nowhere."""
        found = self.driver.execute_script("return document.querySelector(arguments[0])", selector)
        if found is None:
            raise AssertionError(f"nothing on the page is {selector}")
        return found

    def current_page(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('[role=tablist] [role=tab]')]"
            "    .findIndex(t => t.getAttribute('aria-selected') === 'true')")

    def click_tab(self, page):
        self.hit("[role=tablist] [role=tab]", page)

    def click(self, name):
        return self.hit(named(name))

    def click_closing_diagrams(self, name):
        """A radio button clicked; a diagram window it opens is closed at once."""
        self.click(name)
        for dialog in self.driver.execute_script(
                "return [...document.querySelectorAll('dialog[open]:not([data-name=notice])')]"):
            self.close_dialog(dialog)

    def type_and_leave(self, name, text):
        """Typed key by key into the box, then Tab takes the focus on."""
        self.type(name, text, Keys.TAB)

    def type(self, name, text, *then):
        """Typed key by key into the box over all its text, then the keys then; nothing
        typed is a character typed and deleted."""
        box = self.aim(named(name))
        chain = self.chain().click(box)
        self.chain_keys(chain, Keys.CONTROL, "a")
        chain.send_keys(text or "1" + Keys.BACKSPACE, *then).perform()
        return box

    def type_into_focus(self, text):
        """Typed key by key wherever the focus is, over whatever is selected there."""
        self.chain().send_keys(text).perform()

    def type_through_input_method(self, name, text):
        """Composed by an input method and committed."""
        box = self.click(name)
        self.browser.compose(text)
        self.browser.commit(text)
        return box

    def paste(self, name, text):
        """Pasted with Ctrl+V from the clipboard."""
        self.put_on_clipboard(text)
        box = self.aim(named(name))
        self.chain_keys(self.chain().click(box), Keys.CONTROL, "v").perform()
        return box

    def put_on_clipboard(self, text):
        self.browser.allow_clipboard()
        self.driver.execute_async_script(
            "const done = arguments[1]; navigator.clipboard.writeText(arguments[0]).then(done, done);", text)

    def clipboard_text(self):
        self.browser.allow_clipboard()
        return self.driver.execute_async_script(
            "const done = arguments[0]; navigator.clipboard.readText().then(done, (e) => done(String(e)));")

    def focus(self, name):
        """The focus given to the control by a script, without clicking it: no selection
        made, the caret where it was."""
        self.driver.execute_script("document.querySelector(arguments[0]).focus()", named(name))

    def focus_strip(self):
        self.driver.execute_script("document.querySelector('[role=tab][aria-selected=true]').focus()")

    def list_open(self, name):
        """Whether the material box's list shows."""
        return self.driver.execute_script(
            "return document.querySelector(arguments[0]).getAttribute('aria-expanded') === 'true'", named(name))

    def open_list(self, name):
        """The material box clicked, then its list opened with Alt+Down."""
        box = self.aim(named(name))
        self.chain_keys(self.chain().click(box), Keys.ALT, Keys.DOWN).perform()

    def pick_item(self, name, item):
        """The item at the position chosen from the material box's list."""
        self.open_list(name)
        self.hit(f'[data-of="{name}"][data-item="{item}"]')

    def pick(self, name, item):
        """The item chosen by its text from the material box's list."""
        self.open_list(name)
        option = self.driver.execute_script(
            "return [...document.querySelectorAll('[role=option], option')].find(o =>"
            "    o.getClientRects().length && o.textContent.trim() === arguments[0])", item)
        if option is None:
            raise AssertionError(f"the list of {name} shows no item {item}")
        self.hit(option)

    def text(self, name):
        return self.driver.execute_script("return document.querySelector(arguments[0]).textContent", named(name))

    def value(self, name):
        return self.driver.execute_script("return document.querySelector(arguments[0]).value", named(name))

    def after_compute(self, label=None):
        """What shows once a compute is done: {dialogs, notice, line} (see _AFTER_COMPUTE)."""
        return self.driver.execute_script(_AFTER_COMPUTE, label and named(label))

    # Dialogs
    def open_dialogs(self):
        return self.driver.execute_script("return [...document.querySelectorAll('dialog[open]')]")

    def notice_text(self):
        """The open notice's message (its description), or None."""
        return self.after_compute()["notice"]

    def close_dialog(self, dialog):
        """With its button, or with Esc where it has none; returns once the page has
        handled its close event, which comes a task later, where the page gives the
        focus back (a user's next step is never that quick; the next call of a test is)."""
        button = self.driver.execute_script(
            "const d = arguments[0];"
            "window.__dialogClosed = new Promise(closed => d.addEventListener('close', closed, {once: true}));"
            "return d.querySelector('button');", dialog)
        if button:
            self.hit(button)
        else:
            self.press(Keys.ESCAPE)
        self.driver.execute_async_script("window.__dialogClosed.then(() => arguments[0]())")

    def document_order(self, names):
        """The named controls in the order the document holds them, which a screen reader
        reads and the browser's own Tab follows."""
        return self.driver.execute_script(
            "return [...document.querySelectorAll('[data-name]')].map(e => e.getAttribute('data-name'))"
            "    .filter(n => arguments[0].includes(n));", names)

    def focused_name(self):
        """The focused control's data-name, "tab strip" on a tab, or its tag."""
        return self.driver.execute_script(
            "const e = document.activeElement;"
            "if (!e) return null;"
            "if (e.getAttribute('role') === 'tab') return 'tab strip';"
            "const named = e.closest('[data-name]');"
            "return named ? named.getAttribute('data-name') : e.tagName;")

    def window_size(self):
        """The window's size on the page, its title bar included, in CSS pixels before any
        scaling: the box around the tab strip that its title 计算器 names."""
        return self.driver.execute_script(
            "for (let e = document.querySelector('[role=tablist]'); e; e = e.parentElement) {"
            "  const title = document.getElementById(e.getAttribute('aria-labelledby'));"
            "  if (title && title.textContent === '计算器') return [e.offsetWidth, e.offsetHeight];"
            "}"
            "return null;")


class TouchPage(Page):
    """The page as a finger on a phone works it: each click a tap on the element scrolled
    into view, as the user scrolls to it; a box's text selected as a phone's "select
    all" does, since Ctrl+A selects nothing in a phone's browser; a box left with the
    on-screen keyboard's next key, which is Tab."""
    POINTER = interaction.POINTER_TOUCH
    SCROLL_TO = "center"

    def type(self, name, text, *then):
        box = self.click(name)
        self.driver.execute_script("arguments[0].select()", box)
        self.chain().send_keys(text or "1" + Keys.BACKSPACE, *then).perform()
        return box

    def paste(self, name, text):
        self.put_on_clipboard(text)
        box = self.click(name)
        self.press(Keys.CONTROL, "v")
        return box

    def open_list(self, name):
        """The material box's list opened with its button."""
        self.hit(f'[data-opens="{name}"]')
