"""The web page's pictures for the README: at a desktop's viewport (the window at 1:1)
and on a phone (mobile emulation, touch: the touch layout), each with one block weighed;
and for the manual (docs/calculations.md), the ramp and triangle pages at a desktop's
viewport, each with its first worked example computed.

    screenshot_page.py DIST_WEB OUT_FOLDER
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
from browser import Chromium  # noqa: E402
from page import Page, TouchPage  # noqa: E402
from server import StaticServer  # noqa: E402

# The same block as the desktop pictures: 1000 x 50 x 10 mm of brass.
_BLOCK = ("v=1&page=weight&shape=block&core=solid&arc=none&block.length=1000&block.width=50"
          "&block.thickness=10&block.material=%E9%BB%84%E9%93%9C")


def weighed(page):
    page.open_address(_BLOCK)
    page.click("长方体计算按钮")
    result = page.text("长方体重量标签")
    if "4.25" not in result:
        raise SystemExit(f"screenshot_page.py: the block weighed '{result}', not 4.25 kg")
    # The picture shows the result, not the pressed button's focus ring.
    page.driver.execute_script("document.activeElement.blur()")


def computed(page, tab, steps, button, label, expected):
    """The page shown, the boxes typed and the radio buttons clicked in order (a step is a
    box's name and its text, or a radio button's name alone), and the button pressed."""
    page.open()
    page.click_tab(tab)
    for step in steps:
        if isinstance(step, tuple):
            page.type(*step)
        else:
            page.click(step)
    page.click(button)
    result = page.text(label)
    if result != expected:
        raise SystemExit(f"screenshot_page.py: the page showed '{result}', not '{expected}'")
    page.driver.execute_script("document.activeElement.blur()")
    page.driver.execute_async_script(
        "const done = arguments[0];"
        "Promise.all([...document.images].filter(i => i.getClientRects().length)"
        "    .map(i => i.decode())).then(() => done(), () => done());")


def main(dist, out):
    server = StaticServer(dist)
    server.start()
    browser = Chromium(1280, 800)
    try:
        # The window alone, as on the desktop.
        page = Page(browser, server.url)
        weighed(page)
        page.driver.find_element("css selector", "#desk > .window").screenshot(os.path.join(out, "web-desktop.png"))

        # The manual's pages, each with its first example.
        computed(page, 1, [("直径编辑框", "20"), ("刀具直径编辑框", "10"), ("下刀深度编辑框", "1")],
                 "按钮2", "倾斜角度标签", "倾斜角度 = 1.8232 °")
        page.driver.find_element("css selector", "#desk > .window").screenshot(os.path.join(out, "ramp.png"))
        computed(page, 2, ["直角边长c单选框", ("直角边长a编辑框", "3"), ("直角边长b编辑框", "4")],
                 "三角函数计算按钮", "三角函数计算标签", "直角边长c= 5 (mm)")
        page.driver.find_element("css selector", "#desk > .window").screenshot(os.path.join(out, "triangle.png"))

        # A phone held upright, at two device pixels to a CSS pixel to keep the file small.
        browser.viewport(390, 844, mobile=True, scale=2)
        page = TouchPage(browser, server.url)
        weighed(page)
        browser.driver.execute_script("window.scrollTo(0, 0)")
        browser.driver.save_screenshot(os.path.join(out, "web-phone.png"))
        faults = browser.faults()
        if faults:
            raise SystemExit("screenshot_page.py: the page reported " + "; ".join(faults))
    finally:
        browser.quit()
        server.stop()


if __name__ == "__main__":
    main(*sys.argv[1:])
