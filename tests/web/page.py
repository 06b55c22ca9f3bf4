"""The calculator's page as a user works it: controls found by their data-name, the tab
strip by its roles, notices and diagram windows as open <dialog> elements. Page clicks
with the mouse; TouchPage taps with a finger."""
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

LOAD_SECONDS = 20
# How often a wait looks again: the program is fetched only after the first frame, so the
# first look at a page just opened usually fails, and selenium's default half second
# would be spent on every one of the suite's page loads.
POLL_SECONDS = 0.02


class Page:
    def __init__(self, browser, url):
        self.browser = browser
        self.driver = browser.driver
        self.url = url

    # Loading
    def open(self):
        """A fresh window: the page loaded anew, its controls in place."""
        self.driver.get(self.url)
        self.wait_until_ready()

    def reload(self):
        self.driver.refresh()
        self.wait_until_ready()

    def open_address(self, fragment):
        """The page opened afresh at its address with the fragment, as a link opens it."""
        self.driver.get("about:blank")
        self.driver.get(f"{self.url}#{fragment}")
        self.wait_until_ready()

    def fragment(self):
        """What the page's address holds after its "#"."""
        return self.driver.execute_script("return location.hash.slice(1)")

    def wait_until_ready(self):
        try:
            WebDriverWait(self.driver, LOAD_SECONDS, poll_frequency=POLL_SECONDS).until(lambda d: d.execute_script(
                "return document.querySelector('[role=tab]') !== null && "
                "document.querySelector('[data-name]') !== null && "
                "!document.getElementById('desk').hasAttribute('inert')"))
        except TimeoutException:
            raise AssertionError(f"the program did not take the page's window over within {LOAD_SECONDS} s; "
                                 f"faults: {self.browser.faults()}") from None

    # Controls
    def control(self, name):
        found = self.driver.find_elements(By.CSS_SELECTOR, f'[data-name="{name}"]:not(dialog)')
        if not found:
            raise AssertionError(f"no control with data-name {name}")
        return found[0]

    def tabs(self):
        return self.driver.find_elements(By.CSS_SELECTOR, '[role=tablist] [role=tab]')

    def current_page(self):
        return [t.get_attribute("aria-selected") for t in self.tabs()].index("true")

    def hit(self, element):
        """The element clicked as the user's pointer does it."""
        element.click()

    def click_tab(self, page):
        self.hit(self.tabs()[page])

    def click(self, name):
        self.hit(self.control(name))

    def click_closing_diagrams(self, name):
        """A radio button clicked; a diagram window it opens is closed at once."""
        self.click(name)
        for dialog in self.open_dialogs():
            if dialog.get_attribute("data-name") != "notice":
                self.close_dialog(dialog)

    def type_and_leave(self, name, text):
        """Typed key by key into the box, then Tab takes the focus on."""
        self.type(name, text).send_keys(Keys.TAB)

    def type(self, name, text):
        """Typed key by key into the box over all its text; nothing typed is a character
        typed and deleted."""
        box = self.control(name)
        self.hit(box)
        box.send_keys(Keys.CONTROL, "a")
        box.send_keys(text or "1" + Keys.BACKSPACE)
        return box

    def type_into_focus(self, text):
        """Typed key by key wherever the focus is, over whatever is selected there."""
        ActionChains(self.driver).send_keys(text).perform()

    def type_through_input_method(self, name, text):
        """Composed by an input method (Chromium's, through CDP) and committed."""
        box = self.control(name)
        self.hit(box)
        self.driver.execute_cdp_cmd("Input.imeSetComposition",
                                    {"text": text, "selectionStart": len(text), "selectionEnd": len(text)})
        self.driver.execute_cdp_cmd("Input.insertText", {"text": text})
        return box

    def paste(self, name, text):
        """Pasted with Ctrl+V from the clipboard."""
        box = self.control(name)
        self.hit(box)
        self.allow_clipboard()
        self.driver.execute_async_script(
            "const done = arguments[1]; navigator.clipboard.writeText(arguments[0]).then(done, done);", text)
        self.press(Keys.CONTROL, "v")
        return box

    def allow_clipboard(self):
        """The page may read and write the clipboard, as a user's browser lets it."""
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def clipboard_text(self):
        self.allow_clipboard()
        return self.driver.execute_async_script(
            "const done = arguments[0]; navigator.clipboard.readText().then(done, (e) => done(String(e)));")

    def focus(self, name):
        """The focus given to the control by a script, without clicking it: no selection
        made, the caret where it was."""
        self.driver.execute_script("arguments[0].focus()", self.control(name))

    def focus_strip(self):
        self.driver.execute_script("document.querySelector('[role=tab][aria-selected=true]').focus()")

    def list_open(self, name):
        """Whether the material box's list shows."""
        return self.control(name).get_attribute("aria-expanded") == "true"

    def open_list(self, name):
        """The material box clicked, then its list opened with Alt+Down."""
        self.hit(self.control(name))
        ActionChains(self.driver).key_down(Keys.ALT).send_keys(Keys.DOWN).key_up(Keys.ALT).perform()

    def pick_item(self, name, item):
        """The item at the position chosen from the material box's list."""
        self.open_list(name)
        self.hit(self.driver.find_element(By.CSS_SELECTOR, f'[data-of="{name}"][data-item="{item}"]'))

    def pick(self, name, item):
        """The item chosen by its text from the material box's list."""
        self.open_list(name)
        options = [o for o in self.driver.find_elements(By.CSS_SELECTOR, '[role=option], option')
                   if o.is_displayed() and o.get_property("textContent").strip() == item]
        if not options:
            raise AssertionError(f"the list of {name} shows no item {item}")
        self.hit(options[0])

    def text(self, name):
        return self.control(name).get_property("textContent")

    # Dialogs
    def open_dialogs(self):
        return self.driver.find_elements(By.CSS_SELECTOR, "dialog[open]")

    def notice_text(self):
        """The open notice's message (its description), or None."""
        notices = [d for d in self.open_dialogs() if d.get_attribute("data-name") == "notice"]
        if not notices:
            return None
        return self.driver.execute_script(
            "const d = arguments[0], described = d.getAttribute('aria-describedby');"
            "return described ? document.getElementById(described).textContent : null;", notices[0])

    def close_dialog(self, dialog):
        """With its button, or with Esc where it has none."""
        buttons = dialog.find_elements(By.CSS_SELECTOR, "button")
        if buttons:
            self.hit(buttons[0])
        else:
            self.press(Keys.ESCAPE)

    # Keys
    def press(self, *keys):
        """Keys pressed with the focus where it is; modifiers first, released after."""
        modifiers = [k for k in keys if k in (Keys.ALT, Keys.CONTROL, Keys.SHIFT)]
        chain = ActionChains(self.driver)
        for m in modifiers:
            chain.key_down(m)
        for k in keys:
            if k not in modifiers:
                chain.send_keys(k)
        for m in reversed(modifiers):
            chain.key_up(m)
        chain.perform()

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
    """The page as a finger on a phone works it: each click a tap (selenium's touch
    actions) on the element scrolled into view, as the user scrolls to it; a box's text
    selected as a phone's "select all" does, since Ctrl+A selects nothing in a phone's
    browser; a box left with the on-screen keyboard's next key, which is Tab."""

    def hit(self, element):
        self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'})", element)
        # No time for the finger to travel: it lands on the element at once.
        tap = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"), duration=0)
        tap.pointer_action.move_to(element).pointer_down().pointer_up()
        tap.perform()

    def type(self, name, text):
        box = self.control(name)
        self.hit(box)
        self.driver.execute_script("arguments[0].select()", box)
        box.send_keys(text or "1" + Keys.BACKSPACE)
        return box

    def open_list(self, name):
        """The material box's list opened with its button."""
        self.hit(self.driver.find_element(By.CSS_SELECTOR, f'[data-opens="{name}"]'))
