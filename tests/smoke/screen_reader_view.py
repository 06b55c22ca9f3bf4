"""What a screen reader finds in the running program over AT-SPI: the window, the
selected tab, the material boxes named by their caption, the compute buttons by what
they compute. Prints each finding; exits 1 when one is missing."""
import sys
import time

import pyatspi


def find_app():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "machcalc":
                return app
        time.sleep(0.1)
    return None


def nodes(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from nodes(child)


def main():
    app = find_app()
    if app is None:
        print("FAIL: machcalc is not on the accessibility bus")
        return 1
    window = app[0]
    found = [(n.getRoleName(), n.name, n.getState().contains(pyatspi.STATE_SELECTED)) for n in nodes(window)]
    expected = [
        (window.getRoleName() == "frame" and window.name == "计算器", "a frame named 计算器"),
        (("page tab", "材料重量", True) in found, "the tab 材料重量, selected"),
        (("page tab", "关于", False) in found, "the tab 关于, not selected"),
        (("combo box", "材料比重：", False) in found, "a combo box named 材料比重："),
        (("push button", "计算长方体重量", False) in found, "a push button named 计算长方体重量"),
        (("radio button", "圆弧类型：4R", False) in found, "a radio button named 圆弧类型：4R"),
        (any(role == "image" and name.startswith("直角三角形示意图") for role, name, _ in found),
         "an image named 直角三角形示意图…"),
    ]
    failed = [what for ok, what in expected if not ok]
    for what in failed:
        print("FAIL: no " + what)
    if not failed:
        print("screen reader view: " + ", ".join(what for _, what in expected))
    return 1 if failed else 0


sys.exit(main())
