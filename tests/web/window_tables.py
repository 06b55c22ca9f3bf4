"""The desktop's window tables (tests/support/widget_cases.h and keyboard_cases.h, as
page_rows writes them) run in the page: the same rows, with the web page's own
expectation where a row carries one. WindowSteps holds those a user's clicks or taps
make, which run in both layouts; WindowTables the keyboard's and the boxes' entry rules."""
from selenium.webdriver.common.keys import Keys

# The shared tables' keys as the browser gets them. The keypad's Enter is ENTER, the main
# one RETURN; both reach the page as "Enter".
_KEYS = {
    "Tab": (Keys.TAB,), "ShiftTab": (Keys.SHIFT, Keys.TAB), "AltPageDown": (Keys.ALT, Keys.PAGE_DOWN),
    "AltPageUp": (Keys.ALT, Keys.PAGE_UP), "Enter": (Keys.RETURN,), "KeypadEnter": (Keys.ENTER,),
    "Left": (Keys.LEFT,), "Right": (Keys.RIGHT,), "Up": (Keys.UP,), "Down": (Keys.DOWN,),
    "CtrlC": (Keys.CONTROL, "c"), "Home": (Keys.HOME,), "End": (Keys.END,), "ShiftRight": (Keys.SHIFT, Keys.RIGHT),
    "CtrlEnter": (Keys.CONTROL, Keys.RETURN), "ShiftEnter": (Keys.SHIFT, Keys.RETURN), "AltEnter": (Keys.ALT, Keys.RETURN),
    "AltShiftPageDown": (Keys.ALT, Keys.SHIFT, Keys.PAGE_DOWN), "AltShiftPageUp": (Keys.ALT, Keys.SHIFT, Keys.PAGE_UP),
}
# What Page.focused_name says for the tab strip.
_STRIP = "tab strip"
# Whether the page left the last key it got to the browser: a listener on the window,
# which the key reaches after the page's own listener on the document.
_WATCH_KEYS = ("window.__keyLeft = null;"
               "window.addEventListener('keydown', e => { window.__keyLeft = !e.defaultPrevented; });")


def _focused(name):
    return _STRIP if name == "选择夹" else name


class WindowSteps:
    """The tables that a user's steps make, in either layout. Mixed into a PageTest:
    self.page, self.browser, self.rows (page_rows.json) and self.touch (whether the page
    shows its touch layout)."""
    touch = False

    def press(self, key):
        self.page.press(*_KEYS[key])

    def do_steps(self, steps):
        for step in steps:
            if "tab" in step:
                self.page.click_tab(step["tab"])
            elif "click" in step:
                self.page.click_closing_diagrams(step["click"])
            elif "type" in step:
                self.page.type(step["type"], step["text"])
            elif "input_method" in step:
                self.page.type_through_input_method(step["input_method"], step["text"])
            else:
                self.page.pick_item(step["pick"], step["item"])

    def test_user_steps_end_in_their_line_or_notice_and_the_line_copies(self):
        for row in self.rows["end_to_end"]:
            with self.subTest(row=row["name"]):
                self.page.open()
                self.do_steps(row["steps"])
                self.assertEqual(self.page.notice_text(), row["notice"] or None)
                self.assertEqual(self.page.text(row["label"]), row["line"])
                if not row["notice"]:
                    self.page.click(row["label"])
                    self.press("CtrlC")
                    self.assertEqual(self.page.clipboard_text(), row["line"])

    def test_the_first_control_has_the_focus(self):
        for row in self.rows["first_focus"]:
            if row["touch"] != self.touch:
                continue
            with self.subTest(row=row["name"]):
                self.page.open()
                self.do_steps(row["steps"])
                self.assertEqual(self.page.focused_name(), _focused(row["focused"]))


    def test_a_click_that_focuses_nothing_leaves_the_focus_where_it_was(self):
        """Safari, every browser on iOS and Firefox on macOS give a clicked button or radio
        button no focus: the page then moves the focus only off a control its handler hid."""
        no_focus_from_a_press = ("document.addEventListener('mousedown', e => {"
                                 "  if (e.target.closest('button, label')) e.preventDefault(); }, true);")
        for name, steps, focus, clicked, focused in [
            ("nothing focused, the block's 计算", [{"type": n, "text": t} for n, t in
                                                  [("长方形长度编辑框", "100"), ("长方形宽度编辑框", "50"),
                                                   ("长方形料厚编辑框", "10")]],
             None, "长方体计算按钮", "BODY"),
            ("the 4R radius focused, 无 hides it", [{"click": "圆弧类型单选框4R"}], "长方形圆弧编辑框", "圆弧类型单选框无",
             "长方形单选框")]:
            with self.subTest(row=name):
                self.page.open()
                self.do_steps(steps)
                self.browser.driver.execute_script(no_focus_from_a_press)
                if focus:
                    self.page.focus(focus)
                else:
                    self.browser.driver.execute_script("document.activeElement.blur()")
                self.page.click(clicked)
                self.assertEqual(self.page.open_dialogs(), [])
                self.assertEqual(self.page.focused_name(), focused)


class WindowTables(WindowSteps):
    """The keyboard's tables and the boxes' entry rules, in the desktop layout."""

    def test_decimal_box_typing(self):
        for table, enter in [("decimal_typing", self.page.type),
                             ("decimal_input_method", self.page.type_through_input_method),
                             ("decimal_paste", self.page.paste)]:
            for row in self.rows[table]:
                with self.subTest(table=table, row=row["name"]):
                    self.page.open()
                    enter("长方形长度编辑框", row["typed"])
                    if table == "decimal_paste":
                        self.assertEqual(self.page.value("长方形长度编辑框"), row["typed"])
                    self.page.press(Keys.TAB)
                    self.assertEqual(self.page.value("长方形长度编辑框"), row["after"])

    def test_a_key_the_filter_drops_changes_nothing(self):
        for row in self.rows["rejected_keys"]:
            with self.subTest(row=row["name"]):
                self.page.open()
                box = self.page.type("长方形长度编辑框", row["text"])
                self.browser.driver.execute_script("arguments[0].setSelectionRange(arguments[1], arguments[2])",
                                                   box, row["start"], row["end"])
                self.page.type_into_focus(row["key"])
                self.assertEqual(self.browser.driver.execute_script(
                    "const b = arguments[0]; return [b.value, b.selectionStart, b.selectionEnd];", box),
                    [row["text"], row["start"], row["end"]])

    def key_left_to_the_browser(self):
        return self.browser.driver.execute_script("return window.__keyLeft")

    def test_tab_goes_through_each_page_and_leaves_it_at_either_end(self):
        for row in self.rows["tab_orders"]:
            with self.subTest(row=row["name"]):
                order = row["order"]
                self.page.open()
                self.browser.driver.execute_script(_WATCH_KEYS)
                self.do_steps(row["steps"])
                self.assertEqual(self.page.document_order(order), order, "the elements in the document")
                self.assertEqual(self.page.focused_name(), order[0])
                for name in order[1:]:
                    self.press("Tab")
                    self.assertEqual(self.page.focused_name(), name)
                    self.assertFalse(self.key_left_to_the_browser())
                self.press("Tab")
                self.assertTrue(self.key_left_to_the_browser(), "Tab past the last control")
                self.page.focus(order[-1])
                for name in reversed(order[:-1]):
                    self.press("ShiftTab")
                    self.assertEqual(self.page.focused_name(), name)
                self.press("ShiftTab")
                self.assertEqual(self.page.focused_name(), _STRIP)
                self.assertFalse(self.key_left_to_the_browser())
                self.press("ShiftTab")
                self.assertTrue(self.key_left_to_the_browser(), "Shift+Tab before the tab strip")

    def test_typing_after_a_key_replaces_the_boxs_text(self):
        for row in self.rows["type_after_key"]:
            with self.subTest(row=row["name"]):
                self.page.open()
                self.do_steps(row["steps"])
                if row["from"] == "选择夹":
                    self.page.focus_strip()
                else:
                    self.page.focus(row["from"])
                before = self.page.value(row["box"])
                self.assertTrue(before)
                self.press(row["web_key"])
                self.assertEqual(self.page.focused_name(), row["box"])
                self.page.type_into_focus(row["typed"])
                self.assertEqual(self.page.value(row["box"]), row["typed"] + ("" if row["replaces"] else before))

    def test_typing_after_a_notice_goes_on_where_it_stopped(self):
        for row in self.rows["type_after_notice"]:
            with self.subTest(row=row["name"]):
                self.page.open()
                self.do_steps(row["steps"])
                self.press("Enter")
                self.assertEqual(self.page.notice_text(), row["notice"])
                self.page.close_dialog(self.page.open_dialogs()[0])
                self.assertEqual(self.page.focused_name(), row["box"])
                self.page.type_into_focus(row["typed"])
                self.assertEqual(self.page.value(row["box"]), row["box_after"])

    def test_tab_from_a_result_the_mouse_focused(self):
        for row in self.rows["result_tab"]:
            with self.subTest(row=row["name"]):
                self.page.open()
                self.do_steps(row["steps"])
                self.page.click(row["result"])
                self.assertEqual(self.page.focused_name(), row["result"])
                self.press(row["key"])
                self.assertEqual(self.page.focused_name(), _focused(row["focused"]))

    def test_page_keys_turn_the_pages(self):
        for row in self.rows["page_keys"]:
            with self.subTest(row=row["name"], web_key=row["web_key"]):
                self.page.open()
                if row["on_the_strip"]:
                    self.page.focus_strip()
                else:
                    self.page.click("长方形长度编辑框")
                for page in row["pages"]:
                    self.press(row["web_key"])
                    shown = self.rows["pages_at_start"][page]
                    self.assertEqual(self.page.current_page(), page)
                    self.assertEqual(self.page.window_size(), [shown["width"], shown["height"]])
                    self.assertEqual(self.page.focused_name(), _STRIP if row["on_the_strip"] else shown["first"])

    def test_keys_on_the_tab_strip(self):
        for row in self.rows["strip_keys"]:
            with self.subTest(row=row["name"]):
                self.page.open()
                self.page.click_tab(row["page"])
                self.page.focus_strip()
                self.press(row["key"])
                self.assertEqual(self.page.current_page(), row["web_page"])
                self.assertEqual(self.page.focused_name(), _STRIP)

    def test_keys_that_mean_nothing(self):
        for row in self.rows["inert_keys"]:
            with self.subTest(row=row["name"]):
                self.page.open()
                self.do_steps(row["steps"])
                line = self.page.text("长方体重量标签")
                self.press(row["web_key"])
                self.assertEqual(self.page.current_page(), 0)
                self.assertEqual(self.page.focused_name(), row["steps"][-1]["type"])
                self.assertEqual(self.page.open_dialogs(), [])
                self.assertEqual(self.page.text("长方体重量标签"), line)

    def test_enter_computes_what_a_click_computes(self):
        for row in self.rows["enter"]:
            with self.subTest(row=row["name"]):
                self.page.open()
                self.do_steps(row["steps"])
                self.page.focus(row["enter_in"])
                self.press(row["key"])
                self.assertEqual(self.page.notice_text(), row["notice"] or None)
                self.assertEqual(self.page.text(row["label"]), row["line"])
                if row["box_after"]:
                    self.assertEqual(self.page.value(row["enter_in"]), row["box_after"])
                if not row["notice"]:
                    self.assertEqual(self.page.focused_name(), row["enter_in"])

    def test_material_box_keys_pick_an_item(self):
        for row in self.rows["material_keys"]:
            with self.subTest(row=row["name"]):
                self.page.open()
                self.do_steps(row["steps"])
                self.page.focus("长方形比重组合框")
                for key in row["web_keys"]:
                    self.press(key)
                self.assertEqual(self.page.open_dialogs(), [], "Enter picked rather than computed")
                self.assertFalse(self.page.list_open("长方形比重组合框"))
                self.assertEqual(self.page.value("长方形比重组合框"), row["box_after"])
                self.page.click("长方体计算按钮")
                self.assertEqual(self.page.notice_text(), None)
                self.assertEqual(self.page.text("长方体重量标签"), row["line"])

    def test_escape_closes_an_open_list_and_nothing_else(self):
        for row in self.rows["escape"]:
            with self.subTest(row=row["name"]):
                self.page.open()
                self.page.click_tab(row["page"])
                self.page.focus(row["focused"])
                if row["list_open"]:
                    self.page.press(Keys.ALT, Keys.DOWN)
                    self.assertTrue(self.page.list_open(row["focused"]))
                self.page.press(Keys.ESCAPE)
                self.assertEqual(self.page.open_dialogs(), [])
                self.assertEqual(self.page.current_page(), row["page"])
                self.assertEqual(self.page.focused_name(), row["focused"])
                if row["list_open"]:
                    self.assertFalse(self.page.list_open(row["focused"]))

    def test_arrow_keys_go_round_a_radio_group(self):
        for row in self.rows["radio_arrows"]:
            with self.subTest(row=row["name"]):
                self.page.open()
                self.do_steps(row["steps"])
                self.page.focus(row["start"])
                for key, focused in zip(row["keys"], row["web"]["focus"]):
                    self.press(key)
                    for dialog in self.page.open_dialogs():
                        self.page.close_dialog(dialog)
                    self.assertEqual(self.page.focused_name(), focused)
                self.assertEqual(self.page.window_size(), [row["web"]["width"], row["web"]["height"]])
